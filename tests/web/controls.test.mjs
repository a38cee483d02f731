// The page's own controls, used as a person with a finger, a mouse or the keyboard alone would:
// every button does what its key or the mouse does, Tab and Enter reach them all, selecting text
// leaves the toy alone, and a screen reader hears each changed value once.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import { atRest, browserSession, controls, moved, openToy, pages, panelText, settingLabel, settingText,
  waitFor, watchCanvas, workFolder } from './browser.mjs';

const session = browserSession();
const work = workFolder();

// Waits for the panel's value of the setting Name to read other than Before, and returns it.
async function valueChange(page, name, before, what) {
  let now;
  await waitFor(10, async () => (now = await settingText(page, name)) !== before,
    async () => `${name} still reads '${before}' after ${what}`);
  return now;
}

// Each key of the program, the button that does what it does, and the setting it changes: as
// the list names them, every tuning key and the switches but the panel's own.
async function keys() {
  const list = await controls();
  return [
    ...list.tuning.flatMap((t) => [[t.raise, `Raise ${t.what}`, t.name], [t.lower, `Lower ${t.what}`, t.name]]),
    ...list.switches.filter((s) => !s.panel).map((s) => [s.key, s.what.charAt(0).toUpperCase() + s.what.slice(1), s.name]),
  ];
}

// A button by the start of its name: its words, then its key in brackets if it has one.
const button = (page, name) => page.getByRole('button', { name: new RegExp(`^${name}( \\(|$)`) });

// The autopilot takes over after 25 s without the mouse, and while its swings last the trail's
// rows read the swing's own values. From now on window.autopilotCame tells whether it drove or
// swung the camera on this page, as the program tells the page.
async function watchAutopilot(page) {
  await page.evaluate(async () => {
    window.autopilotCame = false;
    const channel = await import('./channel.js');
    channel.on('scene', (autopilot, push, viewAngle, swinging) => {
      if (autopilot || swinging) window.autopilotCame = true;
    });
  });
}

