// The command-line grader over a folder of the examples and four faulty controllers: a row for
// each, its score and why as the page's own Check says them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { browserSession, openToy, Site, waitFor, workFolder } from './browser.mjs';

const session = browserSession();
const Examples = new URL('../../web/examples/', import.meta.url).pathname;

// The table's rows by file: passed, score and why, as the grader wrote them.
function readTable(text) {
  const [head, ...lines] = text.trim().split('\n');
  assert.equal(head, 'file,task,passed,score,why');
  return Object.fromEntries(lines.map((line) => {
    const [, file, task, passed, score, why] = /^([^,]+),([^,]+),(yes|no),([^,]*),"?(.*?)"?$/.exec(line);
    return [file, { task, passed, score, why: why.replaceAll('""', '"') }];
  }));
}

test('a folder of the examples and four faulty controllers, graded as the page checks them', async () => {
  const folder = join(workFolder(), 'class');
  mkdirSync(folder);
  for (const name of ['autopilot.js', 'apex.js', 'travel.js']) copyFileSync(join(Examples, name), join(folder, name));
  writeFileSync(join(folder, 'endless.js'), 'function control(hop) {\n  for (;;) {}\n}\n');
  writeFileSync(join(folder, 'typo.js'), 'function control(hop) {\n  return { push: true ;\n}\n');
  // One whose program fails as it is run, before its first tick.
  writeFileSync(join(folder, 'start.js'), 'const start = {};\nconst height = start.hip.z;\nfunction control(hop) {\n  return { push: false };\n}\n');
  // One that fails well into its run, after the thread has sent the page most of its rows.
  writeFileSync(join(folder, 'late.js'), 'function control(hop) {\n  if (hop.time > 3) throw new Error("late");\n  return { push: hop.contact };\n}\n');
  writeFileSync(join(folder, 'notes.txt'), 'not a controller');
  const out = join(folder, 'scores.csv');
  execFileSync('node', [new URL('../../web/grade.mjs', import.meta.url).pathname, Site, 'apex', folder, '--out', out],
    { stdio: ['ignore', 'inherit', 'inherit'] });
  const table = readTable(readFileSync(out, 'utf8'));
  assert.deepEqual(Object.keys(table), ['apex.js', 'autopilot.js', 'endless.js', 'late.js', 'start.js', 'travel.js', 'typo.js']);
  assert.equal(table['apex.js'].passed, 'yes');
  for (const other of ['autopilot.js', 'travel.js', 'endless.js', 'late.js', 'start.js', 'typo.js']) assert.equal(table[other].passed, 'no', other);
  assert.match(table['endless.js'].why, /^The controller stopped at 0\.000 s, line 2: took longer than 250 ms\./);
  assert.match(table['typo.js'].why, /line 2: Unexpected token/);
  assert.match(table['start.js'].why, /^The controller stopped at 0\.000 s, line 2: TypeError: /);
  assert.match(table['late.js'].why, /^The controller stopped at 3\.001 s, line 2: Error: late\. At most 1 of 4 hops/);

  // The page's Check of the same controller says the same.
  const { page, faults } = await openToy(session);
  await page.locator('#open-controller').click();
  await waitFor(30, async () => (await page.locator('#controller-said').textContent()).includes('example'), async () => 'no editor');
  await page.selectOption('#controller-task', 'apex');
  await page.locator('#controller-example').click();
  await page.locator('#controller-check').click();
  await waitFor(30, async () => (await page.locator('#controller-checked').textContent()).startsWith('Checked'), async () => 'no check');
  const checked = await page.locator('#controller-checked').textContent();
  assert.equal(checked.replace(/^Checked: Passed\. /, '').replace(/ \(20 s.*$/, ''), table['apex.js'].why);
  assert.equal(await page.locator('#controller-checked').getAttribute('data-score'), table['apex.js'].score);
  assert.deepEqual(faults, []);
});
