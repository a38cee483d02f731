// "Download data": the samples the page keeps (history.js, the last 30 s of the toy's time) as a
// CSV file, after lines that name the program's version, every setting as it stands, the speed
// and the link to this setup, as the desktop's --record writes them.
import * as channel from './channel.js';
import { Controls } from './controls.js';
import * as history from './history.js';

const button = document.getElementById('download');
// Every setting and the speed, as the program last told them: all of them at its start.
const settings = new Map();
channel.on('setting', (name, value) => settings.set(name, value));
// The setup as the address carries it, as the program last told it.
let setup = '';
channel.on('setup', (query) => { setup = query; });

// The lines before the columns, as the desktop's --record writes them: the link is to the page
// beside the file's reader, as the desktop's is, whatever address this page has.
export function header() {
  return [`# tromplet ${Controls.measure.version}`,
    ...[...settings].map(([name, value]) => `# ${name},${String(value)}`),
    `# link,index.html${setup ? `?${setup}` : ''}`];
}

// The file's name: the moment it was saved, to the second, as a file name may hold it.
function fileName(date) {
  return `tromplet-${date.toISOString().slice(0, 19).replace(/:/g, '-')}.csv`;
}

button.addEventListener('click', () => {
  const url = URL.createObjectURL(new Blob([history.csv(header())], { type: 'text/csv' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName(new Date());
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
});

channel.on('start', () => { button.disabled = false; });
channel.on('exit', () => { button.disabled = history.length() === 0; });
