// The seconds the plots show: the last 10 s of the toy's time, or from the start until 10 s have
// passed; paused, the seconds zoomed into; and the moment looked back at (replay.js), marked on
// each plot. The plots, their words and the zoom's buttons follow it.
import { Controls } from './controls.js';
import { column } from './history.js';

// As long as Look back reaches.
export const WindowSeconds = Controls.measure.windowSeconds;
const Time = column('time_s');

// The toy's time span the plots show when the newest sample is at Newest.
const wholeWindow = (newest) => {
  const from = Math.max(0, newest - WindowSeconds);
  return [from, Math.max(newest, from + WindowSeconds)];
};

// Range, [from, to], held inside Whole and no narrower than a hundredth of a second; null when it
// takes in the whole.
function heldInside(range, [low, high]) {
  const width = Math.min(high - low, Math.max(0.01, range[1] - range[0]));
  const from = Math.max(low, Math.min(high - width, range[0]));
  return width >= high - low ? null : [from, from + width];
}

export class PlotWindow {
  // History: the samples kept; channel: the moment looked back at; time: the page's pause.
  constructor({ history, channel, time }) {
    this.history = history;
    this.listeners = [];
    // The seconds zoomed into while paused, [from, to]; null for the whole window.
    this.zoom = null;
    // The moment looked back at, or null at the present.
    this.marked = null;
    this.paused = false;
    // The window's first row, as the last drawing found it.
    this.first = 0;
    // The mark moves with the slider, and goes at the present.
    channel.on('replay', (at, back) => this.mark(back === 0 ? null : at));
    channel.on('continued', () => this.mark(null));
    // Running again, the plots show the whole window.
    time.onPause((paused) => {
      this.paused = paused;
      if (!paused) {
        this.zoom = null;
        this.marked = null;
      }
      this.changed('pause');
    });
  }

  // Listener(what) hears each change: 'pause', 'zoom' or 'mark'.
  onChange(listener) { this.listeners.push(listener); }

  changed(what) {
    for (const listener of this.listeners) listener(what);
  }

  // The whole window, [from, to] in the toy's time.
  whole() {
    const n = this.history.length();
    return wholeWindow(n ? this.history.value(n - 1, Time) : 0);
  }

  // What the plots show: the seconds zoomed into, or the whole window.
  span() { return this.zoom ?? this.whole(); }

  // Finds the window's first row again, as the samples moved on.
  findFirst() {
    this.first = this.history.firstFrom(this.whole()[0]);
    return this.first;
  }

  // The row the window ends at: the one at the moment looked back at, or the newest.
  lastRow() {
    const n = this.history.length();
    if (this.marked === null) return n - 1;
    return Math.min(n - 1, Math.max(this.first, this.history.firstFrom(this.marked)));
  }

  // Zoomed into Range while paused, held inside the window; null: the whole window.
  zoomTo(range) {
    this.zoom = range === null || !this.paused ? null : heldInside(range, this.whole());
    this.changed('zoom');
  }

  mark(at) {
    this.marked = at;
    this.changed('mark');
  }
}
