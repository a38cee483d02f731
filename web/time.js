// The page's time controls: pause and resume, a single step, and slow motion. They set the toy's
// clock (channel.js), not the simulation: paused, the toy stands still as it does while the page
// is hidden, and slowed, its clock runs at a fraction of real time. None of them is a key of the
// program's.
import { Controls } from './controls.js';
import { Words } from './words.js';

// One frame interval of the toy's own time at the frame rate it starts with: a step shows the next
// frame.
const FrameMilliseconds = 1000 / Controls.tuning.find((t) => t.name === 'frames-per-second').start;

export class TimeControls {
  // The pause and step buttons and the speed's list; channel: the program's clock and notices;
  // speedSetting: the program's speed, its name and the choices of its list.
  constructor({ pauseButton, stepButton, speed, channel, speedSetting }) {
    Object.assign(this, { pauseButton, channel });
    this.paused = false;
    this.pauseListeners = [];
    this.stepListeners = [];
    // The speeds of the program's list, the first the one it starts at.
    speedSetting.choices.forEach((choice, n) => {
      speed.add(new Option(choice.label, choice.value, n === 0, n === 0));
    });
    pauseButton.addEventListener('click', () => this.setPaused(!this.paused));
    stepButton.addEventListener('click', () => {
      if (!channel.running()) return;
      channel.step(FrameMilliseconds);
      this.showPaused(true);
      for (const listener of this.stepListeners) listener();
    });
    speed.addEventListener('change', () => channel.setSpeed(Number(speed.value)));
    // Shows the speed the toy runs at, which a link may have set to one the list lacks.
    channel.on('setting', (name, value) => {
      if (name !== speedSetting.name) return;
      const text = String(value);
      if (![...speed.options].some((o) => o.value === text)) speed.add(new Option(text, text));
      speed.value = text;
    });
    const controls = [pauseButton, stepButton, speed];
    channel.on('start', () => {
      for (const control of controls) control.disabled = false;
    });
    channel.on('exit', () => {
      for (const control of controls) control.disabled = true;
      for (const listener of this.pauseListeners) listener(false);
    });
  }

  // Listener(paused) hears each pause, resume and step.
  onPause(listener) { this.pauseListeners.push(listener); }
  // Listener() hears each step, after the pause it makes.
  onStep(listener) { this.stepListeners.push(listener); }

  // Pauses the toy or lets it run again.
  setPaused(value) {
    if (!this.channel.running()) return;
    this.channel.pause(value);
    this.showPaused(value);
  }

  showPaused(value) {
    this.paused = value;
    this.pauseButton.setAttribute('aria-pressed', String(value));
    this.pauseButton.textContent = value ? Words.time.resume : Words.time.pause;
    for (const listener of this.pauseListeners) listener(value);
  }
}
