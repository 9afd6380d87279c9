// SPDX-License-Identifier: MIT
// Browser tests of the practice page: a task solved with the keys alone, the readings kept back
// until the check, the demonstration with and without reduced motion, the series against
// rule-render's --series, the address fragment, the rule switching with the kind, and the
// desktop's words.
//
// Usage: node practice_test.js SITE_DIR RULE_RENDER [SCREENSHOT_DIR]
//        (or WEB_SITE, RULE_RENDER, WEB_SCREENSHOTS in the environment; CHROMIUM for the browser,
//        RULE_TEXTS_JSON for the desktop's texts)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync, spawnSync } = require("node:child_process");
const { testArguments, harness, load, closeClean, assertPictureMatches } = require("./harness.js");

const { site, ruleRender, shots, chromium } =
    testArguments("practice_test.js", { screenshots: true, needs: ["practice.html"] });

const DESKTOP = { width: 1280, height: 1000, deviceScaleFactor: 1 };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PROGRAM_ID = { sliderule: 0, foldedrule: 1 };

const h = harness({ site, ruleRender, chromium });
const { render, renderText, openPage } = h;
fs.mkdirSync(shots, { recursive: true });

const practiceUrl = (hash) => `${h.baseUrl}/practice.html${hash}`;

async function panel(page) {
    return page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const canvas = $("rule");
        return {
            hash: location.hash,
            rule: canvas.getAttribute("aria-label"),
            width: canvas.width,
            hairline: Number(canvas.getAttribute("aria-valuenow")),
            prompt: $("practice-task").textContent,
            verdict: $("practice-verdict").textContent,
            right: $("practice-verdict").getAttribute("data-right"),
            score: $("practice-score").textContent,
            answer: $("practice-answer").value,
            readingsShown: $("practice-readings").checkVisibility(),
            rows: [...$("readings").rows].map((r) => [...r.cells].map((c) => c.textContent)),
            task: $("task").textContent,
            demonstrating: document.body.hasAttribute("data-demonstrating")
        };
    });
}

// What a fresh module says of a series' task at the rule's start setting: its text as the
// windows write it, the setting that solves it and the steps its demonstration takes.
async function moduleTask(page, program, kind, level, seed, number) {
    return page.evaluate(async (program, kind, level, seed, number) => {
        const M = await Rechenstab();
        M.ccall("rs_create", null, ["string"], [program]);
        M.ccall("rp_use", null, ["string"], [program]);
        const chosen = M.ccall("rp_choose", "number", ["string", "number", "string", "number"],
                               [kind, level, seed, number]);
        const task = {
            chosen,
            text: M.ccall("rp_task_text", "string", [], []),
            slide: M.ccall("rp_solution_slide", "number", [], []),
            cursor: M.ccall("rp_solution_cursor", "number", [], [])
        };
        M.ccall("rp_show", null, [], []);
        task.steps = M.ccall("rp_demo_steps", "number", [], []);
        return task;
    }, PROGRAM_ID[program], kind, level, String(seed), number);
}

// The exact result of "a · b", "a : b", "a + b" or "a − b", written with a decimal comma.
function resultOf(taskText) {
    const m = /^(\S+) ([·:+−]) (\S+)$/.exec(taskText);
    assert.ok(m, `a task of two operands: ${taskText}`);
    const a = Number(m[1].replace(",", ".")), b = Number(m[3].replace(",", "."));
    const r = { "·": a * b, ":": a / b, "+": a + b, "−": a - b }[m[2]];
    return String(Math.round(r * 1e6) / 1e6).replace(".", ",");
}

async function pressTimes(page, key, modifiers, times) {
    for (const m of modifiers) await page.keyboard.down(m);
    for (let i = 0; i < times; i++) await page.keyboard.press(key);
    for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
}

// Steps a part by `pixels` with the arrows: tens with Shift, then ones.
async function stepWithKeys(page, pixels, modifiers) {
    const key = pixels < 0 ? "ArrowLeft" : "ArrowRight";
    const n = Math.abs(pixels);
    await pressTimes(page, key, ["Shift", ...modifiers], Math.floor(n / 10));
    await pressTimes(page, key, modifiers, n % 10);
}