test('every button changes its row of the panel exactly as its key does', async () => {
  let { page, faults } = await openToy(session);
  await watchAutopilot(page);
  const list = await keys();
  assert.equal(list.length, 27, 'the keys with a button and a row of their own');
  for (const [key, name, setting] of list) {
    // A busy machine can take more than the autopilot's 25 s over the rows: a row it came during
    // is done again on a new toy.
    for (let attempt = 1; ; attempt++) {
      const before = await settingText(page, setting);
      await page.keyboard.press(key);
      const byKey = await valueChange(page, setting, before, `the key ${key}`);
      await button(page, name).click();
      const byButton = await valueChange(page, setting, byKey, `the button '${name}'`);
      if (await page.evaluate(() => window.autopilotCame)) {
        assert.ok(attempt < 3, `the autopilot came during the row of ${setting} three times`);
        assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
        await page.close();
        ({ page, faults } = await openToy(session));
        await watchAutopilot(page);
        continue;
      }
      // A switch turns back; a value moves by the key's step again.
      const switched = (await controls()).switches.some((s) => s.key === key);
      const expected = switched ? Number(before) : 2 * Number(byKey) - Number(before);
      assert.ok(Math.abs(Number(byButton) - expected) < 1e-9,
        `'${name}' took ${setting} from '${byKey}' to '${byButton}'; the key ${key} took it from '${before}' to '${byKey}'`);
      break;
    }
  }

  // The panel's switch: the short panel, then the full one again.
  await page.keyboard.press('i');
  const panelLabel = await settingLabel('panel');
  await waitFor(10, async () => (await panelText(page)).trimEnd() === `Tromplet\n\n${panelLabel}0`,
    async () => `after i the panel reads ${JSON.stringify(await panelText(page))}`);
  await button(page, 'Status panel').click();
  await waitFor(10, async () => (await settingText(page, 'stiffness')) !== undefined,
    async () => `the status panel button did not bring the full panel back: ${JSON.stringify(await panelText(page))}`);

  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();

  // The swings: left and then right brings the camera back where it was. The hopper may have
  // drifted meanwhile, so the floor's near edge, below it, is what is compared. On a toy of its
  // own: the values the rows above passed through (less gravity, more push) can leave the hopper
  // bouncing for longer than a busy machine gives it to come to rest.
  ({ page, faults } = await openToy(session));
  const rest = await atRest(page, join(work, 'swing-rest'));
  const swing = async (name, shot, from) => {
    await button(page, name).click();
    // The picture is compared once the swing has begun and the picture stands still again.
    await watchCanvas(page, join(work, `${shot}-start`), 10, (s) => moved({ file: from }, s[s.length - 1]));
    return atRest(page, join(work, shot));
  };
  const nearEdge = (file) => ({ file: `${file}[800x70+0+530]` });
  const left = await swing('Swing left', 'swing-left', rest);
  assert.ok(moved(nearEdge(rest), nearEdge(left)), 'Swing left did not swing the camera');
  const back = await swing('Swing right', 'swing-back', left);
  assert.ok(!moved(nearEdge(rest), nearEdge(back)), 'Swing right after Swing left did not bring the camera back');

  // The push, held while the button is held down.
  const box = await button(page, 'Push').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  // Up to 15 s, as long as a busy machine may take to show it; the watch ends once it shows.
  const held = await watchCanvas(page, join(work, 'push-button'), 15, (s) => moved({ file: back }, s[s.length - 1]));
  await page.mouse.up();
  assert.ok(moved({ file: back }, held[held.length - 1]), 'holding Push did not push the hopper');

  // Quit ends the program as q does.
  await button(page, 'Quit').click();
  await page.locator('#stopped').waitFor({ state: 'visible', timeout: 10000 });
  assert.equal(await button(page, 'Quit').isDisabled(), true, 'the buttons still act after the end');
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('with the keyboard alone: Tab reaches every control, Enter and Space work them', async () => {
  const { page, faults } = await openToy(session);
  await waitFor(10, async () => await button(page, 'Quit').isVisible() && !(await button(page, 'Quit').isDisabled()),
    async () => 'the buttons stay off or hidden');
  // Tab from the top of the page through to the last control.
  const visited = [];
  for (let i = 0; i < 60; i++) {
    await page.keyboard.press('Tab');
    const name = await page.evaluate(() => document.activeElement?.getAttribute('aria-label') ||
      document.activeElement?.textContent);
    visited.push(name);
    if (/^Quit/.test(name)) break;
  }
  const controls = await page.locator('#tuning button, #actions button').evaluateAll((all) =>
    all.map((b) => b.getAttribute('aria-label') || b.textContent));
  assert.equal(controls.length, 32, `the controls: ${JSON.stringify(controls)}`);
  assert.deepEqual(visited.filter((name) => controls.includes(name)), controls, 'Tab visits every control in order');

  // Back to the stiffness: Enter raises it, Space too, and Space on the lower button lowers it.
  while (!/^Raise leg stiffness/.test(await page.evaluate(() => document.activeElement.getAttribute('aria-label')))) {
    await page.keyboard.press('Shift+Tab');
  }
  await page.keyboard.press('Enter');
  let value = await valueChange(page, 'stiffness', '250.000000', 'Enter');
  assert.equal(value, '251.000000');
  await page.keyboard.press('Space');
  value = await valueChange(page, 'stiffness', value, 'Space');
  assert.equal(value, '252.000000');
  // Back past the value's field to the lower button.
  await page.keyboard.press('Shift+Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'field-stiffness');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Space');
  assert.equal(await valueChange(page, 'stiffness', value, 'Space on the lower button'), '251.000000');
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// On a toy of its own: the Tab presses above may take a busy machine past the autopilot's 25 s,
// and its pushes would keep the hopper from coming to rest.
test('held with the space bar, Push pushes the hopper', async () => {
  const { page, faults } = await openToy(session);
  const rest = await atRest(page, join(work, 'keyboard-rest'));
  await button(page, 'Push').focus();
  await page.keyboard.down(' ');
  const held = await watchCanvas(page, join(work, 'keyboard-push'), 15, (s) => moved({ file: rest }, s[s.length - 1]));
  // What the page was doing, should the push not show.
  const state = await page.evaluate(() => ({
    focus: document.activeElement?.getAttribute('aria-label') || document.activeElement?.textContent,
    held: document.activeElement?.classList.contains('held'),
    visibility: document.visibilityState,
    panel: document.getElementById('panel').textContent,
  }));
  await page.keyboard.up(' ');
  assert.ok(moved({ file: rest }, held[held.length - 1]),
    `holding Space on Push did not push the hopper in ${held[held.length - 1].at} s: ${JSON.stringify(state)}`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('selecting the panel\'s text with the mouse leaves the picture alone', async () => {
  // The autopilot, which moves the picture, may come first on a busy machine: then a new toy.
  for (let attempt = 1; ; attempt++) {
    const { page, faults } = await openToy(session);
    await watchAutopilot(page);
    const rest = await atRest(page, join(work, 'select-rest'));
    const panel = await page.locator('#panel').boundingBox();
    await page.mouse.move(panel.x + 10, panel.y + 10);
    await page.mouse.down();
    for (let i = 1; i <= 10; i++) await page.mouse.move(panel.x + 10 + i * 20, panel.y + 10 + i * 25);
    await page.mouse.up();
    assert.match(await page.evaluate(() => String(getSelection())), /Tromplet/, 'the drag selected no text');
    // Long enough for a press that reached the program to show: a push lifts the hopper at once.
    await pages(page, 60);
    const after = join(work, 'select-after.png');
    await page.locator('#canvas').screenshot({ path: after });
    const came = await page.evaluate(() => window.autopilotCame);
    assert.ok(!came || attempt < 3, 'the autopilot came before the check three times');
    if (!came) assert.ok(!moved({ file: rest }, { file: after }), 'selecting text moved the picture');
    assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
    await page.close();
    if (!came) break;
  }
});

test('a screen reader hears a changed value once, and the canvas has a text alternative', async () => {
  const { page, faults } = await openToy(session);
  const canvas = page.locator('#canvas');
  assert.equal(await canvas.getAttribute('role'), 'img');
  assert.match(await canvas.getAttribute('aria-label'), /hopper/);
  // The panel is not live: its running rows would be read out many times a second.
  assert.equal(await page.locator('#panel').getAttribute('aria-live'), null);
  await page.evaluate(() => {
    window.heard = [];
    const region = document.getElementById('announce');
    new MutationObserver(() => { if (region.textContent) window.heard.push(region.textContent); })
      .observe(region, { childList: true, subtree: true, characterData: true });
  });
  const cases = [
    { act: () => page.keyboard.press('K'), says: 'Stiffness 251' },
    { act: () => button(page, 'Lower mass').click(), says: 'Mass 0.9' },
    { act: () => page.keyboard.press('t'), says: 'Floor picture off' },
  ];
  for (const c of cases) {
    await page.evaluate(() => { window.heard = []; });
    await c.act();
    await waitFor(10, async () => (await page.evaluate(() => window.heard)).length > 0,
      async () => `nothing was said for '${c.says}'`);
    // Time for any repeat to come. What a setting did to the hop follows it about 2 s later, in
    // other words, and may come in this window or the next.
    await page.waitForTimeout(1500);
    const heard = await page.evaluate(() => window.heard);
    assert.equal(heard.filter((words) => words === c.says).length, 1, JSON.stringify(heard));
  }
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});
