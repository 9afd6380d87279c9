// SPDX-License-Identifier: MIT
// Browser tests of what the pages do with an address they are handed: a rule's setting beyond
// what a drag reaches comes back as the nearest reachable one, a seed is read alike by the
// practice, the worksheet and rule-render or refused in words, and hostile parts (a control
// character, a task far into a series, a text of megabytes) leave the page working.
//
// Usage: node address_test.js SITE_DIR RULE_RENDER
//        (or WEB_SITE, RULE_RENDER in the environment; CHROMIUM for the browser)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const { testArguments, harness, load, closeClean, assertPictureMatches } = require("./harness.js");

const { site, ruleRender, chromium } =
    testArguments("address_test.js", { needs: ["practice.html", "worksheet.html"] });

const DESKTOP = { width: 1280, height: 1000, deviceScaleFactor: 1 };
const h = harness({ site, ruleRender, chromium });
const { render, renderText, openPage } = h;
const url = (page, hash) => `${h.baseUrl}/${page}${hash}`;

// The pages' own words named `name`, from a module of their own.
async function pageText(page, name) {
    return page.evaluate(async (name) => {
        const M = await Rechenstab();
        return M.ccall("rs_rule_text", "string", ["string"], [name]);
    }, name);
}

async function practicePanel(page) {
    return page.evaluate(() => ({
        hash: location.hash,
        prompt: document.getElementById("practice-task").textContent,
        verdict: document.getElementById("practice-verdict").textContent,
        right: document.getElementById("practice-verdict").getAttribute("data-right")
    }));
}

async function worksheet(page) {
    return page.evaluate(() => ({
        hash: location.hash,
        error: document.getElementById("worksheet-error").textContent,
        shown: !document.getElementById("worksheet-sheet").hidden,
        tasks: [...document.querySelectorAll("#worksheet-key-list .worksheet-item")]
            .map((item) => item.getAttribute("data-task"))
    }));
}

// Sets the address of a page already loaded and waits until the page has followed it: the
// practice follows in its hashchange listener, the worksheet once it marks itself ready.
async function follow(page, hash) {
    await page.evaluate((hash) => new Promise((resolve) => {
        const practice = document.getElementById("practice") !== null;
        if (!practice) document.body.removeAttribute("data-ready");
        window.addEventListener("hashchange", () => setTimeout(resolve, 0), { once: true });
        location.hash = hash;
    }), hash);
    await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
}

test("a setting beyond a drag's reach comes back as the nearest reachable one", async () => {
    const cases = [
        { page: "sliderule.html", hash: "#mode=log&slide=-99999&cursor=99999&panel=1",
          expected: "#mode=log&slide=-1084&cursor=1064&panel=1", program: "sliderule" },
        { page: "sliderule.html", hash: "#mode=linear&slide=99999&cursor=-99999&panel=1",
          expected: "#mode=linear&slide=1084&cursor=-20&panel=1", program: "sliderule" },
        { page: "foldedrule.html", hash: "#slide=-2147483648&cursor=2147483647",
          expected: "#slide=-831&cursor=811", program: "foldedrule" },
    ];
    const page = await openPage(DESKTOP);
    for (const c of cases) {
        await load(page, url(c.page, c.hash));
        const shown = await page.evaluate(() => ({
            hash: location.hash,
            task: (document.getElementById("task") || { textContent: "" }).textContent,
            panelHeight: (document.getElementById("panel") || { offsetHeight: 0 }).offsetHeight
        }));
        assert.equal(shown.hash, c.expected, `from ${c.hash}`);
        const [, slide, cursor] = /slide=(-?\d+)&cursor=(-?\d+)/.exec(c.expected);
        const mode = /mode=linear/.test(c.expected) ? ["--mode", "linear"] : [];
        const expected = render(["--program", c.program, "--slide", slide, "--cursor", cursor, ...mode]);
        await assertPictureMatches(page, expected.picture, c.hash);
        if (c.program === "sliderule") {
            assert.equal(shown.task, expected.task, `${c.hash}: the task line of the setting reached`);
            assert.ok(shown.task.length < 40, `a short task line: ${shown.task}`);
            assert.ok(shown.panelHeight < 400, `the panel keeps its height: ${shown.panelHeight}`);
        }
    }
    await closeClean(page);
});

