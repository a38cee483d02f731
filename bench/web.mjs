// The web edition in headless Chromium at the default settings, measured as a person would see it,
// in three parts:
//  - against a bare page: one of the toy's own frames (its triangles, captured once) drawn by a
//    page that holds them in a buffer filled once and draws them with one shader in
//    requestAnimationFrame, on a canvas of the same size. The bare page, the toy with its panel,
//    with the panel off (i) and with its plots shown take turns, round after round, in the
//    desktop layout (1300 by 1000) and then in a phone's; each is measured over 10 s for frames
//    drawn a second and for the processor time of all of Chromium's processes per frame drawn.
//    Each round gives the toy's figures divided by the bare page's of the same round;
//  - the desktop layout beside a phone's (390 by 844, touch, 3 device pixels to the CSS pixel),
//    where the canvas is shown at less than half its size, in turns;
//  - cold starts: a new browser each time, no cache, the address opened once the browser has
//    settled, from navigation to the first frame with its panel, and what that time went on, in
//    turns with cold starts of a page that only clears a WebGL 2 canvas;
// and last the weight of the site, everything included.
// Usage: TROMPLET_SITE=build-web/site node bench/web.mjs [ROUNDS] [--only reference|layouts|cold]
//   [--layout desktop|phone] (against the bare page in that layout alone)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { launch, openPage, openToy, Site, startServer } from '../tests/web/browser.mjs';

const args = process.argv.slice(2);
const only = args.includes('--only') ? args[args.indexOf('--only') + 1] : null;
const rounds = Number(args.find((arg) => /^\d+$/.test(arg)) || 5);
const onlyLayout = args.includes('--layout') ? args[args.indexOf('--layout') + 1] : null;
const ColdStarts = 5;
const MeasureMilliseconds = 10000;
const Layouts = {
  desktop: { viewport: { width: 1300, height: 1000 } },
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
};

// Runs in every page before its own scripts: counts the frames drawn (each begins by clearing the
// canvas), notes when the first frame and the first panel text came and what the start went on,
// in milliseconds from navigation, and on request keeps the drawing calls of one whole frame.
function instrument() {
  const bench = { frames: 0, firstFrame: null, firstPanel: null, spans: {}, capture: null };
  window.bench = bench;
  const span = (name, start) => {
    bench.spans[name] = (bench.spans[name] || 0) + performance.now() - start;
  };
  const timed = (owner, method, name) => {
    const original = owner[method];
    owner[method] = function (...values) {
      const start = performance.now();
      const result = original.apply(this, values);
      if (result && typeof result.then === 'function') {
        return result.finally(() => span(name, start));
      }
      span(name, start);
      return result;
    };
  };
  timed(HTMLCanvasElement.prototype, 'getContext', 'graphics context');
  timed(WebAssembly, 'instantiate', 'WebAssembly compilation');
  const gl = WebGL2RenderingContext.prototype;
  for (const method of ['compileShader', 'linkProgram', 'getShaderParameter', 'getProgramParameter']) {
    timed(gl, method, 'shaders');
  }
  const clear = gl.clear;
  gl.clear = function (mask) {
    bench.frames += 1;
    if (bench.firstFrame === null) bench.firstFrame = performance.now();
    const capture = bench.capture;
    if (capture && !capture.done) {
      if (capture.started) capture.done = true;
      capture.started = true;
    }
    return clear.call(this, mask);
  };
  // The page keeps a buffer for each draw of a frame and sends vertices only when they changed:
  // a draw's vertices are read back from the buffer its vertex array reads.
  const bindBuffer = gl.bindBuffer;
  let boundBuffer = null;
  let vertexArray = null;
  gl.bindBuffer = function (target, buffer) {
    if (target === this.ARRAY_BUFFER) boundBuffer = buffer;
    return bindBuffer.call(this, target, buffer);
  };
  const bindVertexArray = gl.bindVertexArray;
  gl.bindVertexArray = function (array) {
    vertexArray = array;
    return bindVertexArray.call(this, array);
  };
  const vertexAttribPointer = gl.vertexAttribPointer;
  gl.vertexAttribPointer = function (...args) {
    if (vertexArray) vertexArray.buffer = boundBuffer;
    return vertexAttribPointer.apply(this, args);
  };
  // The first draw waits for whatever the shaders' compilation left to do.
  const drawArrays = gl.drawArrays;
  let drawn = false;
  gl.drawArrays = function (mode, first, count) {
    const capture = bench.capture;
    if (capture && capture.started && !capture.done) {
      const vertices = new Float32Array(count * 9);
      bindBuffer.call(this, this.COPY_READ_BUFFER, vertexArray.buffer);
      this.getBufferSubData(this.COPY_READ_BUFFER, 0, vertices);
      capture.draws.push({ projection: capture.projection, vertices: Array.from(vertices) });
    }
    if (drawn) return drawArrays.call(this, mode, first, count);
    drawn = true;
    const start = performance.now();
    const result = drawArrays.call(this, mode, first, count);
    this.finish();
    span('first draw', start);
    return result;
  };
  const uniformMatrix4fv = gl.uniformMatrix4fv;
  gl.uniformMatrix4fv = function (location, transpose, data) {
    if (bench.capture) bench.capture.projection = Array.from(data);
    return uniformMatrix4fv.call(this, location, transpose, data);
  };
  document.addEventListener('DOMContentLoaded', () => {
    const panel = document.getElementById('panel');
    if (!panel) return;
    new MutationObserver(() => {
      if (bench.firstPanel === null) bench.firstPanel = performance.now();
    }).observe(panel, { childList: true, subtree: true });
  });
}

