// A setup shared as a link: the address's values start the toy, the address follows the keys with
// the values that differ from the start, the same address opened again shows the same panel, and
// a value the program does not take is named on the page while the rest still start.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { browserSession, controls, openToy as open, panelText, settingLabel, settingText,
  waitFor } from './browser.mjs';

const session = browserSession();

// Every setting of the list that the panel shows, by its name: { stiffness: '250.000000', ... }.
async function setupRows(page) {
  const list = await controls();
  const names = [...list.tuning, ...list.switches.filter((s) => !s.panel)].map((e) => e.name);
  return Object.fromEntries(await Promise.all(names.map(async (n) => [n, await settingText(page, n)])));
}

const openToy = (query) => open(session, `index.html${query}`);

const search = (page) => new URL(page.url()).search;

async function addressIs(page, expected) {
  await waitFor(10, async () => search(page) === expected,
    async () => `the address reads '${search(page)}', expected '${expected}'`);
}

test('a link with values starts the toy with them, and the address keeps them', async () => {
  const { page, faults } = await openToy('?stiffness=400&mass=0.5&level-of-detail=20&textures=0&speed=0.25');
  const rows = await setupRows(page);
  assert.equal(rows.stiffness, '400.000000');
  assert.equal(rows.mass, '0.500000');
  assert.equal(rows['level-of-detail'], '20');
  assert.equal(rows.textures, '0');
  assert.equal(rows.damping, '10.000000', 'a value the link does not name starts at its default');
  assert.equal(await page.locator('#speed').inputValue(), '0.25');
  await addressIs(page, '?level-of-detail=20&stiffness=400&mass=0.5&textures=0&speed=0.25');
  assert.equal(await page.locator('#command').textContent(),
    'tromplet --level-of-detail 20 --stiffness 400 --mass 0.5 --textures 0 --speed 0.25');
  assert.ok(await page.locator('#refused').isHidden(), 'a refusal shown for a link without one');
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('after K K m the address carries exactly those changes, and opened anew shows the same panel', async () => {
  const context = await session.browser.newContext();
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: session.url });
  const { page, faults } = await openToy('');
  await addressIs(page, '');
  const entries = await page.evaluate(() => history.length);
  for (const key of ['K', 'K', 'm']) await page.keyboard.press(key);
  await addressIs(page, '?stiffness=252&mass=0.9');
  assert.equal(await page.evaluate(() => history.length), entries, 'the keys added history entries');
  assert.equal(await page.locator('#command').textContent(), 'tromplet --stiffness 252 --mass 0.9');
  // The panel is drawn with the next frame, which may come after the address has changed.
  let before;
  await waitFor(10, async () => {
    before = await setupRows(page);
    return before.stiffness === '252.000000' && before.mass === '0.900000';
  }, async () => `after K K m the panel reads ${JSON.stringify(before)}`);

  // The button copies the address as it is.
  const copier = await context.newPage();
  await copier.goto(page.url());
  await waitFor(30, async () => !(await copier.locator('#copy-link').isDisabled()),
    async () => 'the link stays off in the new page');
  await copier.locator('#copy-link').click();
  await waitFor(10, async () => (await copier.locator('#copied').textContent()) === 'Link copied',
    async () => `the status reads '${await copier.locator('#copied').textContent()}'`);
  const copied = await copier.evaluate(() => navigator.clipboard.readText());
  assert.equal(new URL(copied).search, '?stiffness=252&mass=0.9');
  await copier.close();

  const { page: again, faults: againFaults } = await openToy(search(page));
  assert.deepEqual(await setupRows(again), before);
  await addressIs(again, '?stiffness=252&mass=0.9');
  assert.deepEqual([...faults, ...againFaults], [], 'console errors, warnings or failed requests');
  await again.close();
  await page.close();
  await context.close();
});

