// The program's notices to the page and what it asks of it (declared in WebPage.h): the panel's
// text, the settings and the setup as they change, the address's refused settings, and the page's
// visibility for the clock.
mergeInto(LibraryManager.library, {
  // The bytes are the console's: text and ANSI escapes. The page's onPanel draws them.
  WebPanelWrite: function(bytes, length) {
    var text = UTF8ToString(bytes, length);
    if (Module['onPanel']) Module['onPanel'](text);
  },

  // The page hears the settings and sets them: the call that sets one comes with the notice.
  WebNoticeSetting__deps: ['$WebSetting'],
  WebNoticeSetting: function(name, value) {
    if (Module['onSetting']) Module['onSetting'](UTF8ToString(name), value);
  },

  WebNoticeSetup: function(query) {
    if (Module['onSetup']) Module['onSetup'](UTF8ToString(query));
  },

  WebPageRefused: function(message) {
    if (Module['onRefused']) Module['onRefused'](UTF8ToString(message));
  },

  // A copy: the program's memory may move or be written again before the page is done with it.
  WebNoticeSamples: function(values, count, columns) {
    if (Module['onSamples']) {
      Module['onSamples'](HEAPF64.slice(values >> 3, (values >> 3) + count * columns), count, columns);
    }
  },

  WebNoticeReplay: function(time, back, kept) {
    if (Module['onReplay']) Module['onReplay'](time, back, kept);
  },

  WebNoticeContinued: function(time) {
    if (Module['onContinued']) Module['onContinued'](time);
  },

  WebNoticeScene: function(autopilot, push, viewAngle, swinging) {
    if (Module['onScene']) Module['onScene'](autopilot, push, viewAngle, swinging);
  },

  // The page's call with text: Module.setSetting(name, text) passes both on the stack and gives
  // back what the program answered. WebSetSetting is the program's (listed among the page's calls
  // in web/Site.cmake).
  $WebSetting__postset: 'WebSetting.listen();',
  $WebSetting: {
    listen: function() {
      Module['setSetting'] = function(name, text) {
        var stack = stackSave();
        try {
          return UTF8ToString(_WebSetSetting(allocateUTF8OnStack(name), allocateUTF8OnStack(text)));
        } finally {
          stackRestore(stack);
        }
      };
    },
  },

  WebPageWatchVisibility__deps: ['WebPageVisibilityChanged'],
  WebPageWatchVisibility: function() {
    function tell() { _WebPageVisibilityChanged(document.hidden ? 1 : 0); }
    document.addEventListener('visibilitychange', tell);
    tell();
  },
});
