// The hop in words, in sound and in a picture: Describe says what the hopper does, the running
// commentary keeps its rules through a minute of the autopilot, the sound exists only once asked
// for and stands still with the toy, and Save picture saves the canvas.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';

import { atRest, browserSession, openToy, pages, pushFor, pushThenClick, waitFor, workFolder }
  from './browser.mjs';

const session = browserSession();
const work = workFolder();

// What the live region says just after Describe is pressed, by Press. It is read in the page as
// the click ends: two seconds on, the commentary may say something else there.
async function described(page, press = () => page.locator('#describe').click()) {
  await page.evaluate(() => {
    window.described = null;
    document.addEventListener('click', (event) => {
      if (event.target.id === 'describe' && window.described === null) {
        window.described = document.getElementById('announce').textContent;
      }
    });
  });
  await press();
  await waitFor(5, async () => (await page.evaluate(() => window.described)) !== null,
    async () => 'Describe was not pressed');
  const words = await page.evaluate(() => window.described);
  assert.notEqual(words, '', 'Describe said nothing');
  return words;
}

test('Describe says the hopper stands still at first and hops after a push', async () => {
  const { page, faults } = await openToy(session);
  // The hopper drops onto its leg at the start and settles.
  await atRest(page, join(work, 'start'));
  assert.match(await described(page), /^The hopper stands still, in the middle of the floor\. The camera looks from where it started\. No push\.$/);

  // Pushed for a while, and described just after the push lets go, while it still hops.
  const words = await described(page, () => pushThenClick(page, 150, 1, '#describe'));
  assert.match(words, /^The hopper hops [0-9.]+ times a second, its foot [0-9.]+ metres? off the floor, (in the middle of the floor|near the \w+ edge)\./, words);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// From the page's first script on, window.heard keeps each text the page puts in its live
// region, with when (performance.now()): { at, text }. It is read as the text is set, not in a
// MutationObserver, whose callback comes only at the end of the page's task, after the program's
// whole frame, and would make a gap between two messages look shorter than it was.
function recordRegion(page) {
  return page.addInitScript(() => {
    window.heard = [];
    const content = Object.getOwnPropertyDescriptor(Node.prototype, 'textContent');
    Object.defineProperty(Node.prototype, 'textContent', {
      ...content,
      set(text) {
        if (this.id === 'announce' && text !== '') {
          window.heard.push({ at: performance.now(), text: String(text) });
        }
        content.set.call(this, text);
      },
    });
  });
}

const Summary = /^Hopping [0-9.]+ times a second, .+ high\.$/;
const StartedHopping = 'The hopper started hopping.';
const CameToRest = 'The hopper came to rest.';
// The commentary reads its clock a moment before the words reach the region, and the page's clock
// counts in tenths of a millisecond: a gap kept to the millisecond may read a tick short.
const Tick = 1;

// What a message says of the hop: true that it hops, false that it rests, null nothing.
function saysHops(text) {
  if (Summary.test(text) || text === StartedHopping || /^Hops (higher|lower|as high as before): /.test(text)) {
    return true;
  }
  return text === CameToRest || text === 'The hopper still stands still.' ? false : null;
}

// The commentary's rules over Heard (oldest first): a line for each time one is broken.
function brokenRules(heard) {
  const said = (m) => `${(m.at / 1000).toFixed(3)} s "${m.text}"`;
  const broken = [];
  let summary = null;
  let hops = null;
  heard.forEach((m, i) => {
    const last = heard[i - 1];
    if (last && m.at - last.at < 2000 - Tick) broken.push(`within 2 s: ${said(last)}, ${said(m)}`);
    // This one and the fifteen before it, all within a minute.
    const first = heard[i - 15];
    if (first && m.at - first.at < 60000 - Tick) broken.push(`16 within a minute: ${said(first)} to ${said(m)}`);
    if (Summary.test(m.text)) {
      if (summary && m.at - summary.at < 4000) broken.push(`summaries within 4 s: ${said(summary)}, ${said(m)}`);
      summary = m;
    }
    if ((m.text === StartedHopping && hops === true) || (m.text === CameToRest && hops === false)) {
      broken.push(`stale news: ${said(m)}, the last heard of the hop says so already`);
    }
    hops = saysHops(m.text) ?? hops;
  });
  return broken;
}

test('the commentary keeps its rules through a minute of the autopilot', async () => {
  const { page, faults } = await openToy(session, '', session.browser, recordRegion);
  const heard = () => page.evaluate(() => window.heard);
  const listed = (list) => list.map((m) => `  ${(m.at / 1000).toFixed(3)} s ${m.text}`).join('\n') || '  nothing';
  // Left alone, the toy hands over to the autopilot after 25 s of its time.
  const tookOver = async () => (await heard()).find((m) => m.text === 'The autopilot took over.');
  await waitFor(180, async () => (await tookOver()) !== undefined, async () =>
    `the autopilot did not take over; the region heard:\n${listed(await heard())}\n` +
    `and holds "${await page.locator('#announce').textContent()}"`);
  const start = (await tookOver()).at;
  const elapsed = () => page.evaluate((start) => performance.now() - start, start);
  await waitFor(180, async () => (await elapsed()) >= 60000, async () =>
    `the page's clock went ${await elapsed()} ms in the minute`);

  const record = await heard();
  const minute = record.filter((m) => m.at > start);
  assert.ok(minute.length >= 3, `${minute.length} messages in the minute of the autopilot:\n${listed(record)}`);
  assert.deepEqual(brokenRules(record), [], `the commentary heard:\n${listed(record)}`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('the sound makes no audio until asked, and stands still while the toy is paused', async () => {
  const { page, faults } = await openToy(session, '', session.browser, (page) => page.addInitScript(() => {
    window.audioContexts = [];
    const Original = window.AudioContext;
    window.AudioContext = class extends Original {
      constructor(...args) {
        super(...args);
        window.audioContexts.push(this);
      }
    };
  }));
  await pushFor(page, 30);
  assert.equal(await page.evaluate(() => window.audioContexts.length), 0, 'audio before the sound was asked for');

  const sound = page.locator('#sound');
  await sound.click();
  assert.equal(await sound.getAttribute('aria-pressed'), 'true');
  assert.equal(await page.evaluate(() => window.audioContexts.length), 1);
  const state = () => page.evaluate(() => window.audioContexts[0].state);
  await waitFor(10, async () => (await state()) === 'running', async () => `the sound is ${await state()}`);

  await page.locator('#pause').click();
  await waitFor(10, async () => (await state()) === 'suspended', async () => `paused, the sound is ${await state()}`);
  await page.locator('#pause').click();
  await waitFor(10, async () => (await state()) === 'running', async () => `resumed, the sound is ${await state()}`);
  await sound.click();
  await waitFor(10, async () => (await state()) === 'suspended', async () => `turned off, the sound is ${await state()}`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('Save picture saves a PNG of the canvas as it stands, paused too', async () => {
  const { page, faults } = await openToy(session, '?stiffness=300');
  await pages(page, 30);
  await page.locator('#pause').click();
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#save-picture').click()]);
  assert.match(download.suggestedFilename(), /^tromplet-\d{4}-\d\d-\d\d-\d{4}-stiffness-300\.png$/);
  const file = join(work, 'saved.png');
  await download.saveAs(file);
  const [width, height, colours] = execFileSync('identify', ['-format', '%w %h %k', file], { encoding: 'utf8' })
    .split(' ').map(Number);
  assert.deepEqual([width, height], [800, 600], 'the picture is not the canvas\'s size');
  assert.ok(colours > 100, `the picture has ${colours} colours`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});
