// The web edition in a real Chromium, used as a person uses it: the page loads cleanly, the panel
// reads as on the desktop, keys and mouse do what they do there, q ends it, and at rest the canvas
// shows what the desktop window shows.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { basename, dirname, join } from 'node:path';

import { serve } from '../../web/serve.mjs';
import { atRest, browserSession, canvasShot, differingPixels, fullPanel, moved, openPage, openToy, pages,
  panelText, recordSteps, settingLabel, settingText, Site, waitFor, watchCanvas, windowPoint,
  workFolder } from './browser.mjs';
import { desktopScreenshot } from './desktop.mjs';

const session = browserSession();
const work = workFolder();

// The panel as a person reads it at start-up. Rows 5 and 7 change from step to step.
const DefaultRows = [
  'Tromplet',
  'Toggle this display (i): 1',
  '',
  'Timing',
  /^ {3}DeltaTime: \d+\.\d{6}$/,
  '   Frames Per Second (R/r): 60',
  /^ {3}Actual Frames Per Second: \d+$/,
  'Detail parameters',
  '   Textures (t): 1',
  '   LevelOfDetail (+/-): 40',
  'Simulation parameters',
  '   Stiffness (K/k): 250.000000',
  '   Damping (B/b): 10.000000',
  '   Active Force (F/f): 40.000000',
  '   Mass (M/m): 1.000000',
  '   Gravity (G/g): 9.810000',
  '   Gravity Offset (O/o): 0.700000',
  '   HorizontalForce (H/h): 4.000000',
  '   HorizontalDamping (S/s): 6.000000',
  '   BlurTimeFrames (U/u): 5',
  '   BlurTransparency (Y/y): 0.025000',
  '   BlurTransparencyDecay (P/p): 0.957000',
];

test('the page loads cleanly, titled Tromplet, and its panel shows the defaults in colour', async () => {
  const { page, faults } = await openToy(session);
  // The program has drawn, stepped and sent many pages.
  await pages(page, 30);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  assert.equal(await page.title(), 'Tromplet');
  const rows = (await panelText(page)).split('\n');
  DefaultRows.forEach((expected, i) => {
    if (expected instanceof RegExp) assert.match(rows[i], expected, `row ${i + 1}`);
    else assert.equal(rows[i], expected, `row ${i + 1}`);
  });
  assert.equal(rows.length, DefaultRows.length, `rows: ${JSON.stringify(rows)}`);
  // Light red title, yellow headings, cyan labels, white values: classes c12, c14, c3, c15.
  // Each row ends in its line end.
  const html = await page.locator('#panel > span').evaluateAll((rows) => rows.map((r) => r.innerHTML));
  assert.ok(html.every((row) => row.endsWith('\n')), `rows: ${JSON.stringify(html)}`);
  html.forEach((row, i) => { html[i] = row.slice(0, -1); });
  assert.equal(html[0], '<span class="c12">Tromplet</span>');
  for (const r of [4, 8, 11]) assert.match(html[r - 1], /^<span class="c14">[A-Z][a-z ]+<\/span>$/, `row ${r}`);
  for (const r of [2, 6, 12, 22]) {
    assert.match(html[r - 1], /^<span class="c3">[^<]+<\/span><span class="c15">[0-9.]+<\/span>$/, `row ${r}`);
  }
  // Real text that a person can select and a screen reader can read.
  assert.equal(await page.locator('#panel').evaluate((p) => getComputedStyle(p).userSelect), 'auto');
  // Nothing on the canvas is pointed at: no pointer over it.
  assert.equal(await page.locator('#canvas').evaluate((c) => getComputedStyle(c).cursor), 'none');
  await page.close();
});

test('the site works from any folder of a static server', async () => {
  const parent = await serve(dirname(Site), 0);
  try {
    const folder = basename(Site);
    const { page, faults } = await openPage(session.browser, `http://127.0.0.1:${parent.address().port}/${folder}/`);
    await fullPanel(page);
    await page.waitForTimeout(1000);
    assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
    await page.close();
  } finally {
    parent.close();
  }
});

