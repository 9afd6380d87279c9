// SPDX-License-Identifier: MIT
// The start page's iframe snippet, with the rule's address where this page itself is served,
// and its button that copies it.
(function () {
    "use strict";

    var snippet = document.getElementById("embed-snippet");
    var url = new URL("sliderule.html#embed=1", location.href).href;
    snippet.value = '<iframe src="' + url + '" width="600" height="400" title="Rechenstab"></iframe>';

    var copy = document.getElementById("embed-copy");
    var copied = document.getElementById("embed-copied");
    // From the disk or over plain http the browser may offer no clipboard: the text stays to select.
    if (!navigator.clipboard) return;
    copy.hidden = false;
    copy.addEventListener("click", function () {
        navigator.clipboard.writeText(snippet.value).then(function () {
            copied.hidden = false;
        }, function () {
            snippet.select();
        });
    });
})();
