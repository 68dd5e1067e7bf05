#!/usr/bin/env bash
# Automatic filling side by side with Debian's qxw, on the same grids and the same words.
#
#   bench/confronto-qxw.sh [BUILD_DIR]     (default: build/release)
#
# Builds a fixed set of grids (fixed seeds: 13 x 21 with 26-30 % black cells placed
# symmetrically, 15 x 15 with 18-22 %, 25 x 35 with 30-33 %, small grids without black cells),
# runs `selvra riempi --sigle 0` and `qxw -b -d WORDS DECK` on each, with the words of
# `selvra parole`, 60 s each, and prints per grid and overall: answered or not (filled or proved
# impossible) and the ratio of whole-process times (selvra / qxw). Every fill selvra gives is
# checked with `selvra lettere`. Installs qxw when it is missing.
#
# Environment: LIMITE (seconds, default 60), LAVORO (work folder, default a fresh temp one),
# SOLO (a pattern: only the grids whose name matches), FILI (selvra's searches side by side,
# --fili; default one per processor).
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
selvra=$build/bin/selvra
dizionari=$build/dizionari
limite=${LIMITE:-60}
lavoro=${LAVORO:-$(mktemp -d /tmp/confronto-qxw.XXXXXX)}
mkdir -p "$lavoro"

if [[ ! -x $selvra || ! -f $dizionari/base.diz ]]; then
    echo "Manca $selvra o $dizionari: costruire prima (cmake --preset release && cmake --build --preset release)." >&2
    exit 2
fi

qxw=$(command -v qxw || true)
[[ -z $qxw && -x /usr/games/qxw ]] && qxw=/usr/games/qxw
if [[ -z $qxw ]]; then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo=sudo
    if ! apt-cache policy qxw 2>/dev/null | grep -q 'Candidate: [0-9]'; then
        $sudo apt-get update
    fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y qxw
    qxw=/usr/games/qxw
fi

parole=$lavoro/parole.txt
(cd "$dizionari" && "$selvra" parole) >"$parole"

# One grid: the svr file and qxw's deck (one line per slot, its cells by number). Black cells
# are placed in symmetric pairs by a fixed pseudo-random sequence (MINSTD), so the same seed
# gives the same grid everywhere.
griglia() { # name rows columns min% max% seed
    awk -v nome="$lavoro/$1" -v R="$2" -v C="$3" -v lo="$4" -v hi="$5" -v seme="$6" '
    function caso() { x = (x * 48271) % 2147483647; return x / 2147483647 }
    BEGIN {
        x = seme * 7919 + 1; for (i = 0; i < 10; i++) caso()
        vmin = int(R * C * lo / 100); if (vmin * 100 < R * C * lo) vmin++
        vmax = int(R * C * hi / 100)
        volute = vmin + int(caso() * (vmax - vmin + 1))
        for (r = 0; r < R; r++) for (c = 0; c < C; c++) nera[r, c] = 0
        n = 0
        while (n < volute) {
            r = int(caso() * R); c = int(caso() * C)
            if (nera[r, c]) continue
            centro = (r == R - 1 - r && c == C - 1 - c)
            if (!centro && n + 2 > volute) {
                # one cell short: only the centre can take it
                if (R % 2 && C % 2 && !nera[(R - 1) / 2, (C - 1) / 2]) { nera[(R - 1) / 2, (C - 1) / 2] = 1; n++ }
                break
            }
            nera[r, c] = 1; nera[R - 1 - r, C - 1 - c] = 1
            n += centro ? 1 : 2
        }
        svr = nome ".svr"; deck = nome ".qxd"
        printf "%d,%d\r\n", R, C > svr
        for (r = 0; r < R; r++) {
            riga = ""
            for (c = 0; c < C; c++) riga = riga (nera[r, c] ? "\020" : "?")
            printf "\"%s\"\r\n", riga > svr
        }
        printf "" > deck
        for (r = 0; r < R; r++) for (c = 0; c < C; c++) {
            if (nera[r, c]) continue
            if ((c == 0 || nera[r, c - 1]) && c + 1 < C && !nera[r, c + 1]) {
                s = ""; for (k = c; k < C && !nera[r, k]; k++) s = s sprintf("%s%03d", s == "" ? "" : " ", r * C + k)
                print s > deck
            }
            if ((r == 0 || nera[r - 1, c]) && r + 1 < R && !nera[r + 1, c]) {
                s = ""; for (k = r; k < R && !nera[k, c]; k++) s = s sprintf("%s%03d", s == "" ? "" : " ", k * C + c)
                print s > deck
            }
        }
        printf "%.1f", 100 * n / (R * C)
    }'
}

