// The web edition in headless Chromium at the default settings, measured as a person would see it,
// in three parts:
//  - against a bare page: the least a page must do to show one of the toy's own frames, made as
//    the toy makes it. One frame of the toy at rest is captured as it is drawn: the attributes its
//    canvas's context was asked for, its shaders, its texture's picture and parameters, and for
//    each of its draws the vertices, their layout, the primitive, the uniforms (the projection
//    among them), the texture bound, blending, depth test and depth mask. The bare page makes a
//    context with the same attributes on a canvas of the same size, builds the toy's shaders,
//    uploads its picture and fills a buffer for each draw once; in requestAnimationFrame it clears
//    and issues each draw on its own, with only the calls that take the state from one draw to the
//    next as the toy has it. A screenshot of its canvas is compared with one of the toy's, and the
//    mean difference printed. The bare page, the toy with its panel, with the panel off (i), with
//    its plots shown, with a reference run drawn beside them and with the apex example's
//    controller driving it take turns, round after round, in
//    the desktop layout (1300 by 1000) and then in a phone's; each is measured, once the
//    browser's processor time has settled after the start, over 10 s for frames drawn a second
//    and for the processor time of all of Chromium's processes per frame drawn. Each round gives the toy's figures divided by the bare page's of
//    the same round, and the medians of the rounds are printed;
//  - the desktop layout beside a phone's (390 by 844, touch, 3 device pixels to the CSS pixel),
//    where the canvas is shown at less than half its size, in turns;
//  - cold starts: a new browser each time, no cache, the address opened once the browser has
//    settled, from navigation to the first frame with its panel, and what that time went on, in
//    turns with cold starts of a page that only clears a WebGL 2 canvas;
// and last the weight of the site, everything included.
// and each task's example checked headless, as the page's Check does: the time in its thread and
// from the call to the score, against the task's toy time, from a page of its own and beside the
// toy running.
// Usage: TROMPLET_SITE=build-web/site node bench/web.mjs [ROUNDS]
//   [--only reference|layouts|cold|check] [--layout desktop|phone] (against the bare page in that
//   layout alone) [--kinds "panel on,controller running"] (those beside the bare page alone). Six
//   rounds unless told; fewer are a quick look, not a measurement.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';

import {
  atRest, canvasShot, launch, meanDifference, openPage, openToy, Site, startServer, workFolder,
} from '../tests/web/browser.mjs';

const args = process.argv.slice(2);
const only = args.includes('--only') ? args[args.indexOf('--only') + 1] : null;
const LeastRounds = 6;
const rounds = Number(args.find((arg) => /^\d+$/.test(arg)) || LeastRounds);
const onlyLayout = args.includes('--layout') ? args[args.indexOf('--layout') + 1] : null;
const onlyKinds = args.includes('--kinds') ? args[args.indexOf('--kinds') + 1].split(',') : null;
const ColdStarts = 5;
const MeasureMilliseconds = 10000;
const Layouts = {
  desktop: { viewport: { width: 1300, height: 1000 } },
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
};

