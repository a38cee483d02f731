// Whether the hop keeps its energy on a busy machine: the toy undamped and unpushed (damping 0,
// horizontal damping 0, no push force either way, so the autopilot's pushes give nothing), under
// the load script/soak puts on the machine (a second Chromium rendering the page, one core of
// plain arithmetic), with stalls of half a second injected every few seconds: the desktop program
// stopped with SIGSTOP and let go, the page's thread kept busy. Both editions' CSV files are read:
// the largest drift of the total energy from the start over 60 s of the toy's time, and the
// largest residue of the account (the energy now less at the start, less what was booked).
// Usage: TROMPLET_SITE=build-web/site node bench/energy.mjs PROGRAM   (under an X display)
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launch, openToy, recordSamples, samplesTold, startServer } from '../tests/web/browser.mjs';

const program = process.argv[2] && resolve(process.argv[2]);
if (!program) {
  console.error('usage: TROMPLET_SITE=build-web/site node bench/energy.mjs PROGRAM');
  process.exit(2);
}
const Seconds = 60;
const Stall = 500;
const StallEvery = 3000;
const Settings = { damping: 0, 'horizontal-damping': 0, 'active-force': 0, 'horizontal-force': 0 };
const work = mkdtempSync(join(tmpdir(), 'tromplet-energy-'));
const sleep = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

// The rows of a CSV file of either edition, as objects by column.
function rows(file) {
  const lines = readFileSync(file, 'utf8').trimEnd().split('\n').filter((line) => !line.startsWith('#'));
  const names = lines[0].split(',');
  return lines.slice(1).map((line) => Object.fromEntries(line.split(',').map((v, i) => [names[i], Number(v)])));
}

const booked = (r) => r.push_vertical_given_j + r.push_sideways_given_j - r.leg_damper_taken_j -
  r.horizontal_damper_taken_j + r.contact_switches_j - r.limits_taken_j + r.keys_changed_j;

// Rows from Spaced on are the steps' own, one after another (the page's start row stands apart).
function report(edition, all, start, spaced = 1) {
  let drift = 0;
  let residue = 0;
  let longest = 0;
  // The total's change from one row to the next, where the contact changed between them and
  // where it did not: a landing or a lift-off that made energy would show in the first.
  let atSwitch = 0;
  let switches = 0;
  let elsewhere = 0;
  for (let i = 0; i < all.length; i++) {
    drift = Math.max(drift, Math.abs(all[i].total_j - start));
    residue = Math.max(residue, Math.abs(all[i].total_j - start - booked(all[i])));
    if (i < spaced) continue;
    longest = Math.max(longest, all[i].time_s - all[i - 1].time_s);
    const change = Math.abs(all[i].total_j - all[i - 1].total_j);
    if (all[i].contact !== all[i - 1].contact) {
      atSwitch = Math.max(atSwitch, change);
      switches++;
    } else {
      elsewhere = Math.max(elsewhere, change);
    }
  }
  const last = all.at(-1);
  console.log(`${edition}: ${last.time_s.toFixed(1)} s of the toy's time, ${all.length} rows, ` +
    `the longest ${(longest * 1000).toFixed(2)} ms apart; total energy ${start} J at the start, ` +
    `${last.total_j} J at the end; largest drift ${(100 * drift / start).toExponential(2)} % of it; ` +
    `largest residue of the account ${residue.toExponential(2)} J ` +
    `(${(residue / start).toExponential(2)} of the energy; switches booked ${last.contact_switches_j.toExponential(2)} J); ` +
    `the total's largest change between two rows across ${switches} touchdowns and lift-offs ` +
    `${atSwitch.toExponential(2)} J, between any other two ${elsewhere.toExponential(2)} J`);
}

function startLoad() {
  const page = spawn('node', ['tests/web/busy-page.mjs'], { stdio: 'ignore' });
  const core = spawn('bash', ['-c', 'while :; do :; done'], { stdio: 'ignore' });
  return () => { page.kill(); core.kill(); };
}

async function desktop() {
  const csv = join(work, 'desktop.csv');
  const options = Object.entries(Settings).flatMap(([name, value]) => [`--${name}`, String(value)]);
  const child = spawn(program, [...options, '--panel', '0', '--record', csv], { cwd: work, stdio: 'ignore' });
  const toyTime = () => {
    try {
      const all = rows(csv);
      return all.length ? all.at(-1).time_s : 0;
    } catch {
      return 0;
    }
  };
  let stalls = 0;
  while (toyTime() < Seconds) {
    await sleep(StallEvery);
    child.kill('SIGSTOP');
    await sleep(Stall);
    child.kill('SIGCONT');
    stalls++;
  }
  child.kill('SIGTERM');
  await new Promise((resolve) => { child.on('exit', resolve); });
  const all = rows(csv).filter((r) => r.time_s <= Seconds);
  console.log(`desktop: ${stalls} stalls of ${Stall} ms`);
  report('desktop', all, all[0].total_j);
}

async function web() {
  const session = { browser: await launch(), ...(await startServer()) };
  try {
    const query = `?${new URLSearchParams(Settings)}`;
    const { page } = await openToy(session, query);
    const download = async (name) => {
      const [file] = await Promise.all([page.waitForEvent('download'), page.locator('#download').click()]);
      const path = join(work, name);
      await file.saveAs(path);
      return rows(path);
    };
    await recordSamples(page);
    const newest = async () => (await samplesTold(page)).newest ?? 0;
    let stalls = 0;
    let first = null;
    while ((await newest()) < Seconds) {
      await sleep(StallEvery);
      await page.evaluate((ms) => { const end = performance.now() + ms; while (performance.now() < end); }, Stall);
      stalls++;
      // The page keeps the last 30 s: the start's row is taken while it is still kept.
      if (first === null && (await newest()) > 20) first = (await download('web-start.csv'))[0];
    }
    const all = (await download('web.csv')).filter((r) => r.time_s <= Seconds);
    console.log(`web: ${stalls} stalls of ${Stall} ms; the page keeps the last 30 s, read with the start's row`);
    report('web', [first, ...all], first.total_j, 2);
    await page.close();
  } finally {
    await session.browser.close();
    session.server.close();
  }
}

const stopLoad = startLoad();
try {
  await sleep(5000);
  await desktop();
  await web();
} finally {
  stopLoad();
  rmSync(work, { recursive: true, force: true });
}
process.exit(0);
