#!/usr/bin/env bash
# The wall of the automatic fill: Italian-style grids with few, isolated black cells, where
# fills fail. Fills with `selvra riempi` and its defaults (sigle 2, every core) 13 x 21 grids
# with 12 % and 11 % black cells and 25 x 35 grids with 14 %, black cells never side by side,
# symmetric under a half turn, no run over 13 letters (15 on 25 x 35), and prints per grid
# the answer and its time, then per size how many were answered. Every fill is checked by the
# benches' own reader (bench/controllo.sh).
#
#   bench/muro-riempimento.sh [BUILD_DIR]     (default: build/release)
#
# Environment: LIMITE (seconds per grid, default 60), SEMI (grids per 13 x 21 share, default 6),
# GRANDI (25 x 35 grids, default 2), LAVORO (work folder, default a fresh temp one), FILI
# (searches side by side, --fili; default one per processor).
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
selvra=$build/bin/selvra
dizionari=$build/dizionari
limite=${LIMITE:-60}
lavoro=${LAVORO:-$(mktemp -d /tmp/muro-riempimento.XXXXXX)}
mkdir -p "$lavoro"

if [[ ! -x $selvra || ! -f $dizionari/base.diz ]]; then
    echo "Manca $selvra o $dizionari: costruire prima (cmake --preset release && cmake --build --preset release)." >&2
    exit 2
fi

parole=$lavoro/parole.txt
(cd "$dizionari" && "$selvra" parole) >"$parole"
source "$radice/bench/griglie.sh"
source "$radice/bench/controllo.sh"

elenco=()
for s in $(seq "${SEMI:-6}"); do
    grigliaIsolata "$lavoro/m13x21-12-$s.svr" 13 21 33 "$s" 13 && elenco+=("m13x21-12-$s")
    grigliaIsolata "$lavoro/m13x21-11-$s.svr" 13 21 30 "$s" 13 && elenco+=("m13x21-11-$s")
done
for s in $(seq "${GRANDI:-2}"); do
    grigliaIsolata "$lavoro/m25x35-14-$s.svr" 25 35 122 "$s" 15 && elenco+=("m25x35-14-$s")
done

declare -A fatte=() tutte=()
printf '%-14s %-10s %7s  %s\n' griglia esito secondi controllo
for nome in "${elenco[@]}"; do
    classe=${nome%-*}
    inizio=$(date +%s.%N)
    set +e
    (cd "$dizionari" && "$selvra" riempi "$lavoro/$nome.svr" --tempo "$limite" ${FILI:+--fili "$FILI"} --uscita "$lavoro/$nome.pieno.svr") \
        2>"$lavoro/$nome.err"
    rc=$?
    set -e
    secondi=$(echo "$(date +%s.%N) - $inizio" | bc)
    verdetto=-
    case $rc in
        0) esito=riempito; verdetto=$(controlla "$lavoro/$nome.svr" "$lavoro/$nome.pieno.svr" 100) ;;
        4) esito=impossibile ;;
        5) esito=scaduto ;;
        *) esito="errore-$rc" ;;
    esac
    tutte[$classe]=$((${tutte[$classe]:-0} + 1))
    [[ $rc == 0 || $rc == 4 ]] && fatte[$classe]=$((${fatte[$classe]:-0} + 1))
    printf '%-14s %-10s %7.1f  %s\n' "$nome" "$esito" "$secondi" "$verdetto"
done
echo
for classe in $(printf '%s\n' "${!tutte[@]}" | sort); do
    printf '%-12s risposte %d su %d entro %d s\n' "$classe" "${fatte[$classe]:-0}" "${tutte[$classe]}" "$limite"
done
