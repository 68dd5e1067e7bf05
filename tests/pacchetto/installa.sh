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

# Without --cartella, from a folder with no lists and a home with none of its own, it reads the
# installed lists, and the clue drafts their lemmas.
vuota="$radice/vuota"
mkdir -p "$vuota"
printf '2,4\r\n"CASE"\r\n"\x10\x10\x10\x10"\r\n' >"$vuota/case.svr"
trovata=$(cd "$vuota" && HOME="$radice/senza-liste" XDG_DATA_HOME= "$u/bin/selvra" cerca CASA)
grep -q '^CASA: nel dizionario 1 (base.diz), punteggio [0-9]*$' <<<"$trovata"
bozze=$(cd "$vuota" && HOME="$radice/senza-liste" XDG_DATA_HOME= "$u/bin/selvra" definizioni case.svr 2>&1)
grep -q '^1 Orizzontale CASE: .*(plurale)' <<<"$bozze" || { echo "bozze senza lemmi: $bozze"; exit 1; }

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
