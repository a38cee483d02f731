// What the page says of the hop as it goes, without flooding a screen reader: the rules, on a
// clock and a timer handed in, so that they run the same on a simulated minute as in the page.
//
// - Nothing twice within two seconds. A message that must be said (an event of the kind that
//   changes what the hopper does, a summary, a setting's effect) waits for its turn, and a newer
//   one replaces it rather than queue behind it; a message that only follows the motion (lift-off,
//   the top of a hop) is said when the turn is free and dropped otherwise.
// - Paused, nothing, unless the person steps: a step's events are said.
// - Slowed to a quarter or less, or stepping: the foot touching down and lifting off, the top of
//   each hop and coming to rest. At full speed only changes of kind (started hopping, came to
//   rest, the autopilot took over or let go, near the floor's edge, the camera swung), and a
//   summary at most every four seconds when the hop's height moved by more than a tenth.
// - A setting changed by a key or a button is said at once (announce.js); about two seconds on,
//   what it did to the hop.
// - Asked for (Describe), the words are said at once.
import { cameraSide, placeOnFloor } from './describe.js';
import { HopWatcher } from './hop.js';
import { Words } from './words.js';

export const GapMilliseconds = 2000;
export const SummaryMilliseconds = 4000;
export const EffectMilliseconds = 2000;
// The speed at and under which every event is told.
export const DetailedSpeed = 0.25;

// Says through say(text), at most once every two seconds; now() in milliseconds, later(f, ms).
export class Teller {
  constructor({ now, later, say }) {
    Object.assign(this, { now, later, say });
    this.saidAt = -Infinity;
    this.pending = null;
    this.waiting = false;
    this.quiet = false;
  }

  speak(text) {
    this.saidAt = this.now();
    this.say(text);
  }

  // Text in its turn; low: only if the turn is free now.
  tell(text, { low = false } = {}) {
    if (this.quiet) return;
    if (this.now() - this.saidAt >= GapMilliseconds && this.pending === null) {
      this.speak(text);
      return;
    }
    if (low) return;
    this.pending = text;
    if (!this.waiting) this.wait();
  }

  // Waits for the turn after the last thing said; something said meanwhile starts the wait again.
  wait() {
    this.waiting = true;
    const after = this.saidAt;
    this.later(() => {
      this.waiting = false;
      if (this.pending === null || this.quiet) {
        this.pending = null;
        return;
      }
      if (this.saidAt !== after) {
        this.wait();
        return;
      }
      const text = this.pending;
      this.pending = null;
      this.speak(text);
    }, Math.max(0, this.saidAt + GapMilliseconds - this.now()));
  }

  // Said at once, whatever waits (which goes): the person asked, or pressed a key.
  sayNow(text) {
    this.pending = null;
    this.speak(text);
  }

  // Quiet while paused: what waits goes too.
  setQuiet(quiet) {
    this.quiet = quiet;
    if (quiet) this.pending = null;
  }
}

export class Commentary {
  constructor(teller) {
    this.teller = teller;
    this.hop = new HopWatcher();
    this.scene = { autopilot: 0, push: 0, viewAngle: 0, swinging: 0 };
    this.paused = false;
    this.stepping = false;
    this.speed = 1;
    this.place = 'middle';
    this.summaryAt = -Infinity;
    this.summaryHeight = 0;
    this.effect = null;
  }

  detailed() { return this.stepping || this.speed <= DetailedSpeed; }

  // Paused or running; stepped: a step was taken (and the toy stands again after it).
  setPaused(paused, stepped = false) {
    this.paused = paused;
    this.stepping = paused && stepped;
    this.teller.setQuiet(paused && !stepped);
  }

  setSpeed(speed) { this.speed = speed; }

  // The samples of some steps, oldest first.
  samples(list) {
    for (const sample of list) {
      for (const event of this.hop.add(sample)) this.event(event);
    }
    const now = this.hop.now;
    if (!now) return;
    const place = placeOnFloor(now.x, now.y, this.scene.viewAngle);
    if (place !== this.place) {
      this.place = place;
      if (place !== 'middle' && !this.detailed()) this.teller.tell(Words.nearEdge(Words.place[place]));
    }
    this.summarise();
  }

  event({ kind, height }) {
    const detailed = this.detailed();
    switch (kind) {
      case 'touchdown':
        if (detailed) this.teller.tell(Words.touchdown);
        break;
      case 'liftOff':
        if (detailed) this.teller.tell(Words.liftOff, { low: true });
        break;
      case 'top':
        if (detailed) this.teller.tell(Words.top(height), { low: true });
        break;
      case 'cameToRest':
        this.teller.tell(Words.cameToRest);
        this.summaryHeight = 0;
        break;
      case 'startedHopping':
        this.teller.tell(Words.startedHopping);
        break;
      default:
        break;
    }
  }

  // At full speed, now and then, how the hop goes, when that changed; not of the start's bounces.
  summarise() {
    if (this.detailed() || this.hop.resting || !this.hop.settled) return;
    const now = this.teller.now();
    const height = this.hop.height;
    const perSecond = this.hop.perSecond();
    if (now - this.summaryAt < SummaryMilliseconds || perSecond === 0) return;
    if (Math.abs(height - this.summaryHeight) <= 0.1 * Math.max(this.summaryHeight, 1e-9)) return;
    this.summaryAt = now;
    this.summaryHeight = height;
    this.teller.tell(Words.summary(perSecond, height));
  }

  // What surrounds the hop changed (the program's scene notice).
  setScene(scene) {
    const before = this.scene;
    this.scene = scene;
    if (scene.autopilot && !before.autopilot) this.teller.tell(Words.autopilotTookOver);
    if (!scene.autopilot && before.autopilot) this.teller.tell(Words.autopilotLetGo);
    if (before.swinging && !scene.swinging) {
      this.place = 'middle';
      this.teller.tell(Words.swung(Words.camera[cameraSide(scene.viewAngle)]));
    }
  }

  // A key or a button changed a setting of the hop: in a while, what that did.
  settingChanged() {
    const before = { resting: this.hop.resting, height: this.hop.height };
    const mine = {};
    this.effect = mine;
    this.teller.later(() => {
      if (this.effect !== mine) return;
      this.effect = null;
      const height = this.hop.height;
      if (this.hop.resting) {
        if (before.resting) this.teller.tell(Words.stillResting);
        else this.teller.tell(Words.cameToRest);
      } else if (before.resting || height > before.height * 1.05) {
        this.teller.tell(Words.higher(height));
      } else if (height < before.height * 0.95) {
        this.teller.tell(Words.lower(height));
      } else {
        this.teller.tell(Words.asHigh(height));
      }
    }, EffectMilliseconds);
  }
}

