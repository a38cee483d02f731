// The plots and the data beside the picture: shown, they draw the hop from the program's samples
// and follow the toy's time (paused they stand still, a step moves them one frame); their words
// give the latest values; "Download data" saves the kept samples as CSV after the setup's lines;
// on a phone the picture, the time controls, Look back and the chosen plot are on the screen together.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { browserSession, controls, openToy, pages, pushFor, quiet, recordSamples, samplesTold, waitFor,
  workFolder } from './browser.mjs';

const session = browserSession();
const work = workFolder();

const plotsShot = async (page, name) => {
  const file = join(work, `${name}.png`);
  await page.locator('#plots').screenshot({ path: file });
  return readFileSync(file);
};

test('shown, the plots draw the hop and follow the toy: paused they stand, a step moves them a frame', async () => {
  const { page, faults } = await openToy(session);
  await recordSamples(page);
  const show = page.locator('#show-plots');
  assert.equal(await page.locator('#plots').isVisible(), false, 'the plots are shown before they are asked for');
  await show.click();
  assert.equal(await show.getAttribute('aria-pressed'), 'true');
  await waitFor(20, async () => (await page.locator('#plots canvas').count()) === 4 &&
    /hip height [-0-9.]+ metres/.test(await page.locator('#plots-text').textContent()),
  async () => `the plots did not draw: ${await page.locator('#plots-text').textContent()}`);

  await page.locator('#pause').click();
  await quiet(page);
  const paused = await samplesTold(page);
  const pausedShot = await plotsShot(page, 'plots-paused');
  await page.waitForTimeout(1000);
  assert.deepEqual(await samplesTold(page), paused, 'samples came while paused');
  assert.ok(pausedShot.equals(await plotsShot(page, 'plots-paused-later')), 'the plots moved while paused');

  await page.locator('#step').click();
  await waitFor(10, async () => (await samplesTold(page)).count > paused.count, async () => 'a step brought no samples');
  // The step's samples may come in more than one telling: it is whole once the toy stands again.
  await quiet(page);
  const stepped = await samplesTold(page);
  // One frame of the toy's time, 1/60 s, as steps of a millisecond or more.
  assert.ok(stepped.newest - paused.newest > 0.010 && stepped.newest - paused.newest < 0.025,
    `a step moved the toy's time by ${stepped.newest - paused.newest} s`);
  assert.ok(stepped.count - paused.count <= 17, `a step brought ${stepped.count - paused.count} samples`);
  await waitFor(10, async () => !pausedShot.equals(await plotsShot(page, 'plots-stepped')),
    async () => 'the plots did not move with the step');
  const text = await page.locator('#plots-text').textContent();
  assert.match(text, new RegExp(`to ${Number(Math.max(stepped.newest, 10).toFixed(1))} seconds`), text);

  await show.click();
  assert.equal(await page.locator('#plots').isVisible(), false, 'Hide plots left them shown');
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// At a quarter speed the toy's time, and with it the samples, runs at a quarter of real time,
// and the plots still show 10 s of it.
test('at a quarter speed the samples follow the toy\'s time and the plots span 10 s of it', async () => {
  const { page, faults } = await openToy(session);
  await page.locator('#speed').selectOption('0.25');
  await page.locator('#show-plots').click();
  await pages(page, 5);
  // Each telling's newest sample against when it came, over 100 pages of the panel.
  const told = await page.evaluate(async () => {
    const channel = await import('./channel.js');
    const times = [];
    channel.on('samples', (values, count, columns) => {
      times.push([performance.now() / 1000, values[(count - 1) * columns]]);
    });
    await new Promise((resolve) => {
      let left = 100;
      channel.on('panel', () => { if (--left === 0) resolve(); });
    });
    return times;
  });
  const [[realFrom, toyFrom], [realTo, toyTo]] = [told[0], told.at(-1)];
  const rate = (toyTo - toyFrom) / (realTo - realFrom);
  assert.ok(realTo - realFrom > 2, `the samples came over ${realTo - realFrom} s only`);
  assert.ok(rate > 0.2 && rate < 0.3, `the toy's time ran at ${rate} of real time at a quarter speed`);
  await waitFor(10, async () => /From [0-9.]+ to [0-9.]+ seconds/.test(await page.locator('#plots-text').textContent()),
    async () => 'the plots did not draw');
  const [, from, to] = /From ([0-9.]+) to ([0-9.]+) seconds/.exec(await page.locator('#plots-text').textContent());
  assert.equal(Number(to) - Number(from), 10, `the plots span ${from} to ${to} s`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('Download data saves every kept sample as CSV, after the version, the settings and the link', async () => {
  const { page, faults } = await openToy(session, '?stiffness=300');
  await recordSamples(page);
  await waitFor(20, async () => (await samplesTold(page)).newest > 1, async () => 'no second of samples');
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#download').click()]);
  assert.match(download.suggestedFilename(), /^tromplet-\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d\.csv$/);
  const file = join(work, 'data.csv');
  await download.saveAs(file);
  const lines = readFileSync(file, 'utf8').trimEnd().split('\n');
  const header = lines.filter((line) => line.startsWith('#'));
  const { measure, tuning, switches, speed } = await controls();
  assert.equal(header[0], `# tromplet ${measure.version}`);
  for (const entry of [...tuning, ...switches, speed]) {
    assert.ok(header.some((line) => line.startsWith(`# ${entry.name},`)), `no line for ${entry.name}`);
  }
  assert.ok(header.includes('# stiffness,300'), header.join('\n'));
  assert.equal(header.at(-1), '# link,index.html?stiffness=300');
  // A column the program does not measure is a mistake said by name, not another column read.
  const unknown = await page.evaluate(async () => {
    const history = await import('./history.js');
    try {
      return String(history.column('damper_taken_j'));
    } catch (error) {
      return error.message;
    }
  });
  assert.equal(unknown, "the program measures no column named 'damper_taken_j'");
  // Every number as the desktop writes it: written again by the desktop's writer, the file is the
  // same to the byte.
  const rewritten = spawnSync(process.env.TROMPLET_CSV_REWRITE, [file], { encoding: 'utf8' });
  assert.equal(rewritten.status, 0, rewritten.stderr);
  const desktop = rewritten.stdout.split('\n');
  const differ = readFileSync(file, 'utf8').split('\n').findIndex((line, i) => line !== desktop[i]);
  assert.equal(differ, -1, `line ${differ + 1} the desktop writes as ${desktop[differ]}`);
  const [columns, ...rows] = lines.slice(header.length);
  assert.deepEqual(columns.split(','), measure.columns);
  assert.ok(rows.length > 100, `${rows.length} rows`);
  let last = -Infinity;
  for (const row of rows) {
    const values = row.split(',').map(Number);
    assert.equal(values.length, measure.columns.length, row);
    assert.ok(values.every(Number.isFinite), row);
    assert.ok(values[0] > last, `time goes back or stands at ${row}`);
    last = values[0];
  }
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// The energy display as shown: each line's amount, signed as it enters the balance, and the
// times of its start and end.
const shownEnergy = (page) => page.evaluate(() => {
  const amount = (id) => Number(document.querySelector(`#energy-${id} .amount`).textContent);
  const sign = (id) => (document.querySelector(`#energy-${id} .sign`).textContent === '−' ? -1 : 1);
  const when = (id) => Number(/([-0-9.]+) s/.exec(document.querySelector(`#energy-${id} .when`).textContent)?.[1]);
  const flows = ['push', 'leg-damper', 'horizontal-damper', 'switches', 'limits', 'keys'];
  const parts = document.querySelector('#energy-parts .amount').textContent.match(/-?[0-9.]+/g).map(Number);
  return { start: amount('start'), now: amount('now'), from: when('start'), to: when('now'),
    flows: flows.map((id) => sign(id) * amount(id)), parts,
    text: document.querySelector('#energy').innerText };
});

test('the energy display adds up, start and flows to now, and follows the moment looked back at', async () => {
  const { page, faults } = await openToy(session);
  await page.locator('#show-plots').click();
  await waitFor(20, async () => (await page.locator('#plots canvas').count()) === 4, async () => 'no plots');
  await pushFor(page, 60);
  const addsUp = (shown, what) => {
    // Each amount is rounded to a thousandth: the sum is off by at most half of one a line.
    const sum = shown.flows.reduce((all, flow) => all + flow, shown.start);
    assert.ok(Math.abs(sum - shown.now) <= 0.0005 * (shown.flows.length + 2),
      `${what}: ${shown.start} + flows ${shown.flows} = ${sum}, not ${shown.now}:\n${shown.text}`);
    const parts = shown.parts.reduce((all, part) => all + part, 0);
    assert.ok(Math.abs(parts - shown.now) <= 0.0005 * 4, `${what}: the parts ${shown.parts} are not ${shown.now}`);
  };
  await waitFor(10, async () => (await shownEnergy(page)).flows[0] > 0, async () => 'the push gave nothing');
  const live = await shownEnergy(page);
  addsUp(live, 'running');
  assert.ok(live.flows[1] < 0, `the leg's damper took nothing: ${live.text}`);

  await page.locator('#pause').click();
  await quiet(page);
  const paused = await shownEnergy(page);
  addsUp(paused, 'paused');
  const slider = page.locator('#replay');
  await waitFor(10, async () => !(await slider.isDisabled()), async () => 'Look back stayed off');
  await slider.focus();
  for (let i = 0; i < 90; i++) await page.keyboard.press('ArrowLeft');
  await waitFor(10, async () => /frames back/.test(await page.locator('#replay-at').textContent()),
    async () => 'the slider did not look back');
  const at = Number(/([0-9.]+) s/.exec(await page.locator('#replay-at').textContent())[1]);
  await waitFor(10, async () => Math.abs((await shownEnergy(page)).to - at) <= 0.011,
    async () => `the display ends at ${(await shownEnergy(page)).to} s, not at ${at} s looked back at`);
  const back = await shownEnergy(page);
  addsUp(back, 'looking back');
  assert.ok(back.to < paused.to, `looking back, the display still ends at ${back.to} s`);
  assert.match(await page.locator('#plots-text').textContent(), /Looking back at/);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

test('the readout at the cursor gives the time and the value the downloaded data holds then', async () => {
  const { page, faults } = await openToy(session);
  await page.locator('#show-plots').click();
  await waitFor(20, async () => (await page.locator('#plots canvas').count()) === 4, async () => 'no plots');
  await pushFor(page, 40);
  await page.locator('#pause').click();
  await quiet(page);
  // The legend's cells: the time first, then the plotted value.
  const cells = (id) => page.locator(`#plot-${id} .u-legend .u-value`).allTextContents();
  const over = await page.locator('#plot-hip_z_m .u-over').boundingBox();
  await page.mouse.move(over.x + over.width * 0.6, over.y + over.height / 2);
  await waitFor(10, async () => /^[0-9.]+$/.test((await cells('hip_z_m'))[0] ?? ''),
    async () => `no readout at the cursor: ${await cells('hip_z_m')}`);
  const [time, height] = await cells('hip_z_m');
  // The other plots read the same moment.
  const [forceTime, force] = await cells('leg_force_n');
  assert.equal(forceTime, time);

  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#download').click()]);
  const file = join(work, 'readout.csv');
  await download.saveAs(file);
  const lines = readFileSync(file, 'utf8').trimEnd().split('\n').filter((line) => !line.startsWith('#'));
  const names = lines[0].split(',');
  const at = (row, name) => Number(row.split(',')[names.indexOf(name)]);
  const rows = lines.slice(1).filter((row) => at(row, 'time_s').toFixed(3) === time);
  assert.ok(rows.length > 0, `no row of the data at ${time} s`);
  assert.ok(rows.some((row) => at(row, 'hip_z_m').toFixed(3) === height && at(row, 'leg_force_n').toFixed(3) === force),
    `at ${time} s the readout says ${height} m and ${force} N, the data ${rows.map((row) => `${at(row, 'hip_z_m')} m, ${at(row, 'leg_force_n')} N`)}`);
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// The readout by keys, said in words, and the zoom while paused; a drag while running does not
// zoom, and running again shows the whole window.
test('the arrow keys move the readout and say it; paused, a drag zooms into its seconds and Whole window undoes it', async () => {
  const { page, faults } = await openToy(session);
  await page.locator('#show-plots').click();
  await waitFor(20, async () => (await page.locator('#plots canvas').count()) === 4, async () => 'no plots');
  await pushFor(page, 40);
  await page.locator('#pause').click();
  await quiet(page);
  const said = async () => /^At ([0-9.]+) seconds: height \(m\) (-?[0-9.]+), /.exec(await page.locator('#readout').textContent());
  await page.locator('#plot-hip_z_m').focus();
  await page.keyboard.press('End');
  await waitFor(10, async () => (await said()) !== null, async () => `the readout says '${await page.locator('#readout').textContent()}'`);
  const [, end, height] = await said();
  const legend = await page.locator('#plot-hip_z_m .u-legend .u-value').allTextContents();
  assert.deepEqual(legend.slice(0, 2), [end, height], 'the words and the legend read different values');
  for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowLeft');
  const [, before] = await said();
  assert.ok(Number(before) < Number(end), `three points to the left reads ${before} s, the end ${end} s`);
  // The energy plot's total and the account's start plus what it booked are one line.
  const energy = /total \(J\) (-?[0-9.]+), kinetic (-?[0-9.]+), gravitational (-?[0-9.]+), elastic (-?[0-9.]+), .*start \+ booked (-?[0-9]+\.[0-9]+)/
    .exec(await page.locator('#readout').textContent());
  assert.ok(energy, `no energy in the readout: ${await page.locator('#readout').textContent()}`);
  const [total, kinetic, gravitational, elastic, account] = energy.slice(1).map(Number);
  assert.ok(Math.abs(total - account) <= 0.001, `the total ${total} J, the account ${account} J`);
  assert.ok(Math.abs(kinetic + gravitational + elastic - total) <= 0.002, `the parts do not make ${total} J`);

  const text = () => page.locator('#plots-text').textContent();
  const zoomed = async () => /Zoomed into ([0-9.]+) to ([0-9.]+) seconds/.exec(await text());
  const over = await page.locator('#plot-hip_z_m .u-over').boundingBox();
  const [from, to] = /From ([0-9.]+) to ([0-9.]+) seconds/.exec(await text()).slice(1).map(Number);
  await page.mouse.move(over.x + over.width * 0.25, over.y + over.height / 2);
  await page.mouse.down();
  await page.mouse.move(over.x + over.width * 0.5, over.y + over.height / 2, { steps: 5 });
  await page.mouse.up();
  await waitFor(10, async () => (await zoomed()) !== null, async () => `a drag did not zoom: ${await text()}`);
  const [a, b] = (await zoomed()).slice(1).map(Number);
  const quarter = (to - from) / 4;
  assert.ok(Math.abs(a - (from + quarter)) < 0.3 && Math.abs(b - a - quarter) < 0.3,
    `dragged over ${from + quarter} to ${from + 2 * quarter} s, zoomed into ${a} to ${b} s`);
  await page.getByRole('button', { name: 'Whole window' }).click();
  await waitFor(10, async () => (await zoomed()) === null, async () => `still zoomed: ${await text()}`);
  await page.getByRole('button', { name: 'Zoom in' }).click();
  await waitFor(10, async () => (await zoomed()) !== null, async () => `Zoom in did not zoom: ${await text()}`);
  await page.locator('#pause').click();
  await waitFor(10, async () => (await zoomed()) === null, async () => `running, still zoomed: ${await text()}`);
  assert.ok(await page.getByRole('button', { name: 'Zoom in' }).isDisabled(), 'Zoom in works while running');
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// A run kept as the reference, and one opened from a file as the desktop's --record writes it.
test('a run kept as the reference is drawn and read out beside the present one, stays after a reload, and a CSV opens as one', async () => {
  const { page, faults } = await openToy(session, '?stiffness=300');
  const name = () => page.locator('#reference-name').textContent();
  const said = () => page.locator('#reference-said').textContent();
  const showPlots = async () => {
    await page.locator('#show-plots').click();
    await waitFor(20, async () => (await page.locator('#plots canvas').count()) === 4, async () => 'no plots');
  };
  await showPlots();
  await pushFor(page, 40);
  await page.locator('#keep-reference').click();
  assert.equal(await name(), 'Reference (dashed): stiffness 300');
  assert.match(await said(), /^Kept as the reference: stiffness 300\. Reference run \(stiffness 300\): highest hip [0-9.]+ metres, against [0-9.]+ metres now \(stiffness 300\)\.$/);

  await page.reload();
  await waitFor(30, async () => !(await page.locator('#pause').isDisabled()), async () => 'the toy did not start again');
  await showPlots();
  assert.equal(await name(), 'Reference (dashed): stiffness 300', 'the reference is gone after a reload');

  // A file of the desktop's: more columns, its own settings, the hip held at 0.75 m for 2 s.
  const columns = ['time_s', 'hip_x_m', 'hip_y_m', 'hip_z_m', 'velocity_z_m_s', 'leg_force_n', 'contact', 'total_j'];
  const rows = Array.from({ length: 201 }, (_, i) => [i / 100, 0, 0, 0.75, 0, 0, 0, 7.3575].join(','));
  const csv = join(work, 'desktop-run.csv');
  writeFileSync(csv, ['# tromplet 0.4.0', '# mass,0.5', '# link,index.html?mass=0.5', columns.join(','), ...rows, ''].join('\n'));
  await page.locator('#reference-file').setInputFiles(csv);
  await waitFor(10, async () => (await name()) === 'Reference (dashed): mass 0.5', async () => `the reference is ${await name()}`);
  assert.match(await said(), /^Opened desktop-run\.csv as the reference: mass 0\.5\. .*highest hip 0\.75 metres/);
  // The readout gives the reference's value beside the present one, in its own cell.
  await page.locator('#pause').click();
  await quiet(page);
  const over = await page.locator('#plot-hip_z_m .u-over').boundingBox();
  await page.mouse.move(over.x + over.width * 0.1, over.y + over.height / 2);
  await waitFor(10, async () => (await page.locator('#plot-hip_z_m .u-legend .u-value').allTextContents())[2] === '0.750',
    async () => `the readout: ${await page.locator('#plot-hip_z_m .u-legend .u-value').allTextContents()}`);

  // A file that is no run is refused, and the reference stays.
  const bad = join(work, 'not-a-run.csv');
  writeFileSync(bad, '# tromplet 0.4.0\ntime_s,hip_z_m\n0,1\n1,2\n');
  await page.locator('#reference-file').setInputFiles(bad);
  await waitFor(10, async () => /^not-a-run\.csv could not be read as a run: it has no column velocity_z_m_s, leg_force_n, total_j\.$/.test(await said()),
    async () => `said: ${await said()}`);
  assert.equal(await name(), 'Reference (dashed): mass 0.5');

  await page.locator('#forget-reference').click();
  assert.equal(await name(), '');
  await page.reload();
  await waitFor(30, async () => !(await page.locator('#pause').isDisabled()), async () => 'the toy did not start again');
  assert.equal(await name(), '', 'a forgotten reference came back');
  assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
  await page.close();
});

// Upright at two sizes and held sideways, without scrolling: the picture, Pause, Step, the Look
// back slider with its text and Continue, and the one plot the visitor chose, all on the screen.
const Phones = [
  { width: 390, height: 844 },
  { width: 360, height: 640 },
  { width: 844, height: 390 },
  { width: 640, height: 360 },
];

test('on a phone, upright or sideways, the picture, the time controls, Look back and the chosen plot are on one screen', async () => {
  for (const { width, height } of Phones) {
    const context = await session.browser.newContext({ viewport: { width, height }, deviceScaleFactor: 3,
      hasTouch: true, isMobile: true });
    const { page, faults } = await openToy(session, '', context);
    await page.locator('#plot-choice').selectOption('velocity_z_m_s');
    await page.locator('#show-plots').click();
    await waitFor(20, async () => (await page.locator('#plot-velocity_z_m_s canvas').count()) > 0,
      async () => 'no plots');
    const size = `${width} by ${height}`;
    const boxes = await page.evaluate(() => Object.fromEntries(['canvas', 'pause', 'step', 'replay', 'replay-at',
      'continue', 'plot-velocity_z_m_s', 'plot-hip_z_m'].map((id) => [id, document.getElementById(id).getBoundingClientRect().toJSON()])));
    assert.equal(await page.evaluate(() => scrollY), 0, `${size}: the page scrolled`);
    for (const [id, box] of Object.entries(boxes)) {
      if (id === 'plot-hip_z_m') continue;
      assert.ok(box.width > 0 && box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height,
        `${size}: #${id} is not wholly on the screen: ${JSON.stringify(box)}`);
      if (id !== 'canvas') {
        const c = boxes.canvas;
        assert.ok(box.top >= c.bottom || box.left >= c.right, `${size}: #${id} is under the picture`);
      }
    }
    assert.equal(boxes['plot-hip_z_m'].height, 0, `${size}: a plot not chosen is shown too`);
    assert.deepEqual(faults, [], `${size}: console errors, warnings or failed requests`);
    await context.close();
  }
});

// On a dense screen the plots are drawn at one and a half device pixels to the CSS pixel at most,
// sharp enough to read and no dearer than that; at one to one as the screen is. Their canvases are
// drawn by the main processor, and the page's own pixel ratio stays the screen's.
test('the plots are drawn at the screen\'s pixel ratio up to one and a half, by the main processor', async () => {
  for (const { scale, drawn } of [{ scale: 1, drawn: 1 }, { scale: 3, drawn: 1.5 }]) {
    const context = await session.browser.newContext({ viewport: { width: 1300, height: 1000 }, deviceScaleFactor: scale });
    const { page, faults } = await openToy(session, '', context);
    await page.locator('#show-plots').click();
    await waitFor(20, async () => (await page.locator('#plots canvas').count()) === 4, async () => 'no plots');
    const seen = await page.evaluate(() => ({
      ratio: devicePixelRatio,
      canvases: [...document.querySelectorAll('#plots canvas')].map((c) => ({
        ratio: c.width / c.getBoundingClientRect().width,
        readOften: c.getContext('2d').getContextAttributes().willReadFrequently,
      })),
    }));
    assert.equal(seen.ratio, scale, `the page's pixel ratio is ${seen.ratio} on a screen of ${scale}`);
    for (const canvas of seen.canvases) {
      assert.ok(Math.abs(canvas.ratio - drawn) < 0.01, `a plot drawn at ${canvas.ratio} on a screen of ${scale}`);
      assert.equal(canvas.readOften, true, 'a plot drawn by the graphics process');
    }
    assert.deepEqual(faults, [], 'console errors, warnings or failed requests');
    await context.close();
  }
});
