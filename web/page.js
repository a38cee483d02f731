// Starts the program in the page: its canvas, its panel, and what the page says when it ends.
(function () {
  'use strict';
  var panel = document.getElementById('panel');
  var screen = new TrompletPanel.Screen();
  var canvas = document.getElementById('canvas');
  // A right click, or a long press on a touch screen, would open the browser's menu over the floor.
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // One element a row, each ending in its line end, so that the panel stays plain text to copy
  // and to read aloud. Each row is a block of its own (style.css): a page differs from the last
  // one in a row or two, and there mostly in digits, and the browser then lays out and repaints
  // those rows alone. A row whose runs of colour stay as they were has only the text of its
  // changed runs replaced.
  var rowElements = [];
  function showRows(rows) {
    rows.forEach(function (runs, i) {
      var row = rowElements[i];
      if (!row) {
        row = rowElements[i] = document.createElement('span');
        panel.append(row);
      }
      var colours = runs.map(function (run) { return run.colour; }).join(',');
      if (row.colours !== colours) {
        row.colours = colours;
        row.texts = runs.map(function (run) { return document.createTextNode(run.text); });
        row.replaceChildren.apply(row, runs.map(function (run, r) {
          if (run.colour === null) return row.texts[r];
          var span = document.createElement('span');
          span.className = 'c' + run.colour;
          span.append(row.texts[r]);
          return span;
        }).concat('\n'));
        return;
      }
      runs.forEach(function (run, r) {
        if (row.texts[r].data !== run.text) row.texts[r].data = run.text;
      });
    });
    while (rowElements.length > rows.length) rowElements.pop().remove();
  }

  // The program may write several pages between two frames of the browser's: only the last is
  // drawn, once a frame. The first is drawn as it comes, beside the first frame.
  var panelDue = false;
  function drawPanel() {
    panelDue = false;
    showRows(screen.rowRuns());
  }
  // The controls are shown once the first frame with its panel is on the screen: two frames
  // later, so that drawing them does not hold that frame back.
  function showControls() {
    requestAnimationFrame(function () {
      requestAnimationFrame(function () {
        document.querySelector('main').classList.remove('starting');
      });
    });
  }
  function screenText() {
    return screen.rowRuns().map(function (runs) {
      return runs.map(function (run) { return run.text; }).join('');
    }).join('\n');
  }

  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  // Says in words why the toy cannot run; the guide below stays readable.
  function fail(message) {
    loading.hidden = true;
    var failure = document.getElementById('failure');
    failure.textContent = message;
    failure.hidden = false;
  }

  // The program is fetched from beside the page, which a page opened as a file cannot do.
  if (location.protocol === 'file:') {
    fail('Tromplet must be served by a web server, not opened as a file: run script/web and ' +
      'open http://127.0.0.1:8080/, or serve this folder with any static web server.');
    return;
  }
  // The context the page asked for as it read the canvas, or none.
  if (!canvas.getContext('webgl2')) {
    fail('This browser or device does not offer WebGL 2, which Tromplet needs to draw.');
    return;
  }
  canvas.addEventListener('webglcontextlost', function (event) {
    event.preventDefault();
    fail('The graphics context was lost (the device may have reset its graphics). ' +
      'Reload the page to start Tromplet again.');
  });

  // The WebAssembly is fetched here rather than by the runtime, so that its download shows its
  // progress and a failed download is named instead of aborting the runtime with an error.
  function instantiateWasm(imports, done) {
    var file = 'tromplet.wasm';
    fetch(file).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      var total = Number(response.headers.get('Content-Length')) || 0;
      if (total) progress.max = total;
      var reader = response.body.getReader();
      var chunks = [];
      var received = 0;
      function read() {
        return reader.read().then(function (part) {
          if (part.done) return new Blob(chunks).arrayBuffer();
          chunks.push(part.value);
          received += part.value.length;
          if (total) progress.value = received;
          return read();
        });
      }
      return read();
    }).then(function (bytes) {
      return WebAssembly.instantiate(bytes, imports);
    }).then(function (result) {
      loading.hidden = true;
      done(result.instance, result.module);
    }, function (error) {
      fail('Tromplet could not load ' + file + ' (' + error.message + '). Reload the page to try ' +
        'again.');
    });
    return {};
  }

  window.Module = {
    canvas: canvas,
    // The setup a shared link carries, checked by the program as its own options are.
    arguments: TrompletShare.arguments(),
    onRefused: function (message) { TrompletShare.refused(message); },
    instantiateWasm: instantiateWasm,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    // The console's pages: at most 60 a second.
    onPanel: function (text) {
      screen.write(text);
      TrompletAnnounce.page(screenText);
      if (!rowElements.length) {
        drawPanel();
        showControls();
        return;
      }
      if (panelDue) return;
      panelDue = true;
      requestAnimationFrame(drawPanel);
    },
    // Every character the program was given, by a key or a button.
    onCharacter: function (key) { TrompletAnnounce.typed(key); },
    onRuntimeInitialized: function () {
      TrompletButtons.connect(window.Module);
      TrompletTime.connect(window.Module);
    },
    // After main: the address then shows the values it started with.
    postRun: [function () { TrompletShare.connect(window.Module); }],
    onExit: function () {
      // The last page is shown with the end, not a frame later.
      if (panelDue) drawPanel();
      TrompletButtons.connect(null);
      TrompletTime.connect(null);
      TrompletShare.connect(null);
      document.getElementById('stopped').hidden = false;
    },
  };

  var script = document.createElement('script');
  script.src = 'tromplet.js';
  script.onerror = function () {
    fail('Tromplet could not load tromplet.js. Reload the page to try again.');
  };
  document.body.appendChild(script);
})();
