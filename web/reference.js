// A run to compare the present one with: the plots' seconds of a run kept from the page, or of a
// CSV file from either edition ("Download data" or the desktop's --record), read into the columns
// the plots draw, with the settings it ran with. Plain functions: nothing here touches the page.
import { Words } from './words.js';

// The columns a reference keeps: what the plots draw of it.
export const ReferenceColumns = ['time_s', 'hip_z_m', 'velocity_z_m_s', 'leg_force_n', 'total_j'];
// Rows closer than this in the toy's time are thinned when a run is kept: 10 s in at most 2,000
// rows, finer than a plot's pixels, and small enough to keep in the browser's storage.
const KeptSpacing = 0.005;

// The run in Text, a CSV file: lines of "# name,value" (the first "# tromplet VERSION", one of
// them "# link,index.html?QUERY"), then the columns' names, then one row of numbers a line.
// Keeps the ReferenceColumns of its last Seconds. Throws an Error saying what is wrong.
export function readRun(text, seconds) {
  const lines = text.split(/\r?\n/);
  let n = 0;
  let version = null;
  let query = '';
  for (; n < lines.length && lines[n].startsWith('#'); n++) {
    const line = lines[n].slice(1).trim();
    if (n === 0 && line.startsWith('tromplet ')) version = line.slice('tromplet '.length);
    else if (line.startsWith('link,')) query = line.slice('link,'.length).split('?')[1] ?? '';
  }
  if (version === null) throw new Error(Words.reference.notTromplet);
  const names = (lines[n++] ?? '').split(',');
  const places = ReferenceColumns.map((name) => names.indexOf(name));
  const missing = ReferenceColumns.filter((name, c) => places[c] < 0);
  if (missing.length) throw new Error(Words.reference.missing(missing));
  const rows = [];
  for (; n < lines.length; n++) {
    if (lines[n] === '') continue;
    const fields = lines[n].split(',');
    if (fields.length !== names.length) throw new Error(Words.reference.rowLength(n + 1, fields.length, names.length));
    const row = places.map((p) => Number(fields[p]));
    if (row.some((v) => !Number.isFinite(v))) throw new Error(Words.reference.notNumber(n + 1));
    rows.push(row);
  }
  if (rows.length < 2) throw new Error(Words.reference.tooShort);
  const last = rows[rows.length - 1][0];
  const kept = rows.filter((row) => row[0] >= last - seconds);
  return { version, query, rows: kept };
}

// The run as a CSV file of its own kind, its rows thinned to KeptSpacing apart: what the page
// keeps in the browser's storage.
export function runText(run) {
  const lines = [`# tromplet ${run.version}`, `# link,index.html${run.query ? `?${run.query}` : ''}`,
    ReferenceColumns.join(',')];
  let at = -Infinity;
  run.rows.forEach((row, i) => {
    if (row[0] - at < KeptSpacing && i !== run.rows.length - 1) return;
    at = row[0];
    lines.push(row.map(String).join(','));
  });
  return `${lines.join('\n')}\n`;
}

// The settings it ran with, as a person reads them: "stiffness 300, mass 0.5", or "the defaults".
export function settingsOf(run) {
  const pairs = [...new URLSearchParams(run.query)];
  return pairs.length ? Words.reference.settings(pairs) : Words.reference.defaults;
}

// The highest value of Column over the run.
export function highest(run, column) {
  const c = ReferenceColumns.indexOf(column);
  return run.rows.reduce((most, row) => Math.max(most, row[c]), -Infinity);
}

// Values at the times Xs (ascending), read off the line through the points (Times, Values), both
// ascending in time: null outside them.
export function resample(times, values, xs) {
  const out = new Array(xs.length).fill(null);
  let j = 0;
  for (let i = 0; i < xs.length; i++) {
    const x = xs[i];
    if (x < times[0] || x > times[times.length - 1]) continue;
    while (j < times.length - 2 && times[j + 1] < x) j++;
    const t0 = times[j];
    const t1 = times[j + 1] ?? t0;
    out[i] = t1 === t0 ? values[j] : values[j] + ((values[j + 1] - values[j]) * (x - t0)) / (t1 - t0);
  }
  return out;
}

// Two ascending lists as one, each value once.
export function merged(a, b) {
  const out = [];
  let i = 0;
  let j = 0;
  while (i < a.length || j < b.length) {
    const next = j >= b.length || (i < a.length && a[i] <= b[j]) ? a[i++] : b[j++];
    if (out[out.length - 1] !== next) out.push(next);
  }
  return out;
}
