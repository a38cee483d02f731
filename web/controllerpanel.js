// The controller's part of the page: a task and its example, the editor (loaded when the visitor
// opens the part), Run, Stop, Reset and Check, what the controller watches, what went wrong and
// where, the scores of the live run and of the check, and a link that carries the controller and
// its task. A link's controller is shown, and runs only once the visitor says so.
import { Controls } from './controls.js';
import { packText, unpackText } from './packing.js';
import { checkController, prepareThread } from './controllerthread.js';
import { ColumnCount } from './controllerform.js';
import { LiveControl } from './livecontrol.js';
import { WindowSeconds } from './plotwindow.js';
import { ReferenceColumns } from './reference.js';
import { judge, taskNamed, Tasks } from './tasks.js';
import { Words } from './words.js';

const W = Words.controller;
const TW = Words.tasks;
const taskWords = (task) => TW[task.words];

export class ControllerPanel {
  // Elements: the part's controls (see index.html); channel: the program's; address: the page's;
  // watched: where what the controller watches is kept for the plots and the data; loadEditor: the
  // editor's module, when it is first needed; fetchText(path): a file of the site as text.
  constructor({ elements, channel, address, watched, reference, version, loadEditor, fetchText }) {
    this.e = elements;
    this.reference = reference;
    this.version = version;
    this.watched = watched;
    this.address = address;
    this.loadEditor = loadEditor;
    this.fetchText = fetchText;
    this.editor = null;
    this.live = new LiveControl({ channel, words: W.thread, heard: {
      started: (fromTheStart) => {
        if (fromTheStart) watched.clear();
        this.say(fromTheStart ? W.running : W.runningAgain);
      },
      answered: (time, measured, watch) => {
        watched.add(measured, watch);
        this.showWatch(time, watch);
      },
      judged: (result) => {
        this.e.live.textContent = this.setupAsRun ? W.live(result, this.verdict(result)) : W.notJudged;
      },
      stopped: (fault) => this.showFault(fault),
    } });
    const { e } = this;
    for (const task of Tasks) e.task.append(new Option(taskWords(task).title, task.name));
    e.task.addEventListener('change', () => this.chooseTask(true));
    e.open.addEventListener('click', () => this.open());
    e.example.addEventListener('click', () => this.loadExample());
    e.run.addEventListener('click', () => this.run());
    e.stop.addEventListener('click', () => this.stop(false));
    e.reset.addEventListener('click', () => this.stop(true));
    e.check.addEventListener('click', () => this.check());
    e.copy.addEventListener('click', () => this.copyLink());
    e.showChecked.addEventListener('click', () => this.showChecked());
    e.askRun.addEventListener('click', () => { e.ask.hidden = true; this.run(); });
    e.askKeep.addEventListener('click', () => { e.ask.hidden = true; this.say(W.keptStopped); });
    // The settings as the program told them: a task's setup is every one of the law's at its
    // default, as a check runs it.
    this.settings = new Map();
    const law = new Map(Controls.tuning.filter((t) => t.law).map((t) => [t.name, t.start]));
    channel.on('setting', (name, value) => {
      this.settings.set(name, value);
      // A setting of the law changed during a run: it is no longer the task's.
      if (law.has(name) && value !== law.get(name)) this.setupAsRun = false;
    });
    channel.on('start', () => { e.open.disabled = false; });
    channel.on('exit', () => { this.live.stop(false); this.setRunning(false); e.open.disabled = true; });
    this.chooseTask(false);
    const shared = address.controller();
    if (shared) this.openShared(shared);
  }

  get task() {
    return taskNamed(this.e.task.value);
  }

  chooseTask(loadItsExample) {
    this.e.taskSaid.textContent = taskWords(this.task).said(this.task.goal, this.task.seconds);
    this.e.live.textContent = '';
    this.e.checked.textContent = '';
    if (loadItsExample && this.editor && !this.edited) this.loadExample();
  }

  // Shows the part, with the editor, once.
  async open(text) {
    const { e } = this;
    e.box.hidden = false;
    e.open.setAttribute('aria-expanded', 'true');
    prepareThread();
    if (!this.editor) {
      const { makeEditor } = await this.loadEditor();
      this.editor = makeEditor(e.editor, { text: '', label: W.editorLabel, changed: () => { this.edited = true; } });
      e.editor.dataset.ready = 'true';
      if (text === undefined) await this.loadExample();
    }
    if (text !== undefined) {
      this.editor.setText(text);
      this.edited = true;
    }
    e.open.hidden = true;
  }

