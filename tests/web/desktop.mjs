// The desktop program's window as a PNG, taken the way the end-to-end tests take it: the real
// program on the X server that tests/with-xvfb started, found by its title, read with xwd.
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync } from 'node:fs';
import { dirname } from 'node:path';

import { moved } from './browser.mjs';

export const DesktopProgram = process.env.TROMPLET_DESKTOP;

function findWindow() {
  try {
    return execFileSync('xdotool', ['search', '--name', '^Tromplet$'], { encoding: 'utf8' })
      .trim().split('\n')[0];
  } catch {
    return '';
  }
}

// Starts the program in its build folder (where its floor picture is), waits until Seconds after
// the start and then until the hopper is at rest (two pictures a second apart the same; a busy
// machine may still show it settling at Seconds), saves the window to File and ends the program.
export async function desktopScreenshot(file, seconds) {
  if (!DesktopProgram) throw new Error('TROMPLET_DESKTOP must name the desktop program');
  if (!process.env.DISPLAY) throw new Error('no DISPLAY: run the browser tests under tests/with-xvfb');
  const program = spawn(DesktopProgram, [], { cwd: dirname(DesktopProgram), stdio: 'ignore' });
  const started = Date.now();
  let window = '';
  while (!(window = findWindow())) {
    if (Date.now() - started > 20000) throw new Error('the desktop window did not appear');
    await new Promise((r) => setTimeout(r, 100));
  }
  await new Promise((r) => setTimeout(r, Math.max(0, seconds * 1000 - (Date.now() - started))));
  const take = () => execFileSync('sh', ['-c', `xwd -silent -id ${window} | convert xwd:- "${file}"`]);
  const before = `${file}.before.png`;
  take();
  for (let tries = 0; tries < 30; tries++) {
    copyFileSync(file, before);
    await new Promise((r) => setTimeout(r, 1000));
    take();
    if (!moved({ file: before }, { file })) break;
  }
  const ended = new Promise((r) => program.once('exit', r));
  program.kill('SIGTERM');
  await ended;
  return file;
}
