// What a screen reader hears of the toy's settings: after a key or a button changes a value, the
// value's name and its new value, once ("Stiffness 251"), in a polite live region. The program
// tells each value as it changes (channel.js); the panel itself is never live, its running rows
// change up to 60 times a second.
import { valueText } from './fields.js';
import { Words } from './words.js';

export class SettingAnnouncer {
  // Channel: the program's settings and characters; controls: the program's list of them;
  // voice: says it at once, and hears that a setting of the hop changed.
  constructor({ channel, controls, voice }) {
    this.voice = voice;
    // The values as the program told them last, by name.
    // The settings of the hop's law, whose effect on the hop is said after them; the others
    // change the picture, the pace or the panel, and show what they did.
    this.hopSettings = new Set(controls.tuning.filter((t) => t.law).map((t) => t.name));
    this.values = new Map();
    // What each character changes: its setting's name and how the panel names it.
    this.keys = new Map();
    for (const t of controls.tuning) {
      const setting = { name: t.name, row: t.row, what: t.what };
      this.keys.set(t.raise, { ...setting, raises: true });
      this.keys.set(t.lower, { ...setting, raises: false });
    }
    for (const s of controls.switches) this.keys.set(s.key, { name: s.name, what: s.what, onOff: true });
    // The switch of the panel itself.
    this.panelSwitch = controls.switches.find((s) => s.panel).name;

    // A key's setting is told as the program takes the key, just before the key itself; during a
    // camera pan it is told once the pan is over, and the key waits for it.
    const toldNow = new Set();
    let waiting = null;
    channel.on('setting', (name, value) => {
      this.values.set(name, value);
      if (waiting && waiting.name === name) {
        this.announce(waiting);
        waiting = null;
        return;
      }
      toldNow.add(name);
      queueMicrotask(() => toldNow.delete(name));
    });
    channel.on('character', (key) => {
      const setting = this.keys.get(key);
      if (!setting) return;
      if (toldNow.has(setting.name)) this.announce(setting);
      else waiting = setting;
    });
  }

  announce(setting) {
    const value = this.values.get(setting.name);
    const said = Words.announce;
    if (setting.onOff) {
      this.voice.sayNow(said.onOff(setting.what, Boolean(value)));
    } else if (this.values.get(this.panelSwitch) === 0) {
      // The short panel stays while the panel is off, and a person who looks hears what they see.
      this.voice.sayNow(said.stepped(setting.what, setting.raises));
    } else {
      this.voice.sayNow(said.value(setting.row, valueText(value)));
    }
    // What a setting of the hop did follows in a while.
    if (this.hopSettings.has(setting.name)) this.voice.settingChanged();
  }
}
