// The page's voice, in its polite live region: a setting as a key or a button changes it
// (announce.js), the scene when the person asks (Describe), and a running commentary on the hop
// whose rules are commentary.js's. Everything it says comes from the program's notices: the
// samples of the hop and the scene, never the panel's text.
import * as channel from './channel.js';
import { Commentary, Teller } from './commentary.js';
import { Controls } from './controls.js';
import { describe } from './describe.js';
import { rowReader } from './hop.js';
import * as time from './time.js';

const region = document.getElementById('announce');
const button = document.getElementById('describe');

export const teller = new Teller({
  now: () => performance.now(),
  later: (run, milliseconds) => setTimeout(run, milliseconds),
  say(text) {
    // Emptied first, so that the same words said twice are heard twice.
    region.textContent = '';
    region.textContent = text;
  },
});
const commentary = new Commentary(teller);
// The hop as the samples show it, for the sound too.
export const hop = commentary.hop;
const read = rowReader(Controls.measure.columns);

// A setting of the hop changed by the person: about two seconds on, what it did.
export function settingChanged() { commentary.settingChanged(); }

channel.on('samples', (values, count, columns) => {
  const list = [];
  for (let r = 0; r < count; r++) list.push(read(values, r * columns));
  commentary.samples(list);
});
channel.on('scene', (autopilot, push, viewAngle, swinging) => {
  commentary.setScene({ autopilot, push, viewAngle, swinging });
});
channel.on('setting', (name, value) => {
  if (name === Controls.speed.name) commentary.setSpeed(value);
});
time.onPause((paused) => commentary.setPaused(paused));
time.onStep(() => commentary.setPaused(true, true));

button.addEventListener('click', () => {
  const hop = commentary.hop;
  const now = hop.now;
  if (!now) return;
  teller.sayNow(describe({ x: now.x, y: now.y, resting: hop.resting, perSecond: hop.perSecond(),
    height: hop.height }, commentary.scene));
});
channel.on('start', () => { button.disabled = false; });
channel.on('exit', () => { button.disabled = true; });
