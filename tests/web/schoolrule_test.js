// SPDX-License-Identifier: MIT
// Browser tests of the school rule's page: both systems' canvas against rule-render's PNG, the
// system in the address and its chooser, an address's unreadable parts, the slide turned by
// button and key, the readings of every scale following a drag, keys and a finger as
// rule-render replays them, and the phone.
//
// Usage: node schoolrule_test.js SITE_DIR RULE_RENDER [SCREENSHOT_DIR]
//        (or WEB_SITE, RULE_RENDER, WEB_SCREENSHOTS in the environment; CHROMIUM for the browser)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { testArguments, harness, load, closeClean, assertPictureMatches } = require("./harness.js");

const { site, ruleRender, shots, chromium } = testArguments("schoolrule_test.js", { screenshots: true });

const DESKTOP = (dpr) => ({ width: 1366, height: 768, deviceScaleFactor: dpr });
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const BOX = [1200, 500];

const h = harness({ site, ruleRender, chromium });
const { render, openPage } = h;

const pageUrl = (hash = "") => `${h.baseUrl}/schoolrule.html${hash}`;
// The address the page writes for a setting s of `system`.
const hashOf = (system, s) => `#system=${system}&slide=${s.slide}&cursor=${s.cursor}&panel=1` +
    (system === "darmstadt" ? `&turned=${s.turned ? 1 : 0}` : "");
const renderArgs = (system, s) => ["--program", "schoolrule", "--system", system,
                                   "--slide", String(s.slide), "--cursor", String(s.cursor),
                                   ...(s.turned ? ["--turn"] : [])];
// rule-render's readings after its setting line: each scale's letters and reading.
const renderedRows = (args) =>
    h.renderText([...args, "--out", path.join(h.scratch, "rows.png")]).slice(1).map((line) => line.split("\t"));

async function pageState(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById("rule");
        const turn = document.getElementById("turn-slide");
        return {
            hash: location.hash,
            system: document.getElementById("system").value,
            scale: canvas.getAttribute("data-scale"),
            rows: [...document.getElementById("readings").tBodies[0].rows]
                .map((r) => [...r.cells].map((c) => c.textContent)),
            turnShown: !turn.hidden,
            turned: turn.getAttribute("aria-pressed"),
            hairline: ["aria-valuenow", "aria-valuemin", "aria-valuemax"].map((a) => Number(canvas.getAttribute(a))),
            words: canvas.getAttribute("aria-valuetext")
        };
    });
}

async function canvasBox(page) {
    return page.evaluate(() => {
        const r = document.getElementById("rule").getBoundingClientRect();
        return { left: r.left, top: r.top };
    });
}

// ---- what a reading must be ------------------------------------------------------------------

// Each scale's value at a fraction f of the scale length from its left index.
const deg = (radians) => radians * 180 / Math.PI;
const VALUE_AT = {
    L: (f) => f,
    K: (f) => 10 ** (3 * f),
    A: (f) => 10 ** (2 * f),
    B: (f) => 10 ** (2 * f),
    C: (f) => 10 ** f,
    D: (f) => 10 ** f,
    CI: (f) => 10 ** (1 - f),
    S: (f) => deg(Math.asin(10 ** (f - 1))),
    T: (f) => deg(Math.atan(10 ** (f - 1))),
    ST: (f) => deg(10 ** (f - 2)),
    P: (f) => Math.sqrt(1 - 10 ** (2 * (f - 1))),
    LL1: (f) => Math.exp(10 ** (f - 2)),
    LL2: (f) => Math.exp(10 ** (f - 1)),
    LL3: (f) => Math.exp(10 ** f)
};
const ON_SLIDE = new Set(["B", "CI", "C", "LL1", "LL2", "LL3"]);

// A reading as the panel shows it, "13,34°" or "1 234,5", as a number; null for none.
function readingNumber(text) {
    const m = /^(-?[0-9\u202f]+)(?:,([0-9]+))?°?$/.exec(text);
    return m ? { value: Number(`${m[1].replace(/\u202f/g, "")}.${m[2] || "0"}`), decimals: (m[2] || "").length } : null;
}

