// The page's time controls: pause and resume, a single step, and slow motion. They set the toy's
// clock (channel.js), not the simulation: paused, the toy stands still as it does while the page
// is hidden, and slowed, its clock runs at a fraction of real time. None of them is a key of the
// program's.
import * as channel from './channel.js';
import { Controls } from './controls.js';

// One frame interval of the toy's own time: a step shows the next frame.
const FrameMilliseconds = 1000 / 60;
const pauseButton = document.getElementById('pause');
const stepButton = document.getElementById('step');
const speed = document.getElementById('speed');
let paused = false;
const listeners = [];

const stepListeners = [];

// Listener(paused) hears each pause, resume and step.
export function onPause(listener) { listeners.push(listener); }
// Listener() hears each step, after the pause it makes.
export function onStep(listener) { stepListeners.push(listener); }

// The speeds of the program's list, the first the one it starts at.
Controls.speed.choices.forEach((choice, n) => {
  speed.add(new Option(choice.label, choice.value, n === 0, n === 0));
});

function showPaused(value) {
  paused = value;
  pauseButton.setAttribute('aria-pressed', String(paused));
  pauseButton.textContent = paused ? 'Resume' : 'Pause';
  for (const listener of listeners) listener(paused);
}

// Pauses the toy or lets it run again.
export function setPaused(value) {
  if (!channel.running()) return;
  channel.pause(value);
  showPaused(value);
}
pauseButton.addEventListener('click', () => setPaused(!paused));
stepButton.addEventListener('click', () => {
  if (!channel.running()) return;
  channel.step(FrameMilliseconds);
  showPaused(true);
  for (const listener of stepListeners) listener();
});
speed.addEventListener('change', () => channel.setSpeed(Number(speed.value)));

// Shows the speed the toy runs at, which a link may have set to one the list lacks.
channel.on('setting', (name, value) => {
  if (name !== Controls.speed.name) return;
  const text = String(value);
  if (![...speed.options].some((o) => o.value === text)) speed.add(new Option(text, text));
  speed.value = text;
});

channel.on('start', () => {
  for (const control of [pauseButton, stepButton, speed]) control.disabled = false;
});
channel.on('exit', () => {
  for (const control of [pauseButton, stepButton, speed]) control.disabled = true;
  for (const listener of listeners) listener(false);
});
