#!/usr/bin/env bash
# Installs every Debian package Selvra needs to build, run and test.
# Runs `apt-get update` only when something is missing. Then prepares the Italian text corpus
# the dictionary builder scores the words with (scripts/corpus-italiano.sh).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libhunspell-dev libmythes-dev hunspell-it mythes-it witalian iso-codes
  wamerican wbritish wfrench wspanish wngerman
  nlohmann-json3-dev poppler-utils ghostscript python3 man-db
  libmsgpack-cxx-dev zlib1g-dev libpugixml-dev libzip-dev libsqlite3-dev wamerican wbritish wfrench wspanish wngerman
  clang libclang-rt-14-dev
  fonts-liberation fontconfig
  xvfb xauth xdotool
  desktop-file-utils shared-mime-info libglib2.0-bin man-db
  chromium
)
# The web page's test drives Chromium from Node.js (tests/web): the machine's own Node.js and
# npm when it has them, else Debian's.
if ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi

if ((${#missing[@]} > 0)); then
  echo "selvra: installazione dei pacchetti mancanti: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"${sudo[@]}" "$(dirname "$0")/corpus-italiano.sh" /var/cache/selvra/corpus-it
