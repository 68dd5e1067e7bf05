#!/usr/bin/env bash
# The solver's web page in a real browser: Debian's Chromium (scripts/setup-deps.sh installs
# it), driven by playwright-core, which this script installs from package-lock.json into the
# build folder the first time and whenever the lock changes. No browser is downloaded.
#   pagina-web.sh BUILD_DIR PROVA_PAGINA_WEB
set -euo pipefail
qui=$(cd "$(dirname "$0")" && pwd)
build=$1
prova=$2
cartella=$build/web-test

chromium=${SELVRA_CHROMIUM:-/usr/bin/chromium}
if [[ ! -x $chromium ]]; then
  echo "manca il browser $chromium: lo installa ./scripts/setup-deps.sh (pacchetto chromium)" >&2
  exit 1
fi
if ! command -v npm >/dev/null; then
  echo "manca npm: lo installa ./scripts/setup-deps.sh" >&2
  exit 1
fi

mkdir -p "$cartella"
if ! cmp -s "$qui/package-lock.json" "$cartella/package-lock.json" ||
  [[ ! -f $cartella/node_modules/playwright-core/package.json ]]; then
  cp "$qui/package.json" "$qui/package-lock.json" "$cartella/"
  # The browser comes from Debian: nothing may fetch one.
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$cartella" --no-audit --no-fund --loglevel=error
fi

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
"$prova" "$lavoro/prova.html" "$lavoro/altra.html" "$lavoro/grande.html"

NODE_PATH=$cartella/node_modules SELVRA_CHROMIUM=$chromium PAGINA=$lavoro/prova.html ALTRA=$lavoro/altra.html \
  GRANDE=$lavoro/grande.html \
  SCHERMATE=${SELVRA_SCHERMATE:-} node --test "$qui/pagina-web.test.js"
