// SPDX-License-Identifier: MIT
// The rule as assistive technology meets it: a region and a slider under the rule's name, the
// slider's value the hairline's x and the setting in words, which are also spoken whenever
// they change after the rule's first picture.
var RuleAccessibility = (function () {
    "use strict";

    // Two updates a second at most: enough to follow a drag, few enough to be heard out.
    var SPEAKING_INTERVAL = 500;

    // The rule of `api` (a RuleBinding) on `canvas` in `box`, its words spoken through the live
    // region `words`.
    function create(canvas, box, api, words) {
        var shownWords = null;
        var say = LiveWords.throttled(words, SPEAKING_INTERVAL);

        // After a new rule is made: its names and range; its first words are not spoken.
        function name() {
            shownWords = null;
            // The box a region of the page under the rule's name, for a screen reader's way there.
            box.setAttribute("aria-label", api.ruleName());
            canvas.setAttribute("aria-label", api.ruleName());
            canvas.setAttribute("aria-valuemin", String(api.hairlineMin()));
            canvas.setAttribute("aria-valuemax", String(api.hairlineMax()));
        }

        // After each picture shown: the slider's value and words as it shows the setting.
        function describe() {
            // ARIA wants the value within its range; the words tell where an address put it beyond.
            var x = Math.min(Math.max(api.hairlineX(), api.hairlineMin()), api.hairlineMax());
            canvas.setAttribute("aria-valuenow", String(x));
            var text = api.settingText();
            if (text === shownWords) return;
            canvas.setAttribute("aria-valuetext", text);
            if (shownWords !== null) say(text);
            shownWords = text;
        }

        return { name: name, describe: describe };
    }

    return { create: create };
})();
