#!/usr/bin/env bash
# Free grids ("schema libero"): how few black cells `selvra libero` leaves, and how good its words
# are, on empty grids and on a grid with three theme words placed by the setter.
#
#   bench/schema-libero.sh [BUILD_DIR]     (default: build/release)
#
# Runs, with isolated black cells and sigle 2: the empty 13 x 21 for 10 s and for 60 s with five
# seeds each, the empty 15 x 15 and 25 x 35 for 60 s, and a 13 x 21 with three long words of the
# lists written by the setter (with a black cell at each open end) for 60 s. Every grid is
# checked by a reader of its own (every run of two letters or more a word of `selvra parole`, or
# of two letters inside one; no word twice; the setter's cells kept; the share kept; no black
# cells side by side) and its average score is set against `selvra riempi` on the same layout,
# letters taken out (30 s at most).
#
# Environment: SEMI (seeds of the 13 x 21 runs, default 5), LUNGO (the long time, default 60 s),
# LAVORO (work folder, default a fresh temp one), FILI (searches side by side of `selvra libero`,
# --fili; default one per processor), SOLO (a pattern: only the runs whose grid matches).
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
selvra=$build/bin/selvra
dizionari=$build/dizionari
lavoro=${LAVORO:-$(mktemp -d /tmp/schema-libero.XXXXXX)}
mkdir -p "$lavoro"

if [[ ! -x $selvra || ! -f $dizionari/base.diz ]]; then
    echo "Manca $selvra o $dizionari: costruire prima (cmake --preset release && cmake --build --preset release)." >&2
    exit 2
fi

semi=($(seq "${SEMI:-5}"))
breve=10 lungo=${LUNGO:-60}

parole=$lavoro/parole.txt
(cd "$dizionari" && "$selvra" parole) >"$parole"
source "$radice/bench/controllo.sh"

vuoto() { # file rows columns
    { printf '%d,%d\r\n' "$2" "$3"; for ((r = 0; r < $2; r++)); do printf '"%s"\r\n' "$(printf '?%.0s' $(seq "$3"))"; done; } >"$1"
}

# A 13 x 21 with three theme words: the best-scored words of 13, 15 and 11 letters, across.
tema() { # file
    local a b c
    a=$(cd "$dizionari" && "$selvra" parole --punteggi --lunghezza 13 | sed -n '1s/ .*//p')
    b=$(cd "$dizionari" && "$selvra" parole --punteggi --lunghezza 15 | sed -n '1s/ .*//p')
    c=$(cd "$dizionari" && "$selvra" parole --punteggi --lunghezza 11 | sed -n '1s/ .*//p')
    python3 - "$1" "$a" "$b" "$c" <<'EOF'
import sys
f, a, b, c = sys.argv[1:]
R, C = 13, 21
g = [['?'] * C for _ in range(R)]
def metti(r, c0, w):
    for i, x in enumerate(w): g[r][c0 + i] = x
    if c0 > 0: g[r][c0 - 1] = '\x10'
    if c0 + len(w) < C: g[r][c0 + len(w)] = '\x10'
metti(2, 0, a); metti(6, 3, b); metti(10, 10, c)
with open(f, 'wb') as o:
    o.write(b'%d,%d\r\n' % (R, C))
    for riga in g: o.write(b'"' + ''.join(riga).encode('latin-1') + b'"\r\n')
EOF
}

# The same layout, letters out (the setter's kept): the grid an ordinary fill starts from.
svuota() { # before after out
    python3 - "$1" "$2" "$3" <<'EOF'
import sys
p, d, o = sys.argv[1:]
P = open(p, 'rb').read().split(b'\r\n'); D = open(d, 'rb').read().split(b'\r\n')
R = int(P[0].split(b',')[0])
out = [P[0]]
for r in range(R):
    a, b = P[1 + r], D[1 + r]
    out.append(bytes(b[i] if b[i] in b'\x10@' or a[i] not in b'? ' else ord('?') for i in range(len(a))))
open(o, 'wb').write(b'\r\n'.join(out) + b'\r\n')
EOF
}

vuoto "$lavoro/v13x21.svr" 13 21
vuoto "$lavoro/v15x15.svr" 15 15
vuoto "$lavoro/v25x35.svr" 25 35
tema "$lavoro/t13x21.svr"

elenco=()
for s in "${semi[@]}"; do elenco+=("v13x21 $breve $s"); done
for s in "${semi[@]}"; do elenco+=("v13x21 $lungo $s"); done
elenco+=("v15x15 $lungo 1" "v25x35 $lungo 1" "t13x21 $lungo 1")

printf '%-8s %5s %5s  %-11s %6s %7s  %7s %7s\n' griglia tempo seme esito nere parole media riempi
for voce in "${elenco[@]}"; do
    read -r nome t s <<<"$voce"
    [[ -n ${SOLO:-} && ! "$nome-$t" =~ $SOLO ]] && continue
    prima=$lavoro/$nome.svr dopo=$lavoro/$nome-$t-$s.svr
    set +e
    (cd "$dizionari" && timeout $((t + 30)) "$selvra" libero "$prima" --tempo "$t" --seme "$s" ${FILI:+--fili "$FILI"} --uscita "$dopo") \
        2>"$dopo.err"
    codice=$?
    set -e
    if [[ $codice -ne 0 ]]; then
        printf '%-8s %5s %5s  %-11s\n' "$nome" "$t" "$s" "uscita $codice"
        continue
    fi
    read -r esito nere k <<<"$(controlla "$prima" "$dopo" 16)"
    quota=$(awk -v n="${nere:-0}" -v f="$prima" 'BEGIN { getline l < f; split(l, d, ","); printf "%.1f%%", 100 * n / (d[1] * d[2]) }')
    media=$(sed -n 's/.*punteggio medio \([0-9]*\).*/\1/p' "$dopo.err")
    svuota "$prima" "$dopo" "$lavoro/$nome-$t-$s.vuota.svr"
    set +e
    (cd "$dizionari" && "$selvra" riempi "$lavoro/$nome-$t-$s.vuota.svr" --tempo 30 --seme "$s" \
        --uscita "$lavoro/$nome-$t-$s.riempi.svr") 2>"$lavoro/$nome-$t-$s.riempi.err"
    set -e
    altra=$(sed -n 's/.*punteggio medio \([0-9]*\).*/\1/p' "$lavoro/$nome-$t-$s.riempi.err")
    printf '%-8s %5s %5s  %-11s %6s %7s  %7s %7s\n' "$nome" "$t" "$s" "$esito" "$quota" "$k" "$media" "${altra:--}"
done
echo "file in $lavoro"
