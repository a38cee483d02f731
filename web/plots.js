// The hop against the toy's time, beside the picture: the hip's height, its vertical speed, the
// leg's force and the energy over the plots' seconds (plotwindow.js), stance shaded, the moment
// looked back at marked, a reference run beside the present one (referencerun.js); with the
// energy's ledger (ledger.js) and the same in words (plottext.js) beside them. Drawn with uPlot
// (uplot.js), loaded when the plots are first shown, only while shown, at most 10 times a second
// and only when the program has told new samples: paused, the plots stand still; a step moves
// them one frame; slowed, they still span 10 s of the toy's time.
import { column } from './history.js';
import { ledger, Plots } from './plotlines.js';
import { readoutText } from './readout.js';
import { merged, ReferenceColumns, resample } from './reference.js';
import { roundTicks, tickLabels } from './ticks.js';
import { Words } from './words.js';

// The window moves a few pixels between drawings at this pace, and the toy keeps its frames.
const LeastMillisecondsBetween = 1000 / 10;
const Height = 140;
const ReferenceColour = '#ff9955';
const Time = column('time_s');
const Contact = column('contact');
const ReferenceTime = ReferenceColumns.indexOf('time_s');

// The axes' look and ticks, for every plot of the page.
export function plotAxis(uPlot) {
  return { stroke: '#dddddd', grid: { stroke: '#444444', width: 1 }, ticks: { stroke: '#444444', width: 1 },
    splits: (u, axisIndex, min, max) => roundTicks(min, max),
    // The room between two ticks, in CSS pixels: along the plot's height for its values, its
    // width for the time.
    values: (u, ticks, axisIndex) => tickLabels(ticks,
      (axisIndex === 0 ? Infinity : u.bbox.height / uPlot.pxRatio) / Math.max(1, ticks.length - 1)) };
}

export class PlotCharts {
  // Box: the plots' box, whose plot-ID elements take the charts; show: the button that shows and
  // hides them; choice: the plot shown alone where there is room for one; history: the samples;
  // window: the plots' seconds; reference: the run beside; table, text and readout: the ledger,
  // the words and the readout; loadUPlot(): uPlot's class.
  constructor({ box, show, choice, channel, history, window, reference, table, text, readout, loadUPlot }) {
    Object.assign(this, { box, history, window, reference, table, text, readout, loadUPlot });
    this.elements = Plots.map((plot) => box.querySelector(`#plot-${plot.id}`));
    this.charts = [];
    this.loading = null;
    this.due = false;
    this.saidAt = -Infinity;
    this.drawnAt = -Infinity;
    // The spans of the window where the foot was down, as [from, to] in the toy's time: found
    // once a drawing, shaded on each plot.
    this.stance = [];

    history.onSamples(() => {
      if (this.due || !this.shown()) return;
      this.due = true;
      requestAnimationFrame((now) => this.drawWhenDue(now));
    });
    // Paused, the words catch up with the last drawing at once rather than a second later.
    window.onChange((what) => {
      this.saidAt = -Infinity;
      if (what === 'pause' && window.paused) {
        if (this.shown()) requestAnimationFrame((now) => this.draw(now));
      } else {
        this.drawNow();
      }
    });
    reference.onChange(() => this.showReference());

    // Where there is room for one plot alone (a phone), the one the visitor chose.
    for (const plot of Plots) choice.add(new Option(plot.label, plot.id));
    const choose = () => {
      Plots.forEach((plot, n) => this.elements[n].classList.toggle('chosen', plot.id === choice.value));
    };
    choice.addEventListener('change', choose);
    choose();

    show.addEventListener('click', () => {
      box.hidden = !box.hidden;
      show.setAttribute('aria-pressed', String(!box.hidden));
      show.textContent = box.hidden ? Words.plots.show : Words.plots.hide;
      this.saidAt = -Infinity;
      if (box.hidden) return;
      this.makeCharts().then(() => requestAnimationFrame((now) => this.draw(now)), () => {
        this.loading = null;
        text.fail(Words.plots.notLoaded);
      });
    });
    channel.on('start', () => { show.disabled = false; });
  }

  shown() { return !this.box.hidden && this.charts.length > 0; }

  makeCharts() {
    this.loading ??= this.loadUPlot().then((uPlot) => this.makeUPlots(uPlot));
    return this.loading;
  }

  makeUPlots(uPlot) {
    const { box, window } = this;
    const axis = plotAxis(uPlot);
    const lastTimeAxis = Plots.length - 1;
    const selected = (u) => this.selected(u);
    this.charts = Plots.map((plot, n) => new uPlot({
      width: box.clientWidth,
      height: Height,
      // The values at the cursor, in the plot's legend: the time and the plotted quantities, each
      // plot at the same moment as the others.
      legend: { show: true, live: true },
      cursor: { show: true, sync: { key: 'plots' }, drag: { x: true, y: false, setScale: false }, points: { show: true } },
      scales: { x: { time: false, range: () => window.span() } },
      axes: [
        { ...axis, label: n === lastTimeAxis ? Words.plots.time : '', size: n === lastTimeAxis ? 45 : 30 },
        { ...axis, label: plot.label, size: 64 },
      ],
      series: [{ label: Words.plots.time, value: readoutText },
        ...plot.lines.map((line) => ({ label: line.label, stroke: line.colour, width: 1.5, dash: line.dash,
          points: { show: false }, value: readoutText, spanGaps: true })),
        { label: Words.plots.reference, stroke: ReferenceColour, width: 1.5, dash: [6, 3], points: { show: false },
          value: readoutText, spanGaps: true, show: false }],
      hooks: { drawClear: [(u) => this.shadeStance(u)], draw: [(u) => this.drawMark(u)], setSelect: [selected] },
    }, [[], ...plot.lines.map(() => []), []], this.elements[n]));
    this.readout.follow(this.charts, this.elements, Plots);
    this.showReference();
    new ResizeObserver(() => {
      for (const chart of this.charts) chart.setSize({ width: box.clientWidth, height: Height });
    }).observe(box);
  }

