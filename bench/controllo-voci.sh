#!/usr/bin/env bash
# What an editor would strike in the grids a bench wrote: every two entries of one grid that
# share a lemma (the dictionary folder's radici.txt, else the form and lemma pairs of lemmi.txt),
# every entry classi.txt marks O (offensive or vulgar), and every two-letter entry that is not in
# coppie.txt; each check only when its file is in the folder. Exits 1 when it finds any.
# Two-letter entries are left out of the lemma check: the fills take them as letter runs, which
# may repeat and have no lemma; they are checked against coppie.txt instead.
#
#   bench/controllo-voci.sh [-d DIZIONARI] LAVORO...
#
# LAVORO: the work folder of a bench (LAVORO= of qualita-riempimento.sh or schema-libero.sh);
# its filled grids are read: *.pieno.svr (riempi), NAME-SECONDS-SEED.svr (libero) and
# *.riempi.svr (riempi on the free grids' layouts); the empty grids they started from are not.
# DIZIONARI: default build/release/dizionari.
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
dizionari=$radice/build/release/dizionari
if [[ ${1:-} == -d ]]; then
    dizionari=$2
    shift 2
fi
if [[ $# -eq 0 ]]; then
    echo "uso: bench/controllo-voci.sh [-d DIZIONARI] LAVORO..." >&2
    exit 2
fi

griglie=()
for lavoro in "$@"; do
    if [[ ! -d $lavoro ]]; then
        echo "$lavoro: non è una cartella" >&2
        exit 2
    fi
    for f in "$lavoro"/*.svr; do
        [[ -f $f ]] || continue
        case $(basename "$f") in
        *.vuota.svr) ;;
        *.pieno.svr | *.riempi.svr | *-*-*.svr) griglie+=("$f") ;;
        esac
    done
done

python3 - "$dizionari" "${griglie[@]}" <<'EOF'
import os, sys
cartella, griglie = sys.argv[1], sys.argv[2:]

def righe(nome):
    p = os.path.join(cartella, nome)
    if not os.path.isfile(p): return None
    with open(p, encoding='utf-8', errors='replace') as f:
        return [r.rstrip('\r\n') for r in f if r.strip() and not r.startswith('#')]

# A word's lemmas: itself and what its line lists.
radici, fonte = {}, None
for nome in ('radici.txt', 'lemmi.txt'):
    t = righe(nome)
    if t is None: continue
    for r in t:
        c = r.split('\t')
        if len(c) < 2: continue
        lemmi = c[1].split() if nome == 'radici.txt' else [c[1]]
        radici.setdefault(c[0], set()).update(l for l in lemmi if l)
    if radici:
        fonte = nome
        break
offensive = None
if (t := righe('classi.txt')) is not None:
    offensive = {c[0] for c in (r.split('\t') for r in t) if len(c) > 1 and 'O' in c[1]}
coppie = None
if (t := righe('coppie.txt')) is not None:
    coppie = {r.split('\t')[0].strip() for r in t}
if fonte is None: print('radici.txt e lemmi.txt mancano: parole della stessa radice non controllate')
if offensive is None: print('classi.txt manca: parole volgari non controllate')
if coppie is None: print('coppie.txt manca: voci di due lettere non controllate')

def voci(f):
    t = open(f, 'rb').read().decode('latin-1').split('\r\n')
    R, C = map(int, t[0].split(','))
    g = [t[1 + r].strip('"') for r in range(R)]
    nera = lambda ch: not ('A' <= ch <= 'Z')
    corse = []
    for riga in g: corse += ''.join('#' if nera(ch) else ch for ch in riga).split('#')
    for c in range(C): corse += ''.join('#' if nera(g[r][c]) else g[r][c] for r in range(R)).split('#')
    return [w for w in corse if len(w) >= 2]

trovate = 0
for f in griglie:
    try:
        v = voci(f)
    except (ValueError, IndexError):
        print(f'{f}: non contiene uno schema leggibile')
        trovate += 1
        continue
    difetti = []
    if fonte is not None:
        lunghe = [w for w in v if len(w) >= 3]
        insiemi = [radici.get(w, set()) | {w} for w in lunghe]
        for i in range(len(lunghe)):
            for j in range(i + 1, len(lunghe)):
                comuni = insiemi[i] & insiemi[j]
                if comuni: difetti.append(f'stessa radice: {lunghe[i]} {lunghe[j]} ({" ".join(sorted(comuni))})')
    if offensive is not None:
        difetti += [f'volgare: {w}' for w in v if w in offensive]
    if coppie is not None:
        difetti += [f'due lettere fuori da coppie.txt: {w}' for w in v if len(w) == 2 and w not in coppie]
    for d in difetti: print(f'{f}: {d}')
    trovate += len(difetti)
print(f'{len(griglie)} schemi letti, {trovate} voci da togliere' + (f' (radici da {fonte})' if fonte else ''))
sys.exit(1 if trovate else 0)
EOF
