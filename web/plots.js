// The hop against the toy's time, beside the picture: the hip's height, its vertical speed and
// the leg's force over the last 10 s, stance shaded, and the energy's balance over those seconds
// (the start, what came and went, now, at the moment looked back at while looking back); with the
// same in words for a screen reader. Drawn with uPlot, loaded when the plots are
// first shown, only while shown, at most 10 times a second and only when the program has told new
// samples: paused, the plots stand still; a step moves them one frame; slowed, they still span
// 10 s of the toy's time.
import * as channel from './channel.js';
import * as history from './history.js';
import { roundTicks, tickLabels } from './ticks.js';
import * as time from './time.js';

export const WindowSeconds = 10;
// The window moves a few pixels between drawings at this pace, and the toy keeps its frames.
const LeastMillisecondsBetween = 1000 / 10;
// Each plot is a canvas drawn by the main processor and handed to the compositor whole at each
// drawing: at three device pixels to the CSS pixel (a phone) that is nine times the pixels of one
// to one, more than the toy's own frame. Drawn at most at one and a half, the lines and the
// numbers stay sharp enough to read.
const MostPixelRatio = 1.5;
const show = document.getElementById('show-plots');
const choice = document.getElementById('plot-choice');
const box = document.getElementById('plots');
const words = document.getElementById('plots-text');
const Time = history.column('time_s');
const Contact = history.column('contact');
// Points a line is drawn through: two a pixel of the plot's width is as sharp as it gets.
const pointsFor = () => 2 * Math.max(100, box.clientWidth);

const Plots = [
  { column: 'hip_z_m', label: 'height (m)', colour: '#55ff55', said: 'hip height', unit: 'metres' },
  { column: 'velocity_z_m_s', label: 'up speed (m/s)', colour: '#55ffff', said: 'vertical speed', unit: 'metres a second' },
  { column: 'leg_force_n', label: 'leg force (N)', colour: '#ffff55', said: 'leg force', unit: 'newtons' },
];
// The energy over the window: the total at its start, each flow over it with the sign it enters
// the balance with, and the total at its end, so that start + given - taken = now can be added up
// by eye; the parts of the end's total below.
const Flows = [
  { id: 'push', sign: 1, columns: ['push_vertical_given_j', 'push_sideways_given_j'], said: 'the push gave' },
  { id: 'leg-damper', sign: -1, columns: ['leg_damper_taken_j'], said: "the leg's damper took" },
  { id: 'horizontal-damper', sign: -1, columns: ['horizontal_damper_taken_j'], said: 'the horizontal damping took' },
  { id: 'switches', sign: 1, columns: ['contact_switches_j'], said: 'touchdowns and lift-offs changed' },
  { id: 'limits', sign: -1, columns: ['limits_taken_j'], said: 'the limits took' },
  { id: 'keys', sign: 1, columns: ['keys_changed_j'], said: 'keys changed' },
];
const Parts = [['kinetic_j', 'kinetic'], ['gravitational_j', 'gravitational'], ['elastic_j', 'elastic']];
const Total = history.column('total_j');
// Joules are shown to this many decimals: the balance adds up to within a unit of the last for
// each line added.
const EnergyDecimals = 3;

let charts = [];
let due = false;
let saidAt = -Infinity;
let drawnAt = -Infinity;
// The window's rows: from First to the newest.
let first = 0;
// The moment looked back at (replay.js), marked on each plot; null at the present.
let marked = null;

// The time span the plots show: the last 10 s, or from the start until 10 s have passed.
function span() {
  const n = history.length();
  const newest = n ? history.value(n - 1, Time) : 0;
  const from = Math.max(0, newest - WindowSeconds);
  return [from, Math.max(newest, from + WindowSeconds)];
}

// The spans of the window where the foot was down, as [from, to] in the toy's time: found once a
// drawing, shaded on each plot.
let stance = [];
function findStance() {
  stance = [];
  const n = history.length();
  let start = null;
  for (let i = first; i <= n; i++) {
    const down = i < n && history.value(i, Contact) > 0;
    if (down && start === null) start = history.value(i, Time);
    if (!down && start !== null) {
      stance.push([start, history.value(i - 1, Time)]);
      start = null;
    }
  }
}

function shadeStance(u) {
  const { ctx } = u;
  ctx.save();
  ctx.fillStyle = 'rgba(255, 255, 255, 0.12)';
  for (const [from, to] of stance) {
    const x0 = u.valToPos(from, 'x', true);
    const x1 = Math.max(u.valToPos(to, 'x', true), x0 + 1);
    ctx.fillRect(x0, u.bbox.top, x1 - x0, u.bbox.height);
  }
  ctx.restore();
}