async function tabTo(page, id) {
    for (let stops = 0; stops < 12; stops++) {
        await page.keyboard.press("Tab");
        if (await page.evaluate(() => document.activeElement.id) === id) return;
    }
    assert.fail(`Tab never reached #${id}`);
}

test("a task solved with the keys alone is right, and only then are the readings shown", async () => {
    const page = await openPage(DESKTOP);
    const hash = "#kind=mul&level=1&seed=5&task=1";
    await load(page, practiceUrl(hash));
    const target = await moduleTask(page, "sliderule", "mul", 1, 5, 1);
    assert.equal(target.chosen, 1);
    // The module's solution is the one rule-render sets for the same task.
    const solved = render(["--solve", target.text], false);
    assert.deepEqual([solved.slide, solved.cursor], [target.slide, target.cursor]);

    let p = await panel(page);
    assert.equal(p.hash, hash, "the address names the series and task as given");
    assert.ok(p.prompt.endsWith(` ${target.text}`), `the prompt poses ${target.text}: ${p.prompt}`);
    assert.equal(p.readingsShown, false, "no readings before the check");
    const scoreBefore = p.score;

    await tabTo(page, "rule");
    await stepWithKeys(page, target.slide, ["Control"]);
    await stepWithKeys(page, target.cursor - 150, []);
    p = await panel(page);
    assert.equal(p.hairline, target.cursor + 60, "the keys brought the hairline to the solution");
    assert.equal(p.readingsShown, false, "setting the rule shows no readings");

    // An empty field is no try: the words say what to type, nothing is counted or shown.
    await tabTo(page, "practice-answer");
    await page.keyboard.press("Enter");
    p = await panel(page);
    assert.ok(p.verdict.length > 0 && p.right === null, `no verdict yet: ${p.verdict}`);
    assert.equal(p.score, scoreBefore);
    assert.equal(p.readingsShown, false);

    await page.keyboard.type(resultOf(target.text));
    await page.keyboard.press("Enter");
    p = await panel(page);
    assert.match(p.verdict, /^Richtig\./);
    assert.equal(p.right, "1");
    assert.match(p.score, /Gelöst: 1\b/);
    assert.equal(p.readingsShown, true, "the check shows the readings");
    const expected = render(["--program", "sliderule", "--slide", String(target.slide),
                             "--cursor", String(target.cursor)], false);
    assert.deepEqual(p.rows, expected.rows);
    assert.equal(p.task, expected.task);
    assert.equal(p.hash, hash);

    // Moving on writes the task into the address and keeps the readings back again.
    await page.click("#practice-next");
    p = await panel(page);
    assert.equal(p.hash, "#kind=mul&level=1&seed=5&task=2");
    assert.deepEqual([p.readingsShown, p.verdict, p.answer], [false, "", ""]);
    const second = await moduleTask(page, "sliderule", "mul", 1, 5, 2);
    assert.ok(p.prompt.endsWith(` ${second.text}`), p.prompt);
    await closeClean(page);
});

// Counts the distinct settings the rule is described in while a demonstration plays, and waits
// for its end.
async function playDemonstration(page) {
    await page.evaluate(() => {
        window.settingsSeen = new Set();
        new MutationObserver(() => window.settingsSeen.add(
            document.getElementById("rule").getAttribute("aria-valuetext")))
            .observe(document.getElementById("rule"), { attributeFilter: ["aria-valuetext"] });
    });
    await page.click("#practice-show");
    await page.waitForFunction(() => !document.body.hasAttribute("data-demonstrating") &&
                                     document.getElementById("practice-verdict").textContent !== "",
                               { timeout: 10000 });
    return page.evaluate(() => window.settingsSeen.size);
}

