// SPDX-License-Identifier: MIT
// Fetches the rule's module without holding up the page's first picture, and promises it to the
// page's scripts. Over http(s) it is rechenstab-stream.js beside rechenstab.wasm, which the
// browser compiles while it arrives (served as application/wasm); from the disk, where a page
// may fetch no file, rechenstab.js with the wasm inside.
var RuleModule = (function () {
    "use strict";

    var served = location.protocol === "http:" || location.protocol === "https:";
    var script = document.createElement("script");
    script.src = served ? "rechenstab-stream.js" : "rechenstab.js";
    script.async = true;
    // Rejected when the script is missing or holds no module, its wasm is missing, refused or
    // broken, or the module fails as it starts.
    var ready = new Promise(function (resolve, reject) {
        script.onload = function () {
            if (typeof Rechenstab !== "function") {
                reject(new Error(script.src + " holds no module"));
                return;
            }
            try {
                Rechenstab().then(resolve, reject);
            } catch (error) {
                reject(error);
            }
        };
        script.onerror = function () {
            reject(new Error(script.src + " could not be loaded"));
        };
    });
    document.head.appendChild(script);

    return { ready: ready };
})();
