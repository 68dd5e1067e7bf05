// The solver's web page in Debian's Chromium: what it shows, what typing, the arrows, Tab and the
// buttons do to it, the progress kept over a reload, the phone's layout and the printed page.
// The page is the crossword of ProvaPaginaWeb.cpp:
//   C A S A #     1 across CASA, 4 ERA, 5 SERA, 6 AMO;
//   O # E R A     1 down COSA (a draft: no clue shown), 2 SERA, 3 ARAM
//   S E R A #
//   A # A M O
'use strict';
const { test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert/strict');
const { pathToFileURL } = require('node:url');
const path = require('node:path');
const { chromium } = require('playwright-core');

const pagina = pathToFileURL(process.env.PAGINA).href;
const altra = pathToFileURL(process.env.ALTRA).href;
const grande = pathToFileURL(process.env.GRANDE).href;
let browser, context, page, errori;

before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.SELVRA_CHROMIUM,
    // The sandbox cannot start as root; a user keeps it.
    args: process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
});
after(async () => {
  await browser.close();
});

// A fresh browser profile for each test: nothing kept from another.
beforeEach(async () => {
  if (context) await context.close();
  context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  page = await apri(pagina);
});

async function apri(indirizzo) {
  const p = await context.newPage();
  // Long enough for a machine busy with the whole suite in parallel: a broken page fails in
  // its own first wait anyway (the errors it logged are checked after every test).
  p.setDefaultTimeout(20000);
  errori = [];
  p.on('pageerror', (e) => errori.push(String(e)));
  p.on('console', (m) => m.type() === 'error' && errori.push(m.text()));
  p.on('dialog', (d) => d.accept());
  await p.goto(indirizzo);
  return p;
}

const cella = (r, c) => page.locator(`#griglia .cella[data-riga="${r}"][data-colonna="${c}"]`);
// The grid as the solver sees it: '#' black, '.' empty, else the letter shown.
const lettere = () =>
  page.evaluate(() => {
    const righe = [];
    for (const x of document.querySelectorAll('#griglia .cella')) {
      const r = Number(x.dataset.riga);
      righe[r] = (righe[r] || '') + (x.classList.contains('nera') ? '#' : x.querySelector('.lettera').textContent || '.');
    }
    return righe;
  });
const attiva = () =>
  page.evaluate(() => {
    const x = document.querySelector('#griglia .attiva');
    return [Number(x.dataset.riga), Number(x.dataset.colonna)];
  });
// The cells of a class, as "r,c".
const conClasse = (classe) =>
  page.evaluate(
    (k) => [...document.querySelectorAll('#griglia .' + k)].map((x) => x.dataset.riga + ',' + x.dataset.colonna),
    classe,
  );
const corrente = () => page.locator('#definizione-corrente').textContent();
// A click on a cell, and a second one when the word is not of `verso` ("orizzontale", "verticale").
async function vai(r, c, verso) {
  await cella(r, c).click();
  if (!(await corrente()).includes(verso)) await cella(r, c).click();
}
const premi = (nome) => page.getByRole('button', { name: nome, exact: true }).click();

test('the grid shows its black cells, numbers, circles and shades, and the clues but the draft', async () => {
  assert.deepEqual(await lettere(), ['....#', '.#...', '....#', '.#...']);
  const numeri = await page.evaluate(() =>
    [...document.querySelectorAll('#griglia .numero')].map(
      (n) => n.parentElement.dataset.riga + ',' + n.parentElement.dataset.colonna + '=' + n.textContent,
    ),
  );
  assert.deepEqual(numeri, ['0,0=1', '0,2=2', '0,3=3', '1,2=4', '2,0=5', '3,2=6']);
  assert.deepEqual(await conClasse('cerchio'), ['0,1', '2,2']);
  assert.deepEqual(await conClasse('ombra'), ['2,2', '3,4']);
  // A circle is drawn: a round border inside the cell.
  const cerchio = await cella(0, 1).evaluate((x) => getComputedStyle(x, '::after').borderRadius);
  assert.equal(cerchio, '50%');
  const voci = (id) => page.locator(`#${id} li`).allTextContents();
  assert.deepEqual(await voci('orizzontali'), [
    "1Dimora </script><script>document.title = 'violata'</script>",
    '4Tempo <!-- passato',
    '5Il tramonto\u2028del giorno',
    '6Voce del verbo amare',
  ]);
  assert.deepEqual(await voci('verticali'), ['1', '2Sul far della notte', '3<img src=x onerror="document.title=\'violata\'">']);
  assert.deepEqual(await page.locator('h2').allTextContents(), ['ORIZZONTALI', 'VERTICALI']);
  // The texts stay texts: no script of theirs ran, no element of theirs exists.
  assert.equal(await page.title(), 'Prova del browser & <b>amici</b>');
  assert.equal(await page.locator('h1').textContent(), 'Prova del browser & <b>amici</b>');
  assert.equal(await page.locator('img, b').count(), 0);
  assert.equal(await page.locator('script').count(), 2);
  assert.ok(!(await page.locator('body').textContent()).includes('BOZZA'));
  assert.equal(await page.locator('html').getAttribute('lang'), 'it');
  assert.deepEqual(await page.locator('#comandi button').allTextContents(), [
    'Controlla Lettera', 'Controlla Parola', 'Controlla Schema', 'Rivela Lettera', 'Rivela Parola',
    'Rivela Schema', 'Azzera',
  ]);
  assert.deepEqual(errori, []);
});