// Processor time, in milliseconds, of this process's descendants (the browser's processes) up to
// now, from the kernel's counts in /proc.
const TickMilliseconds = 10;
function chromiumMilliseconds() {
  const children = new Map();
  const own = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue;
    }
    // The command's name, in parentheses, may hold blanks: the fields are counted after it.
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(name));
    own.set(Number(name), (Number(fields[11]) + Number(fields[12])) * TickMilliseconds);
  }
  let sum = 0;
  const pending = [...(children.get(process.pid) || [])];
  while (pending.length) {
    const pid = pending.pop();
    sum += own.get(pid) || 0;
    pending.push(...(children.get(pid) || []));
  }
  return sum;
}

// Frames a second, and the browser's processor time per frame drawn, over the measuring time.
async function measure(page) {
  const frames = await page.evaluate(() => window.bench.frames);
  const cpu = chromiumMilliseconds();
  const start = Date.now();
  await page.waitForTimeout(MeasureMilliseconds);
  const drawn = (await page.evaluate(() => window.bench.frames)) - frames;
  const used = chromiumMilliseconds() - cpu;
  return { fps: (drawn * 1000) / (Date.now() - start), cpu: used / drawn };
}

// A browser just launched goes on starting for a few seconds (its graphics process, its profile)
// and keeps both cores busy meanwhile. A cold start opens the address once it has settled, as a
// person does who starts the browser and then types the address: once its processes have used
// less than a twentieth of a core over a second, or after 15 s. Returns how long it took.
async function settled() {
  const start = Date.now();
  let before = chromiumMilliseconds();
  for (;;) {
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const now = chromiumMilliseconds();
    if (now - before < 50 || Date.now() - start > 15000) return Date.now() - start;
    before = now;
  }
}

const firstFrameWithPanel = (page) => page.waitForFunction(() => window.bench.firstFrame !== null &&
  window.bench.firstPanel !== null, null, { timeout: 30000 });

