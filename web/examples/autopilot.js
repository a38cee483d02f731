// The autopilot: the toy's own driver when nobody touches it, written as a controller.
//
// control(hop) is called every millisecond of the toy's time with what is measured then, and
// what it returns is done 10 ms later, as a robot's hands would. It returns
//   push:  true to push (down the leg while the foot is on the floor, sideways in the air),
//   steer: which way the sideways push goes along the floor, { x: +1 or -1, y: +1 or -1 },
//   watch: numbers of its own to see in the plots and the data.
// random() gives numbers from 0 to 1, the same ones at every run.

let nextDecision = 0; // the toy's time of the next decision, in seconds
let hands = { push: false, steer: { x: 1, y: 1 } };

function control(hop) {
  // Every 1.1 seconds, two random numbers decide what the hands do until the next time.
  if (hop.time >= nextDecision) {
    const first = random();
    const second = random();
    hands = {
      push: first > 0.3, // the push is on seven times out of ten
      steer: { x: second > 0.5 ? 1 : -1, y: first > 0.5 ? 1 : -1 },
    };
    nextDecision += 1.1;
  }
  // (The autopilot also swings the camera now and then; a controller has only the hands.)
  return { ...hands, watch: { pushing: hands.push } };
}
