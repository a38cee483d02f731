// The page's entry: starts the program in the page with its canvas and its panel, and says what
// went wrong when it cannot run. The guide, the controls, the announcements, the time controls, the
// plots and the address are modules of their own, imported here, each listening to the program's
// channel; the data to download and the picture to save are made here with what they need.
import * as channel from './channel.js';
import { Screen } from './panel.js';
import './buttons.js';
import './announce.js';
import './time.js';
import './replay.js';
import './plots.js';
import { Controls } from './controls.js';
import { DataDownload } from './data.js';
import { SettingFields } from './fields.js';
import './sound.js';
import { PictureSaver } from './picture.js';
import * as share from './share.js';
import { teller } from './voice.js';

(function () {
  var panel = document.getElementById('panel');
  var screen = new Screen();
  var canvas = document.getElementById('canvas');
  new DataDownload({ button: document.getElementById('download'), channel, version: Controls.measure.version });
  new PictureSaver({ button: document.getElementById('save-picture'), canvas, channel, teller });
  new SettingFields({
    rows: new Map([...document.querySelectorAll('#tuning .tune')].map(function (row) {
      return [row.dataset.setting, row];
    })),
    tuning: Controls.tuning,
    reset: document.getElementById('reset-settings'),
    channel,
  });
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
  // drawn, at most 15 times a second. Its running rows (the step, the frame rate) change at every
  // frame, faster than anyone reads them, and drawing each of them cost the browser a tenth more
  // work per frame. The first page is drawn as it comes, beside the first frame.
  var PanelInterval = 1000 / 15;
  var panelDue = false;
  var panelDrawnAt = -Infinity;
  function drawPanel() {
    panelDue = false;
    panelDrawnAt = performance.now();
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
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  // Says in words why the toy cannot run; the guide below stays readable.
  function fail(message) {
    loading.hidden = true;
    var failure = document.getElementById('failure');
    failure.textContent = message;
    failure.hidden = false;
  }

  // A page opened as a file runs no module, this one included: start.js says so.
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

  channel.on('panel', function (text) {
    screen.write(text);
    if (!rowElements.length) {
      drawPanel();
      showControls();
      return;
    }
    if (panelDue) return;
    panelDue = true;
    var wait = panelDrawnAt + PanelInterval - performance.now();
    if (wait > 0) setTimeout(function () { requestAnimationFrame(drawPanel); }, wait);
    else requestAnimationFrame(drawPanel);
  });
  channel.on('exit', function () {
    // The last page is shown with the end, not a frame later.
    if (panelDue) drawPanel();
    showStopped();
  });
  // The end is said over the picture, where the person was looking, with the way to start again
  // (the program ends for good: a new start is a new page), and the picture is brought into view.
  function showStopped() {
    var stopped = document.getElementById('stopped');
    var box = canvas.getBoundingClientRect();
    stopped.hidden = false;
    stopped.style.left = (box.left + window.scrollX) + 'px';
    stopped.style.top = (box.top + window.scrollY + box.height / 2) + 'px';
    stopped.style.width = box.width + 'px';
    canvas.scrollIntoView({ block: 'nearest' });
    document.getElementById('start-again').focus({ preventScroll: true });
  }
  document.getElementById('start-again').addEventListener('click', function () { location.reload(); });
  channel.start({
    canvas: canvas,
    // The setup a shared link carries, checked by the program as its own options are.
    words: share.words(),
    instantiateWasm: instantiateWasm,
    fail: fail,
  });
})();
