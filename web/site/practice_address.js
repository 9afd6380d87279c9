// SPDX-License-Identifier: MIT
// The practice's series and task in the address fragment, "#kind=mul&level=2&seed=42&task=3",
// for reading on CF "#kind=read&scale=CF&level=1&seed=7&task=1", on a school rule with its
// system first, "#system=darmstadt&kind=power&level=2&seed=42&task=1": a teacher hands a class
// one link. The rule's view follows as on the rule pages ("&zoom=2&loupe=1"). As with the rule's
// address, a kind, level or view part that cannot be read falls back on its own; a seed or task
// that cannot be read, or a control character, makes the whole address refused.
var PracticeAddress = (function () {
    "use strict";

    // 1 … maxTask in plain digits; null for anything else.
    function readTask(text, maxTask) {
        if (!/^[0-9]{1,10}$/.test(text)) return null;
        var number = Number(text);
        return number >= 1 && number <= maxTask ? number : null;
    }

    // kind, scale and system as written, for the page to match against the kinds the module
    // offers; the view read for the loupe of the rule `ruleOf(kind, scale, system)` returns
    // (RuleFacts); seed
    // null where the address has none; refusal the name of the page text saying why the
    // address is not followed, null where it is.
    function parse(hash, maxTask, ruleOf) {
        var f = RuleAddress.fields(hash);
        var seed = RuleAddress.seedField(f);
        var task = f.task === undefined ? 1 : readTask(f.task, maxTask);
        var refusal = RuleAddress.hasControlCharacter(hash) ? "AddressControlRefused"
            : seed.refused ? "AddressSeedRefused"
            : task === null ? "AddressTaskRefused"
            : null;
        var kind = f.kind || "";
        var scale = f.scale || "";
        var system = f.system || "";
        return {
            kind: kind,
            scale: scale,
            system: system,
            level: RuleAddress.readInt32(f.level, 1),
            seed: seed.value,
            task: task,
            view: RuleAddress.parseView(f, ruleOf(kind, scale, system)),
            refusal: refusal
        };
    }

    // The address of `state`, with those of its view's parts that differ from the usual view of
    // `rule`, the task's rule.
    function format(state, rule) {
        var parts = state.system ? ["system=" + encodeURIComponent(state.system)] : [];
        parts.push("kind=" + encodeURIComponent(state.kind));
        if (state.scale) parts.push("scale=" + encodeURIComponent(state.scale));
        parts.push("level=" + state.level, "seed=" + state.seed, "task=" + state.task);
        return "#" + parts.concat(RuleAddress.formatView(state.view, rule)).join("&");
    }

    return { parse: parse, format: format };
})();
