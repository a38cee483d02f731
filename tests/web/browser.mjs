// Shared helpers for the browser tests: the built site on a local server, Debian's Chromium
// driven by Playwright with WebGL through SwiftShader, and ways to read the page as a person sees
// it (the panel's text, the canvas) and to compare pictures with ImageMagick.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before } from 'node:test';

import { launchChromium } from '../../web/chromium.mjs';
import { serve } from '../../web/serve.mjs';


export const Site = process.env.TROMPLET_SITE;
if (!Site) throw new Error('TROMPLET_SITE must name the built site folder (build-web/site)');
// The picture checks' scenes drawn by the web edition: a page that the web build puts beside the
// site, not in it.
export const ScenesPage = process.env.TROMPLET_SCENES || join(dirname(Site), 'scenes');

export const launch = launchChromium;

// Serves Folder (the site unless told) on a free port.
export async function startServer(folder = Site) {
  const server = await serve(folder, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// For the tests of one file: a browser, and a server of Folder (the site unless told) at the
// session's url, started before the first test and stopped after the last.
export function browserSession(folder = Site) {
  const session = {};
  before(async () => {
    session.browser = await launch();
    Object.assign(session, await startServer(folder));
  });
  after(async () => {
    await session.browser?.close();
    session.server?.close();
  });
  return session;
}

// Opens the page and records what a person would call a fault: console errors and warnings,
// uncaught exceptions and requests that failed. Prepare(page), when given, runs before the page
// loads (to answer some of its requests otherwise, say); the opening waits for the page's load
// event, or for the event WaitUntil names.
export async function openPage(browser, url, prepare, waitUntil = 'load') {
  // A browser or one of its contexts.
  const page = await browser.newPage({ viewport: { width: 1300, height: 1000 } });
  const faults = [];
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') faults.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => faults.push(`uncaught: ${e.message}`));
  page.on('requestfailed', (r) => faults.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) faults.push(`HTTP ${r.status()}: ${r.url()}`); });
  if (prepare) await prepare(page);
  await page.goto(url, { waitUntil });
  return { page, faults };
}

// The panel's text; every row ends with a line end, the last one too, which goes here.
export async function panelText(page) {
  return (await page.locator('#panel').textContent()).replace(/\n$/, '');
}

// The program's list of its settings, as the page's modules import it from the site.
let controlsList = null;
export async function controls() {
  if (!controlsList) {
    const text = readFileSync(join(Site, 'controls.js'));
    controlsList = (await import(`data:text/javascript;base64,${text.toString('base64')}`)).Controls;
  }
  return controlsList;
}

// The setting's row in the panel as far as its value, found by its name in the list: "Stiffness
// (K/k): " for stiffness. Rows are indented on the panel; this is the label without its indent.
export async function settingLabel(name) {
  const list = await controls();
  const tuning = list.tuning.find((t) => t.name === name);
  if (tuning) return `${tuning.row} (${tuning.raise}/${tuning.lower}): `;
  const toggle = list.switches.find((s) => s.name === name);
  if (toggle) return `${toggle.row} (${toggle.key}): `;
  throw new Error(`the list has no setting named ${name}`);
}

// The value the panel shows for the setting Name, as its text ("250.000000"); undefined when the
// panel has no row for it.
export async function settingText(page, name) {
  const label = await settingLabel(name);
  const row = (await panelText(page)).split('\n').find((r) => r.trimStart().startsWith(label));
  return row === undefined ? undefined : row.trimStart().slice(label.length);
}

// Opens the toy at Query in Browser (the session's, or a context) and returns once the program
// runs: its first page is on the panel and the page's controls take input.
// Prepare(page), when given, runs before the page loads, as for openPage.
export async function openToy(session, query = '', browser = session.browser, prepare = undefined) {
  const { page, faults } = await openPage(browser, `${session.url}${query}`, prepare);
  await waitFor(30, async () => (await panelText(page)) !== '' &&
    !(await page.locator('#pause').isDisabled()) && !(await page.locator('#copy-link').isDisabled()),
  async () => `the toy did not start; the page shows: ${await panelText(page)}`);
  return { page, faults };
}

