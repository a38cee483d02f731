// Every word the page's scripts show or say, in one table, and small helpers for them. Another
// language would replace this table (and the text of index.html). The names of the settings and
// the keys come from the program's list (controls.js), its refusals from the program itself.

// "floor picture" as it starts a sentence or a button: "Floor picture".
export function capital(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

// A length as a person says it: "0.48 metres", "1.2 metres", "1 metre", "less than a centimetre".
function metres(value) {
  if (value < 0.005) return 'less than a centimetre';
  const rounded = Number(value.toFixed(value < 1 ? 2 : 1));
  return `${rounded} ${rounded === 1 ? 'metre' : 'metres'}`;
}

// A rate as a person says it: "once a second", "2 times a second", "1.5 times a second".
function timesASecond(value) {
  const rounded = Number(value.toFixed(1));
  return rounded === 1 ? 'once a second' : `${rounded} times a second`;
}

// Seconds of the toy's time to two decimals, as the look-back and the ledger show them.
const seconds = (value) => `${value.toFixed(2)} s`;

// A list of what and how much: "kinetic 0.120, elastic 1.000".
const amounts = (parts) => parts.map((part) => `${part.said} ${part.amount}`).join(', ');

export const Words = {
  metres,
  // What the hopper does.
  resting: 'The hopper stands still',
  hopping: (perSecond, height) => `The hopper hops ${timesASecond(perSecond)}, its foot ${metres(height)} off the floor`,
  autopilot: 'the autopilot drives it',
  // Where it stands, as the viewer sees the floor.
  place: {
    middle: 'in the middle of the floor',
    front: 'near the front edge',
    back: 'near the back edge',
    left: 'near the left edge',
    right: 'near the right edge',
  },
  // Which way the camera looks, by the side of the floor it looks from; the start side first and
  // then a quarter turn at a time the way the angle grows.
  camera: [
    'The camera looks from where it started',
    'The camera looks from the side that was on the right at the start',
    'The camera looks from the side opposite the start',
    'The camera looks from the side that was on the left at the start',
  ],
  swinging: 'The camera is swinging around the floor',
  push: (on) => (on ? 'The push is on.' : 'No push.'),
  // Events as they happen.
  touchdown: 'Foot down.',
  liftOff: 'Lift-off.',
  top: (height) => `Top, foot ${metres(height)} up.`,
  cameToRest: 'The hopper came to rest.',
  startedHopping: 'The hopper started hopping.',
  autopilotTookOver: 'The autopilot took over.',
  autopilotLetGo: 'The autopilot let go.',
  nearEdge: (place) => `${capital(place)}.`,
  swung: (camera) => `The camera swung. ${camera}.`,
  summary: (perSecond, height) => `Hopping ${timesASecond(perSecond)}, ${metres(height)} high.`,
  // What a changed setting did, about two seconds on.
  higher: (height) => `Hops higher: ${metres(height)}.`,
  lower: (height) => `Hops lower: ${metres(height)}.`,
  asHigh: (height) => `Hops as high as before: ${metres(height)}.`,
  stillResting: 'The hopper still stands still.',
  // Save picture's failure.
  noPicture: 'The picture could not be saved: the browser gave no image of the canvas.',

  // Why the toy cannot run, or has stopped running.
  failure: {
    noWebGl: 'This browser or device does not offer WebGL 2, which Tromplet needs to draw.',
    contextLost: 'The graphics context was lost (the device may have reset its graphics). ' +
      'Reload the page to start Tromplet again.',
    notLoaded: (file, reason) => `Tromplet could not load ${file} (${reason}). Reload the page to try again.`,
    scriptNotLoaded: (file) => `Tromplet could not load ${file}. Reload the page to try again.`,
    // The toy runs, but the modules loaded after its first frame did not come (start.js says when
    // none of the page's modules came).
    rest: 'Tromplet runs, but the rest of the page\'s scripts could not be loaded: its controls, ' +
      'voice, sound and plots are missing. Reload the page to try again.',
  },

  // The guide's list of keys, after the program's own sentence on the mouse.
  guide: {
    tuning: (what, step) => `${what} by ${step}`,
    onOff: (what) => `${what} on or off`,
    touch: 'On a touch screen a finger does what the left button does. The controls beside the ' +
      'panel do it all too: they work with a tap, a click, or Tab and then Enter or Space.',
  },

  // The on-screen controls.
  buttons: {
    step: (step) => `by ${step}`,
    lower: '−',
    raise: '+',
    lowerLabel: (what, key) => `Lower ${what} (${key})`,
    raiseLabel: (what, key) => `Raise ${what} (${key})`,
    swingLeft: 'Swing left',
    push: 'Push',
    swingRight: 'Swing right',
    key: (what, key) => `${capital(what)} (${key})`,
  },

  // A value's field beside its buttons.
  field: {
    label: (what, unit) => `${capital(what)}${unit ? ` in ${unit}` : ''}`,
    refused: (what, problem) => `${capital(what)} ${problem}.`,
    // What the setting answers when the program has stopped.
    stopped: 'cannot be set while the toy is stopped',
  },

  // What a screen reader hears as a key or a button changes a setting.
  announce: {
    onOff: (what, on) => `${capital(what)} ${on ? 'on' : 'off'}`,
    stepped: (what, raised) => `${capital(what)} ${raised ? 'raised' : 'lowered'}`,
    value: (row, value) => `${row} ${value}`,
  },

  // The time controls.
  time: {
    pause: 'Pause',
    resume: 'Resume',
  },

  // Where looking back stands: "now, 12.34 s", "20 frames back, 12.00 s".
  lookBack: (back, time) => (back === 0 ? `now, ${seconds(time)}` : `${back} frames back, ${seconds(time)}`),

  // The setup's link.
  link: {
    copied: 'Link copied',
    notCopied: (reason) => `The link could not be copied (${reason}): copy it from the address bar.`,
  },

  // The plots, their readout, their words and the energy's ledger.
  plots: {
    show: 'Show plots',
    hide: 'Hide plots',
    notLoaded: 'The plots could not be loaded. Hide them and show them again to try once more.',
    time: 'time (s)',
    reference: 'reference',
    // Each plot's axis, its first line's name and unit in words, and its lines' names.
    axes: {
      hip_z_m: { label: 'height (m)', said: 'hip height', unit: 'metres', lines: ['height (m)'] },
      velocity_z_m_s: { label: 'up speed (m/s)', said: 'vertical speed', unit: 'metres a second',
        lines: ['up speed (m/s)'] },
      leg_force_n: { label: 'leg force (N)', said: 'leg force', unit: 'newtons', lines: ['leg force (N)'] },
      energy: { label: 'energy (J)', lines: ['total (J)', 'kinetic', 'gravitational', 'elastic', 'push gave',
        'dampers took', 'start + booked'] },
    },
    // What each flow of energy did, and the parts of the total.
    flows: {
      push: 'the push gave',
      'leg-damper': "the leg's damper took",
      'horizontal-damper': 'the horizontal damping took',
      switches: 'touchdowns and lift-offs changed',
      limits: 'the limits took',
      keys: 'keys, settings and resets changed',
    },
    parts: { kinetic_j: 'kinetic', gravitational_j: 'gravitational', elastic_j: 'elastic' },
    // The ledger's times beside the start's and the end's totals.
    when: (time) => ` (${time.toFixed(2)} s)`,
    amounts,
    plotHelp: (label) => `${label} against time: left and right arrows move the readout, Enter says it`,
    noValue: '–',
    // The plot of what a controller watches.
    watched: 'watched',
    // The values at the cursor: "At 3.250 seconds: height (m) 0.512, ...".
    readout: (time, values) => `At ${time} seconds: ${amounts(values)}.`,
    // The window in words. Window: { from, to } in seconds; lines: { said, value, low, high,
    // unit }; energy: { start, flows, now, parts }, each an amount already written; looking:
    // the moment looked back at or null; zoom: [from, to] or null; comparison: its words or ''.
    text: ({ from, to, lines, energy, looking, zoom, comparison }) => {
      const values = lines.map((line) => `${line.said} ${line.value} ${line.unit} (from ${line.low} to ${line.high})`);
      const flows = energy.flows.length ? `; ${amounts(energy.flows)}` : '';
      return `From ${from} to ${to} seconds of the toy's time: ${values.join('; ')}. Energy: ` +
        `${energy.start} joules at the start${flows}; ${energy.now} now (${amounts(energy.parts)}).` +
        (looking === null ? '' : ` Looking back at ${looking} seconds.`) +
        (zoom === null ? '' : ` Zoomed into ${zoom[0]} to ${zoom[1]} seconds.`) + comparison;
    },
  },

  // A run kept or opened to compare the present one with.
  reference: {
    defaults: 'the defaults',
    settings: (pairs) => pairs.map(([name, value]) => `${name} ${value}`).join(', '),
    name: (settings) => `Reference (dashed): ${settings}`,
    comparison: (settings, highest, now, present) => ` Reference run (${settings}): highest hip ${highest} ` +
      `metres, against ${now} metres now (${present}).`,
    kept: (settings, comparison) => `Kept as the reference: ${settings}.${comparison}`,
    checked: (task, comparison) => `The checked run of "${task}" is the reference, its first seconds.${comparison}`,
    opened: (file, settings, comparison) => `Opened ${file} as the reference: ${settings}.${comparison}`,
    gone: 'The reference is gone.',
    unreadable: (file, reason) => `${file} could not be read as a run: ${reason}.`,
    // Why a file is not a run.
    notTromplet: 'it is not a file of Tromplet\'s: its first line does not name the program',
    missing: (columns) => `it has no column ${columns.join(', ')}`,
    rowLength: (line, values, columns) => `line ${line} has ${values} values, not ${columns}`,
    notNumber: (line) => `line ${line} holds something that is not a number`,
    tooShort: 'it holds fewer than two rows',
  },
  // The tasks a controller is checked against, and what their checks say.
  tasks: {
    hop: {
      title: 'Keep it hopping',
      said: (g, seconds) => `At least ${g.hops} hops of ${g.above.toFixed(2)} m or higher in ${seconds} s.`,
      why: (count, g) => `${count} ${count === 1 ? 'hop' : 'hops'} reached ${g.above.toFixed(2)} m; the task asks ${g.hops}.`,
    },
    apex: {
      title: 'Hold the apex',
      said: (g, seconds) => `${g.hops} hops in a row with their highest point within ${g.within.toFixed(2)} m of ${g.apex.toFixed(2)} m, in ${seconds} s.`,
      why: (held, worst, all, g, passed) => (passed
        ? `Hops ${held.from + 1} to ${held.from + held.count} peaked within ${worst.toFixed(3)} m of ${g.apex.toFixed(2)} m.`
        : `At most ${held.count} of ${all} hops in a row peaked within ${g.within.toFixed(2)} m of ${g.apex.toFixed(2)} m; the task asks ${g.hops}.`),
    },
    spot: {
      title: 'Go to the spot',
      said: (g, seconds) => `Reach x ${g.spot.x.toFixed(2)} m, y ${g.spot.y.toFixed(2)} m and stay within ${g.within.toFixed(2)} m of it for ${g.stay} s, in ${seconds} s.`,
      passed: (time, g) => `There from ${time.toFixed(2)} s, and within ${g.within.toFixed(2)} m for ${g.stay} s.`,
      failed: (closest, g) => `The hip came no closer than ${closest.toFixed(3)} m, or did not stay ${g.stay} s; the task asks ${g.within.toFixed(2)} m.`,
    },
    leastPush: {
      title: 'Least push',
      said: (g, seconds) => `Reach a hop of ${g.apex.toFixed(2)} m with as little energy from the push as you can, in ${seconds} s.`,
      passed: (given, time, g) => `Reached ${g.apex.toFixed(2)} m at ${time.toFixed(2)} s, the push having given ${given.toFixed(3)} J.`,
      failed: (g) => `No hop reached ${g.apex.toFixed(2)} m.`,
    },
    faulted: (f) => `The controller stopped at ${f.time.toFixed(3)} s${f.line ? `, line ${f.line}` : ''}: ${f.message}.`,
    passed: 'Passed',
    failed: 'Not yet',
  },
  // The controller's part of the page.
  controller: {
    editorLabel: 'The controller\'s program',
    exampleLoaded: (name) => `The ${name} example is in the editor.`,
    exampleNotLoaded: (name, why) => `The ${name} example could not be loaded: ${why}.`,
    running: 'The controller drives the toy from the start.',
    runningAgain: 'The controller starts again from here.',
    stopped: 'The controller has stopped; the toy is yours again.',
    reset: 'The hopper is back at its start; the toy is yours again.',
    keptStopped: 'The link\'s controller stays stopped. Read it, then press Run if you want it to drive.',
    linkUnreadable: 'The link\'s controller could not be read: it may have been cut short.',
    linkCopied: 'A link to this controller and its task is copied.',
    linkNotCopied: (why) => `The link could not be copied: ${why}`,
    fault: (f) => `The controller stopped${f.time ? ` at ${f.time.toFixed(3)} s` : ''}${f.line ? `, line ${f.line}` : ''}: ${f.message}. The toy is yours again.`,
    watching: (watch) => `Watching: ${watch.map(([name, value]) => `${name} ${Number(value.toPrecision(4))}`).join(', ')}`,
    checkFault: (f) => `The check stopped${f.time ? ` at ${f.time.toFixed(3)} s` : ''}${f.line ? `, line ${f.line}` : ''}: ${f.message}.`,
    live: (result, verdict) => `Live, from the start: ${verdict}. ${result.why}`,
    notJudged: 'Live, from the start: not judged, for the settings differ from the task\'s, which are the defaults (Every setting back to its default).',
    checking: 'Checking…',
    checkedShown: 'The checked run is drawn beside the present one in the plots (Show plots).',
    checked: (result, verdict, ms, seconds) => `Checked: ${verdict}. ${result.why} (${seconds} s of the toy's time in ${Math.max(1, Math.round(ms))} ms.)`,
    thread: {
      threadFailed: (message) => `its thread failed: ${message}`,
      noAnswer: (seconds) => `no answer came for ${seconds} s`,
      lost: 'its thread ended with its frame: most likely it kept more memory than the page can give',
      noStart: 'its thread did not start',
      malformed: 'its check came back in a form no check gives',
      stopped: 'stopped',
    },
  },
};