// Each seed as an address and as rule-render's --seed: taken by all three or refused by all.
const SEEDS = [
    ["0", true],
    ["0007", true],
    ["12345678901234567890", true],
    ["18446744073709551615", true],
    ["00000000000000000001", true],
    ["18446744073709551616", false],
    ["99999999999999999999", false],
    ["000000000000000000001", false],
    ["", false],
    ["+1", false],
    ["-1", false],
    ["%201", false],
    ["1e3", false],
    ["0x10", false],
    ["4%2", false],
];

test("a seed is read alike by the practice, the worksheet and rule-render, or refused in words", async () => {
    const practice = await openPage(DESKTOP);
    const sheet = await openPage(DESKTOP);
    await load(practice, url("practice.html", "#kind=mul&level=1&seed=5&task=1"));
    await load(sheet, url("worksheet.html", "#kind=mul&level=1&seed=5&count=2"));
    const refused = await pageText(practice, "AddressSeedRefused");
    assert.match(refused, /18446744073709551615/);
    for (const [written, taken] of SEEDS) {
        const decoded = decodeURIComponent(written.replace(/%(?![0-9a-f]{2})/gi, "%25"));
        const run = spawnSync(ruleRender, ["--series", "add", "--seed", decoded, "--count", "2"],
                              { encoding: "utf8" });
        assert.equal(run.status, taken ? 0 : 2, `rule-render --seed "${decoded}": ${run.stderr}`);
        if (!taken) assert.match(run.stderr, /bad seed/);

        await follow(practice, `#kind=add&level=1&seed=${written}&task=2`);
        const p = await practicePanel(practice);
        await follow(sheet, `#kind=add&level=1&seed=${written}&count=2`);
        const w = await worksheet(sheet);
        if (taken) {
            const tasks = run.stdout.trim().split("\n");
            const seed = String(BigInt(decoded));
            assert.equal(p.hash, `#kind=add&level=1&seed=${seed}&task=2`, `practice, seed "${written}"`);
            assert.ok(p.prompt.endsWith(tasks[1]), `practice, seed "${written}": ${p.prompt}`);
            assert.equal(p.verdict, "");
            assert.deepEqual([w.error, w.tasks], ["", tasks], `worksheet, seed "${written}"`);
        } else {
            assert.equal(p.verdict, refused, `practice, seed "${written}"`);
            assert.equal(w.error, refused, `worksheet, seed "${written}"`);
            assert.equal(w.shown, false, `worksheet, seed "${written}": no sheet`);
        }
    }
    await closeClean(practice);
    await closeClean(sheet);
});

test("one twenty-digit seed poses the same tasks on the practice, the worksheet and in rule-render", async () => {
    const seed = "18446744073709551615";
    const expected = renderText(["--series", "div", "--level", "2", "--seed", seed, "--count", "4"]);
    const practice = await openPage(DESKTOP);
    await load(practice, url("practice.html", `#kind=div&level=2&seed=${seed}&task=1`));
    const posed = [];
    for (let number = 1; number <= 4; number++) {
        const p = await practicePanel(practice);
        assert.equal(p.hash, `#kind=div&level=2&seed=${seed}&task=${number}`);
        posed.push(p.prompt.replace(/^Aufgabe \d+: Berechne /, ""));
        await practice.click("#practice-next");
    }
    assert.deepEqual(posed, expected);
    await closeClean(practice);

    const sheet = await openPage(DESKTOP);
    await load(sheet, url("worksheet.html", `#kind=div&level=2&seed=${seed}&count=4`));
    const w = await worksheet(sheet);
    assert.equal(w.hash, `#kind=div&level=2&seed=${seed}&count=4`);
    assert.deepEqual(w.tasks, expected);
    await closeClean(sheet);
});

