#!/usr/bin/env bash
# The crittografato's goal: the 13 x 21 and 15 x 15 grids of qualita-riempimento.sh, filled as
# that script fills them (`selvra riempi`, its defaults, seed = grid number), then made into a
# crittografato by `selvra crittografato` on two cores (taskset 0,1) with 10 seconds: for each
# grid the time of the whole command, the given letters it chose and whether uniqueness was
# proved; at the end the median number of given letters and the slowest proof. The goal: every
# proof done in 10 s or less, the median at 3 given letters or fewer.
#
#   bench/crittografato.sh [BUILD_DIR]     (default: build/release)
#
# Environment: SEMI (grids per size, default 4), LAVORO (work folder, default a fresh temp one).
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
selvra=$build/bin/selvra
dizionari=$build/dizionari
semi=${SEMI:-4}
lavoro=${LAVORO:-$(mktemp -d /tmp/crittografato.XXXXXX)}
mkdir -p "$lavoro"
due=()
command -v taskset >/dev/null && due=(taskset -c 0,1)

source "$radice/bench/griglie.sh"

risultati=$lavoro/risultati.txt
: >"$risultati"
for dim in "13 21 20 24" "15 15 18 22"; do
    read -r R C lo hi <<<"$dim"
    for ((s = 1; s <= semi; s++)); do
        nome=g${R}x${C}-$s
        griglia "$lavoro/$nome.svr" "$R" "$C" "$lo" "$hi" "$s"
        set +e
        (cd "$dizionari" && "$selvra" riempi "$lavoro/$nome.svr" --seme "$s" --uscita "$lavoro/$nome.pieno.svr" \
            2>/dev/null)
        codice=$?
        set -e
        if [[ $codice -ne 0 ]]; then
            echo "== $nome: non riempito (uscita $codice), saltato"
            continue
        fi
        t0=$(date +%s.%N)
        set +e
        (cd "$dizionari" && "${due[@]}" "$selvra" crittografato "$lavoro/$nome.pieno.svr" --tempo 10 \
            --uscita "$lavoro/$nome.ipuz" >"$lavoro/$nome.out" 2>"$lavoro/$nome.err")
        codice=$?
        set -e
        t=$(awk -v a="$(date +%s.%N)" -v b="$t0" 'BEGIN { printf "%.2f", a - b }')
        date=$(sed -n 's/^Lettere date: //p' "$lavoro/$nome.out")
        quante=0
        [[ $date != nessuna && -n $date ]] && quante=$(tr ',' '\n' <<<"$date" | wc -l)
        esito=$(tail -n 1 "$lavoro/$nome.out")
        echo "== $nome: uscita $codice in $t s; lettere date: $quante ($date); $esito"
        echo "$nome $codice $t $quante" >>"$risultati"
    done
done

echo
awk '{ n++; q[n] = $4; if ($3 > t) t = $3; if ($2 == 0) p++ }
    END {
        if (n == 0) { print "nessuno schema"; exit }
        # median of the givens
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (q[j] < q[i]) { x = q[i]; q[i] = q[j]; q[j] = x }
        m = n % 2 ? q[(n + 1) / 2] : (q[n / 2] + q[n / 2 + 1]) / 2
        printf "schemi: %d; unicità provata: %d; lettere date, mediana: %s; il più lento: %.2f s\n", n, p, m, t
    }' "$risultati"
echo "file in $lavoro"
