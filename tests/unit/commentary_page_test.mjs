// The page's words about the hop, as plain functions on a controlled clock: the description of a
// table of states, and the rules that keep the running commentary from flooding a screen reader.
// Usage: node --test commentary_page_test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Commentary, GapMilliseconds, Teller } from '../../web/commentary.js';
import { describe, placeOnFloor } from '../../web/describe.js';
import { Words } from '../../web/words.js';

const Quarter = Math.PI / 2;

test('the description says what the hopper does, where it stands as the viewer sees it, the camera and the push', () => {
  const resting = { x: 0, y: 0, resting: true, perSecond: 0, height: 0 };
  const cases = [
    {
      what: 'resting in the middle',
      hop: resting,
      scene: { autopilot: 0, push: 0, viewAngle: 0, swinging: 0 },
      said: 'The hopper stands still, in the middle of the floor. The camera looks from where it ' +
        'started. No push.',
    },
    {
      // The camera at angle 0 stands on +x looking toward -x, with +y on its right: -y is left.
      what: 'hopping high near the left edge',
      hop: { x: 0.05, y: -0.42, resting: false, perSecond: 1.83, height: 0.4812 },
      scene: { autopilot: 0, push: 1, viewAngle: 0, swinging: 0 },
      said: 'The hopper hops 1.8 times a second, its foot 0.48 metres off the floor, near the left ' +
        'edge. The camera looks from where it started. The push is on.',
    },
    {
      // Swung a quarter turn: the eye on +y, looking toward -y; +x is now on the viewer's left
      // and the near side (front) is +y.
      what: 'autopilot driving with the camera swung',
      hop: { x: 0.1, y: 0.43, resting: false, perSecond: 1.5, height: 1.26 },
      scene: { autopilot: 1, push: 1, viewAngle: Quarter, swinging: 0 },
      said: 'The hopper hops 1.5 times a second, its foot 1.3 metres off the floor; the autopilot ' +
        'drives it, near the front edge. The camera looks from the side that was on the right at ' +
        'the start. The push is on.',
    },
  ];
  for (const { what, hop, scene, said } of cases) assert.equal(describe(hop, scene), said, what);
});

test('a rate reads as a person says it: once a second at one, so many times otherwise', () => {
  const cases = [
    [1, 'once a second'],
    // Rounded to a tenth first: 0.96 and 1.04 are said as one.
    [0.96, 'once a second'],
    [1.04, 'once a second'],
    [1.06, '1.1 times a second'],
    [2, '2 times a second'],
    [0.5, '0.5 times a second'],
  ];
  for (const [perSecond, rate] of cases) {
    assert.equal(Words.summary(perSecond, 0.5), `Hopping ${rate}, 0.5 metres high.`, `${perSecond} a second`);
    assert.ok(Words.hopping(perSecond, 0.5).startsWith(`The hopper hops ${rate}, `), `${perSecond} a second`);
  }
});

test('each place on the floor is named as the camera on each side sees it', () => {
  // Points near the +x edge, the -x edge, the +y edge and the -y edge, and the middle.
  const points = { px: [0.45, 0], mx: [-0.45, 0], py: [0, 0.45], my: [0, -0.45], mid: [0.1, -0.1] };
  const seen = [
    // From +x (angle 0): +x is nearest, +y on the right.
    { px: 'front', mx: 'back', py: 'right', my: 'left', mid: 'middle' },
    // From +y: +y nearest, -x on the right.
    { px: 'left', mx: 'right', py: 'front', my: 'back', mid: 'middle' },
    // From -x.
    { px: 'back', mx: 'front', py: 'left', my: 'right', mid: 'middle' },
    // From -y.
    { px: 'right', mx: 'left', py: 'back', my: 'front', mid: 'middle' },
  ];
  seen.forEach((names, side) => {
    for (const [point, [x, y]] of Object.entries(points)) {
      assert.equal(placeOnFloor(x, y, side * Quarter), names[point], `side ${side}, point ${point}`);
    }
  });
});

