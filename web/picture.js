// "Save picture": a PNG of the canvas as it shows now, running or paused, named with the date
// and the values of the setup that differ from the start.
import * as channel from './channel.js';
import { teller } from './voice.js';
import { Words } from './words.js';

const button = document.getElementById('save-picture');
const canvas = document.getElementById('canvas');
// The setup as the address carries it: stiffness=252&mass=0.9.
let setup = '';
channel.on('setup', (query) => { setup = query; });

// tromplet-2026-12-18-0105-stiffness-252-mass-0.9.png
export function pictureName(date, query) {
  const pad = (n) => String(n).padStart(2, '0');
  const when = `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}-` +
    `${pad(date.getHours())}${pad(date.getMinutes())}`;
  const values = query.replace(/[=&]/g, '-').replace(/[^A-Za-z0-9.-]/g, '');
  return `tromplet-${when}${values ? '-' + values : ''}.png`;
}

button.addEventListener('click', () => {
  // The frame is drawn again, and taken in the browser's next frame, after the toy has drawn it:
  // a canvas keeps a frame for reading only until the browser has shown it.
  channel.redraw();
  requestAnimationFrame(() => {
    canvas.toBlob((blob) => {
      if (!blob) {
        teller.sayNow(Words.noPicture);
        return;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = pictureName(new Date(), setup);
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  });
});
channel.on('start', () => { button.disabled = false; });
channel.on('exit', () => { button.disabled = true; });
