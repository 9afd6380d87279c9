// SPDX-License-Identifier: MIT
// At most one run of an action per interval, the last request never lost: a drag or a held key
// asks many times a second, and what it asks for is always the latest state.
var Throttle = (function () {
    "use strict";

    // A function that runs `action` at once, or where it ran less than `intervalMs` ago when the
    // interval is up; requests in between are that one run. `action` returns whether it did
    // anything: a run that found nothing to do starts no interval.
    function create(intervalMs, action) {
        var timer = 0;
        var lastRun = -Infinity;

        function run() {
            timer = 0;
            if (action()) lastRun = performance.now();
        }

        return function request() {
            if (timer) return;
            var wait = lastRun + intervalMs - performance.now();
            if (wait <= 0) {
                run();
            } else {
                timer = setTimeout(run, wait);
            }
        };
    }

    return { create: create };
})();
