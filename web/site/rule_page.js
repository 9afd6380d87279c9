// SPDX-License-Identifier: MIT
// One rule page: the rule of the body's data-program, its setting kept in the address fragment,
// and for the C/D rule the panel with the scale kind, the readings and the task line.
(function () {
    "use strict";

    var programName = document.body.getAttribute("data-program");
    var panel = document.getElementById("panel");
    var refusal = document.getElementById("address-refusal");
    // An address holding a control character (%00 …) is not followed: it would not be what it
    // says. The rule stays as it is, on a first visit at its start, and a line tells why.
    var refused = RuleAddress.hasControlCharacter(location.hash);
    // The address the page was opened with, read once the module has told the rule's facts
    // (RuleFacts): its start cursor, its parts, its loupe.
    var firstAddress = refused ? "" : location.hash;
    var rule = null;
    var state = null;
    var view = null;
    var api = null;
    var tools = null;
    var postSetting = RuleEmbed.settingPoster(function () {
        return { program: programName, mode: state.logarithmic ? "log" : "linear",
                 slide: api.slide(), cursor: api.cursor(), words: api.settingText() };
    });

    function showPicture() {
        if (rule.hasPanel) {
            ReadingsTable.show(api, document.getElementById("readings"),
                               document.getElementById("task"));
        }
        postSetting();
    }

    function rememberAddress() {
        state.slide = api.slide();
        state.cursor = api.cursor();
        RuleAddress.write(RuleAddress.format(state, rule));
    }

    function applyState() {
        api.setMode(state.logarithmic ? 1 : 0);
        api.setPosition(state.slide, state.cursor);
        if (rule.hasLinear) {
            document.getElementById(state.logarithmic ? "mode-log" : "mode-linear").checked = true;
        }
        if (rule.hasPanel) panel.hidden = !state.panel;
        tools.show();
    }

    function start(module) {
        view = RuleView.create(module, {
            canvas: document.getElementById("rule"),
            box: document.getElementById("rule-box"),
            words: document.getElementById("rule-words"),
            loupe: document.getElementById("loupe"),
            onInput: rememberAddress,
            onShow: showPicture
        });
        api = view.api;
        view.use(programName);
        rule = view.rule();
        state = RuleAddress.parse(firstAddress, rule);
        ElementTexts.showTexts("data-rule-texts", api.ruleText);
        ElementTexts.showLabels("data-rule-labels", api.ruleText);
        ElementTexts.showNames("data-rule-names", api.ruleText);
        tools = RuleTools.create(view, function () { return state.view; }, rememberAddress);
        ValueEntry.create(module, view, document.getElementById("rule"), document.getElementById("rule-box"));
        applyState();
        rememberAddress();
        RuleEmbed.fit(view, document.getElementById("rule-box"));

        var showRefusal = function () {
            refusal.textContent = refused ? api.ruleText("AddressControlRefused") : "";
            refusal.hidden = !refused;
        };
        showRefusal();
        window.addEventListener("hashchange", function () {
            refused = RuleAddress.hasControlCharacter(location.hash);
            showRefusal();
            if (!refused) {
                state = RuleAddress.parse(location.hash, rule);
                applyState();
            }
            rememberAddress();
        });

        if (rule.hasPanel) {
            var toggle = document.getElementById("panel-toggle");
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
            document.getElementById("rule").addEventListener("dblclick", function () {
                if (view.lastPointer() !== "touch") togglePanel();
            });
            ["mode-linear", "mode-log"].forEach(function (id) {
                document.getElementById(id).addEventListener("change", function () {
                    state.logarithmic = document.getElementById("mode-log").checked;
                    api.setMode(state.logarithmic ? 1 : 0);
                    view.rescale();
                    rememberAddress();
                });
            });
        } else {
            document.addEventListener("keydown", function (event) {
                // In another site's frame the start page is not the learner's way back.
                if (event.key === "Escape" && !state.view.embed) location.assign("index.html");
            });
        }
        document.body.setAttribute("data-ready", "1");
    }

    RuleLoading.start(start);
})();
