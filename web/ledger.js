// The energy's ledger beside the plots: a row for the total at the window's start, one for each
// flow over it, one for the total at its end (with their times), each with its amount and a bar
// of its size against the largest; the parts of the end's total below.
import { joules } from './plotlines.js';
import { Words } from './words.js';

export class EnergyTable {
  // Row(id): the table's row energy-ID.
  constructor({ row }) {
    this.row = row;
  }

  // Shows L, a ledger of plotlines.js.
  show(l) {
    const most = Math.max(Math.abs(l.start), Math.abs(l.now), ...l.flows.map((f) => Math.abs(f.amount)), 1e-9);
    const row = (id, amount, when) => {
      const element = this.row(id);
      element.querySelector('.amount').textContent = joules(amount);
      element.querySelector('.bar').style.width = `${(8 * Math.abs(amount)) / most}rem`;
      if (when !== undefined) element.querySelector('.when').textContent = Words.plots.when(when);
    };
    row('start', l.start, l.from);
    for (const flow of l.flows) row(flow.id, flow.amount);
    row('now', l.now, l.to);
    this.row('parts').querySelector('.amount').textContent =
      Words.plots.amounts(l.parts.map((part) => ({ said: part.said, amount: joules(part.amount) })));
  }
}
