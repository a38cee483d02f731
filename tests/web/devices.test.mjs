// The page on a phone, a tablet and a desktop screen: it fits the screen with the whole canvas in
// view, a tap in an edge zone swings the camera, a press held in the middle pushes the hopper,
// and a swipe across the canvas drives the toy, never the page. On a phone, where the canvas is
// shown at less than half its size, the zones still end on the same pixels of the window.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { atRest, browserSession, moved, openPage, openToy, recordNotices, waitFor, watchCanvas,
  windowPoint, workFolder } from './browser.mjs';

const session = browserSession();
const work = workFolder();

const Devices = [
  { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { name: 'tablet', viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  { name: 'desktop', viewport: { width: 1300, height: 1000 }, deviceScaleFactor: 1, hasTouch: false, isMobile: false },
];

async function openOn(device) {
  const { name, ...options } = device;
  const context = await session.browser.newContext(options);
  const { page, faults } = await openToy(session, '', context);
  // A finger, held and moved as a person's: touch events through the browser's own input path,
  // which scrolls the page unless the page says otherwise.
  const cdp = device.hasTouch ? await context.newCDPSession(page) : null;
  const touch = (type, point) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: point ? [{ x: point[0], y: point[1] }] : [] });
  const pointer = {
    async down(point) {
      if (cdp) return touch('touchStart', point);
      await page.mouse.move(...point);
      return page.mouse.down();
    },
    async move(point) { return cdp ? touch('touchMove', point) : page.mouse.move(...point); },
    async up() { return cdp ? touch('touchEnd') : page.mouse.up(); },
  };
  return { context, page, faults, pointer };
}

for (const device of Devices) {
  test(`on a ${device.name}, the page fits and the canvas takes taps, held presses and swipes`, async () => {
    const { context, page, faults, pointer } = await openOn(device);
    const layout = await page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { scrollWidth: document.documentElement.scrollWidth, width: innerWidth, height: innerHeight,
        scrollHeight: document.documentElement.scrollHeight,
        canvas: { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height } };
    });
    assert.ok(layout.scrollWidth <= layout.width, `the page is ${layout.scrollWidth} px wide on a ${layout.width} px screen`);
    const c = layout.canvas;
    assert.ok(c.left >= 0 && c.top >= 0 && c.right <= layout.width && c.bottom <= layout.height,
      `the canvas (${JSON.stringify(c)}) is not wholly in view on a ${layout.width} by ${layout.height} screen`);
    assert.ok(Math.abs(c.width * 3 - c.height * 4) < 2, `the canvas is ${c.width} by ${c.height}, not 4:3`);

    const prefix = join(work, device.name);
    let rest = await atRest(page, `${prefix}-rest`);
    // A tap in the left zone: the camera swings.
    await pointer.down(await windowPoint(page, 50, 300));
    await pointer.up();
    // Up to 15 s, as long as a busy machine may take to show it; the watch ends once it shows.
    const swing = await watchCanvas(page, `${prefix}-swing`, 15, (s) => moved({ file: rest }, s[s.length - 1]));
    assert.ok(moved({ file: rest }, swing[swing.length - 1]), 'a tap in the left zone did not swing the camera');

    // A press held in the middle: the hopper is pushed while it is held.
    rest = await atRest(page, `${prefix}-after-swing`);
    await pointer.down(await windowPoint(page, 300, 250));
    const held = await watchCanvas(page, `${prefix}-push`, 15, (s) => moved({ file: rest }, s[s.length - 1]));
    await pointer.up();
    assert.ok(moved({ file: rest }, held[held.length - 1]), 'a press held in the middle did not push the hopper');

    if (device.hasTouch) {
      // A swipe up the middle of the canvas, as a person scrolls a page: this page can scroll,
      // but the swipe is the toy's.
      assert.ok(layout.scrollHeight > layout.height, 'the page is too short to scroll: the swipe proves nothing');
      const before = await page.evaluate(() => scrollY);
      await pointer.down(await windowPoint(page, 400, 500));
      for (let y = 450; y >= 100; y -= 50) await pointer.move(await windowPoint(page, 400, y));
      await pointer.up();
      await page.waitForTimeout(500);
      assert.equal(await page.evaluate(() => scrollY), before, 'a swipe across the canvas scrolled the page');
    }
    assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
    await context.close();
  });
}

