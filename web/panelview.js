// The panel on the page: the program's pages of console text drawn as rows of coloured text
// (panel.js reads them), at most 15 times a second.
import { Screen } from './panel.js';

// The program may write several pages between two frames of the browser's: only the last is
// drawn, at most 15 times a second. Its running rows (the step, the frame rate) change at every
// frame, faster than anyone reads them, and drawing each of them cost the browser a tenth more
// work per frame. The first page is drawn as it comes, beside the first frame.
const PanelInterval = 1000 / 15;

export class PanelView {
  // Element: the panel's box; channel: the program's notices; firstPage(): called once the
  // first page is drawn.
  constructor({ element, channel, firstPage }) {
    this.element = element;
    this.screen = new Screen();
    this.rows = [];
    this.due = false;
    this.drawnAt = -Infinity;
    channel.on('panel', (text) => this.write(text, firstPage));
    // The last page is shown with the end, not a frame later.
    channel.on('exit', () => {
      if (this.due) this.draw();
    });
  }

  write(text, firstPage) {
    this.screen.write(text);
    if (!this.rows.length) {
      this.draw();
      firstPage();
      return;
    }
    if (this.due) return;
    this.due = true;
    const wait = this.drawnAt + PanelInterval - performance.now();
    if (wait > 0) setTimeout(() => requestAnimationFrame(() => this.draw()), wait);
    else requestAnimationFrame(() => this.draw());
  }

  draw() {
    this.due = false;
    this.drawnAt = performance.now();
    this.showRows(this.screen.rowRuns());
  }

  // One element a row, each ending in its line end, so that the panel stays plain text to copy
  // and to read aloud. Each row is a block of its own (style.css): a page differs from the last
  // one in a row or two, and there mostly in digits, and the browser then lays out and repaints
  // those rows alone. A row whose runs of colour stay as they were has only the text of its
  // changed runs replaced.
  showRows(rows) {
    rows.forEach((runs, i) => {
      let row = this.rows[i];
      if (!row) {
        row = { element: document.createElement('span'), colours: null, texts: [] };
        this.rows[i] = row;
        this.element.append(row.element);
      }
      const colours = runs.map((run) => run.colour).join(',');
      if (row.colours !== colours) {
        row.colours = colours;
        row.texts = runs.map((run) => document.createTextNode(run.text));
        row.element.replaceChildren(...runs.map((run, r) => {
          if (run.colour === null) return row.texts[r];
          const span = document.createElement('span');
          span.className = `c${run.colour}`;
          span.append(row.texts[r]);
          return span;
        }), '\n');
        return;
      }
      runs.forEach((run, r) => {
        if (row.texts[r].data !== run.text) row.texts[r].data = run.text;
      });
    });
    while (this.rows.length > rows.length) this.rows.pop().element.remove();
  }
}
