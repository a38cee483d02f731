// The site as an app: after one visit the toy starts with the server gone, the next visit after a
// new build runs and keeps the new files, the server's answers win while it answers, and the
// manifest describes an app that a browser can install from any folder of a server.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { serve } from '../../web/serve.mjs';
import { canvasShot, fullPanel, launch, openPage, Site, waitFor, workFolder } from './browser.mjs';

const Source = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const work = workFolder();
let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// A copy of the built site at <temporary folder>/site/, served from the temporary folder, so that
// the site sits in a folder of its server as on a real host. The copy may be changed freely.
async function servedCopy(name) {
  const root = join(work, name);
  cpSync(Site, join(root, 'site'), { recursive: true });
  return serving(root, 'site');
}

async function serving(root, folder) {
  const server = await serve(root, 0);
  return {
    server,
    url: `http://127.0.0.1:${server.address().port}/${folder}/`,
    // The server gone, its port refusing connections: the most honest offline there is, since it
    // holds for the worker's own requests as for the page's.
    stop: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  };
}

// The canvas shows the floor and the hopper: thousands of colours, where an empty canvas has one.
async function canvasColours(page, file) {
  await canvasShot(page, join(work, file));
  return Number(execFileSync('convert', [join(work, file), '-format', '%k', 'info:'], { encoding: 'utf8' }));
}

// The site's worker has kept its files and serves the next visit.
const workerActive = (page) => waitFor(30, () => page.evaluate(async () =>
  Boolean((await navigator.serviceWorker.getRegistration())?.active)), async () => 'no active worker');
const keptCaches = (page) => page.evaluate(() => caches.keys());

test('after one visit the toy starts with the server gone', async () => {
  // The built site itself, in its folder of build-web/.
  const site = await serving(dirname(Site), basename(Site));
  const context = await browser.newContext();
  try {
    const { page, faults } = await openPage(context, site.url);
    await fullPanel(page);
    await workerActive(page);
    await site.stop();
    await assert.rejects(fetch(site.url), 'the server still answers');

    await page.reload();
    await fullPanel(page);
    assert.equal(await page.title(), 'Tromplet');
    await waitFor(10, async () => await canvasColours(page, 'offline.png') > 1000,
      async () => `the canvas shows ${await canvasColours(page, 'offline.png')} colours`);
    // Time for anything that would go wrong after the start to show.
    await page.waitForTimeout(1000);
    assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  } finally {
    await context.close();
    await site.stop();
  }
});

test('the visit after a new build runs the new files, and keeps them in place of the old', async () => {
  const site = await servedCopy('new-build');
  const folder = join(work, 'new-build', 'site');
  const context = await browser.newContext();
  try {
    let { page, faults } = await openPage(context, site.url);
    await fullPanel(page);
    await workerActive(page);
    const first = await keptCaches(page);
    assert.equal(first.length, 1, `kept: ${JSON.stringify(first)}`);

    // A new build, as the build would make it: a file changed, and with it the worker's id.
    const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
    const id = worker.match(/^const Build = '([0-9a-f]+)';$/m)?.[1];
    assert.ok(id, 'no build id in sw.js');
    writeFileSync(join(folder, 'sw.js'), worker.replace(id, [...id].reverse().join('')));
    appendFileSync(join(folder, 'page.js'), "\ndocument.documentElement.dataset.build = 'new';\n");
    // The browser looks for a new worker on its own schedule (Chromium's look after a reload comes
    // or not by timing); here it is asked to look now, as it would on a later visit.
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());

    await page.reload();
    await fullPanel(page);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'new',
      'the visit after the new build ran the old page.js');
    // Chromium may leave the new worker waiting until no page of the site is open (sw.js says
    // when): then the next visit, in a new page after the old one closed, finds it in charge.
    const replaced = async () => {
      const kept = await keptCaches(page);
      return kept.length === 1 && kept[0] !== first[0];
    };
    const waiting = () => page.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration())?.waiting));
    try {
      await waitFor(15, replaced, async () => 'not yet');
    } catch {
      // Still the old build kept: looked at below.
    }
    if (!await replaced() && await waiting()) {
      const earlier = faults;
      await page.close();
      ({ page, faults } = await openPage(context, site.url));
      faults.unshift(...earlier);
      await fullPanel(page);
    }
    await waitFor(30, replaced, async () => `kept after the new build: ${JSON.stringify(await keptCaches(page))}, before: ${first}; ` +
      `the workers: ${await page.evaluate(async () => {
        const { installing, waiting, active } = await navigator.serviceWorker.getRegistration();
        return JSON.stringify({ installing: installing?.state, waiting: waiting?.state, active: active?.state });
      })}`);

    await site.stop();
    await page.reload();
    await fullPanel(page);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'new',
      'offline, the kept page.js is the old one');
    await page.waitForTimeout(1000);
    assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  } finally {
    await context.close();
    await site.stop();
  }
});

test('while the server answers, a file it no longer has is not taken from the kept copy', async () => {
  const site = await servedCopy('withdrawn');
  const context = await browser.newContext();
  try {
    const { page, faults } = await openPage(context, site.url);
    await fullPanel(page);
    await workerActive(page);
    rmSync(join(work, 'withdrawn', 'site', 'tromplet.wasm'));

    await page.reload();
    const failure = page.locator('#failure');
    await failure.waitFor({ state: 'visible', timeout: 30000 });
    assert.match(await failure.innerText(), /could not load tromplet\.wasm \(HTTP 404\)/);
    const unexpected = faults.filter((fault) => !/tromplet\.wasm|404/.test(fault));
    assert.deepEqual(unexpected, [], 'console errors, warnings or failed requests');
  } finally {
    await context.close();
    await site.stop();
  }
});

