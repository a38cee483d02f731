// A reference run read from a CSV file of either edition, kept in the browser's storage and read
// back, and drawn against the present run's times.
// Usage: node --test reference_page_test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { highest, merged, readRun, ReferenceColumns, resample, runText, settingsOf } from '../../web/reference.js';

// A file as the desktop's --record and the page's Download data write it: more columns than a
// reference keeps, in their own order.
const Columns = ['time_s', 'hip_x_m', 'hip_z_m', 'velocity_z_m_s', 'leg_force_n', 'contact', 'total_j'];
function file(rows, link = 'index.html?stiffness=300&mass=0.5') {
  return ['# tromplet 0.4.0', '# stiffness,300', `# link,${link}`, Columns.join(','),
    ...rows.map((row) => row.join(','))].join('\n') + '\n';
}
const row = (t, z) => [t, 0.01, z, -z, 10 * z, z < 0.5 ? 1 : 0, 5 + z];

test('a file of either edition is read into the columns a reference keeps, its last seconds and its settings', () => {
  const rows = [];
  for (let i = 0; i <= 300; i++) rows.push(row(i * 0.05, (i % 20) / 20));
  const run = readRun(file(rows), 10);
  assert.equal(run.version, '0.4.0');
  assert.equal(settingsOf(run), 'stiffness 300, mass 0.5');
  assert.equal(settingsOf(readRun(file(rows, 'index.html'), 10)), 'the defaults');
  // The last 10 s of 15: from 5 s on, every column in the reference's order.
  assert.equal(run.rows[0][0], 5);
  assert.equal(run.rows.length, 201);
  assert.deepEqual(run.rows[1], [101 * 0.05, 0.05, -0.05, 0.5, 5 + 0.05]);
  assert.equal(highest(run, 'hip_z_m'), 0.95);
  // Kept and read back: the same rows, none closer than 5 ms apart, the last one kept.
  const fine = [];
  for (let i = 0; i <= 1000; i++) fine.push(row(i * 0.001, i / 1000));
  const kept = readRun(runText(readRun(file(fine), 10)), Infinity);
  assert.equal(kept.query, 'stiffness=300&mass=0.5');
  assert.deepEqual(kept.rows[0], readRun(file(fine), 10).rows[0]);
  assert.equal(kept.rows[kept.rows.length - 1][0], 1);
  const gaps = kept.rows.slice(1, -1).map((r, i) => r[0] - kept.rows[i][0]);
  assert.ok(gaps.every((gap) => gap >= 0.005 && gap < 0.0065), `gaps from ${Math.min(...gaps)} to ${Math.max(...gaps)}`);
  assert.equal(kept.rows[0].length, ReferenceColumns.length);
});

test('a file that is not a run says what is wrong with it', () => {
  const good = [row(0, 0.2), row(0.001, 0.3)];
  const cases = [
    ['no first line of the program', 'time_s,hip_z_m\n0,1\n', /first line/],
    ['a column missing', file(good).replace('leg_force_n', 'leg_force'), /no column leg_force_n/],
    ['a short row', `${file(good)}0.002,1,2\n`, /line 7 has 3 values, not 7/],
    ['a word for a number', file([...good, [0.002, 0, 'x', 0, 0, 0, 0]]), /line 7 holds something that is not a number/],
    ['one row', file([row(0, 0.2)]), /fewer than two rows/],
  ];
  for (const [what, text, said] of cases) assert.throws(() => readRun(text, 10), said, what);
});

test('the reference is read off at the present times, and nothing outside its own', () => {
  assert.deepEqual(merged([0, 1, 2], [0.5, 1, 3]), [0, 0.5, 1, 2, 3]);
  assert.deepEqual(resample([1, 2, 4], [10, 20, 0], [0, 1, 1.5, 2, 3, 4, 5]), [null, 10, 15, 20, 10, 0, null]);
});
