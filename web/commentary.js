// What the page says of the hop as it goes, without flooding a screen reader: the rules, on a
// clock and a timer handed in, so that they run the same on a simulated minute as in the page.
//
// - Nothing twice within two seconds, and at most fifteen things in any minute. A message that
//   must be said (an event of the kind that changes what the hopper does, a setting's effect)
//   waits for its turn, and a newer one replaces it rather than queue behind it; a message that
//   only follows the motion (lift-off, the top of a hop) is said when the turn is free and dropped
//   otherwise.
// - No stale news: a message is dropped if what it says no longer holds when its turn comes (the
//   hopper started hopping, but stands again; it came to rest, but hops again; near an edge, but
//   back in the middle), and "started hopping" or "came to rest" is not said when what was last
//   heard of the hop says so already.
// - Paused, nothing, unless the person steps: a step's events are said.
// - Slowed to a quarter or less, or stepping: the foot touching down and lifting off, the top of
//   each hop and coming to rest. At full speed only changes of kind (started hopping, came to
//   rest, the autopilot took over or let go, near the floor's edge, the camera swung, with the
//   edge as the camera now sees it), and a summary when the hop's height moved by more than a
//   tenth since the last one said, four seconds after it at the soonest. A summary is told only
//   into a free turn with nothing waiting: it never pushes news out and is never late.
// - What the person asks for (Describe) or does (a setting changed by a key or a button,
//   announce.js) is said at once, whatever waits (which goes), and counts in the minute. About two
//   seconds after a setting of the hop changed, what it did to the hop.
import { cameraSide, placeOnFloor } from './describe.js';
import { HopWatcher } from './hop.js';
import { Words } from './words.js';

export const GapMilliseconds = 2000;
// At most this many things said in any minute.
const MostInAMinute = 15;
const MinuteMilliseconds = 60000;
const SummaryMilliseconds = 4000;
const EffectMilliseconds = 2000;
// The speed at and under which every event is told.
const DetailedSpeed = 0.25;

// Says through say(text), at most once every two seconds and fifteen times a minute; now() in
// milliseconds, later(f, ms).
export class Teller {
  constructor({ now, later, say }) {
    Object.assign(this, { now, later, say });
    // When the last things were said, oldest first: the last MostInAMinute of them.
    this.saidAt = [];
    this.pending = null;
    this.waiting = false;
    this.quiet = false;
  }

  // The soonest the next thing may be said: two seconds after the last, and a minute after the
  // one that would make the minute's count too many.
  turnAt() {
    const said = this.saidAt;
    if (said.length === 0) return -Infinity;
    const gap = said[said.length - 1] + GapMilliseconds;
    if (said.length < MostInAMinute) return gap;
    return Math.max(gap, said[said.length - MostInAMinute] + MinuteMilliseconds);
  }

  // Whether something told now would be said at once.
  free() { return !this.quiet && this.pending === null && this.now() >= this.turnAt(); }

  speak(text) {
    this.saidAt.push(this.now());
    if (this.saidAt.length > MostInAMinute) this.saidAt.shift();
    this.say(text);
  }

  // Said unless it no longer holds; said() follows when it is.
  utter({ text, holds, said }) {
    if (!holds()) return;
    this.speak(text);
    said();
  }

  // Text in its turn; low: only if the turn is free now. Holds(): whether it is still true as its
  // turn comes (else it goes); said(): called as it is said.
  tell(text, { low = false, holds = () => true, said = () => {} } = {}) {
    if (this.quiet) return;
    const message = { text, holds, said };
    if (this.free()) {
      this.utter(message);
      return;
    }
    if (low) return;
    this.pending = message;
    if (!this.waiting) this.wait();
  }

