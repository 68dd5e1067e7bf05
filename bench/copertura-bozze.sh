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

griglia() { # file rows columns min% max% seed
    awk -v svr="$1" -v R="$2" -v C="$3" -v lo="$4" -v hi="$5" -v seme="$6" '
    function caso() { x = (x * 48271) % 2147483647; return x / 2147483647 }
    BEGIN {
        x = seme * 7919 + 1; for (i = 0; i < 10; i++) caso()
        vmin = int(R * C * lo / 100); if (vmin * 100 < R * C * lo) vmin++
        vmax = int(R * C * hi / 100)
        volute = vmin + int(caso() * (vmax - vmin + 1))
        n = 0
        while (n + 1 < volute) {
            r = int(caso() * R); c = int(caso() * C)
            if (nera[r, c]) continue
            nera[r, c] = 1; nera[R - 1 - r, C - 1 - c] = 1
            n += (r == R - 1 - r && c == C - 1 - c) ? 1 : 2
        }
        printf "%d,%d\r\n", R, C > svr
        for (r = 0; r < R; r++) {
            riga = ""
            for (c = 0; c < C; c++) riga = riga (nera[r, c] ? "\020" : "?")
            printf "\"%s\"\r\n", riga > svr
        }
    }'
}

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
