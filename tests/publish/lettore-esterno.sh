#!/usr/bin/env bash
# The ipuz files the command line writes, read as other tools read them: a plain JSON reader
# that knows only the direction names "Across" and "Down" and the cells as the format has them.
#
#   lettore-esterno.sh SELVRA FIXTURES
set -euo pipefail
selvra=$1
fixtures=$2
lavoro=$(mktemp -d "${TMPDIR:-/tmp}/selvra-lettore-XXXXXX")
trap 'rm -rf "$lavoro"' EXIT

"$selvra" esporta "$fixtures/golden.ipuz" --ipuz "$lavoro/piccolo.ipuz"
"$selvra" esporta "$fixtures/editore.ipuz" --ipuz "$lavoro/editore.ipuz"

python3 - "$lavoro" <<'PY'
import json, sys

cartella = sys.argv[1]

def leggi(nome):
    with open(f"{cartella}/{nome}", encoding="utf-8") as f:
        return json.load(f)

def definizioni(p):
    clues = p.get("clues", {})
    return clues.get("Across", []), clues.get("Down", [])

def testo(voce):
    return voce["clue"] if isinstance(voce, dict) else voce[1]

def numero(voce):
    return voce["number"] if isinstance(voce, dict) else voce[0]

p = leggi("piccolo.ipuz")
orizzontali, verticali = definizioni(p)
assert (len(orizzontali), len(verticali)) == (4, 3), (len(orizzontali), len(verticali))
assert [numero(v) for v in orizzontali] == [1, 4, 5, 6]
assert testo(orizzontali[0]) == "Dimora «accogliente»"
assert p["dimensions"] == {"width": 5, "height": 4}
assert p["puzzle"][0][0] == 1 and p["puzzle"][0][4] == "#"
assert p["solution"][0][:4] == ["C", "A", "S", "A"]

e = leggi("editore.ipuz")
orizzontali, verticali = definizioni(e)
assert (len(orizzontali), len(verticali)) == (3, 4), (len(orizzontali), len(verticali))
assert testo(orizzontali[1]) == "Isola d'Irlanda" and orizzontali[1]["enumeration"] == "4"
for campo, valore in [("publisher", "Settimana Tirrena"), ("copyright", "2026 Edizioni Enigmistiche Tirrene"),
                      ("intro", "Un piccolo schema per cominciare."), ("difficulty", "Facile"),
                      ("origin", "Compositore XY 3.1"), ("enumerations", True)]:
    assert e.get(campo) == valore, (campo, e.get(campo))
assert e["puzzle"][0][0] == {"cell": 1, "style": {"shapebg": "circle"}}
assert e["com.example:grading"] == {"level": 2, "tags": ["mare", "inverno"]}
print("file letti da un lettore esterno: definizioni, caselle e campi dell'editore")
PY