  // A drag across a plot, paused: the seconds it spans are zoomed into; running, it is let go.
  selected(u) {
    const { left, width } = u.select;
    if (width < 3) return;
    const from = u.posToVal(left, 'x');
    const to = u.posToVal(left + width, 'x');
    u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
    if (this.window.paused) this.window.zoomTo([from, to]);
  }

  // Each chart's reference line shown with a reference, and in the legend only then.
  showReference() {
    const shown = this.reference.run !== null;
    for (const chart of this.charts) {
      const last = chart.series.length - 1;
      chart.setSeries(last, { show: shown });
      chart.root.querySelectorAll('.u-legend .u-series')[last].style.display = shown ? '' : 'none';
    }
    this.drawNow();
  }

  findStance() {
    const h = this.history;
    const n = h.length();
    this.stance = [];
    let start = null;
    for (let i = this.window.first; i <= n; i++) {
      const down = i < n && h.value(i, Contact) > 0;
      if (down && start === null) start = h.value(i, Time);
      if (!down && start !== null) {
        this.stance.push([start, h.value(i - 1, Time)]);
        start = null;
      }
    }
  }

  shadeStance(u) {
    const { ctx } = u;
    ctx.save();
    ctx.fillStyle = 'rgba(255, 255, 255, 0.12)';
    for (const [from, to] of this.stance) {
      const x0 = u.valToPos(from, 'x', true);
      const x1 = Math.max(u.valToPos(to, 'x', true), x0 + 1);
      ctx.fillRect(x0, u.bbox.top, x1 - x0, u.bbox.height);
    }
    ctx.restore();
  }

  drawMark(u) {
    const { marked } = this.window;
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

  // Points a line is drawn through: two a pixel of the plot's width is as sharp as it gets.
  points() { return 2 * Math.max(100, this.box.clientWidth); }

  // The rows in [From, To] of the window, thinned to a few a pixel.
  rowsIn(from, to) {
    const h = this.history;
    const n = h.length();
    const start = Math.max(this.window.first, h.firstFrom(from));
    let end = Math.min(n, h.firstFrom(to) + 1);
    if (end <= start) end = Math.min(n, start + 1);
    const stride = Math.max(1, Math.ceil((end - start) / this.points()));
    const rows = [];
    for (let i = start; i < end; i += stride) rows.push(i);
    if (end > start && rows[rows.length - 1] !== end - 1) rows.push(end - 1);
    return rows;
  }

  // The reference's times and values of Column, shifted so that it starts where the window does.
  referenceLine(name) {
    const { rows } = this.reference.run;
    const c = ReferenceColumns.indexOf(name);
    const shift = this.window.whole()[0] - rows[0][ReferenceTime];
    const stride = Math.max(1, Math.ceil(rows.length / this.points()));
    const times = [];
    const values = [];
    for (let i = 0; i < rows.length; i += stride) {
      times.push(rows[i][ReferenceTime] + shift);
      values.push(rows[i][c]);
    }
    return { times, values };
  }

  // A plot's columns for uPlot: the times, each line's values, and the reference's; with a
  // reference the times of both runs, each line read off at all of them.
  data(plot, rows) {
    const h = this.history;
    const { first } = this.window;
    const times = rows.map((i) => h.value(i, Time));
    const lines = plot.lines.map((line) => {
      const base = line.from ? line.value(h, first, first) : 0;
      return rows.map((i) => line.value(h, i, first) - base);
    });
    if (!this.reference.run) return [times, ...lines, times.map(() => null)];
    const ref = this.referenceLine(plot.reference);
    const xs = merged(times, ref.times);
    return [xs, ...lines.map((values) => resample(times, values, xs)), resample(ref.times, ref.values, xs)];
  }

  draw(now) {
    this.due = false;
    if (!this.shown()) return;
    const { history: h, window } = this;
    const first = window.findFirst();
    this.findStance();
    const rows = h.length() ? this.rowsIn(...window.span()) : [];
    Plots.forEach((plot, n) => this.charts[n].setData(this.data(plot, rows)));
    if (h.length()) {
      const l = ledger(h, first, window.lastRow());
      this.table.show(l);
      // The words are rewritten at most once a second, and at once when the plots move while
      // the toy stands (a step).
      if (now - this.saidAt >= 1000 || now - this.drawnAt >= 500) {
        this.text.write(l);
        this.saidAt = now;
      }
    }
    this.drawnAt = now;
  }

  drawNow() {
    if (this.shown()) this.draw(performance.now());
  }

  // Drawn in the first frame of the browser's that is far enough from the last drawing.
  drawWhenDue(now) {
    if (now - this.drawnAt < LeastMillisecondsBetween - 4) requestAnimationFrame((t) => this.drawWhenDue(t));
    else this.draw(now);
  }
}
