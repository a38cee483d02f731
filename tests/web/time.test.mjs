// The page's time controls: paused, the toy stands still and takes up again with no jump; a step
// shows one more frame and stands; slowed to a quarter, a camera swing takes four times as long.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { atRest, browserSession, canvasShot, moved, openPage, panelText, waitFor, watchCanvas,
  workFolder } from './browser.mjs';

const session = browserSession();
const work = workFolder();

async function openToy() {
  const { page, faults } = await openPage(session.browser, session.url);
  await waitFor(20, async () => (await panelText(page)).includes('BlurTransparencyDecay (P/p): '),
    async () => `no panel; the page shows: ${await panelText(page)}`);
  await waitFor(10, async () => !(await page.locator('#pause').isDisabled()), async () => 'the time controls stay off');
  return { page, faults };
}

const shot = (page, name) => canvasShot(page, join(work, `${name}.png`)).then((file) => ({ file }));

test('paused, a swing stands still; a step moves it one frame; resumed, no step jumps the pause', async () => {
  const { page, faults } = await openToy();
  await atRest(page, join(work, 'pause-rest'));
  await page.getByRole('button', { name: 'Swing left' }).click();
  await page.waitForTimeout(500);
  await page.locator('#pause').click();
  assert.equal(await page.locator('#pause').getAttribute('aria-pressed'), 'true');
  // The frame drawn before the pause may still be on its way.
  await page.waitForTimeout(300);
  const paused = await shot(page, 'paused');
  const still = await watchCanvas(page, join(work, 'paused-watch'), 3);
  assert.ok(still.every((s) => !moved(paused, s)), 'the picture changed while paused');

  await page.locator('#step').click();
  await page.waitForTimeout(1000);
  const stepped = await shot(page, 'stepped');
  assert.ok(moved(paused, stepped), 'a step did not move the swing');
  await page.waitForTimeout(1000);
  assert.ok(!moved(stepped, await shot(page, 'stepped-later')), 'after a step the toy did not stand again');

  // The swing ends, and then a pause at rest: the steps after it are as short as ever.
  await page.locator('#pause').click();
  await atRest(page, join(work, 'after-swing'));
  await page.evaluate(() => {
    window.deltaTimes = [];
    new MutationObserver(() => {
      const m = /DeltaTime: ([0-9.]+)/.exec(document.getElementById('panel').textContent);
      if (m) window.deltaTimes.push(Number(m[1]));
    }).observe(document.getElementById('panel'), { childList: true, subtree: true, characterData: true });
  });
  await page.locator('#pause').click();
  await page.waitForTimeout(3000);
  await page.evaluate(() => { window.deltaTimes = []; });
  await page.locator('#pause').click();
  await waitFor(15, async () => (await page.evaluate(() => window.deltaTimes.length)) > 10,
    async () => 'too few pages after the pause');
  const longest = Math.max(...await page.evaluate(() => window.deltaTimes));
  assert.ok(longest < 0.1, `a step of ${longest} s after a pause of 3 s`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('at a quarter speed a swing of three seconds takes twelve', async () => {
  const { page, faults } = await openToy();
  await page.locator('#speed').selectOption('0.25');
  const rest = await atRest(page, join(work, 'slow-rest'));
  await page.getByRole('button', { name: 'Swing left' }).click();
  const start = Date.now();
  // Until three screenshots in a row are the same: the swing has ended.
  const shots = await watchCanvas(page, join(work, 'slow'), 25, (s) => s.length >= 3 &&
    !moved(s[s.length - 1], s[s.length - 2]) && !moved(s[s.length - 2], s[s.length - 3]));
  const ended = shots[shots.length - 3].at;
  assert.ok(moved({ file: rest }, shots[shots.length - 1]), 'the camera did not swing');
  // A busy machine takes its screenshots late, never early: the lower bound is firm.
  assert.ok(ended >= 10.5 && ended <= 16, `the slow swing ended after ${ended.toFixed(1)} s ` +
    `(${((Date.now() - start) / 1000).toFixed(1)} s watched), expected about 12`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});
