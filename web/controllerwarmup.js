// Controllers of the controller thread's own, run one after another as it starts, before any
// visitor's, each for WarmUpSeconds of the toy's time: the checking module and the thread's code
// are made fast by running (the browser compiles their hot parts again), and a visitor's first
// check should not wait for that. They answer in the shapes visitors' controllers do (a steer or
// none, values watched or none, an answer kept or made anew, spread from another, a loop), so that
// the code compiled by then expects a controller it has not seen, and is not thrown away at its
// first answers: after one controller of one shape, run as long, the examples' checks took a
// fifth longer. The page instruments them as it does a visitor's (instrument.js).
export const WarmUpSeconds = 15;

export const WarmUps = [
  `function control(hop) {
  return { push: hop.contact && hop.velocity.z > 0, steer: { x: hop.hip.x < 0 ? 1 : -1, y: 1 }, watch: { z: hop.hip.z } };
}`,
  `let calls = 0;
function control(hop) {
  calls += 1;
  return { steer: { y: hop.hip.y < 0 ? 1 : -1, x: 1 }, push: hop.leg.length < 0.25 };
}`,
  `const watched = { total: 0, time: 0 };
function control(hop) {
  watched.total = hop.energy.total;
  watched.time = hop.time;
  return { push: !hop.contact, watch: watched };
}`,
  `function control(hop) {
  const up = hop.velocity.z > 0;
  return { push: up, steer: { x: -1, y: -1 }, watch: { up, kinetic: hop.energy.kinetic, t: hop.time } };
}`,
  `let hands = { push: false, steer: { x: 1, y: 1 } };
function control(hop) {
  if (hop.time > 1) hands = { push: hop.leg.force > 5, steer: { x: -1, y: 1 } };
  return { ...hands, watch: { pushing: hands.push } };
}`,
  `const seen = [];
function control(hop) {
  for (let i = 0; i < 2; i++) seen[i] = hop.hip.z + i;
  return { push: seen[0] < 0.4 && hop.contact, watch: { first: seen[0], given: hop.energy.pushGiven } };
}`,
];
