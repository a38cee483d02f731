// The web edition in headless Chromium at the default settings, measured as a person would see it:
//  - frames drawn a second over 10 s (the program asks for 60);
//  - the time from navigation to the first frame with its panel beside it;
//  - both on a desktop screen (1300 by 1000) and a phone's (390 by 844, touch, 3 device pixels
//    to the CSS pixel), where the canvas is shown at less than half its size;
//  - the weight of the site, everything included.
// Usage: TROMPLET_SITE=build-web/site node bench/web.mjs [ROUNDS]
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { launch, openPage, Site, startServer } from '../tests/web/browser.mjs';

const rounds = Number(process.argv[2] || 3);
const Layouts = {
  desktop: { viewport: { width: 1300, height: 1000 } },
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
};
// The layouts take turns, so that a busy spell of the machine falls on both. Last, one round on
// the desktop with the panel switched off (i), to show what the panel's text costs the page.
const plans = [];
for (let round = 0; round < rounds; round++) {
  plans.push({ layout: 'desktop' }, { layout: 'phone' });
}
plans.push({ layout: 'desktop', panelOff: true });

// Counts the frames the program draws (each begins by clearing the canvas) and notes when the
// first one and the first panel text arrived, in milliseconds from navigation.
function instrument() {
  window.benchFrames = 0;
  window.benchFirstFrame = null;
  window.benchFirstPanel = null;
  const clear = WebGL2RenderingContext.prototype.clear;
  WebGL2RenderingContext.prototype.clear = function (mask) {
    window.benchFrames += 1;
    if (window.benchFirstFrame === null) window.benchFirstFrame = performance.now();
    return clear.call(this, mask);
  };
  document.addEventListener('DOMContentLoaded', () => {
    new MutationObserver(() => {
      if (window.benchFirstPanel === null) window.benchFirstPanel = performance.now();
    }).observe(document.getElementById('panel'), { childList: true, subtree: true });
  });
}

function siteBytes(folder) {
  return readdirSync(folder).reduce((sum, name) => {
    const path = join(folder, name);
    return sum + (statSync(path).isDirectory() ? siteBytes(path) : statSync(path).size);
  }, 0);
}

const browser = await launch();
const { server, url } = await startServer();
const fps = { desktop: [], phone: [] };
const firsts = { desktop: [], phone: [] };
let panelOffFps = null;
for (const [round, { layout, panelOff }] of plans.entries()) {
  const context = await browser.newContext(Layouts[layout]);
  await context.addInitScript(instrument);
  const { page, faults } = await openPage(context, url);
  await page.waitForFunction(() => window.benchFirstFrame !== null && window.benchFirstPanel !== null,
    null, { timeout: 20000 });
  const first = await page.evaluate(() => Math.max(window.benchFirstFrame, window.benchFirstPanel));
  if (panelOff) await page.keyboard.press('i');
  await page.waitForTimeout(2000);
  const counted = await page.evaluate(async () => {
    const frames = window.benchFrames;
    const start = performance.now();
    await new Promise((r) => setTimeout(r, 10000));
    return ((window.benchFrames - frames) * 1000) / (performance.now() - start);
  });
  if (panelOff) {
    panelOffFps = counted;
  } else {
    fps[layout].push(counted);
    firsts[layout].push(first);
  }
  if (faults.length) console.log(`round ${round + 1}: ${faults.join('; ')}`);
  await context.close();
}
await browser.close();
server.close();

const list = (values, digits) => values.map((v) => v.toFixed(digits)).join(', ');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const bytes = siteBytes(Site);
for (const layout of Object.keys(Layouts)) {
  console.log(`${layout}: frames a second over 10 s, round by round: ${list(fps[layout], 1)} ` +
    '(at least 58 of 60 asked)');
  console.log(`${layout}: navigation to the first frame with its panel, round by round: ` +
    `${list(firsts[layout], 0)} ms (at most 1500)`);
}
console.log('(the first desktop round starts the browser cold)');
// The phone's figures against the desktop's: medians, so that the cold round counts for little.
const fpsRatio = median(fps.phone) / median(fps.desktop);
const firstRatio = median(firsts.phone) / median(firsts.desktop);
console.log(`phone against desktop, medians: frames a second ${(100 * fpsRatio).toFixed(0)} %, ` +
  `time to the first frame ${(100 * firstRatio).toFixed(0)} % (within 10 %: at least 90 % and at most 110 %)`);
console.log(`the same with the panel switched off (i): ${panelOffFps.toFixed(1)}`);
console.log(`site: ${bytes} bytes, ${(bytes / 1024).toFixed(0)} KiB (at most 1024 KiB)`);
