// SPDX-License-Identifier: MIT
// Mouse, pen and finger on the rule and on its loupe, turned into the desktop's mouse calls: a
// press, its moves and its release, in the model's logical pixels. A finger grips the cursor's
// frame from a fingertip away and waits for its way: across the rule it drags, up or down the
// page scrolls.
var RulePointer = (function () {
    "use strict";

    // How far from the cursor's frame a finger still takes it, and how far a finger goes before
    // its way tells a drag from a scroll, in CSS pixels.
    var TOUCH_REACH = 6;
    var TOUCH_SLOP = 4;

    var flag = RuleBinding.flag;

    // The pointers on `options.canvas` and, where there is one, `options.loupe`, for the rule of
    // `options.api` (a RuleBinding). `options.scale()` gives the view's { fit, zoom }: the CSS
    // pixels per logical pixel are their product. `beforeInput` runs before a press reaches the
    // model, `afterInput` after every call that may have moved the rule.
    function attach(options) {
        var canvas = options.canvas;
        var loupe = options.loupe;
        var api = options.api;
        var beforeInput = options.beforeInput;
        var afterInput = options.afterInput;
        // While a pointer holds the rule: its id, the x and Shift state of its last press or move,
        // the offset from a finger to where it gripped, and a finger's press that still waits.
        var drag = null;
        // The kind of pointer that last pressed: a finger's double tap is no double click.
        var lastPointer = "mouse";

        function cssPerLogical() {
            var scale = options.scale();
            return scale.fit * scale.zoom;
        }

        // Client coordinates over `element` (the rule or the loupe) to logical pixels, as the
        // desktop window would report them: the rule's device scale, unmagnified.
        function pointOn(element, event) {
            var rect = element.getBoundingClientRect();
            return {
                x: Math.floor((event.clientX - rect.left) / cssPerLogical()),
                y: Math.floor((event.clientY - rect.top) / cssPerLogical())
            };
        }
        function logical(event) { return pointOn(canvas, event); }
        function loupePoint(event) { return pointOn(loupe, event); }

        // A press on `element` reaches the model through `mouseDown`; the focus goes to the
        // rule, so that the keys work after a click or a tap, on the rule or in the loupe.
        function pressOn(element, mouseDown, x, y) {
            canvas.focus({ preventScroll: true, focusVisible: false });
            beforeInput();
            try {
                element.setPointerCapture(drag.pointerId);
            } catch (e) {
                // A pointer that is already gone cannot be captured; its events still arrive here.
            }
            mouseDown(x, y);
            afterInput();
        }
        function press(x, y) { pressOn(canvas, api.mouseDown, x, y); }
        function pressLoupe(x, y) { pressOn(loupe, api.loupeMouseDown, x, y); }

        // A finger's press waits for its first moves: up or down the page scrolls, across it
        // drags. It grips the cursor's frame from a fingertip away; its moves keep that offset,
        // so the cursor does not jump to the finger.
        function touchDown(event) {
            var p = logical(event);
            api.touchGrip(p.x, p.y, Math.ceil(TOUCH_REACH / options.scale().fit));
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

        // Where a finger at loupe point p grips: as on the rule, the cursor's frame from a
        // fingertip away, found on the rule and brought back into the loupe's pixels, of which
        // a magnification's worth make one of the rule's.
        function loupeGrip(p) {
            var m = api.loupeMagnification();
            var left = api.loupeLeft();
            var top = api.loupeTop();
            var ruleX = left + Math.floor(p.x / m);
            var ruleY = top + Math.floor(p.y / m);
            api.touchGrip(ruleX, ruleY, Math.ceil(TOUCH_REACH / (cssPerLogical() * m)));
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

        canvas.addEventListener("pointerdown", onPointerDown);
        canvas.addEventListener("pointermove", onPointerMove);
        canvas.addEventListener("pointerup", onPointerUp);
        canvas.addEventListener("pointercancel", onPointerGone);
        canvas.addEventListener("lostpointercapture", onPointerGone);
        if (loupe) {
            loupe.addEventListener("pointerdown", onLoupeDown);
            loupe.addEventListener("pointermove", onLoupeMove);
            loupe.addEventListener("pointerup", onLoupeUp);
            loupe.addEventListener("pointercancel", onPointerGone);
            loupe.addEventListener("lostpointercapture", onPointerGone);
        }

        return {
            dragging: function () { return drag !== null; },
            // A new rule is grabbed afresh: what held the old one is forgotten.
            forget: function () { drag = null; },
            lastPointer: function () { return lastPointer; }
        };
    }

    return { attach: attach };
})();
