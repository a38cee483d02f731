// The hop against the toy's time, beside the picture: the hip's height, its vertical speed, the
// leg's force and the energy over the last 10 s, stance shaded, and the energy's balance over those
// seconds (the start, what came and went, now, at the moment looked back at while looking back);
// with the same in words for a screen reader. A run kept or opened from a CSV file is drawn beside
// the present one (reference.js). Each plot reads out the time and its values at the cursor, moved
// by the pointer, a finger or the arrow keys; paused, a drag across a plot zooms into those
// seconds and the zoom's buttons move and undo it. Drawn with uPlot, loaded when the plots are
// first shown, only while shown, at most 10 times a second and only when the program has told new
// samples: paused, the plots stand still; a step moves them one frame; slowed, they still span
// 10 s of the toy's time.
import * as channel from './channel.js';
import { Controls } from './controls.js';
import * as history from './history.js';
import { highest, merged, readRun, ReferenceColumns, resample, runText, settingsOf } from './reference.js';
import { roundTicks, tickLabels } from './ticks.js';
import * as time from './time.js';

const WindowSeconds = 10;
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
const readoutWords = document.getElementById('readout');
const Time = history.column('time_s');
const Contact = history.column('contact');
// Points a line is drawn through: two a pixel of the plot's width is as sharp as it gets.
const pointsFor = () => 2 * Math.max(100, box.clientWidth);
const column = (name) => {
  const c = history.column(name);
  return (i) => history.value(i, c);
};
const sum = (names) => {
  const columns = names.map((name) => history.column(name));
  return (i) => columns.reduce((all, c) => all + history.value(i, c), 0);
};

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
// What every flow booked since the start, with its sign: the total at the window's start and this
// since then make the account's total, drawn over the measured one.
const booked = (i) => Flows.reduce((all, flow) => all + flow.sign * sum(flow.columns)(i), 0);

// Each plot: its element's name, its axis, and its lines, the first the one a reference run is
// drawn beside; a line's value at a row of the window, some of them counted from its first row
// (From). Said and Unit name the first for the words.
const Plots = [
  { id: 'hip_z_m', label: 'height (m)', said: 'hip height', unit: 'metres',
    lines: [{ label: 'height (m)', colour: '#55ff55', value: column('hip_z_m') }] },
  { id: 'velocity_z_m_s', label: 'up speed (m/s)', said: 'vertical speed', unit: 'metres a second',
    lines: [{ label: 'up speed (m/s)', colour: '#55ffff', value: column('velocity_z_m_s') }] },
  { id: 'leg_force_n', label: 'leg force (N)', said: 'leg force', unit: 'newtons',
    lines: [{ label: 'leg force (N)', colour: '#ffff55', value: column('leg_force_n') }] },
  { id: 'energy', label: 'energy (J)', lines: [
    { label: 'total (J)', colour: '#ffffff', value: column('total_j') },
    { label: 'kinetic', colour: '#55ffff', value: column('kinetic_j') },
    { label: 'gravitational', colour: '#55ff55', value: column('gravitational_j') },
    { label: 'elastic', colour: '#ffff55', value: column('elastic_j') },
    { label: 'push gave', colour: '#ff55ff', value: sum(Flows[0].columns), from: true },
    { label: 'dampers took', colour: '#ff5555', value: sum([...Flows[1].columns, ...Flows[2].columns]), from: true },
    { label: 'start + booked', colour: '#aaaaaa', dash: [4, 4], value: (i) => booked(i) - booked(first) + history.value(first, Total) },
  ] },
];
// The reference's line beside each plot's first: its column and its look.
const ReferenceColour = '#ff9955';
const ReferenceStorage = 'tromplet-reference';
const ReferenceTime = ReferenceColumns.indexOf('time_s');
const referenceColumnOf = { hip_z_m: 'hip_z_m', velocity_z_m_s: 'velocity_z_m_s', leg_force_n: 'leg_force_n', energy: 'total_j' };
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
// The seconds zoomed into while paused, [from, to]; null for the whole window.
let zoom = null;
let paused = false;
// The run drawn beside the present one, or null.
let reference = null;

// The time span the plots show: the last 10 s, or from the start until 10 s have passed.
function windowSpan() {
  const n = history.length();
  const newest = n ? history.value(n - 1, Time) : 0;
  const from = Math.max(0, newest - WindowSeconds);
  return [from, Math.max(newest, from + WindowSeconds)];
}
const span = () => zoom ?? windowSpan();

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

// A drag across a plot, paused: the seconds it spans are zoomed into; running, it is let go.
function selected(u) {
  const { left, width } = u.select;
  if (width < 3) return;
  const from = u.posToVal(left, 'x');
  const to = u.posToVal(left + width, 'x');
  u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
  if (paused) zoomTo([from, to]);
}

