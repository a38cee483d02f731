// The page's time controls: pause and resume, a single step, and slow motion. They set the toy's
// clock (Module._WebClockPause, _WebClockStep, _WebClockSpeed), not the simulation: paused, the
// toy stands still as it does while the page is hidden, and slowed, its clock runs at a fraction
// of real time. None of them is a key of the program's.
(function (root) {
  'use strict';
  // One frame interval of the toy's own time: a step shows the next frame.
  var FrameMilliseconds = 1000 / 60;
  var pause = document.getElementById('pause');
  var step = document.getElementById('step');
  var speed = document.getElementById('speed');
  var program = null;
  // The speeds of the program's list, the first the one it starts at.
  root.TrompletControls.speed.choices.forEach(function (choice, n) {
    speed.add(new Option(choice.label, choice.value, n === 0, n === 0));
  });

  function setPaused(paused) {
    pause.setAttribute('aria-pressed', String(paused));
    pause.textContent = paused ? 'Resume' : 'Pause';
  }
  pause.addEventListener('click', function () {
    if (!program) return;
    var paused = pause.getAttribute('aria-pressed') !== 'true';
    program._WebClockPause(paused ? 1 : 0);
    setPaused(paused);
  });
  step.addEventListener('click', function () {
    if (!program) return;
    program._WebClockStep(FrameMilliseconds);
    setPaused(true);
  });
  speed.addEventListener('change', function () {
    if (program) program._WebClockSpeed(Number(speed.value));
  });

  root.TrompletTime = {
    // The program, once it runs; null before and after.
    connect: function (running) {
      program = running;
      [pause, step, speed].forEach(function (control) { control.disabled = !running; });
      if (running) program._WebClockSpeed(Number(speed.value));
    },
    // Shows the speed the toy runs at, which a link may have set to one the list lacks.
    showSpeed: function (value) {
      if (speed.value === value) return;
      if (!Array.prototype.some.call(speed.options, function (o) { return o.value === value; })) {
        speed.add(new Option(value, value));
      }
      speed.value = value;
    },
  };
})(this);
