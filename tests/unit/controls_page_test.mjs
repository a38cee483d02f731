// controls.js, the web page's list of the controls, imported as the page's modules import it: it
// must export the one list the page's code reads and say what the --help text says.
// Usage: node controls_page_test.mjs WRITE_CONTROLS
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

const writer = process.argv[2];
const script = execFileSync(writer, ['page'], { encoding: 'utf8' });
const help = execFileSync(writer, ['help'], { encoding: 'utf8' });

const page = await import(`data:text/javascript;base64,${Buffer.from(script).toString('base64')}`);
assert.deepEqual(Object.keys(page), ['Controls'], 'the module exports one list');
const controls = page.Controls;

// The help's paragraph of options names them, one an indented line with its value after it;
// the next names the keys, one line a key or a pair, in the list's order.
const paragraphs = help.split('\n\n');
const paragraph = (start) => paragraphs.find((text) => text.startsWith(start)) ?? '';
const [keysParagraph, mouseParagraph] = [paragraph('Keys'), paragraph('Mouse')];
const helpOptions = paragraph('Options').split('\n').filter((line) => line.startsWith('  --'))
  .map((line) => line.trim().split(/\s+/)[0]);
const pageOptions = [...controls.tuning, ...controls.switches].map((entry) => `--${entry.name}`);
// The desktop alone records to a file.
assert.deepEqual([...pageOptions, `--${controls.speed.name}`, '--record'], helpOptions,
  'the page and --help name the same options in the same order, and --help the record file too');
assert.equal(controls.speed.choices[0].value, '1', 'the toy starts at full speed');
assert.equal(controls.switches.filter((s) => s.panel).length, 1, 'one switch is the panel\'s own');
const helpKeys = keysParagraph.split('\n').slice(1).map((line) => line.trim().split(/\s+/)[0]);
const pageKeys = [
  ...controls.tuning.map((entry) => `${entry.raise}/${entry.lower}`),
  ...controls.switches.map((entry) => entry.key),
  controls.quit.key,
];
assert.deepEqual(pageKeys, helpKeys, 'the page and --help name the same keys in the same order');

for (const entry of controls.tuning) {
  for (const field of ['what', 'step', 'row']) {
    assert.ok(typeof entry[field] === 'string' && entry[field] !== '', `${entry.raise}: ${field}`);
  }
  assert.equal(typeof entry.note, 'string');
  assert.ok(Number.isFinite(Number(entry.step)), `${entry.raise}: step ${entry.step} is a number`);
}

// Quotes and all, the guide's mouse text is the help's, which is only wrapped differently.
const flatMouse = mouseParagraph.replace(/\s+/g, ' ').trim();
assert.ok(flatMouse.endsWith(` ${controls.guide.mouse}`),
  `the guide's mouse text '${controls.guide.mouse}' is not the end of --help's '${flatMouse}'`);
for (const zone of Object.values(controls.mouse)) {
  assert.ok(controls.guide.mouse.includes(` ${zone} `), `the guide never says ${zone}`);
}
console.log('controls.js: ok');
