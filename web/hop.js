// Follows the hop from the program's samples, one a step, and finds its events: the foot touching
// down and lifting off, the top of each hop, coming to rest and starting to hop again. Plain
// arithmetic on the numbers; what is said about them is commentary.js's.

// A sample as this module reads it, from a row of the program's columns (Controls.measure).
export function rowReader(columns) {
  const at = (name) => {
    const n = columns.indexOf(name);
    if (n < 0) throw new Error(`no column ${name}`);
    return n;
  };
  const c = {
    time: at('time_s'), x: at('hip_x_m'), y: at('hip_y_m'), z: at('hip_z_m'),
    vz: at('velocity_z_m_s'), leg: at('leg_length_m'), contact: at('contact'),
  };
  return (values, offset = 0) => ({
    time: values[offset + c.time],
    x: values[offset + c.x],
    y: values[offset + c.y],
    z: values[offset + c.z],
    vz: values[offset + c.vz],
    foot: values[offset + c.z] - values[offset + c.leg],
    contact: values[offset + c.contact] !== 0,
  });
}

// Standing: the foot down and the hip slower than this, for RestSeconds of the toy's time.
const RestSpeed = 0.02;
const RestSeconds = 0.5;

export class HopWatcher {
  constructor() {
    this.last = null;
    // The hopper drops onto its leg at the start and bounces before it stands: that first
    // settling is no event, and starting to hop is told only from a rest seen.
    this.settled = false;
    this.resting = false;
    this.stillSince = null;
    this.height = 0;
    this.touchdowns = [];
  }

  // The newest sample seen.
  get now() { return this.last; }

  // Hops a second over the last few hops; 0 at rest or before two touchdowns.
  perSecond() {
    const t = this.touchdowns;
    if (this.resting || t.length < 2) return 0;
    return (t.length - 1) / (t[t.length - 1] - t[0]);
  }

  // Takes one sample and answers its events: { kind, height } with kind touchdown, liftOff, top,
  // cameToRest or startedHopping; height (of the foot above the floor) for top.
  add(sample) {
    const events = [];
    const before = this.last;
    this.last = sample;
    if (!before) return events;
    if (sample.time < before.time) {
      // The toy went on from an earlier moment: what follows is a new story.
      this.touchdowns = [];
      this.stillSince = null;
      return events;
    }
    if (!before.contact && sample.contact) {
      events.push({ kind: 'touchdown' });
      this.touchdowns.push(sample.time);
      if (this.touchdowns.length > 4) this.touchdowns.shift();
    }
    if (before.contact && !sample.contact) {
      // Starting to hop is the news, and comes before the lift-off that starts it.
      if (this.resting) {
        this.resting = false;
        this.touchdowns = [];
        events.push({ kind: 'startedHopping' });
      }
      events.push({ kind: 'liftOff' });
    }
    if (!sample.contact && before.vz > 0 && sample.vz <= 0) {
      this.height = sample.foot;
      events.push({ kind: 'top', height: sample.foot });
    }
    if (sample.contact && Math.abs(sample.vz) < RestSpeed) {
      if (this.stillSince === null) this.stillSince = sample.time;
      if (!this.resting && sample.time - this.stillSince >= RestSeconds) {
        this.resting = true;
        this.height = 0;
        if (this.settled) events.push({ kind: 'cameToRest' });
        this.settled = true;
      }
    } else {
      this.stillSince = null;
    }
    return events;
  }
}
