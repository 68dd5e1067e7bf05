#!/usr/bin/env python3
"""Checks a crucipuzzle written as a wordsearch ipuz, reading only the file: every listed word
reads exactly once in the eight directions (a palindrome's two readings are one place; a reading
inside a longer listed word's cells is part of that word), at the cells the file gives it, and
the cells of no word, row by row, spell the key of "org.selvra:chiave". Prints what is wrong and
exits 1, or prints nothing and exits 0.

    controlla.py FILE.ipuz [--parole PAROLE.txt] [--chiave FRASE]

With --parole and --chiave, the words and the key must also be the ones asked (folded: accents
to plain letters, apostrophes, blanks and the key's punctuation left out)."""
import json
import sys
import unicodedata

PASSI = [(dr, dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1) if (dr, dc) != (0, 0)]


def piega(testo, chiave=False):
    fuori = " \t'’‘`-´" + (",.;:!?\"()«»“”…" if chiave else "")
    t = "".join(c for c in unicodedata.normalize("NFD", testo) if unicodedata.category(c) != "Mn")
    return "".join(c for c in t if c not in fuori).upper()


def main(argv):
    file = argv[1]
    parole_chieste = chiave_chiesta = None
    if "--parole" in argv:
        with open(argv[argv.index("--parole") + 1], encoding="utf-8") as f:
            parole_chieste = sorted(piega(r.strip()) for r in f if r.strip() and not r.strip().startswith("#"))
    if "--chiave" in argv:
        chiave_chiesta = piega(argv[argv.index("--chiave") + 1], True)
    with open(file, encoding="utf-8") as f:
        j = json.load(f)
    guasti = []
    if "http://ipuz.org/wordsearch#1" not in j.get("kind", []):
        guasti.append("kind is not wordsearch#1")
    larghezza, altezza = j["dimensions"]["width"], j["dimensions"]["height"]
    righe = ["".join(c for c in riga) for riga in j["puzzle"]]
    if len(righe) != altezza or any(len(r) != larghezza for r in righe):
        guasti.append("puzzle is not %d x %d" % (altezza, larghezza))
    if any(not c.isalpha() or not c.isupper() for r in righe for c in r):
        guasti.append("a cell is not one letter A-Z")
    posti = {w: frozenset((y - 1, x - 1) for x, y in g["cells"]) for w, g in j["solution"].items()}
    for w, g in j["solution"].items():
        if "".join(righe[y - 1][x - 1] for x, y in g["cells"]) != w:
            guasti.append("%s is not at its cells" % w)
    for w in posti:
        letture = set()
        for r in range(altezza):
            for c in range(larghezza):
                for dr, dc in PASSI:
                    celle = [(r + i * dr, c + i * dc) for i in range(len(w))]
                    if all(0 <= a < altezza and 0 <= b < larghezza for a, b in celle) and \
                            "".join(righe[a][b] for a, b in celle) == w:
                        letture.add(frozenset(celle))
        proprie = [l for l in letture if l == posti[w]]
        altre = [l for l in letture if l != posti[w] and not any(l <= posti[v] for v in posti if v != w)]
        if len(proprie) != 1:
            guasti.append("%s does not read at its cells" % w)
        for l in altre:
            guasti.append("%s reads a second time at %s" % (w, sorted((a + 1, b + 1) for a, b in l)))
        if any(posti[w] <= posti[v] for v in posti if v != w):
            guasti.append("%s lies inside another word" % w)
    coperte = set().union(*posti.values()) if posti else set()
    resto = "".join(righe[r][c] for r in range(altezza) for c in range(larghezza) if (r, c) not in coperte)
    chiave = piega(j.get("org.selvra:chiave", ""), True)
    if resto != chiave:
        guasti.append("left over %s, key %s" % (resto, chiave))
    if parole_chieste is not None and sorted(posti) != parole_chieste:
        guasti.append("the words are not the ones asked")
    if chiave_chiesta is not None and chiave != chiave_chiesta:
        guasti.append("the key is not the one asked")
    for g in guasti:
        print("%s: %s" % (file, g))
    return 1 if guasti else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
