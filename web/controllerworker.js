// The thread a visitor's controller runs in, apart from the page: it cannot reach the page, the
// network or storage, and the page stops it when it does not answer. It runs in a frame of its
// own with no origin (controllerthread.js), so that a controller that fills its memory takes down
// that frame's process and not the page's. Before any controller runs, the thread makes the
// checking module (the toy without a window, check.js) from the code it is handed, keeps what it
// needs for itself, and takes away from its global scope everything that reaches outside (fetch,
// importScripts, indexedDB, postMessage, timers, the Function constructor...): a controller that
// tries one is stopped, told which and where. Then it warms up on controllers of its own
// (controllerwarmup.js), before any visitor's. The text it runs comes checked from instrument.js.
//
// Its first message is {port, wasm, warmUps, warmUpSeconds}: its line to the page, the checking
// module's code, and the controllers it warms up on, instrumented, and for how long each. On
// that line the page asks, one message at a time, and the thread answers each:
//   (once started)                    -> {type: 'ready'} or a fault
//   {type: 'load', code, task, seed}  -> {type: 'loaded'} or a fault
//   {type: 'ticks', ticks: [{row}...]} -> {type: 'hands', list: [{push, steerX, steerY, watch}...]},
//                                        then a fault if one stopped it
//   {type: 'check', code, task, seconds, seed}   (no load needed)
//                                     -> {type: 'rows', rows}... then
//                                        {type: 'checked', rows, columns, watch, time, fault}
// A fault is {type: 'fault', line, message, time}; after one the thread runs nothing more.
// It is one classic script, made from the code the page hands over (a frame with no origin can
// fetch none of the site's files): the build bundles it with what it imports into
// controller/thread.js.
import { ColumnCount, handsOf, ReturnFault, shortened, ticksOf, viewOf } from './controllerform.js';
import makeCheck from './check.js';

let send = null;
const Compile = Function;
const now = performance.now.bind(performance);

// How long one call of the controller (or its program's first run) may take, and a whole check,
// in milliseconds.
const CallLimit = 250;
const CheckLimit = 10000;
let checkDeadline = Infinity;

// The checks instrument.js puts in the text: a call past its time throws at the loop or
// function it is in, and goes on throwing there, should the controller catch it. The clock is
// read at every 256th check only, the first time to set the call's deadline: a check is passed at
// every tick and in every loop's turn, and reading the clock costs more than a short controller.
class TooLong extends Error {}
let deadline = 0;
let passes = 0;
// Checked, the clock is read at every 256th pass; live, where a tick is a thousandth of a second
// of the toy's, at every one, so that a few slow turns of a loop are caught as well.
let every = 255;
let overAt = 0;
let overTheCheck = false;
let returnedAt = 0;
function guard(line) {
  if (overAt) throw new TooLong();
  passes = (passes + 1) & every;
  if (passes !== 0) return;
  const time = now();
  if (!deadline) deadline = time + CallLimit;
  if (time > deadline || time > checkDeadline) {
    overAt = line;
    overTheCheck = time > checkDeadline;
    throw new TooLong();
  }
}
function returned(line, value) {
  returnedAt = line;
  return value;
}

