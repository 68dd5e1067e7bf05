#!/usr/bin/env bash
# Builds the Debian package from the release build and checks it with lintian.
#   packaging/pacchetto.sh        -> build/release/selvra_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup-deps.sh
if ! command -v lintian >/dev/null; then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends lintian
fi
cmake --preset release >/dev/null
cmake --build --preset release
(cd build/release && cpack -G DEB >/dev/null)
pacchetto=$(ls -t build/release/selvra_*.deb | head -1)
echo "== $pacchetto"
dpkg-deb --info "$pacchetto" | sed -n '/Package:/,$p'
dpkg-deb --contents "$pacchetto"
echo "== lintian"
rapporto=$(lintian --tag-display-limit 0 "$pacchetto" 2>&1 || true)
echo "$rapporto"
if grep -q '^E:' <<<"$rapporto"; then
  echo "lintian: errori nel pacchetto" >&2
  exit 1
fi
echo "lintian: nessun errore"
