// The plots' ticks, as plain arithmetic on an axis's span: what uPlot asks for its splits and
// their labels.

// Ticks at a round step, at least four on every axis and seldom more than six: the largest of 1,
// 2, 2.5 or 5 times a power of ten that fits four times into the span from Min to Max, at its
// multiples within it.
export function roundTicks(min, max) {
  const span = max - min;
  if (!(span > 0)) return [min];
  const most = span / 4;
  const power = 10 ** Math.floor(Math.log10(most));
  const step = [5, 2.5, 2, 1].map((m) => m * power).find((candidate) => candidate <= most * (1 + 1e-9));
  const ticks = [];
  for (let n = Math.ceil(min / step - 1e-9); n * step <= max + step * 1e-9; n++) ticks.push(n * step);
  return ticks;
}

// The least room a label needs along a vertical axis, in CSS pixels.
const LabelRoom = 14;

// Each tick with as many decimals as its step needs: 0.25 0.50 0.75, 0 20 40, 2.5 5.0 7.5. Where
// the ticks stand closer than a label needs (Spacing, in CSS pixels) and there are seven or more,
// every other one is labelled, which still labels four; the rest keep their gridlines.
export function tickLabels(ticks, spacing = Infinity) {
  const step = ticks.length > 1 ? ticks[1] - ticks[0] : 1;
  let decimals = 0;
  while (decimals < 10 && Math.abs(Math.round(step * 10 ** decimals) - step * 10 ** decimals) > 1e-6) decimals++;
  const sparse = spacing < LabelRoom && ticks.length >= 7;
  // Every other tick from the first of an odd number (which labels the more of them), or from
  // the one that makes zero, where it stands among them, one of those labelled.
  const zero = ticks.findIndex((tick) => Math.abs(tick) < step * 1e-6);
  const parity = ticks.length % 2 === 0 && zero >= 0 ? zero % 2 : 0;
  return ticks.map((tick, i) => (sparse && i % 2 !== parity ? '' : tick.toFixed(decimals)));
}
