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
