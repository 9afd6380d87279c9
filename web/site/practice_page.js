// SPDX-License-Identifier: MIT
// The practice page: the practice panel over the rule of the chosen kind. The module poses,
// checks and demonstrates; the page passes the learner's input on and shows what comes back.
(function () {
    "use strict";

    var $ = function (id) { return document.getElementById(id); };
    var kindChoice = $("practice-kind");
    var levelChoice = $("practice-level");
    var answer = $("practice-answer");
    var verdict = $("practice-verdict");
    var reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");
    var view = null;
    var api = null;
    var tools = null;
    var practice = null;
    // The view's part of the address: zoom and loupe, as on the rule pages.
    var viewState = null;
    // The chooser's entries: the rule (RuleFacts), the kind's short name and the scale a reading
    // task reads.
    var kinds = [];
    var current = null;
    // The demonstration under way: its animation frame and start time.
    var playing = null;

    // The rule's setting as a host page is told it.
    function setting() {
        return { program: current.rule.id, mode: practice.logarithmic() ? "log" : "linear",
                 slide: api.slide(), cursor: api.cursor(), words: api.settingText() };
    }
    var postSetting = RuleEmbed.settingPoster(setting);

    function score() {
        return { done: practice.scoreDone(), firstTry: practice.scoreFirstTry(),
                 inARow: practice.scoreInARow(), text: practice.scoreText() };
    }

    function bind(module) {
        var c = ModuleText.create(module).wrap;
        return {
            use: c("rp_use", null, ["string"]),
            kindCount: c("rp_kind_count", "number", ["string"]),
            kindName: c("rp_kind_name", "string", ["string", "number"]),
            kindLabel: c("rp_kind_label", "string", ["string", "number"]),
            kindScale: c("rp_kind_scale", "string", ["string", "number"]),
            minLevel: c("rp_min_level", "number", []),
            maxLevel: c("rp_max_level", "number", []),
            maxTaskNumber: c("rp_max_task_number", "number", []),
            maxTextLength: c("rs_max_text_length", "number", []),
            levelLabel: c("rp_level_label", "string", ["number"]),
            text: c("rp_practice_text", "string", ["string"]),
            choose: c("rp_choose", "number", ["string", "number", "string", "number"]),
            next: c("rp_next", null, []),
            level: c("rp_level", "number", []),
            seed: c("rp_seed", "string", []),
            number: c("rp_number", "number", []),
            prompt: c("rp_prompt", "string", []),
            taskText: c("rp_task_text", "string", []),
            logarithmic: c("rp_logarithmic", "number", []),
            hasPreset: c("rp_has_preset", "number", []),
            presetSlide: c("rp_preset_slide", "number", []),
            presetCursor: c("rp_preset_cursor", "number", []),
            check: c("rp_check", null, ["string"]),
            counted: c("rp_verdict_counted", "number", []),
            right: c("rp_verdict_right", "number", []),
            verdictWords: c("rp_verdict_words", "string", []),
            checked: c("rp_checked", "number", []),
            scoreText: c("rp_score_text", "string", []),
            scoreDone: c("rp_score_done", "number", []),
            scoreFirstTry: c("rp_score_first_try", "number", []),
            scoreInARow: c("rp_score_in_a_row", "number", []),
            show: c("rp_show", null, []),
            demoDuration: c("rp_demo_duration", "number", []),
            demoSlideAt: c("rp_demo_slide_at", "number", ["number", "number"]),
            demoCursorAt: c("rp_demo_cursor_at", "number", ["number", "number"]),
            demoWords: c("rp_demo_words", "string", []),
            slideTurned: c("rp_slide_turned", "number", [])
        };
    }

    // One chooser with a group per rule that has kinds of task, named as the rule is, with its
    // system where its program has several.
    function listKinds() {
        view.rules().forEach(function (rule) {
            var id = rule.id;
            if (practice.kindCount(id) === 0) return;
            var group = document.createElement("optgroup");
            group.label = rule.fullName;
            for (var i = 0; i < practice.kindCount(id); i++) {
                var entry = { rule: rule, kind: practice.kindName(id, i), scale: practice.kindScale(id, i) };
                kinds.push(entry);
                var option = new Option(practice.kindLabel(id, i), String(kinds.length - 1));
                // As the address writes the entry.
                option.setAttribute("data-kind", entry.kind);
                if (entry.scale) option.setAttribute("data-scale", entry.scale);
                if (rule.system) option.setAttribute("data-system", rule.system);
                group.appendChild(option);
            }
            kindChoice.appendChild(group);
        });
        for (var level = practice.minLevel(); level <= practice.maxLevel(); level++) {
            levelChoice.appendChild(new Option(practice.levelLabel(level), String(level)));
        }
    }

    // The entry an address names: its kind, on the rule of its system and then of its scale
    // where several rules offer it (no system: a rule that is its own program); the first entry
    // for a kind there is none of.
    function kindNamed(kind, scale, system) {
        var matching = kinds.filter(function (k) { return k.kind === kind; });
        var ofSystem = matching.filter(function (k) { return k.rule.system === system; });
        var candidates = ofSystem.length > 0 ? ofSystem : matching;
        var onScale = candidates.filter(function (k) { return k.scale === scale; });
        return onScale[0] || candidates[0] || kinds[0];
    }

    // The readings would give the result away: only once checked, and only on a rule with a
    // panel: the C/D rule's grid with its task line, a school rule's list of every scale.
    function revealReadings() {
        var list = current.rule.hasPanel && !current.rule.hasLinear;
        $("readings").hidden = list;
        $("practice-task-line").hidden = list;
        $("scale-readings").hidden = !list;
        $("practice-readings").hidden = !(current.rule.hasPanel && practice.checked());
    }

    function showReadings() {
        if (!current.rule.hasPanel) return;
        if (current.rule.hasLinear) {
            ReadingsTable.show(api, $("readings"), $("task"));
        } else {
            ReadingsTable.list(api, $("scale-readings"));
        }
    }

    function say(words, right) {
        verdict.textContent = words;
        if (right === undefined) {
            verdict.removeAttribute("data-right");
        } else {
            verdict.setAttribute("data-right", right ? "1" : "0");
        }
    }

    function rememberAddress() {
        RuleAddress.write(PracticeAddress.format({ system: current.rule.system,
                                                   kind: current.kind, scale: current.scale,
                                                   level: practice.level(), seed: practice.seed(),
                                                   task: practice.number(), view: viewState },
                                                 current.rule));
    }

    // Ends a demonstration where it stands: the learner has taken the rule or moved on.
    function stopDemonstration() {
        if (!playing) return;
        cancelAnimationFrame(playing.frame);
        playing = null;
        document.body.removeAttribute("data-demonstrating");
    }

    // Puts the chosen rule up; a new rule starts in its own start setting, its slide's front up.
    function useKind(entry) {
        if (!current || current.rule !== entry.rule) {
            view.use(entry.rule.id);
            practice.use(entry.rule.id);
            $("turn-slide").hidden = !entry.rule.hasBack;
            $("turn-slide").setAttribute("aria-pressed", "false");
        }
        current = entry;
        kindChoice.value = String(kinds.indexOf(entry));
    }

    // The prompt with the calculation at its end kept whole, so that a narrow page breaks the
    // line before "2,39 · 4,9", never inside it.
    function showTask(prompt, calculation) {
        var task = $("practice-task");
        var at = prompt.length - calculation.length;
        if (!calculation || at < 0 || prompt.slice(at) !== calculation) {
            task.textContent = prompt;
            return;
        }
        var whole = document.createElement("span");
        whole.className = "calculation";
        whole.textContent = calculation;
        task.replaceChildren(prompt.slice(0, at), whole);
    }

    // Shows the task the practice has just chosen; only a reading task moves the rule.
    function startTask() {
        stopDemonstration();
        api.setMode(practice.logarithmic());
        turnForTask();
        if (practice.hasPreset()) api.setPosition(practice.presetSlide(), practice.presetCursor());
        // Afresh with each task: whether the loupe is shown at first depends on the rule fitting.
        tools.show();
        levelChoice.value = String(practice.level());
        showTask(practice.prompt(), practice.taskText());
        answer.value = "";
        say("");
        $("practice-score").textContent = practice.scoreText();
        revealReadings();
        rememberAddress();
    }

    function choose(entry, level, seed, number) {
        useKind(entry);
        practice.choose(entry.kind, level, seed, number);
        startTask();
    }

    function followAddress() {
        var address = PracticeAddress.parse(location.hash, practice.maxTaskNumber(), function (kind, scale, system) {
            return kindNamed(kind, scale, system).rule;
        });
        if (address.refusal) {
            // A link that cannot be followed must not pass for one that was: the task and view
            // shown stay, on a first visit the practice's start, and the verdict line says why.
            if (current) {
                rememberAddress();
            } else {
                viewState = address.view;
                useKind(kinds[0]);
                startTask();
            }
            say(api.ruleText(address.refusal));
            return;
        }
        viewState = address.view;
        choose(kindNamed(address.kind, address.scale, address.system), address.level,
               address.seed === null ? RuleAddress.randomSeed() : address.seed, address.task);
    }

    // A power is read on the slide's back, where the rule has one.
    function turnSlide() {
        if (!current.rule.hasBack) return;
        view.input(api.turnSlide);
        $("turn-slide").setAttribute("aria-pressed", String(api.slideTurned() === 1));
    }

    // The side the task is set on up, as in the window; a learner who turned it since gets it
    // back for the demonstration.
    function turnForTask() {
        if (current.rule.hasBack && api.slideTurned() !== practice.slideTurned()) turnSlide();
    }

    function check() {
        stopDemonstration();
        try {
            practice.check(answer.value);
        } catch (error) {
            if (!(error instanceof ModuleText.Refused)) throw error;
            say(error.words);
            return;
        }
        say(practice.verdictWords(), practice.counted() ? practice.right() === 1 : undefined);
        $("practice-score").textContent = practice.scoreText();
        revealReadings();
        RuleEmbed.postVerdict({
            program: current.rule.id,
            task: { kind: current.kind, scale: current.scale, level: practice.level(),
                    seed: practice.seed(), number: practice.number(), text: practice.taskText() },
            setting: setting(),
            answer: answer.value,
            verdict: { counted: practice.counted() === 1, right: practice.right() === 1,
                       words: practice.verdictWords() },
            score: score()
        });
    }

    // Plays the solution frame by frame; with reduced motion each step jumps, as the module says.
    function demonstrate() {
        stopDemonstration();
        turnForTask();
        practice.show();
        $("practice-score").textContent = practice.scoreText();
        say("");
        var duration = practice.demoDuration();
        var reduced = reducedMotion.matches ? 1 : 0;
        playing = { frame: 0, start: null };
        document.body.setAttribute("data-demonstrating", "1");
        var frame = function (now) {
            if (playing.start === null) playing.start = now;
            var elapsed = Math.min(Math.round(now - playing.start), duration);
            view.place(practice.demoSlideAt(elapsed, reduced), practice.demoCursorAt(elapsed, reduced));
            if (elapsed < duration) {
                playing.frame = requestAnimationFrame(frame);
                return;
            }
            stopDemonstration();
            say(practice.demoWords());
        };
        playing.frame = requestAnimationFrame(frame);
    }

    function start(module) {
        view = RuleView.create(module, {
            canvas: $("rule"),
            box: $("rule-box"),
            words: $("rule-words"),
            loupe: $("loupe"),
            onShow: function () {
                if (!current) return;
                showReadings();
                postSetting();
            },
            beforeInput: stopDemonstration
        });
        api = view.api;
        practice = bind(module);
        // One character more than the module takes: a longer paste is cut there and then
        // refused with words, rather than cut silently to a text that passes.
        answer.maxLength = practice.maxTextLength() + 1;
        listKinds();
        ElementTexts.showTexts("data-rule-texts", api.ruleText);
        ElementTexts.showLabels("data-rule-labels", api.ruleText);
        ElementTexts.showNames("data-rule-names", api.ruleText);
        ElementTexts.showTexts("data-practice-texts", practice.text);
        tools = RuleTools.create(view, function () { return viewState; }, rememberAddress);
        ValueEntry.create(module, view, $("rule"), $("rule-box"));
        $("practice").hidden = false;
        followAddress();
        RuleEmbed.fit(view, $("rule-box"));

        kindChoice.addEventListener("change", function () {
            var seed = practice.seed();
            choose(kinds[Number(kindChoice.value)], practice.level(), seed, 1);
        });
        levelChoice.addEventListener("change", function () {
            choose(current, Number(levelChoice.value), practice.seed(), 1);
        });
        $("practice-form").addEventListener("submit", function (event) {
            event.preventDefault();
            check();
        });
        $("practice-show").addEventListener("click", demonstrate);
        $("turn-slide").addEventListener("click", turnSlide);
        RuleTools.onLetter("w", turnSlide);
        $("practice-next").addEventListener("click", function () {
            practice.next();
            startTask();
        });
        window.addEventListener("hashchange", followAddress);
        document.body.setAttribute("data-ready", "1");
    }

    RuleLoading.start(start);
})();
