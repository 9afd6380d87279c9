// SPDX-License-Identifier: MIT
// A rule page's loading state: the rule's box busy and its loading line shown until the
// module has arrived, or the page's failure notice where it does not.
var RuleLoading = (function () {
    "use strict";

    // Runs `start` with the module once it has arrived, which ends the rule's loading state, or
    // shows the page's failure notice instead: the module's script or wasm may be missing,
    // refused or broken, or the page may fail on it, which then reaches the console as well.
    function start(begin) {
        var box = document.getElementById("rule-box");
        var loading = document.getElementById("rule-loading");
        var settle = function () {
            box.removeAttribute("aria-busy");
            loading.hidden = true;
        };
        var fail = function () {
            settle();
            document.getElementById("failure").hidden = false;
        };
        RuleModule.ready.then(function (module) {
            // Before the first picture: the loading state narrows the canvas to the box, where a
            // zoomed rule's box could not scroll to the hairline. Nothing is painted in between.
            settle();
            try {
                begin(module);
            } catch (error) {
                fail();
                throw error;
            }
        }, fail);
    }

    return { start: start };
})();
