// A visitor's controller in a thread of its own (controllerworker.js), as the page sees it: its
// text checked and readied first (instrument.js), then asked, one question at a time, with a
// watchdog that stops the thread when an answer is slower than any controller should be. Every
// failure comes back as a fault: {line, message, time}, line 0 when no line is known.
//
// The thread is started by a frame of its own, sandboxed with no origin: the browser gives such a
// frame a process apart from the page's, so a controller that keeps all the memory it can ends
// that process and leaves the toy running. The frame (House below) is handed the thread's code
// (controller/thread.js, bundled by the build) and two lines to the page: one for the thread, one
// on which the frame says how the thread failed to start and answers whether it is still there.
import { ColumnCount, shortened, TickSeconds, ticksOf } from './controllerform.js';
import { CodeFault, instrument } from './instrument.js';
import { WarmUps, WarmUpSeconds } from './controllerwarmup.js';

// How long the page waits for one answer, and for a whole check, before it stops the thread: the
// thread's own checks stop a slow controller sooner, and say where.
const AnswerLimit = 2000;
const CheckLimit = 15000;

// How many ticks go to the thread together at most, and how long the first of them waits for the
// others, in milliseconds.
const TicksTogether = 4;
const TickWait = 3;

// What went wrong, as the page takes it from the thread: a line that is a whole number, a time that
// is a number, and a few words.
export class ControllerFault extends Error {
  constructor({ line, message, time }) {
    super(shortened(String(message)));
    this.line = Number.isInteger(line) && line > 0 ? line : 0;
    this.time = Number.isFinite(time) ? time : 0;
  }
}

// A check's rows as they must come: a whole number of rows of the sample's columns, one a tick
// from the start, each at its tick's time; all of the task's ticks unless the controller failed.
function wellFormed(m, seconds) {
  const { rows } = m;
  if (!(rows instanceof Float64Array) || rows.length % ColumnCount !== 0) return false;
  const ticks = rows.length / ColumnCount;
  const expected = ticksOf(seconds);
  if (m.fault ? ticks > expected : ticks !== expected) return false;
  for (let i = 0; i < ticks; i++) if (rows[i * ColumnCount] !== i * TickSeconds) return false;
  return Array.isArray(m.watch) && Number.isFinite(m.milliseconds);
}

// The frame's whole document.
const House = `<!doctype html><meta charset="utf-8"><script>
addEventListener('message', function handed(event) {
  if (event.source !== parent) return;
  removeEventListener('message', handed);
  const { source, wasm, warmUps, warmUpSeconds, work, house } = event.data;
  house.onmessage = () => house.postMessage({ type: 'here' });
  try {
    const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
    worker.addEventListener('error', (e) => {
      e.preventDefault();
      house.postMessage({ type: 'error', message: String(e.message) });
    });
    worker.postMessage({ port: work, wasm, warmUps, warmUpSeconds }, [work]);
  } catch (e) {
    house.postMessage({ type: 'error', message: String(e) });
  }
});
<\/script>`;

// The thread's code and its checking module's, fetched once for every thread, and the controllers
// it warms up on, instrumented once.
let threadCode = null;
function codeOfThread() {
  const fetched = (file, as) => fetch(new URL(file, import.meta.url)).then((response) => {
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    return response[as]();
  });
  threadCode ??= Promise.all([fetched('./controller/thread.js', 'text'), fetched('./controller/check.wasm', 'arrayBuffer')])
    .then(([source, wasm]) => ({ source, wasm, warmUps: WarmUps.map((text) => instrument(text).code), warmUpSeconds: WarmUpSeconds }))
    .catch((e) => { threadCode = null; throw e; });
  return threadCode;
}

// A check's rows as they come, part after part, put at once in room for all of the run's Ticks:
// nothing is left to join when the last part comes. Rows is null once a part is not rows or does
// not fit.
function rowsOfCheck(ticks) {
  let room = new Float64Array(ticks * ColumnCount);
  let at = 0;
  return {
    add(part) {
      if (!room) return;
      if (!(part instanceof Float64Array) || at + part.length > room.length) {
        room = null;
        return;
      }
      room.set(part, at);
      at += part.length;
    },
    get rows() {
      return room && (at === room.length ? room : room.slice(0, at));
    },
  };
}

