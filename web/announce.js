// What a screen reader hears of the toy's settings: after a key or a button changes a value, the
// value's name and its new value, once ("Stiffness 251"), in a polite live region. The program
// tells each value as it changes (channel.js); the panel itself is never live, its running rows
// change up to 60 times a second.
import * as channel from './channel.js';
import { Controls } from './controls.js';
import { valueText } from './fields.js';
import { settingChanged, teller } from './voice.js';
import { capital } from './words.js';

// The settings of the hop's force law, whose effect on the hop is said after them; the others
// change the picture, the pace or the panel, and show what they did.
const HopSettings = new Set(['stiffness', 'damping', 'active-force', 'mass', 'gravity',
  'gravity-offset', 'horizontal-force', 'horizontal-damping']);
// The values as the program told them last, by name.
const values = new Map();
// What each character changes: its setting's name and how the panel names it.
const keys = new Map();
for (const t of Controls.tuning) {
  const setting = { name: t.name, row: t.row, what: t.what };
  keys.set(t.raise, { ...setting, raises: true });
  keys.set(t.lower, { ...setting, raises: false });
}
for (const s of Controls.switches) keys.set(s.key, { name: s.name, what: s.what, onOff: true });
// The switch of the panel itself.
const panelSwitch = Controls.switches.find((s) => s.panel).name;

// At once, whatever the commentary has waiting.
const say = (text) => teller.sayNow(text);

function announce(setting) {
  const value = values.get(setting.name);
  if (setting.onOff) {
    say(capital(setting.what) + (value ? ' on' : ' off'));
  } else if (values.get(panelSwitch) === 0) {
    // The short panel stays while the panel is off, and a person who looks hears what they see.
    say(capital(setting.what) + (setting.raises ? ' raised' : ' lowered'));
  } else {
    say(setting.row + ' ' + valueText(value));
  }
  // What a setting of the hop did follows in a while.
  if (HopSettings.has(setting.name)) settingChanged();
}

// A key's setting is told as the program takes the key, just before the key itself; during a
// camera pan it is told once the pan is over, and the key waits for it.
const toldNow = new Set();
let waiting = null;
channel.on('setting', (name, value) => {
  values.set(name, value);
  if (waiting && waiting.name === name) {
    announce(waiting);
    waiting = null;
    return;
  }
  toldNow.add(name);
  queueMicrotask(() => toldNow.delete(name));
});
channel.on('character', (key) => {
  const setting = keys.get(key);
  if (!setting) return;
  if (toldNow.has(setting.name)) announce(setting);
  else waiting = setting;
});
