// SPDX-License-Identifier: MIT
// The worksheet in the address fragment: a series "#kind=mul&level=2&seed=42&count=8" (reading
// on CF with "&scale=CF"), or tasks written out, "#tasks=2,3·3,4;7,2:2,4". A teacher prints the
// same sheet again from the same link.
var WorksheetAddress = (function () {
    "use strict";

    var DEFAULT_COUNT = 8;

    // Nineteen digits at most always fit the module's 64-bit seed.
    function readSeed(text) {
        return typeof text === "string" && /^[0-9]{1,19}$/.test(text) ? text : null;
    }

    // seed null where the address has none the module can use; tasks null for a series.
    function parse(hash) {
        var f = RuleAddress.fields(hash);
        return {
            tasks: typeof f.tasks === "string" ? f.tasks : null,
            kind: f.kind || "",
            scale: f.scale || "",
            level: RuleAddress.readInt32(f.level, 1),
            seed: readSeed(f.seed),
            count: RuleAddress.readInt32(f.count, DEFAULT_COUNT)
        };
    }

    function format(state) {
        if (state.tasks !== null) return "#tasks=" + encodeURIComponent(state.tasks);
        var parts = ["kind=" + encodeURIComponent(state.kind)];
        if (state.scale) parts.push("scale=" + encodeURIComponent(state.scale));
        parts.push("level=" + state.level, "seed=" + state.seed, "count=" + state.count);
        return "#" + parts.join("&");
    }

    return { parse: parse, format: format };
})();
