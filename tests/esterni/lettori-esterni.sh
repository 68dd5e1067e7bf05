#!/usr/bin/env bash
# The .puz, .jpz and ipuz files the command line writes, read by other authors' readers: the
# .puz by xpuz from npm (it checks every checksum, the GEXT section's too), the .jpz by
# Python's own XML reader, and each file read back and written again by selvra, byte for byte.
# xpuz is installed from package-lock.json into the build folder the first time and whenever
# the lock changes.
#   lettori-esterni.sh BUILD_DIR SELVRA
set -euo pipefail
qui=$(cd "$(dirname "$0")" && pwd)
build=$1
selvra=$2
cartella=$build/esterni

if ! command -v npm >/dev/null; then
  echo "manca npm: lo installa ./scripts/setup-deps.sh" >&2
  exit 1
fi
mkdir -p "$cartella"
if ! cmp -s "$qui/package-lock.json" "$cartella/package-lock.json" ||
  [[ ! -f $cartella/node_modules/xpuz/package.json ]]; then
  cp "$qui/package.json" "$qui/package-lock.json" "$cartella/"
  npm ci --prefix "$cartella" --no-audit --no-fund --loglevel=error
fi

lavoro=$(mktemp -d "${TMPDIR:-/tmp}/selvra-esterni-XXXXXX")
trap 'rm -rf "$lavoro"' EXIT
"$selvra" esporta "$qui/pieno.ipuz" --puz "$lavoro/a.puz" --jpz "$lavoro/a.jpz" --ipuz "$lavoro/a.ipuz"
# Read back and written again: the same bytes in each format.
for f in puz jpz ipuz; do
  "$selvra" esporta "$lavoro/a.$f" "--$f" "$lavoro/b.$f"
  cmp "$lavoro/a.$f" "$lavoro/b.$f"
done
# A .puz with its GEXT checksum spoilt, for the reader to refuse.
python3 - "$lavoro/a.puz" "$lavoro/guasto.puz" <<'PY'
import sys
d = bytearray(open(sys.argv[1], 'rb').read())
d[d.find(b'GEXT') + 6] ^= 0xFF
open(sys.argv[2], 'wb').write(d)
PY

NODE_PATH=$cartella/node_modules node - "$lavoro/a.puz" "$lavoro/guasto.puz" <<'JS'
const assert = require('node:assert/strict');
const fs = require('node:fs');
const xpuz = require('xpuz');
(async () => {
  const p = await new xpuz.Parsers.PUZ().parse(fs.readFileSync(process.argv[2]));
  assert.equal(p.info.title, 'Però è così');
  assert.equal(p.info.author, "Zoë D'Annunzio");
  assert.equal(p.info.copyright, '© 2027');
  assert.equal(p.info.intro, 'Due righe di note');
  assert.deepEqual(p.clues.across, {1: 'Dimora «accogliente»', 4: 'Lo dice chi si annoia',
                                    5: 'Quando il giorno finisce', 6: 'Fase del sonno'});
  assert.deepEqual(p.clues.down, {1: "Che cos'è? Una città", 2: 'Serra senza la A', 3: 'Amare a metà'});
  const righe = p.grid.map((r) => r.map((c) => (c.isBlockCell ? '#' : c.solution)).join(''));
  assert.deepEqual(righe, ['CASA#', 'O#EMO', 'SERA#', 'A#REM']);
  await assert.rejects(new xpuz.Parsers.PUZ().parse(fs.readFileSync(process.argv[3])), /checksum/);
  console.log('.puz letto da xpuz: checksum, dettagli, definizioni, schema');
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
JS

python3 - "$lavoro/a.jpz" <<'PY'
import sys, zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile(sys.argv[1])
assert len(z.namelist()) == 1, z.namelist()
radice = ET.fromstring(z.read(z.namelist()[0]))
senza = lambda e: e.tag.split('}')[-1]
tutti = lambda nome: [e for e in radice.iter() if senza(e) == nome]
celle = {(int(c.get('x')), int(c.get('y'))): c for c in tutti('cell')}
assert len(celle) == 20, len(celle)
righe = [''.join('#' if celle[(x, y)].get('type') == 'block' else celle[(x, y)].get('solution')
                 for x in range(1, 6)) for y in range(1, 5)]
assert righe == ['CASA#', 'O#EMO', 'SERA#', 'A#REM'], righe
cerchi = sorted(k for k, c in celle.items() if c.get('background-shape') == 'circle')
assert cerchi == [(1, 1), (4, 2)], cerchi
testi = [''.join(c.itertext()) for c in tutti('clue')]
assert 'Dimora «accogliente»' in testi and 'Amare a metà' in testi and len(testi) == 7, testi
titolo = [''.join(e.itertext()) for e in tutti('title') if senza(e) == 'title']
assert 'Però è così' in titolo, titolo
print('.jpz letto da un lettore XML esterno: schema, cerchi, definizioni, titolo')
PY