// Kinds whose solution moves both slide and cursor from the start setting.
const DEMONSTRATIONS = [
    ["reduce", "#kind=div&level=2&seed=11&task=1", "div", 2, 11],
    ["no-preference", "#kind=add&level=1&seed=4&task=2", "add", 1, 4, 2]
];

for (const [motion, hash, kind, level, seed, number = 1] of DEMONSTRATIONS) {
    test(`"Zeigen" with ${motion} motion ends on a setting the check calls right`, async () => {
        const page = await openPage(DESKTOP);
        await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: motion }]);
        await load(page, practiceUrl(hash));
        const target = await moduleTask(page, "sliderule", kind, level, seed, number);
        const seen = await playDemonstration(page);
        assert.equal(target.steps, 2, "slide and cursor both move");
        if (motion === "reduce") {
            assert.equal(seen, target.steps, "one jump per step");
        } else {
            assert.ok(seen > 5 * target.steps, `the parts glide, ${seen} settings shown`);
        }
        let p = await panel(page);
        assert.equal(p.hairline, target.cursor + 60, "the demonstration ends on the solution");
        assert.ok(p.verdict.includes(target.text), `the words name the task: ${p.verdict}`);
        assert.equal(p.readingsShown, false, "showing is no check");
        await page.type("#practice-answer", resultOf(target.text));
        await page.keyboard.press("Enter");
        p = await panel(page);
        assert.match(p.verdict, /^Richtig\./);
        assert.match(p.score, /beim ersten Versuch richtig: 0\b/, "a shown task is no first try");
        await closeClean(page);
    });
}

test("a power shows Darmstadt's slide from its back, another task from its front; \"Zeigen\" ends where rule-render solves it", async () => {
    const page = await openPage(DESKTOP);
    await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
    const task = renderText(["--series", "power", "--program", "schoolrule", "--system", "darmstadt",
                             "--level", "2", "--seed", "1", "--count", "1"])[0];
    const turned = () => page.$eval("#turn-slide", (b) => b.getAttribute("aria-pressed"));
    await load(page, practiceUrl("#system=darmstadt&kind=square&level=2&seed=1&task=1"));
    assert.equal(await turned(), "false");
    await page.click("#turn-slide");
    await page.select("#practice-kind", await page.$eval("#practice-kind [data-system=darmstadt][data-kind=power]", (o) => o.value));
    assert.equal(await turned(), "true", "a power task turns the back up");
    await page.click("#turn-slide");
    await playDemonstration(page);
    const solved = renderText(["--solve", task, "--out", path.join(h.scratch, "solved.png")]);
    const [, slide, cursor] = /^slide (-?\d+) cursor (-?\d+)$/.exec(solved[0]);
    const exact = / exact (\S+)$/.exec(solved[solved.length - 1])[1];
    assert.equal(await turned(), "true", "the demonstration turns it back up");
    const back = render(["--program", "schoolrule", "--system", "darmstadt", "--turn",
                         "--slide", slide, "--cursor", cursor]);
    await assertPictureMatches(page, back.picture, `${task} shown`);
    await page.type("#practice-answer", exact);
    await page.keyboard.press("Enter");
    const p = await panel(page);
    assert.match(p.verdict, /^Richtig\./);
    const rows = await page.$$eval("#scale-readings tbody tr", (trs) => trs.map((r) => [...r.cells].map((c) => c.textContent)));
    assert.equal(p.readingsShown, true);
    assert.deepEqual(rows.map((r) => r[0]), ["L", "K", "A", "LL1", "LL2", "LL3", "D", "P", "S", "T"]);
    // The same positions with the slide's front up set nothing.
    await page.click("#turn-slide");
    await page.click("#practice-check");
    const front = await panel(page);
    assert.match(front.verdict, /^Noch nicht richtig\..*Vorderseite/, front.verdict);
    await closeClean(page);
});

