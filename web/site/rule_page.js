// SPDX-License-Identifier: MIT
// One rule page: the rule of the body's data-program, its setting kept in the address fragment;
// for the C/D rule the panel with the scale kind, the readings and the task line; for the
// school rule the choice of system, the slide's turn and the panel of every scale's reading.
(function () {
    "use strict";

    var $ = function (id) { return document.getElementById(id); };
    var programName = document.body.getAttribute("data-program");
    var panel = $("panel");
    var refusal = $("address-refusal");
    var systemChoice = $("system");
    var turnButton = $("turn-slide");
    // An address holding a control character (%00 …) is not followed: it would not be what it
    // says. The rule stays as it is, on a first visit at its start, and a line tells why.
    var refused = RuleAddress.hasControlCharacter(location.hash);
    // The address the page was opened with, read once the module has told the rule's facts
    // (RuleFacts): its start cursor, its parts, its loupe.
    var firstAddress = refused ? "" : location.hash;
    // The program's rules, one per system where it has several, and the one shown.
    var rules = null;
    var rule = null;
    var state = null;
    var view = null;
    var api = null;
    var tools = null;
    var postSetting = RuleEmbed.settingPoster(function () {
        var setting = { program: programName, mode: state.logarithmic ? "log" : "linear",
                        slide: api.slide(), cursor: api.cursor(), words: api.settingText() };
        if (rule.system) setting.system = rule.system;
        if (rule.hasBack) setting.turned = api.slideTurned() === 1;
        return setting;
    });

    function showPicture() {
        if (rule.hasPanel) {
            var table = $("readings");
            if (table.hasAttribute("data-list")) {
                ReadingsTable.list(api, table);
            } else {
                ReadingsTable.show(api, table, $("task"));
            }
        }
        postSetting();
    }

    function rememberAddress() {
        state.slide = api.slide();
        state.cursor = api.cursor();
        state.turned = rule.hasBack && api.slideTurned() === 1;
        RuleAddress.write(RuleAddress.format(state, rule));
    }

    // Puts `next` up in place of the rule shown, where it is another; the setting is applied
    // after.
    function useRule(next) {
        if (next === rule) return;
        rule = next;
        view.use(rule.id);
        if (systemChoice) systemChoice.value = rule.id;
        if (turnButton) turnButton.hidden = !rule.hasBack;
        // The turn's key is told only where there is a back to turn to.
        $("rule").setAttribute("aria-describedby", rule.hasBack ? "rule-keys turn-key-help" : "rule-keys");
        var turnHelp = $("turn-key-help");
        if (turnHelp) turnHelp.hidden = !rule.hasBack;
    }

    function applyState() {
        api.setMode(state.logarithmic ? 1 : 0);
        api.setPosition(state.slide, state.cursor);
        if (rule.hasBack && (api.slideTurned() === 1) !== state.turned) api.turnSlide();
        if (rule.hasBack) turnButton.setAttribute("aria-pressed", String(state.turned));
        if (rule.hasLinear) {
            $(state.logarithmic ? "mode-log" : "mode-linear").checked = true;
        }
        if (rule.hasPanel) panel.hidden = !state.panel;
        tools.show();
    }

    // The system chooser, where the program has several: each system under its name; a choice
    // keeps the slide and the cursor where they stand.
    function offerSystems() {
        if (!systemChoice) return;
        rules.forEach(function (each) { systemChoice.appendChild(new Option(each.systemName, each.id)); });
        $("system-field").hidden = false;
        systemChoice.addEventListener("change", function () {
            state.slide = api.slide();
            state.cursor = api.cursor();
            state.turned = false;
            useRule(RuleFacts.named(rules, systemChoice.value));
            applyState();
            rememberAddress();
        });
    }

    function turnSlide() {
        if (!rule.hasBack) return;
        view.input(api.turnSlide);
        turnButton.setAttribute("aria-pressed", String(api.slideTurned() === 1));
        rememberAddress();
    }

    function start(module) {
        view = RuleView.create(module, {
            canvas: $("rule"),
            box: $("rule-box"),
            words: $("rule-words"),
            loupe: $("loupe"),
            onInput: rememberAddress,
            onShow: showPicture
        });
        api = view.api;
        rules = RuleFacts.ofProgram(view.rules(), programName);
        ElementTexts.showTexts("data-rule-texts", api.ruleText);
        ElementTexts.showLabels("data-rule-labels", api.ruleText);
        ElementTexts.showNames("data-rule-names", api.ruleText);
        offerSystems();
        useRule(RuleAddress.ruleOf(firstAddress, rules));
        state = RuleAddress.parse(firstAddress, rule);
        tools = RuleTools.create(view, function () { return state.view; }, rememberAddress);
        ValueEntry.create(module, view, $("rule"), $("rule-box"));
        applyState();
        rememberAddress();
        RuleEmbed.fit(view, $("rule-box"));

        var showRefusal = function () {
            refusal.textContent = refused ? api.ruleText("AddressControlRefused") : "";
            refusal.hidden = !refused;
        };
        showRefusal();
        window.addEventListener("hashchange", function () {
            refused = RuleAddress.hasControlCharacter(location.hash);
            showRefusal();
            if (!refused) {
                useRule(RuleAddress.ruleOf(location.hash, rules));
                state = RuleAddress.parse(location.hash, rule);
                applyState();
            }
            rememberAddress();
        });

        if (turnButton) {
            turnButton.addEventListener("click", turnSlide);
            // W for wenden.
            RuleTools.onLetter("w", turnSlide);
        }
        if (rule.hasPanel) {
            var toggle = $("panel-toggle");
            var togglePanel = function () {
                state.panel = !state.panel;
                panel.hidden = !state.panel;
                toggle.setAttribute("aria-pressed", String(state.panel));
                view.rescale();  // the panel's room may bring a scroll bar and take width
                rememberAddress();
            };
            toggle.setAttribute("aria-pressed", String(state.panel));
            toggle.addEventListener("click", togglePanel);
            // T for Tafel, as in the window.
            RuleTools.onLetter("t", togglePanel);
            // Two quick taps on the rule are two tries at a part, not a wish to hide the panel:
            // on a touch screen the button does that.
            $("rule").addEventListener("dblclick", function () {
                if (view.lastPointer() !== "touch") togglePanel();
            });
        } else {
            document.addEventListener("keydown", function (event) {
                // In another site's frame the start page is not the learner's way back.
                if (event.key === "Escape" && !state.view.embed) location.assign("index.html");
            });
        }
        if (rule.hasLinear) {
            ["mode-linear", "mode-log"].forEach(function (id) {
                $(id).addEventListener("change", function () {
                    state.logarithmic = $("mode-log").checked;
                    api.setMode(state.logarithmic ? 1 : 0);
                    view.rescale();
                    rememberAddress();
                });
            });
        }
        document.body.setAttribute("data-ready", "1");
    }

    RuleLoading.start(start);
})();
