// What the plots read off the page's samples (history.js): each plot's lines, and the energy's
// account over the window (its total at the start, each flow over it with the sign it enters the
// balance with, its total at the end and the parts of that total), so that start + given - taken
// = now can be added up by eye. Plain arithmetic on a history handed in.
import { column } from './history.js';
import { Words } from './words.js';

const Time = column('time_s');
const Total = column('total_j');
// A line's value at row I of the history H: a column, or the sum of some.
const sum = (names) => {
  const columns = names.map(column);
  return (h, i) => columns.reduce((all, c) => all + h.value(i, c), 0);
};

const Flows = [
  { id: 'push', sign: 1, columns: ['push_vertical_given_j', 'push_sideways_given_j'] },
  { id: 'leg-damper', sign: -1, columns: ['leg_damper_taken_j'] },
  { id: 'horizontal-damper', sign: -1, columns: ['horizontal_damper_taken_j'] },
  { id: 'switches', sign: 1, columns: ['contact_switches_j'] },
  { id: 'limits', sign: -1, columns: ['limits_taken_j'] },
  { id: 'keys', sign: 1, columns: ['keys_changed_j'] },
].map((flow) => ({ ...flow, value: sum(flow.columns), said: Words.plots.flows[flow.id] }));
const Parts = ['kinetic_j', 'gravitational_j', 'elastic_j'];
// What every flow booked since the start, with its sign: the total at the window's start and this
// since then make the account's total, drawn over the measured one.
const booked = (h, i) => Flows.reduce((all, flow) => all + flow.sign * flow.value(h, i), 0);

// Each plot: its element's name (plot-ID), the column of a reference run drawn beside its first
// line, and its lines: a line's value at a row of the history, some of them counted from the
// window's first row (From). Its words (axis, line names, what its first line is and its unit)
// are words.js's.
export const Plots = [
  { id: 'hip_z_m', reference: 'hip_z_m', lines: [{ colour: '#55ff55', value: sum(['hip_z_m']) }] },
  { id: 'velocity_z_m_s', reference: 'velocity_z_m_s', lines: [{ colour: '#55ffff', value: sum(['velocity_z_m_s']) }] },
  { id: 'leg_force_n', reference: 'leg_force_n', lines: [{ colour: '#ffff55', value: sum(['leg_force_n']) }] },
  { id: 'energy', reference: 'total_j', lines: [
    { colour: '#ffffff', value: sum(['total_j']) },
    { colour: '#55ffff', value: sum(['kinetic_j']) },
    { colour: '#55ff55', value: sum(['gravitational_j']) },
    { colour: '#ffff55', value: sum(['elastic_j']) },
    { colour: '#ff55ff', value: Flows[0].value, from: true },
    { colour: '#ff5555', value: sum([...Flows[1].columns, ...Flows[2].columns]), from: true },
    { colour: '#aaaaaa', dash: [4, 4], value: (h, i, first) => booked(h, i) - booked(h, first) + h.value(first, Total) },
  ] },
].map((plot) => {
  const words = Words.plots.axes[plot.id];
  return { ...plot, ...words, lines: plot.lines.map((line, n) => ({ ...line, label: words.lines[n] })) };
});

// The energy over the rows First to End of H, as numbers: the start's and the end's totals and
// times, the parts at the end, and each flow's change over them (taken ones as they are taken:
// positive).
export function ledger(h, first, end) {
  return {
    from: h.value(first, Time),
    to: h.value(end, Time),
    start: h.value(first, Total),
    now: h.value(end, Total),
    flows: Flows.map((flow) => ({ ...flow, amount: flow.value(h, end) - flow.value(h, first) })),
    parts: Parts.map((name) => ({ said: Words.plots.parts[name], amount: h.value(end, column(name)) })),
  };
}

// Joules are shown to this many decimals: the balance adds up to within a unit of the last for
// each line added.
const EnergyDecimals = 3;
export const joules = (value) => (Math.abs(value) < 0.5 * 10 ** -EnergyDecimals ? 0 : value).toFixed(EnergyDecimals);

// The lowest and the highest of Value(h, i) over rows From to To - 1.
export function range(h, value, from, to) {
  let low = Infinity;
  let high = -Infinity;
  for (let i = from; i < to; i++) {
    const v = value(h, i);
    low = Math.min(low, v);
    high = Math.max(high, v);
  }
  return { low, high };
}

export const round = (value, digits = 2) => Number(value.toFixed(digits));