test("a key on the rule stops the demonstration where it stands", async () => {
    const page = await openPage(DESKTOP);
    await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "no-preference" }]);
    await load(page, practiceUrl("#kind=mul&level=2&seed=3&task=1"));
    await page.click("#practice-show");
    // Half way through the cursor's step: the slide stands, the cursor glides.
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await page.focus("#rule");
    await page.keyboard.press("ArrowRight");
    const stopped = await panel(page);
    assert.equal(stopped.demonstrating, false);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const later = await panel(page);
    assert.equal(later.hairline, stopped.hairline, "nothing moves the rule after the key");
    assert.equal(later.verdict, "", "a stopped demonstration says nothing");
    await closeClean(page);
});

// The series as rule-render lists them, against what the page poses task after task. A reading
// task poses no number: the page sets the rule where rule-render's --solve does.
const SERIES = [
    ["mul", 1, 5, "sliderule"], ["div", 2, 42, "sliderule"], ["add", 3, 7, "sliderule"],
    ["sub", 2, 9, "sliderule"], ["pimul", 1, 3, "foldedrule"], ["pidiv", 3, 8, "foldedrule"],
    ["read", 2, 4, "sliderule"], ["read", 3, 7, "foldedrule"],
    ["square", 2, 1, "schoolrule", "rietz"], ["sin", 2, 5, "schoolrule", "rietz"],
    ["power", 2, 1, "schoolrule", "darmstadt"], ["pythagoras", 3, 2, "schoolrule", "darmstadt"]
];
const COUNT = 3;

for (const [kind, level, seed, program, system] of SERIES) {
    const scale = kind === "read" ? (program === "foldedrule" ? "CF" : "D") : "";
    test(`the page poses rule-render's series ${kind}${scale && " " + scale} level ${level} seed ${seed}` +
         `${system ? ` on ${system}` : ""}`, async () => {
        const lines = renderText(["--series", kind, "--program", program, ...(system ? ["--system", system] : []),
                                  "--level", String(level), "--seed", String(seed), "--count", String(COUNT)]);
        assert.equal(lines.length, COUNT);
        const page = await openPage(DESKTOP);
        const systemPart = system ? `#system=${system}&` : "#";
        const scalePart = scale && `&scale=${scale}`;
        await load(page, practiceUrl(`${systemPart}kind=${kind}${scalePart}&level=${level}&seed=${seed}&task=1`));
        for (let number = 1; number <= COUNT; number++) {
            if (number > 1) await page.click("#practice-next");
            const p = await panel(page);
            assert.equal(p.hash, `${systemPart}kind=${kind}${scalePart}&level=${level}&seed=${seed}&task=${number}`);
            if (kind === "read") {
                const expected = render(["--solve", lines[number - 1]]);
                await assertPictureMatches(page, expected.picture, `task ${number}: ${lines[number - 1]}`);
            } else {
                assert.ok(p.prompt.endsWith(` ${lines[number - 1]}`),
                          `task ${number}: "${p.prompt}" poses ${lines[number - 1]}`);
            }
        }
        await closeClean(page);
    });
}

test("the kind chooses the rule, and the address follows the choices", async () => {
    const desktop = JSON.parse(execFileSync(process.env.RULE_TEXTS_JSON, { encoding: "utf8" }));
    const page = await openPage(DESKTOP);
    await load(page, practiceUrl("#kind=mul&level=2&seed=42&task=3"));
    let p = await panel(page);
    assert.deepEqual([p.rule, p.width], [desktop.SlideRuleName, 1164]);

    const chooseKind = async (selector) => {
        await page.select("#practice-kind", await page.$eval(`#practice-kind ${selector}`, (o) => o.value));
        return panel(page);
    };
    p = await chooseKind("[data-kind=pimul]");
    assert.deepEqual([p.rule, p.width, p.readingsShown], [desktop.FoldedRuleName, 911, false]);
    assert.equal(p.hash, "#kind=pimul&level=2&seed=42&task=1", "a new kind starts its series");
    p = await chooseKind("[data-kind=read][data-scale=CF]");
    assert.equal(p.hash, "#kind=read&scale=CF&level=2&seed=42&task=1");
    await page.select("#practice-level", "3");
    p = await panel(page);
    assert.equal(p.hash, "#kind=read&scale=CF&level=3&seed=42&task=1");

    // A link typed into the address takes effect at once: back to the C/D rule, on linear scales
    // for a difference, in the rule's start setting.
    await page.evaluate(() => { location.hash = "#kind=sub&level=1&seed=9&task=2"; });
    await page.waitForFunction(() => document.getElementById("rule").width === 1164);
    p = await panel(page);
    assert.equal(p.rule, desktop.SlideRuleName);
    assert.equal(p.hash, "#kind=sub&level=1&seed=9&task=2");
    const linear = render(["--program", "sliderule", "--mode", "linear"]);
    await assertPictureMatches(page, linear.picture, "the subtraction's rule");
    await closeClean(page);
});

