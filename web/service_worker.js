// SPDX-License-Identifier: MIT
// Keeps every file of the site after the first visit and answers from that copy, so that the
// pages work without a network. scripts/build-web fills in the site's files and a version drawn
// from their contents: a changed site is a new worker with a new cache, and the old cache goes.
"use strict";
const CACHE = "rechenstab-@SITE_VERSION@";
const FILES = [@SITE_FILES@];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE)
        // Past the browser's own cache, which may still hold the files of the version before.
        .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith("rechenstab-") && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET") return;
    const url = new URL(request.url);
    if (url.origin !== self.location.origin) return;
    // The site's folder itself is its start page.
    const wanted = url.pathname.endsWith("/") ? new URL("index.html", url) : url;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(wanted.href, { ignoreSearch: true }))
        .then((kept) => kept || fetch(request)));
});
