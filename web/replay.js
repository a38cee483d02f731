// Looking back while the toy is paused: a slider over the frames of the last 10 s of the toy's
// time (the program keeps them), from the oldest at its left to the present at its right, one
// frame an arrow key. The picture shows the hopper and its trail as they were, and the plots mark
// the moment. "Continue from here" goes on from the frame shown, letting go of what came after
// it; Resume and Step go on from the present.
import { Words } from './words.js';

// The slider's left end is the oldest frame kept, however many the program has kept since it last
// said (a frame drawn as the toy paused, say): it holds the frames it is asked for to those it has.
const Oldest = 2 ** 31 - 1;

export class LookBack {
  // The slider, where it stands in words and the button that goes on from there; channel: the
  // program's frames kept; time: the page's time controls.
  constructor({ slider, where, continueButton, channel, time }) {
    Object.assign(this, { slider, where, continueButton });
    this.paused = false;
    time.onPause((value) => {
      this.paused = value && channel.running();
      slider.disabled = !this.paused;
      this.reset();
      // Asked for the present, the program says how far one can look back.
      if (this.paused) channel.replayShow(0);
    });
    slider.addEventListener('input', () => channel.replayShow(
      slider.value === slider.min ? Oldest : Number(slider.max) - Number(slider.value)));
    channel.on('replay', (toyTime, back, kept) => this.showing(toyTime, back, kept));
    continueButton.addEventListener('click', () => {
      channel.replayContinue();
      time.setPaused(false);
    });
  }

  // What the program shows: the frame Back frames before the newest, of Kept.
  showing(toyTime, back, kept) {
    const { slider, where } = this;
    slider.max = String(Math.max(0, kept - 1));
    slider.value = String(Math.max(0, kept - 1 - back));
    const text = Words.lookBack(back, toyTime);
    where.textContent = text;
    slider.setAttribute('aria-valuetext', text);
    this.continueButton.disabled = !this.paused || back === 0;
  }

  reset() {
    this.slider.value = this.slider.max;
    this.where.textContent = '';
    this.slider.removeAttribute('aria-valuetext');
    this.continueButton.disabled = true;
  }
}