// Every row of the panel against where the hairline stands over its scale: the stator's scales
// at the hairline's distance from D's left index, the slide's less the slide's offset; a scale
// the hairline is off reads as outside.
function assertReadings(st, slide, what) {
    const [x, min, max] = st.hairline;
    const length = max - min;
    for (const [letters, text] of st.rows) {
        const f = (x - min - (ON_SLIDE.has(letters) ? slide : 0)) / length;
        if (f < 0 || f > 1) {
            assert.equal(text, "außerhalb", `${what}: ${letters} at ${f}`);
            continue;
        }
        const shown = readingNumber(text);
        assert.ok(shown, `${what}: ${letters} reads ${JSON.stringify(text)}`);
        const expected = VALUE_AT[letters](f);
        assert.ok(Math.abs(shown.value - expected) <= 0.5 * 10 ** -shown.decimals + 1e-9 * expected,
                  `${what}: ${letters} reads ${text}, the hairline stands at ${expected}`);
    }
}

const letters = (st) => st.rows.map((r) => r[0]);
const FRONT = { rietz: ["L", "K", "A", "B", "CI", "C", "D", "S", "ST", "T"],
                darmstadt: ["L", "K", "A", "B", "CI", "C", "D", "P", "S", "T"] };
const BACK = ["L", "K", "A", "LL1", "LL2", "LL3", "D", "P", "S", "T"];

// ---- the tests -------------------------------------------------------------------------------

// Settings across the scales' ends and the slide far out to either side.
const PICTURES = [
    ["rietz", { slide: 0, cursor: 150 }],
    ["rietz", { slide: 330, cursor: 760 }],
    ["rietz", { slide: -900, cursor: 1050 }],
    ["darmstadt", { slide: 0, cursor: 150 }],
    ["darmstadt", { slide: -200, cursor: 40 }],
    ["darmstadt", { slide: 655, cursor: 980 }],
    ["darmstadt", { slide: 0, cursor: 150, turned: true }],
    ["darmstadt", { slide: -420, cursor: 700, turned: true }]
];

for (const dpr of [1, 2]) {
    test(`the canvas equals rule-render's on both systems at scale ${dpr}, and so do the readings`, async () => {
        const page = await openPage(DESKTOP(dpr));
        for (const [system, s] of PICTURES) {
            const what = `${system} ${JSON.stringify(s)} r=${dpr}`;
            await load(page, pageUrl(hashOf(system, s)));
            const st = await pageState(page);
            assert.equal(st.scale, String(dpr), `${what}: data-scale`);
            assert.equal(st.hash, hashOf(system, s), `${what}: the address keeps the setting`);
            await assertPictureMatches(page, render([...renderArgs(system, s), "--scale", String(dpr)]).picture, what);
            assert.deepEqual(letters(st), (s.turned ? BACK : FRONT[system]), `${what}: one row per scale, top to bottom`);
            assert.deepEqual(st.rows, renderedRows(renderArgs(system, s)), `${what}: rule-render's readings`);
            assertReadings(st, s.slide, what);
        }
        await closeClean(page);
    });
}

