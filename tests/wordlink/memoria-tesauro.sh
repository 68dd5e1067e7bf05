#!/usr/bin/env bash
# A thesaurus whose files decide how much memory it takes never ends the program: under a real
# address-space limit, one too large to read is refused by its size, and one the memory cannot
# index gets a message, as one that is not a thesaurus does.
set -euo pipefail
programma=$1
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
fallito() { echo "$1"; exit 1; }

# Eight gigabytes of data (sparse: no disk) and a matching start.
printf 'UTF-8\ncasa|1\n(s.f.)|abitazione\n' >"$cartella/th_it_IT_v2.dat"
printf 'UTF-8\n1\ncasa|6\n' >"$cartella/th_it_IT_v2.idx"
truncate -s 8G "$cartella/th_it_IT_v2.dat"
uscita=$( (ulimit -v 400000; "$programma" "$cartella") 2>&1) || fallito "finito male: $uscita"
grep -q 'troppo grande' <<<"$uscita" || fallito "8 GB: $uscita"

# Just under the limit, millions of head words: more than 150 MB of indexes.
python3 - "$cartella" <<'PY'
import sys
cartella, limite = sys.argv[1], 32 * 1024 * 1024
parti, n = ["UTF-8\n"], 0
dimensione = len(parti[0])
while True:
    riga = "v%07d|0\n" % n
    if dimensione + len(riga) > limite:
        break
    parti.append(riga)
    dimensione += len(riga)
    n += 1
open(cartella + "/th_it_IT_v2.dat", "w").write("".join(parti))
open(cartella + "/th_it_IT_v2.idx", "w").write("UTF-8\n1\nv0000000|6\n")
PY
uscita=$( (ulimit -v 150000; "$programma" "$cartella") 2>&1) || fallito "finito male: $uscita"
grep -q 'la memoria non basta' <<<"$uscita" || fallito "in poca memoria: $uscita"
# With memory enough, the same files are read.
uscita=$("$programma" "$cartella" 2>&1)
[[ $uscita == "1 voci" ]] || fallito "con memoria: $uscita"
echo "1 passed, 0 failed"
