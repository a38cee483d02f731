// The page's entry: builds the page's parts, each with what it needs, and starts the program. The
// first frame needs only the program, its canvas and the panel: they come first, and everything
// else (the guide, the controls, the voice, the sound, the plots, the setup's link) is loaded once
// that frame is on the screen, hearing every notice the program sent meanwhile (held.js).
import { PageAddress } from './address.js';
import * as channel from './channel.js';
import { failureNotice } from './failure.js';
import { heldChannel } from './held.js';
import { PanelView } from './panelview.js';
import { wasmLoader } from './program.js';
import { Words } from './words.js';

const byId = (id) => document.getElementById(id);
const canvas = byId('canvas');
const loading = byId('loading');
const address = new PageAddress(window);
// The notices the parts loaded after the first frame listen to: all but the panel's pages.
const later = heldChannel(channel, channel.noticeTypes.filter((type) => type !== 'panel'));
const sayFailure = failureNotice({ loading, failure: byId('failure') });
// Whatever went wrong, the guide below says how the toy is played.
const fail = (message) => {
  sayFailure(message);
  writeGuide().catch(() => {});
};

// The guide to the keys and the mouse, once.
let guideWritten = null;
function writeGuide() {
  guideWritten ??= Promise.all([import('./controls.js'), import('./guide.js')]).then(([{ Controls }, guide]) => {
    guide.writeGuide({ keys: byId('guide-keys'), list: byId('guide-keys-list'), mouse: byId('guide-mouse'),
      controls: Controls });
  });
  return guideWritten;
}

// The modules of the parts beyond the panel, their exports in one object.
async function loadTheRest() {
  const modules = await Promise.all(['controls', 'buttons', 'fields', 'time', 'replay', 'voice', 'announce',
    'sound', 'history', 'data', 'picture', 'share', 'stopped', 'plotwindow', 'referencerun', 'zoom', 'ledger',
    'plottext', 'readout', 'plots', 'uplot', 'controllerpanel', 'watched', 'watchplot'].map((name) => import(`./${name}.js`)));
  await writeGuide();
  return Object.assign({}, ...modules);
}

// The parts of the page beyond the panel, built and shown once the first frame is on the screen.
function buildTheRest(parts) {
  const { Controls: controls } = parts;
  const buttons = new parts.ControlButtons({ tuning: byId('tuning'), actions: byId('actions'), controls, channel: later });
  new parts.SettingFields({ rows: buttons.rows, tuning: controls.tuning, reset: byId('reset-settings'), channel: later });
  const time = new parts.TimeControls({ pauseButton: byId('pause'), stepButton: byId('step'), speed: byId('speed'),
    channel: later, speedSetting: controls.speed });
  new parts.LookBack({ slider: byId('replay'), where: byId('replay-at'), continueButton: byId('continue'),
    channel: later, time });
  const voice = new parts.Voice({ region: byId('announce'), button: byId('describe'), channel: later, controls, time });
  new parts.SettingAnnouncer({ channel: later, controls, voice });
  new parts.Sound({ button: byId('sound'), channel: later, voice, time });
  const history = new parts.SampleHistory({ channel: later });
  const watched = new parts.WatchedValues({ channel: later });
  new parts.DataDownload({ button: byId('download'), channel: later, version: controls.measure.version, history,
    watched });
  new parts.PictureSaver({ button: byId('save-picture'), canvas, channel: later, voice });
  new parts.SetupLink({ copy: byId('copy-link'), copied: byId('copied'), command: byId('command'),
    refused: byId('refused'), channel: later, address });
  new parts.StoppedNotice({ element: byId('stopped'), button: byId('start-again'), canvas, channel: later });

  // uPlot, loaded once for every plot; tried again when it failed.
  let uPlotLoaded = null;
  const loadUPlot = () => {
    uPlotLoaded ??= parts.loadUPlot(window.devicePixelRatio).catch((error) => {
      uPlotLoaded = null;
      throw error;
    });
    return uPlotLoaded;
  };
  const plotWindow = new parts.PlotWindow({ history, channel: later, time });
  const reference = new parts.ReferenceRun({ keep: byId('keep-reference'), open: byId('open-reference'),
    file: byId('reference-file'), forget: byId('forget-reference'), name: byId('reference-name'),
    said: byId('reference-said'), channel: later, history, window: plotWindow, address, storage: localStorage,
    version: controls.measure.version });
  new parts.ZoomControls({ group: byId('zoom'), window: plotWindow });
  new parts.PlotCharts({ box: byId('plots'), show: byId('show-plots'), choice: byId('plot-choice'), channel: later,
    history, window: plotWindow, reference,
    table: new parts.EnergyTable({ row: (id) => byId(`energy-${id}`) }),
    text: new parts.PlotText({ element: byId('plots-text'), history, window: plotWindow, reference }),
    readout: new parts.Readout({ element: byId('readout') }),
    loadUPlot });
  new parts.WatchPlot({ element: byId('plot-watch'), box: byId('plots'), history, watched, window: plotWindow,
    loadUPlot });

  const part = (name) => byId(`controller-${name}`);
  new parts.ControllerPanel({
    elements: { open: byId('open-controller'), box: part('box'), task: part('task'), taskSaid: part('task-said'),
      example: part('example'), editor: part('editor'), run: part('run'), stop: part('stop'), reset: part('reset'),
      check: part('check'), copy: part('copy'), copied: part('copied'), said: part('said'), fault: part('fault'),
      goToFault: part('go-to-fault'), watching: part('watching'), live: part('live'), checked: part('checked'),
      ask: part('ask'), askRun: part('ask-run'), askKeep: part('ask-keep'), showChecked: part('show-checked') },
    channel: later, address, watched, reference, version: controls.measure.version, loadEditor: () => import('./editor/editor.js'),
    fetchText: (path) => fetch(path).then((response) => {
      if (!response.ok) throw new Error(`${path}: ${response.status}`);
      return response.text();
    }) });

  later.release();
  document.querySelector('main').classList.remove('starting');
}

// A right click, or a long press on a touch screen, would open the browser's menu over the floor.
canvas.addEventListener('contextmenu', (event) => event.preventDefault());
// A page opened as a file runs no module, this one included: start.js says so. The context is the
// one the page asked for as it read the canvas, or none.
if (!canvas.getContext('webgl2')) {
  fail(Words.failure.noWebGl);
} else {
  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    fail(Words.failure.contextLost);
  });
  channel.on('setup', (query) => address.follow(query));
  // The rest is loaded in the browser's next frame, once the first one, with its panel, is drawn.
  new PanelView({ element: byId('panel'), channel, firstPage: () => requestAnimationFrame(() => {
    loadTheRest().then(buildTheRest, () => {
      // Nobody will hear what was held: it is let go rather than kept growing.
      later.release();
      fail(Words.failure.rest);
    });
  }) });
  channel.start({
    canvas,
    // The setup a shared link carries, checked by the program as its own options are.
    words: address.commandLine(),
    instantiateWasm: wasmLoader({ progress: byId('progress'), loaded: () => { loading.hidden = true; }, fail }),
    fail,
  });
}