test('a value the program does not take is named on the page; the rest start and nothing fails', async () => {
  const { page, faults } = await openToy('?mass=0&bogus=1&stiffness=300&level-of-detail=12.5');
  const refused = page.locator('#refused');
  await waitFor(10, async () => await refused.isVisible(), async () => 'no refusal on the page');
  assert.equal(await refused.getAttribute('role'), 'status');
  assert.deepEqual((await refused.innerText()).trim().split('\n'), [
    "The address's mass was left out: mass takes a number of at least 0.05, not '0'.",
    "The address names 'bogus', which is not a setting: it was left out.",
    "The address's level-of-detail was left out: level-of-detail takes a whole number of at " +
      "least 10, not '12.5'.",
  ]);
  const rows = await setupRows(page);
  assert.equal(rows.stiffness, '300.000000');
  assert.equal(rows.mass, '1.000000');
  assert.equal(rows['level-of-detail'], '40');
  await addressIs(page, '?stiffness=300');
  // The toy runs on: a key still changes its row.
  await page.keyboard.press('M');
  await waitFor(10, async () => (await setupRows(page)).mass === '1.100000',
    async () => `after M the mass reads ${(await setupRows(page)).mass}`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('a link with the panel off starts with the short panel, and i brings the full one', async () => {
  const { page, faults } = await openToy('?panel=0&stiffness=260');
  assert.equal((await panelText(page)).trimEnd(), `Tromplet\n\n${await settingLabel('panel')}0`);
  await addressIs(page, '?stiffness=260&panel=0');
  await page.keyboard.press('i');
  await waitFor(10, async () => (await setupRows(page)).stiffness === '260.000000',
    async () => `after i the panel reads ${JSON.stringify(await panelText(page))}`);
  await addressIs(page, '?stiffness=260');
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('a typed value is taken as the address takes it, a refused one says why beside its field, and one button brings the defaults back', async () => {
  const { page, faults } = await openToy('?stiffness=300');
  const field = (name) => page.locator(`#field-${name}`);
  const reason = (name) => page.locator(`#reason-${name}`);
  const type = async (name, text) => {
    await field(name).fill(text);
    await field(name).press('Enter');
  };
  const rowsAre = async (expected) => waitFor(10, async () => {
    const rows = await setupRows(page);
    return Object.entries(expected).every(([name, text]) => rows[name] === text);
  }, async () => `the panel reads ${JSON.stringify(await setupRows(page))}, expected ${JSON.stringify(expected)}`);

  // Each field names its unit and its limits.
  assert.equal(await field('stiffness').inputValue(), '300');
  assert.equal(await field('stiffness').getAttribute('aria-label'), 'Leg stiffness in N/m');
  assert.equal(await page.locator('.tune[data-setting="mass"] .limits').textContent(), 'at least 0.05');
  assert.equal(await page.locator('.tune[data-setting="mass"] .unit').textContent(), 'kg');

  // Damping from 10 to 0 in one go, as ?damping=0 would.
  await type('damping', '0');
  await rowsAre({ damping: '0.000000', stiffness: '300.000000' });
  await addressIs(page, '?stiffness=300&damping=0');
  assert.ok(await reason('damping').isHidden());

  // Refused with the words the address's refusal uses; the value stays, the text stays to mend.
  const refusals = [
    ['mass', '0', "Mass takes a number of at least 0.05, not '0'."],
    ['level-of-detail', '12.5', "Level of detail takes a whole number of at least 10, not '12.5'."],
    ['stiffness', '3OO', "Leg stiffness takes a number, not '3OO'."],
  ];
  for (const [name, text, said] of refusals) {
    await type(name, text);
    await waitFor(10, async () => (await reason(name).textContent()) === said,
      async () => `beside ${name} after '${text}': '${await reason(name).textContent()}'`);
    assert.equal(await field(name).getAttribute('aria-invalid'), 'true');
    assert.equal(await field(name).inputValue(), text);
  }
  await rowsAre({ mass: '1.000000', 'level-of-detail': '40', stiffness: '300.000000' });
  await addressIs(page, '?stiffness=300&damping=0');

  // Mended, the reason goes; a key then moves the field with the panel. A key typed in a field
  // is the field's.
  await type('mass', '0.5');
  await rowsAre({ mass: '0.500000' });
  assert.ok(await reason('mass').isHidden());
  assert.equal(await field('mass').getAttribute('aria-invalid'), null);
  await field('mass').press('M');
  assert.equal(await field('mass').inputValue(), '0.5M');
  await type('mass', '0.5');
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press('M');
  await waitFor(10, async () => (await field('mass').inputValue()) === '0.6',
    async () => `after M the mass field reads '${await field('mass').inputValue()}'`);

  // Every setting at its default, the address empty, the refusals gone.
  await page.locator('#reset-settings').click();
  await rowsAre({ damping: '10.000000', stiffness: '250.000000', mass: '1.000000', 'level-of-detail': '40' });
  await addressIs(page, '');
  assert.equal(await field('stiffness').inputValue(), '250');
  assert.ok(await reason('level-of-detail').isHidden());
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});
