// A visitor's controller driving the live toy: the program tells each tick of the run
// (controllerTick), the controller's thread answers it, and the answer goes back as the hands
// (controllerHands), done ten ticks later. What the thread says is read again here: only a push
// on or off, a steer of +1 or -1 and a few named numbers reach the program or the page. The ticks
// from the start are kept, so that the run is judged by its task as a check would judge it.
import { ColumnCount, MostWatched, ticksOf, WatchName } from './controllerform.js';
import { prepareThread, startController } from './controllerthread.js';
import { judge } from './tasks.js';

// The watched values of an answer, as the page takes them.
function watchedOf(watch) {
  if (!Array.isArray(watch)) return [];
  return watch.slice(0, MostWatched).filter((pair) => Array.isArray(pair) && typeof pair[0] === 'string'
    && WatchName.test(pair[0]) && typeof pair[1] === 'number' && Number.isFinite(pair[1]));
}

export class LiveControl {
  // Heard: started(), answered(time, measured, watch) at every answer, judged(result) once the
  // task's time has run, stopped(fault) when the controller stops of itself.
  constructor({ channel, words, heard }) {
    this.channel = channel;
    this.words = words;
    this.heard = heard;
    this.thread = null;
    this.waitingTicks = [];
    this.runs = 0;
    channel.on('controllerTick', (measured, values) => this.tick(measured, values));
    // Gone back to a frame of the past and on from there: the controller starts again, as the
    // program's run does, with what it knew forgotten.
    channel.on('continued', () => { if (this.attached) this.restart(); });
  }

  // Runs Code under Task from the hopper's start. Resolves once it drives, or rejects with the
  // fault that kept it from starting.
  async start(code, task) {
    this.stop(false);
    this.code = code;
    this.task = task;
    await this.begin(true);
  }

  async begin(fromTheStart) {
    const run = ++this.runs;
    this.starting = true;
    this.waitingTicks = [];
    let thread;
    try {
      thread = await startController(this.code, this.task.goal, this.task.seed, this.words);
      prepareThread();
    } finally {
      if (run === this.runs) this.starting = false;
    }
    if (run !== this.runs) { thread.stop(); return; }
    this.thread = thread;
    this.attached = true;
    // Judged only when it ran from the task's start, as a check does.
    this.rows = fromTheStart ? new Float64Array(ticksOf(this.task.seconds) * ColumnCount) : null;
    this.count = 0;
    if (fromTheStart) this.channel.controllerStart();
    this.heard.started(fromTheStart);
    for (const [measured, values] of this.waitingTicks.splice(0)) this.tick(measured, values);
  }

  restart() {
    this.thread?.stop();
    this.thread = null;
    const run = this.runs + 1;
    this.begin(false).catch((fault) => { if (run === this.runs) this.fail(fault); });
  }

  tick(measured, values) {
    if (this.starting) { this.waitingTicks.push([measured, values]); return; }
    const { thread } = this;
    if (!thread) return;
    const index = this.count++;
    if (this.rows && index * ColumnCount < this.rows.length) this.rows.set(values, index * ColumnCount);
    thread.tick(values, values[0]).then((hands) => {
      if (thread !== this.thread) return;
      this.channel.controllerHands(hands.push === true ? 1 : 0, hands.steerX === -1 ? -1 : 1,
        hands.steerY === -1 ? -1 : 1);
      this.heard.answered(values[0], measured, watchedOf(hands.watch));
      if (this.rows && (index + 1) * ColumnCount === this.rows.length) this.heard.judged(judge(this.task, this.rows, null));
    }, (fault) => { if (thread === this.thread) this.fail(fault); });
  }

  // The controller stopped of itself: the hands are the visitor's again, the toy goes on.
  fail(fault) {
    this.thread = null;
    this.attached = false;
    this.channel.controllerStop(false);
    this.heard.stopped(fault);
  }

  // Stops the controller; Restart puts the hopper back at its start.
  stop(restart) {
    this.runs += 1;
    this.starting = false;
    const { thread, attached } = this;
    this.thread = null;
    this.attached = false;
    thread?.stop();
    if (attached || restart) this.channel.controllerStop(restart);
  }
}