// A hop the way the toy's looks in its numbers: a spring stance of about a fifth of a second and a
// ballistic flight whose height follows Height(t) (0: it stops hopping and stands), 1 ms steps.
function* hops(seconds, Height, { x = () => 0, y = () => 0 } = {}) {
  const g = 9.81;
  const omega = 15.8;
  const leg = 0.5;
  let phase = 'rest';
  let since = 0;
  let v0 = 0;
  for (let n = 0; n <= seconds * 1000; n++) {
    const t = n / 1000;
    const s = t - since;
    let z;
    let vz;
    if (phase === 'rest') {
      z = leg - g / omega ** 2;
      vz = 0;
      if (Height(t) > 0) {
        phase = 'stance';
        since = t;
        v0 = Math.sqrt(2 * g * Height(t));
      }
    } else if (phase === 'stance') {
      z = leg - (v0 / omega) * Math.sin(omega * s);
      vz = -v0 * Math.cos(omega * s);
      if (s >= Math.PI / omega) {
        if (Height(t) > 0) {
          phase = 'flight';
          since = t;
        } else {
          phase = 'rest';
        }
      }
    } else {
      z = leg + v0 * s - (g * s * s) / 2;
      vz = v0 - g * s;
      if (s >= (2 * v0) / g) {
        phase = 'stance';
        since = t;
        v0 = Math.sqrt(2 * g * Math.max(Height(t), 0.01));
      }
    }
    const contact = phase !== 'flight';
    yield { time: t, x: x(t), y: y(t), z, vz, foot: contact ? 0 : z - leg, contact };
  }
}

// The commentary on a clock of its own: real milliseconds, timers run as the clock passes them.
function clocked() {
  const clock = { now: 0, timers: [], said: [] };
  clock.advance = (to) => {
    for (;;) {
      clock.timers.sort((a, b) => a.at - b.at);
      const next = clock.timers[0];
      if (!next || next.at > to) break;
      clock.timers.shift();
      clock.now = Math.max(clock.now, next.at);
      next.run();
    }
    clock.now = to;
  };
  const teller = new Teller({
    now: () => clock.now,
    later: (run, ms) => clock.timers.push({ at: clock.now + ms, run }),
    say: (text) => clock.said.push({ at: clock.now, text }),
  });
  clock.commentary = new Commentary(teller);
  return clock;
}

// Feeds the samples as the page gets them, a frame's worth at a time, the real clock running at
// Speed of the toy's; Act(t) may pause or change the scene before a frame.
function play(clock, samples, { speed = 1, act = () => {} } = {}) {
  let frame = [];
  const frameSeconds = (1 / 60) * speed;
  let frameEnd = frameSeconds;
  for (const sample of samples) {
    if (sample.time >= frameEnd) {
      act(frameEnd);
      clock.advance((frameEnd / speed) * 1000);
      if (!clock.commentary.paused) clock.commentary.samples(frame);
      frame = [];
      frameEnd += frameSeconds;
    }
    frame.push(sample);
  }
}