test('keys change the panel without a click first: K, m, t and i', async () => {
  const { page } = await openToy(session);
  const valueIs = (name, text) => waitFor(10, async () => (await settingText(page, name)) === text,
    async () => `${name} reads '${await settingText(page, name)}', expected '${text}'`);

  await page.keyboard.press('Shift+K');
  await valueIs('stiffness', '251.000000');
  for (let i = 0; i < 15; i++) await page.keyboard.press('m');
  await valueIs('mass', '0.100000');

  // t takes the picture off the floor and puts it back; the canvas shows it. First the program
  // draws what the keys above changed.
  await pages(page, 2);
  const withPicture = await canvasShot(page, join(work, 'keys-picture.png'));
  await page.keyboard.press('t');
  await valueIs('textures', '0');
  // The canvas shows it at the next frame, which a busy machine may draw late.
  let without;
  await waitFor(10, async () => {
    without = await canvasShot(page, join(work, 'keys-plain.png'));
    return differingPixels(withPicture, without, 6) > 20000;
  }, async () => 'the floor kept its picture after t');
  await page.keyboard.press('t');
  await valueIs('textures', '1');

  // i leaves the short panel, which stays while keys change what the full one would show.
  await page.keyboard.press('i');
  const shortPanel = `Tromplet\n\n${await settingLabel('panel')}0`;
  await waitFor(10, async () => (await panelText(page)).trimEnd() === shortPanel,
    async () => `after i the panel reads ${JSON.stringify(await panelText(page))}, expected ${JSON.stringify(shortPanel)}`);
  await page.keyboard.press('Shift+K');
  await page.waitForTimeout(1500);
  assert.equal((await panelText(page)).trimEnd(), shortPanel, 'the short panel did not stay');
  await page.keyboard.press('i');
  await valueIs('stiffness', '252.000000');
  await page.close();
});

test('keys are the characters typed, and what is no key of the program stays the page\'s', async () => {
  const { page } = await openToy(session);
  // What each key event's default became: taken by the program or left to the page.
  await page.evaluate(() => {
    window.prevented = [];
    document.addEventListener('keydown', (e) => window.prevented.push([e.key, e.defaultPrevented]));
  });
  const valueIs = (name, text) => waitFor(10, async () => (await settingText(page, name)) === text,
    async () => `${name} reads '${await settingText(page, name)}', expected '${text}'`);
  const cases = [
    // Caps Lock on, or an on-screen keyboard: a K with no Shift raises.
    { press: 'K', name: 'stiffness', reads: '251.000000' },
    { press: 'Shift+K', name: 'stiffness', reads: '252.000000' },
    { press: 'k', name: 'stiffness', reads: '251.000000' },
    // A layout where + needs no Shift: the key that makes = on a US keyboard, typed as +.
    { press: '+', name: 'level-of-detail', reads: '50' },
    { press: '-', name: 'level-of-detail', reads: '40' },
  ];
  for (const c of cases) {
    await page.keyboard.press(c.press);
    await valueIs(c.name, c.reads);
  }
  for (const key of ['Tab', 'Enter', ' ']) await page.keyboard.press(key === ' ' ? 'Space' : key);
  const defaults = Object.fromEntries(await page.evaluate(() => window.prevented));
  assert.deepEqual(defaults, { K: true, k: true, '+': true, '-': true, Tab: false, Enter: false,
    ' ': false, Shift: false }, 'which keys the program took from the page');
  await page.close();
});

test('a press in the left pan zone swings the camera, which stands still after about 3 s', async () => {
  const { page } = await openToy(session);
  const rest = await atRest(page, join(work, 'pan-rest'));
  await page.mouse.move(...await windowPoint(page, 50, 300));
  // Timed from before the press: the press and the release may each take a busy machine a while
  // to hand over, and the swing starts with the press.
  const pressed = Date.now();
  await page.mouse.down();
  await page.mouse.up();
  const watched = (Date.now() - pressed) / 1000;
  const shots = await watchCanvas(page, join(work, 'pan'), 15, (s) => s.length >= 3 &&
    !moved(s[s.length - 1], s[s.length - 2]) && !moved(s[s.length - 2], s[s.length - 3]));
  const first = shots.findIndex((s) => moved({ file: rest }, s));
  assert.ok(first >= 0 && first <= 2, `the view did not change by the third screenshot after the press`);
  // The last change: the shot before the first of the final still ones, in seconds from before
  // the press. A busy machine takes its screenshots later, never sooner, so only the upper bound
  // has slack: a swing done in one step or one that never ends still fails.
  const stillFrom = shots.length - 3;
  const stoppedAfter = watched + shots[stillFrom].at;
  assert.ok(stoppedAfter >= 2.5 && stoppedAfter <= 8,
    `the camera stopped ${stoppedAfter.toFixed(2)} s after the press, expected about 3 s ` +
    `(${((Date.now() - pressed) / 1000).toFixed(1)} s watched)`);
  assert.ok(moved({ file: rest }, shots[shots.length - 1]), 'the view after the pan is the one before it');
  await page.close();
});