test("#system= chooses the rule, Rietz where it names none; the chooser writes it and keeps slide and cursor", async () => {
    const page = await openPage(DESKTOP(1));
    await load(page, pageUrl());
    let st = await pageState(page);
    assert.equal(st.hash, hashOf("rietz", { slide: 0, cursor: 150 }));
    assert.equal(st.system, "schoolrule-rietz");
    const s = { slide: 120, cursor: 480 };
    for (const [hash, system] of [[`#system=darmstadt&slide=${s.slide}&cursor=${s.cursor}`, "darmstadt"],
                                  [`#system=abacus&slide=${s.slide}&cursor=${s.cursor}`, "rietz"]]) {
        await load(page, pageUrl(hash));
        st = await pageState(page);
        assert.equal(st.hash, hashOf(system, s), hash);
        assert.equal(st.system, `schoolrule-${system}`, `${hash}: the chooser shows the system`);
        assert.equal(st.turnShown, system === "darmstadt", `${hash}: only Darmstadt's slide turns`);
        await assertPictureMatches(page, render(renderArgs(system, s)).picture, hash);
    }
    // The chooser, the rule where it was.
    await page.select("#system", "schoolrule-darmstadt");
    st = await pageState(page);
    assert.equal(st.hash, hashOf("darmstadt", s));
    assert.deepEqual(letters(st), FRONT.darmstadt);
    await assertPictureMatches(page, render(renderArgs("darmstadt", s)).picture, "chosen Darmstadt");
    // A new address while the page is open.
    const other = { slide: -40, cursor: 600 };
    await page.evaluate((hash) => { location.hash = hash; }, hashOf("rietz", other));
    await page.waitForFunction(() => document.getElementById("system").value === "schoolrule-rietz");
    st = await pageState(page);
    assert.equal(st.hash, hashOf("rietz", other));
    assert.equal(st.turnShown, false);
    await assertPictureMatches(page, render(renderArgs("rietz", other)).picture, "Rietz by a new address");
    await closeClean(page);
});

test("Darmstadt's slide turns by its button and by W, keeping its place; the address keeps the side", async () => {
    const page = await openPage(DESKTOP(1));
    const s = { slide: 200, cursor: 500 };
    await load(page, pageUrl(hashOf("darmstadt", s)));
    await page.click("#turn-slide");
    let st = await pageState(page);
    assert.equal(st.hash, hashOf("darmstadt", { ...s, turned: true }));
    assert.equal(st.turned, "true", "the button shows the slide turned");
    assert.deepEqual(letters(st), BACK, "the back's scales read in the slide's place");
    assertReadings(st, s.slide, "turned by the button");
    assert.deepEqual(st.rows, renderedRows(renderArgs("darmstadt", { ...s, turned: true })));
    await assertPictureMatches(page, render(renderArgs("darmstadt", { ...s, turned: true })).picture, "turned by the button");
    assert.match(st.words, /auf LL1/);
    // The back stays through a reload.
    await load(page, pageUrl(hashOf("darmstadt", { ...s, turned: true })));
    st = await pageState(page);
    assert.equal(st.turned, "true");
    assert.deepEqual(letters(st), BACK);
    // W turns it back, wherever the focus is.
    await page.focus("#rule");
    await page.keyboard.press("w");
    st = await pageState(page);
    assert.equal(st.hash, hashOf("darmstadt", s));
    assert.equal(st.turned, "false");
    assert.deepEqual(letters(st), FRONT.darmstadt);
    await assertPictureMatches(page, render(renderArgs("darmstadt", s)).picture, "turned back by W");
    // A drag on the back moves the slide as on the front.
    await page.keyboard.press("W");
    const box = await canvasBox(page);
    await page.mouse.move(box.left + 700, box.top + 250);
    await page.mouse.down();
    await page.mouse.move(box.left + 640, box.top + 250);
    await page.mouse.up();
    st = await pageState(page);
    const dragged = render([...renderArgs("darmstadt", { ...s, turned: true }),
                            "--events", "down 700 250; move 640 250; up 640 250"]);
    assert.equal(dragged.slide, s.slide - 60);
    assert.equal(st.hash, hashOf("darmstadt", { ...dragged, turned: true }));
    await assertPictureMatches(page, dragged.picture, "the back dragged");
    assertReadings(st, s.slide - 60, "the back dragged");
    // Rietz has no back: W leaves it as it is.
    await load(page, pageUrl(hashOf("rietz", s)));
    await page.keyboard.press("w");
    st = await pageState(page);
    assert.equal(st.hash, hashOf("rietz", s));
    assert.deepEqual(letters(st), FRONT.rietz);
    await closeClean(page);
});

// Each: an address as typed or pasted, and the one the page makes of it, value by value.
const FALLBACKS = [
    ["#system=Darmstadt&slide=1e3&cursor=400&panel=2&turned=yes", "#system=rietz&slide=0&cursor=400&panel=1"],
    ["#system=darmstadt&slide=abc&cursor=400&turned=2", "#system=darmstadt&slide=0&cursor=400&panel=1&turned=0"],
    ["#system=rietz&turned=1&panel=0", "#system=rietz&slide=0&cursor=150&panel=0"],
    ["#turned=1&system=darmstadt&system=rietz&cursor=90", "#system=darmstadt&slide=0&cursor=90&panel=1&turned=1"]
];

