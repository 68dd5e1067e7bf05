#!/usr/bin/env bash
# The manual page of selvra: groff reads it without a warning, and it keeps up with the
# program: every command and every option the help names, and the version.
set -euo pipefail
selvra=$1
pagina=$2
errori=0

avvisi=$(man --warnings -l "$pagina" 2>&1 >/dev/null)
if [[ -n $avvisi ]]; then
  echo "avvisi di man:"
  echo "$avvisi"
  errori=$((errori + 1))
fi

# In the page a dash is written \-.
testo=$(sed 's/\\-/-/g' "$pagina")
aiuto=$("$selvra" --help)
# "--opzione" stands for any option.
for opzione in $(grep -oE -- '--[a-z][a-z-]*' <<<"$aiuto" | grep -vx -- '--opzione' | sort -u); do
  if ! grep -qF -- "$opzione" <<<"$testo"; then
    echo "la pagina non nomina $opzione"
    errori=$((errori + 1))
  fi
done
# A command is described under a .TP of its own, its name first.
voci=$(grep -A1 '^\.TP' <<<"$testo")
for comando in $(grep -oE '^  [a-z]+' <<<"$aiuto" | sort -u); do
  if ! grep -qE "^\.BI? $comando( |$)" <<<"$voci"; then
    echo "la pagina non descrive il comando $comando"
    errori=$((errori + 1))
  fi
done

versione=$("$selvra" --version)
if ! grep -qE "^\.TH SELVRA 1 [^ ]+ \"Selvra ${versione#selvra }\"" "$pagina"; then
  echo "la pagina non è della versione ${versione#selvra }"
  errori=$((errori + 1))
fi

if ((errori > 0)); then
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