test('a press in the middle pushes the hopper while the button is held', async () => {
  const { page } = await openToy(session);
  const rest = await atRest(page, join(work, 'push-rest'));
  await page.mouse.move(...await windowPoint(page, 300, 250));
  await page.mouse.down();
  // Up to 15 s, as long as a busy machine may take to show it; the watch ends once it shows.
  const held = await watchCanvas(page, join(work, 'push'), 15, (s) => moved({ file: rest }, s.at(-1)));
  await page.mouse.up();
  assert.ok(held.some((s) => moved({ file: rest }, s)), 'the picture did not change while the button was held');
  await page.close();
});

test('q ends the program and the page says that it stopped, with no error', async () => {
  const { page, faults } = await openToy(session);
  const stopped = page.locator('#stopped');
  assert.equal(await stopped.isVisible(), false);
  await page.keyboard.press('q');
  await stopped.waitFor({ state: 'visible', timeout: 10000 });
  assert.match(await stopped.innerText(), /stopped.*Start again/i);
  // Said over the picture, in view, with the way to start again at hand.
  const [said, picture] = [await stopped.boundingBox(), await page.locator('#canvas').boundingBox()];
  const middle = said.y + said.height / 2;
  assert.ok(middle > picture.y && middle < picture.y + picture.height && said.x >= picture.x - 1,
    `the end is said at ${JSON.stringify(said)}, the picture is at ${JSON.stringify(picture)}`);
  const viewport = page.viewportSize();
  assert.ok(said.y >= 0 && said.y + said.height <= viewport.height, `the end is said off the screen: ${JSON.stringify(said)}`);
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'start-again');
  // Nothing runs after the end: the panel stands still.
  const last = await panelText(page);
  await page.waitForTimeout(1000);
  assert.equal(await panelText(page), last, 'the panel changed after q');
  await page.locator('#start-again').click();
  await waitFor(30, async () => !(await stopped.isVisible().catch(() => true)) && (await panelText(page)) !== '' &&
    !(await page.locator('#pause').isDisabled()), async () => 'Start again did not start the toy');
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('a page hidden for five seconds does not integrate its absence in one step', async () => {
  const { page } = await openToy(session);
  // Past the start's first, longer steps.
  await pages(page, 30);
  // Every page of the panel from here on, with its DeltaTime.
  await recordSteps(page);
  // Headless Chromium never hides a page by itself: the page is told that it is hidden, as a
  // browser tells it when its tab goes to the background, and its timers are held for 5 s, as a
  // browser may stop them, by keeping its thread busy.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await page.evaluate(() => {
    const start = performance.now();
    while (performance.now() - start < 5000);
  });
  await setHidden(false);
  await waitFor(15, async () => (await page.evaluate(() => window.steps.length)) > 10,
    async () => `only ${await page.evaluate(() => window.steps.length)} pages in 15 s after the page showed again`);
  const deltas = await page.evaluate(() => window.steps);
  const longest = Math.max(...deltas);
  // A step over the whole absence would be 5 s long. A busy machine may hold any step back for a
  // tenth of a second or more, so only a step of a second or more is taken as the absence.
  assert.ok(longest < 1, `a step of ${longest} s after the page was hidden for 5 s`);
  await page.close();
});

test('at rest the canvas shows what the desktop window shows', async () => {
  const desktop = await desktopScreenshot(join(work, 'desktop-5s.png'), 5);
  // The page starts when it starts, however busy the machine: the hopper is compared once at rest.
  const { page } = await openToy(session);
  const web = await atRest(page, join(work, 'web-5s'));
  const diff = join(work, 'difference-5s.png');
  const differing = differingPixels(desktop, web, 6, diff);
  const share = (100 * differing) / (800 * 600);
  console.log(`canvas against the desktop window: ${differing} pixels (${share.toFixed(3)} %) differ by more than 6 %`);
  // About 0.3 % differ, at the edges of the floor's texels. A fault in the figure alone changes
  // too few pixels to show here: scenes.test.mjs holds the figure on its own.
  assert.ok(share <= 1, `${share.toFixed(2)} % of the pixels differ by more than 6 % (at most 1 %): ` +
    `desktop ${desktop}, web ${web}, difference ${diff}`);
  await page.close();
});
