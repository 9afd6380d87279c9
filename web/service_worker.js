// SPDX-License-Identifier: MIT
// Keeps every file of the site after the first visit and answers from that copy, so that the
// pages work without a network. scripts/build-web fills in the site's files, the SHA-256 of the
// module's files and a version drawn from all their contents: a changed site is a new worker
// with a new cache, and the old cache goes. Only an answer that is what its file should be is
// kept or given out from the cache: a captive portal's page or a spoilt copy never becomes the
// module, and a spoilt copy is dropped for the network's next good answer.
"use strict";
const CACHE = "rechenstab-@SITE_VERSION@";
const FILES = [@SITE_FILES@];
const HASHES = {@SITE_HASHES@};

// The content types a static host gives each kind of file; one that knows no manifest or
// licence text may call them mere bytes, which no captive portal's page is.
const TYPES = {
    html: ["text/html"],
    js: ["text/javascript", "application/javascript", "application/x-javascript"],
    css: ["text/css"],
    png: ["image/png"],
    wasm: ["application/wasm"],
    webmanifest: ["application/manifest+json", "application/json", "application/octet-stream"],
    txt: ["text/plain", "application/octet-stream"]
};

// The site's file that `url` names, or null for none: its folder is its start page.
function siteFile(url) {
    const base = new URL(".", self.location).pathname;
    if (!url.pathname.startsWith(base)) return null;
    const path = url.pathname.slice(base.length);
    const file = path === "" || path.endsWith("/") ? path + "index.html" : path;
    return FILES.includes(file) ? file : null;
}

function hex(buffer) {
    return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

// Whether `response` is `file` as the site holds it. Reads a copy: the response stays whole.
async function genuine(file, response) {
    if (response.status !== 200) return false;
    const type = (response.headers.get("Content-Type") || "").split(";")[0].trim().toLowerCase();
    const types = TYPES[file.slice(file.lastIndexOf(".") + 1)];
    if (types && !types.includes(type)) return false;
    if (!(file in HASHES)) return true;
    const digest = await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer());
    return hex(digest) === HASHES[file];
}

// `file` from the network, past the browser's own cache, which may still hold the version
// before; rejected unless it is genuine.
async function fetchGenuine(file) {
    const response = await fetch(new Request(file, { cache: "reload" }));
    if (!(await genuine(file, response))) throw new Error(file + " is not what the site holds");
    return response;
}

// All files or none: a worker whose copy would be incomplete or wrong is not installed, and the
// one before it, if any, keeps serving its own.
self.addEventListener("install", (event) => {
    event.waitUntil(Promise.all(FILES.map(fetchGenuine))
        .then((responses) => caches.open(CACHE).then((cache) =>
            Promise.all(responses.map((response, i) => cache.put(FILES[i], response)))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith("rechenstab-") && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The kept copy of `file` if it is still genuine; else the network's answer, kept when genuine.
// A module's file the network gets wrong is refused rather than run; another file passes as
// it came, as a captive portal's sign-in page for a page.
async function answer(request, file) {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(file);
    if (kept) {
        if (await genuine(file, kept)) return kept;
        await cache.delete(file);
    }
    const response = await fetch(request);
    if (await genuine(file, response)) {
        // A full disk leaves the file unkept, not the page without it.
        await cache.put(file, response.clone()).catch(() => {});
        return response;
    }
    if (file in HASHES) return new Response(null, { status: 502, statusText: "Not the site's " + file });
    return response;
}

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET") return;
    const url = new URL(request.url);
    if (url.origin !== self.location.origin) return;
    const file = siteFile(url);
    if (file) event.respondWith(answer(request, file));
});
