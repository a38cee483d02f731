// The page's on-screen controls, made from the program's list of controls (controls.js): a lower
// and a raise button for each tuning key, the two switches, quit, and the mouse's jobs (swing
// left, swing right, push). Each button gives the program what its key or the mouse would: a
// character, or a press at a point of the window.
import { element } from './element.js';
import { capital, Words } from './words.js';

export class ControlButtons {
  // Tuning and actions: the groups the buttons go in; controls: the program's list; channel: the
  // program's keyboard and button.
  constructor({ tuning, actions, controls, channel }) {
    this.channel = channel;
    this.buttons = [];
    // Each tuning value's row, by its setting's name, for its field (fields.js).
    this.rows = new Map();
    const { buttons: said } = Words;
    for (const t of controls.tuning) {
      const row = element('div', { class: 'tune', 'data-setting': t.name });
      row.append(element('span', { class: 'what' }, capital(t.what)),
        element('span', { class: 'step' }, said.step(t.step)));
      tuning.append(row);
      this.rows.set(t.name, row);
      this.typing(this.button(row, said.lower, said.lowerLabel(t.what, t.lower)), t.lower);
      this.typing(this.button(row, said.raise, said.raiseLabel(t.what, t.raise)), t.raise);
    }

    // The zones' middles: the press pan zones at the side edges, and the push at the window's
    // middle, as a press in the middle of the picture.
    const { width: w, height: h } = controls.window;
    const edge = controls.mouse.pressPanZone / 2;
    this.clicking(this.button(actions, said.swingLeft), [edge, h / 2]);
    this.holding(this.button(actions, said.push), [w / 2, h / 2]).classList.add('push');
    this.clicking(this.button(actions, said.swingRight), [w - edge, h / 2]);
    for (const s of [...controls.switches, controls.quit]) {
      this.typing(this.button(actions, said.key(s.what, s.key)), s.key);
    }

    // Every button is off before the program takes calls and after it has ended.
    channel.on('start', () => this.enable(true));
    channel.on('exit', () => this.enable(false));
  }

  enable(on) {
    for (const b of this.buttons) b.disabled = !on;
  }

  button(parent, text, label) {
    const b = element('button', { type: 'button', disabled: '' }, text);
    if (label) b.setAttribute('aria-label', label);
    parent.append(b);
    this.buttons.push(b);
    return b;
  }

  typing(b, key) {
    b.dataset.key = key;
    b.addEventListener('click', () => this.channel.typeCharacter(key));
    return b;
  }

  // A click at a point of the window: how a swing starts.
  clicking(b, [x, y]) {
    b.addEventListener('click', () => {
      if (!this.channel.running()) return;
      this.channel.pressAt(x, y);
      this.channel.releaseAt(x, y);
    });
    return b;
  }

  // A press at a point of the window held as long as the button is: by a pointer, or by Space or
  // Enter on the keyboard. Whatever ends the hold (the pointer let go or taken by the browser,
  // the key let go, the focus gone) releases.
  holding(b, [x, y]) {
    const { channel } = this;
    let held = false;
    const press = () => {
      if (held || !channel.running()) return;
      held = true;
      b.classList.add('held');
      channel.pressAt(x, y);
    };
    const release = () => {
      if (!held) return;
      held = false;
      b.classList.remove('held');
      channel.releaseAt(x, y);
    };
    b.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      b.setPointerCapture(event.pointerId);
      press();
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture', 'blur']) {
      b.addEventListener(type, release);
    }
    const activating = (event) => event.key === ' ' || event.key === 'Enter';
    b.addEventListener('keydown', (event) => {
      if (!activating(event)) return;
      event.preventDefault();
      if (!event.repeat) press();
    });
    b.addEventListener('keyup', (event) => {
      if (!activating(event)) return;
      event.preventDefault();
      release();
    });
    // A long press on a touch screen would open the browser's menu.
    b.addEventListener('contextmenu', (event) => event.preventDefault());
    return b;
  }
}
