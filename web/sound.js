// A sound that follows the hop, off until the person asks: a soft tone whose pitch follows the
// hip's height over two octaves (220 to 880 Hz), a short tick as the foot touches down, and
// silence at rest, while the toy is paused and while the page is hidden. No audio object exists
// before the first press (the browsers' rules for sound, and good manners).

// The hip's heights the two octaves span, in metres: about where it stands, and a metre above.
const Low = 0.4;
const High = 1.4;
const Loudness = 0.08;
// The tone fades this long after the hop stops.
const FadeSeconds = 0.2;

// The tone's frequency in hertz for the hip at height Z.
function pitch(z) {
  const share = Math.min(Math.max((z - Low) / (High - Low), 0), 1);
  return 220 * 4 ** share;
}

export class Sound {
  // Button: on and off; channel: the program's start and end; voice: the hop as it moves;
  // time: the page's time controls.
  constructor({ button, channel, voice, time }) {
    this.audio = null;
    this.on = false;
    this.paused = false;
    this.lastTouchdown = undefined;
    voice.onHop((hop) => this.follow(hop));
    button.addEventListener('click', () => {
      this.on = !this.on;
      button.setAttribute('aria-pressed', String(this.on));
      if (this.on && !this.audio) this.audio = makeTone();
      this.run();
    });
    time.onPause((value) => {
      this.paused = value;
      this.run();
    });
    document.addEventListener('visibilitychange', () => this.run());
    channel.on('start', () => { button.disabled = false; });
    channel.on('exit', () => {
      button.disabled = true;
      this.on = false;
      this.run();
    });
  }

  // The tone follows the hop as it moved.
  follow(hop) {
    const touchdown = hop.touchdowns.at(-1);
    const touched = touchdown !== undefined && touchdown !== this.lastTouchdown;
    this.lastTouchdown = touchdown;
    const { audio } = this;
    if (!audio || !this.on || !hop.now) return;
    const t = audio.context.currentTime;
    audio.tone.frequency.setTargetAtTime(pitch(hop.now.z), t, 0.02);
    audio.gain.gain.setTargetAtTime(hop.resting ? 0 : Loudness, t, hop.resting ? FadeSeconds / 3 : 0.02);
    if (touched) tick(audio.context);
  }

  // Running only while on, the toy running and the page in view.
  run() {
    const { audio } = this;
    if (!audio) return;
    const wanted = this.on && !this.paused && !document.hidden;
    if (wanted && audio.context.state === 'suspended') audio.context.resume();
    if (!wanted && audio.context.state === 'running') audio.context.suspend();
  }
}

function makeTone() {
  const context = new AudioContext();
  const tone = context.createOscillator();
  const gain = context.createGain();
  tone.type = 'sine';
  gain.gain.value = 0;
  tone.connect(gain).connect(context.destination);
  tone.start();
  return { context, tone, gain };
}

function tick(context) {
  const click = context.createOscillator();
  const gain = context.createGain();
  click.frequency.value = 1320;
  gain.gain.setValueAtTime(Loudness, context.currentTime);
  gain.gain.exponentialRampToValueAtTime(0.001, context.currentTime + 0.04);
  click.connect(gain).connect(context.destination);
  click.start();
  click.stop(context.currentTime + 0.05);
}
