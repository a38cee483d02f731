// What the web edition's platform layer asks of the page: the panel's text, the page's
// visibility for the clock, and the end of the program.
mergeInto(LibraryManager.library, {
  // The bytes are the console's: text and ANSI escapes. The page's onPanel draws them.
  WebPanelWrite: function(bytes, length) {
    var text = UTF8ToString(bytes, length);
    if (Module['onPanel']) Module['onPanel'](text);
  },

  WebPageWatchVisibility__deps: ['WebPageVisibilityChanged'],
  WebPageWatchVisibility: function() {
    function tell() { _WebPageVisibilityChanged(document.hidden ? 1 : 0); }
    document.addEventListener('visibilitychange', tell);
    tell();
  },

  // The program ends with exit(), as on the desktop, from inside a toolkit callback; its exit
  // handlers have run by now. The toolkit's pending idle timer would keep the runtime alive and
  // call the program again; here the exit ends it for good, and the page hears of it through
  // Module.onExit.
  proc_exit: function(code) {
    runtimeKeepaliveCounter = 0;
    noExitRuntime = false;
    procExit(code);
  },
});