test("the chooser groups the kinds of each rule that has some under its name and system, which the address names", async () => {
    const page = await openPage(DESKTOP);
    await load(page, practiceUrl("#kind=mul&level=1&seed=1&task=1"));
    const { groups, offered } = await page.evaluate(async () => {
        const M = await RuleModule.ready;
        const kindsOf = (id) => Array.from({ length: M.ccall("rp_kind_count", "number", ["string"], [id]) },
                                           (_, i) => M.ccall("rp_kind_name", "string", ["string", "number"], [id, i]));
        return {
            groups: [...document.querySelectorAll("#practice-kind optgroup")]
                .map((g) => [g.label, [...g.children].map((o) => o.getAttribute("data-kind"))]),
            offered: RuleFacts.read(M).map((rule) => ({ name: rule.name, system: rule.system,
                                                        fullName: rule.fullName, kinds: kindsOf(rule.id) }))
        };
    });
    assert.deepEqual(groups, offered.filter((r) => r.kinds.length > 0).map((r) => [r.fullName, r.kinds]));
    // Every kind rule-render knows is offered on some rule.
    const refusal = spawnSync(ruleRender, ["--series", "abacus"], { encoding: "utf8" }).stderr;
    const known = /\(([^)]*)\)/.exec(refusal)[1].split(/, | or /);
    assert.deepEqual([...new Set(groups.flatMap(([, kinds]) => kinds))].sort(), known.sort());
    for (const rule of offered) {
        const systemName = { rietz: "System Rietz", darmstadt: "System Darmstadt", "": null }[rule.system];
        assert.equal(rule.fullName, systemName ? `${rule.name}, ${systemName}` : rule.name);
    }
    // A kind of a rule with a system, on both school rules perhaps, is addressed with it.
    const entries = await page.$$eval("#practice-kind option[data-system]", (options) => options.map((o) =>
        [o.value, o.getAttribute("data-system"), o.getAttribute("data-kind"), o.getAttribute("data-scale")]));
    assert.deepEqual(entries.map(([, system, kind]) => [system, kind]),
                     offered.filter((r) => r.system).flatMap((r) => r.kinds.map((kind) => [r.system, kind])));
    for (const [value, system, kind, scale] of entries) {
        const hash = `#system=${system}&kind=${kind}${scale ? `&scale=${scale}` : ""}&level=1&seed=1&task=1`;
        await page.select("#practice-kind", value);
        assert.equal((await panel(page)).hash, hash);
        await load(page, practiceUrl(hash));
        assert.equal(await page.$eval("#practice-kind", (c) => c.selectedOptions[0].getAttribute("data-system")), system);
    }
    await closeClean(page);
});

