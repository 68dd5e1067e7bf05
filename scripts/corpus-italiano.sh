#!/usr/bin/env bash
# Builds the Italian text corpus that selvra-dizionari reads to score the words: the prose of
# a fixed list of Debian packages, taken from their .deb files (apt-get download, unpacked
# with dpkg-deb into the corpus folder, never installed, so none of their dependencies come
# in), made plain text and joined in a fixed order into one file.
#
#   scripts/corpus-italiano.sh [CARTELLA]     (default /var/cache/selvra/corpus-it)
#
# Writes CARTELLA/corpus.txt (UTF-8 text) and CARTELLA/VERSIONI (one "package version" line
# each). Does nothing when both are there for the same packages and versions.
set -euo pipefail

cartella=${1:-/var/cache/selvra/corpus-it}
pacchetti=(fortunes-it manpages-it debian-reference-it libreoffice-help-it gimp-help-it)
export LC_ALL=C

versione() { apt-cache policy "$1" 2>/dev/null | sed -n 's/^  Candidate: //p'; }

attese=""
for p in "${pacchetti[@]}"; do
  v=$(versione "$p")
  if [[ -z $v || $v == "(none)" ]]; then
    attese=""
    break
  fi
  attese+="$p $v"$'\n'
done
if [[ -z $attese ]]; then
  # The package lists are not there yet (a fresh machine): read them once.
  apt-get update -qq
  attese=""
  for p in "${pacchetti[@]}"; do
    v=$(versione "$p")
    [[ -n $v && $v != "(none)" ]] || { echo "selvra: pacchetto $p non disponibile" >&2; exit 1; }
    attese+="$p $v"$'\n'
  done
fi

if [[ -s $cartella/corpus.txt && -f $cartella/VERSIONI && $(cat "$cartella/VERSIONI")$'\n' == "$attese" ]]; then
  exit 0
fi

echo "selvra: preparazione del corpus italiano in $cartella"
mkdir -p "$cartella"
lavoro=$(mktemp -d "$cartella/lavoro.XXXXXX")
trap 'rm -rf "$lavoro"' EXIT
mkdir -p "$lavoro/deb"
(
  cd "$lavoro/deb"
  richiesti=()
  while read -r p v; do
    [[ -n $p ]] && richiesti+=("$p=$v")
  done <<<"$attese"
  # apt's own user cannot write here: that is expected, the download goes on as root.
  apt-get download -qq "${richiesti[@]}" 2> >(grep -v 'unsandboxed' >&2 || true)
)
for d in "$lavoro"/deb/*.deb; do
  dpkg-deb -x "$d" "$lavoro/x"
done
x=$lavoro/x

# Markup out: the help pages are UTF-8 and write their letters as such.
html='s/<(script|style)\b.*?<\/\1>//gis; s/<[^>]*>/ /gs; s/&[a-z]+;|&#\d+;/ /g' 
roff() {
  zcat -f "$@" | perl -ne '
    next if /^\.\\"/; s/^\.[A-Za-z]+\s*//; s/\\f[BIRP(]..?//g; s/\\[(][a-z][a-z]//g;
    s/\\[-&e ]/ /g; s/\\\*\S//g; print'
}

{
  for f in $(find "$x/usr/share/games/fortunes/it" -name '*.u8' | sort); do cat "$f"; echo; done
  for f in $(find "$x/usr/share/man/it" -type f -name '*.gz' | sort); do roff "$f"; echo; done
  zcat "$x/usr/share/debian-reference/debian-reference.it.txt.gz"
  find "$x/usr/share/libreoffice/help/it" -name '*.html' -print0 | sort -z | xargs -0 -n 200 perl -0777 -pe "$html"
  find "$x/usr/share/gimp/2.0/help/it" -name '*.html' -print0 | sort -z | xargs -0 -n 200 perl -0777 -pe "$html"
} | tr -d '\r' >"$lavoro/corpus.txt"

mv "$lavoro/corpus.txt" "$cartella/corpus.txt"
printf '%s' "$attese" >"$cartella/VERSIONI"
echo "selvra: corpus italiano: $(wc -c <"$cartella/corpus.txt") byte da:"
sed 's/^/  /' "$cartella/VERSIONI"
