# The random grids of the benches, sourced by them: black cells symmetric under a half turn,
# between a least and a largest share of the cells, from a seed (the same seed, the same grid).
#
#   griglia FILE.svr ROWS COLUMNS MIN% MAX% SEED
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

# Italian-style grids: `NERE` black cells, none beside another, symmetric under a half turn,
# no run longer than `CORSA`; first black cells inside the runs too long, then anywhere.
#
#   grigliaIsolata FILE.svr ROWS COLUMNS NERE SEED CORSA
grigliaIsolata() { # file rows columns black-cells seed longest-run
    python3 - "$@" <<'PY'
import random, sys
f, R, C, N, seme, L = sys.argv[1], *map(int, sys.argv[2:])
caso = random.Random(seme)
def corse(g):
    v = []
    for linee, lungo, cella in ((R, C, lambda l, i: (l, i)), (C, R, lambda l, i: (i, l))):
        for l in range(linee):
            i = 0
            while i < lungo:
                if g[cella(l, i)[0]][cella(l, i)[1]]: i += 1; continue
                j = i
                while j < lungo and not g[cella(l, j)[0]][cella(l, j)[1]]: j += 1
                v.append([cella(l, k) for k in range(i, j)]); i = j
    return v
def libera(g, r, c):
    return not g[r][c] and all(not (0 <= r + a < R and 0 <= c + b < C and g[r + a][c + b])
                               for a, b in ((0, 1), (1, 0), (0, -1), (-1, 0)))
def metti(g, r, c):
    m = (R - 1 - r, C - 1 - c)
    if not libera(g, r, c) or not libera(g, *m) or abs(m[0] - r) + abs(m[1] - c) == 1: return 0
    g[r][c] = g[m[0]][m[1]] = 1
    return 1 if m == (r, c) else 2
for prova in range(10000):
    g = [[0] * C for _ in range(R)]
    n = 0
    for _ in range(5000):
        lunghe = [x for x in corse(g) if len(x) > L]
        if not lunghe: break
        n += metti(g, *caso.choice(caso.choice(lunghe)))
    if n > N or any(len(x) > L for x in corse(g)): continue
    for _ in range(20000):
        if n >= N - 1: break
        n += metti(g, caso.randrange(R), caso.randrange(C))
    if n == N - 1 and R % 2 and C % 2: n += metti(g, R // 2, C // 2)
    if n != N: continue
    with open(f, 'wb') as o:
        o.write(b'%d,%d\r\n' % (R, C))
        for riga in g: o.write(b'"' + bytes(16 if x else 63 for x in riga) + b'"\r\n')
    break
else:
    sys.exit('nessuna griglia con %d nere' % N)
PY
}
