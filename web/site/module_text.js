// SPDX-License-Identifier: MIT
// The module's C functions wrapped as cwrap wraps them, but with each text handed over on the
// heap: cwrap copies a text onto the module's small stack, which a pasted megabyte overruns,
// and the C side would end a text at its first NUL. A text longer than the module's limit, or
// one holding a NUL, never reaches the module: the call throws a ModuleText.Refused whose words
// say why, and the module stays as it was.
var ModuleText = (function () {
    "use strict";

    function Refused(words) {
        this.name = "Refused";
        this.message = words;
        this.words = words;
    }
    Refused.prototype = Object.create(Error.prototype);
    Refused.prototype.constructor = Refused;

    function create(module) {
        // allocateUTF8 is this emscripten's name for stringToNewUTF8: malloc'd, NUL-ended UTF-8.
        function call(name, ret, types, args) {
            var pointers = [];
            try {
                var values = args.map(function (value, i) {
                    if (types[i] !== "string") return value;
                    if (value === null || value === undefined) return 0;
                    var pointer = module.allocateUTF8(String(value));
                    pointers.push(pointer);
                    return pointer;
                });
                var numbers = types.map(function (type) { return type === "string" ? "number" : type; });
                return module.ccall(name, ret, numbers, values);
            } finally {
                pointers.forEach(function (pointer) { module._free(pointer); });
            }
        }

        var pageText = function (name) { return call("rs_rule_text", "string", ["string"], [name]); };
        var maxLength = call("rs_max_text_length", "number", [], []);

        // The refusal's words for `value`, null for a text the module may have.
        function fault(value) {
            if (typeof value !== "string") return null;
            if (value.length > maxLength) return pageText("TextTooLong");
            if (value.indexOf("\u0000") >= 0) return pageText("TextControlRefused");
            return null;
        }

        function wrap(name, ret, types) {
            return function () {
                var args = Array.prototype.slice.call(arguments);
                args.forEach(function (value, i) {
                    var words = types[i] === "string" ? fault(value) : null;
                    if (words) throw new Refused(words);
                });
                return call(name, ret, types, args);
            };
        }

        return { wrap: wrap, maxLength: maxLength, pageText: pageText };
    }

    return { create: create, Refused: Refused };
})();
