#!/usr/bin/env bash
# Builds the Debian packages of the build folder it is given (cpack) and unpacks both into a
# scratch root, never into the system: checks the packages' fields, the desktop entry, the
# file types as the desktop's database sees them and the manual pages, then runs the
# installed programs from there: the command line on the installed lists, and the window
# program started as the desktop entry starts it, which prepares the setter's own folder.
set -euo pipefail
build=$1
sorgenti=$(cd "$(dirname "$0")/../.." && pwd)
radice=$(mktemp -d)
trap 'rm -rf "$radice"' EXIT
fallito() {
  echo "installazione: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$radice/deb" >/dev/null
programma=$(ls "$radice"/deb/selvra_*.deb)
dati=$(ls "$radice"/deb/selvra-data_*.deb)
campo() { dpkg-deb --field "$1" "$2"; }

# The programs for this machine, the lists for any, of one version; the programs need the
# lists of that very version.
versione=$(campo "$programma" Version)
[[ $(campo "$programma" Architecture) == "$(dpkg --print-architecture)" ]] || fallito "architettura di selvra"
[[ $(campo "$dati" Architecture) == all ]] || fallito "selvra-data non è Architecture: all"
[[ $(campo "$dati" Version) == "$versione" ]] || fallito "versioni diverse"
grep -Eq "(^|, )selvra-data \(= ${versione//./\\.}\)(,|$)" <<<"$(campo "$programma" Depends)" ||
  fallito "selvra non dipende da selvra-data (= $versione)"
# The .jpz files are read with pugixml and libzip, which the scan of the libraries finds.
for libreria in libpugixml1v5 libzip4; do
  grep -Eq "(^|, )$libreria( |,|$)" <<<"$(campo "$programma" Depends)" || fallito "selvra non dipende da $libreria"
done
for p in "$programma" "$dati"; do
  manutentore=$(campo "$p" Maintainer)
  [[ -n $manutentore && $manutentore != *@example.org* ]] || fallito "manutentore di prova: $manutentore"
  # The unpacker is a private library: nothing for the loader's cache.
  controllo="$radice/controllo/$(basename "$p")"
  mkdir -p "$radice/controllo"
  dpkg-deb --control "$p" "$controllo"
  ! grep -rq ldconfig "$controllo" || fallito "ldconfig in $(basename "$p")"
  [[ ! -e $controllo/shlibs && ! -e $controllo/triggers ]] || fallito "shlibs o triggers in $(basename "$p")"
done
# An architecture-independent package holds shared data only, and the lists are only there.
fuori=$(dpkg-deb --contents "$dati" | awk '$6 !~ /^\.\/usr\/(share\/.*)?$/ {print $6}')
[[ -z $fuori ]] || fallito "selvra-data fuori da usr/share: $fuori"
contenuto_programma=$(dpkg-deb --contents "$programma")
! grep -q 'share/selvra/dizionari/.' <<<"$contenuto_programma" || fallito "liste in selvra"

# Unpacked as dpkg would install them.
for p in "$programma" "$dati"; do
  dpkg-deb --extract "$p" "$radice"
done
u="$radice/usr"
for f in bin/SelvraV7 bin/selvra bin/selvra-pagine lib/selvra/libSELVDLL.so share/selvra/dizionari/base.diz \
         share/selvra/dizionari/encic.diz share/selvra/dizionari/punteggi.txt share/selvra/aiuto/index.html \
         share/applications/it.selvra.Selvra.desktop share/metainfo/it.selvra.Selvra.metainfo.xml \
         share/icons/hicolor/scalable/apps/it.selvra.Selvra.svg share/mime/packages/it.selvra.Selvra.xml \
         share/doc/selvra/copyright share/doc/selvra-data/copyright; do
  [[ -e "$u/$f" ]] || fallito "manca $f"
done

# The desktop entry hands the program the file it opens; it names the package's four types, as
# the AppStream metadata does.
voce="$u/share/applications/it.selvra.Selvra.desktop"
desktop-file-validate "$voce" || fallito "voce del desktop non valida"
grep -qx 'Exec=SelvraV7 --dizionari-utente %f' "$voce" || fallito "Exec senza %f"
tipi_voce=$(sed -n 's/^MimeType=//p' "$voce" | tr ';' '\n' | sed '/^$/d' | sort)
tipi_appstream=$(grep -o '<mediatype>[^<]*' "$u/share/metainfo/it.selvra.Selvra.metainfo.xml" | sed 's/<mediatype>//' | sort)
tipi=$'application/x-crossword\napplication/x-crossword-compiler\napplication/x-ipuz\napplication/x-selvra-svr'
[[ $tipi_voce == "$tipi" ]] || fallito "tipi della voce: $tipi_voce"
[[ $tipi_appstream == "$tipi" ]] || fallito "tipi di AppStream: $tipi_appstream"

# Every manual page of the sources is installed compressed and reads without a warning.
for sorgente in "$sorgenti"/packaging/man/*.1; do
  pagina="$u/share/man/man1/$(basename "$sorgente").gz"
  gzip -t "$pagina" 2>/dev/null || fallito "pagina di manuale mancante: $(basename "$pagina")"
  avvisi=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings --local-file "$pagina" 2>&1 >"$radice/pagina.txt")
  [[ -z $avvisi && -s "$radice/pagina.txt" ]] || fallito "$(basename "$pagina"): $avvisi"
done

# The installed command line finds its unpacker in its private folder.
elenco=$("$u/bin/selvra" dizionari --cartella "$u/share/selvra/dizionari")
grep -q 'base.diz' <<<"$elenco"
trovate=$("$u/bin/selvra" cerca 'C?S?' --cartella "$u/share/selvra/dizionari")
grep -qx 'CAS(AEIO) -1' <<<"$trovate"
# The installed command line starts its program of the pages for the commands that draw, and
# loads no Qt Gui itself.
mkdir -p "$radice/pagine"
printf '2,2\r\n"CA"\r\n"SO"\r\n' >"$radice/pagine/casa.svr"
"$u/bin/selvra" esporta "$radice/pagine/casa.svr" --svg "$radice/pagine/casa.svg" || fallito "esporta non ha scritto"
grep -q '<svg' "$radice/pagine/casa.svg" || fallito "esporta: nessuna immagine"
! readelf -d "$u/bin/selvra" | grep -q 'libQt6Gui' || fallito "selvra carica Qt Gui"

# Without --cartella, from a folder with no lists and a home with none of its own, it reads the
# installed lists, and the clue drafts their lemmas.
vuota="$radice/vuota"
mkdir -p "$vuota"
printf '2,4\r\n"CASE"\r\n"\x10\x10\x10\x10"\r\n' >"$vuota/case.svr"
trovata=$(cd "$vuota" && HOME="$radice/senza-liste" XDG_DATA_HOME= "$u/bin/selvra" cerca CASA)
grep -q '^CASA: nel dizionario 1 (base.diz), punteggio [0-9]*$' <<<"$trovata"
bozze=$(cd "$vuota" && HOME="$radice/senza-liste" XDG_DATA_HOME= "$u/bin/selvra" definizioni case.svr 2>&1)
grep -q '^1 Orizzontale CASE: .*(plurale)' <<<"$bozze" || { echo "bozze senza lemmi: $bozze"; exit 1; }

# The file types as a file manager finds them (GIO), the scratch database put before the
# system's: by name, and by content for a grid without its extension.
update-mime-database "$u/share/mime"
for t in $tipi; do
  [[ -e "$u/share/mime/$t.xml" ]] || fallito "tipo non definito: $t"
done
grep -qx 'application/x-selvra-svr text/plain' "$u/share/mime/subclasses" || fallito "svr non è testo"
grep -qx 'application/x-ipuz application/json' "$u/share/mime/subclasses" || fallito "ipuz non è JSON"
file_prova="$radice/file"
mkdir -p "$file_prova" "$radice/dati-utente"
# A grid as the installed command line writes it, without its extension.
printf '3,4\r\n"????"\r\n"????"\r\n"????"\r\n' >"$file_prova/vuota.svr"
"$u/bin/selvra" riempi "$file_prova/vuota.svr" --cartella "$u/share/selvra/dizionari" --tempo 5 \
  >"$file_prova/riempita" 2>/dev/null || fallito "riempi non ha scritto lo schema"
# name | content (printf %b; none for a file already written) | type
casi=(
  'riempita||application/x-selvra-svr'
  'schema.svr|3,4\r\n"????"\r\n"?\x10??"\r\n"????"\r\n|application/x-selvra-svr'
  'schema|3,4\r\n"????"\r\n"?\x10??"\r\n"????"\r\n|application/x-selvra-svr'
  'grande|13,21\r\n"?????????????????????"\r\n|application/x-selvra-svr'
  'righe-a-capo|3,4\n"????"\n"????"\n"????"\n|text/plain'
  'tabella|1,2,3\r\n4,5,6\r\n|text/plain'
  'nota|ciao\n|text/plain'
  'cruciverba.ipuz|{"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"]}|application/x-ipuz'
  'cruciverba.puz|\x00\x00ACROSS\x26DOWN\x00|application/x-crossword'
  'across-lite|\x00\x00ACROSS\x26DOWN\x00|application/x-crossword'
  'cruciverba.jpz|<crossword-compiler-applet/>|application/x-crossword-compiler'
)
for caso in "${casi[@]}"; do
  IFS='|' read -r nome contenuto atteso <<<"$caso"
  [[ -z $contenuto ]] || printf '%b' "$contenuto" >"$file_prova/$nome"
  trovato=$(XDG_DATA_HOME="$radice/dati-utente" XDG_DATA_DIRS="$u/share:/usr/share" \
    gio info --attributes standard::content-type "$file_prova/$nome" | sed -n 's/^ *standard::content-type: //p')
  [[ $trovato == "$atteso" ]] || fallito "$nome: $trovato, atteso $atteso"
done
# The desktop offers the program for every type (as Debian's trigger, the entries' cache is
# built first; GIO lists an entry only when its program is on the PATH).
update-desktop-database "$u/share/applications"
for t in $tipi; do
  programmi=$(PATH="$u/bin:$PATH" XDG_DATA_HOME="$radice/dati-utente" XDG_CONFIG_HOME="$radice/dati-utente" \
    XDG_DATA_DIRS="$u/share:/usr/share" gio mime "$t")
  grep -qx $'\tit.selvra.Selvra.desktop' <<<"$programmi" || fallito "$t non si apre con Selvra"
done

# The window program, as the desktop entry starts it, on a fresh home.
casa="$radice/casa"
mkdir -p "$casa"
HOME="$casa" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen timeout 10 "$u/bin/SelvraV7" --dizionari-utente \
  >/dev/null 2>&1 || [[ $? -eq 124 ]]
mia="$casa/.local/share/selvra/dizionari"
for f in "$u"/share/selvra/dizionari/*; do
  # The stored index of the words is no shipped file: riempi above wrote it, the folder being
  # writable here.
  [[ $(basename "$f") == indice.bin ]] && continue
  cmp -s "$f" "$mia/$(basename "$f")" || fallito "non copiato: $(basename "$f")"
done
# A list the setter changed is kept at the next start.
printf 'ZETA\r\n' > "$mia/comuni.dic"
HOME="$casa" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen timeout 5 "$u/bin/SelvraV7" --dizionari-utente \
  >/dev/null 2>&1 || [[ $? -eq 124 ]]
[[ $(cat "$mia/comuni.dic") == $'ZETA\r' ]]
# A FIFO where the settings file goes is set aside at start, never opened (it would hold the
# start forever); the window then waits on its message, which the time limit ends.
mkdir -p "$casa/.config/Selvra"
rm -f "$casa/.config/Selvra/SelvraV7.ini"
mkfifo "$casa/.config/Selvra/SelvraV7.ini"
HOME="$casa" XDG_CONFIG_HOME="$casa/.config" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen timeout 5 \
  "$u/bin/SelvraV7" --dizionari-utente >/dev/null 2>&1 || [[ $? -eq 124 ]]
[[ -p "$casa/.config/Selvra/SelvraV7.ini.messo-da-parte" ]] || fallito "la FIFO delle impostazioni non è stata messa da parte"
echo "1 passed, 0 failed"
