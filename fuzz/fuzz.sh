#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz preset) and runs each for a while over a writable
# copy of its seeds. Fails on any finding; the inputs that broke a harness are copied to
# fuzz/trovati/<harness>/, to become regular test cases.
#
#   fuzz/fuzz.sh [seconds]   each harness for that long (30 by default)
#   fuzz/fuzz.sh --lungo     each harness for 600 s
set -euo pipefail
cd "$(dirname "$0")/.."

secondi=30
if [[ ${1:-} == --lungo ]]; then
  secondi=600
elif [[ -n ${1:-} ]]; then
  secondi=$1
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2

lavoro=$(mktemp -d "${TMPDIR:-/tmp}/selvra-fuzz-XXXXXX")
trap 'rm -rf "$lavoro"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

falliti=()
eseguiti=0
for sorgente in fuzz/corpus/*/; do
  eseguiti=$((eseguiti + 1))
  nome=$(basename "$sorgente")
  programma=build/fuzz/bin/fuzz_$nome
  mkdir -p "$lavoro/$nome/corpus" "$lavoro/$nome/trovati"
  cp -r "$sorgente". "$lavoro/$nome/corpus/"
  echo "== fuzz_$nome: $secondi s"
  if ! "$programma" "$lavoro/$nome/corpus" -max_total_time="$secondi" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$lavoro/$nome/trovati/" 2>"$lavoro/$nome/log"; then
    falliti+=("$nome")
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE' "$lavoro/$nome/log" || tail -n 3 "$lavoro/$nome/log"
  if compgen -G "$lavoro/$nome/trovati/*" >/dev/null; then
    mkdir -p "fuzz/trovati/$nome"
    cp "$lavoro/$nome/trovati/"* "fuzz/trovati/$nome/"
    [[ " ${falliti[*]} " == *" $nome "* ]] || falliti+=("$nome")
    tail -n 40 "$lavoro/$nome/log"
  fi
done

if ((${#falliti[@]} > 0)); then
  echo "fuzz: trovato qualcosa in: ${falliti[*]} (input in fuzz/trovati/)" >&2
  echo "fuzz: $((eseguiti - ${#falliti[@]})) passed, ${#falliti[@]} failed"
  exit 1
fi
echo "fuzz: nessun difetto trovato"
echo "fuzz: $eseguiti passed, 0 failed"
