// SPDX-License-Identifier: MIT
// Makes the site installable and lets the browser keep all of it for use without a network,
// once the page has shown itself. A page opened from the disk may fetch no manifest and has no
// service worker; it needs neither.
(function () {
    "use strict";
    if (!/^https?:$/.test(location.protocol)) return;
    var manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.appendChild(manifest);
    if (!("serviceWorker" in navigator)) return;
    window.addEventListener("load", function () {
        navigator.serviceWorker.register("service_worker.js").catch(function (error) {
            console.warn("Rechenstab works online only: " + error);
        });
    });
})();
