// What the page starts as soon as the canvas exists, before it reads the rest. The canvas's
// graphics context takes the browser longer than anything else of the start, so it is asked for
// here, with the program's own settings (its window: colour, double-buffered, a depth buffer, no
// antialiasing): the program is given this very context when it asks. With a context, and served
// from the web, the program's files are fetched from here on, while the rest of the page is read;
// page.js runs them, and says what went wrong otherwise; opened as a file, this says why nothing runs.
(() => {
  'use strict';
  // With one of the page's modules missing the browser runs none of them, and no module is there
  // to say so: the entry's script element hears of it (the event does not bubble, but is caught
  // on its way down).
  document.addEventListener('error', (event) => {
    if (event.target.tagName !== 'SCRIPT' || event.target.type !== 'module') return;
    document.getElementById('loading').hidden = true;
    const failure = document.getElementById('failure');
    failure.textContent = 'Tromplet could not load the page\'s scripts. Reload the page to try again.';
    failure.hidden = false;
  }, true);
  // The program and the page's modules are fetched from beside the page, which a page opened as a
  // file cannot do: the browser runs none of them. This plain script still runs, and says so.
  if (location.protocol === 'file:') {
    document.addEventListener('DOMContentLoaded', () => {
      document.getElementById('loading').hidden = true;
      const failure = document.getElementById('failure');
      failure.textContent = 'Tromplet must be served by a web server, not opened as a file: run ' +
        'script/web and open http://127.0.0.1:8080/, or serve this folder with any static web ' +
        'server.';
      failure.hidden = false;
    });
    return;
  }
  const canvas = document.getElementById('canvas');
  if (!canvas.getContext('webgl2', { alpha: false, antialias: false, depth: true, stencil: false })) {
    return;
  }
  if (!/^https?:$/.test(location.protocol)) return;
  [['tromplet.js', 'script'], ['tromplet.wasm', 'fetch']].forEach(([name, kind]) => {
    const link = document.createElement('link');
    link.rel = 'preload';
    link.href = name;
    link.as = kind;
    // As page.js fetches it: from this site, in the mode of a fetch.
    if (kind === 'fetch') link.crossOrigin = 'anonymous';
    document.head.append(link);
  });
})();