// The bare page: the captured triangles, taken through their projection once here, in one buffer
// of clip-space positions and colours, drawn with one shader; depth test and blending on, as the
// toy draws its trail.
function barePage(draws, width, height) {
  const floats = [];
  for (const { projection: p, vertices } of draws) {
    for (let v = 0; v < vertices.length; v += 9) {
      const [x, y, z] = vertices.slice(v, v + 3);
      for (let row = 0; row < 4; row++) floats.push(p[row] * x + p[4 + row] * y + p[8 + row] * z + p[12 + row]);
      floats.push(...vertices.slice(v + 3, v + 7));
    }
  }
  const data = Buffer.from(new Float32Array(floats).buffer).toString('base64');
  return `<!doctype html><html><head><meta charset="utf-8"><title>Bare</title>
<style>body { margin: 0; background: #000; } canvas { display: block; width: ${width}px; height: ${height}px; }</style>
</head><body><canvas id="canvas" width="800" height="600"></canvas><script>
const gl = document.getElementById('canvas').getContext('webgl2');
const bytes = Uint8Array.from(atob('${data}'), (c) => c.charCodeAt(0));
const compile = (type, source) => {
  const shader = gl.createShader(type);
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  return shader;
};
const program = gl.createProgram();
gl.attachShader(program, compile(gl.VERTEX_SHADER, '#version 300 es\\nin vec4 position; in vec4 colour; ' +
  'out vec4 vColour; void main() { vColour = colour; gl_Position = position; }'));
gl.attachShader(program, compile(gl.FRAGMENT_SHADER, '#version 300 es\\nprecision highp float; ' +
  'in vec4 vColour; out vec4 fragColour; void main() { fragColour = vColour; }'));
gl.bindAttribLocation(program, 0, 'position');
gl.bindAttribLocation(program, 1, 'colour');
gl.linkProgram(program);
gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, bytes, gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 4, gl.FLOAT, false, 32, 0);
gl.enableVertexAttribArray(1);
gl.vertexAttribPointer(1, 4, gl.FLOAT, false, 32, 16);
gl.enable(gl.DEPTH_TEST);
gl.enable(gl.BLEND);
gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
gl.clearColor(0, 0, 0, 1);
const count = bytes.length / 32;
window.bench.firstPanel = 0;
function frame() {
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  gl.drawArrays(gl.TRIANGLES, 0, count);
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;
}

function siteBytes(folder) {
  return readdirSync(folder).reduce((sum, name) => {
    const path = join(folder, name);
    return sum + (statSync(path).isDirectory() ? siteBytes(path) : statSync(path).size);
  }, 0);
}

const sorted = (values) => [...values].sort((a, b) => a - b);
const median = (values) => sorted(values)[Math.floor(values.length / 2)];
const spread = (values, digits) => {
  const s = sorted(values);
  return `${median(values).toFixed(digits)} (${s[0].toFixed(digits)} to ${s[s.length - 1].toFixed(digits)})`;
};
const list = (values, digits) => values.map((v) => v.toFixed(digits)).join(', ');

const { server, url } = await startServer();

// The toy in a new context of Browser laid out as Layout, with the page's counters; returns
// once the program runs. Prepare(page), when given, runs in the new tab before the address is
// opened.
async function openLayout(browser, layout = 'desktop', prepare) {
  const context = await browser.newContext(Layouts[layout]);
  await context.addInitScript(instrument);
  const { page, faults } = await openToy({ url }, '', context, prepare);
  await firstFrameWithPanel(page);
  return { context, page, faults };
}

// The bare page, the toy with its panel, without it and with its plots shown, in turns, laid out
// as Layout.
async function againstBare(layout) {
  const browser = await launch();
  // One frame of the toy at rest, a few seconds after its start.
  const toy = await openLayout(browser, layout);
  await toy.page.waitForTimeout(3000);
  await toy.page.evaluate(() => { window.bench.capture = { draws: [], started: false, done: false }; });
  await toy.page.waitForFunction(() => window.bench.capture.done, null, { timeout: 10000 });
  const draws = await toy.page.evaluate(() => window.bench.capture.draws);
  const box = await toy.page.locator('#canvas').boundingBox();
  await toy.context.close();
  const bare = barePage(draws, box.width, box.height);
  const triangles = draws.reduce((sum, d) => sum + d.vertices.length / 27, 0);
  console.log(`${layout}: the toy's frame at rest, ${triangles} triangles in ${draws.length} draws, ` +
    `on a canvas of ${box.width} by ${box.height} CSS pixels`);

  const kinds = ['bare', 'panel on', 'panel off', 'plots on'];
  const results = Object.fromEntries(kinds.map((kind) => [kind, []]));
  for (let round = 0; round < rounds; round++) {
    // Each round in another order, so that no kind always follows the same one.
    const order = kinds.map((_, i) => kinds[(i + round) % kinds.length]);
    const figures = {};
    for (const kind of order) {
      const context = await browser.newContext(Layouts[layout]);
      await context.addInitScript(instrument);
      let page;
      if (kind === 'bare') {
        page = await context.newPage();
        await page.route('**/bare.html', (route) => route.fulfill({ contentType: 'text/html', body: bare }));
        await page.goto(`${url}bare.html`);
      } else {
        ({ page } = await openPage(context, url));
      }
      await firstFrameWithPanel(page);
      if (kind === 'panel off') await page.keyboard.press('i');
      if (kind === 'plots on') await page.locator('#show-plots').click();
      await page.waitForTimeout(2000);
      figures[kind] = await measure(page);
      await context.close();
    }
    for (const kind of kinds) results[kind].push(figures[kind]);
    console.log(`${layout}, round ${round + 1}: ` + kinds.map((kind) =>
      `${kind} ${figures[kind].fps.toFixed(1)} fps, ${figures[kind].cpu.toFixed(1)} ms`).join('; '));
  }
  await browser.close();

  console.log(`${layout}, bare page: frames a second ` + spread(results.bare.map((r) => r.fps), 1) +
    ', browser processor time per frame ' + spread(results.bare.map((r) => r.cpu), 1) + ' ms');
  for (const kind of ['panel on', 'panel off', 'plots on']) {
    const fps = results[kind].map((r, i) => r.fps / results.bare[i].fps);
    const cpu = results[kind].map((r, i) => r.cpu / results.bare[i].cpu);
    console.log(`${layout}, toy, ${kind}: frames a second ${spread(results[kind].map((r) => r.fps), 1)}; ` +
      `against the bare page of its round, medians (min to max): frames a second ${spread(fps, 2)}, ` +
      `processor time per frame ${spread(cpu, 2)}`);
  }
}

