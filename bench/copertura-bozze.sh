#!/usr/bin/env bash
# How many entries of ordinary fills get a clue draft: fills the Italian-style grids of
# qualita-riempimento.sh (13 x 21 with 20-24 % black cells, 15 x 15 with 18-22 %, black cells
# placed symmetrically by a fixed pseudo-random sequence) with `selvra riempi` and its
# defaults, asks `selvra definizioni` for their drafts, and prints the share of the entries of
# three letters or more that get at least one, grid by grid and overall, the time of each
# `definizioni`, and the entries without one, by kind: proper names (encic.diz), inflected
# forms (lemmi.txt names their lemma), other forms (forme.dic), other words.
#
#   bench/copertura-bozze.sh [BUILD_DIR]     (default: build/release)
#
# Environment: SEMI (seeds per size, default 4), LAVORO (work folder, default a fresh temp one).
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
selvra=$build/bin/selvra
dizionari=$build/dizionari
semi=${SEMI:-4}
lavoro=${LAVORO:-$(mktemp -d /tmp/copertura-bozze.XXXXXX)}
mkdir -p "$lavoro"

source "$radice/bench/griglie.sh"

# What is known of a word without drafts: its kind, then its score.
lemmi=$lavoro/lemmi.txt
grep -v '^#' "$dizionari/lemmi.txt" | cut -f1 >"$lemmi"
punteggi=$lavoro/punteggi.txt
grep -v '^#' "$dizionari/punteggi.txt" >"$punteggi"
nomi=$lavoro/nomi.txt
"$selvra" parole --solo 2 --cartella "$dizionari" >"$nomi" 2>/dev/null
tipo() {
    if grep -qx "$1" "$nomi"; then
        echo "nome proprio"
    elif grep -qx "$1" "$lemmi"; then
        echo "forma col lemma"
    elif grep -qx "$1" "$dizionari/forme.dic" 2>/dev/null || grep -qx "$1"$'\r' "$dizionari/forme.dic"; then
        echo "altra forma"
    else
        echo parola
    fi
}

tutte=$lavoro/tutte.txt
: >"$tutte"
for dim in "13 21 20 24" "15 15 18 22"; do
    read -r R C lo hi <<<"$dim"
    for ((s = 1; s <= semi; s++)); do
        nome=g${R}x${C}-$s
        griglia "$lavoro/$nome.svr" "$R" "$C" "$lo" "$hi" "$s"
        set +e
        (cd "$dizionari" && "$selvra" riempi "$lavoro/$nome.svr" --seme "$s" --uscita "$lavoro/$nome.pieno.svr" \
            2>"$lavoro/$nome.err")
        codice=$?
        set -e
        if [[ $codice -ne 0 ]]; then
            echo "== $nome: non riempito (uscita $codice)"
            continue
        fi
        t0=$(date +%s.%N)
        "$selvra" definizioni "$lavoro/$nome.pieno.svr" --cartella "$dizionari" >"$lavoro/$nome.bozze"
        t=$(awk -v a="$(date +%s.%N)" -v b="$t0" 'BEGIN { printf "%.2f", a - b }')
        # "N Orizzontale PAROLA: bozza; bozza": the entry, and whether a draft follows the colon.
        awk '{ p = $3; sub(/:$/, "", p); if (length(p) >= 3) print p, (NF > 3 ? 1 : 0) }' "$lavoro/$nome.bozze" |
            tee -a "$tutte" | awk -v n="$nome" -v t="$t" '{ v++; b += $2 }
                END { printf "== %s: %d voci di 3+ lettere, %d con bozze (%.1f %%); definizioni in %s s\n", n, v, b, 100 * b / v, t }'
    done
done

echo
echo "== in tutto"
awk '{ v++; b += $2 } END { printf "voci di 3+ lettere: %d, con almeno una bozza: %d (%.1f %%)\n", v, b, 100 * b / v }' "$tutte"
echo "senza bozze, per tipo (parola e punteggio):"
awk '$2 == 0 { print $1 }' "$tutte" | sort -u | while read -r p; do
    printf '%s\t%s %s\n' "$(tipo "$p")" "$p" "$(awk -v p="$p" '$1 == p { print $2 }' "$punteggi")"
done | sort | awk -F'\t' '{ n[$1]++; v[$1] = v[$1] " " $2 } END { for (k in n) printf "  %s (%d):%s\n", k, n[k], v[k] }' |
    fold -s -w 110
echo "file in $lavoro"
