// SPDX-License-Identifier: MIT
// The worksheet page: the module makes the sheet from the address and draws every rule at the
// print size; the page lays the tasks out, then the key, and prints. The form only writes the
// address.
(function () {
    "use strict";

    var $ = function (id) { return document.getElementById(id); };
    var form = $("worksheet-form");
    var kindChoice = $("worksheet-kind");
    var levelChoice = $("worksheet-level");
    var seedField = $("worksheet-seed");
    var countField = $("worksheet-count");
    var tasksField = $("worksheet-tasks");
    var errorLine = $("worksheet-error");
    var sheet = $("worksheet-sheet");
    var ws = null;
    var practice = null;
    // The chooser's entries: the kind's short name and the scale a reading task reads.
    var kinds = [];
    // Object URLs of the pictures shown, given back when the sheet is made anew.
    var pictureUrls = [];
    // Bumped by every sheet, so that a slower earlier one does not finish over it.
    var making = 0;

    function bind(module) {
        var texts = ModuleText.create(module);
        var c = texts.wrap;
        ws = {
            module: module,
            pageText: texts.pageText,
            maxText: texts.maxLength,
            text: c("ws_text", "string", ["string"]),
            maxTasks: c("ws_max_tasks", "number", []),
            series: c("ws_series", "number", ["string", "number", "string", "number", "string"]),
            written: c("ws_written", "number", ["string"]),
            error: c("ws_error", "string", []),
            taskSyntax: c("ws_task_syntax", "string", ["number"]),
            heading: c("ws_heading", "string", ["number", "number"]),
            keyLine: c("ws_key_line", "string", ["number"]),
            paint: c("ws_paint", null, ["number", "number"]),
            pixels: c("ws_pixels", "number", []),
            width: c("ws_width", "number", []),
            height: c("ws_height", "number", [])
        };
        practice = {
            kindCount: c("rp_kind_count", "number", ["string"]),
            kindName: c("rp_kind_name", "string", ["string", "number"]),
            kindLabel: c("rp_kind_label", "string", ["string", "number"]),
            kindScale: c("rp_kind_scale", "string", ["string", "number"]),
            minLevel: c("rp_min_level", "number", []),
            maxLevel: c("rp_max_level", "number", []),
            levelLabel: c("rp_level_label", "string", ["number"])
        };
    }

    // Every rule's kinds in one chooser, as the practice lists them; a kind two rules offer
    // once, as the sheet's series names it by its kind and scale alone.
    function listKinds(rules) {
        rules.forEach(function (rule) {
            for (var i = 0; i < practice.kindCount(rule.id); i++) {
                var entry = { kind: practice.kindName(rule.id, i), scale: practice.kindScale(rule.id, i) };
                if (kinds.some(function (k) { return k.kind === entry.kind && k.scale === entry.scale; })) continue;
                kinds.push(entry);
                kindChoice.appendChild(new Option(practice.kindLabel(rule.id, i),
                                                  String(kinds.length - 1)));
            }
        });
        for (var level = practice.minLevel(); level <= practice.maxLevel(); level++) {
            levelChoice.appendChild(new Option(practice.levelLabel(level), String(level)));
        }
        countField.max = String(ws.maxTasks());
    }

    function kindIndex(kind, scale) {
        for (var i = 0; i < kinds.length; i++) {
            if (kinds[i].kind === kind && kinds[i].scale === scale) return i;
        }
        for (var j = 0; j < kinds.length; j++) {
            if (kinds[j].kind === kind) return j;
        }
        return 0;
    }

    // The rule of item `index` at its start or its solution, as a PNG of the module's pixels.
    function picture(index, solved, alt) {
        ws.paint(index, solved);
        var width = ws.width();
        var height = ws.height();
        var canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        var bytes = new Uint8ClampedArray(ws.module.HEAPU8.buffer, ws.pixels(), 4 * width * height);
        canvas.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(bytes), width, height), 0, 0);
        var img = new Image(width, height);
        img.alt = alt;
        img.className = "worksheet-rule";
        return new Promise(function (resolve, reject) {
            canvas.toBlob(function (blob) {
                if (!blob) {
                    reject(new Error("no picture"));
                    return;
                }
                var url = URL.createObjectURL(blob);
                pictureUrls.push(url);
                img.onload = function () { resolve(img); };
                img.onerror = reject;
                img.src = url;
            }, "image/png");
        });
    }

    function line(className, text) {
        var p = document.createElement("p");
        p.className = className;
        p.textContent = text;
        return p;
    }

    function heading(level, text) {
        var h = document.createElement("h" + level);
        h.className = "worksheet-task-text";
        h.textContent = text;
        return h;
    }

    // Every word of the item is taken from the module before the picture's wait: by its end a
    // newer sheet may have replaced this one there.
    function item(index, solved) {
        var li = document.createElement("li");
        li.className = "worksheet-item";
        li.setAttribute("data-task", ws.taskSyntax(index));
        li.setAttribute("data-solved", solved ? "1" : "0");
        li.appendChild(heading(solved ? 3 : 2, ws.heading(index, solved ? 1 : 0)));
        var below = solved
            ? line("worksheet-result", ws.keyLine(index))
            : line("worksheet-answer", ws.text("WorksheetAnswerLine"));
        var alt = ws.text(solved ? "WorksheetSolutionPicture" : "WorksheetStartPicture");
        return picture(index, solved, alt).then(function (img) {
            li.appendChild(img);
            li.appendChild(below);
            return li;
        });
    }

    // Resolves once the browser has had a turn for input and painting.
    function afterOthers() {
        return new Promise(function (resolve) { setTimeout(resolve, 0); });
    }

    function showSheet(count, run) {
        pictureUrls.forEach(function (url) { URL.revokeObjectURL(url); });
        pictureUrls = [];
        var pictures = [];
        for (var i = 0; i < count; i++) pictures.push({ index: i, solved: false });
        for (var j = 0; j < count; j++) pictures.push({ index: j, solved: true });
        // One picture a task: a sheet of twenty at print resolution would hold up the page for
        // seconds. A newer sheet asked for meanwhile stops this one.
        var done = [];
        var drawn = pictures.reduce(function (previous, next) {
            return previous.then(afterOthers).then(function () {
                if (run !== making) return;
                return item(next.index, next.solved).then(function (li) { done.push(li); });
            });
        }, Promise.resolve());
        return drawn.then(function () {
            if (run !== making) return;
            var tasks = $("worksheet-tasks-list");
            var key = $("worksheet-key-list");
            tasks.replaceChildren.apply(tasks, done.slice(0, count));
            key.replaceChildren.apply(key, done.slice(count));
            sheet.hidden = false;
        });
    }

    // Makes the sheet the address names and puts the form in step with it.
    function followAddress() {
        var state = WorksheetAddress.parse(location.hash);
        var run = ++making;
        document.body.removeAttribute("data-ready");
        var count = 0;
        var refusal = state.refusal ? ws.pageText(state.refusal) : "";
        if (refusal) {
            // A link that cannot be followed makes no sheet, rather than another one.
        } else if (state.tasks !== null) {
            tasksField.value = state.tasks;
            try {
                count = ws.written(state.tasks);
            } catch (error) {
                if (!(error instanceof ModuleText.Refused)) throw error;
                refusal = error.words;
            }
        } else {
            var entry = kinds[kindIndex(state.kind, state.scale)];
            if (state.seed === null) {
                state.seed = RuleAddress.randomSeed();
            }
            state.kind = entry.kind;
            state.scale = entry.scale === "CF" ? "CF" : "";
            state.level = Math.min(Math.max(state.level, practice.minLevel()), practice.maxLevel());
            state.count = Math.min(Math.max(state.count, 1), ws.maxTasks());
            history.replaceState(null, "", WorksheetAddress.format(state));
            kindChoice.value = String(kinds.indexOf(entry));
            levelChoice.value = String(state.level);
            seedField.value = state.seed;
            countField.value = String(state.count);
            tasksField.value = "";
            count = ws.series(state.kind, state.level, state.seed, state.count, state.scale);
        }
        errorLine.textContent = count ? "" : refusal || ws.error();
        if (!count) {
            sheet.hidden = true;
            document.body.setAttribute("data-ready", "1");
            return Promise.resolve();
        }
        return showSheet(count, run).then(function () {
            if (run === making) document.body.setAttribute("data-ready", "1");
        });
    }

    function formAddress() {
        var written = tasksField.value.trim();
        if (written) return WorksheetAddress.format({ tasks: written });
        var entry = kinds[Number(kindChoice.value)];
        return WorksheetAddress.format({
            tasks: null, kind: entry.kind, scale: entry.scale === "CF" ? "CF" : "",
            level: Number(levelChoice.value),
            // As typed: one the page cannot read is refused when the address is followed.
            seed: seedField.value === "" ? RuleAddress.randomSeed() : seedField.value,
            count: Number(countField.value) || 1
        });
    }

    function followForm() {
        var address = formAddress();
        if (address === location.hash) return;
        location.hash = address;
    }

    function start(module) {
        bind(module);
        tasksField.maxLength = ws.maxText;
        ElementTexts.showTexts("data-worksheet-texts", ws.text);
        listKinds(RuleFacts.read(module));
        form.hidden = false;
        form.addEventListener("submit", function (event) {
            event.preventDefault();
            followForm();
        });
        // A series follows its choices at once; written tasks wait for the button or Enter.
        [kindChoice, levelChoice, seedField, countField].forEach(function (control) {
            control.addEventListener("change", function () {
                tasksField.value = "";
                followForm();
            });
        });
        $("worksheet-print").addEventListener("click", function () { window.print(); });
        window.addEventListener("hashchange", followAddress);
        return followAddress();
    }

    var main = document.querySelector("main");
    RuleModule.ready.then(start).then(function () {
        main.removeAttribute("aria-busy");
    }, function (error) {
        main.removeAttribute("aria-busy");
        $("failure").hidden = false;
        document.body.setAttribute("data-ready", "1");
        throw error;
    });
})();