test("the rule's zoom and loupe stay through the next task and another kind", async () => {
    const page = await openPage(DESKTOP);
    await load(page, practiceUrl("#kind=mul&level=2&seed=42&task=1&zoom=2&loupe=1&magnification=4"));
    const view = () => page.evaluate(() => {
        const canvas = document.getElementById("rule");
        const loupe = document.getElementById("loupe");
        return { hash: location.hash, width: canvas.width, scale: Number(canvas.getAttribute("data-scale")),
                 loupe: loupe.hidden ? null : Number(loupe.getAttribute("data-magnification")),
                 choice: document.getElementById("loupe-magnification").value };
    });
    const steps = [
        [null, { hash: "#kind=mul&level=2&seed=42&task=1&zoom=2&loupe=1&magnification=4", width: 2328, scale: 2,
                 loupe: 4, choice: "4" }],
        [() => page.click("#practice-next"),
         { hash: "#kind=mul&level=2&seed=42&task=2&zoom=2&loupe=1&magnification=4", width: 2328, scale: 2,
           loupe: 4, choice: "4" }],
        [async () => page.select("#practice-kind", await page.$eval("#practice-kind [data-kind=pimul]", (o) => o.value)),
         { hash: "#kind=pimul&level=2&seed=42&task=1&zoom=2&loupe=1&magnification=4", width: 1822, scale: 2,
           loupe: 4, choice: "4" }],
        [() => page.click("#zoom-out"),
         { hash: "#kind=pimul&level=2&seed=42&task=1&loupe=1&magnification=4", width: 911, scale: 1,
           loupe: 4, choice: "4" }],
        [() => page.click("#loupe-toggle"),
         { hash: "#kind=pimul&level=2&seed=42&task=1&loupe=0&magnification=4", width: 911, scale: 1,
           loupe: null, choice: "4" }]
    ];
    for (const [act, expected] of steps) {
        if (act) await act();
        assert.deepEqual(await view(), expected);
    }
    await closeClean(page);
});