function makeUPlots(uPlot) {
  const width = box.clientWidth;
  const axis = { stroke: '#dddddd', grid: { stroke: '#444444', width: 1 }, ticks: { stroke: '#444444', width: 1 },
    splits: (u, axisIndex, min, max) => roundTicks(min, max),
    // The room between two ticks, in CSS pixels: along the plot's height for its values, its width
    // for the time.
    values: (u, ticks, axisIndex) => tickLabels(ticks,
      (axisIndex === 0 ? Infinity : u.bbox.height / uPlot.pxRatio) / Math.max(1, ticks.length - 1)) };
  const lastTimeAxis = Plots.length - 1;
  charts = Plots.map((plot, n) => new uPlot({
    width,
    height: 140,
    // The values at the cursor, in the plot's legend: the time and the plotted quantities, each
    // plot at the same moment as the others.
    legend: { show: true, live: true },
    cursor: { show: true, sync: { key: 'plots' }, drag: { x: true, y: false, setScale: false }, points: { show: true } },
    scales: { x: { time: false, range: () => span() } },
    axes: [
      { ...axis, label: n === lastTimeAxis ? 'time (s)' : '', size: n === lastTimeAxis ? 45 : 30 },
      { ...axis, label: plot.label, size: 64 },
    ],
    series: [{ label: 'time (s)', value: readout },
      ...plot.lines.map((line) => ({ label: line.label, stroke: line.colour, width: 1.5, dash: line.dash,
        points: { show: false }, value: readout, spanGaps: true })),
      { label: 'reference', stroke: ReferenceColour, width: 1.5, dash: [6, 3], points: { show: false },
        value: readout, spanGaps: true, show: false }],
    hooks: { drawClear: [shadeStance], draw: [drawMark], setSelect: [selected] },
  }, [[], ...plot.lines.map(() => []), []], document.getElementById(`plot-${plot.id}`)));
  charts.forEach((chart, n) => readByKeysAndTouch(chart, Plots[n]));
  showReference();
  new ResizeObserver(() => {
    for (const chart of charts) chart.setSize({ width: box.clientWidth, height: 140 });
  }).observe(box);
}

// The rows in [From, To] of the window (or to the moment looked back at), thinned to a few a pixel.
function rowsIn(from, to) {
  const n = history.length();
  const start = Math.max(first, history.firstFrom(from));
  let end = Math.min(n, history.firstFrom(to) + 1);
  if (end <= start) end = Math.min(n, start + 1);
  const stride = Math.max(1, Math.ceil((end - start) / pointsFor()));
  const rows = [];
  for (let i = start; i < end; i += stride) rows.push(i);
  if (end > start && rows[rows.length - 1] !== end - 1) rows.push(end - 1);
  return rows;
}

// The reference's times and values of Column, shifted so that it starts where the window does.
function referenceLine(name) {
  const c = ReferenceColumns.indexOf(name);
  const shift = windowSpan()[0] - reference.rows[0][ReferenceTime];
  const stride = Math.max(1, Math.ceil(reference.rows.length / pointsFor()));
  const times = [];
  const values = [];
  for (let i = 0; i < reference.rows.length; i += stride) {
    times.push(reference.rows[i][ReferenceTime] + shift);
    values.push(reference.rows[i][c]);
  }
  return { times, values };
}

