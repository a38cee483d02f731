// What the page starts as soon as the canvas exists, before it reads the rest. The canvas's
// graphics context takes the browser longer than anything else of the start, so it is asked for
// here, with the program's own settings (its window: colour, double-buffered, a depth buffer, no
// antialiasing): the program is given this very context when it asks. With a context, and served
// from the web, the program's files are fetched from here on, while the rest of the page is read;
// page.js runs them, and says what went wrong otherwise.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  if (!canvas.getContext('webgl2', { alpha: false, antialias: false, depth: true, stencil: false })) {
    return;
  }
  if (!/^https?:$/.test(location.protocol)) return;
  [['tromplet.js', 'script'], ['tromplet.wasm', 'fetch']].forEach(function (file) {
    var link = document.createElement('link');
    link.rel = 'preload';
    link.href = file[0];
    link.as = file[1];
    // As page.js fetches it: from this site, in the mode of a fetch.
    if (file[1] === 'fetch') link.crossOrigin = 'anonymous';
    document.head.append(link);
  });
})();
