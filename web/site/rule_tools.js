// SPDX-License-Identifier: MIT
// The tools beside the rule on every page that shows one: − and + for the page's zoom, the
// loupe's button and its magnification. They change the view's part of the page's address
// (RuleAddress.parseView), and the page writes the address after each change.
var RuleTools = (function () {
    "use strict";

    var $ = function (id) { return document.getElementById(id); };

    // The tools for `view`, a RuleView, showing the view state that `current` returns, which a
    // new address may replace; `onChange` runs after a tool changed it.
    function create(view, current, onChange) {
        var magnification = $("loupe-magnification");
        for (var m = RuleAddress.MIN_MAGNIFICATION; m <= RuleAddress.MAX_MAGNIFICATION; m++) {
            magnification.appendChild(new Option(m + "×", String(m)));
        }

        // In another site's frame the rule has the frame's little room to itself until asked.
        function loupeShown() {
            var loupe = current().loupe;
            return loupe === null ? view.narrow() && !current().embed : loupe;
        }

        // The magnification is offered while there is a loupe to magnify.
        function showLoupe() {
            var shown = loupeShown();
            $("loupe-toggle").setAttribute("aria-pressed", String(shown));
            $("magnification-field").hidden = !shown;
            magnification.value = String(current().magnification);
            view.setLoupe(shown, current().magnification);
        }

        // The buttons stop at the ends of the zoom.
        function showZoom() {
            var zoom = current().zoom;
            $("zoom-out").disabled = zoom <= 1;
            $("zoom-in").disabled = zoom >= RuleAddress.MAX_ZOOM;
            view.setZoom(zoom);
        }

        // The rule and the loupe as the view state says, after a new address or rule.
        function show() {
            showZoom();
            showLoupe();
        }

        function changeZoom(step) {
            current().zoom = Math.min(Math.max(current().zoom + step, 1), RuleAddress.MAX_ZOOM);
            showZoom();
            onChange();
        }

        $("zoom-out").addEventListener("click", function () { changeZoom(-1); });
        $("zoom-in").addEventListener("click", function () { changeZoom(1); });
        $("loupe-toggle").addEventListener("click", function () {
            current().loupe = !loupeShown();
            showLoupe();
            onChange();
        });
        magnification.addEventListener("change", function () {
            current().magnification = Number(magnification.value);
            showLoupe();
            onChange();
        });

        return { show: show };
    }

    return { create: create };
})();
