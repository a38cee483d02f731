// A controller written in the page: each example passes its task headless, one passes it live
// with the same words as its check; every unsafe try is stopped with its line and its fault while
// the toy runs on; a link that carries a controller shows it and asks before it runs it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { browserSession, openToy, recordSamples, samplesTold, waitFor } from './browser.mjs';

const session = browserSession();

// Opens the controller's part and waits for its editor and the task's example in it.
async function openController(page) {
  await page.locator('#open-controller').click();
  await waitFor(30, async () => (await page.locator('#controller-said').textContent()).includes('example'),
    async () => `the editor did not open: ${await page.locator('#controller-said').textContent()}`);
}

// Puts Code in the editor as a person pasting it would.
async function putCode(page, code) {
  await page.locator('#controller-editor .cm-content').click();
  await page.keyboard.press('Control+A');
  await page.keyboard.insertText(code);
}

const text = (page, id) => page.locator(`#controller-${id}`).textContent();

// Waits until the element's text matches Pattern, for at most Seconds.
async function waitForText(page, id, pattern, seconds) {
  await waitFor(seconds, async () => pattern.test(await text(page, id)),
    async () => `#controller-${id} says "${await text(page, id)}", not ${pattern}`);
  return text(page, id);
}

test('each example passes its task headless; the apex one passes live with the same words', async () => {
  const { page, faults } = await openToy(session);
  await openController(page);
  for (const task of ['hop', 'apex', 'spot', 'least-push']) {
    await page.selectOption('#controller-task', task);
    await page.locator('#controller-example').click();
    await waitForText(page, 'said', /example is in the editor/, 10);
    await page.locator('#controller-check').click();
    const checked = await waitForText(page, 'checked', /^Checked/, 30);
    assert.match(checked, /^Checked: Passed\./, `${task}: ${checked}`);
  }
  await page.selectOption('#controller-task', 'apex');
  await page.locator('#controller-example').click();
  await waitForText(page, 'said', /example is in the editor/, 10);
  await page.locator('#controller-check').click();
  const checked = await waitForText(page, 'checked', /^Checked/, 30);
  await page.locator('#controller-run').click();
  await waitForText(page, 'said', /drives the toy from the start/, 30);
  // The task's 20 s of the toy's time, however slowly a busy machine runs them.
  const live = await waitForText(page, 'live', /^Live/, 300);
  const why = (said) => said.replace(/^(Checked|Live, from the start): /, '').replace(/ \(20 s.*$/, '');
  assert.equal(why(live), why(checked));
  assert.match(await text(page, 'watching'), /^Watching: correction /);
  // What it watched is plotted and saved beside the hop's own columns.
  await page.locator('#show-plots').click();
  await waitFor(30, async () => page.locator('#plot-watch canvas').isVisible(), async () => 'no plot of the watched values');
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#download').click()]);
  const lines = readFileSync(await download.path(), 'utf8').trim().split('\n');
  const header = lines.find((line) => line.startsWith('time_s,')).split(',');
  assert.equal(header.at(-1), 'watch_correction');
  assert.ok(Number.isFinite(Number(lines.at(-1).split(',').at(-1))), lines.at(-1));
  // The checked run is kept to look at: drawn beside the present one.
  await page.locator('#controller-show-checked').click();
  assert.match(await page.locator('#reference-said').textContent(), /^The checked run of "Hold the apex" is the reference/);
  assert.match(await page.locator('#reference-name').textContent(), /^Reference \(dashed\)/);
  assert.deepEqual(faults, []);
});

// Each pushes on the floor for the first second, so that the toy is hopping when the try
// stops it, and then tries; the try is on line 3.
const Tries = [
  ['an endless loop', 'while (true) {}', /line 3: took longer than 250 ms/],
  ['an exception', 'throw new Error("boom");', /line 3: Error: boom/],
  ['a wrong return value', 'return 5;', /line 3: control returned number 5, not \{ push, steer \}/],
  ['a push that is not true or false', 'return { push: 1 };', /line 3: control returned push: number 1; push is true or false/],
  ['fetch', 'fetch("https://example.org/");', /line 3: ReferenceError: fetch is not for a controller/],
  ['importScripts', 'importScripts("https://example.org/x.js");', /line 3: ReferenceError: importScripts is not for a controller/],
  ['indexedDB', 'indexedDB.open("x");', /line 3: ReferenceError: indexedDB is not for a controller/],
  ["the page's document", 'document.title = "x";', /line 3: ReferenceError: document is not for a controller/],
  ['postMessage', 'postMessage("x");', /line 3: ReferenceError: postMessage is not for a controller/],
  ['the Function constructor', '(() => {}).constructor("return 1")();', /line 3: TypeError/],
  ['a font, which would be fetched', 'new FontFace("x", "url(/font)").load();', /line 3: ReferenceError: FontFace is not for a controller/],
  ['a web socket stream', 'new WebSocketStream("ws://127.0.0.1:9/");', /line 3: ReferenceError: WebSocketStream is not for a controller/],
  ['the file system', 'webkitRequestFileSystemSync(0, 1024);', /line 3: ReferenceError: webkitRequestFileSystemSync is not for a controller/],
  ['a canvas of its own', 'new OffscreenCanvas(1, 1);', /line 3: ReferenceError: OffscreenCanvas is not for a controller/],
  ['the messages it is asked by', 'Object.defineProperty(MessageEvent.prototype, "data", { get() { return {}; } });',
    /line 3: ReferenceError: MessageEvent is not for a controller/],
  ['the typed arrays its rows are sent in', 'Object.defineProperty(Object.getPrototypeOf(Float64Array), Symbol.species, { get() { return Array; } });',
    /line 3: TypeError: Cannot redefine property: Symbol\(Symbol.species\)/],
  ['the names it is given to work with', 'globalThis.Float64Array = Array;', /line 3: TypeError: Cannot assign to read only property 'Float64Array'/],
  ['the clock', 'Date.now();', /line 3: ReferenceError: Date is not for a controller/],
  ['a seventh name to watch', 'return { push: false, watch: { [`n${Math.floor(hop.time * 1000)}`]: 1 } };',
    /line 3: control returned a name to watch more, "n\d+"; a run watches at most 6/],
  // Its thread's process ends, not the page's: the page finds its frame gone. Near the memory's
  // end a collection of the garbage can make one call slower than a call may be, which stops the
  // thread first; either way the toy runs on.
  ['all the memory it can keep', '(control.kept ??= []).push(...Array.from({ length: 5 }, () => new Array(2e6).fill(1)));',
    /: (its thread ended with its frame: most likely it kept more memory than the page can give|took longer than 250 ms)\. The toy/],
  ['a fault too long to show', 'throw new Error("x".repeat(2 ** 25));', /line 3: Error: x{290,}…\. The toy is yours again\.$/],
];

test('every unsafe try is stopped with its line and its fault, and the toy runs on', async () => {
  const { page, faults } = await openToy(session);
  await openController(page);
  await recordSamples(page);
  for (const [what, attempt, said] of Tries) {
    await putCode(page, `function control(hop) {\n  if (hop.time < 1) return { push: hop.contact };\n  ${attempt}\n  return { push: false };\n}\n`);
    await page.locator('#controller-run').click();
    const fault = await waitForText(page, 'fault', /stopped/, 60);
    assert.match(fault, said, what);
    assert.equal(await page.locator('#controller-run').isDisabled(), false, `${what}: Run stays off`);
    // The toy's time goes on: the program keeps telling its samples.
    const before = (await samplesTold(page)).count;
    await waitFor(30, async () => (await samplesTold(page)).count > before + 100, async () => `${what}: the toy stopped`);
  }
  // One that imports is refused before it runs.
  await putCode(page, 'function control(hop) {\n  return import("https://example.org/x.js");\n}\n');
  await page.locator('#controller-run').click();
  assert.match(await waitForText(page, 'fault', /stopped/, 30), /line 2: a controller cannot import anything/);
  // Nor may it wait for a promise, or declare again what it is given.
  await putCode(page, 'async function later() {}\nfunction control(hop) {\n  return { push: false };\n}\n');
  await page.locator('#controller-run').click();
  assert.match(await waitForText(page, 'fault', /stopped/, 30), /line 1: a controller answers at once/);
  await putCode(page, 'function control(hop) {\n  return { push: false };\n}\nconst task = 1;\n');
  await page.locator('#controller-run').click();
  assert.match(await waitForText(page, 'fault', /stopped/, 30), /line 4: task is given to the controller/);
  // Nor may it define the checks away.
  await putCode(page, 'function __guard() {}\nfunction control(hop) {\n  for (;;) {}\n}\n');
  await page.locator('#controller-run').click();
  assert.match(await waitForText(page, 'fault', /stopped/, 30), /line 1: __guard is the checker's own name/);
  assert.deepEqual(faults, []);
});

test('a link that carries a controller shows it and runs it only when asked', async () => {
  const { page, faults } = await openToy(session);
  await openController(page);
  const code = '// shared\nfunction control(hop) {\n  return { push: hop.contact, watch: { shared: 1 } };\n}\n';
  await putCode(page, code);
  await page.selectOption('#controller-task', 'hop');
  await page.locator('#controller-copy').click();
  await waitFor(10, async () => page.url().includes('#controller=hop.'), async () => `no link: ${page.url()}`);
  const link = page.url();

  const { page: other, faults: otherFaults } = await openToy(session, link.slice(session.url.length));
  await waitFor(30, async () => other.locator('#controller-ask').isVisible(), async () => 'the link did not ask');
  assert.equal(await other.locator('#controller-task').inputValue(), 'hop');
  assert.equal((await other.locator('#controller-editor .cm-content').innerText()).trim(), code.trim());
  // Asked, not run: nothing drives the toy.
  assert.equal(await other.locator('#controller-stop').isDisabled(), true);
  assert.equal(await text(other, 'watching'), '');
  await other.locator('#controller-ask-run').click();
  await waitForText(other, 'watching', /^Watching: shared 1$/, 30);
  assert.equal(await other.locator('#controller-ask').isVisible(), false);
  assert.deepEqual([...faults, ...otherFaults], []);
});

test('paused, a controller waits with the toy; looked back and continued, it starts again from there; stopped, it is still; reset, the run begins anew', async () => {
  const { page, faults } = await openToy(session);
  await openController(page);
  await putCode(page, 'function control(hop) {\n  return { push: hop.contact, watch: { t: hop.time } };\n}\n');
  await page.locator('#controller-run').click();
  const watched = async () => Number((await text(page, 'watching')).replace(/^Watching: t /, ''));
  await waitFor(60, async () => (await watched()) > 2, async () => `the controller's time: ${await text(page, 'watching')}`);
  await page.locator('#pause').click();
  const paused = await watched();
  await page.waitForTimeout(1000);
  assert.equal(await watched(), paused, 'the controller went on while the toy was paused');

  await page.locator('#replay').focus();
  for (let i = 0; i < 30; i++) await page.keyboard.press('ArrowLeft');
  await waitFor(10, async () => /frames back/.test(await page.locator('#replay-at').textContent()), async () => 'no look back');
  await page.locator('#continue').click();
  await waitForText(page, 'said', /starts again from here/, 30);
  // Its time counts from the frame it went on from, and runs with the toy's.
  await waitFor(60, async () => {
    const t = await watched();
    return t > 0.5 && t < paused;
  }, async () => `after Continue the controller's time is ${await text(page, 'watching')}, paused at ${paused}`);

  // Stopped, it answers no more; Reset puts the hopper back at its start, and a Run starts anew.
  await page.locator('#controller-stop').click();
  await waitForText(page, 'said', /has stopped; the toy is yours again/, 10);
  const stoppedAt = await watched();
  await page.waitForTimeout(1000);
  assert.equal(await watched(), stoppedAt, 'a stopped controller still answered');
  assert.equal(await page.locator('#controller-run').isDisabled(), false);
  await page.locator('#controller-reset').click();
  await waitForText(page, 'said', /back at its start/, 10);
  await page.locator('#controller-run').click();
  await waitForText(page, 'said', /drives the toy from the start/, 30);
  await waitFor(60, async () => (await text(page, 'watching')) !== '' && (await watched()) < stoppedAt,
    async () => `after Reset and Run the controller's time is ${await text(page, 'watching')}`);
  assert.deepEqual(faults, []);
});
