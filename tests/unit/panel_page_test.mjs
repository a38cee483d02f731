// panel.js, the web page's reader of the console's pages: the page's box is black already, so the
// background the pages set for a terminal changes nothing it draws.
// Usage: node panel_page_test.mjs
import assert from 'node:assert/strict';

// The page's own module, as the page imports it.
import { Screen } from '../../web/panel.js';

// Each row as its runs, a coloured one written <cN>text</>.
function shown(text) {
  const screen = new Screen();
  screen.write(text);
  return Array.from(screen.rowRuns(), (runs) => runs.map((run) =>
    (run.colour === null ? run.text : `<c${run.colour}>${run.text}</>`)).join(''));
}

// The short panel as the program sends it: black background first, the terminal's colours back
// before the rest of the screen is wiped.
const shortPanel = '\x1b[H\x1b[40m\x1b[91mTromplet\x1b[K\n\x1b[K\n' +
  '\x1b[36mToggle this display (i): \x1b[97m0\x1b[K\n\x1b[K\n\x1b[0m\x1b[J';
assert.deepEqual(shown(shortPanel), [
  '<c12>Tromplet</>',
  '',
  '<c3>Toggle this display (i): </><c15>0</>',
]);

// Background codes, alone or beside a colour, leave the text's colour as it was.
const cases = [
  ['\x1b[40mA', 'A'],
  ['\x1b[93m\x1b[40mA', '<c14>A</>'],
  ['\x1b[93;40mA', '<c14>A</>'],
  ['\x1b[40;93mA', '<c14>A</>'],
  ['\x1b[93m\x1b[49mA', '<c14>A</>'],
  ['\x1b[93m\x1b[0mA', 'A'],
];
for (const [text, row] of cases) {
  assert.deepEqual(shown(text), [row], JSON.stringify(text));
}
console.log('panel page: ok');
