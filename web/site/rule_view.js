// SPDX-License-Identifier: MIT
// The rule on a page: the model from rechenstab.js drawn 1:1 into device pixels, pointer and key
// input turned into the desktop's mouse and key calls, and the setting told to screen readers as
// a slider's value. The pages around it decide what else a change means.
var RuleView = (function () {
    "use strict";

    var PROGRAMS = {
        sliderule: { id: 0, width: 1164, height: 539, hasLinear: true, hasPanel: true },
        foldedrule: { id: 1, width: 911, height: 428, hasLinear: false, hasPanel: false }
    };

    // The model's key codes, by KeyboardEvent.key.
    var RULE_KEYS = { ArrowLeft: 0, ArrowRight: 1, Home: 2, End: 3 };

    function bind(module) {
        var c = function (name, ret, args) { return module.cwrap(name, ret, args); };
        return {
            create: c("rs_create", null, ["number"]),
            setScale: c("rs_set_scale", null, ["number"]),
            setMode: c("rs_set_mode", null, ["number"]),
            setPosition: c("rs_set_position", null, ["number", "number"]),
            paint: c("rs_paint", null, []),
            paintCount: c("rs_paint_count", "number", []),
            mouseDown: c("rs_mouse_down", null, ["number", "number"]),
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
            settingText: c("rs_setting_text", "string", [])
        };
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
        var shownPaints = -1;
        // While a pointer holds the rule: its id, and the x and Shift state of its last press or move.
        var drag = null;
        var shownWords = null;
        // Two updates a second at most: enough to follow a drag, few enough to be heard out.
        var say = LiveWords.throttled(options.words, 500);

        // The CSS width the rule may take; never wider than its own size, so a wide window keeps
        // the desktop's layout and only a narrow one shrinks it.
        function fitFactor() {
            var available = box.clientWidth;
            return available > 0 ? Math.min(1, available / program.width) : 1;
        }

        // Copies the model's last picture into the canvas, sized so that one canvas pixel is one
        // device pixel: the browser then has nothing to resample.
        function show() {
            var dpr = window.devicePixelRatio || 1;
            var w = api.width();
            var h = api.height();
            if (canvas.width !== w || canvas.height !== h) {
                canvas.width = w;
                canvas.height = h;
            }
            canvas.style.width = w / dpr + "px";
            canvas.style.height = h / dpr + "px";
            if (w > 0 && h > 0) {
                var start = api.pixels();
                // A copy: the heap may move when the module grows its memory.
                var bytes = new Uint8ClampedArray(module.HEAPU8.subarray(start, start + w * h * 4));
                canvas.getContext("2d").putImageData(new ImageData(bytes, w, h), 0, 0);
            }
            shownPaints = api.paintCount();
            describeSetting();
            onShow();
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
            var r = fit * (window.devicePixelRatio || 1);
            api.setScale(r);
            canvas.setAttribute("data-scale", String(r));
            api.paint();
            show();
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
            shownWords = null;
            api.create(program.id);
            canvas.setAttribute("aria-label", api.ruleName());
            canvas.setAttribute("aria-valuemin", String(api.hairlineMin()));
            canvas.setAttribute("aria-valuemax", String(api.hairlineMax()));
        }

        // Client coordinates to the model's logical pixels, as the desktop window would report them.
        function logical(event) {
            var rect = canvas.getBoundingClientRect();
            return {
                x: Math.floor((event.clientX - rect.left) / fit),
                y: Math.floor((event.clientY - rect.top) / fit)
            };
        }

        // A drag repaints inside the model only when something moved.
        function afterInput() {
            if (api.paintCount() !== shownPaints) {
                show();
                onInput();
            }
        }

        function onPointerDown(event) {
            if (drag || !event.isPrimary || event.button !== 0) return;
            event.preventDefault();
            // Cancelling the press also cancels its focus, yet the keys should work after a
            // click; the ring is for keyboard users.
            canvas.focus({ preventScroll: true, focusVisible: false });
            beforeInput();
            var p = logical(event);
            drag = { pointerId: event.pointerId, x: p.x, shift: event.shiftKey };
            try {
                canvas.setPointerCapture(event.pointerId);
            } catch (e) {
                // A pointer that is already gone cannot be captured; its events still arrive here.
            }
            api.mouseDown(p.x, p.y);
            afterInput();
        }

        function onPointerMove(event) {
            if (!drag || event.pointerId !== drag.pointerId) return;
            event.preventDefault();
            // One move per frame the system coalesced, so a fast drag follows the same path.
            var moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
            if (moves.length === 0) moves = [event];
            for (var i = 0; i < moves.length; i++) {
                drag.x = logical(moves[i]).x;
                drag.shift = moves[i].shiftKey;
                api.mouseMove(drag.x, flag(drag.shift));
            }
            afterInput();
        }

        function onPointerUp(event) {
            if (!drag || event.pointerId !== drag.pointerId) return;
            drag = null;
            api.mouseUp(logical(event).x, flag(event.shiftKey));
            afterInput();
        }

        // Where a cancel happens is the browser's guess (some say 0, 0): the drag ends where the
        // last move left it.
        function onPointerCancel(event) {
            if (!drag || event.pointerId !== drag.pointerId) return;
            var last = drag;
            drag = null;
            api.mouseUp(last.x, flag(last.shift));
            afterInput();
        }

        // A key the model takes is the page's alone, even one it ignores during a drag: arrows,
        // Home and End would otherwise scroll the page.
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
        canvas.addEventListener("pointercancel", onPointerCancel);
        canvas.addEventListener("keydown", onKeyDown);
        window.addEventListener("resize", function () { rescale(); });
        watchPixelRatio();

        return {
            api: api,
            use: use,
            program: function () { return program; },
            rescale: rescale,
            place: place,
            dragging: function () { return drag !== null; }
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

    // Fills each element that names texts in `attribute` with them, joined by a space, and shows
    // it: the help means nothing without the rule, so it stays hidden until the texts are in.
    function showTexts(attribute, lookup) {
        document.querySelectorAll("[" + attribute + "]").forEach(function (element) {
            var names = element.getAttribute(attribute).split(" ");
            element.textContent = names.map(function (name) {
                var text = lookup(name);
                if (!text) throw new Error("the module has no text named " + name);
                return text;
            }).join(" ");
            element.hidden = false;
        });
    }

    // Runs `start` with the module, or shows the page's failure notice: rechenstab.js may be
    // missing altogether, or its wasm refused.
    function load(start) {
        var fail = function () { document.getElementById("failure").hidden = false; };
        if (typeof Rechenstab === "function") {
            Rechenstab().then(start, fail);
        } else {
            fail();
        }
    }

    return { PROGRAMS: PROGRAMS, create: create, showReadings: showReadings, showTexts: showTexts,
             load: load };
})();
