#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup-deps.sh
cmake --preset testing >/dev/null
cmake --build --preset testing
ctest --preset testing "$@"
