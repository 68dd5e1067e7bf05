#!/usr/bin/env bash
# The web page of the largest crossword in Debian's Chromium: writes a 25 x 35 with a clue for
# every slot (letters and black cells by a fixed pattern) with `selvra esporta --html`, and
# prints the file's size and, over five fresh loads, the time from the start of the navigation
# until the grid and the clues are drawn. Uses playwright-core from tests/web/package-lock.json,
# installed into the build folder as the browser test installs it.
#
#   bench/pagina-web.sh [BUILD_DIR]     (default: build/release)
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$radice/build/release}" && pwd)
selvra=$build/bin/selvra
cartella=$build/web-bench
lavoro=$(mktemp -d /tmp/pagina-web.XXXXXX)
trap 'rm -rf "$lavoro"' EXIT

mkdir -p "$cartella"
if ! cmp -s "$radice/tests/web/package-lock.json" "$cartella/package-lock.json" ||
  [[ ! -f $cartella/node_modules/playwright-core/package.json ]]; then
  cp "$radice/tests/web/package.json" "$radice/tests/web/package-lock.json" "$cartella/"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$cartella" --no-audit --no-fund --loglevel=error
fi

python3 - "$lavoro/gigante.ipuz" <<'PY'
import json, sys
R, C = 25, 35
nera = lambda r, c: (r * 3 + c * 7) % 10 < 3
lettera = lambda r, c: chr(65 + (r * 5 + c) % 26)
puzzle, soluzione, across, down, n = [], [], [], [], 0
for r in range(R):
    riga, sol = [], []
    for c in range(C):
        if nera(r, c):
            riga.append('#'); sol.append('#'); continue
        a = (c == 0 or nera(r, c - 1)) and c + 1 < C and not nera(r, c + 1)
        d = (r == 0 or nera(r - 1, c)) and r + 1 < R and not nera(r + 1, c)
        if a or d:
            n += 1
            riga.append(n)
            testo = f'Una definizione di media lunghezza, con «virgolette» e accenti ({n})'
            if a: across.append([n, testo])
            if d: down.append([n, testo])
        else:
            riga.append(0)
        sol.append(lettera(r, c))
    puzzle.append(riga); soluzione.append(sol)
json.dump({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
           "title": "Cruciverba gigante", "dimensions": {"width": C, "height": R},
           "puzzle": puzzle, "solution": soluzione, "clues": {"Across": across, "Down": down}},
          open(sys.argv[1], 'w', encoding='utf-8'), ensure_ascii=False)
print(f'25 x 35, {len(across) + len(down)} definizioni')
PY
"$selvra" esporta "$lavoro/gigante.ipuz" --html "$lavoro/gigante.html"
echo "pagina: $(stat -c %s "$lavoro/gigante.html") byte"

NODE_PATH=$cartella/node_modules PAGINA=$lavoro/gigante.html node - <<'JS'
const { chromium } = require('playwright-core');
const { pathToFileURL } = require('node:url');
(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.SELVRA_CHROMIUM || '/usr/bin/chromium',
    args: process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  const tempi = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    await page.goto(pathToFileURL(process.env.PAGINA).href);
    await page.waitForFunction(() => document.querySelectorAll('#griglia .cella').length === 875 &&
                                      document.querySelectorAll('#orizzontali li').length > 0);
    tempi.push(await page.evaluate(() => performance.now()));
    await context.close();
  }
  await browser.close();
  tempi.sort((a, b) => a - b);
  console.log(`aperta e disegnata in ${tempi.map((t) => t.toFixed(0)).join(', ')} ms (mediana ${tempi[2].toFixed(0)} ms)`);
})().catch((e) => { console.error(e); process.exit(1); });
JS
