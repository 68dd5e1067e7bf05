# The benches' reader of filled grids, of its own (it knows only the word list), sourced by
# them: prints "ok BLACK-CELLS WORDS" or what is wrong. Every run of two letters or more is a
# word of the list in $parole, or a run of two letters found inside one of them; no word twice;
# the cells written before are kept; at most SHARE % of black cells; no black cell placed by
# the fill beside another.
#
#   controlla BEFORE.svr AFTER.svr SHARE
controlla() { # before after share%
    python3 - "$1" "$2" "$3" "$parole" <<'EOF'
import sys
prima, dopo, quota, elenco = sys.argv[1:]
def leggi(f):
    t = open(f, 'rb').read().decode('latin-1').split('\r\n')
    R, C = map(int, t[0].split(','))
    return [t[1 + r].strip('"') for r in range(R)], R, C
P, R, C = leggi(prima)
D, R2, C2 = leggi(dopo)
nera = lambda ch: ch in '\x10@'
parole = set(w.strip() for w in open(elenco, encoding='latin-1') if w.strip())
coppie = set(w[i:i + 2] for w in parole for i in range(len(w) - 1))
def fallo(m): print('SBAGLIATA:', m); sys.exit(0)
if (R, C) != (R2, C2): fallo('dimensioni')
n = 0
for r in range(R):
    for c in range(C):
        a, b = P[r][c], D[r][c]
        if a not in '? ' and a != b: fallo('casella %d,%d cambiata' % (r + 1, c + 1))
        if nera(b):
            n += 1
            if a in '? ':
                for dr, dc in ((0, 1), (1, 0), (0, -1), (-1, 0)):
                    rr, cc = r + dr, c + dc
                    if 0 <= rr < R and 0 <= cc < C and nera(D[rr][cc]): fallo('nere affiancate a %d,%d' % (r + 1, c + 1))
        elif not ('A' <= b <= 'Z'): fallo('casella %d,%d vuota' % (r + 1, c + 1))
if n > int(float(quota) * R * C / 100 + 1e-9): fallo('troppe nere: %d' % n)
corse = []
for riga in D: corse += [x for x in ''.join('#' if nera(ch) else ch for ch in riga).split('#')]
for c in range(C): corse += ''.join('#' if nera(D[r][c]) else D[r][c] for r in range(R)).split('#')
usate = set(); k = 0
for w in corse:
    if len(w) < 2: continue
    if len(w) == 2 and w in coppie: continue
    if w not in parole: fallo(w + ' non è una parola')
    if w in usate: fallo(w + ' due volte')
    usate.add(w); k += 1
print('ok %d %d' % (n, k))
EOF
}

