// SPDX-License-Identifier: MIT
// The page's elements filled with the module's texts they name: shown words, a sign's label, a
// region's name. No German sentence is written in the pages themselves.
var ElementTexts = (function () {
    "use strict";

    // Whether the help speaks of a finger: where the pointer the page last saw pressing was
    // one, or before any press where the screen's main pointer is coarse.
    var fingerHelp = !!(window.matchMedia && window.matchMedia("(pointer: coarse)").matches);
    // The elements whose help has a finger's words besides, with both texts.
    var pointerHelps = [];

    function showPointerHelps() {
        pointerHelps.forEach(function (help) {
            help.element.textContent = fingerHelp ? help.finger : help.mouse;
        });
    }

    document.addEventListener("pointerdown", function (event) {
        var finger = event.pointerType === "touch";
        if (finger === fingerHelp) return;
        fingerHelp = finger;
        showPointerHelps();
    }, true);

    // The text `lookup` gives for `name`; a name the module has no text of is the page's fault.
    function textNamed(name, lookup) {
        var text = lookup(name);
        if (!text) throw new Error("the module has no text named " + name);
        return text;
    }

    // The texts `names` (space-separated) names, joined by a space.
    function joinedTexts(names, lookup) {
        return names.split(" ").map(function (name) { return textNamed(name, lookup); }).join(" ");
    }

    // Fills each element that names texts in `attribute` with them, joined by a space, and shows
    // it: the help means nothing without the rule, so it stays hidden until the texts are in.
    // Where the element names other texts in `attribute`-touch as well, those are shown while
    // a finger works the page.
    function showTexts(attribute, lookup) {
        document.querySelectorAll("[" + attribute + "]").forEach(function (element) {
            var mouse = joinedTexts(element.getAttribute(attribute), lookup);
            var fingerNames = element.getAttribute(attribute + "-touch");
            if (fingerNames) {
                pointerHelps.push({ element: element, mouse: mouse, finger: joinedTexts(fingerNames, lookup) });
            }
            element.textContent = mouse;
            element.hidden = false;
        });
        showPointerHelps();
    }

    // Names each element that names a text in `attribute` with it, for a button that shows a
    // sign, and shows it.
    function showLabels(attribute, lookup) {
        document.querySelectorAll("[" + attribute + "]").forEach(function (element) {
            var text = textNamed(element.getAttribute(attribute), lookup);
            element.setAttribute("aria-label", text);
            element.title = text;
            element.hidden = false;
        });
    }

    // Gives each element that names a text in `attribute` that text as its accessible name: a
    // region or a table whose name is not shown.
    function showNames(attribute, lookup) {
        document.querySelectorAll("[" + attribute + "]").forEach(function (element) {
            element.setAttribute("aria-label", textNamed(element.getAttribute(attribute), lookup));
        });
    }

    return { showTexts: showTexts, showLabels: showLabels, showNames: showNames };
})();