async function layouts() {
  const browser = await launch();
  const fps = { desktop: [], phone: [] };
  const firsts = { desktop: [], phone: [] };
  for (let round = 0; round < rounds; round++) {
    for (const layout of Object.keys(Layouts)) {
      const { context, page, faults } = await openLayout(browser, layout);
      firsts[layout].push(await page.evaluate(() => Math.max(window.bench.firstFrame, window.bench.firstPanel)));
      await page.waitForTimeout(2000);
      fps[layout].push((await measure(page)).fps);
      if (faults.length) console.log(`${layout}, round ${round + 1}: ${faults.join('; ')}`);
      await context.close();
    }
  }
  await browser.close();
  for (const layout of Object.keys(Layouts)) {
    console.log(`${layout}: frames a second over 10 s, round by round: ${list(fps[layout], 1)} ` +
      '(at least 58 of 60 asked)');
    console.log(`${layout}: navigation to the first frame with its panel, round by round: ` +
      `${list(firsts[layout], 0)} ms (a new page in a running browser)`);
  }
  // The phone's figures against the desktop's, medians.
  const fpsRatio = median(fps.phone) / median(fps.desktop);
  const firstRatio = median(firsts.phone) / median(firsts.desktop);
  console.log(`phone against desktop, medians: frames a second ${(100 * fpsRatio).toFixed(0)} %, ` +
    `time to the first frame ${(100 * firstRatio).toFixed(0)} % (within 10 %: at least 90 % and at most 110 %)`);
}