test('at full speed a minute of hopping with pushes, a swing and a pause says little, never two within 2 s and nothing while paused', () => {
  const clock = clocked();
  const { commentary } = clock;
  // Pushes that change the hop's height, rests between, and a walk to the floor's edge and back.
  const Height = (t) => (t < 5 ? 0 : t < 20 ? 0.3 : t < 25 ? 0.5 : t < 30 ? 0 : t < 45 ? 0.4 :
    (Math.floor(t / 2) % 2 ? 0.2 : 0.45));
  const x = (t) => 0.45 * Math.sin(t / 6);
  const pausedFrom = 40;
  const pausedTo = 45;
  let pausedAt = null;
  let resumedAt = null;
  const act = (t) => {
    if (t >= 32 && !commentary.scene.autopilot) commentary.setScene({ ...commentary.scene, autopilot: 1 });
    if (t >= 35 && t < 38 && !commentary.scene.swinging && commentary.scene.viewAngle === 0) commentary.setScene({ ...commentary.scene, swinging: 1 });
    if (t >= 38 && t < pausedFrom && commentary.scene.swinging) commentary.setScene({ ...commentary.scene, swinging: 0, viewAngle: Quarter });
    if (t >= pausedFrom && pausedAt === null) {
      // Two changes just before the pause: the second waits for its turn, and the pause drops it.
      commentary.setScene({ ...commentary.scene, autopilot: 0 });
      commentary.setScene({ ...commentary.scene, swinging: 1 });
      pausedAt = clock.now;
      commentary.setPaused(true);
    }
    if (t >= pausedTo && resumedAt === null) {
      resumedAt = clock.now;
      commentary.setPaused(false);
      commentary.setScene({ ...commentary.scene, swinging: 0, viewAngle: Math.PI });
    }
  };
  // While paused the toy's time stands: no samples come, and the real clock runs on.
  const samples = [...hops(60, Height, { x })].filter((s) => s.time < pausedFrom || s.time >= pausedTo);
  play(clock, samples, { act });

  const said = clock.said;
  if (process.env.SHOW) console.log(said);
  assert.ok(said.length >= 4, `too little said: ${JSON.stringify(said)}`);
  assert.ok(said.length <= 15, `${said.length} announcements: ${JSON.stringify(said.map((s) => s.text))}`);
  for (let i = 1; i < said.length; i++) {
    assert.ok(said[i].at - said[i - 1].at >= GapMilliseconds,
      `"${said[i - 1].text}" and "${said[i].text}" ${said[i].at - said[i - 1].at} ms apart`);
  }
  const whilePaused = said.filter((s) => s.at > pausedAt && s.at < resumedAt);
  assert.deepEqual(whilePaused, [], 'said while paused');
  const texts = said.map((s) => s.text);
  for (const expected of ['The hopper started hopping.', 'The autopilot took over.']) {
    assert.ok(texts.includes(expected), `never said "${expected}": ${JSON.stringify(texts)}`);
  }
  assert.ok(texts.some((t) => t.startsWith('The camera swung.')), `the swing untold: ${JSON.stringify(texts)}`);
});

// The autopilot as the program drives it, from a seeded draw: from 25 s on, a decision every 1.1 s
// puts the push on seven times in ten (the hop then rises to a height of its own), leans the hop
// one way across the floor, and one time in ten pans the camera a quarter turn, which takes 1.5 s.
function autopilot(seed) {
  let state = seed;
  const draw = () => {
    state = (state * 16807) % 2147483647;
    return state / 2147483647;
  };
  const decisions = [];
  for (let at = 25; at < 100; at += 1.1) {
    const [push, lean, height] = [draw(), draw(), draw()];
    decisions.push({ at, push: push > 0.3, height: 0.2 + 0.4 * height, lean: lean * 2 * Math.PI,
      pan: push >= 0.95 ? 1 : push >= 0.9 ? -1 : 0 });
  }
  const decision = (t) => decisions.findLast((d) => d.at <= t);
  const Height = (t) => {
    const d = decision(t);
    return d && d.push ? d.height : 0;
  };
  // The hip drifts the way the push leans it, and turns back at the floor's edge.
  const hip = { t: 0, x: 0, y: 0 };
  const move = (t) => {
    const d = decision(t);
    if (d && d.push && t > hip.t) {
      const step = 0.2 * (t - hip.t);
      hip.x = Math.max(-0.45, Math.min(0.45, hip.x + step * Math.cos(d.lean)));
      hip.y = Math.max(-0.45, Math.min(0.45, hip.y + step * Math.sin(d.lean)));
    }
    hip.t = t;
    return hip;
  };
  return { decisions, Height, x: (t) => move(t).x, y: (t) => move(t).y };
}

