// SPDX-License-Identifier: MIT
// The tools beside the rule on every page that shows one: − and + for the page's zoom, the
// loupe's button and its magnification, and L for the loupe as in the windows. They change the
// view's part of the page's address (RuleAddress.parseView), and the page writes the address
// after each change.
var RuleTools = (function () {
    "use strict";

    var $ = function (id) { return document.getElementById(id); };

    // The tools for `view`, a RuleView, showing the view state that `current` returns, which a
    // new address may replace; `onChange` runs after a tool changed it.
    function create(view, current, onChange) {
        var magnification = $("loupe-magnification");
        // The magnifications offered, those of the rule shown.
        var offered = null;

        function offerMagnifications() {
            var range = view.rule().magnification;
            if (offered && offered.least === range.least && offered.greatest === range.greatest) return;
            offered = range;
            var options = [];
            for (var m = range.least; m <= range.greatest; m++) options.push(new Option(m + "×", String(m)));
            magnification.replaceChildren.apply(magnification, options);
        }

        // In another site's frame the rule has the frame's little room to itself until asked.
        function loupeShown() {
            var loupe = current().loupe;
            return loupe === null ? view.narrow() && !current().embed : loupe;
        }

        // The magnification is offered while there is a loupe to magnify.
        function showLoupe() {
            offerMagnifications();
            var shown = loupeShown();
            $("loupe-toggle").setAttribute("aria-pressed", String(shown));
            $("magnification-field").hidden = !shown;
            magnification.value = String(current().magnification);
            view.setLoupe(shown, current().magnification);
        }

        // The buttons stop at the ends of the zoom, the greater of which a screen of many device
        // pixels may bring nearer; the address keeps the zoom shown.
        function showZoom() {
            view.setZoom(current().zoom);
            current().zoom = view.zoom();
            $("zoom-out").disabled = view.zoom() <= 1;
            $("zoom-in").disabled = view.zoom() >= view.greatestZoom();
        }

        // The rule and the loupe as the view state says, after a new address or rule.
        function show() {
            showZoom();
            showLoupe();
        }

        function changeZoom(step) {
            current().zoom = Math.min(Math.max(current().zoom + step, 1), view.greatestZoom());
            showZoom();
            onChange();
        }

        function toggleLoupe() {
            current().loupe = !loupeShown();
            showLoupe();
            onChange();
        }

        $("zoom-out").addEventListener("click", function () { changeZoom(-1); });
        $("zoom-in").addEventListener("click", function () { changeZoom(1); });
        $("loupe-toggle").addEventListener("click", toggleLoupe);
        onLetter("l", toggleLoupe);
        magnification.addEventListener("change", function () {
            current().magnification = Number(magnification.value);
            showLoupe();
            onChange();
        });

        return { show: show };
    }

    // What is typed into a field is the field's, as a letter typed on a choice picks an entry.
    var TYPED_INTO = "input:not([type=radio]):not([type=checkbox]):not([type=button]):not([type=submit])," +
                     "textarea, select, [contenteditable]:not([contenteditable=false])";
    function typing(target) {
        return target instanceof Element && target.matches(TYPED_INTO);
    }

    // Runs `action` for the page's key `letter` (lower case), either case, wherever the focus
    // is but in a field that takes letters; not with Ctrl, Alt or Cmd, which are the browser's,
    // and once for a key held down.
    function onLetter(letter, action) {
        document.addEventListener("keydown", function (event) {
            if ((event.key !== letter && event.key !== letter.toUpperCase()) || event.ctrlKey || event.altKey || event.metaKey ||
                event.repeat || typing(event.target)) return;
            event.preventDefault();
            action();
        });
    }

    return { create: create, onLetter: onLetter };
})();