// An address people type or paste: a kind, level or view part that cannot be read falls back
// on its own (a seed or task that cannot be read is refused, tested with the other pages').
const ADDRESSES = [
    ["#kind=nope&level=9&seed=3", /^#kind=mul&level=3&seed=3&task=1$/],
    ["#kind=read", /^#kind=read&scale=D&level=1&seed=\d+&task=1$/],
    ["#kind=read&scale=XY&level=2&seed=0007&task=5", /^#kind=read&scale=D&level=2&seed=7&task=5$/],
    ["#kind=pidiv&scale=D", /^#kind=pidiv&level=1&seed=\d+&task=1$/],
    ["#kind=div&level=0&seed=18446744073709551615&task=2",
     /^#kind=div&level=1&seed=18446744073709551615&task=2$/],
    ["", /^#kind=mul&level=1&seed=\d+&task=1$/],
    // The rule's view, after the practice's parts whatever order they came in.
    ["#zoom=3&kind=add&loupe=0&level=2&magnification=8&seed=4", /^#kind=add&level=2&seed=4&task=1&zoom=3&loupe=0&magnification=8$/],
    ["#kind=sub&seed=4&zoom=5&loupe=yes&magnification=9", /^#kind=sub&level=1&seed=4&task=1$/],
    ["#kind=sub&seed=4&zoom=1&loupe=1&magnification=3", /^#kind=sub&level=1&seed=4&task=1&loupe=1$/]
];

test("an address that cannot be read falls back part by part", async () => {
    const page = await openPage(DESKTOP);
    for (const [hash, expected] of ADDRESSES) {
        await load(page, practiceUrl(hash));
        assert.match((await panel(page)).hash, expected, `from "${hash}"`);
    }
    await closeClean(page);
});

test("the panel's words are the desktop's, and its parts are named", async () => {
    const texts = JSON.parse(execFileSync(process.env.RULE_TEXTS_JSON, ["practice"], { encoding: "utf8" }));
    const page = await openPage(DESKTOP);
    await load(page, practiceUrl("#kind=mul&level=1&seed=1&task=1"));
    const shown = await page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const label = (id) => $(id).labels[0].textContent;
        return {
            title: document.title,
            kind: label("practice-kind"),
            level: label("practice-level"),
            answer: label("practice-answer"),
            check: $("practice-check").textContent,
            show: $("practice-show").textContent,
            next: $("practice-next").textContent,
            help: $("practice-help").textContent,
            live: [$("practice-verdict").getAttribute("aria-live"), $("rule-words").getAttribute("aria-live")]
        };
    });
    assert.deepEqual(shown, {
        title: texts.PracticeTitle, kind: texts.PracticeKindLabel, level: texts.PracticeLevelLabel,
        answer: texts.PracticeAnswerLabel, check: texts.PracticeCheckButton,
        show: texts.PracticeShowButton, next: texts.PracticeNextButton, help: texts.PracticeHelp,
        live: ["polite", "polite"]
    });
    await closeClean(page);
});

test("a finger drags the slide on a phone, and the start page links the practice", async () => {
    const page = await openPage(PHONE);
    await load(page, practiceUrl("#kind=mul&level=1&seed=5&task=1"));
    const [scale, leastPen] = await page.$eval("#rule", (c) => [c.getAttribute("data-scale"),
                                                                 c.getAttribute("data-least-pen")]);
    const fit = Number(scale) / PHONE.deviceScaleFactor;
    assert.ok(fit < 1, "the rule shrinks to the phone's width");
    const box = await page.evaluate(() => {
        const r = document.getElementById("rule").getBoundingClientRect();
        return { left: r.left, top: r.top };
    });
    const at = (x) => ({ x: box.left + (x + 0.5) * fit, y: box.top + 80.5 * fit });
    const xs = [300, 360, 480];
    const cdp = await page.createCDPSession();
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at(xs[0])] });
    for (const x of xs.slice(1)) {
        await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [at(x)] });
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
    const expected = render(["--program", "sliderule", "--scale", scale, "--least-pen", leastPen, "--events",
                             "down 300 80; move 360 80; move 480 80; up 480 80"]);
    assert.notEqual(expected.slide, 0, "the drag moves the slide");
    await assertPictureMatches(page, expected.picture, "after the touch drag");
    await page.screenshot({ path: path.join(shots, "practice-phone.png"), fullPage: true });

    await page.goto(`${h.baseUrl}/index.html`, { waitUntil: "load" });
    const links = await page.evaluate(() => [...document.querySelectorAll("a")].map((a) => a.getAttribute("href")));
    assert.ok(links.includes("practice.html"));
    await closeClean(page);
});

test("without the module the practice page says so and shows no panel", async () => {
    const page = await openPage(DESKTOP);
    await page.setRequestInterception(true);
    page.on("request", (request) => {
        if (request.url().endsWith("/rechenstab-stream.js")) request.respond({ status: 404, body: "" });
        else request.continue();
    });
    await page.goto(practiceUrl("#kind=mul&level=1&seed=5&task=1"), { waitUntil: "load" });
    await page.waitForSelector("#failure:not([hidden])", { timeout: 5000 });
    const shown = await page.evaluate(() => ["practice", "rule-keys", "drag-help"].map(
        (id) => document.getElementById(id).checkVisibility()));
    assert.deepEqual(shown, [false, false, false]);
    await page.close();
});

// On a 320 pixel phone a long prompt wraps, but only before its calculation: "0,0024 · 0,00518"
// on one line, as the windows write it, and the page no wider than the screen. A reading
// task's sentence wraps between words as any text.
test("on a 320 pixel phone a task breaks before its calculation, never inside it", async () => {
    const page = await openPage({ width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    for (const hash of ["#kind=mul&level=3&seed=1&task=99", "#kind=div&level=3&seed=4&task=7",
                        "#kind=pimul&level=3&seed=2&task=5"]) {
        await load(page, practiceUrl(hash));
        const shown = await page.evaluate(() => {
            const task = document.getElementById("practice-task");
            const calculation = task.querySelector(".calculation");
            return { prompt: task.textContent, lines: calculation ? calculation.getClientRects().length : 0,
                     calculation: calculation ? calculation.textContent : "",
                     wide: document.documentElement.scrollWidth - window.innerWidth };
        });
        assert.ok(shown.prompt.endsWith(" " + shown.calculation), shown.prompt);
        assert.equal(shown.lines, 1, `${shown.prompt}: the calculation on one line`);
        assert.ok(shown.wide <= 0, `${hash}: ${shown.wide} pixels wider than the screen`);
    }
    await closeClean(page);
});
