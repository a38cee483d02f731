// A sound that follows the hop, off until the person asks: a soft tone whose pitch follows the
// hip's height over two octaves (220 to 880 Hz), a short tick as the foot touches down, and
// silence at rest, while the toy is paused and while the page is hidden. No audio object exists
// before the first press (the browsers' rules for sound, and good manners).
import * as channel from './channel.js';
import * as time from './time.js';
import { hop } from './voice.js';

const button = document.getElementById('sound');
// The hip's heights the two octaves span, in metres: about where it stands, and a metre above.
const Low = 0.4;
const High = 1.4;
const Loudness = 0.08;
// The tone fades this long after the hop stops.
const FadeSeconds = 0.2;
let audio = null;
let on = false;
let paused = false;
let lastTouchdown;

function pitch(z) {
  const share = Math.min(Math.max((z - Low) / (High - Low), 0), 1);
  return 220 * 4 ** share;
}

function tick() {
  const { context } = audio;
  const click = context.createOscillator();
  const gain = context.createGain();
  click.frequency.value = 1320;
  gain.gain.setValueAtTime(Loudness, context.currentTime);
  gain.gain.exponentialRampToValueAtTime(0.001, context.currentTime + 0.04);
  click.connect(gain).connect(context.destination);
  click.start();
  click.stop(context.currentTime + 0.05);
}

// Running only while on, the toy running and the page in view.
function follow() {
  if (!audio) return;
  const wanted = on && !paused && !document.hidden;
  if (wanted && audio.context.state === 'suspended') audio.context.resume();
  if (!wanted && audio.context.state === 'running') audio.context.suspend();
}

// After voice.js has taken the same samples into the hop.
channel.on('samples', () => {
  const touchdown = hop.touchdowns.at(-1);
  const touched = touchdown !== undefined && touchdown !== lastTouchdown;
  lastTouchdown = touchdown;
  if (!audio || !on || !hop.now) return;
  const t = audio.context.currentTime;
  audio.tone.frequency.setTargetAtTime(pitch(hop.now.z), t, 0.02);
  audio.gain.gain.setTargetAtTime(hop.resting ? 0 : Loudness, t, hop.resting ? FadeSeconds / 3 : 0.02);
  if (touched) tick();
});

button.addEventListener('click', () => {
  on = !on;
  button.setAttribute('aria-pressed', String(on));
  if (on && !audio) {
    const context = new AudioContext();
    const tone = context.createOscillator();
    const gain = context.createGain();
    tone.type = 'sine';
    gain.gain.value = 0;
    tone.connect(gain).connect(context.destination);
    tone.start();
    audio = { context, tone, gain };
  }
  follow();
});
time.onPause((value) => {
  paused = value;
  follow();
});
document.addEventListener('visibilitychange', follow);
channel.on('start', () => { button.disabled = false; });
channel.on('exit', () => {
  button.disabled = true;
  on = false;
  follow();
});
