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
for b in "$build" ${altra:+"$altra"}; do
  d=$lavoro/$(echo "$b" | md5sum | cut -c1-8)
  mkdir -p "$d"
  cp "$b"/dizionari/*.diz "$b"/dizionari/*.dic "$b"/dizionari/*.txt "$d/"
done
cartella() { echo "$lavoro/$(echo "$1" | md5sum | cut -c1-8)"; }
printf '3,3\r\n"???"\r\n"???"\r\n"???"\r\n' >"$lavoro/vuota.svr"

# The words `cerca` scans, as plain text, for grep.
d=$(cartella "$build")
(cd "$d" && cat comuni.dic forme.dic) >"$lavoro/liste.txt"
"$build/bin/selvra" parole --cartella "$d" >>"$lavoro/liste.txt" 2>/dev/null

ms() { # command...: the time it takes, in milliseconds
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000))
}
mediana() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000 }'; }

comando() { # build name: the command line
  local b=$1 d
  d=$(cartella "$b")
  case $2 in
    parole) echo "$b/bin/selvra parole --cartella $d" ;;
    riempi) echo "$b/bin/selvra riempi $lavoro/vuota.svr --cartella $d" ;;
    cerca) echo "$b/bin/selvra cerca C?S? --cartella $d" ;;
    versione) echo "$b/bin/selvra --version" ;; # the least a process of the program takes
  esac
}

for nome in parole riempi cerca versione; do
  for b in "$build" ${altra:+"$altra"}; do
    # shellcheck disable=SC2046
    $(comando "$b" $nome) >/dev/null 2>&1 || true
  done
  : >"$lavoro/a" && : >"$lavoro/b"
  for ((i = 0; i < corse; i++)); do
    # shellcheck disable=SC2046
    ms $(comando "$build" $nome) >>"$lavoro/a"
    # shellcheck disable=SC2046
    [[ -n $altra ]] && ms $(comando "$altra" $nome) >>"$lavoro/b"
  done
  printf '%-8s %8s ms' "$nome" "$(mediana <"$lavoro/a")"
  [[ -n $altra ]] && printf '   (%s: %s ms)' "$altra" "$(mediana <"$lavoro/b")"
  echo
done
: >"$lavoro/a"
for ((i = 0; i < corse; i++)); do
  ms grep -E '^C.S.$' "$lavoro/liste.txt" >>"$lavoro/a"
done
printf '%-8s %8s ms   (grep -E over %s lines)\n' grep "$(mediana <"$lavoro/a")" "$(wc -l <"$lavoro/liste.txt")"