// The least a page can do to show a first frame: a WebGL 2 context on a canvas of the toy's size,
// cleared in the first animation frame.
const EmptyPage = `<!doctype html><html><head><meta charset="utf-8"><title>Empty</title></head><body>
<canvas id="canvas" width="800" height="600"></canvas><script>
const gl = document.getElementById('canvas').getContext('webgl2', { alpha: false, antialias: false });
window.bench.firstPanel = 0;
requestAnimationFrame(() => gl.clear(gl.COLOR_BUFFER_BIT));
</script></body></html>`;

async function coldStarts() {
  const times = [];
  const empty = [];
  const parts = {};
  const waits = [];
  for (let start = 0; start < ColdStarts; start++) {
    const bareBrowser = await launch();
    const context = await bareBrowser.newContext(Layouts.desktop);
    await context.addInitScript(instrument);
    const barePage = await context.newPage();
    await barePage.route('**/empty.html', (route) => route.fulfill({ contentType: 'text/html', body: EmptyPage }));
    waits.push(await settled());
    await barePage.goto(`${url}empty.html`);
    await firstFrameWithPanel(barePage);
    empty.push(await barePage.evaluate(() => window.bench.firstFrame));
    await bareBrowser.close();

    const browser = await launch();
    // Its tab open, as for the empty page.
    const { page } = await openLayout(browser, 'desktop', async () => waits.push(await settled()));
    const found = await page.evaluate(() => {
      const resource = (name) => performance.getEntriesByType('resource')
        .find((entry) => entry.name.endsWith(name))?.responseEnd ?? NaN;
      const navigation = performance.getEntriesByType('navigation')[0];
      return {
        first: Math.max(window.bench.firstFrame, window.bench.firstPanel),
        marks: {
          'page loaded': navigation.loadEventEnd,
          'tromplet.js received': resource('tromplet.js'),
          'tromplet.wasm received': resource('tromplet.wasm'),
          'first frame': window.bench.firstFrame,
          'first panel': window.bench.firstPanel,
        },
        spans: window.bench.spans,
      };
    });
    await browser.close();
    times.push(found.first);
    for (const [name, value] of Object.entries({ ...found.marks, ...found.spans })) {
      (parts[name] ||= []).push(value);
    }
  }
  console.log(`cold start (a new browser, no cache) to the first frame with its panel, start by start: ` +
    `${list(times, 0)} ms; median ${median(times).toFixed(0)} ms (at most 1000)`);
  console.log(`the same for a page that only clears a WebGL 2 canvas, in turns with those: ${list(empty, 0)} ms; ` +
    `median ${median(empty).toFixed(0)} ms`);
  console.log(`  each new browser settled in ${list(waits, 0)} ms before its address was opened`);
  console.log('  when, from navigation (medians): ' + ['page loaded', 'tromplet.js received',
    'tromplet.wasm received', 'first frame', 'first panel'].map((name) =>
    `${name} ${median(parts[name]).toFixed(0)} ms`).join(', '));
  console.log('  time spent in (medians): ' + ['graphics context', 'WebAssembly compilation', 'shaders',
    'first draw'].filter((name) => parts[name]).map((name) =>
    `${name} ${median(parts[name]).toFixed(0)} ms`).join(', '));
}

if (!only || only === 'reference') {
  for (const layout of Object.keys(Layouts)) if (!onlyLayout || layout === onlyLayout) await againstBare(layout);
}
if (!only || only === 'layouts') await layouts();
if (!only || only === 'cold') await coldStarts();
server.close();
const bytes = siteBytes(Site);
console.log(`site: ${bytes} bytes, ${(bytes / 1024).toFixed(0)} KiB (at most 1024 KiB)`);
