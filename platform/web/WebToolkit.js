// The toolkit as the web edition needs it, where Emscripten's differs from the desktop's: the idle
// pacing, the pointer's place in a drag, the program's end from inside a callback, and key and
// mouse handlers that take that end quietly. WebToolkit.h says what the program sees of it.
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

  // The toolkit hands the motion callback the pointer's previous place, not its new one, so a
  // drag would cross a mouse region's edge one event late. This is its handler with the new place.
  $WebMotion__deps: ['$GLUT', '$Browser'],
  $WebMotion: {
    onMousemove: function(event) {
      var lastX = Browser.mouseX;
      var lastY = Browser.mouseY;
      Browser.calculateMouseEvent(event);
      if (Browser.mouseX == lastX && Browser.mouseY == lastY) return;
      if (GLUT.buttons != 0 && GLUT.motionFunc) {
        event.preventDefault();
        GLUT.saveModifiers(event);
        {{{ makeDynCall('vii', 'GLUT.motionFunc') }}}(Browser.mouseX, Browser.mouseY);
      }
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

  // The exit unwinds the program with an exception. The toolkit calls the key and mouse
  // callbacks straight from the browser's events, where that exception would show as an
  // uncaught error; each handler runs as a user callback instead, which takes the exit quietly
  // and ignores events once the program has ended.
  $WebInput__deps: ['$GLUT', '$callUserCallback', '$WebMotion'],
  $WebInput__postset: 'WebInput.wrap();',
  $WebInput: {
    wrap: function() {
      GLUT.onMousemove = WebMotion.onMousemove;
      ['onKeydown', 'onKeyup', 'onMouseButtonDown', 'onMouseButtonUp', 'onMousemove'].forEach(
        function(name) {
          var handler = GLUT[name];
          GLUT[name] = function(event) {
            callUserCallback(function() { handler(event); });
          };
        });
    },
  },
});