test("after hostile input in a row the practice still checks, and its console stays empty", async () => {
    const page = await openPage(DESKTOP);
    await load(page, url("practice.html", "#kind=mul&level=1&seed=5&task=1"));
    const words = {};
    for (const name of ["TextTooLong", "AddressSeedRefused", "AddressTaskRefused", "AddressControlRefused"]) {
        words[name] = await pageText(page, name);
    }
    const maxTask = await page.evaluate(async () => (await Rechenstab()).ccall("rp_max_task_number", "number", [], []));
    assert.match(words.AddressTaskRefused, new RegExp(`\\b${maxTask}\\b`));
    const maxText = await page.evaluate(async () => (await Rechenstab()).ccall("rs_max_text_length", "number", [], []));
    assert.match(words.TextTooLong, new RegExp(`\\b${maxText}\\b`));

    // Four megabytes pasted into the answer: cut by the field, refused by the page.
    const field = await page.evaluate(() => document.getElementById("practice-answer").maxLength);
    assert.equal(field, maxText + 1);
    await page.evaluate(() => {
        document.getElementById("practice-answer").value = "1".repeat(4 << 20);
        document.getElementById("practice-check").click();
    });
    let p = await practicePanel(page);
    assert.equal(p.verdict, words.TextTooLong);
    assert.equal(p.right, null);

    const steps = [
        ["#kind=mul&level=1&seed=5&task=2147483647", words.AddressTaskRefused],
        ["#kind=mul&level=1&seed=5&task=100001", words.AddressTaskRefused],
        ["#kind=mul&level=1&seed=5&task=0", words.AddressTaskRefused],
        ["#kind=mul%00div&level=1&seed=5&task=3", words.AddressControlRefused],
        ["#kind=mul&level=1&seed=5&task=3&zoom=%0A2", words.AddressControlRefused],
        ["#kind=mul&level=1&seed=18446744073709551616&task=3", words.AddressSeedRefused],
    ];
    for (const [hash, refusal] of steps) {
        await follow(page, hash);
        p = await practicePanel(page);
        assert.equal(p.verdict, refusal, hash);
        assert.equal(p.hash, "#kind=mul&level=1&seed=5&task=1", `${hash}: the task shown stays`);
    }
    // The view's parts of a refused address are not taken either.
    await follow(page, "#kind=mul&level=1&seed=x&task=1&zoom=2");
    p = await practicePanel(page);
    assert.equal(p.hash, "#kind=mul&level=1&seed=5&task=1");

    // The last task of a series comes at once.
    const started = Date.now();
    await follow(page, `#kind=mul&level=1&seed=18446744073709551615&task=${maxTask}`);
    const took = Date.now() - started;
    p = await practicePanel(page);
    assert.equal(p.hash, `#kind=mul&level=1&seed=18446744073709551615&task=${maxTask}`);
    assert.match(p.prompt, new RegExp(`^Aufgabe ${maxTask}: Berechne `));
    assert.ok(took < 3000, `task ${maxTask} took ${took} ms`);

    // A NUL typed into the answer is refused rather than cut.
    await page.evaluate(() => {
        document.getElementById("practice-answer").value = "5\u0000 und mehr";
        document.getElementById("practice-check").click();
    });
    p = await practicePanel(page);
    assert.equal(p.verdict, await pageText(page, "TextControlRefused"));

    // And a plain check is counted as ever.
    await page.evaluate(() => {
        document.getElementById("practice-answer").value = "5";
        document.getElementById("practice-check").click();
    });
    p = await practicePanel(page);
    assert.match(p.verdict, /^(Richtig|Noch nicht richtig)\./);
    assert.ok(p.right === "0" || p.right === "1", `counted: ${p.right}`);
    await closeClean(page);
});

test("a refused address on a first visit shows the practice's start and says why", async () => {
    const page = await openPage(DESKTOP);
    await load(page, url("practice.html", "#kind=div&level=2&seed=abc&task=4"));
    const p = await practicePanel(page);
    assert.equal(p.verdict, await pageText(page, "AddressSeedRefused"));
    assert.equal(p.hash, "#kind=mul&level=1&seed=1&task=1");
    const first = renderText(["--series", "mul", "--level", "1", "--seed", "1", "--count", "1"]);
    assert.equal(p.prompt, `Aufgabe 1: Berechne ${first[0]}`);
    await closeClean(page);
});