  // Waits for the turn, in whole milliseconds; something said meanwhile starts the wait again.
  wait() {
    this.waiting = true;
    this.later(() => {
      this.waiting = false;
      if (this.pending === null || this.quiet) {
        this.pending = null;
        return;
      }
      if (this.now() < this.turnAt()) {
        this.wait();
        return;
      }
      const message = this.pending;
      this.pending = null;
      this.utter(message);
    }, Math.max(0, Math.ceil(this.turnAt() - this.now())));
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
    // When the last summary was said, and the height it said.
    this.summaryAt = -Infinity;
    this.summaryHeight = 0;
    this.effect = null;
    // Whether what was last heard of the hop says it hops: true, false, or null before anything.
    this.heard = null;
  }

  detailed() { return this.stepping || this.speed <= DetailedSpeed; }

  // Paused or running; stepped: a step was taken (and the toy stands again after it).
  setPaused(paused, stepped = false) {
    this.paused = paused;
    this.stepping = paused && stepped;
    this.teller.setQuiet(paused && !stepped);
  }

  setSpeed(speed) { this.speed = speed; }

  // Words that say whether the hopper hops (Hopping), dropped if it no longer does as their turn
  // comes; Change: they tell the change itself, and go too if what was heard last says so already.
  tellHop(text, hopping, change = false) {
    this.teller.tell(text, {
      holds: () => this.hop.resting !== hopping && !(change && this.heard === hopping),
      said: () => { this.heard = hopping; },
    });
  }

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
      if (place !== 'middle' && !this.detailed()) {
        this.teller.tell(Words.nearEdge(Words.place[place]), { holds: () => this.place === place });
      }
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
        this.tellHop(Words.cameToRest, false, true);
        this.summaryHeight = 0;
        break;
      case 'startedHopping':
        this.tellHop(Words.startedHopping, true, true);
        break;
      default:
        break;
    }
  }

  // At full speed, now and then, how the hop goes, when that changed; not of the start's bounces.
  // Only into a free turn: it never replaces news waiting, and is said as it is told.
  summarise() {
    if (this.detailed() || this.hop.resting || !this.hop.settled || !this.teller.free()) return;
    const height = this.hop.height;
    const perSecond = this.hop.perSecond();
    if (this.teller.now() - this.summaryAt < SummaryMilliseconds || perSecond === 0) return;
    if (Math.abs(height - this.summaryHeight) <= 0.1 * Math.max(this.summaryHeight, 1e-9)) return;
    this.teller.tell(Words.summary(perSecond, height), {
      said: () => {
        this.summaryAt = this.teller.now();
        this.summaryHeight = height;
        this.heard = true;
      },
    });
  }

  // What surrounds the hop changed (the program's scene notice).
  setScene(scene) {
    const before = this.scene;
    this.scene = scene;
    const driving = () => Boolean(this.scene.autopilot);
    if (scene.autopilot && !before.autopilot) this.teller.tell(Words.autopilotTookOver, { holds: driving });
    if (!scene.autopilot && before.autopilot) this.teller.tell(Words.autopilotLetGo, { holds: () => !driving() });
    if (before.swinging && !scene.swinging) {
      // The place as the camera now sees it, in the same words: told after, it would replace them.
      const side = cameraSide(scene.viewAngle);
      const now = this.hop.now;
      this.place = now ? placeOnFloor(now.x, now.y, scene.viewAngle) : 'middle';
      let text = Words.swung(Words.camera[side]);
      if (this.place !== 'middle') text += ` ${Words.nearEdge(Words.place[this.place])}`;
      const holds = () => !this.scene.swinging && cameraSide(this.scene.viewAngle) === side;
      this.teller.tell(text, { holds });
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
        this.tellHop(before.resting ? Words.stillResting : Words.cameToRest, false, !before.resting);
      } else if (before.resting || height > before.height * 1.05) {
        this.tellHop(Words.higher(height), true);
      } else if (height < before.height * 0.95) {
        this.tellHop(Words.lower(height), true);
      } else {
        this.tellHop(Words.asHigh(height), true);
      }
    }, EffectMilliseconds);
  }
}