// A random number generator of its own for each run, started from the run's seed, so that a
// controller that draws gives the same run live and checked (mulberry32).
function seeded(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
let draw = seeded(1);

// The lines V8 puts before a compiled function's body: found once, from a probe that throws on
// its first line.
const HeaderLines = (() => {
  try {
    new Compile('throw new Error()\n//# sourceURL=probe.js')();
  } catch (e) {
    const m = /probe\.js:(\d+)/.exec(e.stack);
    return m ? Number(m[1]) - 1 : 2;
  }
  return 2;
})();

// Where in the controller's text an error was thrown, if it was.
function lineOf(error) {
  try {
    const m = /controller\.js:(\d+)/.exec(String(error.stack));
    return m ? Number(m[1]) - HeaderLines : 0;
  } catch {
    return 0;
  }
}

// What went wrong in a call, as the page tells it.
function faultOf(error, time) {
  if (overAt) {
    const message = overTheCheck ? `the check took longer than ${CheckLimit / 1000} s` : `took longer than ${CallLimit} ms`;
    return { type: 'fault', line: Math.max(overAt, 0), message, time };
  }
  if (error instanceof ReturnFault) return { type: 'fault', line: error.line, message: shortened(error.message), time };
  let message;
  try {
    message = error instanceof Error ? `${error.name}: ${error.message}` : `threw ${String(error)}`;
  } catch {
    message = 'threw something that is not an error';
  }
  return { type: 'fault', line: lineOf(error), message: shortened(message), time };
}

// Calls Call(View, Task) within the time a call may take: live, from its start; checked, from the
// first time the clock is read in it.
function timed(call, view, task, live = false) {
  overAt = 0;
  returnedAt = 0;
  passes = 0;
  every = live ? 0 : 255;
  deadline = live ? now() + CallLimit : 0;
  const result = call(view, task);
  if (overAt) throw new TooLong();
  return result;
}

// The controller of a program's text: its function control, after its program ran once.
function compile(code, task, seed) {
  draw = seeded(seed);
  const program = new Compile('__guard', '__returned', 'random', 'task',
    `${code}\n;return control;\n//# sourceURL=controller.js`);
  const control = timed(() => program(guard, returned, () => draw(), task));
  // The names it watches, at most a few in a run.
  return { control, task, watched: new Set() };
}

// Its answer to a view, checked: the hands, and what it watches.
function answer({ control, task, watched }, view, live) {
  const value = timed(control, view, task, live);
  return handsOf(value, returnedAt, watched);
}

// The checking module, made before anything is taken away from the code it is handed; its one
// import asks the controller being checked.
let checking = null;
let ask = () => -1;
let check = null;

// Only plain JavaScript is left in this scope: every other name of it and of the prototypes it
// inherits (the network, storage, fonts, canvases, timers, messages, WebAssembly...) is taken
// away, and trying one throws, saying so. Then every object a controller can reach from what is
// left is frozen, so that it cannot change how the thread asks it, reads its answer or sends the
// rows of a check. Math.random is the run's own generator.
// Left out too: what would make a run differ from itself, live and checked (the clock's Date,
// promises, which run after a live tick's answer but after a whole check, and what the garbage
// collector decides).
const Allowed = new Set(['Object', 'Array', 'Number', 'parseFloat', 'parseInt', 'Infinity', 'NaN', 'undefined',
  'Boolean', 'String', 'Symbol', 'RegExp', 'Error', 'AggregateError', 'EvalError', 'RangeError',
  'ReferenceError', 'SyntaxError', 'TypeError', 'URIError', 'globalThis', 'JSON', 'Math', 'Intl', 'ArrayBuffer',
  'Uint8Array', 'Int8Array', 'Uint16Array', 'Int16Array', 'Uint32Array', 'Int32Array', 'Float16Array', 'Float32Array',
  'Float64Array', 'Uint8ClampedArray', 'BigUint64Array', 'BigInt64Array', 'DataView', 'Map', 'BigInt', 'Set',
  'WeakMap', 'WeakSet', 'Proxy', 'Reflect', 'Iterator', 'decodeURI',
  'decodeURIComponent', 'encodeURI', 'encodeURIComponent', 'escape', 'unescape', 'isFinite', 'isNaN', 'console',
  'self']);
// Read through the getter as it was, whatever a controller does to messages.
const dataOf = Object.getOwnPropertyDescriptor(MessageEvent.prototype, 'data').get;
const apply = Reflect.apply;

// Freezes Root and everything reachable from it through properties and prototypes.
function harden(roots) {
  const seen = new Set();
  const pending = [...roots];
  while (pending.length) {
    const o = pending.pop();
    if ((typeof o !== 'object' && typeof o !== 'function') || o === null || seen.has(o) || o === self) continue;
    seen.add(o);
    Object.freeze(o);
    pending.push(Object.getPrototypeOf(o));
    for (const key of Reflect.ownKeys(o)) {
      const d = Object.getOwnPropertyDescriptor(o, key);
      if (d) pending.push(d.value, d.get, d.set);
    }
  }
}

function lockDown() {
  const taken = new Set();
  for (let scope = self; scope && scope !== Object.prototype; scope = Object.getPrototypeOf(scope)) {
    for (const name of Reflect.ownKeys(scope)) {
      if (typeof name !== 'string' || Allowed.has(name)) continue;
      try {
        delete scope[name];
      } catch {
        // What cannot be deleted is left as it is; the thread's test lists what a controller finds.
      }
      taken.add(name);
    }
  }
  // And the page's own names, which a thread does not have, so that a try at one says the same.
  for (const name of ['document', 'window', 'parent', 'top', 'opener', 'frames', 'localStorage', 'sessionStorage']) {
    taken.add(name);
  }
  for (const name of taken) {
    if (Object.prototype.hasOwnProperty.call(self, name)) continue;
    Object.defineProperty(self, name, {
      get() { throw new ReferenceError(`${name} is not for a controller: it has only what it is shown`); },
      configurable: false,
    });
  }
  // The Function constructor is reachable from any function; so are those of async and generator
  // functions.
  const kinds = [function () {}, async function () {}, function* () {}, async function* () {}];
  for (const f of kinds) {
    Object.defineProperty(Object.getPrototypeOf(f), 'constructor', { value: undefined, configurable: false, writable: false });
  }
  Object.defineProperty(Math, 'random', { value: () => draw(), configurable: false, writable: false });
  // What is left, with the prototypes only reached through values: iterators and generators.
  harden([...[...Allowed].filter((name) => name !== 'self' && name !== 'globalThis').map((name) => self[name]),
    ...kinds, [][Symbol.iterator](), new Map().entries(), new Set().values(), ''[Symbol.iterator](),
    /./[Symbol.matchAll](''), (function* () {})(), (async function* () {})()]);
  harden([Compile, guard, returned, TooLong]);
  // And the names themselves: none can be given another value (a Float64Array of the
  // controller's own making), none added.
  Object.freeze(self);
}

let live = null;
let stopped = false;

function onMessage(event) {
  const m = apply(dataOf, event, []);
  if (stopped) return;
  try {
    if (m.type === 'load') {
      live = compile(m.code, m.task, m.seed);
      send({ type: 'loaded' });
    } else if (m.type === 'ticks') {
      const list = [];
      for (const { row } of m.ticks) {
        const view = viewOf(row);
        try {
          list.push(answer(live, view, true));
        } catch (e) {
          stopped = true;
          send({ type: 'hands', list });
          send(faultOf(e, view.time));
          return;
        }
      }
      send({ type: 'hands', list });
    } else if (m.type === 'check') {
      const checked = runCheck(m);
      send(checked, [checked.rows.buffer, ...checked.watch.map(([, values]) => values.buffer)]);
    }
  } catch (e) {
    stopped = true;
    send(faultOf(e, 0));
  }
}

// The rows go to the page as the run makes them, RowsSent ticks of them at a time, so that most
// of them have crossed to the page's process before the run ends. Small parts cross cheaper: at
// 2,000 ticks (352 kB) each took the thread about half a millisecond to send.
const RowsSent = 150;

// A whole run from the start, headless: every tick's row, and what the controller watched then,
// a column of numbers for each name it watched (NaN at the ticks it did not). Sent on the way,
// {type: 'rows', rows} the rows since the last part; the rows in the answer are those not sent
// yet.
function runCheck({ code, task, seconds, seed }, sending = true) {
  const columns = ColumnCount;
  const ticks = ticksOf(seconds);
  const rows = new Float64Array(ticks * columns);
  const watch = new Map();
  let sent = 0;
  let count = 0;
  let fault = null;
  const started = now();
  checkDeadline = started + CheckLimit;
  checking = compile(code, task, seed);
  ask = (values) => {
    if (count < ticks) rows.set(values, count * columns);
    if (sending && count < ticks && count + 1 - sent === RowsSent) {
      const part = rows.slice(sent * columns, (count + 1) * columns);
      send({ type: 'rows', rows: part }, [part.buffer]);
      sent = count + 1;
    }
    const view = viewOf(values);
    const tick = count;
    count += 1;
    try {
      if ((tick & 1023) === 0 && now() > checkDeadline) {
        overTheCheck = true;
        overAt = returnedAt || -1;
        throw new TooLong();
      }
      const hands = answer(checking, view);
      for (const [name, value] of hands.watch) {
        if (!watch.has(name)) watch.set(name, new Float64Array(ticks).fill(NaN));
        if (tick < ticks) watch.get(name)[tick] = value;
      }
      return (hands.push ? 1 : 0) | (hands.steerX < 0 ? 2 : 0) | (hands.steerY < 0 ? 4 : 0);
    } catch (e) {
      fault = faultOf(e, view.time);
      return -1;
    }
  };
  check._CheckStart();
  const time = check._CheckRun(seconds);
  checkDeadline = Infinity;
  const kept = Math.min(count, ticks);
  const watched = [...watch].map(([name, values]) => [name, values.slice(0, kept)]);
  return { type: 'checked', rows: rows.slice(sent * columns, kept * columns), columns, watch: watched,
    time, milliseconds: now() - started, fault };
}

// Started by its first message: the module made before anything is taken away.
async function start({ port, wasm, warmUps, warmUpSeconds }) {
  send = port.postMessage.bind(port);
  try {
    check = await makeCheck({ ask: (values) => ask(values), wasmBinary: wasm, locateFile: (file) => file });
    port.addEventListener('message', onMessage);
    port.start();
    lockDown();
    // Warmed up as a visitor's controller will run: after the lock-down, which changes what the
    // compiled code was made for.
    for (const code of warmUps) {
      const { fault } = runCheck({ code, task: {}, seconds: warmUpSeconds, seed: 1 }, false);
      if (fault) {
        stopped = true;
        send({ type: 'fault', line: 0, message: `a warm-up controller failed: ${fault.message}`, time: 0 });
        return;
      }
    }
  } catch (e) {
    stopped = true;
    send(faultOf(e, 0));
    return;
  }
  send({ type: 'ready' });
}
self.addEventListener('message', (event) => start(event.data), { once: true });
