#!/usr/bin/env bash
# The layers of the program, checked on its includes:
#   - the core folders include no Qt header (the pages and images of publish/ excepted);
#   - a folder includes only folders of lower layers (and itself);
#   - inside window/, the platform layer and the widgets know nothing of the command parts,
#     and only the frame's own files, the splash and main() include the frame's header.
# Prints every include that breaks a rule and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../../app"

declare -A strato=([sistema]=0 [grid]=1 [dictionaries]=1 [wordlink]=1 [search]=2 [fill]=2 [publish]=3
                   [document]=4 [files]=4 [archivio]=5 [cli]=6 [window]=6)
errori=0
sbaglio() {
    echo "$1: $2"
    errori=$((errori + 1))
}

for cartella in sistema grid dictionaries wordlink search fill publish document files archivio; do
    while IFS= read -r riga; do
        file=${riga%%:*}
        [[ $file =~ ^publish/(PagineCruciverba|PagineContinue|Fogli|DisegnoGriglia|ImmagineSchema|GrigliaSola|StampaPronta|Caratteri|Paragrafo|PagineCrittografato|PagineCrucipuzzle)\. ]] && continue
        sbaglio "$file" "un'intestazione Qt nel nucleo: ${riga#*:}"
    done < <(grep -rnE '^#include <Q' "$cartella" || true)
done

for cartella in "${!strato[@]}"; do
    while IFS= read -r riga; do
        file=${riga%%:*}
        incluso=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$riga")
        [[ $incluso == "$cartella" || -z ${strato[$incluso]+x} ]] && continue
        if ((strato[$incluso] >= strato[$cartella])); then
            sbaglio "$file" "include $incluso/, che non sta sotto $cartella/"
        fi
    done < <(grep -rnE '^#include "[a-z]+/' "$cartella" || true)
done

declare -A finestra=([platform]=0 [widgets]=1 [commands]=2)
for cartella in platform widgets commands; do
    while IFS= read -r riga; do
        file=${riga%%:*}
        incluso=$(sed -E 's/.*#include "window\/([A-Za-z0-9]+)[\/.].*/\1/' <<<"$riga")
        if [[ -z ${finestra[$incluso]+x} ]]; then
            # A header of window/ itself: the shared context and the menu helpers, never the frame.
            [[ $incluso == Form0g || $incluso == Form00 ]] && sbaglio "$file" "include la finestra principale"
            ((finestra[$cartella] < 2)) && sbaglio "$file" "include window/$incluso da $cartella/"
            continue
        fi
        ((finestra[$incluso] > finestra[$cartella])) && sbaglio "$file" "include window/$incluso/ da $cartella/"
    done < <(grep -rnE '^#include "window/' "window/$cartella" || true)
done
while IFS= read -r file; do
    case $file in
    window/Form0g.cpp | window/Form0gAvvio.cpp | window/Form0gImpostazioni.cpp | window/Form00.cpp | window/Form00.h | window/main.cpp) ;;
    *) sbaglio "$file" "include la finestra principale" ;;
    esac
done < <(grep -rlE '^#include "window/Form0g.h"' . | sed 's#^\./##' || true)

if ((errori > 0)); then
    echo "$errori include fuori posto" >&2
    exit 1
fi
echo "strati in ordine"
