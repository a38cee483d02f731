// What a controller watches, plotted against the toy's time under the hop's plots: the same
// seconds (plotwindow.js), the same cursor, drawn with them, shown only while the plots are and a
// controller has watched something.
import { column } from './history.js';
import { MostWatched } from './controllerform.js';
import { plotAxis } from './plots.js';
import { readoutText } from './readout.js';
import { Words } from './words.js';

const Height = 140;
const Time = column('time_s');
const Colours = ['#55ff55', '#55ffff', '#ffff55', '#ff55ff', '#ff9955', '#ffffff'];
const LeastMillisecondsBetween = 1000 / 10;

export class WatchPlot {
  // Element: the plot's; box: the plots' box; show: the button that shows them; history: the
  // samples, whose times the values are read at; watched: the values; window: the plots' seconds.
  constructor({ element, box, history, watched, window, loadUPlot }) {
    Object.assign(this, { element, box, history, watched, window, loadUPlot });
    this.chart = null;
    this.names = '';
    this.drawnAt = -Infinity;
    this.due = false;
    history.onSamples(() => this.drawSoon());
    window.onChange(() => this.drawSoon());
    new MutationObserver(() => this.drawSoon()).observe(box, { attributes: true, attributeFilter: ['hidden'] });
  }

  drawSoon() {
    if (this.due || this.box.hidden) return;
    this.due = true;
    requestAnimationFrame((now) => this.drawWhenDue(now));
  }

  drawWhenDue(now) {
    if (now - this.drawnAt < LeastMillisecondsBetween - 4) {
      requestAnimationFrame((t) => this.drawWhenDue(t));
      return;
    }
    this.due = false;
    this.drawnAt = now;
    this.draw().catch(() => { this.element.textContent = Words.plots.notLoaded; });
  }

  // A chart for the names watched now, made again when they change.
  async chartFor(names) {
    if (this.chart && this.names === names.join(',')) return this.chart;
    const uPlot = await this.loadUPlot();
    this.chart?.destroy();
    this.names = names.join(',');
    const axis = plotAxis(uPlot);
    this.chart = new uPlot({
      width: this.box.clientWidth,
      height: Height,
      legend: { show: true, live: true },
      cursor: { show: true, sync: { key: 'plots' }, points: { show: true } },
      scales: { x: { time: false, range: () => this.window.span() } },
      axes: [{ ...axis, label: Words.plots.time, size: 45 }, { ...axis, label: Words.plots.watched, size: 64 }],
      series: [{ label: Words.plots.time, value: readoutText },
        ...names.map((name, n) => ({ label: name, stroke: Colours[n % MostWatched], width: 1.5, points: { show: false },
          value: readoutText }))],
    }, [[], ...names.map(() => [])], this.element);
    return this.chart;
  }

  async draw() {
    const { names } = this.watched;
    this.element.hidden = names.length === 0;
    if (this.box.hidden || names.length === 0) return;
    const chart = await this.chartFor(names);
    const h = this.history;
    const [from, to] = this.window.span();
    const start = Math.max(this.window.first, h.firstFrom(from));
    const end = Math.min(h.length(), h.firstFrom(to) + 1);
    const stride = Math.max(1, Math.ceil((end - start) / (2 * Math.max(100, this.box.clientWidth))));
    const times = [];
    for (let i = start; i < end; i += stride) times.push(h.value(i, Time));
    chart.setSize({ width: this.box.clientWidth, height: Height });
    chart.setData([times, ...names.map((_, slot) => times.map((time) => this.watched.valueAt(time, slot)))]);
  }
}
