// SPDX-License-Identifier: MIT
// The rule on a page: the model from rechenstab.js drawn 1:1 into device pixels, fitted to the
// window's width and zoomed, with its loupe; pointer and key input reach the model, the setting
// reaches screen readers. The pages around it decide what else a change means.
var RuleView = (function () {
    "use strict";

    var MAX_ZOOM = RuleAddress.MAX_ZOOM;

    // The least height, in CSS pixels, that a zoomed rule's box keeps for the element it leaves
    // on the screen, and the room kept under that element.
    var LEAST_BOX_HEIGHT = 120;
    var ROOM_UNDER_KEPT = 8;

    // The most device pixels the rule's canvas may have: the model's picture, its RGBA copy and
    // the canvas each hold them, and every key redraws them all. The largest rule at the
    // greatest zoom at a pixel ratio of 1: for the C/D rule at 1280 × 800 that is zoom 4 at a
    // ratio of 1, zoom 2 at a ratio of 2; a ratio of 4 keeps the fitted rule.
    function mostDevicePixels(rules) {
        var most = 0;
        rules.forEach(function (rule) { most = Math.max(most, rule.width * rule.height); });
        return most * MAX_ZOOM * MAX_ZOOM;
    }

    // The rule in `canvas` inside `box`, its words spoken through `words`. `onInput` runs after
    // a pointer or key moved the rule, `onShow` after every picture put on the canvas, and
    // `beforeInput` before a press or a key reaches the model.
    function create(module, options) {
        var canvas = options.canvas;
        var box = options.box;
        var onInput = options.onInput || function () {};
        var onShow = options.onShow || function () {};
        var beforeInput = options.beforeInput || function () {};
        var api = RuleBinding.bind(module);
        var rules = RuleFacts.read(module);
        var most = mostDevicePixels(rules);
        var rule = null;
        var fit = 1;
        var loupe = options.loupe || null;
        var loupeMagnification = 0;
        // The page's own magnification, 1 to MAX_ZOOM times the fitted rule: the one asked for,
        // and the one shown, which greatestZoom() may hold lower.
        var wantedZoom = 1;
        var zoom = 1;
        // Whether the next zoomed picture puts the hairline in the box's middle.
        var centreHairline = true;
        var shownPaints = -1;
        var pixels = DevicePixels.fitter(canvas);
        var accessible = RuleAccessibility.create(canvas, box, api, options.words);
        // What a zoomed rule must leave on the screen with it, named by the box's
        // data-keep-in-view: the practice's answer, which the learner gives while setting.
        var keptInView = document.getElementById(box.getAttribute("data-keep-in-view") || "");

        // The CSS width the rule may take; never wider than its own size, so a wide window keeps
        // the desktop's layout and only a narrow one shrinks it.
        function fitFactor() {
            var available = box.clientWidth;
            return available > 0 ? Math.min(1, available / rule.width) : 1;
        }

        // Copies the model's last picture into the canvas, sized so that one canvas pixel is one
        // device pixel: the browser then has nothing to resample.
        function show() {
            var w = api.width();
            var h = api.height();
            DevicePixels.put(module, canvas, api.pixels(), w, h);
            pixels.fit(w, h);
            shownPaints = api.paintCount();
            keepHairlineInView();
            showLoupe();
            accessible.describe();
            onShow();
        }

        // The greatest zoom whose canvas keeps within the most device pixels, 1 at the least.
        function greatestZoom() {
            var fitted = fitFactor() * DevicePixels.ratio();
            var greatest = Math.sqrt(most / (rule.width * rule.height)) / fitted;
            return Math.max(1, Math.min(MAX_ZOOM, Math.floor(greatest + 1e-9)));
        }

        // The rule's device pixels to a logical one.
        function deviceScale() {
            return fit * zoom * DevicePixels.ratio();
        }

        // Draws the loupe's strip afresh for the picture just shown: as wide as the rule's box
        // shows the rule, at its magnification of the rule's device scale, as high as the module
        // lets it be in the window.
        function showLoupe() {
            if (!loupe || loupe.hidden) return;
            var dpr = DevicePixels.ratio();
            var cssWidth = Math.min(box.clientWidth, rule.width * fit * zoom);
            var w = Math.max(1, Math.floor(cssWidth * dpr));
            api.loupePaint(w, window.innerHeight * dpr, loupeMagnification, fit * dpr);
            DevicePixels.put(module, loupe, api.loupePixels(), api.loupeWidth(), api.loupeHeight());
            loupe.style.width = api.loupeWidth() / dpr + "px";
            loupe.style.height = api.loupeHeight() / dpr + "px";
            loupe.setAttribute("data-x", String(api.loupeLeft()));
            loupe.setAttribute("data-y", String(api.loupeTop()));
            loupe.setAttribute("data-magnification", String(api.loupeMagnification()));
            loupe.setAttribute("data-scale", String(deviceScale()));
        }

        // Scrolls a zoomed rule's box just far enough that the hairline stays a margin inside
        // it: during a drag toward an edge the rule then moves along under the pointer. A rule
        // just zoomed or put up shows its hairline in the middle.
        function keepHairlineInView() {
            if (zoom === 1) return;
            var x = (api.hairlineX() + 0.5) * fit * zoom;
            var margin = Math.min(40, box.clientWidth / 8);
            if (centreHairline) {
                centreHairline = false;
                box.scrollLeft = x - box.clientWidth / 2;
            } else if (x < box.scrollLeft + margin) {
                box.scrollLeft = x - margin;
            } else if (x > box.scrollLeft + box.clientWidth - margin) {
                box.scrollLeft = x - box.clientWidth + margin;
            }
        }

        // A zoomed box keeps to the window's height less what lies above it and between it and
        // the element it leaves on the screen, so that the page's top shows both; the box then
        // scrolls both ways, a finger's way up or down first.
        function limitHeight() {
            if (!keptInView) return;
            box.style.maxHeight = "";
            if (zoom === 1 || keptInView.getClientRects().length === 0) return;
            var others = keptInView.getBoundingClientRect().bottom + window.scrollY - box.offsetHeight;
            var room = Math.floor(window.innerHeight - others - ROOM_UNDER_KEPT);
            if (room < box.offsetHeight) box.style.maxHeight = Math.max(room, LEAST_BOX_HEIGHT) + "px";
            keepHairlineInView();
        }

        function rescale() {
            fit = fitFactor();
            var shown = zoom;
            zoom = Math.min(wantedZoom, greatestZoom());
            if (zoom !== shown) centreHairline = true;
            // Wider than the window, the rule scrolls sideways in its box; only then, as the
            // box's clipping would also cut off the focus ring.
            box.classList.toggle("zoomed", zoom > 1);
            var r = fit * zoom * DevicePixels.ratio();
            api.setScale(r);
            canvas.setAttribute("data-least-pen", String(api.setLeastPen(DevicePixels.ratio())));
            canvas.setAttribute("data-scale", String(r));
            show();
            limitHeight();
        }

        // Puts slide and cursor where they are told and shows the rule there.
        function place(slide, cursor) {
            api.setPosition(slide, cursor);
            api.paint();
            show();
        }

        // A drag repaints inside the model only when something moved.
        function afterInput() {
            if (api.paintCount() !== shownPaints) {
                show();
                onInput();
            }
        }

        var pointer = RulePointer.attach({
            canvas: canvas,
            loupe: loupe,
            api: api,
            scale: function () { return { fit: fit, zoom: zoom }; },
            beforeInput: beforeInput,
            afterInput: afterInput
        });
        RuleKeys.attach(canvas, api, beforeInput, afterInput);

        // Makes the rule whose id is `id` the one shown, in its start setting; its first words
        // are not spoken.
        function use(id) {
            rule = RuleFacts.named(rules, id);
            pointer.forget();
            centreHairline = true;
            api.create(rule.id);
            accessible.name();
        }

        window.addEventListener("resize", function () { rescale(); });
        DevicePixels.watchRatio(rescale);
        // A task of more lines, the readings shown: the kept element may move.
        if (keptInView && typeof ResizeObserver === "function") {
            new ResizeObserver(function () { limitHeight(); }).observe(keptInView.parentElement);
        }

        return {
            api: api,
            // The rules the module holds (RuleFacts), and the one shown.
            rules: function () { return rules; },
            rule: function () { return rule; },
            use: use,
            rescale: rescale,
            // Shows the rule at `z` (1 to MAX_ZOOM) times its fitted size.
            setZoom: function (z) {
                wantedZoom = Math.min(Math.max(Math.round(z), 1), MAX_ZOOM);
                rescale();
            },
            // The zoom shown, which the screen's device pixels may hold below the one asked for.
            zoom: function () { return zoom; },
            greatestZoom: greatestZoom,
            // Shows or hides the loupe, at `magnification` times the rule.
            setLoupe: function (shown, magnification) {
                if (!loupe) return;
                loupe.hidden = !shown;
                loupeMagnification = magnification;
                showLoupe();
                limitHeight();
            },
            // Whether the rule is shrunk to the window: the loupe is most welcome then.
            narrow: function () { return fitFactor() < 1; },
            place: place,
            // Runs `change`, which moves the rule through the module, as a key on it does: the
            // page's beforeInput first, and where it painted the picture and onInput; returns
            // what `change` does.
            input: function (change) {
                beforeInput();
                var result = change();
                afterInput();
                return result;
            },
            dragging: pointer.dragging,
            lastPointer: pointer.lastPointer
        };
    }

    return { create: create };
})();
