// SPDX-License-Identifier: MIT
// The rule on a page: the model from rechenstab.js drawn 1:1 into device pixels, pointer and key
// input turned into the desktop's mouse and key calls, and the setting told to screen readers as
// a slider's value. The pages around it decide what else a change means.
var RuleView = (function () {
    "use strict";

    var PROGRAMS = {
        sliderule: { id: "sliderule", width: 1164, height: 539, hasLinear: true, hasPanel: true },
        foldedrule: { id: "foldedrule", width: 911, height: 428, hasLinear: false, hasPanel: false }
    };

    // The model's key codes, by KeyboardEvent.key.
    var RULE_KEYS = { ArrowLeft: 0, ArrowRight: 1, Home: 2, End: 3, ArrowUp: 4, ArrowDown: 5,
                      PageUp: 6, PageDown: 7 };

    function bind(module) {
        var c = function (name, ret, args) { return module.cwrap(name, ret, args); };
        return {
            create: c("rs_create", null, ["string"]),
            setScale: c("rs_set_scale", null, ["number"]),
            setLeastPen: c("rs_set_least_pen", "number", ["number"]),
            setMode: c("rs_set_mode", null, ["number"]),
            setPosition: c("rs_set_position", null, ["number", "number"]),
            paint: c("rs_paint", null, []),
            paintCount: c("rs_paint_count", "number", []),
            mouseDown: c("rs_mouse_down", null, ["number", "number"]),
            touchGrip: c("rs_touch_grip", null, ["number", "number", "number"]),
            gripX: c("rs_grip_x", "number", []),
            gripY: c("rs_grip_y", "number", []),
            mouseMove: c("rs_mouse_move", null, ["number", "number"]),
            mouseUp: c("rs_mouse_up", null, ["number", "number"]),
            key: c("rs_key", "number", ["number", "number", "number", "number"]),
            pixels: c("rs_pixels", "number", []),
            width: c("rs_width", "number", []),
            height: c("rs_height", "number", []),
            slide: c("rs_slide", "number", []),
            cursor: c("rs_cursor", "number", []),
            cell: c("rs_cell", "string", ["number", "number"]),
            taskLine: c("rs_task_line", "string", []),
            hairlineX: c("rs_hairline_x", "number", []),
            hairlineMin: c("rs_hairline_min", "number", []),
            hairlineMax: c("rs_hairline_max", "number", []),
            ruleName: c("rs_rule_name", "string", []),
            ruleText: c("rs_rule_text", "string", ["string"]),
            settingText: c("rs_setting_text", "string", []),
            loupePaint: c("rs_loupe_paint", null, ["number", "number", "number", "number"]),
            loupePixels: c("rs_loupe_pixels", "number", []),
            loupeWidth: c("rs_loupe_width", "number", []),
            loupeHeight: c("rs_loupe_height", "number", []),
            loupeLeft: c("rs_loupe_left", "number", []),
            loupeTop: c("rs_loupe_top", "number", []),
            loupeMagnification: c("rs_loupe_magnification", "number", []),
            loupeMouseDown: c("rs_loupe_mouse_down", null, ["number", "number"]),
            loupeMouseMove: c("rs_loupe_mouse_move", null, ["number", "number"]),
            loupeMouseUp: c("rs_loupe_mouse_up", null, ["number", "number"])
        };
    }

    var MAX_ZOOM = RuleAddress.MAX_ZOOM;

    // The most device pixels the rule's canvas may have: the model's picture, its RGBA copy and
    // the canvas each hold them, and every key redraws them all. At 1280 × 800 that is zoom 4 at
    // a pixel ratio of 1, zoom 2 at a ratio of 2; a ratio of 4 keeps the fitted rule.
    var MOST_DEVICE_PIXELS = 1164 * 539 * 4 * 4;

    // How far from the cursor's frame a finger still takes it, and how far a finger goes before
    // its way tells a drag from a scroll, in CSS pixels.
    var TOUCH_REACH = 6;
    var TOUCH_SLOP = 4;

    // The least height, in CSS pixels, that a zoomed rule's box keeps for the element it leaves
    // on the screen, and the room kept under that element.
    var LEAST_BOX_HEIGHT = 120;
    var ROOM_UNDER_KEPT = 8;

    // Puts the w x h RGBA pixels at `start` in the module's heap on `canvas`, sized to them.
    function putPixels(module, canvas, start, w, h) {
        if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
        }
        if (w > 0 && h > 0) {
            // A copy: the heap may move when the module grows its memory.
            var bytes = new Uint8ClampedArray(module.HEAPU8.subarray(start, start + w * h * 4));
            canvas.getContext("2d").putImageData(new ImageData(bytes, w, h), 0, 0);
        }
    }

    // A modifier key's state as the C functions take it.
    function flag(held) {
        return held ? 1 : 0;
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
        var api = bind(module);
        var program = null;
        var fit = 1;
        var loupe = options.loupe || null;
        var loupeMagnification = 3;
        // The page's own magnification, 1 to MAX_ZOOM times the fitted rule: the one asked for,
        // and the one shown, which greatestZoom() may hold lower.
        var wantedZoom = 1;
        var zoom = 1;
        // Whether the next zoomed picture puts the hairline in the box's middle.
        var centreHairline = true;
        // The device size the canvas was last given, its CSS size and its nudge onto the grid.
        var sized = {};
        var shownPaints = -1;
        // While a pointer holds the rule: its id, the x and Shift state of its last press or move,
        // the offset from a finger to where it gripped, and a finger's press that still waits.
        var drag = null;
        // The kind of pointer that last pressed: a finger's double tap is no double click.
        var lastPointer = "mouse";
        var shownWords = null;
        // Two updates a second at most: enough to follow a drag, few enough to be heard out.
        var say = LiveWords.throttled(options.words, 500);
        // What a zoomed rule must leave on the screen with it, named by the box's
        // data-keep-in-view: the practice's answer, which the learner gives while setting.
        var keptInView = document.getElementById(box.getAttribute("data-keep-in-view") || "");

        // The CSS width the rule may take; never wider than its own size, so a wide window keeps
        // the desktop's layout and only a narrow one shrinks it.
        function fitFactor() {
            var available = box.clientWidth;
            return available > 0 ? Math.min(1, available / program.width) : 1;
        }

        // Sets the canvas's CSS size to w x h device pixels and puts its corner on a device
        // pixel. Only then is one canvas pixel one screen pixel: at a ratio like 1.1 or 2.625 the
        // layout's own rounding of w / dpr and of the corner's place may take or add one.
        function fitToDevicePixels(w, h) {
            var dpr = window.devicePixelRatio || 1;
            if (sized.w !== w || sized.h !== h || sized.dpr !== dpr) {
                sized = { w: w, h: h, dpr: dpr, cssW: w / dpr, cssH: h / dpr, dx: 0, dy: 0 };
                canvas.style.width = sized.cssW + "px";
                canvas.style.height = sized.cssH + "px";
            }
            // In page coordinates, which scrolling leaves as they are.
            var rect = canvas.getBoundingClientRect();
            var left = (rect.left + window.scrollX - sized.dx) * dpr;
            var top = (rect.top + window.scrollY - sized.dy) * dpr;
            var dx = (Math.round(left) - left) / dpr;
            var dy = (Math.round(top) - top) / dpr;
            if (dx !== sized.dx || dy !== sized.dy) {
                sized.dx = dx;
                sized.dy = dy;
                canvas.style.left = dx + "px";
                canvas.style.top = dy + "px";
            }
        }

        // Where the browser reports the device pixels it gave the canvas, a size it laid out one
        // off is corrected by that pixel.
        function watchDevicePixels() {
            if (typeof ResizeObserver !== "function") return;
            var observer = new ResizeObserver(function (entries) {
                var box = entries[entries.length - 1].devicePixelContentBoxSize;
                if (!box || !box[0] || !sized.w) return;
                var dw = sized.w - box[0].inlineSize;
                var dh = sized.h - box[0].blockSize;
                // A correction that did not take is not repeated: the observer would loop. More
                // than a pixel off is no rounding but a box in other units, as under emulation.
                if ((dw === 0 && dh === 0) || sized.corrected || Math.abs(dw) > 1 || Math.abs(dh) > 1) return;
                sized.corrected = true;
                sized.cssW += dw / sized.dpr;
                sized.cssH += dh / sized.dpr;
                canvas.style.width = sized.cssW + "px";
                canvas.style.height = sized.cssH + "px";
            });
            try {
                observer.observe(canvas, { box: "device-pixel-content-box" });
            } catch (e) {
                // A browser without that box: the rounding above has to do.
            }
        }

        // Copies the model's last picture into the canvas, sized so that one canvas pixel is one
        // device pixel: the browser then has nothing to resample.
        function show() {
            var w = api.width();
            var h = api.height();
            putPixels(module, canvas, api.pixels(), w, h);
            fitToDevicePixels(w, h);
            shownPaints = api.paintCount();
            keepHairlineInView();
            showLoupe();
            describeSetting();
            onShow();
        }

        // The greatest zoom whose canvas keeps within MOST_DEVICE_PIXELS, 1 at the least.
        function greatestZoom() {
            var fitted = fitFactor() * (window.devicePixelRatio || 1);
            var most = Math.sqrt(MOST_DEVICE_PIXELS / (program.width * program.height)) / fitted;
            return Math.max(1, Math.min(MAX_ZOOM, Math.floor(most + 1e-9)));
        }

        // The rule's device pixels to a logical one.
        function deviceScale() {
            return fit * zoom * (window.devicePixelRatio || 1);
        }

        // Draws the loupe's strip afresh for the picture just shown: as wide as the rule's box
        // shows the rule, at its magnification of the rule's device scale, as high as the module
        // lets it be in the window.
        function showLoupe() {
            if (!loupe || loupe.hidden) return;
            var dpr = window.devicePixelRatio || 1;
            var cssWidth = Math.min(box.clientWidth, program.width * fit * zoom);
            var w = Math.max(1, Math.floor(cssWidth * dpr));
            api.loupePaint(w, window.innerHeight * dpr, loupeMagnification, fit * dpr);
            putPixels(module, loupe, api.loupePixels(), api.loupeWidth(), api.loupeHeight());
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

        // The slider's value for assistive technology: the hairline's x, and the setting in
        // words, which are also spoken whenever they change after the first picture.
        function describeSetting() {
            // ARIA wants the value within its range; the words tell where an address put it beyond.
            var x = Math.min(Math.max(api.hairlineX(), api.hairlineMin()), api.hairlineMax());
            canvas.setAttribute("aria-valuenow", String(x));
            var words = api.settingText();
            if (words === shownWords) return;
            canvas.setAttribute("aria-valuetext", words);
            if (shownWords !== null) say(words);
            shownWords = words;
        }

        function rescale() {
            fit = fitFactor();
            var shown = zoom;
            zoom = Math.min(wantedZoom, greatestZoom());
            if (zoom !== shown) centreHairline = true;
            // Wider than the window, the rule scrolls sideways in its box; only then, as the
            // box's clipping would also cut off the focus ring.
            box.classList.toggle("zoomed", zoom > 1);
            var r = fit * zoom * (window.devicePixelRatio || 1);
            api.setScale(r);
            canvas.setAttribute("data-least-pen", String(api.setLeastPen(window.devicePixelRatio || 1)));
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

        // Makes `name`'s rule the one shown, in its start setting; its first words are not spoken.
        function use(name) {
            program = PROGRAMS[name];
            drag = null;
            centreHairline = true;
            shownWords = null;
            api.create(program.id);
            // The box a region of the page under the rule's name, for a screen reader's way there.
            box.setAttribute("aria-label", api.ruleName());
            canvas.setAttribute("aria-label", api.ruleName());
            canvas.setAttribute("aria-valuemin", String(api.hairlineMin()));
            canvas.setAttribute("aria-valuemax", String(api.hairlineMax()));
        }

        // Client coordinates to the model's logical pixels, as the desktop window would report them.
        function logical(event) {
            var rect = canvas.getBoundingClientRect();
            return {
                x: Math.floor((event.clientX - rect.left) / (fit * zoom)),
                y: Math.floor((event.clientY - rect.top) / (fit * zoom))
            };
        }

        // A drag repaints inside the model only when something moved.
        function afterInput() {
            if (api.paintCount() !== shownPaints) {
                show();
                onInput();
            }
        }

        // The press reaches the model; the focus follows it, so that the keys work after a
        // click or a tap.
        function press(x, y) {
            canvas.focus({ preventScroll: true, focusVisible: false });
            beforeInput();
            try {
                canvas.setPointerCapture(drag.pointerId);
            } catch (e) {
                // A pointer that is already gone cannot be captured; its events still arrive here.
            }
            api.mouseDown(x, y);
            afterInput();
        }

        // A finger's press waits for its first moves: up or down the page scrolls, across it
        // drags. It grips the cursor's frame from a fingertip away; its moves keep that offset,
        // so the cursor does not jump to the finger.
        function touchDown(event) {
            var p = logical(event);
            api.touchGrip(p.x, p.y, Math.ceil(TOUCH_REACH / fit));
            var grip = { x: api.gripX(), y: api.gripY() };
            drag = { pointerId: event.pointerId, x: grip.x, shift: false, offset: grip.x - p.x,
                     waiting: { clientX: event.clientX, clientY: event.clientY,
                                press: function () { press(grip.x, grip.y); } } };
        }

        // Ends the drag under way as a release where its last press or move was: the browser
        // may take the pointer without a release (a second finger, a lost capture, a button let
        // go outside the window), and the next press must grab afresh.
        function endDrag() {
            var last = drag;
            drag = null;
            if (!last || last.waiting) return;
            if (last.inLoupe) {
                api.loupeMouseUp(last.x, flag(last.shift));
            } else {
                api.mouseUp(last.x, flag(last.shift));
            }
            afterInput();
        }

        // Whether `event` belongs to the drag under way in the rule (inLoupe false) or the loupe.
        function ofDrag(event, inLoupe) {
            return drag !== null && !drag.inLoupe === !inLoupe && event.pointerId === drag.pointerId;
        }

        // A press by the pointer that holds a drag means its release never arrived.
        function endStaleDrag(event) {
            if (drag && event.pointerId === drag.pointerId) endDrag();
        }

        // A mouse that moves with no button held was let go where the page did not hear it.
        function releasedUnheard(event) {
            return event.pointerType === "mouse" && event.buttons === 0;
        }

        function onPointerDown(event) {
            lastPointer = event.pointerType;
            if (event.pointerType === "touch" && !event.isPrimary) {
                // A second finger makes the gesture the browser's: a drag ends where it is.
                endDrag();
                return;
            }
            endStaleDrag(event);
            if (drag || !event.isPrimary || event.button !== 0) return;
            if (event.pointerType === "touch") {
                touchDown(event);
                return;
            }
            // Cancelling the press also cancels its focus, which press() gives back; the ring is
            // for keyboard users.
            event.preventDefault();
            var p = logical(event);
            drag = { pointerId: event.pointerId, x: p.x, shift: event.shiftKey, offset: 0 };
            press(p.x, p.y);
        }

        // Whether a waiting finger has decided: false while it is still, or when it goes up or
        // down, which is the page's scroll.
        function decided(event) {
            var waiting = drag.waiting;
            var dx = Math.abs(event.clientX - waiting.clientX);
            var dy = Math.abs(event.clientY - waiting.clientY);
            if (dx < TOUCH_SLOP && dy < TOUCH_SLOP) return false;
            if (dy > dx) {
                drag = null;
                return false;
            }
            drag.waiting = null;
            waiting.press();
            return true;
        }

        function onPointerMove(event) {
            if (!ofDrag(event, false)) return;
            if (releasedUnheard(event)) {
                endDrag();
                return;
            }
            if (drag.waiting && !decided(event)) return;
            event.preventDefault();
            // One move per frame the system coalesced, so a fast drag follows the same path.
            var moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
            if (moves.length === 0) moves = [event];
            for (var i = 0; i < moves.length; i++) {
                drag.x = logical(moves[i]).x + drag.offset;
                drag.shift = moves[i].shiftKey;
                api.mouseMove(drag.x, flag(drag.shift));
            }
            afterInput();
        }

        function onPointerUp(event) {
            if (!ofDrag(event, false)) return;
            var last = drag;
            // A tap: pressed and let go where it landed.
            if (last.waiting) last.waiting.press();
            drag = null;
            api.mouseUp(last.waiting ? last.x : logical(event).x + last.offset, flag(event.shiftKey));
            afterInput();
        }

        // A pointer in the loupe, in its logical pixels: the rule's device scale, unmagnified.
        function loupePoint(event) {
            var rect = loupe.getBoundingClientRect();
            return {
                x: Math.floor((event.clientX - rect.left) / (fit * zoom)),
                y: Math.floor((event.clientY - rect.top) / (fit * zoom))
            };
        }

        // The press in the loupe reaches the rule where the strip shows it; the focus goes to
        // the rule, as after a press on it.
        function pressLoupe(x, y) {
            canvas.focus({ preventScroll: true, focusVisible: false });
            beforeInput();
            try {
                loupe.setPointerCapture(drag.pointerId);
            } catch (e) {
                // As on the rule: its events still arrive.
            }
            api.loupeMouseDown(x, y);
            afterInput();
        }

        // Where a finger at loupe point p grips: as on the rule, the cursor's frame from a
        // fingertip away, found on the rule and brought back into the loupe's pixels, of which
        // a magnification's worth make one of the rule's.
        function loupeGrip(p) {
            var m = api.loupeMagnification();
            var left = api.loupeLeft();
            var top = api.loupeTop();
            var ruleX = left + Math.floor(p.x / m);
            var ruleY = top + Math.floor(p.y / m);
            api.touchGrip(ruleX, ruleY, Math.ceil(TOUCH_REACH / (fit * zoom * m)));
            return { x: p.x + (api.gripX() - ruleX) * m, y: p.y + (api.gripY() - ruleY) * m };
        }

        // A drag in the loupe is the finer grip on what the rule shows under it. A finger waits
        // as on the rule: up or down the page scrolls.
        function onLoupeDown(event) {
            endStaleDrag(event);
            if (drag || !event.isPrimary || event.button !== 0) return;
            var p = loupePoint(event);
            if (event.pointerType === "touch") {
                var grip = loupeGrip(p);
                drag = { pointerId: event.pointerId, x: grip.x, shift: false, offset: grip.x - p.x, inLoupe: true,
                         waiting: { clientX: event.clientX, clientY: event.clientY,
                                    press: function () { pressLoupe(grip.x, grip.y); } } };
                return;
            }
            event.preventDefault();
            drag = { pointerId: event.pointerId, x: p.x, shift: event.shiftKey, offset: 0, inLoupe: true };
            pressLoupe(p.x, p.y);
        }

        function onLoupeMove(event) {
            if (!ofDrag(event, true)) return;
            if (releasedUnheard(event)) {
                endDrag();
                return;
            }
            if (drag.waiting && !decided(event)) return;
            event.preventDefault();
            drag.x = loupePoint(event).x + drag.offset;
            drag.shift = event.shiftKey;
            api.loupeMouseMove(drag.x, flag(drag.shift));
            afterInput();
        }

        function onLoupeUp(event) {
            if (!ofDrag(event, true)) return;
            var last = drag;
            if (last.waiting) last.waiting.press();
            drag = null;
            api.loupeMouseUp(last.waiting ? last.x : loupePoint(event).x + last.offset, flag(event.shiftKey));
            afterInput();
        }

        // Where a cancel happens is the browser's guess (some say 0, 0), and a lost capture has
        // no place: the drag ends where the last move left it. A finger still waiting was never
        // pressed: the browser scrolls or zooms.
        function onPointerGone(event) {
            if (ofDrag(event, false) || ofDrag(event, true)) endDrag();
        }

        // A key the model takes is the page's alone, even one it ignores during a drag: arrows,
        // pages, Home and End would otherwise scroll the page.
        function onKeyDown(event) {
            var key = RULE_KEYS[event.key];
            // Cmd with an arrow is the browser's on a Mac, as Alt with an arrow is elsewhere.
            if (key === undefined || event.metaKey) return;
            beforeInput();
            if (!api.key(key, flag(event.shiftKey), flag(event.ctrlKey), flag(event.altKey))) return;
            event.preventDefault();
            afterInput();
        }

        // Moving the window to a screen with another pixel ratio need not resize it.
        function watchPixelRatio() {
            if (!window.matchMedia) return;
            var query = window.matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
            query.addEventListener("change", function () {
                rescale();
                watchPixelRatio();
            }, { once: true });
        }

        canvas.addEventListener("pointerdown", onPointerDown);
        canvas.addEventListener("pointermove", onPointerMove);
        canvas.addEventListener("pointerup", onPointerUp);
        canvas.addEventListener("pointercancel", onPointerGone);
        canvas.addEventListener("lostpointercapture", onPointerGone);
        canvas.addEventListener("keydown", onKeyDown);
        if (loupe) {
            loupe.addEventListener("pointerdown", onLoupeDown);
            loupe.addEventListener("pointermove", onLoupeMove);
            loupe.addEventListener("pointerup", onLoupeUp);
            loupe.addEventListener("pointercancel", onPointerGone);
            loupe.addEventListener("lostpointercapture", onPointerGone);
        }
        window.addEventListener("resize", function () { rescale(); });
        watchPixelRatio();
        watchDevicePixels();
        // A task of more lines, the readings shown: the kept element may move.
        if (keptInView && typeof ResizeObserver === "function") {
            new ResizeObserver(function () { limitHeight(); }).observe(keptInView.parentElement);
        }

        return {
            api: api,
            use: use,
            program: function () { return program; },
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
            dragging: function () { return drag !== null; },
            lastPointer: function () { return lastPointer; }
        };
    }

    // The C/D rule's readings and task line as its model last wrote them.
    function showReadings(api, table, taskLine) {
        for (var row = 0; row < 4; row++) {
            for (var column = 0; column < 3; column++) {
                table.rows[row].cells[column].textContent = api.cell(column, row);
            }
        }
        taskLine.textContent = api.taskLine();
    }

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

    // The texts `names` (space-separated) names, joined by a space.
    function joinedTexts(names, lookup) {
        return names.split(" ").map(function (name) {
            var text = lookup(name);
            if (!text) throw new Error("the module has no text named " + name);
            return text;
        }).join(" ");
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
            var text = lookup(element.getAttribute(attribute));
            if (!text) throw new Error("the module has no text named " + element.getAttribute(attribute));
            element.setAttribute("aria-label", text);
            element.title = text;
            element.hidden = false;
        });
    }

    // Gives each element that names a text in `attribute` that text as its accessible name: a
    // region or a table whose name is not shown.
    function showNames(attribute, lookup) {
        document.querySelectorAll("[" + attribute + "]").forEach(function (element) {
            var text = lookup(element.getAttribute(attribute));
            if (!text) throw new Error("the module has no text named " + element.getAttribute(attribute));
            element.setAttribute("aria-label", text);
        });
    }

    // Runs `start` with the module once it has arrived, which ends the rule's loading state, or
    // shows the page's failure notice instead: the module's script or wasm may be missing,
    // refused or broken, or the page may fail on it, which then reaches the console as well.
    function load(start) {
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
                start(module);
            } catch (error) {
                fail();
                throw error;
            }
        }, fail);
    }

    return { PROGRAMS: PROGRAMS, create: create, showReadings: showReadings, showTexts: showTexts,
             showLabels: showLabels, showNames: showNames, load: load };
})();
