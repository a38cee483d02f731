// The setup as a link: the page's address follows the toy, carrying each value that differs from
// its default (the program tells it as it changes, channel.js, as its own options take them), so a
// person can copy it from the address bar or with the button, or run the same setup on the
// desktop with the command beside it.
import * as channel from './channel.js';

const copy = document.getElementById('copy-link');
const copied = document.getElementById('copied');
const command = document.getElementById('command');
const refused = document.getElementById('refused');

// Each value as the command line takes it: --name value, in the address's order.
function commandFor(query) {
  const words = ['tromplet'];
  new URLSearchParams(query).forEach((value, name) => words.push('--' + name, value));
  return words.join(' ');
}

channel.on('setup', (query) => {
  // Replaced, not pushed: going back leaves the page rather than stepping through key presses.
  history.replaceState(history.state, '', location.pathname + (query ? '?' + query : '') +
    location.hash);
  command.textContent = commandFor(query);
});

copy.addEventListener('click', () => {
  navigator.clipboard.writeText(location.href).then(() => {
    copied.textContent = 'Link copied';
  }, (error) => {
    copied.textContent = 'The link could not be copied (' + error.message + '): copy it from ' +
      'the address bar.';
  });
});

// A setting of the address that the program left out, and why.
channel.on('refused', (message) => {
  const line = document.createElement('span');
  line.textContent = message;
  refused.append(line, document.createElement('br'));
  refused.hidden = false;
});

channel.on('start', () => { copy.disabled = false; });
channel.on('exit', () => { copy.disabled = true; });

// The page's address as the program's command line: ?mass=0.5 is --mass=0.5.
export function words() {
  const list = [];
  new URLSearchParams(location.search).forEach((value, name) => list.push('--' + name + '=' + value));
  return list;
}
