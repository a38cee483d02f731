// Go to the spot: hop across the floor to a chosen place and stay there.
//
// In the air the push steers the hopper along a diagonal of the floor, x and y each +1 or -1;
// on landing the foot stops it. So hop low, steer toward the spot in every flight, and stop
// pushing once there: the hopper settles and stands.

const spot = task.spot ?? { x: 0.3, y: -0.2 }; // metres: the task's spot
const m = 1; // kg
const g = 9.81; // m/s²
const hopHeight = 0.45; // metres: high enough for a long flight, low enough to stay near
const near = 0.02; // metres: close enough to stop

let tick = 0;

function control(hop) {
  tick += 1;
  const dx = spot.x - hop.hip.x;
  const dy = spot.y - hop.hip.y;
  const distance = Math.hypot(dx, dy);

  // Steer toward the spot. Along an axis already right, steer one way and the other at every
  // other tick: the two pushes cancel along it.
  const alternate = tick % 2 ? 1 : -1;
  const steer = {
    x: Math.abs(dx) < 0.01 ? alternate : Math.sign(dx),
    y: Math.abs(dy) < 0.01 ? alternate : Math.sign(dy),
  };

  let push = false;
  if (distance > near) {
    // On the floor, push until the hop has the energy of hopHeight; in the air, steer.
    push = hop.contact ? hop.energy.total < m * g * hopHeight : true;
  }
  return { push, steer, watch: { distance } };
}
