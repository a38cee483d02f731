// The toolkit as the web edition needs it, where Emscripten's differs from the desktop's: the idle
// pacing, the pointer on the canvas as the mouse, keys as the characters typed, the program's end
// from inside a callback, and key and mouse handlers that take that end quietly. WebToolkit.h says
// what the program sees of it.
mergeInto(LibraryManager.library, {
  // The toolkit calls the idle function again 4 ms after it returns, the shortest timeout a
  // browser gives a chain of timeouts. The simulation step paces its redraws by the millisecond:
  // with 4 ms steps a redraw due after 16.7 ms comes after 20, and the canvas shows 50 frames a
  // second where the desktop shows 59. A timeout started from a message task is not held to
  // 4 ms, so each idle call is a 1 ms timeout started from a message: about one step a
  // millisecond, as on the desktop, and the page's thread still never waits or spins.
  $WebIdle__deps: ['$GLUT', '$callUserCallback', '$runtimeKeepalivePush', '$runtimeKeepalivePop'],
  $WebIdle: {
    channel: null,
    pending: false,
    schedule: function() {
      if (WebIdle.pending) return;
      if (!WebIdle.channel) {
        WebIdle.channel = new MessageChannel();
        WebIdle.channel.port1.onmessage = function() { setTimeout(WebIdle.run, 1); };
      }
      WebIdle.pending = true;
      runtimeKeepalivePush();
      WebIdle.channel.port2.postMessage(0);
    },
    run: function() {
      WebIdle.pending = false;
      // After the program's exit there is nothing to call and nothing left to keep alive.
      if (ABORT) return;
      runtimeKeepalivePop();
      callUserCallback(function() {
        if (!GLUT.idleFunc) return;
        {{{ makeDynCall('v', 'GLUT.idleFunc') }}}();
        WebIdle.schedule();
      });
    },
  },

  // The pointer, whatever it is (mouse, finger, pen), as the program's mouse. Only a pointer that
  // goes down on the canvas drives the toy, and it keeps driving it until it comes up, wherever it
  // has gone by then, as the desktop's window keeps a pressed mouse; one that goes down anywhere
  // else (selecting text, pressing a button of the page) is the page's. Positions are pixels of
  // the program's window however large the canvas is shown. A second finger is ignored while the
  // first is down: the program knows one mouse.
  $WebPointer__deps: ['$GLUT', '$callUserCallback'],
  $WebPointer: {
    active: null,
    x: 0,
    y: 0,

    // The pixel of the window under the client point: the canvas is shown scaled, its drawing
    // buffer (the window) stays 800 by 600. A pixel is the whole square left of and below its
    // next one, so the conversion floors.
    windowPoint: function(canvas, clientX, clientY) {
      var box = canvas.getBoundingClientRect();
      return [Math.floor((clientX - box.left) * canvas.width / box.width),
              Math.floor((clientY - box.top) * canvas.height / box.height)];
    },

    // The program's own mouse, for the pointer and the page's buttons alike: State 0 is a press,
    // 1 a release, as the toolkit's callback takes them.
    button: function(button, state, x, y) {
      WebPointer.x = x;
      WebPointer.y = y;
      if (state == 0) GLUT.buttons |= 1 << button;
      else GLUT.buttons &= ~(1 << button);
      callUserCallback(function() {
        if (GLUT.mouseFunc) {{{ makeDynCall('viiii', 'GLUT.mouseFunc') }}}(button, state, x, y);
      });
    },
    // The toolkit calls the motion callback only with a button held, and only when the pointer
    // moved to another pixel.
    move: function(x, y) {
      if (x == WebPointer.x && y == WebPointer.y) return;
      WebPointer.x = x;
      WebPointer.y = y;
      if (GLUT.buttons == 0) return;
      callUserCallback(function() {
        if (GLUT.motionFunc) {{{ makeDynCall('vii', 'GLUT.motionFunc') }}}(x, y);
      });
    },

    listen: function(canvas) {
      function at(event) { return WebPointer.windowPoint(canvas, event.clientX, event.clientY); }
      canvas.addEventListener('pointerdown', function(event) {
        if (WebPointer.active !== null && WebPointer.active != event.pointerId) return;
        // No text selection starts from the canvas, and no focus moves.
        event.preventDefault();
        WebPointer.active = event.pointerId;
        canvas.setPointerCapture(event.pointerId);
        var point = at(event);
        WebPointer.button(event.button, 0, point[0], point[1]);
      });
      canvas.addEventListener('pointermove', function(event) {
        if (event.pointerId != WebPointer.active) return;
        var point = at(event);
        // A second mouse button pressed or let go while one is held comes as a move.
        if (event.button >= 0) {
          var down = (event.buttons & ({0: 1, 1: 4, 2: 2}[event.button] || 0)) != 0;
          WebPointer.button(event.button, down ? 0 : 1, point[0], point[1]);
        }
        WebPointer.move(point[0], point[1]);
      });
      function end(event) {
        if (event.pointerId != WebPointer.active) return;
        var point = at(event);
        if (event.type == 'pointercancel') {
          // The browser took the pointer: every button it held is let go.
          for (var button = 0; button < 3; button++) {
            if (GLUT.buttons & (1 << button)) WebPointer.button(button, 1, point[0], point[1]);
          }
        } else {
          WebPointer.button(event.button, 1, point[0], point[1]);
        }
        if (event.buttons == 0 || event.type == 'pointercancel') WebPointer.active = null;
      }
      canvas.addEventListener('pointerup', end);
      canvas.addEventListener('pointercancel', end);
      // The desktop's toolkit reports a wheel turn over the window as a press and release of
      // buttons 3 or 4. The page still scrolls: the wheel steers nothing.
      canvas.addEventListener('wheel', function(event) {
        var point = at(event);
        var button = event.deltaY < 0 ? 3 : 4;
        WebPointer.button(button, 0, point[0], point[1]);
        WebPointer.button(button, 1, point[0], point[1]);
      }, { passive: true });
    },
  },

  // The program's keys are characters, and the toolkit would make them from the key's code and
  // the Shift key: with Caps Lock on, or from an on-screen keyboard, K came as k, and a + typed
  // without Shift (on a German layout, say) came as =. Here the program gets the character the
  // person typed. What is no single character (Tab, Enter, the arrows) and the space bar, none of
  // them a key of the program's, stay the page's, to move focus and press buttons; so do keys
  // typed into a text field, and shortcuts with Ctrl, Alt or Meta.
  $WebKeys__deps: ['$GLUT', '$callUserCallback', '$WebPointer'],
  $WebKeys: {
    onKeydown: function(event) {
      if (!GLUT.keyboardFunc || event.ctrlKey || event.altKey || event.metaKey) return;
      var key = event.key;
      if (typeof key !== 'string' || key.length !== 1 || key === ' ') return;
      var target = event.target;
      if (target && (target.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName))) {
        return;
      }
      event.preventDefault();
      WebKeys.type(key);
    },
    // The program's keyboard, for the keys and the page's buttons alike. The page hears of each
    // character the program was given as the toolkit's notice 'character', beside the program's
    // own (platform/Channel.def).
    type: function(character) {
      callUserCallback(function() {
        if (!GLUT.keyboardFunc) return;
        {{{ makeDynCall('viii', 'GLUT.keyboardFunc') }}}(character.charCodeAt(0) & 255,
                                                         WebPointer.x, WebPointer.y);
        if (Module['notice']) Module['notice']('character', character);
      });
    },
  },

  glutIdleFunc__deps: ['$WebIdle', '$WebInput'],
  glutIdleFunc: function(func) {
    GLUT.idleFunc = func;
    if (func) WebIdle.schedule();
  },

  // The program ends with exit(), as on the desktop, from inside a toolkit callback. The toolkit's
  // pending idle call keeps the runtime alive, and the runtime's own exit would then neither run
  // the exit handlers (the last panel, the colours) nor stop the program: the next idle call
  // would step it again. Here exit ends it for good, and the page hears of it through
  // Module.onExit.
  exit: function(status) {
    runtimeKeepaliveCounter = 0;
    noExitRuntime = false;
    exit(status);
  },

  // The exit unwinds the program with an exception, which, from a browser's event, would show as
  // an uncaught error: the program's key and mouse callbacks run as user callbacks, which take
  // the exit quietly and ignore events once the program has ended. The toolkit's own mouse and
  // touch listeners on the whole window stand down for the pointer's on the canvas; its key
  // listener is the one for characters. And the page gets the program's keyboard and mouse for
  // its buttons: Module.typeCharacter(C) is the key C typed, Module.pressAt(X, Y) and
  // Module.releaseAt(X, Y) the left button at a pixel of the window.
  $WebInput__deps: ['$GLUT', '$callUserCallback', '$WebPointer', '$WebKeys'],
  $WebInput__postset: 'WebInput.wrap();',
  $WebInput: {
    wrap: function() {
      var nothing = function() {};
      GLUT.onMouseButtonDown = GLUT.onMouseButtonUp = GLUT.onMousemove = nothing;
      GLUT.onMouseWheel = GLUT.touchHandler = nothing;
      GLUT.onKeydown = WebKeys.onKeydown;
      var onKeyup = GLUT.onKeyup;
      GLUT.onKeyup = function(event) {
        callUserCallback(function() { onKeyup(event); });
      };
      if (Module['canvas']) WebPointer.listen(Module['canvas']);
      Module['typeCharacter'] = WebKeys.type;
      Module['pressAt'] = function(x, y) { WebPointer.button(0, 0, x, y); };
      Module['releaseAt'] = function(x, y) { WebPointer.button(0, 1, x, y); };
    },
  },
});