test('typing folds letters to upper case, accented ones to plain, and goes on along the word', async () => {
  // The page opens on the first word.
  assert.deepEqual(await attiva(), [0, 0]);
  assert.match(await corrente(), /^1 orizzontale/);
  await page.keyboard.type('casa');
  assert.deepEqual(await lettere(), ['CASA#', '.#...', '....#', '.#...']);
  assert.deepEqual(await attiva(), [0, 3]); // the word's end: it stays there
  await vai(2, 0, 'orizzontale');
  await page.keyboard.type('sèrà');
  assert.equal((await lettere())[2], 'SERA#');
  // A phone's keyboard gives no key, only the text the field received.
  await vai(1, 2, 'orizzontale');
  await page.locator('#tastiera').fill('é');
  assert.equal((await lettere())[1], '.#E..');
  assert.deepEqual(await attiva(), [1, 3]);
  // Signs and blanks are no letters.
  await page.keyboard.type('-?');
  assert.equal((await lettere())[1], '.#E..');
  assert.deepEqual(errori, []);
});

test('a second click on a cell turns the direction; a click on a clue takes its word', async () => {
  await cella(0, 1).click();
  await cella(0, 0).click();
  assert.match(await corrente(), /^1 orizzontale: Dimora/);
  assert.deepEqual(await conClasse('parola'), ['0,0', '0,1', '0,2', '0,3']);
  await cella(0, 0).click();
  assert.equal(await corrente(), '1 verticale: ');
  await page.keyboard.type('cos');
  assert.deepEqual(await lettere(), ['C...#', 'O#...', 'S...#', '.#...']);
  // A cell in one word only takes that word's direction.
  await cella(0, 1).click();
  assert.match(await corrente(), /^1 orizzontale/);
  await page.locator('#verticali li', { hasText: 'Sul far' }).click();
  assert.equal(await corrente(), '2 verticale: Sul far della notte');
  assert.deepEqual(await attiva(), [0, 2]);
  assert.ok(await page.locator('#verticali li', { hasText: 'Sul far' }).evaluate((x) => x.classList.contains('attiva')));
});

test('the arrows move over black cells and turn the direction first; backspace goes back', async () => {
  await cella(1, 2).click();
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await attiva(), [1, 3]);
  await page.keyboard.press('ArrowDown'); // across a word going across: it turns, it does not move
  assert.deepEqual(await attiva(), [1, 3]);
  assert.match(await corrente(), /^3 verticale/);
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await attiva(), [2, 3]);
  for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowLeft');
  assert.deepEqual(await attiva(), [2, 0]); // turned, then to the edge, where it stays
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await attiva(), [3, 0]);
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowRight'); // (1, 0) is in no word across: it moves, over the black cell
  assert.deepEqual(await attiva(), [1, 2]);

  await vai(3, 2, 'orizzontale');
  await page.keyboard.type('AM');
  assert.deepEqual(await attiva(), [3, 4]);
  await page.keyboard.press('Backspace'); // an empty cell: back one, and that letter goes
  assert.deepEqual(await attiva(), [3, 3]);
  assert.equal((await lettere())[3], '.#A..');
  await page.keyboard.type('M');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Backspace'); // a letter: it goes, the cell stays
  assert.deepEqual(await attiva(), [3, 3]);
  assert.equal((await lettere())[3], '.#A..');
});

test('Tab goes to the next word, Shift+Tab to the one before, across then down', async () => {
  await vai(0, 0, 'orizzontale');
  await page.keyboard.press('Tab');
  assert.match(await corrente(), /^4 orizzontale/);
  assert.deepEqual(await attiva(), [1, 2]);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await corrente(), '1 verticale: ');
  await page.keyboard.press('Shift+Tab');
  assert.match(await corrente(), /^6 orizzontale/);
  // The first empty cell of the word.
  await page.keyboard.type('A');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Tab');
  assert.deepEqual(await attiva(), [3, 3]);
});