// Waits until the panel shows the program's whole first page, down to its last row: the last
// tuning value's, as the program's list names it. A page still loading, or one that failed, shows
// none of it; the failure's words, if any, are in the message.
export async function fullPanel(page, seconds = 30) {
  const { tuning } = await controls();
  const label = await settingLabel(tuning.at(-1).name);
  await waitFor(seconds, async () => (await panelText(page)).includes(label), async () => 'no panel; the page ' +
    `shows: ${await panelText(page)}${await page.locator('#failure').textContent()}`);
}

// From now on the page keeps, in window.samples, how many samples the program has told it and the
// toy's time of the newest: { count, newest } (newest null before the first). Read with
// samplesTold(page).
export async function recordSamples(page) {
  const { measure } = await controls();
  await page.evaluate(async (time) => {
    window.samples = { count: 0, newest: null };
    const channel = await import('./channel.js');
    channel.on('samples', (values, count, columns) => {
      window.samples.count += count;
      window.samples.newest = values[(count - 1) * columns + time];
    });
  }, measure.columns.indexOf('time_s'));
}
export const samplesTold = (page) => page.evaluate(() => ({ ...window.samples }));

// From now on the page keeps, in window.notices, each notice the program sends it through the
// page's channel, with when it came (performance.now()): { type, at, values }. A panel's page
// keeps no text.
export async function recordNotices(page) {
  await page.evaluate(async () => {
    window.notices = [];
    const channel = await import('./channel.js');
    for (const type of ['panel', 'setting', 'setup', 'character', 'replay', 'continued']) {
      channel.on(type, (...values) => {
        window.notices.push({ type, at: performance.now(), values: type === 'panel' ? [] : values });
      });
    }
  });
}

// Waits until the program has sent Count more pages of its panel: it has stepped and drawn that
// many times.
export async function pages(page, count) {
  await within(30, `${count} pages of the panel`, page.evaluate(async (count) => {
    const channel = await import('./channel.js');
    await new Promise((resolve) => {
      let left = count;
      channel.on('panel', () => { if (--left === 0) resolve(); });
    });
  }, count));
}

