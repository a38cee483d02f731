// The words the page says about the hop, in one table, and small helpers for them. Another
// language would replace this table.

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

// A rate as a person says it: "about 2 times a second", "1.5 times a second".
function timesASecond(value) {
  return `${Number(value.toFixed(1))} times a second`;
}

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
};
