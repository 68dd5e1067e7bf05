#!/usr/bin/env bash
# Builds the Debian packages from the release build (hardened) and checks them with lintian:
#   packaging/pacchetto.sh   -> build/release/selvra_<version>_<arch>.deb (the programs)
#                               build/release/selvra-data_<version>_all.deb (the word lists)
# Fails on any error or warning of lintian --pedantic; its notes (I:, P:) are shown.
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
rm -f build/release/selvra_*.deb build/release/selvra-data_*.deb
(cd build/release && cpack -G DEB >/dev/null)
pacchetti=(build/release/selvra_*.deb build/release/selvra-data_*.deb)
for p in "${pacchetti[@]}"; do
  echo "== $p"
  dpkg-deb --field "$p"
  dpkg-deb --contents "$p"
done
echo "== lintian"
if ! lintian --pedantic --display-info --fail-on error,warning --tag-display-limit 0 "${pacchetti[@]}"; then
  echo "lintian: errori o avvisi nei pacchetti" >&2
  exit 1
fi
echo "lintian: nessun errore e nessun avviso"
