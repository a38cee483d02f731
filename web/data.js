// "Download data": the samples the page keeps (history.js, the last 30 s of the toy's time) as a
// CSV file, after lines that name the program's version, every setting as it stands, the speed
// and the link to this setup, as the desktop's --record writes them.
// The file's name: the moment it was saved, to the second, as a file name may hold it.
function fileName(date) {
  return `tromplet-${date.toISOString().slice(0, 19).replace(/:/g, '-')}.csv`;
}

export class DataDownload {
  // Button saves the file; Channel tells the settings and the setup; Version names the program;
  // History: the samples kept; watched: what a controller watched beside them.
  constructor({ button, channel, version, history, watched }) {
    this.version = version;
    this.history = history;
    this.watched = watched;
    // Every setting and the speed, as the program last told them: all of them at its start.
    this.settings = new Map();
    // The setup as the address carries it, as the program last told it.
    this.setup = '';
    channel.on('setting', (name, value) => this.settings.set(name, value));
    channel.on('setup', (query) => { this.setup = query; });
    channel.on('start', () => { button.disabled = false; });
    channel.on('exit', () => { button.disabled = history.length() === 0; });
    button.addEventListener('click', () => this.save());
  }

  // The lines before the columns, as the desktop's --record writes them: the link is to the page
  // beside the file's reader, as the desktop's is, whatever address this page has.
  header() {
    return [`# tromplet ${this.version}`,
      ...[...this.settings].map(([name, value]) => `# ${name},${String(value)}`),
      `# link,index.html${this.setup ? `?${this.setup}` : ''}`];
  }

  save() {
    const url = URL.createObjectURL(new Blob([this.history.csv(this.header(), this.watched)], { type: 'text/csv' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName(new Date());
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }
}