// A plot's columns for uPlot: the times, each line's values, and the reference's; with a reference
// the times of both runs, each line read off at all of them.
function data(plot, rows) {
  const times = rows.map((i) => history.value(i, Time));
  const lines = plot.lines.map((line) => {
    const base = line.from ? line.value(first) : 0;
    return rows.map((i) => line.value(i) - base);
  });
  if (!reference) return [times, ...lines, times.map(() => null)];
  const ref = referenceLine(referenceColumnOf[plot.id]);
  const xs = merged(times, ref.times);
  return [xs, ...lines.map((values) => resample(times, values, xs)), resample(ref.times, ref.values, xs)];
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
  return {
    from: history.value(first, Time),
    to: history.value(end, Time),
    start: history.value(first, Total),
    now: history.value(end, Total),
    flows: Flows.map((flow) => ({ ...flow, amount: sum(flow.columns)(end) - sum(flow.columns)(first) })),
    parts: Parts.map(([name, said]) => ({ said, amount: history.value(end, history.column(name)) })),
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

// The highest hip over the window, for the words beside a reference's.
function highestNow() {
  const c = history.column('hip_z_m');
  let most = -Infinity;
  for (let i = first; i < history.length(); i++) most = Math.max(most, history.value(i, c));
  return most;
}

// How the two runs differ, in words.
function comparison() {
  if (!reference) return '';
  const present = settingsOf({ query: location.search.slice(1) });
  return ` Reference run (${settingsOf(reference)}): highest hip ${round(highest(reference, 'hip_z_m'))} metres, ` +
    `against ${round(highestNow())} metres now (${present}).`;
}

// The values at the window's end (the moment looked back at, or the newest) and the window's
// range, in words; rewritten at most once a second, and at once when the plots move while the toy
// stands (a step).
function describe(l, now) {
  const n = history.length();
  if (!n) return;
  const end = lastRow();
  const [from, to] = windowSpan();
  const parts = Plots.filter((plot) => plot.said).map((plot) => {
    const value = plot.lines[0].value;
    let low = Infinity;
    let high = -Infinity;
    for (let i = first; i < n; i++) {
      low = Math.min(low, value(i));
      high = Math.max(high, value(i));
    }
    return `${plot.said} ${round(value(end))} ${plot.unit} (from ${round(low)} to ${round(high)})`;
  });
  const flows = l.flows.filter((flow) => joules(flow.amount) !== joules(0))
    .map((flow) => `${flow.said} ${joules(flow.amount)}`);
  const looking = (marked === null ? '' : ` Looking back at ${round(marked)} seconds.`) +
    (zoom === null ? '' : ` Zoomed into ${round(zoom[0])} to ${round(zoom[1])} seconds.`);
  words.textContent = `From ${round(from, 1)} to ${round(to, 1)} seconds of the toy's time: ` +
    `${parts.join('; ')}. Energy: ${joules(l.start)} joules at the start` +
    `${flows.length ? `; ${flows.join(', ')}` : ''}; ${joules(l.now)} now ` +
    `(${l.parts.map((part) => `${part.said} ${joules(part.amount)}`).join(', ')}).${looking}${comparison()}`;
  saidAt = now;
}

function draw(now) {
  due = false;
  if (box.hidden || !charts.length) return;
  first = history.firstFrom(windowSpan()[0]);
  findStance();
  const rows = history.length() ? rowsIn(...span()) : [];
  Plots.forEach((plot, n) => charts[n].setData(data(plot, rows)));
  const l = drawLedger();
  if (l && (now - saidAt >= 1000 || now - drawnAt >= 500)) describe(l, now);
  drawnAt = now;
}
const drawNow = () => {
  if (!box.hidden && charts.length) draw(performance.now());
};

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

// The values at the cursor in words, for a screen reader: the time, then each plot's lines.
function sayReadout() {
  const u = charts[0];
  const at = u?.cursor.idx;
  if (at == null) return;
  const parts = charts.flatMap((chart) => chart.series.map((s, k) => ({ s, k }))
    .filter(({ s, k }) => k > 0 && s.show && chart.cursor.idx != null)
    .map(({ s, k }) => `${s.label} ${readout(chart, chart.data[k][chart.cursor.idx])}`));
  readoutWords.textContent = `At ${readout(u, u.data[0][at])} seconds: ${parts.join(', ')}.`;
}

// A plot's cursor by keys (left and right a point, with Shift a tenth of the plot; Home and End;
// Enter says the values) and by a finger drawn across it (up and down still scroll the page).
function readByKeysAndTouch(u, plot) {
  const element = document.getElementById(`plot-${plot.id}`);
  element.tabIndex = 0;
  element.setAttribute('role', 'group');
  element.setAttribute('aria-label', `${plot.label} against time: left and right arrows move the readout, ` +
    'Enter says it');
  const moveTo = (idx) => {
    const xs = u.data[0];
    if (!xs.length) return;
    const at = Math.max(0, Math.min(xs.length - 1, idx));
    u.setCursor({ left: u.valToPos(xs[at], 'x'), top: u.over.clientHeight / 2 }, true, true);
    sayReadout();
  };
  element.addEventListener('keydown', (event) => {
    const xs = u.data[0];
    const idx = u.cursor.idx ?? Math.floor(xs.length / 2);
    const big = Math.max(1, Math.round(xs.length / 10));
    const moves = { ArrowLeft: idx - (event.shiftKey ? big : 1), ArrowRight: idx + (event.shiftKey ? big : 1),
      Home: 0, End: xs.length - 1 };
    if (event.key in moves) {
      event.preventDefault();
      moveTo(moves[event.key]);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      sayReadout();
    }
  });
  const over = element.querySelector('.u-over');
  over.style.touchAction = 'pan-y';
  const follow = (event) => {
    if (event.pointerType !== 'touch') return;
    const rect = over.getBoundingClientRect();
    u.setCursor({ left: event.clientX - rect.left, top: event.clientY - rect.top }, true, true);
  };
  over.addEventListener('pointerdown', follow);
  over.addEventListener('pointermove', follow);
}

// Zoomed into [From, To] while paused, held inside the window; null: the whole window.
const zoomButtons = [...document.querySelectorAll('#zoom button')];
function zoomTo(range) {
  const [low, high] = windowSpan();
  if (range === null || !paused) {
    zoom = null;
  } else {
    const width = Math.min(high - low, Math.max(0.01, range[1] - range[0]));
    const from = Math.max(low, Math.min(high - width, range[0]));
    zoom = width >= high - low ? null : [from, from + width];
  }
  showZoom();
  saidAt = -Infinity;
  drawNow();
}
function showZoom() {
  for (const button of zoomButtons) button.disabled = !paused || (zoom === null && button.dataset.zoom !== 'in');
}
document.getElementById('zoom').addEventListener('click', (event) => {
  const how = event.target.dataset?.zoom;
  if (!how || !paused) return;
  const [from, to] = span();
  const width = to - from;
  const middle = marked ?? (from + to) / 2;
  const ranges = {
    in: [middle - width / 4, middle + width / 4],
    out: [middle - width, middle + width],
    earlier: [from - width / 2, to - width / 2],
    later: [from + width / 2, to + width / 2],
    whole: null,
  };
  zoomTo(ranges[how]);
});

// The mark moves with the slider, and goes at the present.
function mark(at) {
  marked = at;
  saidAt = -Infinity;
  drawNow();
}
channel.on('replay', (at, back) => mark(back === 0 ? null : at));
channel.on('continued', () => mark(null));
// Paused, the words catch up with the last drawing at once rather than a second later; running
// again, the plots show the whole window.
time.onPause((now) => {
  paused = now;
  if (!paused) {
    zoom = null;
    showZoom();
    mark(null);
    return;
  }
  showZoom();
  saidAt = -Infinity;
  if (!box.hidden && charts.length) requestAnimationFrame(draw);
});

// The reference: kept from the present window, or read from a CSV file; kept in the browser's
// storage, so that it is there after a reload.
const referenceName = document.getElementById('reference-name');
const referenceSaid = document.getElementById('reference-said');
const keep = document.getElementById('keep-reference');
const open = document.getElementById('open-reference');
const file = document.getElementById('reference-file');
const forget = document.getElementById('forget-reference');

function showReference() {
  forget.disabled = reference === null;
  referenceName.textContent = reference ? `Reference (dashed): ${settingsOf(reference)}` : '';
  for (const chart of charts) {
    const last = chart.series.length - 1;
    chart.setSeries(last, { show: reference !== null });
    // Without a reference its line has no place in the legend either.
    chart.root.querySelectorAll('.u-legend .u-series')[last].style.display = reference ? '' : 'none';
  }
  drawNow();
}

function setReference(run, how) {
  reference = run;
  try {
    if (run) localStorage.setItem(ReferenceStorage, runText(run));
    else localStorage.removeItem(ReferenceStorage);
  } catch {
    // Storage may be full or off: the reference stays for this page.
  }
  showReference();
  referenceSaid.textContent = run ? `${how} ${settingsOf(run)}.${comparison()}` : 'The reference is gone.';
}

keep.addEventListener('click', () => {
  const n = history.length();
  if (!n) return;
  first = history.firstFrom(windowSpan()[0]);
  const end = lastRow();
  const columns = ReferenceColumns.map((name) => history.column(name));
  const rows = [];
  for (let i = first; i <= end; i++) rows.push(columns.map((c) => history.value(i, c)));
  setReference({ version: Controls.measure.version, query: new URLSearchParams(location.search).toString(), rows },
    'Kept as the reference:');
});
open.addEventListener('click', () => file.click());
file.addEventListener('change', async () => {
  const chosen = file.files[0];
  file.value = '';
  if (!chosen) return;
  try {
    setReference(readRun(await chosen.text(), WindowSeconds), `Opened ${chosen.name} as the reference:`);
  } catch (error) {
    referenceSaid.textContent = `${chosen.name} could not be read as a run: ${error.message}.`;
  }
});
forget.addEventListener('click', () => setReference(null));
try {
  const kept = localStorage.getItem(ReferenceStorage);
  if (kept) reference = readRun(kept, Infinity);
} catch {
  reference = null;
}

// Where there is room for one plot alone (a phone), the one the visitor chose.
for (const plot of Plots) choice.add(new Option(plot.label, plot.id));
function choose() {
  for (const plot of Plots) {
    document.getElementById(`plot-${plot.id}`).classList.toggle('chosen', plot.id === choice.value);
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

channel.on('start', () => {
  show.disabled = false;
  keep.disabled = false;
  open.disabled = false;
});
showReference();
