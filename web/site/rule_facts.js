// SPDX-License-Identifier: MIT
// The rules the module holds, with the facts a page needs of each: its id, name, program (a
// page's data-program) and system, box size, which parts it has, its start cursor and its
// loupe's magnifications. Read from the module, so that a page never copies them.
var RuleFacts = (function () {
    "use strict";

    // Every rule, in the order of the index the module's functions name it by.
    function read(module) {
        var call = function (name, ret, index) { return module.ccall(name, ret, ["number"], [index]); };
        var rules = [];
        var count = module.ccall("rs_rule_count", "number", [], []);
        for (var index = 0; index < count; index++) {
            rules.push({
                index: index,
                id: call("rs_rule_id", "string", index),
                name: call("rs_rule_title", "string", index),
                // With the system's name, where one program has several rules.
                fullName: call("rs_rule_full_name", "string", index),
                program: call("rs_rule_program", "string", index),
                system: call("rs_rule_system", "string", index),
                systemName: call("rs_rule_system_name", "string", index),
                hasBack: call("rs_rule_has_back", "number", index) === 1,
                width: call("rs_rule_width", "number", index),
                height: call("rs_rule_height", "number", index),
                hasLinear: call("rs_rule_has_scale_choice", "number", index) === 1,
                hasPanel: call("rs_rule_has_panel", "number", index) === 1,
                startCursor: call("rs_rule_start_cursor", "number", index),
                magnification: {
                    least: call("rs_rule_least_magnification", "number", index),
                    greatest: call("rs_rule_greatest_magnification", "number", index),
                    usual: call("rs_rule_usual_magnification", "number", index)
                }
            });
        }
        return rules;
    }

    // The rule of `rules` whose id is `id`.
    function named(rules, id) {
        for (var i = 0; i < rules.length; i++) {
            if (rules[i].id === id) return rules[i];
        }
        throw new Error("the module has no rule named " + id);
    }

    // The rules of the program `program`, as a page's data-program names it: one for most
    // programs, one per system for the school rule.
    function ofProgram(rules, program) {
        return rules.filter(function (rule) { return rule.program === program; });
    }

    return { read: read, named: named, ofProgram: ofProgram };
})();
