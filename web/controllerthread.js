// A visitor's controller in a thread of its own (controllerworker.js), as the page sees it: its
// text checked and readied first (instrument.js), then asked, one question at a time, with a
// watchdog that stops the thread when an answer is slower than any controller should be. Every
// failure comes back as a fault: {line, message, time}, line 0 when no line is known.
import { ColumnCount, TickSeconds, ticksOf } from './controllerform.js';
import { CodeFault, instrument } from './instrument.js';

// How long the page waits for one answer, and for a whole check, before it stops the thread: the
// thread's own checks stop a slow controller sooner, and say where.
const AnswerLimit = 2000;
const CheckLimit = 15000;

// The most of a fault's words the page shows.
const MostSaid = 300;

// What went wrong, as the page takes it from the thread: a line that is a whole number, a time that
// is a number, and a few words.
export class ControllerFault extends Error {
  constructor({ line, message, time }) {
    const said = String(message);
    super(said.length > MostSaid ? `${said.slice(0, MostSaid)}…` : said);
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

// A thread as it starts: its worker, and whether it has said it is ready (or how it failed), heard
// from the moment it is made.
function newThread() {
  const worker = new Worker(new URL('./controllerworker.js', import.meta.url), { type: 'module' });
  const started = { worker, ready: false, failed: null, heard: null };
  started.settled = new Promise((resolve) => { started.settle = resolve; });
  const hear = (event) => {
    if (event.type === 'error') {
      event.preventDefault();
      started.failed = event.message;
    } else if (event.data.type === 'ready') {
      started.ready = true;
    } else {
      return;
    }
    worker.removeEventListener('message', hear);
    worker.removeEventListener('error', hear);
    started.settle();
    started.heard?.();
  };
  worker.addEventListener('message', hear);
  worker.addEventListener('error', hear);
  return started;
}

// A thread started ahead, that has run nothing yet: the next controller takes it, and its start
// (the thread, its module, taking away what reaches outside) is not waited for then.
// Resolves once the spare has started (or failed to).
let spare = null;
export function prepareThread() {
  spare ??= newThread();
  return spare.settled;
}

// A thread for one run of Code (the program's text) under Task, drawing from Seed.
export function startController(code, task, seed, words) {
  let ready;
  try {
    ready = instrument(code);
  } catch (e) {
    if (e instanceof CodeFault) return Promise.reject(new ControllerFault({ line: e.line, message: e.message }));
    throw e;
  }
  const started = spare ?? newThread();
  spare = null;
  const { worker } = started;
  // The questions not yet answered, oldest first: the thread answers in order. The watchdog
  // times the oldest.
  const waiting = [];
  let timer = 0;
  let ended = null;
  const watch = () => {
    clearTimeout(timer);
    const oldest = waiting[0];
    if (oldest) timer = setTimeout(() => end(new ControllerFault({ line: 0, message: oldest.slow, time: oldest.time })), oldest.limit);
  };
  const end = (fault) => {
    if (ended) return;
    ended = fault;
    worker.terminate();
    clearTimeout(timer);
    for (const question of waiting.splice(0)) question.reject(fault);
  };
  // One question, answered by a message of type Answer (or a fault), within Limit milliseconds.
  const ask = (message, answer, limit, slow) => new Promise((resolve, reject) => {
    if (ended) { reject(ended); return; }
    waiting.push({ answer, resolve, reject, limit, slow, time: message.time ?? 0 });
    if (waiting.length === 1) watch();
    if (message.type) worker.postMessage(message);
  });
  worker.addEventListener('message', (event) => {
    const m = event.data;
    if (m.type === 'fault') { end(new ControllerFault(m)); return; }
    if (!waiting.length || m.type !== waiting[0].answer) return;
    waiting.shift().resolve(m);
    watch();
  });
  worker.addEventListener('error', (event) => {
    event.preventDefault();
    end(new ControllerFault({ line: 0, message: words.threadFailed(event.message) }));
  });
  const thread = {
    // The hands for a tick's row: {push, steerX, steerY, watch}.
    tick: (row, time) => ask({ type: 'tick', row, time }, 'hands', AnswerLimit, words.noAnswer(AnswerLimit / 1000)),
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
  return isReady
    .then(() => ask({ type: 'load', code: ready.code, task, seed }, 'loaded', AnswerLimit, words.noAnswer(AnswerLimit / 1000)))
    .then(() => thread);
}
