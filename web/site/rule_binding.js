// SPDX-License-Identifier: MIT
// The module's C functions for the rule on a page, wrapped for JavaScript: its picture, its
// mouse, touch and key calls, its loupe, its words and a school rule's turn of the slide.
var RuleBinding = (function () {
    "use strict";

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
            rowCount: c("rs_row_count", "number", []),
            turnSlide: c("rs_turn_slide", null, []),
            slideTurned: c("rs_slide_turned", "number", []),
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

    // A modifier key's state as the C functions take it.
    function flag(held) {
        return held ? 1 : 0;
    }

    return { bind: bind, flag: flag };
})();