// A thread as it starts: its line, its frame, and whether it has said it is ready (or how it
// failed), heard from the moment it is made.
function newThread() {
  const frame = document.createElement('iframe');
  frame.sandbox = 'allow-scripts';
  frame.hidden = true;
  frame.title = 'controller';
  frame.srcdoc = House;
  const work = new MessageChannel();
  const house = new MessageChannel();
  const started = { port: work.port1, house: house.port1, end: () => frame.remove(), ready: false, failed: null, heard: null };
  started.settled = new Promise((resolve) => { started.settle = resolve; });
  const settle = () => {
    started.settle();
    started.heard?.();
  };
  work.port1.addEventListener('message', function hear(event) {
    if (event.data.type !== 'ready' && event.data.type !== 'fault') return;
    work.port1.removeEventListener('message', hear);
    if (event.data.type === 'ready') started.ready = true;
    else started.failed = String(event.data.message);
    settle();
  });
  house.port1.addEventListener('message', (event) => {
    if (event.data.type !== 'error' || started.ready || started.failed !== null) return;
    started.failed = String(event.data.message);
    settle();
  });
  work.port1.start();
  house.port1.start();
  frame.addEventListener('load', () => {
    codeOfThread().then((code) => {
      frame.contentWindow?.postMessage({ ...code, work: work.port2, house: house.port2 }, '*', [work.port2, house.port2]);
    }, (e) => {
      started.failed = String(e.message);
      settle();
    });
  }, { once: true });
  document.body.append(frame);
  return started;
}

// Whether the thread's frame still answers, within Limit milliseconds: a frame whose process has
// ended answers nothing.
function stillThere(house, limit) {
  return new Promise((resolve) => {
    const heard = (there) => {
      clearTimeout(timer);
      house.removeEventListener('message', hear);
      resolve(there);
    };
    const hear = (event) => { if (event.data.type === 'here') heard(true); };
    const timer = setTimeout(() => heard(false), limit);
    house.addEventListener('message', hear);
    house.postMessage({ type: 'there?' });
  });
}

// A thread started ahead, that has run nothing yet: the next controller takes it, and its start
// (the thread, its module, taking away what reaches outside, its warm-up) is not waited for then.
// Resolves once the spare has started (or failed to).
let spare = null;
export function prepareThread() {
  spare ??= newThread();
  return spare.settled;
}
function dropSpare() {
  spare?.end();
  spare = null;
}