function drawMark(u) {
  if (marked === null) return;
  const { ctx } = u;
  const x = Math.round(u.valToPos(marked, 'x', true));
  ctx.save();
  ctx.strokeStyle = '#ff55ff';
  ctx.lineWidth = 2;
  ctx.beginPath();
  ctx.moveTo(x, u.bbox.top);
  ctx.lineTo(x, u.bbox.top + u.bbox.height);
  ctx.stroke();
  ctx.restore();
}

// uPlot reads the screen's pixel ratio once, as it loads: it loads here, seeing at most
// MostPixelRatio, and the window's own ratio is back for everything else as soon as it has.
async function loadUPlot() {
  const ratio = Math.min(window.devicePixelRatio, MostPixelRatio);
  Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: () => ratio });
  try {
    return (await import('./uplot/uPlot.esm.js')).default;
  } finally {
    delete window.devicePixelRatio;
  }
}

// uPlot draws on 2D canvases of its own. Left to the browser, they are drawn by the graphics
// process, where a software renderer (a machine without a GPU) spends more on them than the toy's
// own frame; asked for a canvas read back often, the browser draws them on the main processor and
// only composites the result. The option is given while uPlot makes its canvases, and only then.
let loading = null;
function makeCharts() {
  loading ??= loadUPlot().then((uPlot) => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, options) {
      return getContext.call(this, type, type === '2d' ? { ...options, willReadFrequently: true } : options);
    };
    try {
      makeUPlots(uPlot);
    } finally {
      HTMLCanvasElement.prototype.getContext = getContext;
    }
  });
  return loading;
}

// The readout's precision: the values at the cursor, as the CSV holds them to this many decimals.
const ReadoutDecimals = 3;
const readout = (u, value) => (value == null ? '–' : value.toFixed(ReadoutDecimals));

function makeUPlots(uPlot) {
  const width = box.clientWidth;
  const axis = { stroke: '#dddddd', grid: { stroke: '#444444', width: 1 }, ticks: { stroke: '#444444', width: 1 },
    splits: (u, axisIndex, min, max) => roundTicks(min, max),
    // The room between two ticks, in CSS pixels: along the plot's height for its values, its width
    // for the time.
    values: (u, ticks, axisIndex) => tickLabels(ticks,
      (axisIndex === 0 ? Infinity : u.bbox.height / uPlot.pxRatio) / Math.max(1, ticks.length - 1)) };
  charts = Plots.map((plot, n) => new uPlot({
    width,
    height: 140,
    // The values at the cursor, in the plot's legend: the time and the plotted quantity, each plot
    // at the same moment as the others.
    legend: { show: true, live: true },
    cursor: { show: true, sync: { key: 'plots' }, drag: { x: false, y: false }, points: { show: true } },
    scales: { x: { time: false, range: () => span() } },
    axes: [
      { ...axis, label: n === Plots.length - 1 ? 'time (s)' : '', size: n === Plots.length - 1 ? 45 : 30 },
      { ...axis, label: plot.label, size: 64 },
    ],
    series: [{ label: 'time (s)', value: readout },
      { label: plot.label, stroke: plot.colour, width: 1.5, points: { show: false }, value: readout }],
    hooks: { drawClear: [shadeStance], draw: [drawMark] },
  }, [[], []], document.getElementById(`plot-${plot.column}`)));
  new ResizeObserver(() => {
    for (const chart of charts) chart.setSize({ width: box.clientWidth, height: 140 });
  }).observe(box);
}

// The window's rows, thinned to a few a pixel, as uPlot's columns.
function data(column) {
  const n = history.length();
  const stride = Math.max(1, Math.ceil((n - first) / pointsFor()));
  const times = [];
  const values = [];
  for (let i = first; i < n; i += stride) {
    times.push(history.value(i, Time));
    values.push(history.value(i, column));
  }
  if (n > first && (n - 1 - first) % stride !== 0) {
    times.push(history.value(n - 1, Time));
    values.push(history.value(n - 1, column));
  }
  return [times, values];
}

const round = (value, digits = 2) => Number(value.toFixed(digits));

// The row the window ends at: the one at the moment looked back at, or the newest.
function lastRow() {
  const n = history.length();
  if (marked === null) return n - 1;
  return Math.min(n - 1, Math.max(first, history.firstFrom(marked)));
}

// The energy over the window, as numbers: the start's and the end's totals and times, the parts
// at the end, and each flow's change over the window (taken ones as they are taken: positive).
function ledger() {
  const end = lastRow();
  const sum = (i, columns) => columns.reduce((all, name) => all + history.value(i, history.column(name)), 0);
  return {
    from: history.value(first, Time),
    to: history.value(end, Time),
    start: history.value(first, Total),
    now: history.value(end, Total),
    flows: Flows.map((flow) => ({ ...flow, amount: sum(end, flow.columns) - sum(first, flow.columns) })),
    parts: Parts.map(([column, said]) => ({ said, amount: history.value(end, history.column(column)) })),
  };
}

