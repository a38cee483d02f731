// The tasks a controller is checked against, and each one's check: a run's tick rows (what the
// controller was shown at every tick, from the start) judged by the measured quantities alone, so
// that a run checked headless, one seen live and one graded from the command line score the same.
// Every task starts from the hopper as the program starts, every setting at its default.
import { Controls } from './controls.js';
import { ColumnCount, viewOf } from './controllerform.js';
import { Words } from './words.js';

const Gravity = Controls.tuning.find((t) => t.name === 'gravity').start;

// The row of tick I as the controller saw it.
const viewAt = (rows, i) => viewOf(rows.subarray(i * ColumnCount, (i + 1) * ColumnCount));
const tickCount = (rows) => Math.floor(rows.length / ColumnCount);

// Each hop's highest point: the tick of it and its height, from the last tick of a flight's rise
// (z + vz^2 / 2g, exact in flight, where only gravity acts on the height).
const [Time, X, Y, Z, VZ, Contact] = ['time_s', 'hip_x_m', 'hip_y_m', 'hip_z_m', 'velocity_z_m_s', 'contact'].map((name) => Controls.measure.columns.indexOf(name));
export function apexes(rows) {
  const found = [];
  for (let i = 1, at = ColumnCount; i < tickCount(rows); i++, at += ColumnCount) {
    const before = at - ColumnCount;
    if (!rows[before + Contact] && !rows[at + Contact] && rows[before + VZ] > 0 && rows[at + VZ] <= 0) {
      found.push({ tick: i, time: rows[at + Time], height: rows[before + Z] + rows[before + VZ] ** 2 / (2 * Gravity) });
    }
  }
  return found;
}

// The longest run of consecutive hops whose apexes lie within Within of Height.
function longestHeld(found, height, within) {
  let best = { from: 0, count: 0 };
  let from = 0;
  for (let i = 0; i <= found.length; i++) {
    if (i === found.length || Math.abs(found[i].height - height) > within) {
      if (i - from > best.count) best = { from, count: i - from };
      from = i + 1;
    }
  }
  return { ...best, hops: found.slice(best.from, best.from + best.count) };
}

const W = Words.tasks;

export const Tasks = [
  {
    name: 'hop',
    words: 'hop',
    seed: 1,
    seconds: 20,
    goal: { hops: 10, above: 0.35 },
    example: 'autopilot',
    check(rows, goal) {
      const hops = apexes(rows).filter((a) => a.height >= goal.above);
      return { passed: hops.length >= goal.hops, score: hops.length, why: W.hop.why(hops.length, goal) };
    },
  },
  {
    name: 'apex',
    words: 'apex',
    seed: 1,
    seconds: 20,
    goal: { apex: 0.6, within: 0.02, hops: 10 },
    example: 'apex',
    check(rows, goal) {
      const found = apexes(rows);
      const held = longestHeld(found, goal.apex, goal.within);
      const passed = held.count >= goal.hops;
      const worst = held.hops.reduce((w, a) => Math.max(w, Math.abs(a.height - goal.apex)), 0);
      return { passed, score: held.count, why: W.apex.why(held, worst, found.length, goal, passed) };
    },
  },
  {
    name: 'spot',
    words: 'spot',
    seed: 1,
    seconds: 30,
    goal: { spot: { x: 0.3, y: -0.2 }, within: 0.05, stay: 5 },
    example: 'travel',
    check(rows, goal) {
      const ticks = tickCount(rows);
      const stayTicks = Math.round(goal.stay / Controls.control.tickSeconds);
      let since = -1;
      let closest = Infinity;
      for (let i = 0, at = 0; i < ticks; i++, at += ColumnCount) {
        const distance = Math.hypot(rows[at + X] - goal.spot.x, rows[at + Y] - goal.spot.y);
        closest = Math.min(closest, distance);
        if (distance > goal.within) since = -1;
        else if (since < 0) since = i;
        if (since >= 0 && i - since + 1 >= stayTicks) {
          const reached = viewAt(rows, since).time;
          return { passed: true, score: reached, why: W.spot.passed(reached, goal) };
        }
      }
      return { passed: false, score: null, why: W.spot.failed(closest, goal) };
    },
  },
  {
    name: 'least-push',
    words: 'leastPush',
    seed: 1,
    seconds: 10,
    goal: { apex: 0.5 },
    example: 'apex',
    check(rows, goal) {
      const first = apexes(rows).find((a) => a.height >= goal.apex);
      if (!first) return { passed: false, score: null, why: W.leastPush.failed(goal) };
      const given = viewAt(rows, first.tick).energy.pushGiven;
      return { passed: true, score: given, why: W.leastPush.passed(given, first.time, goal) };
    },
  },
];

export const taskNamed = (name) => Tasks.find((t) => t.name === name);

// A run judged: its check's result, or the controller's fault before the task's end.
export function judge(task, rows, fault) {
  const result = task.check(rows, task.goal);
  if (fault) return { ...result, passed: false, why: `${W.faulted(fault)} ${result.why}` };
  return result;
}
