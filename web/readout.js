// Each plot's values at its cursor, moved by the pointer, a finger or the arrow keys, and said in
// words for a screen reader: the time, then each plot's lines.
import { Words } from './words.js';

// The readout's precision: the values at the cursor, as the CSV holds them to this many decimals.
const ReadoutDecimals = 3;

// A value as the legend and the words show it.
export const readoutText = (u, value) => (value == null ? Words.plots.noValue : value.toFixed(ReadoutDecimals));

export class Readout {
  // Element: the live region the words go in.
  constructor({ element }) {
    this.element = element;
    this.charts = [];
  }

  // The charts made (uPlot's), each with its plot's element and its plot (plotlines.js).
  follow(charts, elements, plots) {
    this.charts = charts;
    charts.forEach((chart, n) => this.byKeysAndTouch(chart, elements[n], plots[n]));
  }

  say() {
    const u = this.charts[0];
    const at = u?.cursor.idx;
    if (at == null) return;
    const values = this.charts.flatMap((chart) => chart.series.map((s, k) => ({ s, k }))
      .filter(({ s, k }) => k > 0 && s.show && chart.cursor.idx != null)
      .map(({ s, k }) => ({ said: s.label, amount: readoutText(chart, chart.data[k][chart.cursor.idx]) })));
    this.element.textContent = Words.plots.readout(readoutText(u, u.data[0][at]), values);
  }

  // A plot's cursor by keys (left and right a point, with Shift a tenth of the plot; Home and
  // End; Enter says the values) and by a finger drawn across it (up and down still scroll the
  // page).
  byKeysAndTouch(u, element, plot) {
    element.tabIndex = 0;
    element.setAttribute('role', 'group');
    element.setAttribute('aria-label', Words.plots.plotHelp(plot.label));
    const moveTo = (idx) => {
      const xs = u.data[0];
      if (!xs.length) return;
      const at = Math.max(0, Math.min(xs.length - 1, idx));
      u.setCursor({ left: u.valToPos(xs[at], 'x'), top: u.over.clientHeight / 2 }, true, true);
      this.say();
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
        this.say();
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
}
