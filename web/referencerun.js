// The run drawn beside the present one: kept from the plots' window, or read from a CSV file
// (reference.js reads it); kept in the browser's storage, so that it is there after a reload.
import { column } from './history.js';
import { highest, readRun, ReferenceColumns, runText, settingsOf } from './reference.js';
import { range, round } from './plotlines.js';
import { WindowSeconds } from './plotwindow.js';
import { Words } from './words.js';

const ReferenceStorage = 'tromplet-reference';
const Hip = column('hip_z_m');
const hip = (h, i) => h.value(i, Hip);

export class ReferenceRun {
  // The buttons Keep, Open (with its file chooser) and Forget, where its name and what it did are
  // said; history: the samples; window: the plots' seconds; address: the present setup; storage:
  // the browser's; version: the program's.
  constructor({ keep, open, file, forget, name, said, channel, history, window, address, storage, version }) {
    Object.assign(this, { forget, name, said, history, window, address, storage });
    this.listeners = [];
    this.run = null;
    try {
      const kept = storage.getItem(ReferenceStorage);
      if (kept) this.run = readRun(kept, Infinity);
    } catch {
      this.run = null;
    }
    keep.addEventListener('click', () => {
      const n = history.length();
      if (!n) return;
      const first = window.findFirst();
      const end = window.lastRow();
      const columns = ReferenceColumns.map(column);
      const rows = [];
      for (let i = first; i <= end; i++) rows.push(columns.map((c) => history.value(i, c)));
      this.set({ version, query: address.query(), rows }, (settings, comparison) => Words.reference.kept(settings, comparison));
    });
    open.addEventListener('click', () => file.click());
    file.addEventListener('change', async () => {
      const chosen = file.files[0];
      file.value = '';
      if (!chosen) return;
      try {
        const run = readRun(await chosen.text(), WindowSeconds);
        this.set(run, (settings, comparison) => Words.reference.opened(chosen.name, settings, comparison));
      } catch (error) {
        said.textContent = Words.reference.unreadable(chosen.name, error.message);
      }
    });
    forget.addEventListener('click', () => this.set(null));
    channel.on('start', () => {
      keep.disabled = false;
      open.disabled = false;
    });
    this.show();
  }

  // Listener() hears each change of the run.
  onChange(listener) { this.listeners.push(listener); }

  // Run (or none) as the reference; how(settings, comparison) says what was done.
  set(run, how) {
    this.run = run;
    try {
      if (run) this.storage.setItem(ReferenceStorage, runText(run));
      else this.storage.removeItem(ReferenceStorage);
    } catch {
      // Storage may be full or off: the reference stays for this page.
    }
    this.show();
    for (const listener of this.listeners) listener();
    this.said.textContent = run ? how(settingsOf(run), this.comparison()) : Words.reference.gone;
  }

  show() {
    this.forget.disabled = this.run === null;
    this.name.textContent = this.run ? Words.reference.name(settingsOf(this.run)) : '';
  }

  // How the two runs differ, in words; '' without a reference.
  comparison() {
    const { run, history: h } = this;
    if (!run) return '';
    const present = settingsOf({ query: this.address.query() });
    const { high } = range(h, hip, this.window.first, h.length());
    return Words.reference.comparison(settingsOf(run), round(highest(run, 'hip_z_m')), round(high), present);
  }
}
