// What a controller is shown and what it may answer, in the words of its program: the hop at a
// tick as an object (viewOf), and its answer checked and read as hands (handsOf). Used by the
// controller's thread and by the page, which read the same rows.
import { Controls } from './controls.js';

const Columns = Controls.measure.columns;
// The controller's rate and delay, from the program (control/Controlled.h).
export const TickSeconds = Controls.control.tickSeconds;
// The ticks of a run of Seconds from the start: at 0, one tick, and so on, the last a tick before
// its end.
export const ticksOf = (seconds) => Math.round(seconds / TickSeconds);
const At = Object.fromEntries(Columns.map((name, i) => [name, i]));
export const ColumnCount = Columns.length;

// The tick's row of sample columns as the controller reads it.
export function viewOf(row) {
  return {
    time: row[At.time_s],
    hip: { x: row[At.hip_x_m], y: row[At.hip_y_m], z: row[At.hip_z_m] },
    velocity: { x: row[At.velocity_x_m_s], y: row[At.velocity_y_m_s], z: row[At.velocity_z_m_s] },
    contact: row[At.contact] === 1,
    leg: { length: row[At.leg_length_m], force: row[At.leg_force_n] },
    energy: {
      kinetic: row[At.kinetic_j],
      gravitational: row[At.gravitational_j],
      elastic: row[At.elastic_j],
      total: row[At.total_j],
      pushGiven: row[At.push_vertical_given_j] + row[At.push_sideways_given_j],
    },
  };
}

// The most values a controller may watch, and how their names are written: as a column's name
// in the data, letters, digits and _.
export const MostWatched = 6;
export const WatchName = /^[A-Za-z_][A-Za-z0-9_]{0,31}$/;

// A fault's words as the page shows them: at most a line or two. The thread cuts them so, and the
// page again, since it takes nothing from the thread as it comes.
const MostSaid = 300;
export function shortened(text) {
  return text.length > MostSaid ? `${text.slice(0, MostSaid)}…` : text;
}

// A value the controller returned that it may not: Line is that of the return that gave it.
export class ReturnFault extends Error {
  constructor(line, message) {
    super(message);
    this.line = line;
  }
}

function describe(value) {
  if (value === null || value === undefined) return String(value);
  if (typeof value === 'object') return 'an object';
  return `${typeof value} ${String(value).slice(0, 20)}`;
}

// The sign of a steer, or nothing when it is not a number other than 0.
function sign(value) {
  return typeof value === 'number' && Number.isFinite(value) && value !== 0 ? Math.sign(value) : 0;
}

// The hands of an answer: the push on or off, the steer along the floor's x and y (+1 or -1), and
// the watched values as [name, value] pairs. Named holds the names the run has watched so far, at
// most MostWatched of them. Throws ReturnFault for anything else.
export function handsOf(answer, line, named) {
  const fault = (message) => new ReturnFault(line, `control returned ${message}`);
  if (answer === null || typeof answer !== 'object') throw fault(`${describe(answer)}, not { push, steer }`);
  const { push, steer, watch } = answer;
  if (typeof push !== 'boolean') throw fault(`push: ${describe(push)}; push is true or false`);
  let steerX = 1;
  let steerY = 1;
  if (steer !== undefined) {
    steerX = sign(steer?.x);
    steerY = sign(steer?.y);
    if (!steerX || !steerY) throw fault('a steer without x and y of +1 or -1');
  }
  const watched = [];
  if (watch !== undefined) {
    if (watch === null || typeof watch !== 'object') throw fault(`watch: ${describe(watch)}; watch is { name: number }`);
    for (const name in watch) {
      if (!Object.hasOwn(watch, name)) continue;
      const value = watch[name];
      if (!named.has(name)) {
        if (!WatchName.test(name)) throw fault(`a watched name "${name.slice(0, 40)}"; names are letters, digits and _`);
        if (named.size >= MostWatched) throw fault(`a name to watch more, "${name}"; a run watches at most ${MostWatched}`);
        named.add(name);
      }
      const number = typeof value === 'boolean' ? Number(value) : value;
      if (typeof number !== 'number' || !Number.isFinite(number)) throw fault(`watch.${name}: ${describe(value)}, not a number`);
      watched.push([name, number]);
    }
    if (watched.length > MostWatched) throw fault(`${watched.length} watched values; at most ${MostWatched}`);
  }
  return { push, steerX, steerY, watch: watched };
}
