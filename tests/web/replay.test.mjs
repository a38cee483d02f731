// Looking back while paused: the slider, by its keys, shows the frames before as they were drawn
// and the plots mark the moment; at its end the picture is the present's again; "Continue from
// here" runs the toy on from the frame shown, and the samples after that frame are let go.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { browserSession, canvasShot, moved, openToy, pages, pushThenClick, quiet, recordNotices,
  waitFor, watchCanvas, workFolder } from './browser.mjs';

const session = browserSession();
const work = workFolder();

// The last notice of the kind the program sent about looking back.
const lastNotice = (page, type) => page.evaluate(
  (type) => window.notices.filter((n) => n.type === type).at(-1)?.values ?? null, type);
const waitForBack = async (page, back) => {
  await waitFor(10, async () => (await lastNotice(page, 'replay'))?.[1] === back,
    async () => `the program did not show the frame ${back} back: ${JSON.stringify(await lastNotice(page, 'replay'))}`);
  return lastNotice(page, 'replay');
};
// The toy's time of each sample the page keeps, as Download data saves them.
const keptTimes = async (page) => {
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#download').click()]);
  const file = join(work, 'kept.csv');
  await download.saveAs(file);
  const [names, ...rows] = readFileSync(file, 'utf8').trimEnd().split('\n').filter((line) => !line.startsWith('#'));
  const time = names.split(',').indexOf('time_s');
  return rows.map((row) => Number(row.split(',')[time]));
};
// Presses the left arrow Frames times on the focused slider; returns the program's last notice.
const lookBack = async (page, frames, from = 0) => {
  for (let i = 0; i < frames; i++) await page.keyboard.press('ArrowLeft');
  return waitForBack(page, from + frames);
};

test('paused, the slider shows the frames before and the toy goes on from the one shown', async () => {
  const { page, faults } = await openToy(session);
  await recordNotices(page);
  await page.locator('#show-plots').click();
  // A push, so that the frames before differ from the present.
  await pushThenClick(page, 40, 10, '#pause');
  await quiet(page);
  const present = { file: await canvasShot(page, join(work, 'present.png')) };

  const slider = page.locator('#replay');
  assert.equal(await slider.isDisabled(), false, 'the slider is off while paused');
  const [, , kept] = await waitForBack(page, 0);
  assert.ok(kept > 20, `only ${kept} frames to look back at`);
  await slider.focus();
  await lookBack(page, 20);
  const back = await watchCanvas(page, join(work, 'back'), 10, (shots) => moved(present, shots.at(-1)));
  assert.ok(moved(present, back.at(-1)), 'the picture did not go back');
  assert.match(await slider.getAttribute('aria-valuetext'), /^20 frames back, \d+\.\d\d s$/);
  await waitFor(10, async () => /Looking back at [0-9.]+ seconds/.test(await page.locator('#plots-text').textContent()),
    async () => `the plots' words do not say the moment: ${await page.locator('#plots-text').textContent()}`);

  await page.keyboard.press('End');
  await waitForBack(page, 0);
  const again = await watchCanvas(page, join(work, 'again'), 10, (shots) => !moved(present, shots.at(-1)));
  assert.ok(!moved(present, again.at(-1)), 'at the slider\'s end the picture is not the present\'s');

  const [then] = await lookBack(page, 20);
  await page.locator('#continue').click();
  await waitFor(10, async () => (await lastNotice(page, 'continued')) !== null, async () => 'the toy did not go on');
  assert.deepEqual(await lastNotice(page, 'continued'), [then]);
  assert.equal(await page.locator('#pause').getAttribute('aria-pressed'), 'false', 'the toy stays paused');
  assert.equal(await slider.isDisabled(), true, 'the slider stays on while the toy runs');
  await pages(page, 20);
  // The samples of the frames let go are gone: the toy's time only goes forward from there.
  const times = await keptTimes(page);
  const stands = times.findIndex((t, i) => i > 0 && t <= times[i - 1]);
  assert.equal(stands, -1, `the toy's time goes back at ${times[stands - 1]} to ${times[stands]}`);
  assert.ok(times.at(-1) > then, `no samples after ${then} s`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// Stepped frame by frame, each frame's picture is kept with the toy's time the program gives its
// newest frame; looked back at, each frame shows the picture kept at its time.
test('a frame looked back at is the picture drawn at that moment', async () => {
  const { page, faults } = await openToy(session);
  await recordNotices(page);
  const newestFrame = async () => {
    await page.evaluate(async () => (await import('./channel.js')).replayShow(0));
    return (await waitForBack(page, 0))[0];
  };
  await pushThenClick(page, 40, 1, '#pause');
  await quiet(page);
  const drawn = new Map([[await newestFrame(), { file: await canvasShot(page, join(work, 'drawn-0.png')) }]]);
  for (let n = 1; n <= 8; n++) {
    await page.locator('#step').click();
    // The step has run and its frame is drawn once no page has come for a while; the two equal
    // screenshots after that are the frame on the canvas, not the one before it.
    await quiet(page);
    const settling = await watchCanvas(page, join(work, `drawn-${n}`), 10,
      (shots) => shots.length > 1 && !moved(shots.at(-2), shots.at(-1)));
    drawn.set(await newestFrame(), settling.at(-1));
  }
  assert.ok(drawn.size >= 6, `8 steps drew only ${drawn.size - 1} frames`);

  await page.locator('#replay').focus();
  let matched = 0;
  for (let back = 1; back <= 4; back++) {
    const [time] = await lookBack(page, 1, back - 1);
    const expected = drawn.get(time);
    if (!expected) continue;
    const shown = await watchCanvas(page, join(work, `shown-${back}`), 10, (shots) => !moved(expected, shots.at(-1)));
    assert.ok(!moved(expected, shown.at(-1)), `${back} frames back (${time} s) the picture is not the one drawn then`);
    matched++;
  }
  assert.ok(matched >= 3, `only ${matched} of 4 frames looked back at were among those stepped to`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// Home reaches the oldest frame kept, however many were kept since the slider last heard; the
// slider keeps its size whatever its text says; and frames of one moment are kept once.
test('Home reaches the first kept frame, and the slider keeps its size', async () => {
  const { page, faults } = await openToy(session);
  await recordNotices(page);
  await pushThenClick(page, 40, 10, '#pause');
  await quiet(page);
  const slider = page.locator('#replay');
  await waitForBack(page, 0);
  const width = (await slider.boundingBox()).width;
  await slider.focus();
  await page.keyboard.press('Home');
  await waitFor(10, async () => ((await lastNotice(page, 'replay')) ?? [0, 0])[1] > 0,
    async () => `Home showed no frame back: ${JSON.stringify(await lastNotice(page, 'replay'))}`);
  const [, back, kept] = await lastNotice(page, 'replay');
  assert.equal(back, kept - 1, `Home went ${back} frames back of ${kept} kept`);
  assert.equal(await slider.inputValue(), '0');
  assert.match(await page.locator('#replay-at').textContent(), new RegExp(`^${kept - 1} frames back, `));
  const after = (await slider.boundingBox()).width;
  assert.ok(Math.abs(after - width) <= 1, `the slider went from ${width} to ${after} px wide`);
  // The frames looked back at are each a moment of their own.
  const times = [];
  for (let i = 0; i < 5; i++) {
    await page.keyboard.press('ArrowRight');
    times.push((await waitForBack(page, kept - 2 - i))[0]);
  }
  assert.equal(new Set(times).size, times.length, `two frames at one moment: ${times}`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});