const joules = (value) => (Math.abs(value) < 0.5 * 10 ** -EnergyDecimals ? 0 : value).toFixed(EnergyDecimals);

function drawLedger() {
  if (!history.length()) return null;
  const l = ledger();
  const most = Math.max(Math.abs(l.start), Math.abs(l.now), ...l.flows.map((f) => Math.abs(f.amount)), 1e-9);
  const row = (id, amount, when) => {
    const element = document.getElementById(`energy-${id}`);
    element.querySelector('.amount').textContent = joules(amount);
    element.querySelector('.bar').style.width = `${(8 * Math.abs(amount)) / most}rem`;
    if (when !== undefined) element.querySelector('.when').textContent = ` (${when.toFixed(2)} s)`;
  };
  row('start', l.start, l.from);
  for (const flow of l.flows) row(flow.id, flow.amount);
  row('now', l.now, l.to);
  document.querySelector('#energy-parts .amount').textContent =
    l.parts.map((part) => `${part.said} ${joules(part.amount)}`).join(', ');
  return l;
}

// The values at the window's end (the moment looked back at, or the newest) and the window's
// range, in words; rewritten at most once a second, and at once when the plots move while the toy
// stands (a step).
function describe(l, now) {
  const n = history.length();
  if (!n) return;
  const end = lastRow();
  const [from, to] = span();
  const parts = Plots.map((plot) => {
    const c = history.column(plot.column);
    let low = Infinity;
    let high = -Infinity;
    for (let i = first; i < n; i++) {
      low = Math.min(low, history.value(i, c));
      high = Math.max(high, history.value(i, c));
    }
    return `${plot.said} ${round(history.value(end, c))} ${plot.unit} (from ${round(low)} to ${round(high)})`;
  });
  const flows = l.flows.filter((flow) => joules(flow.amount) !== joules(0))
    .map((flow) => `${flow.said} ${joules(flow.amount)}`);
  const looking = marked === null ? '' : ` Looking back at ${round(marked)} seconds.`;
  words.textContent = `From ${round(from, 1)} to ${round(to, 1)} seconds of the toy's time: ` +
    `${parts.join('; ')}. Energy: ${joules(l.start)} joules at the start` +
    `${flows.length ? `; ${flows.join(', ')}` : ''}; ${joules(l.now)} now ` +
    `(${l.parts.map((part) => `${part.said} ${joules(part.amount)}`).join(', ')}).${looking}`;
  saidAt = now;
}

function draw(now) {
  due = false;
  if (box.hidden || !charts.length) return;
  first = history.firstFrom(span()[0]);
  findStance();
  Plots.forEach((plot, n) => charts[n].setData(data(history.column(plot.column))));
  const l = drawLedger();
  if (l && (now - saidAt >= 1000 || now - drawnAt >= 500)) describe(l, now);
  drawnAt = now;
}

// Drawn in the first frame of the browser's that is far enough from the last drawing.
function drawWhenDue(now) {
  if (now - drawnAt < LeastMillisecondsBetween - 4) requestAnimationFrame(drawWhenDue);
  else draw(now);
}
history.onSamples(() => {
  if (due || box.hidden || !charts.length) return;
  due = true;
  requestAnimationFrame(drawWhenDue);
});

// The mark moves with the slider, and goes at the present.
function mark(at) {
  marked = at;
  saidAt = -Infinity;
  if (!box.hidden && charts.length) draw(performance.now());
}
channel.on('replay', (at, back) => mark(back === 0 ? null : at));
channel.on('continued', () => mark(null));
// Paused, the words catch up with the last drawing at once rather than a second later.
time.onPause((paused) => {
  if (!paused) {
    mark(null);
    return;
  }
  saidAt = -Infinity;
  if (!box.hidden && charts.length) requestAnimationFrame(draw);
});

// Where there is room for one plot alone (a phone), the one the visitor chose.
for (const plot of Plots) choice.add(new Option(plot.label, plot.column));
function choose() {
  for (const plot of Plots) {
    document.getElementById(`plot-${plot.column}`).classList.toggle('chosen', plot.column === choice.value);
  }
}
choice.addEventListener('change', choose);
choose();

show.addEventListener('click', () => {
  box.hidden = !box.hidden;
  show.setAttribute('aria-pressed', String(!box.hidden));
  show.textContent = box.hidden ? 'Show plots' : 'Hide plots';
  saidAt = -Infinity;
  if (box.hidden) return;
  makeCharts().then(() => requestAnimationFrame(draw), () => {
    loading = null;
    words.textContent = 'The plots could not be loaded. Hide them and show them again to try once more.';
  });
});

channel.on('start', () => { show.disabled = false; });
