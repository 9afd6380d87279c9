// SPDX-License-Identifier: MIT
// The keys on the rule as the desktop window takes them: arrows, pages, Home and End, with
// Shift, Ctrl and Alt.
var RuleKeys = (function () {
    "use strict";

    // The model's key codes, by KeyboardEvent.key.
    var RULE_KEYS = { ArrowLeft: 0, ArrowRight: 1, Home: 2, End: 3, ArrowUp: 4, ArrowDown: 5,
                      PageUp: 6, PageDown: 7 };

    var flag = RuleBinding.flag;

    // The keys on `canvas` for the rule of `api` (a RuleBinding); `beforeInput` runs before a
    // key reaches the model, `afterInput` after it took one.
    function attach(canvas, api, beforeInput, afterInput) {
        // A key the model takes is the page's alone, even one it ignores during a drag: arrows,
        // pages, Home and End would otherwise scroll the page.
        canvas.addEventListener("keydown", function (event) {
            var key = RULE_KEYS[event.key];
            // Cmd with an arrow is the browser's on a Mac, as Alt with an arrow is elsewhere.
            if (key === undefined || event.metaKey) return;
            beforeInput();
            if (!api.key(key, flag(event.shiftKey), flag(event.ctrlKey), flag(event.altKey))) return;
            event.preventDefault();
            afterInput();
        });
    }

    return { attach: attach };
})();
