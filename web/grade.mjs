// The command-line grader: every controller (.js) in a folder checked against a task, as the
// page's Check does it (the same modules, in Debian's Chromium, headless), as many at once as
// the machine has cores; a CSV table of the scores on the standard output or in a file.
// Usage: node web/grade.mjs SITE TASK FOLDER [--out FILE] [--jobs N]
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { basename, join } from 'node:path';

import { launchChromium } from './chromium.mjs';
import { serve } from './serve.mjs';

const [site, taskName, folder, ...rest] = process.argv.slice(2);
const option = (name) => (rest.includes(name) ? rest[rest.indexOf(name) + 1] : undefined);
const out = option('--out');
const jobs = Number(option('--jobs') ?? availableParallelism());
if (!site || !taskName || !folder || !(jobs >= 1)) {
  console.error('usage: node web/grade.mjs SITE TASK FOLDER [--out FILE] [--jobs N]');
  process.exit(2);
}

const files = readdirSync(folder).filter((name) => name.endsWith('.js')).sort();
if (files.length === 0) {
  console.error(`grade: no controller (.js) in ${folder}`);
  process.exit(2);
}
const controllers = files.map((name) => ({ name, code: readFileSync(join(folder, name), 'utf8') }));

const server = await serve(site, 0);
const browser = await launchChromium();
let rows;
try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/grade.html`);
  rows = await page.evaluate(async ({ taskName: name, controllers: list, jobs: count }) => {
    const { checkController } = await import('./controllerthread.js');
    const { judge, taskNamed, Tasks } = await import('./tasks.js');
    const { Words } = await import('./words.js');
    const task = taskNamed(name);
    if (!task) return { unknown: Tasks.map((t) => t.name) };
    const gradeOne = async ({ name: file, code }) => {
      try {
        const checked = await checkController(code, task.goal, task.seed, task.seconds, Words.controller.thread);
        const result = judge(task, checked.rows, checked.fault);
        return { file, passed: result.passed, score: result.score, why: result.why };
      } catch (fault) {
        return { file, passed: false, score: null, why: Words.tasks.faulted(fault),
          lost: fault.message === Words.controller.thread.lost };
      }
    };
    // Count checks at a time, each in a thread of its own.
    const results = new Array(list.length);
    let next = 0;
    const worker = async () => {
      while (next < list.length) {
        const at = next++;
        results[at] = await gradeOne(list[at]);
      }
    };
    await Promise.all(Array.from({ length: Math.min(count, list.length) }, worker));
    // The threads' frames may share a process: one controller that fills its memory ends the
    // checks beside it too. Each that ended so is checked again, alone.
    for (const [at, result] of results.entries()) {
      if (result.lost) results[at] = await gradeOne(list[at]);
      delete results[at].lost;
    }
    return results;
  }, { taskName, controllers, jobs });
} finally {
  await browser.close();
  server.close();
}
if (rows.unknown) {
  console.error(`grade: no task named ${taskName}; the tasks are ${rows.unknown.join(', ')}`);
  process.exit(2);
}

// A field of the table, quoted when it holds a comma, a quote or a line end; one that a
// spreadsheet would take for a formula (a file named =cmd.js) begins with ' instead.
const field = (value) => {
  let text = value === null || value === undefined ? '' : String(value);
  if (/^[=+\-@]/.test(text)) text = `'${text}`;
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
};
const table = [['file', 'task', 'passed', 'score', 'why'].join(','),
  ...rows.map((r) => [r.file, taskName, r.passed ? 'yes' : 'no', r.score, r.why].map(field).join(','))].join('\n') + '\n';
if (out) writeFileSync(out, table);
else process.stdout.write(table);
console.error(`grade: ${rows.filter((r) => r.passed).length} of ${rows.length} in ${basename(folder)} passed ${taskName}`);
