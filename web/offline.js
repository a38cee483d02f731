// Lets the browser keep the site (sw.js) so that the toy starts again without the network.
(function () {
  'use strict';
  // A page opened from the disk, or a browser without workers, runs the toy as before.
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  // After the page has loaded, so that the worker's copy of the site does not slow the first
  // download of the program.
  window.addEventListener('load', function () {
    // A worker the browser refuses (a private window, a host without sw.js, a page served over
    // plain http from another host than this machine) costs only the offline start; the page
    // says nothing about it, since the toy itself runs.
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      // A new build's worker is asked to take over once it has kept its files (sw.js says why).
      function takeOver() {
        if (registration.waiting) registration.waiting.postMessage('take over');
      }
      // The worker may be installing already when this page loads: the browser looked for it
      // on the way here, and its 'updatefound' went to the page before.
      function watch(worker) {
        if (worker) {
          worker.addEventListener('statechange', function () {
            if (worker.state === 'installed') takeOver();
          });
        }
      }
      takeOver();
      watch(registration.installing);
      registration.addEventListener('updatefound', function () {
        watch(registration.installing);
      });
    }).catch(function () {});
  });
})();