test("an address's unreadable parts fall back one by one; a setting beyond reach comes back reachable", async () => {
    const page = await openPage(DESKTOP(1));
    for (const [typed, made] of FALLBACKS) {
        await load(page, pageUrl(typed));
        const st = await pageState(page);
        assert.equal(st.hash, made, typed);
        const system = /system=(\w+)/.exec(made)[1];
        const s = { slide: 0, cursor: Number(/cursor=(\d+)/.exec(made)[1]), turned: made.includes("turned=1") };
        await assertPictureMatches(page, render(renderArgs(system, s)).picture, typed);
    }
    await load(page, pageUrl("#system=darmstadt&slide=99999&cursor=-99999&turned=1"));
    const st = await pageState(page);
    const [, slide, cursor] = /slide=(-?\d+)&cursor=(-?\d+)/.exec(st.hash).map(Number);
    assert.ok(Math.abs(slide) < 2000 && Math.abs(cursor) < 2000, `reached ${st.hash}`);
    await assertPictureMatches(page, render(renderArgs("darmstadt", { slide, cursor, turned: true })).picture, st.hash);
    assertReadings(st, slide, st.hash);
    await closeClean(page);
});

// Each: the system, where the mouse presses and to where it moves, in logical pixels; the slide
// at y 250, the cursor at its frame's left bar.
const DRAGS = [
    ["rietz", "slide", { slide: 0, cursor: 150 }, 250, [400, 450, 613]],
    ["rietz", "cursor", { slide: 0, cursor: 150 }, 100, [136, 300, 777]],
    ["darmstadt", "cursor", { slide: 300, cursor: 600 }, 400, [586, 500, 212]],
    ["darmstadt", "slide", { slide: 300, cursor: 600 }, 200, [900, 700, 505]]
];

for (const [system, part, s, y, xs] of DRAGS) {
    test(`the readings and the words follow a mouse drag of the ${part} (${system}), as rule-render drags it`, async () => {
        const page = await openPage(DESKTOP(1));
        await load(page, pageUrl(hashOf(system, s)));
        const box = await canvasBox(page);
        await page.mouse.move(box.left + xs[0] + 0.5, box.top + y + 0.5);
        await page.mouse.down();
        for (const x of xs.slice(1)) await page.mouse.move(box.left + x + 0.5, box.top + y + 0.5);
        await page.mouse.up();
        const events = [`down ${xs[0]} ${y}`, ...xs.slice(1).map((x) => `move ${x} ${y}`),
                        `up ${xs[xs.length - 1]} ${y}`];
        const expected = render([...renderArgs(system, s), "--events", events.join("; ")]);
        assert.notDeepEqual([expected.slide, expected.cursor], [s.slide, s.cursor], "the drag moved a part");
        const st = await pageState(page);
        assert.equal(st.hash, hashOf(system, expected));
        await assertPictureMatches(page, expected.picture, `${system} after the drag`);
        assertReadings(st, expected.slide, `${system} after the drag`);
        assert.deepEqual(st.rows, renderedRows([...renderArgs(system, s), "--events", events.join("; ")]));
        // What a screen reader hears names every reading the panel has a number for.
        for (const [scale, text] of st.rows) {
            if (text !== "außerhalb") assert.ok(st.words.includes(`${text} auf ${scale}`), `${st.words} has ${scale}`);
        }
        await page.waitForFunction((w) => document.getElementById("rule-words").textContent === w, {}, st.words);
        await closeClean(page);
    });
}

