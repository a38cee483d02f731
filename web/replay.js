// Looking back while the toy is paused: a slider over the frames of the last 10 s of the toy's
// time (the program keeps them), from the oldest at its left to the present at its right, one
// frame an arrow key. The picture shows the hopper and its trail as they were, and the plots mark
// the moment. "Continue from here" goes on from the frame shown, letting go of what came after
// it; Resume and Step go on from the present.
import * as channel from './channel.js';
import * as time from './time.js';

const slider = document.getElementById('replay');
const where = document.getElementById('replay-at');
const continueButton = document.getElementById('continue');
let paused = false;

const seconds = (value) => `${value.toFixed(2)} s`;

// What the program shows: the frame Back frames before the newest, of Kept.
function showing(toyTime, back, kept) {
  slider.max = String(Math.max(0, kept - 1));
  slider.value = String(Math.max(0, kept - 1 - back));
  const text = back === 0 ? `now, ${seconds(toyTime)}` : `${back} frames back, ${seconds(toyTime)}`;
  where.textContent = text;
  slider.setAttribute('aria-valuetext', text);
  continueButton.disabled = !paused || back === 0;
}

function reset() {
  slider.value = slider.max;
  where.textContent = '';
  slider.removeAttribute('aria-valuetext');
  continueButton.disabled = true;
}

time.onPause((value) => {
  paused = value && channel.running();
  slider.disabled = !paused;
  reset();
  // Asked for the present, the program says how far one can look back.
  if (paused) channel.replayShow(0);
});

// The slider's left end is the oldest frame kept, however many the program has kept since it last
// said (a frame drawn as the toy paused, say): it holds the frames it is asked for to those it has.
const Oldest = 2 ** 31 - 1;
slider.addEventListener('input', () => channel.replayShow(
  slider.value === slider.min ? Oldest : Number(slider.max) - Number(slider.value)));
channel.on('replay', showing);

continueButton.addEventListener('click', () => {
  channel.replayContinue();
  time.setPaused(false);
});