// Waits for Promise, and fails saying that What did not come if it takes over Seconds.
async function within(seconds, what, promise) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${what} did not come within ${seconds} s`)), seconds * 1000);
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}

// Waits until the program has sent no page for Frames frames of the browser in a row: what it
// drew last is on the canvas. (A camera swing sends no pages: then it waits Frames frames.)
export async function quiet(page, frames = 10) {
  await within(30, `${frames} frames without a page`, page.evaluate(async (frames) => {
    const channel = await import('./channel.js');
    let still = 0;
    channel.on('panel', () => { still = 0; });
    await new Promise((resolve) => {
      const tick = () => { if (++still >= frames) resolve(); else requestAnimationFrame(tick); };
      requestAnimationFrame(tick);
    });
  }, frames));
}

// From now on the page keeps, in window.steps, the length in seconds of each simulation step whose
// page of the panel the program sent (its DeltaTime row), whether or not the page drew it.
export async function recordSteps(page) {
  await page.evaluate(async () => {
    window.steps = [];
    const channel = await import('./channel.js');
    channel.on('panel', (text) => {
      const m = /DeltaTime: ([0-9.]+)/.exec(text.replace(/\x1b\[[0-9;]*[A-Za-z]/g, ''));
      if (m) window.steps.push(Number(m[1]));
    });
  });
}

// Polls until check() is true; fails with describe() after Seconds.
export async function waitFor(seconds, check, describe) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error(await describe());
    await new Promise((r) => setTimeout(r, 100));
  }
}

export function workFolder() {
  return mkdtempSync(join(tmpdir(), 'tromplet-web-'));
}

export async function canvasShot(page, file) {
  await page.locator('#canvas').screenshot({ path: file });
  return file;
}

// How many pixels of two pictures differ by more than Fuzz (a percentage of full scale); writes
// the difference picture to DiffFile.
export function differingPixels(a, b, fuzz, diffFile = 'null:') {
  try {
    return Number(execFileSync('compare', ['-metric', 'AE', '-fuzz', `${fuzz}%`, a, b, diffFile],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }));
  } catch (e) {
    // compare exits with 1 when the pictures differ, and says how much on standard error.
    const count = Number(String(e.stderr).trim());
    if (Number.isFinite(count)) return count;
    throw e;
  }
}

// The mean difference of two pictures of the same size, over every pixel's red, green and blue,
// from 0 (the same) to 255.
export function meanDifference(a, b) {
  // compare says it on standard error, whatever its exit status (1 when the pictures differ).
  const run = spawnSync('compare', ['-alpha', 'off', '-metric', 'MAE', a, b, 'null:'], { encoding: 'utf8' });
  const found = /\(([0-9.e+-]+)\)/.exec(run.stderr || '');
  if (!found || run.status > 1) throw new Error(`compare ${a} ${b}: ${run.stderr || run.error}`);
  return 255 * Number(found[1]);
}

// The box (WxH+X+Y) around everything in a picture of the window that is not the sky's colour in
// rows 0 to 439, as sky_box in tests/e2e/lib.sh: the figure and its trail, which alone rise above
// the floor's far edge there (a pan's view may lift the floor's far corner a few rows into the
// box, never out of it). ImageMagick reads "file[WxH+X+Y]" as that part of the file.
export function skyBox(file) {
  return execFileSync('convert', [file, '-crop', '800x440+0+0', '+repage', '-fuzz', '5%',
    '-format', '%@', 'info:'], { encoding: 'utf8' }).trim();
}

// The colour of the canvas at (X, Y) in a screenshot, as "R,G,B".
export function pixelOf(file, x, y) {
  return execFileSync('convert', [file, '-crop', `1x1+${x}+${y}`, '-depth', '8', 'txt:-'],
    { encoding: 'utf8' }).split('\n')[1].match(/\((\d+),(\d+),(\d+)/).slice(1, 4).join(',');
}

// The client point (CSS pixels) at the middle of pixel (X, Y) of the program's 800 by 600 window,
// wherever and however large the page shows the canvas.
export async function windowPoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return [box.x + ((x + 0.5) * box.width) / 800, box.y + ((y + 0.5) * box.height) / 600];
}

// Screenshots of the canvas (Prefix-N.png) every quarter second until Seconds have passed or
// stop(shots) says so; each with the seconds since the first.
export async function watchCanvas(page, prefix, seconds, stop) {
  const shots = [];
  const start = Date.now();
  while ((Date.now() - start) / 1000 < seconds) {
    const file = await canvasShot(page, `${prefix}-${shots.length}.png`);
    shots.push({ file, at: (Date.now() - start) / 1000 });
    if (stop && stop(shots)) break;
    await page.waitForTimeout(250);
  }
  return shots;
}

// Whether the picture changed between two screenshots of the canvas.
export const moved = (a, b) => differingPixels(a.file, b.file, 5) > 50;

// Waits until two screenshots a second apart are the same: the hopper has come to rest, however
// long a busy machine took to load the page and drop it. Returns the last screenshot's file.
export async function atRest(page, prefix) {
  let last = await canvasShot(page, `${prefix}-0.png`);
  let shots = 1;
  await waitFor(30, async () => {
    await page.waitForTimeout(1000);
    const next = await canvasShot(page, `${prefix}-${shots++}.png`);
    const still = !moved({ file: last }, { file: next });
    last = next;
    return still;
  }, async () => `the hopper did not come to rest within 30 s (${shots} screenshots)`);
  return last;
}

// Holds the left button down in the middle of the picture, which pushes the hopper, for Count
// pages of the panel, and lets go.
export async function pushFor(page, count) {
  const [x, y] = await windowPoint(page, 400, 300);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await pages(page, count);
  await page.mouse.up();
}

// Pushes as pushFor does, and clicks the page's element Selector AfterPages pages of the panel
// after the button is let go, counted in the page itself: let go of, the hopper comes to rest
// within about two seconds, and a click from here may come later than that on a busy machine.
export async function pushThenClick(page, pushPages, afterPages, selector) {
  await page.evaluate(async ([count, selector]) => {
    const channel = await import('./channel.js');
    window.clickedAfterPush = new Promise((resolve) => {
      window.addEventListener('pointerup', () => {
        let left = count;
        channel.on('panel', () => {
          if (--left !== 0) return;
          document.querySelector(selector).click();
          resolve();
        });
      }, { once: true, capture: true });
    });
  }, [afterPages, selector]);
  await pushFor(page, pushPages);
  await page.evaluate(() => window.clickedAfterPush);
}
