#!/usr/bin/env bash
# How many of the Italian word forms of real text the shipped lists hold, and how few clitic
# forms they hold.
#
#   bench/copertura-forme.sh [BUILD_DIR]     (default build/release)
#
# Sample: the msgstr texts of the Italian message catalogues under /usr/share/locale/it,
# split into words; the distinct lower-case ones of two letters or more that the spelling
# dictionary accepts (hunspell -d it_IT -G) are looked up in the lists.
# Clitics: every infinitive of hunspell-it's it_IT.dic without its final vowel plus one of
# lo la li le gli ne ci si mi ti vi, those hunspell accepts ("farlo", "prenderne").
# Both are also given without forme.dic. Installs hunspell and gettext when missing.
set -euo pipefail
build=${1:-build/release}
programma=$build/bin/copertura_forme
cartella=$build/dizionari
export LC_ALL=C.UTF-8

mancanti=()
command -v hunspell >/dev/null || mancanti+=(hunspell)
command -v msgunfmt >/dev/null || mancanti+=(gettext)
if ((${#mancanti[@]})); then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for mo in /usr/share/locale/it/LC_MESSAGES/*.mo; do
  msgunfmt "$mo" 2>/dev/null || true
done | awk '/^msgstr/ { dentro = 1; sub(/^msgstr(\[[0-9]+\])? /, ""); print; next }
            /^"/ && dentro { print; next }
            { dentro = 0 }' |
  sed -e 's/\\[ntr]/ /g' -e 's/%[0-9$.]*[a-zA-Z]//g' |
  grep -oE "[[:alpha:]]+" | grep -vE "[[:upper:]]" | awk 'length($0) >= 2' | sort -u > "$tmp/parole"
hunspell -d it_IT -G < "$tmp/parole" | sort -u > "$tmp/accettate"

grep -oE "^[a-z]+[aei]re/" /usr/share/hunspell/it_IT.dic | sed 's,e/$,,' | sort -u |
  awk '{ n = split("lo la li le gli ne ci si mi ti vi", p, " "); for (i = 1; i <= n; i++) print $0 p[i] }' |
  hunspell -d it_IT -G | sort -u > "$tmp/clitiche"

echo "campione: $(wc -l < "$tmp/parole") parole minuscole distinte dai cataloghi, $(wc -l < "$tmp/accettate") accettate da hunspell"
echo "copertura:                 $("$programma" "$cartella" < "$tmp/accettate")"
echo "copertura senza forme.dic: $("$programma" "$cartella" --senza forme.dic < "$tmp/accettate")"
echo "forme clitiche:            $("$programma" "$cartella" < "$tmp/clitiche")"
echo "clitiche senza forme.dic:  $("$programma" "$cartella" --senza forme.dic < "$tmp/clitiche")"