test('checking marks the wrong letters, of a letter, a word or the grid', async () => {
  await vai(2, 0, 'orizzontale');
  await page.keyboard.type('SEXA');
  await vai(0, 0, 'orizzontale');
  await page.keyboard.type('CASO');
  await cella(2, 1).click();
  await premi('Controlla Lettera');
  assert.deepEqual(await conClasse('sbagliata'), []);
  assert.equal(await page.locator('#esito').textContent(), 'Nessuna lettera sbagliata.');
  await premi('Controlla Parola');
  assert.deepEqual(await conClasse('sbagliata'), ['2,2']);
  assert.equal(await page.locator('#esito').textContent(), '1 lettera sbagliata.');
  await premi('Controlla Schema');
  assert.deepEqual(await conClasse('sbagliata'), ['0,3', '2,2']);
  assert.equal(await page.locator('#esito').textContent(), '2 lettere sbagliate.');
  // The mark shows: the letter is red.
  assert.equal(await cella(2, 2).locator('.lettera').evaluate((x) => getComputedStyle(x).color), 'rgb(200, 16, 46)');
  // A letter written again loses its mark.
  await cella(2, 2).click();
  await page.keyboard.type('R');
  assert.deepEqual(await conClasse('sbagliata'), ['0,3']);
});

test('revealing writes the solution, of a letter, a word or the grid', async () => {
  await cella(1, 3).click();
  await premi('Rivela Lettera');
  assert.equal((await lettere())[1], '.#.R.');
  assert.deepEqual(await conClasse('rivelata'), ['1,3']);
  await cella(3, 2).click();
  await page.keyboard.type('AXO');
  await premi('Rivela Parola');
  assert.equal((await lettere())[3], '.#AMO');
  assert.deepEqual(await conClasse('rivelata'), ['1,3', '3,3']); // the right letters were the solver's
  // A revealed letter stays.
  await cella(3, 3).click();
  await page.keyboard.type('Z');
  assert.equal((await lettere())[3], '.#AMO');
  await premi('Rivela Schema');
  assert.deepEqual(await lettere(), ['CASA#', 'O#ERA', 'SERA#', 'A#AMO']);
  assert.equal(await page.locator('#esito').textContent(), 'Schema completo.');
});

test('solving it all says so', async () => {
  for (const [r, c, parola] of [[0, 0, 'CASA'], [1, 2, 'ERA'], [2, 0, 'SERA'], [3, 2, 'AMO']]) {
    await vai(r, c, 'orizzontale');
    await page.keyboard.type(parola);
  }
  await cella(1, 0).click();
  assert.equal(await page.locator('#esito').textContent(), '');
  await page.keyboard.type('O');
  await cella(3, 0).click();
  await page.keyboard.type('A');
  assert.deepEqual(await lettere(), ['CASA#', 'O#ERA', 'SERA#', 'A#AMO']);
  assert.equal(await page.locator('#esito').textContent(), 'Complimenti: lo schema è risolto!');
});

// Reloads until the page shows `attese`: Chromium hands a page's localStorage writes to its
// storage process on its own time, and a reload under load may come before them.
async function ricaricaFinche(attese) {
  let viste;
  for (let prova = 0; prova < 20; ++prova) {
    await page.reload();
    viste = await lettere();
    if (JSON.stringify(viste) === JSON.stringify(attese)) return;
    await page.waitForTimeout(250);
  }
  assert.deepEqual(viste, attese);
}

test('the progress is kept in the browser by crossword, and Azzera clears it', async () => {
  await vai(0, 0, 'orizzontale');
  await page.keyboard.type('CASX');
  await premi('Controlla Parola');
  await vai(3, 2, 'orizzontale');
  await premi('Rivela Lettera');
  await ricaricaFinche(['CASX#', '.#...', '....#', '.#A..']);
  assert.deepEqual(await conClasse('sbagliata'), ['0,3']);
  assert.deepEqual(await conClasse('rivelata'), ['3,2']);
  // Another crossword of the same origin starts empty, and keeps its own.
  const seconda = await apri(altra);
  assert.equal(await seconda.title(), 'Un altro cruciverba');
  assert.equal(await seconda.locator('#griglia .lettera').evaluateAll((x) => x.map((e) => e.textContent).join('')), '');
  await seconda.close();
  // Azzera (after its question) empties the grid, and so it stays.
  await premi('Azzera');
  assert.deepEqual(await lettere(), ['....#', '.#...', '....#', '.#...']);
  await ricaricaFinche(['....#', '.#...', '....#', '.#...']);
  assert.deepEqual(await conClasse('rivelata'), []);
  // Damaged storage is ignored.
  await page.evaluate(() => {
    for (let i = 0; i < localStorage.length; ++i) localStorage.setItem(localStorage.key(i), '{"l": 3');
    localStorage.setItem('selvra-cruciverba:' + JSON.parse(document.getElementById('dati-cruciverba').textContent).impronta, '[1,2');
  });
  await page.reload();
  assert.deepEqual(await lettere(), ['....#', '.#...', '....#', '.#...']);
  assert.deepEqual(errori, []);
});

