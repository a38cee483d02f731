// The status panel as a terminal shows it. The program sends pages of text with the few ANSI
// escapes it uses: cursor home, erase to the end of the line, erase below, a foreground colour
// (the 16 classic PC colours, bright ones as 90 to 97), a black background and reset. This keeps a
// small screen of cells and draws it as coloured text. The background is left to the panel's box,
// which is black already, so every code this does not draw is passed over.

// ANSI colour code -> PC colour number (0 black ... 15 white).
const PcColour = {
  30: 0, 34: 1, 32: 2, 36: 3, 31: 4, 35: 5, 33: 6, 37: 7,
  90: 8, 94: 9, 92: 10, 96: 11, 91: 12, 95: 13, 93: 14, 97: 15,
};

export class Screen {
  constructor() {
    this.rows = [];
    this.row = 0;
    this.column = 0;
    this.colour = null;
  }

  line(n) {
    while (this.rows.length <= n) this.rows.push([]);
    return this.rows[n];
  }

  put(ch) {
    const cells = this.line(this.row);
    while (cells.length < this.column) cells.push({ ch: ' ', colour: null });
    cells[this.column] = { ch, colour: this.colour };
    this.column += 1;
  }

  escape(params, final) {
    if (final === 'H') {
      this.row = 0;
      this.column = 0;
    } else if (final === 'K') {
      this.line(this.row).length = Math.min(this.line(this.row).length, this.column);
    } else if (final === 'J') {
      this.line(this.row).length = Math.min(this.line(this.row).length, this.column);
      this.rows.length = this.row + 1;
    } else if (final === 'm') {
      const codes = params === '' ? [0] : params.split(';').map(Number);
      for (const code of codes) {
        if (code === 0 || code === 39) this.colour = null;
        else if (code in PcColour) this.colour = PcColour[code];
      }
    }
  }

  // Feeds text, escapes and all, to the screen.
  write(text) {
    for (let i = 0; i < text.length; i++) {
      const ch = text[i];
      if (ch === '\x1b' && text[i + 1] === '[') {
        let j = i + 2;
        while (j < text.length && /[0-9;]/.test(text[j])) j++;
        this.escape(text.slice(i + 2, j), text[j]);
        i = j;
      } else if (ch === '\n') {
        this.row += 1;
        this.column = 0;
        this.line(this.row);
      } else if (ch === '\r') {
        this.column = 0;
      } else {
        this.put(ch);
      }
    }
  }

  // The screen's rows, each as its runs of one colour ({ colour, text }, colour null for the
  // terminal's own). Trailing empty rows go.
  rowRuns() {
    const rows = this.rows.slice();
    while (rows.length && rows[rows.length - 1].length === 0) rows.pop();
    return rows.map((cells) => {
      const runs = [];
      let i = 0;
      while (i < cells.length) {
        const { colour } = cells[i];
        let text = '';
        while (i < cells.length && cells[i].colour === colour) text += cells[i++].ch;
        runs.push({ colour, text });
      }
      return runs;
    });
  }
}
