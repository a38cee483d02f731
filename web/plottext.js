// The plots in words, for a screen reader: the values at the window's end (the moment looked back
// at, or the newest) and each one's range over the window, the energy's account, and how a
// reference run compares.
import { joules, Plots, range, round } from './plotlines.js';
import { Words } from './words.js';

export class PlotText {
  // Element: where the words go; history: the samples; window: the plots' seconds; reference:
  // the run drawn beside the present one.
  constructor({ element, history, window, reference }) {
    Object.assign(this, { element, history, window, reference });
  }

  // Writes the words for L, the window's ledger (plotlines.js).
  write(l) {
    const { history: h, window: w } = this;
    const n = h.length();
    if (!n) return;
    const end = w.lastRow();
    const [from, to] = w.whole();
    const lines = Plots.filter((plot) => plot.said).map((plot) => {
      const { value } = plot.lines[0];
      const { low, high } = range(h, value, w.first, n);
      return { said: plot.said, unit: plot.unit, value: round(value(h, end)), low: round(low), high: round(high) };
    });
    const amount = (flow) => ({ said: flow.said, amount: joules(flow.amount) });
    this.element.textContent = Words.plots.text({
      from: round(from, 1),
      to: round(to, 1),
      lines,
      energy: {
        start: joules(l.start),
        flows: l.flows.filter((flow) => joules(flow.amount) !== joules(0)).map(amount),
        now: joules(l.now),
        parts: l.parts.map(amount),
      },
      looking: w.marked === null ? null : round(w.marked),
      zoom: w.zoom === null ? null : w.zoom.map((t) => round(t)),
      comparison: this.reference.comparison(),
    });
  }

  // What the plots failed to do, in their words' place.
  fail(text) {
    this.element.textContent = text;
  }
}
