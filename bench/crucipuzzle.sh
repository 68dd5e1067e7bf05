#!/usr/bin/env bash
# The crucipuzzle: how long `selvra crucipuzzle` takes to compose the two theme puzzles of
# bench/crucipuzzle/, and every puzzle checked by a reader of its own (bench/crucipuzzle/controlla.py:
# each word exactly once in the eight directions, the key left over in reading order, nothing else).
#
#   bench/crucipuzzle.sh [BUILD_DIR]     (default: build/release)
#
# Goals: a 15 x 15 with 35 words of fruit and vegetables and a key of 24 letters in 2 s at most,
# a 20 x 20 with 60 provincial capitals and a key of 25 letters in 10 s at most. Each is composed
# with SEMI seeds (default 10); the figures are the whole process, start-up included.
#
# Environment: SEMI (seeds, default 10), LAVORO (work folder, default a fresh temp one).
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
selvra=$build/bin/selvra
lavoro=${LAVORO:-$(mktemp -d /tmp/crucipuzzle.XXXXXX)}
mkdir -p "$lavoro"
if [[ ! -x $selvra ]]; then
    echo "Manca $selvra: costruire prima (cmake --preset release && cmake --build --preset release)." >&2
    exit 2
fi
semi=${SEMI:-10}
esito=0

prova() { # name words key rows columns goal-seconds
    local nome=$1 parole=$2 chiave=$3 righe=$4 colonne=$5 obiettivo=$6
    local tempi=() falliti=0 peggiore=0
    for ((s = 1; s <= semi; s++)); do
        local file=$lavoro/$nome-$s.ipuz inizio fine t
        inizio=$(date +%s.%N)
        if ! "$selvra" crucipuzzle "$parole" --chiave "$chiave" --righe "$righe" --colonne "$colonne" --seme "$s" \
            --tempo 60 --uscita "$file" >/dev/null; then
            echo "$nome seme $s: non composto" >&2
            falliti=$((falliti + 1))
            continue
        fi
        fine=$(date +%s.%N)
        t=$(echo "$fine - $inizio" | bc -l)
        tempi+=("$t")
        if ! python3 "$radice/bench/crucipuzzle/controlla.py" "$file" --parole "$parole" --chiave "$chiave"; then
            falliti=$((falliti + 1))
        fi
    done
    local ordinati mediana massimo
    ordinati=$(printf '%s\n' "${tempi[@]}" | sort -g)
    mediana=$(echo "$ordinati" | awk '{a[NR]=$1} END {printf "%.2f", NR ? a[int((NR+1)/2)] : 0}')
    massimo=$(echo "$ordinati" | tail -1 | awk '{printf "%.2f", $1}')
    local giudizio=raggiunto
    if [[ $falliti -gt 0 ]] || (($(echo "$massimo > $obiettivo" | bc -l))); then
        giudizio=mancato
        esito=1
    fi
    printf '%-8s %2dx%-2d %2d parole  %d semi: mediana %s s, massimo %s s (obiettivo %s s: %s), controllati %d/%d\n' \
        "$nome" "$righe" "$colonne" "$(grep -vc '^#' "$parole")" "$semi" "$mediana" "$massimo" "$obiettivo" \
        "$giudizio" "$((semi - falliti))" "$semi"
}

prova frutta "$radice/bench/crucipuzzle/frutta.txt" "La frutta fa bene alla salute" 15 15 2
prova citta "$radice/bench/crucipuzzle/citta.txt" "Viaggio in Italia da nord a sud" 20 20 10
exit $esito