// Types `seed` into the worksheet's seed field and waits for the sheet the form then asks for.
async function typeSeed(page, seed) {
    await page.evaluate(() => document.body.removeAttribute("data-ready"));
    await page.$eval("#worksheet-seed", (field) => { field.value = ""; });
    await page.type("#worksheet-seed", seed);
    await page.$eval("#worksheet-seed", (field) => field.dispatchEvent(new Event("change")));
    await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
}

test("a seed typed into the worksheet's form is the sheet's seed, or refused in words", async () => {
    const page = await openPage(DESKTOP);
    await load(page, url("worksheet.html", "#kind=mul&level=2&seed=3&count=3"));
    await typeSeed(page, "12345678901234567890");
    let w = await worksheet(page);
    assert.equal(w.hash, "#kind=mul&level=2&seed=12345678901234567890&count=3");
    assert.deepEqual(w.tasks, renderText(["--series", "mul", "--level", "2", "--seed",
                                          "12345678901234567890", "--count", "3"]));
    await typeSeed(page, "12 3");
    w = await worksheet(page);
    assert.equal(w.hash, "#kind=mul&level=2&seed=12%203&count=3");
    assert.deepEqual([w.error, w.shown], [await pageText(page, "AddressSeedRefused"), false]);
    await closeClean(page);
});

test("the worksheet refuses a text of megabytes and a control character, then makes a sheet", async () => {
    const page = await openPage(DESKTOP);
    await load(page, url("worksheet.html", "#kind=mul&level=1&seed=3&count=2"));
    const steps = [
        ["#tasks=" + "2%C2%B73%3B".repeat(100000), await pageText(page, "TextTooLong")],
        ["#tasks=2%C2%B73%00%3B8%3A4", await pageText(page, "AddressControlRefused")],
        ["#kind=mul&level=1&seed=3%0D&count=2", await pageText(page, "AddressControlRefused")],
    ];
    for (const [hash, refusal] of steps) {
        await follow(page, hash);
        const w = await worksheet(page);
        assert.equal(w.error, refusal, hash.slice(0, 60));
        assert.equal(w.shown, false);
    }
    await follow(page, "#kind=sub&level=1&seed=3&count=2");
    const w = await worksheet(page);
    assert.deepEqual([w.error, w.shown, w.tasks],
                     ["", true, renderText(["--series", "sub", "--level", "1", "--seed", "3", "--count", "2"])]);
    await closeClean(page);
});

// A rule page follows a new address in its hashchange listener, and stays ready.
async function followOnRule(page, hash) {
    await page.evaluate((hash) => new Promise((resolve) => {
        window.addEventListener("hashchange", () => setTimeout(resolve, 0), { once: true });
        location.hash = hash;
    }), hash);
}

// A rule page's address holding a control character is not followed either: the rule stays at
// its start, or where it stood, a line says why, and the next good address clears it.
test("a rule page refuses an address with a control character in words and keeps its rule", async () => {
    for (const [name, start] of [["sliderule", "#mode=log&slide=0&cursor=150&panel=1"],
                                 ["foldedrule", "#slide=0&cursor=150"]]) {
        const page = await openPage(DESKTOP);
        await load(page, url(`${name}.html`, "#slide=300%00&cursor=400"));
        const words = await pageText(page, "AddressControlRefused");
        const shown = () => page.evaluate(() => ({
            hash: location.hash,
            refusal: document.getElementById("address-refusal").checkVisibility()
                ? document.getElementById("address-refusal").textContent : ""
        }));
        assert.deepEqual(await shown(), { hash: start, refusal: words }, `${name}: first visit`);
        await followOnRule(page, "#slide=200&cursor=300");
        const followed = await shown();
        assert.equal(followed.refusal, "", `${name}: a good address clears the line`);
        assert.match(followed.hash, /slide=200&cursor=300/);
        await followOnRule(page, "#slide=100%0A&cursor=50");
        assert.deepEqual(await shown(), { hash: followed.hash, refusal: words }, `${name}: the rule stays`);
        await closeClean(page);
    }
});
