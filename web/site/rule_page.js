// SPDX-License-Identifier: MIT
// One rule page: the rule of the body's data-program, its setting kept in the address fragment,
// and for the C/D rule the panel with the scale kind, the readings and the task line.
(function () {
    "use strict";

    var programName = document.body.getAttribute("data-program");
    var program = RuleView.PROGRAMS[programName];
    var panel = document.getElementById("panel");
    var state = RuleAddress.parse(location.hash, program);
    var view = null;
    var api = null;

    function showReadings() {
        RuleView.showReadings(api, document.getElementById("readings"),
                              document.getElementById("task"));
    }

    function rememberAddress() {
        state.slide = api.slide();
        state.cursor = api.cursor();
        RuleAddress.write(RuleAddress.format(state, program));
    }

    function applyState() {
        api.setMode(state.logarithmic ? 1 : 0);
        api.setPosition(state.slide, state.cursor);
        if (program.hasLinear) {
            document.getElementById(state.logarithmic ? "mode-log" : "mode-linear").checked = true;
        }
        if (program.hasPanel) panel.hidden = !state.panel;
        view.rescale();
    }

    function start(module) {
        view = RuleView.create(module, {
            canvas: document.getElementById("rule"),
            box: document.getElementById("rule-box"),
            words: document.getElementById("rule-words"),
            onInput: rememberAddress,
            onShow: program.hasPanel ? showReadings : null
        });
        api = view.api;
        view.use(programName);
        RuleView.showTexts("data-rule-texts", api.ruleText);
        applyState();
        rememberAddress();

        window.addEventListener("hashchange", function () {
            state = RuleAddress.parse(location.hash, program);
            applyState();
            rememberAddress();
        });

        if (program.hasPanel) {
            document.getElementById("rule").addEventListener("dblclick", function () {
                state.panel = !state.panel;
                panel.hidden = !state.panel;
                view.rescale();  // the panel's room may bring a scroll bar and take width
                rememberAddress();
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
                if (event.key === "Escape") location.assign("index.html");
            });
        }
        document.body.setAttribute("data-ready", "1");
    }

    RuleView.load(start);
})();