// The layout alone, from the narrowest phone to a wide monitor, upright and sideways: no
// sideways scrolling, the whole canvas in view, and the panel beside the canvas where there is room
// for both (a phone held sideways gives the picture less than the width to keep the column beside
// it), below it where there is not.
const Screens = [
  { width: 320, height: 568, panel: 'below' },
  { width: 390, height: 844, panel: 'below' },
  { width: 844, height: 390, panel: 'beside', column: 384 },
  { width: 1024, height: 768, panel: 'below' },
  { width: 1300, height: 1000, panel: 'beside' },
  { width: 2560, height: 1440, panel: 'beside' },
];

test('the page fits every screen from 320 to 2560 pixels wide', async () => {
  for (const screen of Screens) {
    const context = await session.browser.newContext({ viewport: { width: screen.width, height: screen.height } });
    const { page, faults } = await openPage(context, session.url);
    await page.waitForLoadState('load');
    const m = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      return { scrollWidth: document.documentElement.scrollWidth, canvas: box('canvas'), panel: box('panel') };
    });
    const size = `${screen.width} by ${screen.height}`;
    assert.ok(m.scrollWidth <= screen.width, `${size}: the page is ${m.scrollWidth} px wide`);
    assert.ok(m.canvas.left >= 0 && m.canvas.top >= 0 && m.canvas.right <= screen.width &&
      m.canvas.bottom <= screen.height, `${size}: the canvas ${JSON.stringify(m.canvas)} is not wholly in view`);
    // As large as the screen allows: its own size, or the full width or height left for it (beside
    // the column, on a phone held sideways).
    const room = screen.width - (screen.column ?? 0);
    assert.ok(m.canvas.width === 800 || m.canvas.width >= room - 20 ||
      m.canvas.bottom >= screen.height - 10, `${size}: the canvas is only ${m.canvas.width} px wide`);
    const where = m.panel.left >= m.canvas.right ? 'beside' : m.panel.top >= m.canvas.bottom ? 'below' : 'over';
    assert.equal(where, screen.panel, `${size}: the panel is ${where} the canvas`);
    assert.deepEqual(faults, [], `${size}: console errors, warnings or failed requests`);
    await context.close();
  }
});

// During a swing the program steps nothing, so it writes no page: it sends none for the swing's
// three seconds, where otherwise it sends many a second. Both ends are timed on the page's clock
// by what the program took and sent: the press as the canvas took it (the program takes it in the
// same task) and each page as the program sent it through the page's channel, not as the panel
// draws it at a later frame, nor as this test's calls return on a busy machine.
async function watchPresses(page) {
  await recordNotices(page);
  await page.evaluate(() => {
    document.getElementById('canvas').addEventListener('pointerdown', () => {
      window.pressedAt = performance.now();
    }, true);
  });
}

async function swings(page) {
  const since = (ms) => page.evaluate((t) => window.pressedAt !== undefined &&
    performance.now() - window.pressedAt > t, ms);
  await waitFor(30, () => since(2500), async () => 'the press did not reach the canvas');
  // Pages from half a second after the press to two and a half: none during a swing, and at
  // least one a second (the panel's slowest pace) while the hopper is stepped. Also when each
  // page came, in ms from the press, for a failure to show.
  const times = await page.evaluate(() => window.notices.filter((n) => n.type === 'panel' &&
    n.at > window.pressedAt).map((n) => Math.round(n.at - window.pressedAt)));
  const swung = !times.some((t) => t > 500 && t <= 2500);
  // A swing ends when the program steps again: its next page.
  if (swung) {
    await waitFor(30, () => page.evaluate(() => window.notices.some((n) => n.type === 'panel' &&
      n.at - window.pressedAt > 2500)), async () => 'no page came after the swing');
  }
  await page.evaluate(() => { window.pressedAt = undefined; });
  return { swung, times };
}

test('on a phone, each zone ends on the same pixel of the window as on the desktop', async () => {
  const { context, page, faults, pointer } = await openOn(Devices[0]);
  // The last pixel of each pan zone and the first pixel of the push zone beside it.
  const cases = [{ x: 99, swings: true }, { x: 100, swings: false }, { x: 700, swings: false }, { x: 701, swings: true }];
  await watchPresses(page);
  for (const c of cases) {
    await pointer.down(await windowPoint(page, c.x, 300));
    await pointer.up();
    const { swung, times } = await swings(page);
    assert.equal(swung, c.swings, `a tap on pixel ${c.x} of the window; pages came at ${times.join(', ')} ms`);
  }
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await context.close();
});
