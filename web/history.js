// The hop's samples as the program tells them, one a step, kept for the last 30 s of the toy's
// time: what the plots draw and what "Download data" saves. The toy's clock never steps less than
// a millisecond, so 30 s is at most 30,000 steps: the samples live in one buffer of a fixed size,
// 31,024 rows of 22 numbers of 8 bytes (5.5 MB), the oldest written over first.
import { Controls } from './controls.js';

const Columns = Controls.measure.columns;
export const KeptSeconds = 30;
const Width = Columns.length;
export const Capacity = 31024;

// The column's place in a row, by its name in the program's list. A name the list does not have
// is a mistake of the page's, said at once rather than read as another column.
export function column(name) {
  const at = Columns.indexOf(name);
  if (at < 0) throw new Error(`the program measures no column named '${name}'`);
  return at;
}
const Time = column('time_s');

export class SampleHistory {
  // Channel: the program's notices of samples, and of the toy going on from an earlier moment.
  constructor({ channel }) {
    this.rows = new Float64Array(Capacity * Width);
    // The oldest row kept, and how many there are.
    this.first = 0;
    this.count = 0;
    this.listeners = [];
    channel.on('samples', (values, count, columns) => this.add(values, count, columns));
    channel.on('continued', (time) => this.dropAfter(time));
  }

  length() { return this.count; }

  // Row I's value of column C, counted from the oldest kept.
  value(i, c) { return this.rows[((this.first + i) % Capacity) * Width + c]; }

  // Listener() is called after each batch of samples.
  onSamples(listener) { this.listeners.push(listener); }

  // Adds Count rows of Columns numbers (as the channel hands them) and lets go of every row more
  // than 30 s older than the newest.
  add(values, count, columns) {
    if (columns !== Width) throw new Error(`samples of ${columns} numbers, not ${Width}`);
    for (let r = 0; r < count; r++) {
      if (this.count === Capacity) this.dropOldest();
      this.rows.set(values.subarray(r * Width, (r + 1) * Width), ((this.first + this.count) % Capacity) * Width);
      this.count++;
    }
    const newest = this.value(this.count - 1, Time);
    while (this.count > 1 && this.value(0, Time) < newest - KeptSeconds) this.dropOldest();
    for (const listener of this.listeners) listener();
  }

  dropOldest() {
    this.first = (this.first + 1) % Capacity;
    this.count--;
  }

  // The first row whose time is at least Time, by halving.
  firstFrom(time) {
    let low = 0;
    let high = this.count;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (this.value(middle, Time) < time) low = middle + 1;
      else high = middle;
    }
    return low;
  }

  // Every kept row as CSV, after the Header lines and the columns' names. Each number is written
  // as String() writes it, the fewest digits that read back to the bit: the desktop's --record
  // writes its numbers the same way, so the same values make the same file. What a controller
  // watched (watched.js), if anything, follows in columns of its own, watch_ and its name, empty
  // where it watched nothing.
  csv(header, watched = null) {
    const names = watched?.names ?? [];
    const lines = [...header, [...Columns, ...names.map((name) => `watch_${name}`)].join(',')];
    for (let i = 0; i < this.count; i++) {
      const row = [];
      for (let c = 0; c < Width; c++) row.push(String(this.value(i, c)));
      for (let slot = 0; slot < names.length; slot++) row.push(String(watched.valueAt(this.value(i, Time), slot) ?? ''));
      lines.push(row.join(','));
    }
    return `${lines.join('\n')}\n`;
  }

  // Lets go of every row after Time: the toy went back to that moment and goes on from there.
  dropAfter(time) {
    let keep = this.firstFrom(time);
    while (keep < this.count && this.value(keep, Time) <= time) keep++;
    this.count = keep;
    for (const listener of this.listeners) listener();
  }
}
