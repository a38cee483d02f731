// When the toy cannot run, the page says why in words, with no uncaught error, and its guide stays
// readable; while the program downloads, the page shows that it is loading, and its controls come
// with the toy.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { browserSession, fullPanel, launch, openPage, Site, waitFor } from './browser.mjs';

const session = browserSession();

const answer404 = (file) => (page) => page.route(`**/${file}`, (r) => r.fulfill({ status: 404, body: '' }));

// Each way to fail: how to bring it about, what the page must say, and the faults that the failure
// itself leaves in the browser's console (a 404 is reported there by the browser).
const Failures = [
  {
    name: 'a browser without WebGL 2',
    flags: ['--disable-webgl', '--disable-webgl2'],
    says: /does not offer WebGL 2, which Tromplet needs/,
  },
  {
    name: 'the site opened as a file',
    url: () => pathToFileURL(join(Site, 'index.html')).href,
    says: /served by a web server, not opened as a file: run script\/web/,
    // The browser refuses the page's modules from a file, and says so in its console.
    leaves: /page\.js|CORS|ERR_FAILED/,
  },
  {
    name: 'a module of the page missing',
    prepare: answer404('channel.js'),
    says: /could not load the page's scripts/,
    leaves: /channel\.js|404/,
  },
  {
    // Loaded once the first frame is drawn: the toy runs, and the page says that the rest did not come.
    name: 'a module of the page loaded after the first frame missing',
    prepare: answer404('plots.js'),
    says: /Tromplet runs, but the rest of the page's scripts could not be loaded/,
    leaves: /plots\.js|404/,
  },
  {
    name: 'tromplet.wasm missing',
    prepare: answer404('tromplet.wasm'),
    says: /could not load tromplet\.wasm \(HTTP 404\)/,
    leaves: /tromplet\.wasm|404/,
  },
  {
    name: 'tromplet.js missing',
    prepare: answer404('tromplet.js'),
    says: /could not load tromplet\.js/,
    leaves: /tromplet\.js|404/,
  },
];

for (const f of Failures) {
  test(`${f.name}: the page says so`, async () => {
    const browser = f.flags ? await launch(f.flags) : session.browser;
    try {
      const { page, faults } = await openPage(browser, f.url ? f.url() : session.url, f.prepare);
      const failure = page.locator('#failure');
      await failure.waitFor({ state: 'visible', timeout: 30000 });
      assert.match(await failure.innerText(), f.says);
      assert.equal(await page.locator('#loading').isVisible(), false, 'still says it is loading');
      assert.ok(await page.locator('#guide').isVisible(), 'the guide is gone');
      assert.equal(await page.locator('#controls').isVisible(), false, 'controls shown for a toy that cannot run');
      // Time for anything that would go wrong after the message to show.
      await page.waitForTimeout(1000);
      const unexpected = faults.filter((fault) => !(f.leaves && f.leaves.test(fault)));
      assert.deepEqual(unexpected, [], 'console errors, warnings, uncaught errors or failed requests');
      await page.close();
    } finally {
      if (f.flags) await browser.close();
    }
  });
}

test('while tromplet.wasm downloads the page shows that it is loading, then the toy and its controls', async () => {
  // A slow connection: the program's WebAssembly arrives only once the loading page is checked.
  // The page preloads it, and its load event waits for it: the opening waits for the document.
  let arrive;
  const held = new Promise((resolve) => { arrive = resolve; });
  const slow = (page) => page.route('**/tromplet.wasm', async (r) => {
    await held;
    await r.continue();
  });
  const { page, faults } = await openPage(session.browser, session.url, slow, 'domcontentloaded');
  try {
    await waitFor(10, () => page.locator('#loading progress').isVisible(), async () => 'no sign of loading');
    for (const part of ['#controls', '#share']) {
      assert.equal(await page.locator(part).isVisible(), false, `${part} shown before the toy runs`);
    }
    assert.ok(await page.locator('#panel').isVisible(), 'the panel has no place while loading');
  } finally {
    arrive();
  }
  await fullPanel(page);
  await waitFor(10, async () => !(await page.locator('#loading').isVisible()),
    async () => 'the loading sign stayed after the toy started');
  await waitFor(10, async () => await page.locator('#controls').isVisible() && await page.locator('#share').isVisible(),
    async () => 'the controls stay hidden after the toy started');
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('a lost graphics context is reported, and a reload starts the toy again', async () => {
  const { page, faults } = await openPage(session.browser, session.url);
  await fullPanel(page);
  await page.evaluate(() => document.getElementById('canvas').getContext('webgl2')
    .getExtension('WEBGL_lose_context').loseContext());
  const failure = page.locator('#failure');
  await failure.waitFor({ state: 'visible', timeout: 10000 });
  assert.match(await failure.innerText(), /graphics context was lost.*Reload the page/);
  await page.reload();
  await fullPanel(page);
  assert.equal(await failure.isVisible(), false, 'the message stayed after the reload');
  const unexpected = faults.filter((fault) => !/CONTEXT_LOST|context lost/i.test(fault));
  assert.deepEqual(unexpected, [], 'console errors, warnings or failed requests');
  await page.close();
});
