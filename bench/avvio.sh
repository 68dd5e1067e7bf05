#!/usr/bin/env bash
# How long a whole `selvra` process takes from start to exit, on a copy of a build's dictionary
# folder: `parole` to /dev/null, `riempi` of an empty 3 x 3, `cerca C?S?` and `--version` (the
# least a start of the program takes), each run in pairs with the same command of a second build
# when one is given (before and after a change), RUNS times (default 21); and beside them
# `grep -E '^C.S.$'` over the plain lists (comuni.dic, forme.dic) with every word of the lists as
# `parole` gives them (grep cannot read the packed base.diz and encic.diz). The median of each
# is printed in milliseconds. A first run of each command is left out, so that both builds find
# their stored index of the words written.
#
#   bench/avvio.sh [BUILD_DIR] [OTHER_BUILD_DIR]    (default: build/release)
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
altra=${2:+$(cd "$2" && pwd)}
corse=${RUNS:-21}
lavoro=$(mktemp -d /tmp/selvra-avvio.XXXXXX)
trap 'rm -rf "$lavoro"' EXIT

# A copy of the lists per build: a build's index is its own, and neither writes into the other.
declare -A cartella=()
n=0
for b in "$build" ${altra:+"$altra"}; do
  n=$((n + 1))
  cartella[$b]=$lavoro/$n
  mkdir -p "${cartella[$b]}"
  cp "$b"/dizionari/*.diz "$b"/dizionari/*.dic "$b"/dizionari/*.txt "${cartella[$b]}/"
done
printf '3,3\r\n"???"\r\n"???"\r\n"???"\r\n' >"$lavoro/vuota.svr"

# The words `cerca` scans, as plain text, for grep.
d=${cartella[$build]}
(cd "$d" && cat comuni.dic forme.dic) >"$lavoro/liste.txt"
"$build/bin/selvra" parole --cartella "$d" >>"$lavoro/liste.txt" 2>/dev/null

esegui() { # build name: that command of that build, its output dropped
  local b=$1 d=${cartella[$1]}
  case $2 in
    parole) "$b/bin/selvra" parole --cartella "$d" ;;
    riempi) "$b/bin/selvra" riempi "$lavoro/vuota.svr" --cartella "$d" ;;
    cerca) "$b/bin/selvra" cerca 'C?S?' --cartella "$d" ;;
    versione) "$b/bin/selvra" --version ;; # the least a process of the program takes
    grep) grep -E '^C.S.$' "$lavoro/liste.txt" ;;
  esac >/dev/null 2>&1 || true
}
ms() { # build name: the time of one run, in microseconds
  local t0 t1
  t0=$(date +%s%N)
  esegui "$@"
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000))
}
mediana() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000 }'; }

for nome in parole riempi cerca versione; do
  for b in "$build" ${altra:+"$altra"}; do
    esegui "$b" $nome
  done
  : >"$lavoro/a" && : >"$lavoro/b"
  for ((i = 0; i < corse; i++)); do
    ms "$build" $nome >>"$lavoro/a"
    [[ -z $altra ]] || ms "$altra" $nome >>"$lavoro/b"
  done
  printf '%-8s %8s ms' "$nome" "$(mediana <"$lavoro/a")"
  [[ -z $altra ]] || printf '   (%s: %s ms)' "$altra" "$(mediana <"$lavoro/b")"
  echo
done
: >"$lavoro/a"
for ((i = 0; i < corse; i++)); do
  ms "$build" grep >>"$lavoro/a"
done
printf '%-8s %8s ms   (grep -E over %s lines)\n' grep "$(mediana <"$lavoro/a")" "$(wc -l <"$lavoro/liste.txt")"
