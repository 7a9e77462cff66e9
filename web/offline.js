// The page works offline after its first load: every request goes to the
// server first and its answer is kept; without a network the kept one is used.
const CACHE = 'kalvor-page';

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll([
      './', 'index.html', 'page.css', 'xterm.css', 'xterm.js', 'addon-webgl.js',
      'kalvor.js', 'kalvor-program.js', 'kalvor-program.wasm',
    ])).then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const kept = response.clone();
          caches.open(CACHE).then((cache) => cache.put(event.request, kept));
        }
        return response;
      })
      .catch(() => caches.match(event.request).then((kept) => kept || Response.error())),
  );
});
