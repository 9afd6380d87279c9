// SPDX-License-Identifier: MIT
// The rule's setting, spoken through a polite live region. A drag or a held key changes the
// words many times a second; a screen reader would queue every one of them, so they are written
// at most once per interval, and the latest words always follow when the interval is up.
var LiveWords = (function () {
    "use strict";

    function throttled(region, intervalMs) {
        var pending = null;
        var write = Throttle.create(intervalMs, function () {
            var words = pending;
            pending = null;
            // The same words again would be spoken again.
            if (words === region.textContent) return false;
            region.textContent = words;
            return true;
        });

        return function say(words) {
            pending = words;
            write();
        };
    }

    return { throttled: throttled };
})();
