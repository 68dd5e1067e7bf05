#!/usr/bin/env bash
# How good the words of ordinary fills are: fills a fixed set of Italian-style grids (13 x 21
# with 26-30 % black cells, 15 x 15 with 18-22 %, black cells placed symmetrically by a fixed
# pseudo-random sequence) with `selvra riempi` and its defaults, then prints every entry of
# three letters or more with its score, one grid at a time (for an editor to grade), and
# overall: the time of each fill, the average score, how many entries fall in each band of the
# scale, and every entry that is a Roman numeral or a verb with an attached pronoun (there
# should be none).
#
#   bench/qualita-riempimento.sh [BUILD_DIR]     (default: build/release)
#
# Environment: SEMI (seeds per size, default 4), QUALITA (the least score, default the
# program's), LAVORO (work folder, default a fresh temp one), FILI (searches side by side,
# --fili; default one per processor).
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
selvra=$build/bin/selvra
dizionari=$build/dizionari
semi=${SEMI:-4}
lavoro=${LAVORO:-$(mktemp -d /tmp/qualita-riempimento.XXXXXX)}
mkdir -p "$lavoro"
opzioni=()
[[ -n ${QUALITA:-} ]] && opzioni+=(--qualita "$QUALITA")
[[ -n ${FILI:-} ]] && opzioni+=(--fili "$FILI")

source "$radice/bench/griglie.sh"

# The entries of a filled grid file: every run of 3+ letters across, then down.
voci() {
    tr -d '\r"' <"$1" | tail -n +2 | tr '\020' '#' | awk '
    { riga[NR] = $0; R = NR; C = length($0) }
    END {
        for (r = 1; r <= R; r++) { n = split(riga[r], p, "#"); for (i = 1; i <= n; i++) if (length(p[i]) >= 3) print p[i] }
        for (c = 1; c <= C; c++) { s = ""; for (r = 1; r <= R; r++) s = s substr(riga[r], c, 1)
            n = split(s, p, "#"); for (i = 1; i <= n; i++) if (length(p[i]) >= 3) print p[i] }
    }'
}

punteggi=$lavoro/punteggi.txt
grep -v '^#' "$dizionari/punteggi.txt" >"$punteggi"
romano='^M{0,3}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$'
clitico='(AR|ER|IR|AND|END|ATE|ETE|ITE)(MI|TI|CI|VI|SI|LO|LA|LI|LE|NE|GLI|MELO|TELO|GLIELO|SENE|MENE|CENE|VENE)$'

tutte=$lavoro/tutte.txt
: >"$tutte"
for dim in "13 21 20 24" "15 15 18 22"; do
    read -r R C lo hi <<<"$dim"
    for ((s = 1; s <= semi; s++)); do
        nome=g${R}x${C}-$s
        griglia "$lavoro/$nome.svr" "$R" "$C" "$lo" "$hi" "$s"
        t0=$(date +%s.%N)
        set +e
        (cd "$dizionari" && "$selvra" riempi "$lavoro/$nome.svr" "${opzioni[@]}" --seme "$s" \
            --uscita "$lavoro/$nome.pieno.svr" 2>"$lavoro/$nome.err")
        codice=$?
        set -e
        t=$(awk -v a="$(date +%s.%N)" -v b="$t0" 'BEGIN { printf "%.2f", a - b }')
        echo "== $nome: uscita $codice in $t s; $(cat "$lavoro/$nome.err")"
        [[ $codice -eq 0 ]] || continue
        voci "$lavoro/$nome.pieno.svr" | awk 'NR == FNR { p[$1] = $2; next } { print $1, ($1 in p ? p[$1] : "-") }' \
            "$punteggi" - | tee -a "$tutte" | paste -sd' ' | fold -s -w 100
    done
done

echo
echo "== in tutto"
awk '{ n++; if ($2 != "-") { s += $2; m++; f[int($2 / 10)]++ } }
    END {
        printf "voci di 3+ lettere: %d; punteggio medio %.1f\n", n, m ? s / m : 0
        for (b = 0; b <= 10; b++) if (f[b]) printf "  %3d-%-3d %4d (%.1f %%)\n", b * 10, b == 10 ? 100 : b * 10 + 9, f[b], 100 * f[b] / n
    }' "$tutte"
echo "numeri romani: $(cut -d' ' -f1 "$tutte" | grep -E "$romano" | paste -sd' ' || true)"
echo "forme con pronomi attaccati (a occhio, da controllare): $(cut -d' ' -f1 "$tutte" | grep -E "$clitico" | paste -sd' ' || true)"
echo "file in $lavoro"