// Runs in every page before its own scripts: counts the frames drawn (each begins by clearing the
// canvas), notes when the first frame and the first panel text came and what the start went on,
// in milliseconds from navigation, and on request keeps one whole frame as it is drawn (see
// capture below). With keepTextures it also keeps every texture image the page uploads, which a
// captured frame needs: WebGL cannot read a texture back.
function instrument({ keepTextures = false } = {}) {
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
  // The attributes each canvas's context was asked for by the call that made it: later calls
  // return that context, whatever they ask.
  const asked = new WeakMap();
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    const had = asked.has(this);
    const context = getContext.call(this, type, attributes);
    if (context && !had) asked.set(this, { ...attributes });
    return context;
  };
  timed(HTMLCanvasElement.prototype, 'getContext', 'graphics context');
  timed(WebAssembly, 'instantiate', 'WebAssembly compilation');
  const gl = WebGL2RenderingContext.prototype;
  for (const method of ['compileShader', 'linkProgram', 'getShaderParameter', 'getProgramParameter']) {
    timed(gl, method, 'shaders');
  }

  const base64 = (view) => {
    const bytes = new Uint8Array(view.buffer, view.byteOffset, view.byteLength);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };

  // Each texture's uploads, in order, with the unpacking they were made with. Only an upload from
  // an array of bytes (or none) can be made again; one from an image or a pixel buffer is marked
  // unread.
  const uploads = new Map();
  const Unpack = ['UNPACK_ALIGNMENT', 'UNPACK_ROW_LENGTH', 'UNPACK_SKIP_ROWS', 'UNPACK_SKIP_PIXELS',
    'UNPACK_FLIP_Y_WEBGL', 'UNPACK_PREMULTIPLY_ALPHA_WEBGL'];
  if (keepTextures) {
    for (const method of ['texImage2D', 'texSubImage2D']) {
      const original = gl[method];
      gl[method] = function (...values) {
        if (values[0] === this.TEXTURE_2D) {
          const texture = this.getParameter(this.TEXTURE_BINDING_2D);
          if (!uploads.has(texture)) uploads.set(texture, []);
          // Both take the pixels ninth, and then where in them to begin.
          const pixels = values[8];
          if (values.length < 9 || (pixels !== null && !ArrayBuffer.isView(pixels))) {
            uploads.get(texture).push({ method, unread: true });
          } else {
            const view = pixels && pixels.subarray(values[9] || 0);
            uploads.get(texture).push({
              method,
              unpack: Unpack.map((name) => [name, this.getParameter(this[name])]),
              values: values.slice(0, 8),
              pixels: view && { type: view.constructor.name, bytes: base64(view) },
            });
          }
        }
        return original.apply(this, values);
      };
    }
  }

  // A captured frame: from one clear of the canvas to the next, a step for the clear and one for
  // each draw, each with the state it was made in, read from the context itself; and the
  // programs, vertex arrays (with their buffers' bytes) and textures the draws used, each once.
  let known = null;
  const index = (kind, key, describe) => {
    if (!known[kind].has(key)) {
      known[kind].set(key, bench.capture[kind].length);
      bench.capture[kind].push(describe());
    }
    return known[kind].get(key);
  };
  const stateOf = (context) => ({
    BLEND: context.isEnabled(context.BLEND),
    DEPTH_TEST: context.isEnabled(context.DEPTH_TEST),
    CULL_FACE: context.isEnabled(context.CULL_FACE),
    SCISSOR_TEST: context.isEnabled(context.SCISSOR_TEST),
    blendFuncSeparate: [context.BLEND_SRC_RGB, context.BLEND_DST_RGB, context.BLEND_SRC_ALPHA,
      context.BLEND_DST_ALPHA].map((name) => context.getParameter(name)),
    blendEquationSeparate: [context.BLEND_EQUATION_RGB, context.BLEND_EQUATION_ALPHA]
      .map((name) => context.getParameter(name)),
    depthMask: [context.getParameter(context.DEPTH_WRITEMASK)],
    depthFunc: [context.getParameter(context.DEPTH_FUNC)],
    colorMask: context.getParameter(context.COLOR_WRITEMASK),
    cullFace: [context.getParameter(context.CULL_FACE_MODE)],
    frontFace: [context.getParameter(context.FRONT_FACE)],
    viewport: Array.from(context.getParameter(context.VIEWPORT)),
    scissor: Array.from(context.getParameter(context.SCISSOR_BOX)),
  });
  // How the bare page sets a uniform of each type.
  const setters = (context) => ({
    [context.FLOAT]: 'uniform1fv', [context.FLOAT_VEC2]: 'uniform2fv', [context.FLOAT_VEC3]: 'uniform3fv',
    [context.FLOAT_VEC4]: 'uniform4fv', [context.INT]: 'uniform1iv', [context.BOOL]: 'uniform1iv',
    [context.SAMPLER_2D]: 'uniform1iv', [context.FLOAT_MAT3]: 'uniformMatrix3fv',
    [context.FLOAT_MAT4]: 'uniformMatrix4fv',
  });
  const uniformsOf = new Map();
  const describeProgram = (context, program) => {
    const uniforms = [];
    for (let i = 0; i < context.getProgramParameter(program, context.ACTIVE_UNIFORMS); i++) {
      const { name, type } = context.getActiveUniform(program, i);
      uniforms.push({ name, type, setter: setters(context)[type] || null,
        location: context.getUniformLocation(program, name) });
    }
    uniformsOf.set(program, uniforms);
    const attributes = [];
    for (let i = 0; i < context.getProgramParameter(program, context.ACTIVE_ATTRIBUTES); i++) {
      const { name } = context.getActiveAttrib(program, i);
      attributes.push([name, context.getAttribLocation(program, name)]);
    }
    const shaders = context.getAttachedShaders(program).map((shader) =>
      [context.getShaderParameter(shader, context.SHADER_TYPE), context.getShaderSource(shader)]);
    return { shaders, attributes };
  };
  const readBuffer = (context, buffer) => {
    const held = context.getParameter(context.COPY_READ_BUFFER_BINDING);
    context.bindBuffer(context.COPY_READ_BUFFER, buffer);
    const bytes = new Uint8Array(context.getBufferParameter(context.COPY_READ_BUFFER, context.BUFFER_SIZE));
    context.getBufferSubData(context.COPY_READ_BUFFER, 0, bytes);
    context.bindBuffer(context.COPY_READ_BUFFER, held);
    return base64(bytes);
  };
  const describeVertexArray = (context) => {
    const layout = [];
    for (let i = 0; i < context.getParameter(context.MAX_VERTEX_ATTRIBS); i++) {
      if (!context.getVertexAttrib(i, context.VERTEX_ATTRIB_ARRAY_ENABLED)) continue;
      const buffer = context.getVertexAttrib(i, context.VERTEX_ATTRIB_ARRAY_BUFFER_BINDING);
      layout.push({
        index: i,
        size: context.getVertexAttrib(i, context.VERTEX_ATTRIB_ARRAY_SIZE),
        type: context.getVertexAttrib(i, context.VERTEX_ATTRIB_ARRAY_TYPE),
        normalized: context.getVertexAttrib(i, context.VERTEX_ATTRIB_ARRAY_NORMALIZED),
        integer: context.getVertexAttrib(i, context.VERTEX_ATTRIB_ARRAY_INTEGER),
        divisor: context.getVertexAttrib(i, context.VERTEX_ATTRIB_ARRAY_DIVISOR),
        stride: context.getVertexAttrib(i, context.VERTEX_ATTRIB_ARRAY_STRIDE),
        offset: context.getVertexAttribOffset(i, context.VERTEX_ATTRIB_ARRAY_POINTER),
        buffer: index('buffers', buffer, () => readBuffer(context, buffer)),
      });
    }
    return layout;
  };
  // The texture bound to the unit a sampler reads, with the parameters it has now.
  const TextureParameters = ['TEXTURE_MIN_FILTER', 'TEXTURE_MAG_FILTER', 'TEXTURE_WRAP_S', 'TEXTURE_WRAP_T',
    'TEXTURE_WRAP_R', 'TEXTURE_BASE_LEVEL', 'TEXTURE_MAX_LEVEL'];
  const textureOf = (context, unit) => {
    const active = context.getParameter(context.ACTIVE_TEXTURE);
    context.activeTexture(context.TEXTURE0 + unit);
    const texture = context.getParameter(context.TEXTURE_BINDING_2D);
    const found = texture === null ? null : index('textures', texture, () => ({
      uploads: uploads.get(texture) || [],
      parameters: TextureParameters.map((name) =>
        [name, context.getTexParameter(context.TEXTURE_2D, context[name])]),
    }));
    context.activeTexture(active);
    return found;
  };
  const drawStep = (context, mode, first, count) => {
    const program = context.getParameter(context.CURRENT_PROGRAM);
    const step = { draw: [mode, first, count], state: stateOf(context) };
    step.program = index('programs', program, () => describeProgram(context, program));
    const uniforms = uniformsOf.get(program);
    step.uniforms = uniforms.map(({ name, setter, location }) => {
      const value = context.getUniform(program, location);
      return [name, setter, typeof value === 'object' ? Array.from(value, Number) : [Number(value)]];
    });
    step.textures = uniforms.filter((u) => u.type === context.SAMPLER_2D).map((u) => {
      const unit = context.getUniform(program, u.location);
      return [unit, textureOf(context, unit)];
    });
    step.vertexArray = index('vertexArrays', context.getParameter(context.VERTEX_ARRAY_BINDING),
      () => describeVertexArray(context));
    return step;
  };

  const clear = gl.clear;
  gl.clear = function (mask) {
    bench.frames += 1;
    if (bench.firstFrame === null) bench.firstFrame = performance.now();
    const capture = bench.capture;
    if (capture && !capture.done) {
      if (capture.started) {
        capture.done = true;
      } else {
        capture.started = true;
        known = { programs: new Map(), vertexArrays: new Map(), buffers: new Map(), textures: new Map() };
        Object.assign(capture, {
          attributes: asked.get(this.canvas) || {}, width: this.drawingBufferWidth,
          height: this.drawingBufferHeight, programs: [], vertexArrays: [], buffers: [], textures: [],
          steps: [{
            clear: mask,
            state: stateOf(this),
            values: {
              clearColor: Array.from(this.getParameter(this.COLOR_CLEAR_VALUE)),
              clearDepth: [this.getParameter(this.DEPTH_CLEAR_VALUE)],
              clearStencil: [this.getParameter(this.STENCIL_CLEAR_VALUE)],
            },
          }],
        });
      }
    }
    return clear.call(this, mask);
  };
  // The first draw waits for whatever the shaders' compilation left to do.
  const drawArrays = gl.drawArrays;
  let drawn = false;
  gl.drawArrays = function (mode, first, count) {
    const capture = bench.capture;
    if (capture && capture.started && !capture.done) capture.steps.push(drawStep(this, mode, first, count));
    if (drawn) return drawArrays.call(this, mode, first, count);
    drawn = true;
    const start = performance.now();
    const result = drawArrays.call(this, mode, first, count);
    this.finish();
    span('first draw', start);
    return result;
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
// less than a twentieth of a core over a second, or after 15 s. Still(used, last), when given,
// says instead whether the browser has settled, from the milliseconds its processes used over the
// last second and over the second before (null at first). Returns how long it took.
async function settled(still = (used) => used < 50) {
  const start = Date.now();
  let before = chromiumMilliseconds();
  let last = null;
  for (;;) {
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const now = chromiumMilliseconds();
    if (still(now - before, last) || Date.now() - start > 15000) return Date.now() - start;
    last = now - before;
    before = now;
  }
}

// A page that draws goes on starting for a while after its first frame (the program's code
// compiled again for speed, the hopper's drop, the first pages of the panel and plots) and never
// leaves the browser idle: it has settled once its browser's processor time over a second is
// within a tenth of that over the second before.
const steady = () => settled((used, last) => last !== null && Math.abs(used - last) <= last / 10);

const firstFrameWithPanel = (page) => page.waitForFunction(() => window.bench.firstFrame !== null &&
  window.bench.firstPanel !== null, null, { timeout: 30000 });

// The calls that give the context the state of one step of a captured frame, by what they set:
// a capability, a function's values, the program, a uniform of a program, the vertex array, the
// texture of a unit. Names stand for the context's constants, objects for what the bare page made.
function stepSettings(step) {
  const set = new Map();
  for (const [name, value] of Object.entries(step.state)) {
    set.set(name, [typeof value === 'boolean' ? [value ? 'enable' : 'disable', name] : [name, ...value]]);
  }
  if (step.clear !== undefined) {
    for (const [name, value] of Object.entries(step.values)) set.set(name, [[name, ...value]]);
    return set;
  }
  set.set('program', [['useProgram', { program: step.program }]]);
  for (const [name, setter, values] of step.uniforms) {
    if (!setter) throw new Error(`the bare page cannot set the toy's uniform ${name}`);
    const location = { location: [step.program, name] };
    const data = /iv$/.test(setter) ? { ints: values } : { floats: values };
    set.set(`uniform ${step.program} ${name}`,
      [setter.startsWith('uniformMatrix') ? [setter, location, false, data] : [setter, location, data]]);
  }
  set.set('vertexArray', [['bindVertexArray', { vertexArray: step.vertexArray }]]);
  for (const [unit, texture] of step.textures) {
    const bind = ['bindTexture', 'TEXTURE_2D', { texture }];
    set.set(`texture ${unit}`, unit === 0 ? [bind]
      : [['activeTexture', { unit }], bind, ['activeTexture', { unit: 0 }]]);
  }
  return set;
}

// The bare page of a captured frame, its canvas shown at Width by Height CSS pixels. Once, at its
// start: the context, the toy's programs, a buffer for each draw filled with its vertices, a
// vertex array for each as the toy lays them out, the toy's textures uploaded, and the state the
// toy's frame ends in. Then in each animation frame only the clear, the draws, and between them
// the calls that change what the next one needs changed: those calls are worked out here, from
// the state each step of the frame was made in, the frame after the first starting from the
// state the frame before ended in.
function barePage(capture, width, height) {
  for (const texture of capture.textures) {
    if (texture.uploads.some((upload) => upload.unread)) {
      throw new Error('the toy uploads a texture from other than an array of bytes: the bare page cannot ' +
        'make it again');
    }
  }
  const steps = capture.steps;
  const setup = [];
  const current = new Map();
  for (const step of steps) {
    for (const [key, calls] of stepSettings(step)) {
      setup.push(...calls);
      current.set(key, JSON.stringify(calls));
    }
  }
  const frame = [];
  for (const step of steps) {
    for (const [key, calls] of stepSettings(step)) {
      const text = JSON.stringify(calls);
      if (current.get(key) === text) continue;
      frame.push(...calls);
      current.set(key, text);
    }
    frame.push(step.clear !== undefined ? ['clear', step.clear] : ['drawArrays', ...step.draw]);
  }
  const data = {
    attributes: capture.attributes, programs: capture.programs, buffers: capture.buffers,
    vertexArrays: capture.vertexArrays, textures: capture.textures, setup, frame,
  };
  return `<!doctype html><html><head><meta charset="utf-8"><title>Bare</title>
<style>body { margin: 0; background: #000; }
canvas { display: block; width: ${width}px; height: ${height}px; }</style>
</head><body><canvas id="canvas" width="${capture.width}" height="${capture.height}"></canvas><script>
const data = ${JSON.stringify(data).replace(/</g, '\\u003c')};
const gl = document.getElementById('canvas').getContext('webgl2', data.attributes);
const bytes = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
const programs = data.programs.map(({ shaders, attributes }) => {
  const program = gl.createProgram();
  for (const [type, source] of shaders) {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    gl.attachShader(program, shader);
  }
  for (const [name, location] of attributes) gl.bindAttribLocation(program, location, name);
  gl.linkProgram(program);
  return program;
});
const buffers = data.buffers.map((text) => {
  const buffer = gl.createBuffer();
  gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  gl.bufferData(gl.ARRAY_BUFFER, bytes(text), gl.STATIC_DRAW);
  return buffer;
});
const vertexArrays = data.vertexArrays.map((layout) => {
  const vertexArray = gl.createVertexArray();
  gl.bindVertexArray(vertexArray);
  for (const a of layout) {
    gl.bindBuffer(gl.ARRAY_BUFFER, buffers[a.buffer]);
    gl.enableVertexAttribArray(a.index);
    if (a.integer) gl.vertexAttribIPointer(a.index, a.size, a.type, a.stride, a.offset);
    else gl.vertexAttribPointer(a.index, a.size, a.type, a.normalized, a.stride, a.offset);
    gl.vertexAttribDivisor(a.index, a.divisor);
  }
  return vertexArray;
});
const textures = data.textures.map(({ uploads, parameters }) => {
  const texture = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, texture);
  for (const { method, unpack, values, pixels } of uploads) {
    for (const [name, value] of unpack) gl.pixelStorei(gl[name], value);
    gl[method](...values, pixels && new globalThis[pixels.type](bytes(pixels.bytes).buffer));
  }
  for (const [name, value] of parameters) gl.texParameteri(gl.TEXTURE_2D, gl[name], value);
  return texture;
});
const resolve = (value) => {
  if (typeof value === 'string') return gl[value];
  if (value === null || typeof value !== 'object') return value;
  if ('program' in value) return programs[value.program];
  if ('vertexArray' in value) return vertexArrays[value.vertexArray];
  if ('texture' in value) return value.texture === null ? null : textures[value.texture];
  if ('unit' in value) return gl.TEXTURE0 + value.unit;
  if ('location' in value) return gl.getUniformLocation(programs[value.location[0]], value.location[1]);
  return 'ints' in value ? new Int32Array(value.ints) : new Float32Array(value.floats);
};
const calls = (list) => list.map(([method, ...values]) => [gl[method], values.map(resolve)]);
for (const [method, values] of calls(data.setup)) method.apply(gl, values);
const frame = calls(data.frame);
window.bench.firstPanel = 0;
function draw() {
  for (const [method, values] of frame) method.apply(gl, values);
  requestAnimationFrame(draw);
}
requestAnimationFrame(draw);
</script></body></html>`;
}

// What a captured frame holds, in words: its context, its vertices' layout and each draw.
const ModeNames = ['points', 'lines', 'a line loop', 'a line strip', 'triangles', 'a triangle strip',
  'a triangle fan'];
const BlendNames = { 0: 'zero', 1: 'one', 0x300: 'source colour', 0x301: '1 - source colour',
  0x302: 'source alpha', 0x303: '1 - source alpha', 0x304: 'destination alpha', 0x305: '1 - destination alpha',
  0x306: 'destination colour', 0x307: '1 - destination colour' };
function describeCapture(capture) {
  const draws = capture.steps.filter((step) => step.clear === undefined);
  const names = new Map(capture.programs.flatMap((p, i) =>
    p.attributes.map(([name, at]) => [`${i} ${at}`, name])));
  const layouts = new Set(draws.map((d) => capture.vertexArrays[d.vertexArray].map((a) =>
    `${names.get(`${d.program} ${a.index}`) || a.index} ${a.size} at ${a.offset}`).join(', ') +
    ` (${capture.vertexArrays[d.vertexArray][0]?.stride} bytes a vertex)`));
  const textures = capture.textures.map(({ uploads }) => uploads.filter((u) => u.method === 'texImage2D')
    .map((u) => `${u.values[3]} by ${u.values[4]}`).join(' then ') || 'no picture').join(', ');
  const lines = [`context asked for ${JSON.stringify(capture.attributes)}, drawing buffer ${capture.width} by ` +
    `${capture.height}; ${capture.programs.length} program(s); textures: ${textures || 'none'}; ` +
    `vertices: ${[...layouts].join('; ')}`];
  draws.forEach((d, i) => {
    const { state } = d;
    const blend = state.blendFuncSeparate.map((f) => BlendNames[f] || `0x${f.toString(16)}`).join(', ');
    const uniforms = d.uniforms.filter(([, setter]) => !setter.startsWith('uniformMatrix'))
      .map(([name, , values]) => `${name} ${values.join(' ')}`).join(', ');
    lines.push(`draw ${i + 1}: ${d.draw[2]} vertices as ${ModeNames[d.draw[0]] || d.draw[0]}, ` +
      `depth test ${state.DEPTH_TEST ? 'on' : 'off'}, depth mask ${state.depthMask[0] ? 'on' : 'off'}, ` +
      `blending ${state.BLEND ? `on (${blend})` : 'off'}, ` +
      (d.textures.map(([unit, t]) => (t === null ? `no texture on unit ${unit}` : `texture ${t + 1} on unit ${unit}`))
        .join(', ') || 'no texture') +
      (uniforms ? `, ${uniforms}` : ''));
  });
  return lines;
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
if (rounds < LeastRounds && only !== 'cold') {
  console.log(`${rounds} round(s): a quick look; the figures are medians of at least ${LeastRounds}`);
}

// The toy in a new context of Browser laid out as Layout, with the page's counters; returns
// once the program runs. Prepare(page), when given, runs in the new tab before the address is
// opened; Kept is what instrument is given.
async function openLayout(browser, layout = 'desktop', prepare = undefined, kept = {}) {
  const context = await browser.newContext(Layouts[layout]);
  await context.addInitScript(instrument, kept);
  const { page, faults } = await openToy({ url }, '', context, prepare);
  await firstFrameWithPanel(page);
  return { context, page, faults };
}

// The bare page Html in a new tab of Context, once it has drawn its first frame.
async function openBare(context, html) {
  const page = await context.newPage();
  await page.route('**/bare.html', (route) => route.fulfill({ contentType: 'text/html', body: html }));
  await page.goto(`${url}bare.html`);
  await firstFrameWithPanel(page);
  return page;
}

// A reference run as the page keeps it in the browser's storage: 10 s of hops, a row every 5 ms
// (as many as the page keeps), at another stiffness.
function referenceRun() {
  const rows = [];
  for (let i = 0; i <= 2000; i++) {
    const t = i * 0.005;
    const z = 0.3 + 0.25 * Math.abs(Math.sin(Math.PI * 1.8 * t));
    rows.push([t, z, 0.25 * Math.PI * 1.8 * Math.cos(Math.PI * 1.8 * t), z < 0.35 ? 40 : 0, 5 + z].join(','));
  }
  return ['# tromplet bench', '# link,index.html?stiffness=300', 'time_s,hip_z_m,velocity_z_m_s,leg_force_n,total_j',
    ...rows, ''].join('\n');
}
function keepReference(text) {
  localStorage.setItem('tromplet-reference', text);
}

// The controller's part opened and Task's example run from the start, driving the toy.
async function runController(page, task) {
  await page.locator('#open-controller').click();
  await page.waitForFunction(() => document.querySelector('#controller-said').textContent.includes('example'));
  await page.selectOption('#controller-task', task);
  await page.locator('#controller-example').click();
  await page.waitForFunction(() => document.querySelector('#controller-said').textContent.includes('example'));
  await page.locator('#controller-run').click();
  await page.waitForFunction(() => document.querySelector('#controller-said').textContent.includes('drives'));
}

// Each task's example checked headless, each in a thread of its own as the page's Check does, in
// turns, round after round: the time the run took in its thread, and from the call to the score
// (the code readied, the thread taken, the run, its rows across and the task's judgement), each
// against the task's own toy time. Beside the toy (Toy), its page open and running as the
// visitor's is, or from a page that does nothing else.
async function checks(toy) {
  const browser = await launch();
  const { page } = toy ? await openLayout(browser) : await openPage(browser, url + 'manifest.webmanifest');
  const results = await page.evaluate(async (count) => {
    const { checkController, prepareThread } = await import('./controllerthread.js');
    const { Tasks, judge } = await import('./tasks.js');
    const words = (await import('./words.js')).Words.controller.thread;
    const codes = {};
    for (const task of Tasks) codes[task.name] = await (await fetch(`examples/${task.example}.js`)).text();
    const out = Object.fromEntries(Tasks.map((task) => [task.name, { seconds: task.seconds, thread: [], whole: [],
      cold: [], passed: [] }]));
    for (let round = 0; round < count; round++) {
      for (const task of Tasks) {
        // Cold, a thread started for the check; then as the page does it, with a thread started
        // ahead.
        const check = () => checkController(codes[task.name], task.goal, task.seed, task.seconds, words);
        const coldStart = performance.now();
        const coldChecked = await check();
        judge(task, coldChecked.rows, coldChecked.fault);
        out[task.name].cold.push(performance.now() - coldStart);
        await prepareThread();
        const start = performance.now();
        const checked = await check();
        const result = judge(task, checked.rows, checked.fault);
        out[task.name].whole.push(performance.now() - start);
        out[task.name].thread.push(checked.milliseconds);
        out[task.name].passed.push(result.passed);
      }
    }
    return out;
  }, rounds);
  await browser.close();
  for (const [name, r] of Object.entries(results)) {
    const times = (list) => `${spread(list, 1)} ms, ${(r.seconds * 1000 / median(list)).toFixed(0)} times real time`;
    console.log(`check of ${name} ${toy ? 'beside the toy' : 'from a page of its own'} ` +
      `(${r.seconds} s of the toy's time, ${r.passed.every(Boolean) ? 'passed every time' : 'FAILED'}): ` +
      `the run in its thread ${times(r.thread)}; from the call to the score ${times(r.whole)} with a thread ` +
      `started ahead, as the page has one, ${times(r.cold)} starting one`);
  }
}

// The bare page, the toy with its panel, without it, with its plots shown and with a reference run
// beside them, in turns, laid out as Layout.
async function againstBare(layout) {
  const browser = await launch();
  const folder = workFolder();
  // One frame of the toy once it has come to rest, and the picture of it.
  const toy = await openLayout(browser, layout, undefined, { keepTextures: true });
  await atRest(toy.page, join(folder, `${layout}-rest`));
  await toy.page.evaluate(() => { window.bench.capture = { started: false, done: false }; });
  await toy.page.waitForFunction(() => window.bench.capture.done, null, { timeout: 10000 });
  const capture = await toy.page.evaluate(() => window.bench.capture);
  const toyShot = await canvasShot(toy.page, join(folder, `${layout}-toy.png`));
  const box = await toy.page.locator('#canvas').boundingBox();
  await toy.context.close();
  const bare = barePage(capture, box.width, box.height);
  console.log(`${layout}: the toy's frame at rest, in ${capture.steps.length - 1} draws, on a canvas shown at ` +
    `${box.width} by ${box.height} CSS pixels`);
  for (const line of describeCapture(capture)) console.log(`  ${line}`);
  {
    const context = await browser.newContext(Layouts[layout]);
    await context.addInitScript(instrument);
    const page = await openBare(context, bare);
    await page.waitForFunction(() => window.bench.frames >= 3);
    const bareShot = await canvasShot(page, join(folder, `${layout}-bare.png`));
    await context.close();
    console.log(`${layout}: bare page matches the toy's frame: mean difference ` +
      `${meanDifference(toyShot, bareShot).toFixed(2)} of 255 (pictures in ${folder})`);
  }

  const kinds = ['bare', 'panel on', 'panel off', 'plots on', 'reference shown', 'controller running']
    .filter((kind) => !onlyKinds || kind === 'bare' || onlyKinds.includes(kind));
  const results = Object.fromEntries(kinds.map((kind) => [kind, []]));
  for (let round = 0; round < rounds; round++) {
    // Each round in another order, so that no kind always follows the same one.
    const order = kinds.map((_, i) => kinds[(i + round) % kinds.length]);
    const figures = {};
    for (const kind of order) {
      const context = await browser.newContext(Layouts[layout]);
      await context.addInitScript(instrument);
      if (kind === 'reference shown') await context.addInitScript(keepReference, referenceRun());
      let page;
      if (kind === 'bare') {
        page = await openBare(context, bare);
      } else {
        ({ page } = await openPage(context, url));
        await firstFrameWithPanel(page);
      }
      if (kind === 'panel off') await page.keyboard.press('i');
      if (kind === 'plots on' || kind === 'reference shown') await page.locator('#show-plots').click();
      if (kind === 'controller running') await runController(page, 'apex');
      const waited = await steady();
      figures[kind] = { ...(await measure(page)), waited };
      await context.close();
    }
    for (const kind of kinds) results[kind].push(figures[kind]);
    console.log(`${layout}, round ${round + 1}: ` + kinds.map((kind) =>
      `${kind} ${figures[kind].fps.toFixed(1)} fps, ${figures[kind].cpu.toFixed(1)} ms ` +
      `(settled in ${(figures[kind].waited / 1000).toFixed(0)} s)`).join('; '));
  }
  await browser.close();

  console.log(`${layout}, bare page, medians of ${rounds} round(s) (min to max): frames a second ` +
    spread(results.bare.map((r) => r.fps), 1) + ', browser processor time per frame ' +
    spread(results.bare.map((r) => r.cpu), 1) + ' ms');
  for (const kind of kinds.slice(1)) {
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
      await steady();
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
if (!only || only === 'check') {
  await checks(false);
  await checks(true);
}
server.close();
const bytes = siteBytes(Site);
console.log(`site: ${bytes} bytes, ${(bytes / 1024).toFixed(0)} KiB (at most 1024 KiB)`);
