// SPDX-License-Identifier: MIT
// The rule's setting in the address fragment, e.g. "#mode=log&slide=325&cursor=150&panel=1",
// on a school rule "#system=darmstadt&slide=325&cursor=150&panel=1&turned=1", with the view's
// parts that every page with a rule keeps: "&zoom=2" for a rule shown larger
// than the window, "&loupe=1&magnification=4" for the loupe where it was shown or hidden or
// magnified by hand, "&embed=1" for the page in another site's frame (embed.js).
// Whatever cannot be read falls back to that value's default on its own, without a word:
// an address is something people type, paste and share, and a bad part should not cost the rest.
// The practice and the worksheet refuse, with words, what would give a class other tasks than
// the link promised: a seed they cannot read, a control character.
var RuleAddress = (function () {
    "use strict";

    var INT32_MIN = -2147483648;
    var INT32_MAX = 2147483647;
    // The page's magnifications: 1 fits the rule to the window. The loupe's are the rule's own
    // (RuleFacts).
    var MAX_ZOOM = 4;

    // Plain decimal integers only: "1e3", "0x10", " 5" or "5.0" are not positions anyone wrote.
    function readInt32(text, fallback) {
        if (typeof text !== "string" || !/^[+-]?[0-9]{1,10}$/.test(text)) return fallback;
        var value = Number(text);
        return value >= INT32_MIN && value <= INT32_MAX ? value : fallback;
    }

    function readFlag(text, fallback) {
        return text === "1" ? true : text === "0" ? false : fallback;
    }

    // The address's key=value parts, decoded. A value with a stray "%" stays as written, so that
    // its reader refuses it rather than never seeing it; a key with one is no part at all.
    function parts(hash) {
        var found = [];
        String(hash || "").replace(/^#/, "").split("&").forEach(function (part) {
            var eq = part.indexOf("=");
            if (eq <= 0) return;
            var key, value = part.slice(eq + 1);
            try {
                key = decodeURIComponent(part.slice(0, eq));
            } catch (e) {
                return;
            }
            try {
                value = decodeURIComponent(value);
            } catch (e) {
                // kept as written
            }
            found.push({ key: key, value: value });
        });
        return found;
    }

    // Only the first occurrence of a key counts, so an appended duplicate cannot override it.
    function fields(hash) {
        var found = {};
        parts(hash).forEach(function (part) {
            if (!Object.prototype.hasOwnProperty.call(found, part.key)) found[part.key] = part.value;
        });
        return found;
    }

    // A control character ("%00", "%0A", "%7F" …) anywhere in the address: the module's texts
    // end at a NUL, so such an address would be followed as one cut short.
    function hasControlCharacter(hash) {
        return parts(hash).some(function (part) {
            return /[\u0000-\u001f\u007f-\u009f]/.test(part.key + part.value);
        });
    }

    // A seed as the module reads it: 1 to 20 decimal digits for a number 0 … 2^64 − 1, as
    // written; null for anything else.
    var MAX_SEED = "18446744073709551615";
    function readSeed(text) {
        if (typeof text !== "string" || !/^[0-9]{1,20}$/.test(text)) return null;
        return text.length < MAX_SEED.length || text <= MAX_SEED ? text : null;
    }

    // The seed in the fields `f` of an address: its value, null where there is none, and
    // whether it is refused, there but unreadable.
    function seedField(f) {
        var value = f.seed === undefined ? null : readSeed(f.seed);
        return { value: value, refused: f.seed !== undefined && value === null };
    }

    // For an address without a seed: a new series, different for each visit.
    function randomSeed() {
        return String(crypto.getRandomValues(new Uint32Array(1))[0]);
    }

    // The rule of `rules` (RuleFacts, one program's) that `hash` names by its system, the first
    // for a system none of them has.
    function ruleOf(hash, rules) {
        var system = fields(hash).system;
        return rules.filter(function (rule) { return rule.system === system; })[0] || rules[0];
    }

    // The setting of `rule` (RuleFacts) in `hash`. Its hasLinear, hasPanel and hasBack say which
    // parts the rule has: foldedrule is always logarithmic and has no panel, so its address
    // carries neither; only a slide with a back is turned.
    function parse(hash, rule) {
        var f = fields(hash);
        var state = {
            slide: readInt32(f.slide, 0),
            cursor: readInt32(f.cursor, rule.startCursor),
            logarithmic: true,
            panel: true,
            turned: false
        };
        if (rule.hasLinear) state.logarithmic = f.mode !== "linear";
        if (rule.hasPanel) state.panel = readFlag(f.panel, true);
        if (rule.hasBack) state.turned = readFlag(f.turned, false);
        state.view = parseView(f, rule);
        return state;
    }

    // The view's parts from the fields of an address, for `rule`'s loupe.
    function parseView(f, rule) {
        var loupe = rule.magnification;
        var zoom = readInt32(f.zoom, 1);
        var magnification = readInt32(f.magnification, loupe.usual);
        return {
            zoom: zoom >= 1 && zoom <= MAX_ZOOM ? zoom : 1,
            // null: as the window's width suggests.
            loupe: readFlag(f.loupe, null),
            magnification: magnification >= loupe.least && magnification <= loupe.greatest
                ? magnification : loupe.usual,
            embed: readFlag(f.embed, false)
        };
    }

    // The view's parts of an address, those that differ from `rule`'s usual view only: the
    // fitted rule's address stays as short as before.
    function formatView(view, rule) {
        var parts = [];
        if (view.zoom > 1) parts.push("zoom=" + view.zoom);
        if (view.loupe !== null) parts.push("loupe=" + (view.loupe ? "1" : "0"));
        if (view.magnification !== rule.magnification.usual) parts.push("magnification=" + view.magnification);
        if (view.embed) parts.push("embed=1");
        return parts;
    }

    function format(state, rule) {
        var parts = [];
        if (rule.system) parts.push("system=" + rule.system);
        if (rule.hasLinear) parts.push("mode=" + (state.logarithmic ? "log" : "linear"));
        parts.push("slide=" + state.slide, "cursor=" + state.cursor);
        if (rule.hasPanel) parts.push("panel=" + (state.panel ? "1" : "0"));
        if (rule.hasBack) parts.push("turned=" + (state.turned ? "1" : "0"));
        return "#" + parts.concat(formatView(state.view, rule)).join("&");
    }

    // Puts `hash` into the address without a new history entry.
    function write(hash) {
        if (location.hash === hash) return;
        try {
            history.replaceState(history.state, "", hash);
        } catch (e) {
            location.replace(hash);  // where the history API refuses this document's address
        }
    }

    return { ruleOf: ruleOf, parse: parse, format: format, parseView: parseView, formatView: formatView,
             write: write, fields: fields, hasControlCharacter: hasControlCharacter,
             readInt32: readInt32, seedField: seedField, randomSeed: randomSeed, MAX_ZOOM: MAX_ZOOM };
})();
