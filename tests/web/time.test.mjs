// The page's time controls: paused, the toy stands still and takes up again with no jump; a step
// shows one more frame and stands; slowed to a quarter, a camera swing takes four times as long
// as at full speed.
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
  // A pause that leaked into the toy's time would give one step of the whole 3 s. A busy machine
  // may hold the page up for a few tenths of a second, and the step after that is as long.
  const longest = Math.max(...await page.evaluate(() => window.deltaTimes));
  assert.ok(longest < 1, `a step of ${longest} s after a pause of 3 s`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// Notes, for each frame the page draws, when it began and where the floor's first corner was
// drawn (eye coordinates, as the page receives them): the floor stands still unless the camera
// moves, so the frames of a swing are those whose corner differs from the one before.
function recordFloor() {
  window.floorFrames = [];
  const gl = WebGL2RenderingContext.prototype;
  const clear = gl.clear;
  let frame = null;
  gl.clear = function (mask) {
    frame = { at: performance.now(), corner: null };
    window.floorFrames.push(frame);
    return clear.call(this, mask);
  };
  const bufferData = gl.bufferData;
  gl.bufferData = function (target, data, usage) {
    // The frame's first triangles are the floor's two.
    if (frame && frame.corner === null) frame.corner = Array.from(data.subarray(0, 3)).join(',');
    return bufferData.call(this, target, data, usage);
  };
}

// Seconds from the first frame of the swing that starts after Since (ms) to its last.
function swingSeconds(frames, since) {
  const after = frames.filter((f) => f.at >= since && f.corner !== null);
  const changes = after.filter((f, i) => i > 0 && f.corner !== after[i - 1].corner);
  assert.ok(changes.length > 10, `the camera did not swing (${changes.length} frames moved)`);
  return (changes[changes.length - 1].at - changes[0].at) / 1000;
}

test('at a quarter speed a camera swing takes four times as long as at full speed', async () => {
  const context = await session.browser.newContext({ viewport: { width: 1300, height: 1000 } });
  await context.addInitScript(recordFloor);
  const { page, faults } = await openPage(context, session.url);
  await waitFor(20, async () => !(await page.locator('#pause').isDisabled()), async () => 'the time controls stay off');
  const seconds = {};
  for (const [speed, button] of [['1', 'Swing left'], ['0.25', 'Swing right']]) {
    await page.locator('#speed').selectOption(speed);
    await atRest(page, join(work, `swing-${speed}`));
    const since = await page.evaluate(() => performance.now());
    await page.getByRole('button', { name: button }).click();
    await atRest(page, join(work, `swung-${speed}`));
    seconds[speed] = swingSeconds(await page.evaluate(() => window.floorFrames), since);
  }
  // A swing lasts three seconds of the toy's time; the frames that show its ends come a frame late
  // or early at worst.
  assert.ok(seconds['1'] >= 2.5 && seconds['1'] <= 3.5, `a swing at full speed took ${seconds['1'].toFixed(2)} s`);
  const ratio = seconds['0.25'] / seconds['1'];
  assert.ok(ratio >= 3.6 && ratio <= 4.4, `a swing took ${seconds['1'].toFixed(2)} s at full speed and ` +
    `${seconds['0.25'].toFixed(2)} s at a quarter: ${ratio.toFixed(2)} times as long`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await context.close();
});
