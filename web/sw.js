// Keeps the site in the browser, so that after one visit the toy starts with the network off.
// The build fills in the two constants below (web/WriteWorker.cmake): an id from the contents
// of the site's files, and those files, one a line. A new build therefore changes this script,
// and the browser, which compares it byte for byte on every visit, installs it again.
'use strict';

const Build = '@BUILD_ID@';
const Files = `
@SITE_FILES@
`.trim().split('\n');

// Caches belong to the origin, not to the folder: two copies of the site on one server keep
// apart by their scope, and each clears only its own older builds.
const Prefix = 'tromplet ' + self.registration.scope + ' ';
const Kept = Prefix + Build;

self.addEventListener('install', (event) => {
  // All the files or none: a build whose set could not be kept whole does not take over, and the
  // previous one stays. 'reload' goes past the browser's HTTP cache to the server's current files.
  event.waitUntil(caches.open(Kept)
    .then((cache) => cache.addAll(Files.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

// A page that finds this build installed but still waiting asks it to take over. skipWaiting() at
// install is not always enough: Chromium gives up on the change when a page's request reaches the
// old worker at the moment it would hand over, and leaves the new one waiting until every page of
// the site is closed.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') event.waitUntil(self.skipWaiting());
});

// No clients.claim(): a page that was open while its worker installed has fetched its files
// already, and the kept copy is for its next start.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith(Prefix) && name !== Kept)
    .map((name) => caches.delete(name)))));
});

// Network first, the kept files only when the network cannot be reached. A page fetches its files
// once, at start, so the network costs nothing on a visit while it is there, and every online
// visit runs the build the server has now, never the one kept from last time (which cache first
// would start, taking a new build only a visit later). The kept copy is the whole set of one
// build, written at install and never from here, so an offline start never mixes two builds.
// An answer from the server, a 404 too, is passed on as it is: only a missing network falls back.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(fetch(request).catch((offline) => caches.open(Kept).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true }) ||
      (request.mode === 'navigate' && await cache.match('./'));
    if (kept) return kept;
    throw offline;
  })));
});
