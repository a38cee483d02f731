// The toolkit as the web edition needs it, where Emscripten's differs from the desktop's: the idle
// pacing, the pointer's place in a drag, keys as the characters typed, the program's end from
// inside a callback, and key and mouse handlers that take that end quietly. WebToolkit.h says what
// the program sees of it.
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

  // The program's keys are characters, and the toolkit would make them from the key's code and
  // the Shift key: with Caps Lock on, or from an on-screen keyboard, K came as k, and a + typed
  // without Shift (on a German layout, say) came as =. Here the program gets the character the
  // person typed. What is no single character (Tab, Enter, the arrows) and the space bar, none of
  // them a key of the program's, stay the page's, to move focus and press buttons; so do keys
  // typed into a text field, and shortcuts with Ctrl, Alt or Meta.
  $WebKeys__deps: ['$GLUT', '$Browser'],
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
      GLUT.saveModifiers(event);
      {{{ makeDynCall('viii', 'GLUT.keyboardFunc') }}}(key.charCodeAt(0) & 255, Browser.mouseX,
                                                       Browser.mouseY);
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
  $WebInput__deps: ['$GLUT', '$callUserCallback', '$WebMotion', '$WebKeys'],
  $WebInput__postset: 'WebInput.wrap();',
  $WebInput: {
    wrap: function() {
      GLUT.onMousemove = WebMotion.onMousemove;
      GLUT.onKeydown = WebKeys.onKeydown;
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
