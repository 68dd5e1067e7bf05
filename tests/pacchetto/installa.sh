#!/usr/bin/env bash
# Installs the build into a scratch root (DESTDIR) and runs the installed program from there:
# the command line on the installed lists, and the window program started as the desktop entry
# starts it, which prepares the setter's own dictionary folder.
set -euo pipefail
build=$1
radice=$(mktemp -d)
trap 'rm -rf "$radice"' EXIT

DESTDIR="$radice" cmake --install "$build" --prefix /usr >/dev/null
u="$radice/usr"
for f in bin/SelvraV7 bin/selvra lib/selvra/libSELVDLL.so share/selvra/dizionari/base.diz \
         share/selvra/dizionari/encic.diz share/selvra/aiuto/index.html \
         share/applications/it.selvra.Selvra.desktop share/metainfo/it.selvra.Selvra.metainfo.xml \
         share/icons/hicolor/scalable/apps/it.selvra.Selvra.svg share/doc/selvra/copyright; do
  [[ -e "$u/$f" ]] || { echo "manca $f"; exit 1; }
done
grep -q '^Exec=SelvraV7 --dizionari-utente$' "$u/share/applications/it.selvra.Selvra.desktop"

# The installed command line finds its unpacker in its private folder.
elenco=$("$u/bin/selvra" dizionari --cartella "$u/share/selvra/dizionari")
grep -q 'base.diz' <<<"$elenco"
trovate=$("$u/bin/selvra" cerca 'C?S?' --cartella "$u/share/selvra/dizionari")
grep -qx 'CAS(AEIO) -1' <<<"$trovate"

# The window program, as the desktop entry starts it, on a fresh home.
casa="$radice/casa"
mkdir -p "$casa"
HOME="$casa" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen timeout 10 "$u/bin/SelvraV7" --dizionari-utente \
  >/dev/null 2>&1 || [[ $? -eq 124 ]]
mia="$casa/.local/share/selvra/dizionari"
for f in "$u"/share/selvra/dizionari/*; do
  cmp -s "$f" "$mia/$(basename "$f")" || { echo "non copiato: $(basename "$f")"; exit 1; }
done
# A list the setter changed is kept at the next start.
printf 'ZETA\r\n' > "$mia/comuni.dic"
HOME="$casa" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen timeout 5 "$u/bin/SelvraV7" --dizionari-utente \
  >/dev/null 2>&1 || [[ $? -eq 124 ]]
[[ $(cat "$mia/comuni.dic") == $'ZETA\r' ]]
echo "1 passed, 0 failed"
