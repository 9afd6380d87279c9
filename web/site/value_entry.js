// SPDX-License-Identifier: MIT
// The small field a digit, comma or point typed on the rule opens, as in the windows, so that a
// keyboard or screen-reader user sets the rule by value: Enter puts the hairline over the number
// on D, Shift+Enter on C, Ctrl+Enter C's left index over it on D, Ctrl+Shift+Enter C's right
// index. Esc closes it and gives the rule the focus back, as a set does; leaving it closes it
// where the focus went. A number the scale does not hold leaves it open, its text chosen. It is
// made when it opens and removed when it closes, so that screen readers meet it only then.
var ValueEntry = (function () {
    "use strict";

    // The character a key typed on the rule opens the field with: a comma for a point, as the
    // windows write the number; null for every other key.
    function opening(event) {
        if (event.ctrlKey || event.altKey || event.metaKey) return null;
        if (/^[0-9]$/.test(event.key)) return event.key;
        if (event.key === "," || event.key === ".") return ",";
        return null;
    }

    // rs_set_value's target for Enter with these modifiers.
    function targetOf(event) {
        if (event.ctrlKey) return event.shiftKey ? 3 : 2;
        return event.shiftKey ? 1 : 0;
    }

    // The field for the rule of `view` (a RuleView on `module`) in `canvas` inside `box`.
    function create(module, view, canvas, box) {
        var setValue = ModuleText.create(module).wrap("rs_set_value", "number", ["string", "number"]);
        var field = null;

        // Over the top right of the part of the rule the box shows, which scrolls when zoomed.
        function place() {
            var right = Math.min(canvas.offsetLeft + canvas.offsetWidth, box.scrollLeft + box.clientWidth);
            field.style.left = Math.max(box.scrollLeft, right - field.offsetWidth) + "px";
            field.style.top = box.scrollTop + "px";
        }

        function close(backToRule) {
            var closing = field;
            if (!closing) return;
            field = null;
            // The rule's focus first: the field's blur then finds it closed.
            if (backToRule) canvas.focus({ preventScroll: true });
            closing.remove();
        }

        function set(event) {
            var text = field.value;
            var done = view.input(function () {
                try {
                    return setValue(text, targetOf(event)) === 1;
                } catch (error) {
                    if (!(error instanceof ModuleText.Refused)) throw error;
                    return false;
                }
            });
            if (done) {
                close(true);
                return;
            }
            field.setAttribute("aria-invalid", "true");
            field.select();
        }

        function onFieldKey(event) {
            if (event.isComposing) return;
            if (event.key === "Escape") {
                // The field's alone: on the folded rule's page Esc would leave for the start page.
                event.preventDefault();
                event.stopPropagation();
                close(true);
            } else if (event.key === "Enter") {
                event.preventDefault();
                event.stopPropagation();
                set(event);
            }
        }

        function open(typed) {
            field = document.createElement("input");
            field.type = "text";
            field.className = "value-entry";
            field.inputMode = "decimal";
            field.autocomplete = "off";
            field.spellcheck = false;
            var name = view.api.ruleText("ValueEntryName");
            field.setAttribute("aria-label", name);
            field.placeholder = name;
            field.title = view.api.ruleText("ValueEntryHelp");
            field.value = typed;
            field.addEventListener("keydown", onFieldKey);
            field.addEventListener("input", function () { field.removeAttribute("aria-invalid"); });
            field.addEventListener("blur", function () { close(false); });
            box.appendChild(field);
            place();
            field.focus({ preventScroll: true });
        }

        // Like the rule's keys, not while a pointer drags it. The key's own character would
        // follow the focus into the field: the field starts with it instead.
        canvas.addEventListener("keydown", function (event) {
            var typed = opening(event);
            if (typed === null || field || view.dragging()) return;
            event.preventDefault();
            open(typed);
        });
    }

    return { create: create };
})();
