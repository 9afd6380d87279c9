// SPDX-License-Identifier: MIT
// The practice's series and task in the address fragment, "#kind=mul&level=2&seed=42&task=3",
// for reading on CF "#kind=read&scale=CF&level=1&seed=7&task=1": a teacher hands a class one
// link. The rule's view follows as on the rule pages ("&zoom=2&loupe=1"). As with the rule's
// address, a part that cannot be read falls back on its own.
var PracticeAddress = (function () {
    "use strict";

    // Nineteen digits at most always fit the module's 64-bit seed.
    function readSeed(text) {
        return typeof text === "string" && /^[0-9]{1,19}$/.test(text) ? text : null;
    }

    // kind and scale as written, for the page to match against the kinds the module offers;
    // seed null where the address has none it can use.
    function parse(hash) {
        var f = RuleAddress.fields(hash);
        return {
            kind: f.kind || "",
            scale: f.scale || "",
            level: RuleAddress.readInt32(f.level, 1),
            seed: readSeed(f.seed),
            task: RuleAddress.readInt32(f.task, 1),
            view: RuleAddress.parseView(f)
        };
    }

    function format(state) {
        var parts = ["kind=" + encodeURIComponent(state.kind)];
        if (state.scale) parts.push("scale=" + encodeURIComponent(state.scale));
        parts.push("level=" + state.level, "seed=" + state.seed, "task=" + state.task);
        return "#" + parts.concat(RuleAddress.formatView(state.view)).join("&");
    }

    return { parse: parse, format: format };
})();