// The boxes of the page's parts.
const riquadri = () =>
  page.evaluate(() => {
    const r = (s) => document.querySelector(s).getBoundingClientRect().toJSON();
    return { griglia: r('#griglia'), definizioni: r('#definizioni'), larghezza: document.documentElement.scrollWidth };
  });

test('on a wide screen the clues stand beside the grid, on a phone under it, the grid within the screen', async () => {
  let q = await riquadri();
  assert.ok(q.definizioni.left >= q.griglia.right, JSON.stringify(q));
  if (process.env.SCHERMATE) await page.screenshot({ path: path.join(process.env.SCHERMATE, 'desktop.png') });
  const lato = async () => (await cella(0, 0).boundingBox()).width;
  const lati = [];
  for (const larghezza of [360, 220]) {
    await page.setViewportSize({ width: larghezza, height: 740 });
    q = await riquadri();
    const dove = larghezza + ': ' + JSON.stringify(q);
    assert.ok(q.definizioni.top >= q.griglia.bottom, dove);
    assert.ok(q.larghezza <= larghezza, dove); // nothing to scroll sideways
    assert.ok(q.griglia.left >= 0 && q.griglia.right <= larghezza, dove);
    lati.push(await lato());
  }
  // The narrower screen shrinks the cells to fit.
  assert.ok(lati[1] < lati[0] - 5, String(lati));
  await page.setViewportSize({ width: 360, height: 740 });
  // Typing works there too.
  await vai(0, 0, 'orizzontale');
  await page.keyboard.type('CA');
  assert.equal((await lettere())[0], 'CA..#');
  if (process.env.SCHERMATE) await page.screenshot({ path: path.join(process.env.SCHERMATE, 'telefono.png'), fullPage: true });
});

test('printed, the page is the empty grid and the clues, without buttons', async () => {
  await page.keyboard.type('CASA');
  await page.emulateMedia({ media: 'print' });
  const visto = await page.evaluate(() => ({
    comandi: getComputedStyle(document.getElementById('comandi')).display,
    corrente: getComputedStyle(document.getElementById('definizione-corrente')).display,
    lettera: getComputedStyle(document.querySelector('#griglia .lettera')).visibility,
    attiva: getComputedStyle(document.querySelector('#griglia .attiva')).backgroundColor,
    nera: getComputedStyle(document.querySelector('#griglia .nera')).backgroundColor,
    definizioni: getComputedStyle(document.getElementById('definizioni')).display,
  }));
  assert.deepEqual(visto, {
    comandi: 'none',
    corrente: 'none',
    lettera: 'hidden',
    attiva: 'rgb(255, 255, 255)',
    nera: 'rgb(0, 0, 0)',
    definizioni: 'block',
  });
  const pdf = await page.pdf({ format: 'A4' });
  assert.ok(pdf.subarray(0, 5).toString() === '%PDF-');
});

test('a 15 x 15 typed in word by word is solved, and the page says so', async () => {
  page = await apri(grande);
  const nera = (r, c) => (7 * r + 3 * c) % 11 === 0;
  const lettera = (r, c) => String.fromCharCode(65 + ((5 * r + 3 * c) % 26));
  // Every run of two cells or more, across and then down.
  const parole = [];
  for (const verso of ['orizzontale', 'verticale'])
    for (let i = 0; i < 15; ++i)
      for (let j = 0; j < 15; ) {
        const cella = (k) => (verso === 'orizzontale' ? [i, k] : [k, i]);
        if (nera(...cella(j))) { ++j; continue; }
        let k = j;
        while (k < 15 && !nera(...cella(k))) ++k;
        if (k - j >= 2) parole.push({ verso, celle: Array.from({ length: k - j }, (_, x) => cella(j + x)) });
        j = k;
      }
  for (const p of parole) {
    await vai(...p.celle[0], p.verso);
    await page.keyboard.type(p.celle.map((c) => lettera(...c)).join('').toLowerCase());
  }
  const righe = Array.from({ length: 15 }, (_, r) =>
    Array.from({ length: 15 }, (_, c) => (nera(r, c) ? '#' : lettera(r, c))).join(''));
  assert.deepEqual(await lettere(), righe);
  assert.equal(await page.locator('#esito').textContent(), 'Complimenti: lo schema è risolto!');
  assert.deepEqual(errori, []);
});
