// The setup as a link: the page's address follows the toy (address.js), so a person can copy it
// from the address bar or with the button, or run the same setup on the desktop with the command
// beside it; and the settings of a link that the program left out, with why.
import { Words } from './words.js';

// Each value as the command line takes it: --name value, in the address's order.
function commandFor(query) {
  const words = ['tromplet'];
  new URLSearchParams(query).forEach((value, name) => words.push(`--${name}`, value));
  return words.join(' ');
}

export class SetupLink {
  // Copy: the button; copied: what it did; command: the desktop's command; refused: the settings
  // left out; channel: the program's setup as it changes; address: the page's address.
  constructor({ copy, copied, command, refused, channel, address }) {
    channel.on('setup', (query) => { command.textContent = commandFor(query); });
    copy.addEventListener('click', () => {
      navigator.clipboard.writeText(address.link()).then(() => {
        copied.textContent = Words.link.copied;
      }, (error) => {
        copied.textContent = Words.link.notCopied(error.message);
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
  }
}
