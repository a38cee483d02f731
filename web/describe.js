// The scene in words, on demand: what the hopper does, where it stands on the floor as the viewer
// sees it, which way the camera looks and whether the push is on. Plain functions of the numbers
// the program tells; the words come from words.js.
import { capital, Words } from './words.js';

// The floor square spans -0.5 to 0.5 on both axes; nearer its edge than this is "near the edge".
const EdgeBand = 0.2;

// Where the hip at (x, y) stands as seen by the camera at viewAngle (radians; the eye at
// (2 cos, 2 sin), looking at the floor's middle): middle, front, back, left or right.
export function placeOnFloor(x, y, viewAngle) {
  const c = Math.cos(viewAngle);
  const s = Math.sin(viewAngle);
  // Away from the viewer, and to the viewer's right.
  const depth = -c * x - s * y;
  const side = -s * x + c * y;
  const edge = 0.5 - EdgeBand;
  if (Math.max(Math.abs(depth), Math.abs(side)) <= edge) return 'middle';
  if (Math.abs(depth) >= Math.abs(side)) return depth > 0 ? 'back' : 'front';
  return side > 0 ? 'right' : 'left';
}

// The side of the floor the camera looks from, as a quarter turn from the start: 0 to 3.
export function cameraSide(viewAngle) {
  const quarter = Math.round(viewAngle / (Math.PI / 2));
  return ((quarter % 4) + 4) % 4;
}

// One or two sentences. Hop: { x, y, resting, perSecond, height } (height of the foot at the top
// of the last hop, metres); scene: { autopilot, push, viewAngle, swinging }.
export function describe(hop, scene) {
  let doing = hop.resting || hop.perSecond === 0 ? Words.resting : Words.hopping(hop.perSecond, hop.height);
  if (scene.autopilot) doing += `; ${Words.autopilot}`;
  const where = Words.place[placeOnFloor(hop.x, hop.y, scene.viewAngle)];
  const camera = scene.swinging ? Words.swinging : Words.camera[cameraSide(scene.viewAngle)];
  return `${doing}, ${where}. ${capital(camera)}. ${Words.push(scene.push)}`;
}