test('under the autopilot for over a minute, at most 15 things a minute, summaries 4 s apart, and no stale news', () => {
  // The promises of the README, counted here on their own.
  const Minute = 60000;
  const MostInAMinute = 15;
  const SummaryGap = 4000;
  const pilot = autopilot(20261218);
  const clock = clocked();
  const { commentary } = clock;
  // What held as each thing was said, read from the samples and the scene as the test fed them.
  const say = commentary.teller.say;
  commentary.teller.say = (text) => {
    const { x, y } = commentary.hop.now;
    say(text);
    Object.assign(clock.said.at(-1), { resting: commentary.hop.resting, autopilot: commentary.scene.autopilot,
      place: placeOnFloor(x, y, commentary.scene.viewAngle) });
  };
  let next = 0;
  let swungAt = null;
  let turn = 0;
  const act = (t) => {
    if (t >= 25 && !commentary.scene.autopilot) commentary.setScene({ ...commentary.scene, autopilot: 1, push: 1 });
    if (swungAt !== null && t >= swungAt + 1.5) {
      swungAt = null;
      commentary.setScene({ ...commentary.scene, swinging: 0, viewAngle: commentary.scene.viewAngle + turn });
    }
    for (; next < pilot.decisions.length && pilot.decisions[next].at <= t; next++) {
      const { push, pan } = pilot.decisions[next];
      if (pan && swungAt === null) {
        swungAt = t;
        turn = pan * Quarter;
      }
      commentary.setScene({ ...commentary.scene, push: push ? 1 : 0, swinging: swungAt === null ? 0 : 1 });
    }
  };
  play(clock, hops(100, pilot.Height, pilot), { act });

  const said = clock.said;
  const texts = said.map((s) => s.text);
  if (process.env.SHOW) console.log(said);
  // Each kind of news came up, so that the counts below count something.
  for (const start of ['The autopilot took over.', 'The hopper started hopping.', 'The hopper came to rest.',
    'Near the ', 'The camera swung.', 'Hopping ']) {
    assert.ok(texts.some((t) => t.startsWith(start)), `never "${start}": ${JSON.stringify(texts)}`);
  }
  for (let i = 1; i < said.length; i++) {
    assert.ok(said[i].at - said[i - 1].at >= GapMilliseconds,
      `"${said[i - 1].text}" and "${said[i].text}" ${said[i].at - said[i - 1].at} ms apart`);
  }
  for (let i = MostInAMinute; i < said.length; i++) {
    const first = said[i - MostInAMinute];
    assert.ok(said[i].at - first.at >= Minute, `${MostInAMinute + 1} things from ${first.at} to ${said[i].at} ms`);
  }
  const summaries = said.filter((s) => s.text.startsWith('Hopping '));
  for (let i = 1; i < summaries.length; i++) {
    assert.ok(summaries[i].at - summaries[i - 1].at >= SummaryGap,
      `summaries at ${summaries[i - 1].at} and ${summaries[i].at} ms`);
  }
  // What was said held as it was said, and the hop's news follows what was heard of it before.
  let heard = null;
  for (const s of said) {
    const where = `"${s.text}" at ${s.at} ms, after ${JSON.stringify(heard)}`;
    if (s.text === 'The hopper started hopping.') {
      assert.ok(!s.resting && heard !== 'hopping', where);
      heard = 'hopping';
    } else if (s.text === 'The hopper came to rest.') {
      assert.ok(s.resting && heard !== 'resting', where);
      heard = 'resting';
    } else if (s.text.startsWith('Hopping ')) {
      assert.ok(!s.resting, where);
      heard = 'hopping';
    } else if (s.text.startsWith('Near the ')) {
      assert.equal(s.text, `Near the ${s.place} edge.`, where);
    } else if (s.text === 'The autopilot took over.') {
      assert.equal(s.autopilot, 1, where);
    }
  }
});

