// Debian's Chromium, headless, driven by Playwright (web/package.json): how the browser tests,
// the benchmarks and the grader start it.
import { createRequire } from 'node:module';

const require = createRequire(new URL('./package.json', import.meta.url));
const { chromium } = require('playwright-core');

// Without the network flags Chromium tries to reach hosts this machine cannot; the rest keep a
// root run and a fresh profile quiet. WebGL and the page's compositing both go through
// SwiftShader, Chromium's own renderer: with the GPU process switched off instead, every frame of
// the canvas is read back for a software compositor, and Chromium warns about each stall. A
// headless browser has no address bar, yet Chromium readies the page of its suggestions list at
// every launch: about 0.8 s of processor time that would compete with the page under test.
// Chromium keeps its sandbox, which it cannot set up for root alone.
const ChromiumFlags = [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-features=WebUIOmniboxPopup'];

export async function launchChromium(extraFlags = []) {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: [...ChromiumFlags, ...extraFlags] });
}
