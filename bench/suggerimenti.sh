#!/usr/bin/env bash
# The black cells suggested for grids the fill cannot fill: Italian-style 13 x 21 and 15 x 15
# grids at 12-13 % black cells (isolated, symmetric under a half turn, no run over 13
# letters); the first five that `selvra riempi` leaves unfilled in LIMITE seconds are given to
# `selvra riempi --suggerisci --tempo SUGGERIMENTO`. Per grid: the seconds to the answer, the
# suggestions, how many are a single black cell, and the check of every suggestion: the grid
# with its black cells is filled again (`riempi`, LIMITE seconds) and the fill read by the
# benches' own reader (bench/controllo.sh), as is the fill --suggerisci wrote for the best
# ("il suo": the fill that proved it).
# The goal: at least one single black cell in 4 grids of 5.
#
#   bench/suggerimenti.sh [BUILD_DIR]     (default: build/release)
#
# Environment: LIMITE (seconds of the fill that must fail, default 60), SUGGERIMENTO (seconds
# of the suggestions, default 30), FILI (searches side by side, default 2 as in the window),
# LAVORO (work folder, default a fresh temp one).
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
selvra=$build/bin/selvra
dizionari=$build/dizionari
limite=${LIMITE:-60}
tempo=${SUGGERIMENTO:-30}
fili=${FILI:-2}
lavoro=${LAVORO:-$(mktemp -d /tmp/suggerimenti.XXXXXX)}
mkdir -p "$lavoro"

if [[ ! -x $selvra || ! -f $dizionari/base.diz ]]; then
    echo "Manca $selvra o $dizionari: costruire prima (cmake --preset release && cmake --build --preset release)." >&2
    exit 2
fi

# The reader's words: every word of the lists, those the house style leaves out too, since a
# fill may fall back on them (and says so).
printf 'verbi=tutte\nstraniere=si\nvolgari=si\narcaiche=si\ncoppie=tutte\n' >"$lavoro/tutto.txt"
parole=$lavoro/parole.txt
(cd "$dizionari" && "$selvra" parole --stile "$lavoro/tutto.txt") >"$parole"
source "$radice/bench/griglie.sh"
source "$radice/bench/controllo.sh"

# The grid with the black cells of a suggestion line ("3,4 (e 11,18): punteggio medio 78").
annerisci() { # grid line out
    python3 - "$1" "$2" "$3" <<'PY'
import re, sys
f, riga, uscita = sys.argv[1:]
t = open(f, 'rb').read().split(b'\r\n')
R, C = map(int, t[0].split(b','))
g = [bytearray(t[1 + r].strip(b'"')) for r in range(R)]
for r, c in re.findall(r'(\d+),(\d+)', riga.split(':')[0]):
    g[int(r) - 1][int(c) - 1] = 16
with open(uscita, 'wb') as o:
    o.write(b'%d,%d\r\n' % (R, C))
    for x in g: o.write(b'"' + bytes(x) + b'"\r\n')
PY
}

# Candidates, the two sizes in turn: 13 x 21 with 34 or 33 black cells (12.5 or 12.1 %),
# 15 x 15 with 28 or 27 (12.4 or 12 %); the seeds first that left the fill unfilled when
# this bench was written.
candidati=()
grandi=(5 6 8 9 12 1 2 3 4) quadrate=(3 6 9 12 1 2 4 5)
for i in $(seq 0 8); do
    if ((i < ${#grandi[@]})); then
        s=${grandi[i]}
        grigliaIsolata "$lavoro/s13x21-$s.svr" 13 21 $((s <= 6 ? 34 : 33)) "$s" 13 && candidati+=("s13x21-$s")
    fi
    if ((i < ${#quadrate[@]})); then
        s=${quadrate[i]}
        grigliaIsolata "$lavoro/s15x15-$s.svr" 15 15 $((s <= 6 ? 28 : 27)) "$s" 13 && candidati+=("s15x15-$s")
    fi
done

# The first five that the fill leaves unfilled in the time given.
scelte=()
for nome in "${candidati[@]}"; do
    ((${#scelte[@]} >= 5)) && break
    set +e
    (cd "$dizionari" && "$selvra" riempi "$lavoro/$nome.svr" --tempo "$limite" --fili "$fili" >/dev/null 2>"$lavoro/$nome.fill.err")
    rc=$?
    set -e
    printf '%-12s riempi in %d s: codice %d\n' "$nome" "$limite" "$rc"
    [[ $rc == 5 ]] && scelte+=("$nome")
done
echo

riuscite=0
printf '%-12s %7s %5s %6s  %s\n' griglia secondi sugg. singole controlli
for nome in "${scelte[@]}"; do
    inizio=$(date +%s.%N)
    set +e
    (cd "$dizionari" && "$selvra" riempi "$lavoro/$nome.svr" --suggerisci --tempo "$tempo" --fili "$fili" \
        --uscita "$lavoro/$nome.migliore.svr") >"$lavoro/$nome.sugg" 2>"$lavoro/$nome.sugg.err"
    rc=$?
    set -e
    secondi=$(echo "$(date +%s.%N) - $inizio" | bc)
    n=0 singole=0 controlli=""
    if [[ $rc == 0 ]]; then
        annerisci "$lavoro/$nome.svr" "$(head -n 1 "$lavoro/$nome.sugg")" "$lavoro/$nome.primo.svr"
        controlli="il suo $(controlla "$lavoro/$nome.primo.svr" "$lavoro/$nome.migliore.svr" 100 | cut -d' ' -f1-3)"
        controlli+="; di nuovo"
        k=0
        while IFS= read -r riga; do
            k=$((k + 1)) n=$((n + 1))
            [[ $riga != *"(e "* ]] && singole=$((singole + 1))
            annerisci "$lavoro/$nome.svr" "$riga" "$lavoro/$nome.s$k.svr"
            set +e
            (cd "$dizionari" && "$selvra" riempi "$lavoro/$nome.s$k.svr" --tempo "$limite" --fili "$fili" \
                --uscita "$lavoro/$nome.s$k.pieno.svr") 2>/dev/null
            r2=$?
            set -e
            if [[ $r2 == 0 ]]; then
                controlli+=" $(controlla "$lavoro/$nome.s$k.svr" "$lavoro/$nome.s$k.pieno.svr" 100 | cut -d' ' -f1)"
            else
                controlli+=" riempi-$r2"
            fi
        done <"$lavoro/$nome.sugg"
    fi
    ((singole > 0 && ${secondi%.*} <= tempo + 1)) && riuscite=$((riuscite + 1))
    printf '%-12s %7.1f %5d %6d  %s\n' "$nome" "$secondi" "$n" "$singole" "$controlli"
    sed 's/^/    /' "$lavoro/$nome.sugg"
done
echo
echo "griglie con almeno una casella nera singola suggerita entro $tempo s: $riuscite su ${#scelte[@]}"
echo "(file in $lavoro)"
