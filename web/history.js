// The hop's samples as the program tells them, one a step, kept for the last 30 s of the toy's
// time: what the plots draw and what "Download data" saves. The toy's clock never steps less than
// a millisecond, so 30 s is at most 30,000 steps: the samples live in one buffer of a fixed size,
// 31,024 rows of 22 numbers of 8 bytes (5.5 MB), the oldest written over first.
import * as channel from './channel.js';
import { Controls } from './controls.js';

const Columns = Controls.measure.columns;
const KeptSeconds = 30;
const Width = Columns.length;
const Capacity = 31024;
const rows = new Float64Array(Capacity * Width);
// The oldest row kept, and how many there are.
let first = 0;
let count = 0;
const listeners = [];

// The column's place in a row, by its name in the program's list. A name the list does not have
// is a mistake of the page's, said at once rather than read as another column.
export function column(name) {
  const at = Columns.indexOf(name);
  if (at < 0) throw new Error(`the program measures no column named '${name}'`);
  return at;
}
const Time = column('time_s');

export const length = () => count;
// Row I's value of column C, counted from the oldest kept.
export const value = (i, c) => rows[((first + i) % Capacity) * Width + c];

// Listener() is called after each batch of samples.
export function onSamples(listener) { listeners.push(listener); }

// Adds Count rows of Columns numbers (as the channel hands them) and lets go of every row more
// than 30 s older than the newest.
function add(values, count_, columns) {
  if (columns !== Width) throw new Error(`samples of ${columns} numbers, not ${Width}`);
  for (let r = 0; r < count_; r++) {
    if (count === Capacity) {
      first = (first + 1) % Capacity;
      count--;
    }
    rows.set(values.subarray(r * Width, (r + 1) * Width), ((first + count) % Capacity) * Width);
    count++;
  }
  const newest = value(count - 1, Time);
  while (count > 1 && value(0, Time) < newest - KeptSeconds) {
    first = (first + 1) % Capacity;
    count--;
  }
  for (const listener of listeners) listener();
}

// The first row whose time is at least Time, by halving.
export function firstFrom(time) {
  let low = 0;
  let high = count;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (value(middle, Time) < time) low = middle + 1;
    else high = middle;
  }
  return low;
}

// Every kept row as CSV, after the Header lines and the columns' names. Each number is written as
// String() writes it, the fewest digits that read back to the bit: the desktop's --record writes
// its numbers the same way, so the same values make the same file.
export function csv(header) {
  const lines = [...header, Columns.join(',')];
  for (let i = 0; i < count; i++) {
    const row = [];
    for (let c = 0; c < Width; c++) row.push(String(value(i, c)));
    lines.push(row.join(','));
  }
  return lines.join('\n') + '\n';
}

// Lets go of every row after Time: the toy went back to that moment and goes on from there.
function dropAfter(time) {
  let keep = firstFrom(time);
  while (keep < count && value(keep, Time) <= time) keep++;
  count = keep;
  for (const listener of listeners) listener();
}

channel.on('samples', add);
channel.on('continued', (time) => dropAfter(time));
