// "Save picture": a PNG of the canvas as it shows now, running or paused, named with the date
// and the values of the setup that differ from the start.
import { Words } from './words.js';

// tromplet-2026-12-18-0105-stiffness-252-mass-0.9.png
function pictureName(date, query) {
  const pad = (n) => String(n).padStart(2, '0');
  const when = `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}-` +
    `${pad(date.getHours())}${pad(date.getMinutes())}`;
  const values = query.replace(/[=&]/g, '-').replace(/[^A-Za-z0-9.-]/g, '');
  return `tromplet-${when}${values ? '-' + values : ''}.png`;
}

export class PictureSaver {
  // Button saves Canvas's picture; Channel redraws it and tells the setup; Voice says a failure.
  constructor({ button, canvas, channel, voice }) {
    Object.assign(this, { canvas, channel, voice });
    // The setup as the address carries it: stiffness=252&mass=0.9.
    this.setup = '';
    channel.on('setup', (query) => { this.setup = query; });
    channel.on('start', () => { button.disabled = false; });
    channel.on('exit', () => { button.disabled = true; });
    button.addEventListener('click', () => this.save());
  }

  save() {
    // The frame is drawn again, and taken in the browser's next frame, after the toy has drawn it:
    // a canvas keeps a frame for reading only until the browser has shown it.
    this.channel.redraw();
    requestAnimationFrame(() => {
      this.canvas.toBlob((blob) => {
        if (!blob) {
          this.voice.sayNow(Words.noPicture);
          return;
        }
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = pictureName(new Date(), this.setup);
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      }, 'image/png');
    });
  }
}
