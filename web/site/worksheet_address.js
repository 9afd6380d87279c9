// SPDX-License-Identifier: MIT
// The worksheet in the address fragment: a series "#kind=mul&level=2&seed=42&count=8" (reading
// on CF with "&scale=CF"), or tasks written out, "#tasks=2,3·3,4;7,2:2,4". A teacher prints the
// same sheet again from the same link.
var WorksheetAddress = (function () {
    "use strict";

    var DEFAULT_COUNT = 8;

    // seed null where the address has none; tasks null for a series; refusal the name of the
    // page text saying why the address is not followed, null where it is.
    function parse(hash) {
        var f = RuleAddress.fields(hash);
        var tasks = typeof f.tasks === "string" ? f.tasks : null;
        var seed = RuleAddress.seedField(f);
        var refusal = RuleAddress.hasControlCharacter(hash) ? "AddressControlRefused"
            : tasks === null && seed.refused ? "AddressSeedRefused"
            : null;
        return {
            tasks: tasks,
            kind: f.kind || "",
            scale: f.scale || "",
            level: RuleAddress.readInt32(f.level, 1),
            seed: seed.value,
            count: RuleAddress.readInt32(f.count, DEFAULT_COUNT),
            refusal: refusal
        };
    }

    // The seed as typed, so that one the page cannot read is refused where the address is
    // followed.
    function format(state) {
        if (state.tasks !== null) return "#tasks=" + encodeURIComponent(state.tasks);
        var parts = ["kind=" + encodeURIComponent(state.kind)];
        if (state.scale) parts.push("scale=" + encodeURIComponent(state.scale));
        parts.push("level=" + state.level, "seed=" + encodeURIComponent(state.seed),
                   "count=" + state.count);
        return "#" + parts.join("&");
    }

    return { parse: parse, format: format };
})();
