// What a controller watches (its watch: { name: number }), kept beside the hop's samples for the
// plots and the data: each answer's values at the measuring's time of its tick, for the last 30 s
// as the samples are, a few names at most, found in the order they first came.
import { MostWatched } from './controllerform.js';
import { Capacity, KeptSeconds } from './history.js';

// A sample further than this from the last answer before it had no controller watching.
const LongestGap = 0.02;

export class WatchedValues {
  constructor({ channel }) {
    this.times = new Float64Array(Capacity);
    this.values = new Float64Array(Capacity * MostWatched);
    this.names = [];
    this.first = 0;
    this.count = 0;
    channel.on('continued', (time) => this.dropAfter(time));
  }

  // A new run: nothing watched yet.
  clear() {
    this.names = [];
    this.first = 0;
    this.count = 0;
  }

  time(i) { return this.times[(this.first + i) % Capacity]; }

  // An answer's values (pairs of name and number) at Time of the samples' clock.
  add(time, watch) {
    if (this.count === Capacity) this.dropOldest();
    const at = (this.first + this.count) % Capacity;
    this.times[at] = time;
    this.values.fill(NaN, at * MostWatched, (at + 1) * MostWatched);
    for (const [name, value] of watch) {
      let slot = this.names.indexOf(name);
      if (slot < 0 && this.names.length < MostWatched) slot = this.names.push(name) - 1;
      if (slot >= 0) this.values[at * MostWatched + slot] = value;
    }
    this.count++;
    while (this.count > 1 && this.time(0) < time - KeptSeconds) this.dropOldest();
  }

  dropOldest() {
    this.first = (this.first + 1) % Capacity;
    this.count--;
  }

  dropAfter(time) {
    while (this.count > 0 && this.time(this.count - 1) > time) this.count--;
  }

  // The value of the name in Slot that the controller watched last at or before Time, or null.
  valueAt(time, slot) {
    let low = 0;
    let high = this.count;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (this.time(middle) <= time) low = middle + 1;
      else high = middle;
    }
    if (low === 0 || time - this.time(low - 1) > LongestGap) return null;
    const value = this.values[((this.first + low - 1) % Capacity) * MostWatched + slot];
    return Number.isNaN(value) ? null : value;
  }
}
