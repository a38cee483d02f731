// The hop in words, in sound and in a picture: Describe says what the hopper does, the sound
// exists only once asked for and stands still with the toy, and Save picture saves the canvas.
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