// A thread for one run of Code (the program's text) under Task, drawing from Seed, once it has
// started: asked nothing yet.
function threadFor(code, task, seed, words) {
  let ready;
  try {
    ready = instrument(code);
  } catch (e) {
    if (e instanceof CodeFault) return Promise.reject(new ControllerFault({ line: e.line, message: e.message }));
    throw e;
  }
  const started = spare ?? newThread();
  spare = null;
  const { port } = started;
  // The questions not yet answered, oldest first: the thread answers in order. The watchdog
  // times the oldest.
  const waiting = [];
  let timer = 0;
  let ended = null;
  // The ticks go over a few together, and come back together: the thread's process is woken once
  // for them, not for each. The toy tells a tick about every millisecond and needs its answer ten
  // later, so a tick waits for at most TicksTogether - 1 others, or TickWait milliseconds.
  let ticks = [];
  let tickTimer = 0;
  const watch = () => {
    clearTimeout(timer);
    const oldest = waiting[0];
    if (!oldest) return;
    timer = setTimeout(async () => {
      const slow = await stillThere(started.house, AnswerLimit);
      // Stopped, or answered, while the frame was asked.
      if (ended || waiting[0] !== oldest) return;
      // Frames with no origin may share a process: the spare thread's went with this one's.
      if (!slow) dropSpare();
      end(new ControllerFault({ line: 0, message: slow ? oldest.slow : words.lost, time: oldest.time }));
    }, oldest.limit);
  };
  const end = (fault) => {
    if (ended) return;
    ended = fault;
    clearTimeout(tickTimer);
    started.end();
    port.close();
    started.house.close();
    clearTimeout(timer);
    for (const question of waiting.splice(0)) question.reject(fault);
  };
  const sendTicks = () => {
    clearTimeout(tickTimer);
    tickTimer = 0;
    if (!ended && ticks.length) port.postMessage({ type: 'ticks', ticks });
    ticks = [];
  };
  // One question, answered by a message of type Answer (or a fault), within Limit milliseconds.
  const ask = (message, answer, limit, slow) => new Promise((resolve, reject) => {
    if (ended) { reject(ended); return; }
    waiting.push({ answer, resolve, reject, limit, slow, time: message.time ?? 0,
      rows: answer === 'checked' ? rowsOfCheck(ticksOf(message.seconds)) : null });
    if (waiting.length === 1) watch();
    if (message.type === 'tick') {
      ticks.push({ row: message.row });
      if (ticks.length >= TicksTogether) sendTicks();
      else tickTimer ||= setTimeout(sendTicks, TickWait);
    } else if (message.type) {
      sendTicks();
      port.postMessage(message);
    }
  });
  port.addEventListener('message', (event) => {
    const m = event.data;
    if (m.type === 'fault') { end(new ControllerFault(m)); return; }
    if (!waiting.length) return;
    if (m.type === 'rows') {
      waiting[0].rows?.add(m.rows);
      return;
    }
    if (m.type === 'hands') {
      for (const hands of Array.isArray(m.list) ? m.list : []) {
        if (waiting[0]?.answer !== 'hands') break;
        waiting.shift().resolve(typeof hands === 'object' && hands !== null ? hands : {});
      }
      watch();
      return;
    }
    if (m.type !== waiting[0].answer) return;
    const { rows, resolve } = waiting.shift();
    rows?.add(m.rows);
    resolve(rows ? { ...m, rows: rows.rows } : m);
    watch();
  });
  started.house.addEventListener('message', (event) => {
    if (event.data.type === 'error') end(new ControllerFault({ line: 0, message: words.threadFailed(event.data.message) }));
  });
  const thread = {
    // The hands for a tick's row, {push, steerX, steerY, watch}: an entry of the thread's list.
    tick: (row, time) => ask({ type: 'tick', row, time }, 'hands', AnswerLimit, words.noAnswer(AnswerLimit / 1000)),
    // The program run once, ready for ticks.
    load: () => ask({ type: 'load', code: ready.code, task, seed }, 'loaded', AnswerLimit, words.noAnswer(AnswerLimit / 1000)),
    // A whole run of Seconds from the start, headless: {rows, columns, watch, time, milliseconds, fault}.
    check: (seconds) => ask({ type: 'check', code: ready.code, task, seconds, seed }, 'checked', CheckLimit,
      words.noAnswer(CheckLimit / 1000)).then((m) => {
      if (!wellFormed(m, seconds)) throw new ControllerFault({ line: 0, message: words.malformed });
      return { ...m, fault: m.fault ? new ControllerFault(m.fault) : null };
    }),
    stop: () => end(new ControllerFault({ line: 0, message: words.stopped })),
  };
  // Started once it says so, or failed: within its time, like any answer.
  const isReady = new Promise((resolve, reject) => {
    const timer = setTimeout(() => { end(new ControllerFault({ line: 0, message: words.noStart })); reject(ended); },
      AnswerLimit * 5);
    started.heard = () => {
      clearTimeout(timer);
      if (started.ready) resolve();
      else {
        end(new ControllerFault({ line: 0, message: words.threadFailed(started.failed) }));
        reject(ended);
      }
    };
    if (started.ready || started.failed !== null) started.heard();
  });
  return isReady.then(() => thread);
}

// A thread that runs Code live, a tick at a time: once its program has run.
export function startController(code, task, seed, words) {
  return threadFor(code, task, seed, words).then((thread) => thread.load().then(() => thread));
}

// Code checked headless, Seconds from the start, in a thread of its own that ends with the check:
// the thread's answer to check, with its fault (or null) as a ControllerFault.
export async function checkController(code, task, seed, seconds, words) {
  const thread = await threadFor(code, task, seed, words);
  try {
    return await thread.check(seconds);
  } finally {
    thread.stop();
  }
}