test('a site without its worker runs the toy, and the page adds nothing to the browser\'s own word', async () => {
  const site = await servedCopy('no-worker');
  rmSync(join(work, 'no-worker', 'site', 'sw.js'));
  const context = await browser.newContext();
  try {
    const { page, faults } = await openPage(context, site.url);
    await fullPanel(page);
    // Registration is tried once the page has loaded; the browser itself reports the missing
    // script, and nothing else may follow (a rejection left unhandled would).
    const missing = /^console error: A bad HTTP response code \(404\) was received when fetching the script\.$/;
    await waitFor(20, () => faults.some((fault) => missing.test(fault)),
      () => `no sign that the worker was asked for: ${JSON.stringify(faults)}`);
    await page.waitForTimeout(1000);
    assert.deepEqual(faults.filter((fault) => !missing.test(fault)), [],
      'console errors, warnings or failed requests');
    assert.equal(await page.locator('#failure').isVisible(), false, 'the page reports a failure');
  } finally {
    await context.close();
    await site.stop();
  }
});

// What a PNG file says its width and height are.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', 'not a PNG file');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the manifest names an app that starts inside the site, with icons of the sizes it says', async () => {
  const site = await serving(dirname(Site), basename(Site));
  const context = await browser.newContext();
  try {
    const { page, faults } = await openPage(context, site.url);
    const href = await page.locator('link[rel=manifest]').evaluate((link) => link.href);
    const response = await fetch(href);
    assert.equal(response.status, 200);
    assert.equal(response.headers.get('content-type'), 'application/manifest+json');
    const manifest = await response.json();

    assert.equal(manifest.name, 'Tromplet');
    assert.ok(manifest.short_name && manifest.short_name.length <= 12, `short_name ${manifest.short_name}`);
    assert.ok(manifest.description, 'no description');
    assert.ok(['standalone', 'fullscreen'].includes(manifest.display), `display ${manifest.display}`);
    // The page's own background, so that the window opens in it rather than flashing white.
    const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    for (const colour of ['background_color', 'theme_color']) {
      const [r, g, b] = manifest[colour].match(/^#(..)(..)(..)$/).slice(1).map((c) => parseInt(c, 16));
      assert.equal(`rgb(${r}, ${g}, ${b})`, background, colour);
    }

    // Relative addresses resolve against the manifest's own, so the app is the folder it was
    // installed from on any server.
    const scope = new URL(manifest.scope, href).href;
    const start = new URL(manifest.start_url, href).href;
    assert.equal(scope, site.url);
    assert.ok(start.startsWith(scope), `start_url ${start} lies outside the scope ${scope}`);
    const startPage = await fetch(start);
    assert.equal(startPage.status, 200);
    assert.match(await startPage.text(), /<title>Tromplet<\/title>/);

    // A small icon for lists and a large one (at least 144 pixels) that browsers ask for to install.
    assert.ok(manifest.icons.length >= 2, `icons: ${JSON.stringify(manifest.icons)}`);
    const sizes = [];
    for (const icon of manifest.icons) {
      const file = await fetch(new URL(icon.src, href));
      assert.equal(file.status, 200, icon.src);
      assert.equal(file.headers.get('content-type'), icon.type, icon.src);
      assert.equal(pngSize(Buffer.from(await file.arrayBuffer())), icon.sizes, icon.src);
      sizes.push(Number(icon.sizes.split('x')[0]));
    }
    assert.ok(sizes.some((s) => s <= 64) && sizes.some((s) => s >= 144), `icon sizes ${sizes}`);
    assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  } finally {
    await context.close();
    await site.stop();
  }
});

// The worker as the build writes it: web/WriteWorker.cmake run on a site of a few files.
function writeWorker(site) {
  execFileSync('cmake', [`-DSITE=${site}`, `-DTEMPLATE=${join(Source, 'web', 'sw.js')}`,
    '-P', join(Source, 'web', 'WriteWorker.cmake')]);
  const worker = readFileSync(join(site, 'sw.js'), 'utf8');
  const files = worker.match(/^const Files = `\n([^`]*)`/m)[1].trim().split('\n');
  return { id: worker.match(/^const Build = '([^']*)';$/m)[1], files, worker };
}

test('the worker keeps every file of the site, and its id changes with any of them', () => {
  const site = join(work, 'written');
  mkdirSync(join(site, 'icons'), { recursive: true });
  const Files = ['index.html', 'page.js', 'tromplet.wasm', 'icons/tromplet-48.png'];
  for (const f of Files) writeFileSync(join(site, f), `the first ${f}`);
  const first = writeWorker(site);
  assert.deepEqual(first.files.sort(), ['./', 'icons/tromplet-48.png', 'page.js', 'tromplet.wasm']);
  assert.match(first.id, /^[0-9a-f]{16}$/);
  // Written again over an unchanged site, the worker is the same to the byte, and the browser
  // leaves the kept files be.
  assert.equal(writeWorker(site).worker, first.worker);

  let previous = first.id;
  for (const f of Files) {
    writeFileSync(join(site, f), `the second ${f}`);
    const { id } = writeWorker(site);
    assert.notEqual(id, previous, `the id stayed when ${f} changed`);
    previous = id;
  }
  // A file added to the site, as another part of the build may add one, is kept too.
  writeFileSync(join(site, 'controls.js'), 'new');
  const added = writeWorker(site);
  assert.ok(added.files.includes('controls.js'), `kept: ${added.files}`);
  assert.notEqual(added.id, previous);
});
