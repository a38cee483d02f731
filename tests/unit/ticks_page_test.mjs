// The plots' ticks: at least four on every span the plots show and few enough to read on a small
// plot, at round steps, labelled with the decimals their step needs.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { roundTicks, tickLabels } from '../../web/ticks.js';

test('every span has at least four ticks at a round step, within it', () => {
  for (const [min, max] of [[0, 10], [12.3, 22.3], [0.18, 0.5], [-1.8, 2.4], [0, 70], [-0.004, 0.003],
    [0.2663, 0.2664], [0, 4.91]]) {
    const ticks = roundTicks(min, max);
    assert.ok(ticks.length >= 4 && ticks.length <= 8, `${min} to ${max}: ${ticks}`);
    assert.ok(ticks[0] >= min - 1e-12 && ticks.at(-1) <= max + 1e-12, `${min} to ${max}: ${ticks}`);
    const step = ticks[1] - ticks[0];
    const mantissa = step / 10 ** Math.floor(Math.log10(step) + 1e-9);
    assert.ok([1, 2, 2.5, 5].some((m) => Math.abs(mantissa - m) < 1e-6), `${min} to ${max}: a step of ${step}`);
  }
});

test('labels carry the decimals of their step', () => {
  assert.deepEqual(tickLabels(roundTicks(12.3, 22.3)), ['12.5', '15.0', '17.5', '20.0']);
  assert.deepEqual(tickLabels(roundTicks(0, 1.4)), ['0.00', '0.25', '0.50', '0.75', '1.00', '1.25']);
  assert.deepEqual(tickLabels(roundTicks(0.18, 0.5)), ['0.20', '0.25', '0.30', '0.35', '0.40', '0.45', '0.50']);
  assert.deepEqual(tickLabels(roundTicks(-5, 85)), ['0', '20', '40', '60', '80']);
});

test('on a plot too small for every label, every other tick is labelled, four at least', () => {
  const ticks = roundTicks(0, 1.5);
  assert.equal(ticks.length, 7);
  assert.deepEqual(tickLabels(ticks, 9), ['0.00', '', '0.50', '', '1.00', '', '1.50']);
  assert.deepEqual(tickLabels(roundTicks(-0.8, 0.8), 9), ['-0.75', '', '-0.25', '', '0.25', '', '0.75']);
  assert.deepEqual(tickLabels(roundTicks(-0.3, 1.5), 9), ['', '0.00', '', '0.50', '', '1.00', '', '1.50']);
  assert.deepEqual(tickLabels(ticks, 20), ['0.00', '0.25', '0.50', '0.75', '1.00', '1.25', '1.50']);
});
