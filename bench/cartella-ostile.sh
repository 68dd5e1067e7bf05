#!/usr/bin/env bash
# What a hostile dictionary folder costs: time and peak memory of the load, of the fill
# engine's word index and of the dictionary checker, and the warnings given.
#
#   bench/cartella-ostile.sh [BUILD_DIR]     (default build/release)
#
# Folders, each with the shipped base.diz:
#   grandi     six plain lists of 64 MB of distinct 12-letter words, in order
#   migliaia   5000 small plain lists
#   riga       one list of a single 60 MB line, then lines out of order
#   rovescia   one list of a million words in reverse order
#   pieno      a base.diz of exactly 400000 codes; a base.diz unpacking to 660000 bytes
#   oltre      the same, one code more
set -euo pipefail
build=$(realpath "${1:-build/release}")
selvra=$build/bin/selvra
verifica=$build/bin/bench_verificatore
riempimento=$build/bin/bench_riempimento
spediti=$build/dizionari
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for c in grandi migliaia riga rovescia; do
  mkdir "$tmp/$c"
  cp "$spediti/base.diz" "$tmp/$c/"
done

python3 - "$tmp" <<'PY'
import itertools, sys
tmp = sys.argv[1]
lettere = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
quante = (64 * 1024 * 1024) // 14
for k in range(6):
    parole = ("".join(("AAAAAA", chr(65 + k)) + t) for t in itertools.product(lettere, repeat=5))
    with open(f"{tmp}/grandi/l{k}.dic", "wb") as f:
        f.write("\r\n".join(itertools.islice(parole, quante)).encode())
for i in range(5000):
    with open(f"{tmp}/migliaia/l{i:05}.dic", "wb") as f:
        f.write(b"CASA\r\n")
with open(f"{tmp}/riga/riga.dic", "wb") as f:
    f.write(b"Z" * (60 * 1024 * 1024) + b"\r\n" + b"\r\n".join(bytes([c]) * 3 for c in range(89, 64, -1)))
parole = ("".join(t) for t in itertools.product(lettere, repeat=5))
with open(f"{tmp}/rovescia/rovescia.dic", "wb") as f:
    f.write("\r\n".join(reversed(list(itertools.islice(parole, 1000000)))).encode())
# Packed: 9 letters and a line end (code 255) per line; pairs are codes 97 and up.
riga = b"A" * 9 + b"\xff"
pieno = riga * 39999 + b"A" * 8 + b"\xff" + b" "
coppie = b"\x61" * 330000
for nome, codici in (("pieno", pieno), ("pieno-coppie", coppie), ("oltre", pieno + b" "), ("oltre-coppie", coppie + b" ")):
    import os
    os.makedirs(f"{tmp}/{nome}")
    with open(f"{tmp}/{nome}/base.diz", "wb") as f:
        f.write(codici)
PY

misura() { # folder, command...
  local cartella=$1
  shift
  local esito=0
  /usr/bin/time -f "%e s, %M KB" -o "$tmp/tempo" "$selvra" "$@" --cartella "$tmp/$cartella" \
    >"$tmp/uscita" 2>"$tmp/errori" || esito=$?
  local avvisi
  avvisi=$(wc -l <"$tmp/errori")
  printf '%-13s %-22s exit %d  %-22s %5d warning lines, longest %d bytes\n' "$cartella" "$*" "$esito" \
    "$(tail -n 1 "$tmp/tempo")" "$avvisi" "$(awk '{ if (length($0) > m) m = length($0) } END { print m + 0 }' "$tmp/errori")"
}

echo "== the loader (selvra dizionari) and the fill engine's word index (selvra parole)"
for c in grandi migliaia riga rovescia pieno pieno-coppie oltre oltre-coppie; do
  misura "$c" dizionari
done
for c in grandi riga rovescia; do
  misura "$c" parole --lunghezza 2
done
echo "   grandi, what loads:"
"$selvra" dizionari --cartella "$tmp/grandi" 2>/dev/null | sed 's/^/     /'

echo "== the dictionary checker listing the largest list of each folder"
for c in grandi riga rovescia; do
  SELVRA_DIZIONARI=$tmp/$c /usr/bin/time -f "   peak %M KB" "$verifica" --benchmark_filter='/2/' 2>&1 |
    grep -E "BM_|peak" | sed "s/^/   $c: /"
done

echo "== the fill engine's word index built from the largest folder (the window keeps one)"
SELVRA_DIZIONARI=$tmp/grandi "$riempimento" --benchmark_filter='BM_Indice|BM_MemoriaMassima' 2>&1 |
  grep -E "^BM_" | sed 's/^/   /'
