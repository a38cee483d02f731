// Hold the apex: bring the highest point of every hop to a chosen height, and keep it there.
//
// The hop's energy decides how high it goes: at the top of a hop it is all height, m g h. The
// push gives energy while the foot is on the floor and the leg stretches; the leg's damper takes
// some back. So push until the energy, with what the damper will still take, is that of the
// height we want. What we decide now is done 10 ms later, so we look 10 ms ahead.

const target = task.apex ?? 0.6; // metres: the task's height, or 0.60 m
const m = 1; // the hopper's mass, kg
const g = 9.81; // gravity, m/s²
const A = 40; // the push's acceleration, m/s² (a force of 40 N on 1 kg)
const c = 10; // the leg's damping, per second
const L = 0.278; // the leg's relaxed length: the foot leaves the floor when the hip is this high
const delay = 0.01; // seconds from a decision to the hands doing it

let correction = 0; // joules, learned from each apex: what our estimate of the damper misses
let rising = false;

function control(hop) {
  const z = hop.hip.z;
  const vz = hop.velocity.z;

  // At the top of each hop, learn from how far it missed the target.
  if (!hop.contact && vz > 0) rising = true;
  if (!hop.contact && rising && vz <= 0) {
    correction += 0.3 * m * g * (target - z);
    rising = false;
  }

  // 10 ms from now: where the hip will be, and the energy it will have (pushed, less the damper).
  const later = z + vz * delay;
  const energy = hop.energy.total + (vz > 0 ? m * (A - c * vz) * vz * delay : 0);
  // What the damper will still take before the foot leaves the floor, about.
  const stillTaken = vz > 0 ? m * c * vz * (L - later) : 0;

  // Push on the floor only, and not in the last 10 ms: in the air the push would steer.
  const push = hop.contact && later < L && energy - stillTaken < m * g * target + correction;
  return { push, watch: { correction } };
}