  async loadExample() {
    try {
      const text = await this.fetchText(`examples/${this.task.example}.js`);
      this.editor.setText(text);
      this.edited = false;
      this.say(W.exampleLoaded(this.task.example));
    } catch (error) {
      this.say(W.exampleNotLoaded(this.task.example, error.message));
    }
  }

  // A link's controller: shown, with the question whether to run it.
  async openShared({ task, packed }) {
    if (taskNamed(task)) this.e.task.value = task;
    this.chooseTask(false);
    let text;
    try {
      text = await unpackText(packed);
    } catch {
      this.say(W.linkUnreadable);
      return;
    }
    await this.open(text);
    this.e.ask.hidden = false;
  }

  say(text) {
    this.e.said.textContent = text;
  }

  verdict(result) {
    return result.passed ? TW.passed : TW.failed;
  }

  setRunning(running) {
    this.e.run.disabled = running;
    this.e.stop.disabled = !running;
  }

  async run() {
    const { e } = this;
    e.fault.textContent = '';
    e.live.textContent = '';
    e.watching.textContent = '';
    this.setRunning(true);
    e.goToFault.hidden = true;
    this.setupAsRun = Controls.tuning.every((t) => !t.law || !this.settings.has(t.name) || this.settings.get(t.name) === t.start);
    try {
      await this.live.start(this.editor.text(), this.task);
    } catch (fault) {
      this.showFault(fault);
    }
  }

  stop(restart) {
    this.live.stop(restart);
    this.setRunning(false);
    this.say(restart ? W.reset : W.stopped);
  }

  showFault(fault) {
    this.setRunning(false);
    this.e.fault.textContent = W.fault(fault);
    this.showLine(fault);
  }

  // The button that puts the cursor on a fault's line, when it has one.
  showLine(fault) {
    this.e.goToFault.hidden = !fault.line;
    this.e.goToFault.onclick = () => this.editor.goToLine(fault.line);
  }

  showWatch(time, watch) {
    // Shown a few times a second, not at every tick: a screen reader reads it when asked.
    if (this.shownAt !== undefined && Math.abs(time - this.shownAt) < 0.25) return;
    this.shownAt = time;
    this.e.watching.textContent = watch.length ? W.watching(watch) : '';
  }

  // The controller run headless from the task's start, scored as the live run is.
  async check() {
    const { e, task } = this;
    e.check.disabled = true;
    e.showChecked.disabled = true;
    e.goToFault.hidden = true;
    e.checked.textContent = W.checking;
    try {
      const checked = await checkController(this.editor.text(), task.goal, task.seed, task.seconds, W.thread);
      const result = judge(task, checked.rows, checked.fault);
      this.lastCheck = { ...checked, result, task };
      e.checked.textContent = W.checked(result, this.verdict(result), checked.milliseconds, task.seconds);
      e.checked.dataset.score = String(result.score);
      e.showChecked.disabled = false;
    } catch (fault) {
      e.checked.textContent = W.checkFault(fault);
      this.showLine(fault);
    } finally {
      // The next thread starts once this check is done, not beside it.
      prepareThread();
      e.check.disabled = false;
    }
  }

  // The checked run's first seconds, as many as the plots show, drawn beside the present one as
  // the reference run.
  showChecked() {
    const { rows, task } = this.lastCheck;
    const places = ReferenceColumns.map((name) => Controls.measure.columns.indexOf(name));
    const ticks = Math.min(rows.length / ColumnCount, Math.round(WindowSeconds / Controls.control.tickSeconds) + 1);
    const every = Math.max(1, Math.round(0.005 / Controls.control.tickSeconds));
    const run = [];
    for (let i = 0; i < ticks; i += every) run.push(places.map((p) => rows[i * ColumnCount + p]));
    this.reference.set({ version: this.version, query: '', rows: run },
      (settings, comparison) => Words.reference.checked(taskWords(task).title, comparison));
    this.e.copied.textContent = W.checkedShown;
  }

  async copyLink() {
    let packed;
    try {
      packed = await packText(this.editor.text());
    } catch (error) {
      this.e.copied.textContent = W.linkNotCopied(error.message);
      return;
    }
    const link = this.address.controllerLink(this.task.name, packed);
    this.address.showController(this.task.name, packed);
    navigator.clipboard.writeText(link).then(() => {
      this.e.copied.textContent = W.linkCopied;
    }, (error) => {
      this.e.copied.textContent = W.linkNotCopied(error.message);
    });
  }
}
