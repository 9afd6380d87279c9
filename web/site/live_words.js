// SPDX-License-Identifier: MIT
// The rule's setting, spoken through a polite live region. A drag or a held key changes the
// words many times a second; a screen reader would queue every one of them, so they are written
// at most once per interval, and the latest words always follow when the interval is up.
var LiveWords = (function () {
    "use strict";

    function throttled(region, intervalMs) {
        var pending = null;
        var timer = 0;
        var lastWrite = -Infinity;

        function write() {
            timer = 0;
            // The same words again would be spoken again.
            if (pending !== region.textContent) {
                region.textContent = pending;
                lastWrite = performance.now();
            }
            pending = null;
        }

        return function say(words) {
            pending = words;
            if (timer) return;
            var wait = lastWrite + intervalMs - performance.now();
            if (wait <= 0) {
                write();
            } else {
                timer = setTimeout(write, wait);
            }
        };
    }

    return { throttled: throttled };
})();
