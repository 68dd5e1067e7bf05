#!/usr/bin/env bash
# Drafts not accepted go out as no clue: a crossword with drafts exported by the command line,
# its PDF (either layout) read back with pdftotext, its ipuz file with a plain JSON reader, its
# clues as text, its .jpz and its web page hold no draft
# text but where a draft is asked for (--bozze, the program's own ipuz member); the setter is
# told how many there are.
#
#   bozze-fuori.sh SELVRA
set -euo pipefail
selvra=$1
lavoro=$(mktemp -d "${TMPDIR:-/tmp}/selvra-bozze-XXXXXX")
trap 'rm -rf "$lavoro"' EXIT

# 1 Across is a draft as earlier versions wrote them (its text under "clues"), 2 Down one as
# written now; 4 Across is the setter's.
cat >"$lavoro/bozze.ipuz" <<'IPUZ'
{"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
 "dimensions": {"width": 4, "height": 3}, "puzzle": [[1, 2, 3, "#"], [4, 0, 0, 5], ["#", 6, 0, 0]],
 "solution": [["R", "E", "A", "#"], ["A", "M", "O", "R"], ["#", "E", "R", "E"]],
 "clues": {"Across": [[1, "Colpevole zzbozzauno"], [4, "Sentimento scritto"], [6, ""]],
           "Down": [[1, "Dio egizio"], [2, ""], [3, "Metallo prezioso"], [5, "Sovrano"]]},
 "org.selvra:drafts": {"Across": [1], "Down": [[2, "Sigla zzbozzadue"]]}}
IPUZ

"$selvra" esporta "$lavoro/bozze.ipuz" --pdf "$lavoro/bozze.pdf" --ipuz "$lavoro/uscita.ipuz" 2>"$lavoro/stderr"
grep -qF "2 bozze non riviste" "$lavoro/stderr" || { echo "nessun avviso delle bozze:"; cat "$lavoro/stderr"; exit 1; }
grep -qF "mancano 3 definizioni su 7" "$lavoro/stderr" || { echo "le bozze contate come scritte:"; cat "$lavoro/stderr"; exit 1; }
pdftotext "$lavoro/bozze.pdf" "$lavoro/bozze.txt"
if grep -q zzbozza "$lavoro/bozze.txt"; then echo "una bozza nel PDF:"; cat "$lavoro/bozze.txt"; exit 1; fi
grep -qF "Sentimento scritto" "$lavoro/bozze.txt" || { echo "la definizione scritta manca nel PDF"; exit 1; }

# Nor in the run-in pages, the clues as text, the .jpz file or the web page.
"$selvra" esporta "$lavoro/bozze.ipuz" --pdf "$lavoro/continua.pdf" --impaginazione continua \
  --testo "$lavoro/definizioni.txt" --jpz "$lavoro/bozze.jpz" --html "$lavoro/bozze.html" 2>/dev/null
pdftotext "$lavoro/continua.pdf" "$lavoro/continua.txt"
python3 -c "import zipfile, sys; z = zipfile.ZipFile(sys.argv[1]); sys.stdout.buffer.write(z.read(z.namelist()[0]))" \
  "$lavoro/bozze.jpz" >"$lavoro/bozze.xml"
for f in continua.txt definizioni.txt bozze.xml bozze.html; do
  if grep -q zzbozza "$lavoro/$f"; then echo "una bozza in $f"; exit 1; fi
  grep -qF "Sentimento scritto" "$lavoro/$f" || { echo "la definizione scritta manca in $f"; exit 1; }
done

# Asked for, the drafts show under their mark.
"$selvra" esporta "$lavoro/bozze.ipuz" --pdf "$lavoro/con-bozze.pdf" --bozze 2>/dev/null
pdftotext "$lavoro/con-bozze.pdf" "$lavoro/con-bozze.txt"
"$selvra" esporta "$lavoro/bozze.ipuz" --pdf "$lavoro/continua-bozze.pdf" --bozze --impaginazione continua 2>/dev/null
pdftotext "$lavoro/continua-bozze.pdf" - | tr '\n' ' ' >"$lavoro/continua-bozze.txt" # run in: lines wrap anywhere
for f in con-bozze.txt continua-bozze.txt; do
  for attesa in "BOZZA" "Colpevole zzbozzauno" "Sigla zzbozzadue"; do
    grep -qF "$attesa" "$lavoro/$f" || { echo "manca in $f con --bozze: $attesa"; exit 1; }
  done
done

python3 - "$lavoro/uscita.ipuz" <<'PY'
import json, sys

with open(sys.argv[1], encoding="utf-8") as f:
    p = json.load(f)
testi = [v["clue"] if isinstance(v, dict) else v[1] for elenco in p["clues"].values() for v in elenco]
assert not any("zzbozza" in t for t in testi), testi
assert "Sentimento scritto" in testi, testi
assert p["org.selvra:drafts"] == {"Across": [[1, "Colpevole zzbozzauno"]], "Down": [[2, "Sigla zzbozzadue"]]}, \
    p["org.selvra:drafts"]
PY

# Read back, the drafts are drafts still: the check before sending names them.
set +e
"$selvra" controlla "$lavoro/uscita.ipuz" --cartella "$lavoro" >"$lavoro/controllo" 2>/dev/null
codice=$?
set -e
[[ $codice == 1 ]] || { echo "controlla è uscito con $codice"; exit 1; }
for attesa in "1 Orizzontale: la definizione è una bozza non rivista" \
  "2 Verticale: la definizione è una bozza non rivista" "6 Orizzontale: manca la definizione"; do
  grep -qxF "$attesa" "$lavoro/controllo" || { echo "controlla non dice: $attesa"; cat "$lavoro/controllo"; exit 1; }
done

# Nothing to say: 0; a file or a style refused: 2.
cat >"$lavoro/pulito.ipuz" <<'IPUZ'
{"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
 "dimensions": {"width": 2, "height": 2}, "puzzle": [[1, 2], [3, 0]], "solution": [["R", "E"], ["A", "D"]],
 "clues": {"Across": [[1, "Sovrano"], [3, "Anno del Signore"]], "Down": [[1, "Dio egizio"], [2, "Curatore, in breve"]]}}
IPUZ
printf 'nere-vicine=forse\n' >"$lavoro/stile.txt"
printf 'non un cruciverba' >"$lavoro/rotto.ipuz"
for caso in "0|pulito.ipuz" "2|rotto.ipuz" "2|pulito.ipuz --stile $lavoro/stile.txt"; do
  atteso=${caso%%|*}
  set +e
  # shellcheck disable=SC2086
  "$selvra" controlla --cartella "$lavoro" $lavoro/${caso#*|} >"$lavoro/uscita" 2>&1
  codice=$?
  set -e
  [[ $codice == "$atteso" ]] || { echo "controlla ${caso#*|}: $codice invece di $atteso"; cat "$lavoro/uscita"; exit 1; }
done
grep -qxF "Caselle nere: 0 su 4 (0%)" <("$selvra" controlla --cartella "$lavoro" "$lavoro/pulito.ipuz") ||
  { echo "manca la quota di nere"; exit 1; }
echo "bozze fuori dalle definizioni: ok"