test('news that no longer holds when its turn comes, or says what was heard last, is dropped', () => {
  // A key pressed just before the news takes the turn, and the news waits two seconds.
  const cases = [
    { what: 'came to rest, and hops again', Height: (t) => (t < 1 || (t >= 8 && t < 9.4) ? 0 : 0.3), key: 8.2,
      said: [] },
    { what: 'came to rest, and still stands', Height: (t) => (t < 1 || t >= 8 ? 0 : 0.3), key: 8.2,
      said: ['The hopper came to rest.'] },
    { what: 'started hopping, and stands again as last heard', key: 12,
      Height: (t) => ((t >= 1 && t < 6) || (t >= 12 && t < 12.3) ? 0.3 : 0), said: [] },
    { what: 'started hopping, and hops on', Height: (t) => ((t >= 1 && t < 6) || t >= 12 ? 0.3 : 0), key: 12,
      said: ['The hopper started hopping.'] },
    { what: 'near an edge, and back in the middle', Height: () => 0, y: (t) => (t >= 3 && t < 4 ? -0.35 : 0),
      key: 2.9, said: [] },
    { what: 'near an edge, and still there', Height: () => 0, y: (t) => (t >= 3 ? -0.35 : 0), key: 2.9,
      said: ['Near the left edge.'] },
  ];
  for (const { what, Height, y, key, said } of cases) {
    const clock = clocked();
    let keyAt = null;
    const act = (t) => {
      if (t < key || keyAt !== null) return;
      keyAt = clock.now;
      clock.commentary.teller.sayNow('Stiffness 251');
    };
    play(clock, hops(key + 4, Height, { y }), { act });
    // The summaries that may follow once the turn is free are not the news looked at here.
    const after = clock.said.filter((s) => s.at > keyAt && s.at <= keyAt + 3000 && !s.text.startsWith('Hopping '));
    assert.deepEqual(after.map((s) => s.text), said, `${what}: ${JSON.stringify(clock.said)}`);
  }
});

test('at a quarter speed each touchdown is said', () => {
  const clock = clocked();
  clock.commentary.setSpeed(0.25);
  const samples = [...hops(12, (t) => (t < 1 ? 0 : 0.4))];
  play(clock, samples, { speed: 0.25 });
  let touchdowns = 0;
  for (let i = 1; i < samples.length; i++) if (samples[i].contact && !samples[i - 1].contact) touchdowns++;
  const said = clock.said.filter((s) => s.text === 'Foot down.');
  assert.ok(touchdowns >= 8, `only ${touchdowns} touchdowns simulated`);
  assert.equal(said.length, touchdowns, JSON.stringify(clock.said.map((s) => s.text)));
});

test('two seconds after a setting changes, what it did to the hop is said', () => {
  const clock = clocked();
  const { commentary } = clock;
  let changedAt = null;
  const Height = (t) => (t < 1 ? 0 : t < 5 ? 0.3 : 0.55);
  play(clock, [...hops(12, Height)], {
    act: (t) => {
      if (t >= 5 && changedAt === null) {
        changedAt = clock.now;
        commentary.settingChanged();
      }
    },
  });
  const effect = clock.said.find((s) => s.text.startsWith('Hops '));
  assert.ok(effect, JSON.stringify(clock.said));
  assert.match(effect.text, /^Hops higher: 0\.5\d metres\.$/);
  const after = effect.at - changedAt;
  assert.ok(after >= 2000 && after <= 4500, `said ${after} ms after the change`);
});

test('the drop and the bounces of the start are no news', () => {
  const clock = clocked();
  // A few small bounces, then standing, as the toy starts.
  play(clock, [...hops(4, (t) => (t < 0.8 ? 0.03 : 0))]);
  assert.deepEqual(clock.said.map((s) => s.text), []);
  assert.equal(clock.commentary.hop.resting, true);
});
