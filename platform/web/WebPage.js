// What the web edition's platform asks of the page's runtime beside the notices (declared in
// WebPage.h): the page's visibility, for the clock. The notices and the page's calls are written
// from platform/Channel.def into a library of their own by the build.
mergeInto(LibraryManager.library, {
  WebPageWatchVisibility__deps: ['WebPageVisibilityChanged'],
  WebPageWatchVisibility: function() {
    function tell() { _WebPageVisibilityChanged(document.hidden ? 1 : 0); }
    document.addEventListener('visibilitychange', tell);
    tell();
  },
});
