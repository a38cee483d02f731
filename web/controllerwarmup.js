// Controllers of the controller thread's own, run one after another before any visitor's, each
// for WarmUpSeconds of the toy's time: the checking module and the thread's code are made fast by
// running (the browser compiles their hot parts again), and a visitor's first check should not
// wait for that. They answer in the shapes visitors' controllers do (a steer or none, values
// watched or none, an answer kept or made anew, spread from another, a loop), so that the code
// compiled by then expects a controller it has not seen, and is not thrown away at its first
// answers: after one controller of one shape, run as long, the examples' checks took a fifth
// longer. Their text is as instrument.js gives it: each loop and function guarded, each return
// noted.
export const WarmUpSeconds = 15;

export const WarmUps = [
  `function control(hop) {__guard(1);
  return __returned(2, { push: hop.contact && hop.velocity.z > 0, steer: { x: hop.hip.x < 0 ? 1 : -1, y: 1 },
    watch: { z: hop.hip.z } });
}`,
  `let calls = 0;
function control(hop) {__guard(2);
  calls += 1;
  return __returned(4, { steer: { y: hop.hip.y < 0 ? 1 : -1, x: 1 }, push: hop.leg.length < 0.25 });
}`,
  `const watched = { total: 0, time: 0 };
function control(hop) {__guard(2);
  watched.total = hop.energy.total;
  watched.time = hop.time;
  return __returned(5, { push: !hop.contact, watch: watched });
}`,
  `function control(hop) {__guard(1);
  const up = hop.velocity.z > 0;
  return __returned(3, { push: up, steer: { x: -1, y: -1 }, watch: { up, kinetic: hop.energy.kinetic, t: hop.time } });
}`,
  `let hands = { push: false, steer: { x: 1, y: 1 } };
function control(hop) {__guard(2);
  if (hop.time > 1) hands = { push: hop.leg.force > 5, steer: { x: -1, y: 1 } };
  return __returned(4, { ...hands, watch: { pushing: hands.push } });
}`,
  `const seen = [];
function control(hop) {__guard(2);
  for (let i = 0; i < 2; i++) {__guard(3);
    seen[i] = hop.hip.z + i;
  }
  return __returned(6, { push: seen[0] < 0.4 && hop.contact, watch: { first: seen[0], given: hop.energy.pushGiven } });
}`,
];
