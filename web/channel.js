// The one place where the page meets the compiled program. What crosses, and with which
// arguments, is listed once in platform/Channel.def: the build writes each notice's glue from it,
// and controls.js carries its names (Controls.channel). This starts the program with the page's
// canvas and arguments, hands on every notice the program sends, and makes every call the page
// makes of it. The page's other modules are given it and listen: nothing else touches the
// compiled module.
//
// Notices, each to the functions given to on(type, listener), with their values as the list has
// them:
//   panel(text)           the console's bytes for the panel, at most 60 pages a second
//   setting(name, value)  a setting changed, or a key stepped it; every one once at the start
//   setup(query)          the setup as the page's address carries it, when it changed
//   refused(message)      a setting of the address that the program left out, and why
//   samples(values, count, columns)  the hop's samples since the last, one a step: a
//                         Float64Array of count rows of columns numbers (Controls.measure.columns)
//   replay(time, back, kept), continued(time), scene(autopilot, push, viewAngle, swinging)
//   controllerTick(measured, values, count, columns)  a tick of a controller's run: one row of
//                         the samples' columns, its time the run's; measured the samples' time then
// and the runtime's own:
//   character(key)        a character reached the program's keyboard, from a key or a button
//   start()               the program takes calls; exit() it has ended and takes none
import { Controls } from './controls.js';
import { Words } from './words.js';

// Every type of notice the page may listen to.
export const noticeTypes = [...Controls.channel.notices, 'character', 'start', 'exit'];
const Heard = new Set(noticeTypes);
const listeners = new Map();
let program = null;

export function on(type, listener) {
  if (!Heard.has(type)) throw new Error(`The program sends no notice named ${type}`);
  if (!listeners.has(type)) listeners.set(type, []);
  listeners.get(type).push(listener);
}

function tell(type, ...values) {
  for (const listener of listeners.get(type) ?? []) listener(...values);
}

export const running = () => program !== null;

// The program's keyboard and left button at a pixel of its window, as the person's own.
export function typeCharacter(key) { program?.typeCharacter(key); }
export function pressAt(x, y) { program?.pressAt(x, y); }
export function releaseAt(x, y) { program?.releaseAt(x, y); }

// The toy's clock: paused, a step of Milliseconds of its own time, and its speed.
export function pause(paused) { program?.calls.clockPause(paused ? 1 : 0); }
export function step(milliseconds) { program?.calls.clockStep(milliseconds); }
export function setSpeed(speed) { program?.calls.clockSpeed(speed); }

// A setting's value as typed: '' when the program took it, otherwise what the setting takes
// ("takes a number of at least 0.05, not '0'"). And every setting and the speed back at their
// defaults.
export function setSetting(name, text) {
  return program ? program.calls.setSetting(name, text) : Words.field.stopped;
}
export function resetSettings() { program?.calls.resetSettings(); }

// Looking back while paused: shows the frame Back frames before the newest (0 the present), and
// goes on from the frame shown.
export function replayShow(back) { program?.calls.replayShow(back); }
export function replayContinue() { program?.calls.replayContinue(); }

// A controller in the page: drives from the hopper's start; answers the oldest tick told and not
// yet answered (controllerTick) with the push on or off and the steer along x and y, +1 or -1;
// and gives the hands back, the hopper put back at its start when Restart.
export function controllerStart() { program?.calls.controllerStart(); }
export function controllerHands(push, steerX, steerY) { program?.calls.controllerHands(push, steerX, steerY); }
export function controllerStop(restart) { program?.calls.controllerStop(restart ? 1 : 0); }

// Draws the frame again as it stands; a listener of the browser's next frame then finds it on the
// canvas (paused, the toy draws nothing by itself).
export function redraw() { program?.calls.redraw(); }

// Starts the program on Canvas with Words as its command line. InstantiateWasm fetches and
// compiles its WebAssembly (as the runtime's hook of that name); Fail(message) hears why the
// program's script could not be loaded.
export function start({ canvas, words, instantiateWasm, fail }) {
  // The runtime's script reads its settings from this one global, its own name.
  const settings = {
    canvas,
    arguments: words,
    instantiateWasm,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    notice: tell,
    onRuntimeInitialized: () => {
      program = settings;
      tell('start');
    },
    onExit: () => {
      program = null;
      tell('exit');
    },
  };
  globalThis.Module = settings;
  const script = document.createElement('script');
  const file = 'tromplet.js';
  script.src = file;
  script.onerror = () => fail(Words.failure.scriptNotLoaded(file));
  document.body.append(script);
}
