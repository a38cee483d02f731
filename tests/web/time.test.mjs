// The page's time controls: paused, the toy stands still and takes up again with no jump; a step
// shows one more frame and stands; slowed to a quarter, a camera swing takes four times as long
// as at full speed.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { atRest, browserSession, canvasShot, moved, openToy, quiet, recordSteps, waitFor,
  watchCanvas, workFolder } from './browser.mjs';

const session = browserSession();
const work = workFolder();

const shot = (page, name) => canvasShot(page, join(work, `${name}.png`)).then((file) => ({ file }));

test('paused, a swing stands still; a step moves it one frame; resumed, no step jumps the pause', async () => {
  const { page, faults } = await openToy(session);
  const rest = { file: await atRest(page, join(work, 'pause-rest')) };
  // At a tenth of real time the swing lasts 30 s, long enough to be paused in its middle however
  // late a busy machine shows it; a step is still 1/60 s of the toy's time.
  await page.locator('#speed').selectOption('0.1');
  await page.getByRole('button', { name: 'Swing left' }).click();
  const swinging = await watchCanvas(page, join(work, 'swing-start'), 10, (shots) => moved(rest, shots.at(-1)));
  assert.ok(moved(rest, swinging.at(-1)), 'the swing did not start');
  await page.locator('#pause').click();
  assert.equal(await page.locator('#pause').getAttribute('aria-pressed'), 'true');
  // The frame drawn before the pause may still be on its way.
  await quiet(page);
  const paused = await shot(page, 'paused');
  const still = await watchCanvas(page, join(work, 'paused-watch'), 3);
  assert.ok(still.every((s) => !moved(paused, s)), 'the picture changed while paused');

  // A swing sends no pages of the panel: the step shows in the picture alone.
  await page.locator('#step').click();
  const steps = await watchCanvas(page, join(work, 'stepping'), 10, (shots) => moved(paused, shots.at(-1)));
  assert.ok(moved(paused, steps.at(-1)), 'a step did not move the swing');
  // At a tenth of real time the step's sixtieth of a second takes a sixth of a second to run, and
  // the picture above may have been caught inside it: wait until it stands a second, then hold it
  // there.
  const stepped = { file: await atRest(page, join(work, 'settling')) };
  await page.waitForTimeout(1000);
  assert.ok(!moved(stepped, await shot(page, 'stepped-later')), 'after a step the toy did not stand again');
  await page.locator('#speed').selectOption('1');

  // The swing ends, and then a pause at rest: the steps after it are as short as ever.
  await page.locator('#pause').click();
  await atRest(page, join(work, 'after-swing'));
  await recordSteps(page);
  await page.locator('#pause').click();
  await page.waitForTimeout(3000);
  await page.evaluate(() => { window.steps = []; });
  await page.locator('#pause').click();
  await waitFor(15, async () => (await page.evaluate(() => window.steps.length)) > 10,
    async () => 'too few pages after the pause');
  // A pause that leaked into the toy's time would give one step of the whole 3 s. A busy machine
  // may hold the page up for a few tenths of a second, and the step after that is as long.
  const longest = Math.max(...await page.evaluate(() => window.steps));
  assert.ok(longest < 1, `a step of ${longest} s after a pause of 3 s`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// Notes, for each frame the page draws, when it began and where the floor's first corner was
// drawn (eye coordinates, as the page receives them): the floor stands still unless the camera
// moves, so the frames of a swing are those whose corner differs from the one before. The page
// sends a draw's vertices only when they changed and otherwise draws from the buffer it holds, so
// each buffer keeps the corner of what it was last given, and each vertex array its buffer.
function recordFloor() {
  window.floorFrames = [];
  const gl = WebGL2RenderingContext.prototype;
  const clear = gl.clear;
  let frame = null;
  let buffer = null;
  let vertexArray = null;
  gl.clear = function (mask) {
    frame = { at: performance.now(), corner: null };
    window.floorFrames.push(frame);
    return clear.call(this, mask);
  };
  const wrap = (name, before) => {
    const original = gl[name];
    gl[name] = function (...args) {
      before(...args);
      return original.apply(this, args);
    };
  };
  wrap('bindBuffer', (target, bound) => { buffer = bound; });
  wrap('bindVertexArray', (bound) => { vertexArray = bound; });
  wrap('vertexAttribPointer', () => { if (vertexArray) vertexArray.buffer = buffer; });
  wrap('bufferData', (target, data) => { buffer.corner = Array.from(data.subarray(0, 3)).join(','); });
  // The frame's first triangles are the floor's two.
  wrap('drawArrays', () => {
    if (frame && frame.corner === null) frame.corner = vertexArray?.buffer?.corner ?? null;
  });
}

// How long the swing that starts after Since (ms) lasted, as the least and the most that its
// frames allow: it began after the last frame before the first that moved, and by that one; it
// ended after the frame before the last that moved, and by that one. A busy machine may hold a
// frame up for some tenths of a second, and then the bounds are that much apart.
function swingSeconds(frames, since) {
  const after = frames.filter((f) => f.at >= since && f.corner !== null);
  const moved = after.map((f, i) => i > 0 && f.corner !== after[i - 1].corner);
  const first = moved.indexOf(true);
  const last = moved.lastIndexOf(true);
  assert.ok(moved.filter(Boolean).length > 10, `the camera did not swing (${moved.filter(Boolean).length} frames moved)`);
  return { least: (after[last - 1].at - after[first].at) / 1000, most: (after[last].at - after[first - 1].at) / 1000 };
}
const shown = ({ least, most }) => `${least.toFixed(2)} to ${most.toFixed(2)} s`;

test('at a quarter speed a camera swing takes four times as long as at full speed', async () => {
  const context = await session.browser.newContext({ viewport: { width: 1300, height: 1000 } });
  await context.addInitScript(recordFloor);
  const { page, faults } = await openToy(session, '', context);
  const seconds = {};
  for (const [speed, button] of [['1', 'Swing left'], ['0.25', 'Swing right']]) {
    await page.locator('#speed').selectOption(speed);
    await atRest(page, join(work, `swing-${speed}`));
    const since = await page.evaluate(() => performance.now());
    await page.getByRole('button', { name: button }).click();
    await atRest(page, join(work, `swung-${speed}`));
    seconds[speed] = swingSeconds(await page.evaluate(() => window.floorFrames), since);
  }
  // A swing lasts three seconds of the toy's time, and twelve at a quarter speed.
  const full = seconds['1'];
  const quarter = seconds['0.25'];
  assert.ok(full.least <= 3.1 && full.most >= 2.9, `a swing at full speed took ${shown(full)}`);
  assert.ok(quarter.least / full.most <= 4.2 && quarter.most / full.least >= 3.8,
    `a swing took ${shown(full)} at full speed and ${shown(quarter)} at a quarter: not four times as long`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await context.close();
});
