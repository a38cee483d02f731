// The plots' ticks, as plain arithmetic on an axis's span: what uPlot asks for its splits and
// their labels.

// Ticks at a round step, at least four on every axis: the largest of 1, 2 or 5 times a power of
// ten that fits four times into the span from Min to Max, at its multiples within it.
export function roundTicks(min, max) {
  const span = max - min;
  if (!(span > 0)) return [min];
  const most = span / 4;
  const power = 10 ** Math.floor(Math.log10(most));
  const step = [5, 2, 1].map((m) => m * power).find((candidate) => candidate <= most * (1 + 1e-9));
  const ticks = [];
  for (let n = Math.ceil(min / step - 1e-9); n * step <= max + step * 1e-9; n++) ticks.push(n * step);
  return ticks;
}

// Each tick with as many decimals as its step needs: 0.05 0.10 0.15, 0 20 40.
export function tickLabels(ticks) {
  const step = ticks.length > 1 ? ticks[1] - ticks[0] : 1;
  const decimals = Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
  return ticks.map((tick) => tick.toFixed(decimals));
}