adesso() { date +%s.%N; }

# Whole-process time of a command, its exit code in $codice.
cronometra() { # output-file command...
    local out=$1; shift
    local t0; t0=$(adesso)
    set +e
    "$@" >"$out" 2>&1
    codice=$?
    set -e
    tempo=$(awk -v a="$(adesso)" -v b="$t0" 'BEGIN { printf "%.3f", a - b }')
}

elenco=()
for s in 1 2 3 4 5 6 7 8; do elenco+=("g13x21-$s 13 21 26 30 $s"); done
for s in 1 2 3 4 5 6; do elenco+=("g15x15-$s 15 15 18 22 $s"); done
for s in 1 2 3 4; do elenco+=("g25x35-$s 25 35 30 33 $s"); done
elenco+=("p4x4 4 4 0 0 1" "p4x5 4 5 0 0 1" "p5x5 5 5 0 0 1" "p4x6 4 6 0 0 1")

printf '%-12s %6s  %-12s %8s  %-12s %8s  %7s\n' griglia nere selvra secondi qxw secondi rapporto
rapporti=()
qxwRiempite=0 selvraAncheQueste=0 qxwMute=0 selvraSuMute=0 tot=0 selvraRisposte=0 qxwRisposte=0
for voce in "${elenco[@]}"; do
    read -r nome R C lo hi seme <<<"$voce"
    [[ -n ${SOLO:-} && ! $nome =~ $SOLO ]] && continue
    nere=$(griglia "$nome" "$R" "$C" "$lo" "$hi" "$seme")
    tot=$((tot + 1))

    cronometra "$lavoro/$nome.selvra" timeout $((limite + 5)) "$selvra" --cartella "$dizionari" riempi \
        "$lavoro/$nome.svr" --sigle 0 --tempo "$limite" --seme 1 ${FILI:+--fili "$FILI"} --uscita "$lavoro/$nome.pieno.svr"
    tS=$tempo
    case $codice in
    0)
        if (cd "$dizionari" && "$selvra" lettere --sigle 0 "$lavoro/$nome.pieno.svr" >/dev/null); then
            eS=riempita
        else
            eS=SBAGLIATA
        fi
        ;;
    4) eS=impossibile ;;
    *) eS=nessuna ;;
    esac

    cronometra "$lavoro/$nome.qxw" timeout "$limite" "$qxw" -b -d "$parole" "$lavoro/$nome.qxd"
    tQ=$tempo
    if [[ $codice -eq 0 ]] && grep -q '^W' "$lavoro/$nome.qxw"; then
        eQ=riempita
    elif grep -q 'No fill found' "$lavoro/$nome.qxw"; then
        eQ=impossibile
    else
        eQ=nessuna
    fi

    rapporto=$(awk -v a="$tS" -v b="$tQ" 'BEGIN { printf "%.4f", a / b }')
    printf '%-12s %5s%%  %-12s %8.2f  %-12s %8.2f  %7.3f\n' "$nome" "$nere" "$eS" "$tS" "$eQ" "$tQ" "$rapporto"
    [[ $eS == riempita || $eS == impossibile ]] && selvraRisposte=$((selvraRisposte + 1))
    if [[ $eQ != nessuna ]]; then
        qxwRisposte=$((qxwRisposte + 1))
    else
        qxwMute=$((qxwMute + 1))
        [[ $eS == riempita || $eS == impossibile ]] && selvraSuMute=$((selvraSuMute + 1))
    fi
    if [[ $eQ == riempita ]]; then
        qxwRiempite=$((qxwRiempite + 1))
        [[ $eS == riempita ]] && selvraAncheQueste=$((selvraAncheQueste + 1))
        rapporti+=("$rapporto")
    fi
done

mediana=$(printf '%s\n' "${rapporti[@]:-}" | grep . | sort -g | awk '{v[NR] = $1} END {
    if (NR == 0) print "-"; else if (NR % 2) printf "%.3f", v[(NR + 1) / 2]; else printf "%.3f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo
echo "griglie: $tot; con risposta: selvra $selvraRisposte, qxw $qxwRisposte"
echo "riempite da qxw: $qxwRiempite, riempite anche da selvra: $selvraAncheQueste; rapporto mediano dei tempi (selvra/qxw): $mediana"
echo "senza risposta da qxw in ${limite} s: $qxwMute, con risposta da selvra: $selvraSuMute"
echo "file in $lavoro"