test("keys on the focused rule step cursor and slide as rule-render's keys do (darmstadt, r=2)", async () => {
    const page = await openPage(DESKTOP(2));
    const s = { slide: 100, cursor: 400 };
    await load(page, pageUrl(hashOf("darmstadt", s)));
    await page.focus("#rule");
    const chords = [["Right"], ["Shift", "Right"], ["Control", "Left"], ["Control", "Shift", "Right"], ["End"]];
    for (const chord of chords) {
        const key = chord[chord.length - 1];
        for (const m of chord.slice(0, -1)) await page.keyboard.down(m);
        await page.keyboard.press(key === "Right" || key === "Left" ? `Arrow${key}` : key);
        for (const m of chord.slice(0, -1).reverse()) await page.keyboard.up(m);
    }
    const names = ["Right", "Shift+Right", "Ctrl+Left", "Shift+Ctrl+Right", "End"];
    const expected = render([...renderArgs("darmstadt", s), "--scale", "2",
                             "--events", names.map((n) => `key ${n}`).join("; ")]);
    const st = await pageState(page);
    assert.equal(st.hash, hashOf("darmstadt", expected));
    await assertPictureMatches(page, expected.picture, "after the keys");
    await closeClean(page);
});

test("on a phone a finger drags the slide, and no page of either system scrolls sideways", async () => {
    const page = await openPage(PHONE);
    const views = [["rietz", { slide: 0, cursor: 150 }, "front"],
                   ["darmstadt", { slide: 120, cursor: 480 }, "front"],
                   ["darmstadt", { slide: 120, cursor: 480, turned: true }, "back"]];
    for (const [system, s, side] of views) {
        await load(page, pageUrl(hashOf(system, s)));
        const width = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
        assert.ok(width[0] <= width[1], `${system} ${side}: ${width[0]} wide in a window of ${width[1]}`);
        assert.deepEqual(letters(await pageState(page)), side === "back" ? BACK : FRONT[system]);
        await page.screenshot({ path: path.join(shots, `schoolrule-${system}-${side}-phone.png`), fullPage: true });
    }
    const s = { slide: 0, cursor: 150 };
    await load(page, pageUrl(hashOf("darmstadt", s)));
    const st0 = await pageState(page);
    const r = Number(st0.scale);
    const fit = r / PHONE.deviceScaleFactor;
    assert.ok(fit < 1, `the rule shrinks to the phone's width (r = ${st0.scale})`);
    const box = await canvasBox(page);
    const xs = [500, 560, 700], y = 250;
    const at = (x) => ({ x: box.left + (x + 0.5) * fit, y: box.top + (y + 0.5) * fit });
    const cdp = await page.createCDPSession();
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at(xs[0])] });
    for (const x of xs.slice(1)) await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [at(x)] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
    const leastPen = await page.$eval("#rule", (c) => c.getAttribute("data-least-pen"));
    const events = [`down ${xs[0]} ${y}`, ...xs.slice(1).map((x) => `move ${x} ${y}`), `up ${xs[2]} ${y}`];
    const expected = render([...renderArgs("darmstadt", s), "--scale", st0.scale, "--least-pen", leastPen,
                             "--events", events.join("; ")]);
    assert.equal(expected.slide, 200, "rule-render's finger moved the slide");
    assert.equal((await pageState(page)).hash, hashOf("darmstadt", expected));
    await assertPictureMatches(page, expected.picture, "after the finger's drag");
    await closeClean(page);
});

test("screenshots of both systems on a 1366 × 768 screen", async () => {
    const page = await openPage(DESKTOP(1));
    for (const [system, s, side] of [["rietz", { slide: 0, cursor: 150 }, "front"],
                                     ["darmstadt", { slide: 120, cursor: 480 }, "front"],
                                     ["darmstadt", { slide: 120, cursor: 480, turned: true }, "back"]]) {
        await load(page, pageUrl(hashOf(system, s)));
        const rect = await page.$eval("#rule", (c) => [c.getBoundingClientRect().width, c.getBoundingClientRect().height]);
        assert.deepEqual(rect, BOX, `${system}: the rule at its own size`);
        await page.screenshot({ path: path.join(shots, `schoolrule-${system}-${side}-r1.png`), fullPage: true });
    }
    console.log(`# screenshots in ${shots}`);
    await closeClean(page);
});
