// The page's voice, in its polite live region: a setting as a key or a button changes it
// (announce.js), the scene when the person asks (Describe), and a running commentary on the hop
// whose rules are commentary.js's. Everything it says comes from the program's notices: the
// samples of the hop and the scene, never the panel's text.
import { Commentary, Teller } from './commentary.js';
import { describe } from './describe.js';
import { rowReader } from './hop.js';

export class Voice {
  // Region: the live region it speaks in; button: Describe; channel: the program's notices;
  // controls: the program's list (its columns and its speed); time: the page's time controls.
  constructor({ region, button, channel, controls, time }) {
    this.teller = new Teller({
      now: () => performance.now(),
      later: (run, milliseconds) => setTimeout(run, milliseconds),
      say(text) {
        // Emptied first, so that the same words said twice are heard twice.
        region.textContent = '';
        region.textContent = text;
      },
    });
    this.commentary = new Commentary(this.teller);
    this.hopListeners = [];
    const read = rowReader(controls.measure.columns);
    channel.on('samples', (values, count, columns) => {
      const list = [];
      for (let r = 0; r < count; r++) list.push(read(values, r * columns));
      this.commentary.samples(list);
      for (const listener of this.hopListeners) listener(this.hop);
    });
    channel.on('scene', (autopilot, push, viewAngle, swinging) => {
      this.commentary.setScene({ autopilot, push, viewAngle, swinging });
    });
    channel.on('setting', (name, value) => {
      if (name === controls.speed.name) this.commentary.setSpeed(value);
    });
    time.onPause((paused) => this.commentary.setPaused(paused));
    time.onStep(() => this.commentary.setPaused(true, true));

    button.addEventListener('click', () => this.describe());
    channel.on('start', () => { button.disabled = false; });
    channel.on('exit', () => { button.disabled = true; });
  }

  // The hop as the samples show it (hop.js's HopWatcher).
  get hop() { return this.commentary.hop; }

  // Listener(hop) hears the hop after each batch of samples has moved it on.
  onHop(listener) { this.hopListeners.push(listener); }

  // Said at once, whatever waits.
  sayNow(text) { this.teller.sayNow(text); }

  // A setting of the hop changed by the person: about two seconds on, what it did.
  settingChanged() { this.commentary.settingChanged(); }

  describe() {
    const { hop } = this;
    const { now } = hop;
    if (!now) return;
    this.teller.sayNow(describe({ x: now.x, y: now.y, resting: hop.resting, perSecond: hop.perSecond(),
      height: hop.height }, this.commentary.scene));
  }
}
