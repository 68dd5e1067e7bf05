#!/usr/bin/env bash
# Installs what is missing, builds Selvra and starts it in its dictionary folder.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  cat >&2 <<'MSG'
selvra: non c'è uno schermo grafico (DISPLAY non è impostata).
Selvra è un programma a finestre: avviarlo da una sessione grafica, oppure su uno schermo
virtuale con
    xvfb-run -s "-screen 0 1600x900x24" ./run.sh
MSG
  exit 1
fi

cd build/release/dizionari
exec ../bin/SelvraV7 "$@"
