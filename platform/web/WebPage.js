// What the web edition's platform layer asks of the page (declared in WebPage.h): the panel's
// text, and the page's visibility for the clock.
mergeInto(LibraryManager.library, {
  // The bytes are the console's: text and ANSI escapes. The page's onPanel draws them.
  WebPanelWrite: function(bytes, length) {
    var text = UTF8ToString(bytes, length);
    if (Module['onPanel']) Module['onPanel'](text);
  },

  WebPageRefused: function(message) {
    if (Module['onRefused']) Module['onRefused'](UTF8ToString(message));
  },

  WebPageWatchVisibility__deps: ['WebPageVisibilityChanged'],
  WebPageWatchVisibility: function() {
    function tell() { _WebPageVisibilityChanged(document.hidden ? 1 : 0); }
    document.addEventListener('visibilitychange', tell);
    tell();
  },
});
