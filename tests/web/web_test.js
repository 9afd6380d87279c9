// SPDX-License-Identifier: MIT
// Browser tests of the web pages: the canvas against rule-render's PNG byte for byte, the
// readings against its printed table, mouse, touch and key input and Shift drags against its
// --events replay, the rule as a slider for assistive technology, the address fragment, and a
// clean console throughout.
//
// Usage: node web_test.js SITE_DIR RULE_RENDER [SCREENSHOT_DIR]
//        (or WEB_SITE, RULE_RENDER, WEB_SCREENSHOTS in the environment; CHROMIUM for the browser)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { pathToFileURL } = require("node:url");
const { decodePng } = require("./png.js");
const { testArguments, harness, load, closeClean, canvasDigest, assertPictureMatches } = require("./harness.js");

const { site, ruleRender, shots, chromium } = testArguments("web_test.js", { screenshots: true });

const LOGICAL = { sliderule: [1164, 539], foldedrule: [911, 428] };
// Wide enough that the rule keeps its own size; the scale then is the device pixel ratio alone.
const DESKTOP = (dpr) => ({ width: 1280, height: 1000, deviceScaleFactor: dpr });
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const h = harness({ site, ruleRender, chromium });
const { render, openPage } = h;
fs.mkdirSync(shots, { recursive: true });

function stateArgs(program, s) {
    return ["--program", program, "--slide", String(s.slide), "--cursor", String(s.cursor),
            "--mode", s.mode || "log"];
}

// ---- the pages -------------------------------------------------------------------------------

const pageUrl = (program, hash = "") => `${h.baseUrl}/${program}.html${hash}`;
const hashOf = (program, s) => program === "sliderule"
    ? `#mode=${s.mode || "log"}&slide=${s.slide}&cursor=${s.cursor}&panel=${s.panel ?? 1}`
    : `#slide=${s.slide}&cursor=${s.cursor}`;

async function pageState(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById("rule");
        const table = document.getElementById("readings");
        const panel = document.getElementById("panel");
        return {
            hash: location.hash,
            scale: canvas.getAttribute("data-scale"),
            width: canvas.width,
            height: canvas.height,
            cssWidth: canvas.getBoundingClientRect().width,
            rows: table ? [...table.rows].map((r) => [...r.cells].map((c) => c.textContent)) : null,
            task: table ? document.getElementById("task").textContent : null,
            panelShown: panel ? !panel.hidden && panel.offsetHeight > 0 : null,
            linear: panel ? document.getElementById("mode-linear").checked : null
        };
    });
}

async function canvasBox(page) {
    return page.evaluate(() => {
        const r = document.getElementById("rule").getBoundingClientRect();
        return { left: r.left, top: r.top };
    });
}

// ---- the tests -------------------------------------------------------------------------------

// Settings across the scales' ends, the lower copy, both scale kinds, far outside the stator and
// at the ends of the 32-bit range; where a drag cannot reach a setting, the third is the nearest
// one it can, which the page shows instead.
const PICTURE_STATES = [
    ["sliderule", { slide: 0, cursor: 150 }],
    ["sliderule", { slide: 326, cursor: 959 }],
    ["sliderule", { slide: 653, cursor: 307 }],
    ["sliderule", { slide: 325, cursor: 739, mode: "linear" }],
    ["sliderule", { slide: -250, cursor: 40, mode: "linear" }],
    ["sliderule", { slide: 1084, cursor: -60 }, { slide: 1084, cursor: -20 }],
    ["sliderule", { slide: -1200, cursor: 1150, mode: "log" }, { slide: -1084, cursor: 1064, mode: "log" }],
    ["sliderule", { slide: 2147483647, cursor: -2147483648 }, { slide: 1084, cursor: -20 }],
    ["foldedrule", { slide: 0, cursor: 150 }],
    ["foldedrule", { slide: 0, cursor: 230 }],
    ["foldedrule", { slide: 415, cursor: 610 }],
    ["foldedrule", { slide: -300, cursor: 5 }],
    ["foldedrule", { slide: 831, cursor: 900 }, { slide: 831, cursor: 811 }]
];

for (const dpr of [1, 2]) {
    test(`canvas equals rule-render at scale ${dpr}`, async () => {
        const page = await openPage(DESKTOP(dpr));
        for (const [program, s, reached = s] of PICTURE_STATES) {
            const what = `${program} ${JSON.stringify(s)} r=${dpr}`;
            await load(page, pageUrl(program, hashOf(program, s)));
            const st = await pageState(page);
            assert.equal(st.scale, String(dpr), `${what}: data-scale`);
            // One canvas pixel to one device pixel: the CSS size is the device size over the ratio.
            assert.equal(st.cssWidth, LOGICAL[program][0], `${what}: CSS width`);
            const expected = render([...stateArgs(program, reached), "--scale", String(dpr)]);
            await assertPictureMatches(page, expected.picture, what);
            assert.equal(st.hash, hashOf(program, reached), `${what}: the address keeps the setting`);
        }
        await closeClean(page);
    });
}

test("readings table and task line equal rule-render's", async () => {
    // Worksheet settings from rule-render itself, so the table covers what a learner sets up.
    const settings = [["--multiply", "2", "4"], ["--multiply", "4", "5"], ["--multiply", "9", "9"],
                      ["--multiply", "1,5", "3,3"], ["--add", "3", "4"], ["--add", "2,77", "8,8"],
                      ["--add", "0", "10"]];
    const states = settings.map((args) => {
        const r = render(["--program", "sliderule", ...args], false);
        return { slide: r.slide, cursor: r.cursor, mode: args[0] === "--add" ? "linear" : "log" };
    });
    states.push({ slide: -500, cursor: 20 }, { slide: 700, cursor: 1000, mode: "linear" });
    const page = await openPage(DESKTOP(1));
    for (const s of states) {
        await load(page, pageUrl("sliderule", hashOf("sliderule", s)));
        const expected = render(stateArgs("sliderule", s), false);
        const st = await pageState(page);
        assert.deepEqual(st.rows, expected.rows, `readings for ${JSON.stringify(s)}`);
        assert.equal(st.task, expected.task, `task line for ${JSON.stringify(s)}`);
        assert.equal(st.linear, s.mode === "linear", "the radio button shows the scale kind");
    }
    await closeClean(page);
});

// A drag from (x0, y) through the given x positions, in logical pixels: the page at r = dpr,
// fit 1, so CSS pixels over the canvas are logical pixels.
const DRAGS = [
    ["sliderule", 2, "slide, upper stator row", { slide: 0, cursor: 150 }, 300, 80, [320, 400, 517]],
    ["sliderule", 1, "slide, lower copy", { slide: 100, cursor: 150, mode: "linear" }, 600, 300, [580, 450, 421]],
    ["sliderule", 1, "cursor frame", { slide: 326, cursor: 150 }, 210, 15, [260, 900, 1019]],
    ["sliderule", 1, "cursor against the right end", { slide: 0, cursor: 900 }, 960, 15, [1100, 1163]],
    ["foldedrule", 1, "slide", { slide: 0, cursor: 150 }, 400, 200, [420, 300, 250]],
    ["foldedrule", 2, "cursor tab", { slide: 0, cursor: 150 }, 210, 400, [300, 640]]
];

for (const [program, dpr, what, s, x0, y, xs] of DRAGS) {
    test(`mouse drag moves the ${what} (${program}) as on the desktop`, async () => {
        const page = await openPage(DESKTOP(dpr));
        await load(page, pageUrl(program, hashOf(program, s)));
        const box = await canvasBox(page);
        await page.mouse.move(box.left + x0, box.top + y);
        await page.mouse.down();
        for (const x of xs) await page.mouse.move(box.left + x, box.top + y);
        await page.mouse.up();
        const last = xs[xs.length - 1];
        const events = [`down ${x0} ${y}`, ...xs.map((x) => `move ${x} ${y}`), `up ${last} ${y}`];
        const expected = render([...stateArgs(program, s), "--scale", String(dpr),
                                 "--events", events.join("; ")]);
        assert.notDeepEqual([expected.slide, expected.cursor], [s.slide, s.cursor],
                            "the drag moves something");
        const st = await pageState(page);
        assert.equal(st.hash, hashOf(program, { ...s, slide: expected.slide, cursor: expected.cursor }));
        await assertPictureMatches(page, expected.picture, `${program} after the drag`);
        if (program === "sliderule") assert.deepEqual(st.rows, expected.rows);
        await closeClean(page);
    });
}

// Touch on a phone: the rule is shrunk to the page's width, so finger positions are turned
// back into logical pixels by the fit factor.
async function touchDrag(page, points) {
    const cdp = await page.createCDPSession();
    const [first, ...rest] = points;
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [first] });
    for (const p of rest) await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [p] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
}

const TOUCHES = [
    ["sliderule", "slide", { slide: 0, cursor: 150 }, 80, [300, 330, 420, 600]],
    ["sliderule", "cursor frame", { slide: 0, cursor: 150 }, 15, [205, 300, 700]],
    ["foldedrule", "slide", { slide: 100, cursor: 300 }, 200, [500, 420, 180]]
];

for (const [program, what, s, y, xs] of TOUCHES) {
    test(`one finger drags the ${what} (${program}) on a phone`, async () => {
        const page = await openPage(PHONE);
        await load(page, pageUrl(program, hashOf(program, s)));
        const st0 = await pageState(page);
        const r = Number(st0.scale);
        const fit = r / PHONE.deviceScaleFactor;
        assert.ok(fit < 1 && st0.width === Math.round(LOGICAL[program][0] * r),
                  `the rule shrinks to the phone's width (r = ${st0.scale}, ${st0.width} wide)`);
        const box = await canvasBox(page);
        // The middle of each logical pixel, so the finger lands on it whatever rounding applies.
        const at = (x) => ({ x: box.left + (x + 0.5) * fit, y: box.top + (y + 0.5) * fit });
        await touchDrag(page, xs.map(at));
        const events = [`down ${xs[0]} ${y}`, ...xs.slice(1).map((x) => `move ${x} ${y}`),
                        `up ${xs[xs.length - 1]} ${y}`];
        // The shrunk rule's lines as wide as the page keeps them.
        const leastPen = await page.$eval("#rule", (c) => c.getAttribute("data-least-pen"));
        const expected = render([...stateArgs(program, s), "--scale", st0.scale,
                                 "--least-pen", leastPen, "--events", events.join("; ")]);
        assert.notDeepEqual([expected.slide, expected.cursor], [s.slide, s.cursor]);
        const st = await pageState(page);
        assert.equal(st.hash, hashOf(program, { ...s, slide: expected.slide, cursor: expected.cursor }));
        await assertPictureMatches(page, expected.picture, `${program} after the touch drag`);
        const scrolled = await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]);
        assert.deepEqual(scrolled, [0, 0, 1], "dragging neither scrolls nor zooms the page");
        await closeClean(page);
    });
}

// A touch drag the browser cancels half way (a system gesture takes the finger) ends where its
// last move left the part, wherever the cancel says the finger was; a second finger then grabs
// afresh. Each: the cancelled drag's y and xs, then the next drag's.
const CANCELLED_TOUCHES = [
    ["sliderule", "slide, then the cursor frame", { slide: 0, cursor: 150 },
     [80, [300, 340, 470]], [15, [205, 260, 600]]],
    ["sliderule", "cursor frame, then the slide", { slide: 200, cursor: 600 },
     [15, [660, 700, 900]], [80, [500, 450]]],
    ["foldedrule", "slide, then the slide again", { slide: 100, cursor: 300 },
     [200, [500, 420, 380]], [200, [600, 700]]]
];

for (const [program, what, s, [y1, xs1], [y2, xs2]] of CANCELLED_TOUCHES) {
    test(`a cancelled touch drag leaves the ${what} where it was (${program})`, async () => {
        const page = await openPage(PHONE);
        await load(page, pageUrl(program, hashOf(program, s)));
        const scale = (await pageState(page)).scale;
        const fit = Number(scale) / PHONE.deviceScaleFactor;
        const box = await canvasBox(page);
        const at = (x, y) => ({ x: box.left + (x + 0.5) * fit, y: box.top + (y + 0.5) * fit });
        const cdp = await page.createCDPSession();
        const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
        // Chromium puts the cancel where the finger last was; other browsers put it at the
        // page's corner, as here.
        await page.evaluate(() => window.addEventListener("pointercancel", (e) => {
            for (const key of ["clientX", "clientY", "pageX", "pageY", "screenX", "screenY",
                               "offsetX", "offsetY", "x", "y"]) {
                Object.defineProperty(e, key, { value: 0 });
            }
        }, { capture: true }));

        await touch("touchStart", [at(xs1[0], y1)]);
        for (const x of xs1.slice(1)) await touch("touchMove", [at(x, y1)]);
        await touch("touchCancel", []);
        const last = xs1[xs1.length - 1];
        const events = [`down ${xs1[0]} ${y1}`, ...xs1.slice(1).map((x) => `move ${x} ${y1}`),
                        `up ${last} ${y1}`];
        const cancelled = await assertLikeRender(page, program, s, scale, events, "after the cancel");
        assert.notDeepEqual([cancelled.slide, cancelled.cursor], [s.slide, s.cursor],
                            "the moves before the cancel moved the part");

        await touch("touchStart", [at(xs2[0], y2)]);
        for (const x of xs2.slice(1)) await touch("touchMove", [at(x, y2)]);
        await touch("touchEnd", []);
        await cdp.detach();
        events.push(`down ${xs2[0]} ${y2}`, ...xs2.slice(1).map((x) => `move ${x} ${y2}`),
                    `up ${xs2[xs2.length - 1]} ${y2}`);
        const next = await assertLikeRender(page, program, s, scale, events, "after the next drag");
        assert.notDeepEqual([next.slide, next.cursor], [cancelled.slide, cancelled.cursor],
                            "the next drag moved a part");
        await closeClean(page);
    });
}

// ---- keys, fine drags and the rule as a slider -----------------------------------------------

// Lower than the rule pages, so that a key the page let through would scroll it.
const SHORT = (dpr) => ({ width: 1280, height: 400, deviceScaleFactor: dpr });

// Chords as rule-render's `key` event writes them, "Shift+Ctrl+Right"; with Alt they are the
// browser's and rule-render has none.
const KEY_OF = { Left: "ArrowLeft", Right: "ArrowRight", Home: "Home", End: "End", Up: "ArrowUp",
                 Down: "ArrowDown", PageUp: "PageUp", PageDown: "PageDown" };
const MODIFIER_OF = { Shift: "Shift", Ctrl: "Control", Alt: "Alt" };
const isRuleChord = (chord) => !chord.startsWith("Alt+");

async function pressChord(page, chord) {
    const parts = chord.split("+");
    const key = KEY_OF[parts.pop()];
    const held = parts.map((m) => MODIFIER_OF[m]);
    for (const m of held) await page.keyboard.down(m);
    await page.keyboard.press(key);
    for (const m of held.reverse()) await page.keyboard.up(m);
}

// Presses Tab until the rule has the focus; returns each stop on the way, by id or text.
async function tabToRule(page) {
    const stops = [];
    while (stops.length < 8) {
        await page.keyboard.press("Tab");
        stops.push(await page.evaluate(() =>
            document.activeElement.id || document.activeElement.textContent.trim()));
        if (stops[stops.length - 1] === "rule") return stops;
    }
    return assert.fail(`Tab never reached the rule: ${stops.join(", ")}`);
}

// From here on the page records, for every key but a modifier or Tab that reaches the window,
// whether the page took it (cancelled its default action).
async function recordKeys(page) {
    await page.evaluate(() => {
        window.keysTaken = [];
        window.addEventListener("keydown", (e) => {
            if (!["Shift", "Control", "Alt", "Tab"].includes(e.key)) window.keysTaken.push(e.defaultPrevented);
        });
    });
}

const keysTaken = (page) => page.evaluate(() => window.keysTaken);
const scrollOf = (page) => page.evaluate(() => [scrollX, scrollY]);

// The page against rule-render replaying `events` from state s: address, picture, readings;
// with the lines as wide as the page keeps them.
async function assertLikeRender(page, program, s, dpr, events, what) {
    const leastPen = await page.$eval("#rule", (c) => c.getAttribute("data-least-pen"));
    const args = [...stateArgs(program, s), "--scale", String(dpr), "--least-pen", leastPen];
    if (events.length > 0) args.push("--events", events.join("; "));
    const expected = render(args);
    const st = await pageState(page);
    assert.equal(st.scale, String(dpr), `${what}: the rule keeps its size`);
    assert.equal(st.hash, hashOf(program, { ...s, slide: expected.slide, cursor: expected.cursor }),
                 `${what}: address`);
    await assertPictureMatches(page, expected.picture, what);
    if (program === "sliderule") {
        assert.deepEqual(st.rows, expected.rows, `${what}: readings`);
        assert.equal(st.task, expected.task, `${what}: task line`);
    }
    return expected;
}

const KEY_RUNS = [
    ["sliderule", 1, { slide: 0, cursor: 150 },
     ["Right", "Shift+Right", "Alt+Right", "Ctrl+Left", "Shift+Ctrl+Right", "Left", "End", "Home"]],
    // Against D's right end on linear scales: the cursor stops there, the slide runs on.
    ["sliderule", 2, { slide: 300, cursor: 1058, mode: "linear" },
     ["Shift+Right", "Right", "Ctrl+Right", "Home", "Shift+Left"]],
    ["foldedrule", 2, { slide: 100, cursor: 300 },
     ["Left", "Alt+Right", "Shift+Left", "Ctrl+Right", "Shift+Ctrl+Left", "End", "Home"]],
    // The slider's keys up and down and by pages, which would scroll the page otherwise.
    ["sliderule", 1, { slide: 200, cursor: 400 },
     ["Up", "Down", "Down", "PageUp", "PageDown", "PageDown", "Ctrl+Up", "Ctrl+PageDown",
      "Shift+PageUp"]],
    ["foldedrule", 1, { slide: 0, cursor: 500 }, ["PageDown", "Up", "Ctrl+PageUp", "Ctrl+Down"]]
];

for (const [program, dpr, s, chords] of KEY_RUNS) {
    test(`keys on the focused rule step it as on the desktop (${program}, r=${dpr})`, async () => {
        const page = await openPage(SHORT(dpr));
        await load(page, pageUrl(program, hashOf(program, s)));
        await recordKeys(page);
        assert.deepEqual(await tabToRule(page), ["Übersicht", "rule"], "Tab order");
        const scroll = await scrollOf(page);
        const events = [];
        for (let i = 0; i < chords.length; i++) {
            await pressChord(page, chords[i]);
            if (isRuleChord(chords[i])) events.push(`key ${chords[i]}`);
            await assertLikeRender(page, program, s, dpr, events, chords.slice(0, i + 1).join(", "));
        }
        assert.deepEqual(await keysTaken(page), chords.map(isRuleChord),
                         "the page takes the rule's keys and leaves those with Alt to the browser");
        assert.deepEqual(await scrollOf(page), scroll, "the keys do not scroll the page");
        await closeClean(page);
    });
}

// A press that grabs a part, keys while the button is down, then the rest of the drag.
const KEYS_IN_DRAG = [
    ["sliderule", "slide", { slide: 0, cursor: 150 }, 300, 80, 420],
    ["foldedrule", "cursor tab", { slide: 0, cursor: 150 }, 212, 10, 600]
];

for (const [program, what, s, x0, y, x1] of KEYS_IN_DRAG) {
    test(`keys are swallowed and do nothing while a pointer drags the ${what} (${program})`, async () => {
        const page = await openPage(SHORT(1));
        await load(page, pageUrl(program, hashOf(program, s)));
        await recordKeys(page);
        await tabToRule(page);
        const scroll = await scrollOf(page);
        const box = await canvasBox(page);
        await page.mouse.move(box.left + x0, box.top + y);
        await page.mouse.down();
        const chords = ["Right", "Shift+Right", "Ctrl+Left", "Home", "End"];
        for (const chord of chords) await pressChord(page, chord);
        const events = [`down ${x0} ${y}`, ...chords.map((c) => `key ${c}`)];
        const held = await assertLikeRender(page, program, s, 1, events, "keys with the button down");
        assert.deepEqual([held.slide, held.cursor], [s.slide, s.cursor], "nothing moved");
        await page.mouse.move(box.left + x1, box.top + y);
        await page.mouse.up();
        events.push(`move ${x1} ${y}`, `up ${x1} ${y}`);
        await assertLikeRender(page, program, s, 1, events, "after the drag");
        // Once the button is up, the keys step the rule again.
        await pressChord(page, "Right");
        events.push("key Right");
        await assertLikeRender(page, program, s, 1, events, "a key after the drag");
        assert.deepEqual(await keysTaken(page), [...chords, "Right"].map(() => true),
                         "every key on the rule is the page's, during the drag too");
        assert.deepEqual(await scrollOf(page), scroll, "the keys do not scroll the page");
        await closeClean(page);
    });
}

// Pointer moves and the release, each [x, Shift held]. The release lies beyond the last move,
// so that its Shift counts too.
const FINE_DRAGS = [
    ["sliderule", 1, "slide", { slide: 0, cursor: 150 }, 300, 80,
     [[325, true], [330, true], [400, true], [401, false], [450, false]], [470, false]],
    ["sliderule", 2, "cursor frame", { slide: 0, cursor: 150 }, 150, 12,
     [[400, false], [650, true], [1150, true]], [1050, true]],
    ["foldedrule", 1, "slide", { slide: 0, cursor: 150 }, 400, 200,
     [[380, false], [300, true], [281, true], [250, false]], [200, true]]
];

for (const [program, dpr, what, s, x0, y, moves, [xUp, shiftUp]] of FINE_DRAGS) {
    test(`Shift slows a drag of the ${what} to a tenth (${program}, r=${dpr})`, async () => {
        const page = await openPage(DESKTOP(dpr));
        await load(page, pageUrl(program, hashOf(program, s)));
        const box = await canvasBox(page);
        let shiftHeld = false;
        const holdShift = async (shift) => {
            if (shift !== shiftHeld) await (shift ? page.keyboard.down("Shift") : page.keyboard.up("Shift"));
            shiftHeld = shift;
        };
        await page.mouse.move(box.left + x0, box.top + y);
        await page.mouse.down();
        for (const [x, shift] of moves) {
            await holdShift(shift);
            await page.mouse.move(box.left + x, box.top + y);
        }
        // puppeteer releases where the mouse is; the browser takes a release elsewhere as is.
        await holdShift(shiftUp);
        const cdp = await page.createCDPSession();
        await cdp.send("Input.dispatchMouseEvent", { type: "mouseReleased", button: "left", clickCount: 1,
            x: box.left + xUp, y: box.top + y, modifiers: shiftUp ? 8 : 0 });
        await cdp.detach();
        await holdShift(false);
        const withShift = (shift) => (shift ? " shift" : "");
        const events = [`down ${x0} ${y}`, ...moves.map(([x, shift]) => `move ${x} ${y}${withShift(shift)}`),
                        `up ${xUp} ${y}${withShift(shiftUp)}`];
        const fine = await assertLikeRender(page, program, s, dpr, events, "the fine drag");
        const plain = render([...stateArgs(program, s), "--events",
                              events.map((e) => e.replace(/ shift$/, "")).join("; ")], false);
        assert.notDeepEqual([fine.slide, fine.cursor], [plain.slide, plain.cursor],
                            "Shift makes a difference in this drag");
        await closeClean(page);
    });
}

// Words that follow from the setting itself: 2 · 4 = 8 set as in the README; the folded rule's
// hairline over 2 on D, then on D's left index.
const SLIDERS = [
    ["sliderule", { slide: 326, cursor: 959 }, "Rechenstab", 1164,
     ["Zunge: 1 über 2 auf D", "Läufer: 4 auf C, 8 auf D", "Aufgabe: 2 · 4 = 8"],
     "End", ["Läufer: 5 auf C, 10 auf D", "Aufgabe: 2 · 5 = 10"]],
    ["foldedrule", { slide: 0, cursor: 230 }, "Rechenstab mit CF/DF-Skalen", 911,
     ["2 auf C, 2 auf D"], "Home", ["1 auf C, 1 auf D"]]
];

function findRole(node, role) {
    if (node.role === role) return node;
    for (const child of node.children || []) {
        const found = findRole(child, role);
        if (found) return found;
    }
    return null;
}

function findLive(node) {
    if (node.live) return node;
    for (const child of node.children || []) {
        const found = findLive(child);
        if (found) return found;
    }
    return null;
}

// What assistive technology is told: the slider from the accessibility tree, and the value text
// and live region from the page. Chromium's accessibility tree reports an empty valuetext for
// every ARIA range widget, so the value text is read from the attribute it comes from.
async function sliderView(page) {
    const tree = await page.accessibility.snapshot();
    const slider = findRole(tree, "slider");
    assert.ok(slider, "the accessibility tree has a slider");
    const live = findLive(tree);
    const shown = await page.evaluate(() => {
        const region = document.getElementById("rule-words");
        const style = getComputedStyle(region);
        return {
            valueText: document.getElementById("rule").getAttribute("aria-valuetext"),
            spoken: region.textContent,
            regionShown: style.display !== "none" && style.visibility !== "hidden",
            regionWidth: region.getBoundingClientRect().width,
            keysHint: document.getElementById("rule-keys").textContent
        };
    });
    return { slider, live, ...shown };
}

for (const [program, s, name, width, before, chord, after] of SLIDERS) {
    test(`the rule is a slider with its name and setting in words (${program})`, async () => {
        const page = await openPage(DESKTOP(1));
        await load(page, pageUrl(program, hashOf(program, s)));
        let view = await sliderView(page);
        assert.equal(view.slider.name, name);
        assert.equal(view.slider.orientation, "horizontal");
        assert.deepEqual([view.slider.valuemin, view.slider.value, view.slider.valuemax],
                         [40, s.cursor + 60, width - 40], "the hairline's x between D's indices");
        assert.equal(view.slider.description, view.keysHint, "described by the keys' hint");
        assert.match(view.keysHint, /Pos1/);
        for (const words of before) assert.ok(view.valueText.includes(words), `"${view.valueText}" says ${words}`);
        assert.equal(view.spoken, "", "the live region stays silent until the setting changes");
        assert.ok(view.regionShown && view.regionWidth <= 1, "the live region is hidden from sight only");
        assert.deepEqual([view.live?.live, view.live?.atomic], ["polite", true]);

        await tabToRule(page);
        await pressChord(page, chord);
        const expected = render([...stateArgs(program, s), "--events", `key ${chord}`], false);
        await page.waitForFunction(() => document.getElementById("rule-words").textContent ===
                                         document.getElementById("rule").getAttribute("aria-valuetext"),
                                   { timeout: 5000 });
        view = await sliderView(page);
        assert.equal(view.slider.focused, true);
        assert.equal(view.slider.value, expected.cursor + 60, "the value follows the hairline");
        for (const words of after) assert.ok(view.valueText.includes(words), `"${view.valueText}" says ${words}`);
        assert.equal(view.live.children?.[0]?.name, view.valueText, "the live region speaks the new words");
        await closeClean(page);
    });
}

// ---- the words about the rule ----------------------------------------------------------------

// The texts of core/rule_texts.h as the desktop build has them, name to text.
function desktopTexts() {
    const program = process.env.RULE_TEXTS_JSON;
    assert.ok(program && fs.existsSync(program),
              "RULE_TEXTS_JSON names the desktop build's rule-texts-json");
    return JSON.parse(execFileSync(program, { encoding: "utf8" }));
}

// Each page's name, and its help by element id as the texts joined into it.
const PAGE_TEXTS = [
    ["sliderule", "SlideRuleName", { "mouse-help": ["SlideRuleMouseHelp"],
                                     "rule-keys": ["RuleKeysHelp", "LoupeKeyHelp", "ValueKeyHelp", "PanelKeyHelp"],
                                     "drag-help": ["FineDragHelp", "PanelToggleHelp"] }],
    ["foldedrule", "FoldedRuleName", {
        "mouse-help": ["FoldedRuleMouseHelp", "FineDragHelp", "BackToStartPageHelp"],
        "rule-keys": ["RuleKeysHelp", "LoupeKeyHelp", "ValueKeyHelp"] }]
];

for (const [program, nameOf, helps] of PAGE_TEXTS) {
    test(`the page shows the desktop's words about the rule (${program})`, async () => {
        const desktop = desktopTexts();
        const page = await openPage(DESKTOP(1));
        await load(page, pageUrl(program));
        // innerText, as it is laid out: the C/D rule's help keeps the window label's lines.
        const shown = await page.evaluate((ids) => ({
            title: document.title,
            name: document.getElementById("rule").getAttribute("aria-label"),
            helps: Object.fromEntries(ids.map((id) => {
                const element = document.getElementById(id);
                return [id, element.checkVisibility() ? element.innerText : null];
            }))
        }), Object.keys(helps));
        assert.equal(shown.name, desktop[nameOf], "the slider's name");
        assert.equal(shown.title, desktop[nameOf], "the page's title");
        for (const [id, names] of Object.entries(helps)) {
            assert.equal(shown.helps[id], names.map((name) => desktop[name]).join(" "), `#${id}`);
        }
        // The module asked for each text by name, as the page asks for them, and for one it has not.
        const names = [...Object.keys(desktop), "NoSuchText"];
        const fromModule = await page.evaluate(async (names) => {
            const module = await Rechenstab();
            return Object.fromEntries(names.map((n) => [n, module.ccall("rs_rule_text", "string", ["string"], [n])]));
        }, names);
        assert.deepEqual(fromModule, { ...desktop, NoSuchText: "" });
        await closeClean(page);
    });
}

test("the C/D rule's panel names its scale kinds and its task as the window does", async () => {
    const desktop = desktopTexts();
    const page = await openPage(DESKTOP(1));
    await load(page, pageUrl("sliderule"));
    const shown = await page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const label = (id) => $(id).labels[0].innerText.trim();
        return { kind: document.querySelector("#panel legend").innerText,
                 linear: label("mode-linear"), log: label("mode-log"),
                 task: document.querySelector("#panel .task h2").innerText };
    });
    assert.deepEqual(shown, { kind: desktop.ScaleKindLabel, linear: desktop.LinearScale,
                              log: desktop.LogarithmicScale, task: desktop.TaskHeading });
    await closeClean(page);
});

// Without the module the page says so, and shows none of the help, which speaks of a rule
// that is not there.
const BROKEN_MODULES = [
    ["missing", { status: 404, body: "" }],
    ["refused", { status: 200, contentType: "text/javascript",
                  body: "function Rechenstab() { return Promise.reject(new Error('no wasm')); }" }]
];

for (const [what, response] of BROKEN_MODULES) {
    test(`a ${what} module leaves the failure notice and no help (sliderule)`, async () => {
        const page = await openPage(DESKTOP(1));
        await page.setRequestInterception(true);
        page.on("request", (request) => {
            if (request.url().endsWith("/rechenstab-stream.js")) request.respond(response);
            else request.continue();
        });
        await page.goto(pageUrl("sliderule"), { waitUntil: "load" });
        await page.waitForSelector("#failure:not([hidden])", { timeout: 5000 });
        const visible = await page.evaluate(() => [...document.querySelectorAll("p")]
            .filter((p) => p.checkVisibility() && p.id !== "rule-words").map((p) => p.id));
        assert.deepEqual(visible, ["failure"]);
        assert.equal(await page.evaluate(() => document.body.hasAttribute("data-ready")), false);
        await page.close();
    });
}

test("the live region follows a fast drag at most a few times a second and ends on its words", async () => {
    const page = await openPage(DESKTOP(1));
    const s = { slide: 0, cursor: 150 };
    await load(page, pageUrl("sliderule", hashOf("sliderule", s)));
    await page.evaluate(() => {
        window.spoken = 0;
        window.valueTexts = 0;
        new MutationObserver(() => window.spoken++).observe(document.getElementById("rule-words"),
            { childList: true, characterData: true, subtree: true });
        new MutationObserver(() => window.valueTexts++).observe(document.getElementById("rule"),
            { attributeFilter: ["aria-valuetext"] });
        window.dragStart = performance.now();
    });
    const box = await canvasBox(page);
    const xs = Array.from({ length: 60 }, (_, i) => 305 + 5 * i);
    await page.mouse.move(box.left + 300, box.top + 80);
    await page.mouse.down();
    for (const x of xs) await page.mouse.move(box.left + x, box.top + 80);
    await page.mouse.up();
    const dragMs = await page.evaluate(() => performance.now() - window.dragStart);
    // The last words come once the interval is up, however fast the drag ended.
    await page.waitForFunction(() => document.getElementById("rule-words").textContent ===
                                     document.getElementById("rule").getAttribute("aria-valuetext"),
                               { timeout: 5000 });
    const events = ["down 300 80", ...xs.map((x) => `move ${x} 80`), `up ${xs[xs.length - 1]} 80`];
    const expected = render([...stateArgs("sliderule", s), "--events", events.join("; ")], false);
    const counts = await page.evaluate(() => ({ spoken: window.spoken, valueTexts: window.valueTexts,
        words: document.getElementById("rule-words").textContent }));
    assert.ok(counts.words.endsWith(`Aufgabe: ${expected.task}`), `the final words: ${counts.words}`);
    assert.ok(counts.valueTexts >= xs.length / 2, `the value text follows the drag (${counts.valueTexts} changes)`);
    // Loosely: four a second, plus the first and the trailing update.
    assert.ok(counts.spoken >= 1 && counts.spoken <= 2 + dragMs / 250,
              `${counts.spoken} live updates in a ${Math.round(dragMs)} ms drag`);
    await closeClean(page);
});

// Whether the strip just left of the canvas, where the ring is drawn, holds anything but white.
async function ringShown(page) {
    const box = await canvasBox(page);
    // Within the viewport: a capture beyond it resizes the page, which repaints the rule.
    const png = await page.screenshot({ clip: { x: box.left - 6, y: box.top + 100, width: 6, height: 40 },
                                        captureBeyondViewport: false });
    const { rgba } = decodePng(Buffer.from(png));
    return rgba.some((v, i) => i % 4 !== 3 && v !== 255);
}

for (const [program, dpr, s] of [["sliderule", 1, { slide: 326, cursor: 959 }],
                                 ["foldedrule", 2, { slide: 0, cursor: 230 }]]) {
    test(`Tab puts a focus ring around the rule, never into its pixels (${program}, r=${dpr})`, async () => {
        const page = await openPage(DESKTOP(dpr));
        await load(page, pageUrl(program, hashOf(program, s)));
        assert.equal(await ringShown(page), false, "no ring before the rule has the focus");
        await tabToRule(page);
        const focus = await page.evaluate(() => {
            const c = document.getElementById("rule");
            return [document.activeElement === c, c.matches(":focus-visible")];
        });
        assert.deepEqual(focus, [true, true]);
        const expected = render([...stateArgs(program, s), "--scale", String(dpr)]);
        await assertPictureMatches(page, expected.picture, "the focused rule");
        assert.equal(await ringShown(page), true, "the ring is drawn beside the canvas");
        await page.keyboard.press("Tab");
        assert.equal(await ringShown(page), false, "the ring leaves with the focus");
        await closeClean(page);
    });
}

test("a click gives the rule the keys, without the keyboard's ring", async () => {
    const page = await openPage(DESKTOP(1));
    const s = { slide: 0, cursor: 150 };
    await load(page, pageUrl("sliderule", hashOf("sliderule", s)));
    const box = await canvasBox(page);
    // On the stator, where a press grabs nothing.
    await page.mouse.click(box.left + 600, box.top + 200);
    assert.deepEqual(await page.evaluate(() => [document.activeElement.id,
                                                document.activeElement.matches(":focus-visible")]),
                     ["rule", false]);
    await pressChord(page, "Shift+Right");
    await assertLikeRender(page, "sliderule", s, 1,
                           ["down 600 200", "up 600 200", "key Shift+Right"], "a key after a click");
    assert.equal(await ringShown(page), false);
    await closeClean(page);
});

test("the address fragment round trip (sliderule)", async () => {
    const page = await openPage(DESKTOP(1));
    const s = { slide: 653, cursor: 307, mode: "linear", panel: 0 };
    await load(page, pageUrl("sliderule", hashOf("sliderule", s)));
    let st = await pageState(page);
    assert.equal(st.linear, true);
    assert.equal(st.panelShown, false, "panel=0 hides the panel");
    await assertPictureMatches(page, render(stateArgs("sliderule", s)).picture, "loaded state");

    // Each change is written back at once.
    const box = await canvasBox(page);
    await page.mouse.click(box.left + 600, box.top + 530, { count: 2 });
    st = await pageState(page);
    assert.equal(st.panelShown, true, "a double-click shows the panel");
    assert.equal(st.hash, hashOf("sliderule", { ...s, panel: 1 }));
    await page.click("#mode-log");
    st = await pageState(page);
    assert.equal(st.hash, hashOf("sliderule", { ...s, mode: "log", panel: 1 }));
    const logState = render(stateArgs("sliderule", { ...s, mode: "log" }));
    await assertPictureMatches(page, logState.picture, "after choosing logarithmisch");
    assert.deepEqual(st.rows, logState.rows);

    // An address typed by hand takes effect without a reload, and survives one.
    const typed = { slide: -40, cursor: 500, mode: "linear", panel: 1 };
    await page.evaluate((h) => { location.hash = h; }, hashOf("sliderule", typed));
    await page.waitForFunction(() => document.getElementById("mode-linear").checked);
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("body[data-ready='1']");
    st = await pageState(page);
    assert.equal(st.hash, hashOf("sliderule", typed));
    const expected = render(stateArgs("sliderule", typed));
    await assertPictureMatches(page, expected.picture, "after reload");
    assert.equal(st.task, expected.task);
    await closeClean(page);
});

test("hostile fragments fall back to the defaults, value by value, in silence", async () => {
    const cases = [
        // fragment -> what the page settles on
        ["#slide=abc&cursor=NaN&mode=%3Cscript%3Ealert(1)%3C/script%3E&panel=2",
         { slide: 0, cursor: 150, mode: "log", panel: 1 }],
        ["#slide=99999999999999999999&cursor=-2147483649&panel=0",
         { slide: 0, cursor: 150, mode: "log", panel: 0 }],
        ["#slide=1e3&cursor=0x20&mode=linear", { slide: 0, cursor: 150, mode: "linear", panel: 1 }],
        ["#slide=Infinity&cursor=%20150&mode=LOG", { slide: 0, cursor: 150, mode: "log", panel: 1 }],
        ["#%E0%A4%A&slide=%&cursor=77&&&==&panel", { slide: 0, cursor: 77, mode: "log", panel: 1 }],
        ["#slide=12&slide=40&cursor=-9", { slide: 12, cursor: -9, mode: "log", panel: 1 }],
        ["#<img src=x onerror=alert(1)>", { slide: 0, cursor: 150, mode: "log", panel: 1 }],
        // The ends of the 32-bit range, brought to the nearest setting a drag reaches.
        ["#slide=-2147483648&cursor=2147483647", { slide: -1084, cursor: 1064, mode: "log", panel: 1 }],
        ["#" + "slide=1&".repeat(5000), { slide: 1, cursor: 150, mode: "log", panel: 1 }]
    ];
    const page = await openPage(DESKTOP(1));
    let dialogs = 0;
    page.on("dialog", async (d) => { dialogs++; await d.dismiss(); });
    for (const [fragment, s] of cases) {
        await load(page, pageUrl("sliderule", fragment));
        const st = await pageState(page);
        assert.equal(st.hash, hashOf("sliderule", s), `from ${fragment.slice(0, 60)}`);
        assert.equal(st.panelShown, s.panel === 1);
        assert.equal(st.task, render(stateArgs("sliderule", s), false).task);
    }
    await load(page, pageUrl("foldedrule", "#mode=linear&slide=x&cursor=230&panel=0"));
    assert.equal((await pageState(page)).hash, "#slide=0&cursor=230", "foldedrule is always logarithmic");
    assert.equal(dialogs, 0, "no script from the address runs");
    await closeClean(page);
});

test("Esc on foldedrule returns to the start page", async () => {
    const page = await openPage(DESKTOP(1));
    await load(page, pageUrl("foldedrule"));
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.keyboard.press("Escape")]);
    assert.equal(new URL(page.url()).pathname, "/index.html");
    await closeClean(page);
});

test("the start page shows the three programs with their pictures", async () => {
    const page = await openPage(DESKTOP(1));
    await page.goto(`${h.baseUrl}/index.html`, { waitUntil: "load" });
    const info = await page.evaluate(() => ({
        links: [...document.querySelectorAll("a")].map((a) => a.getAttribute("href")),
        images: [...document.images].map((i) => [i.getAttribute("src"), i.naturalWidth, i.naturalHeight]),
        text: document.body.innerText
    }));
    assert.ok(["sliderule.html", "foldedrule.html", "schoolrule.html"].every((href) => info.links.includes(href)));
    assert.deepEqual(info.images, [["sliderule.png", 1164, 539], ["foldedrule.png", 911, 428],
                                   ["schoolrule.png", 1200, 500]]);
    assert.match(info.text, /Multiplizieren/);
    // The licences of the module's parts are linked and served, and FreeType gets its credit.
    assert.match(info.text, /Portions of this software are\s+copyright © 2022 The FreeType Project/);
    const licences = info.links.filter((href) => href.startsWith("licenses/"));
    assert.deepEqual(licences.sort(),
                     ["licenses/dejavu-fonts.txt", "licenses/freetype-ftl.txt", "licenses/rechenstab-mit.txt"]);
    for (const href of licences) {
        const text = await page.evaluate(async (h) => (await fetch(h)).text(), href);
        assert.match(text, /Bitstream|FreeType Project|MIT License/, href);
    }
    await page.screenshot({ path: path.join(shots, "index-r1.png"), fullPage: true });
    await closeClean(page);
});

test("the pages work opened straight from disk", async () => {
    const page = await openPage(DESKTOP(1));
    const s = { slide: 200, cursor: 150 };
    await load(page, pathToFileURL(path.join(site, "sliderule.html")).href + hashOf("sliderule", s));
    const box = await canvasBox(page);
    await page.mouse.move(box.left + 300, box.top + 80);
    await page.mouse.down();
    await page.mouse.move(box.left + 360, box.top + 80);
    await page.mouse.up();
    const expected = render([...stateArgs("sliderule", s),
                             "--events", "down 300 80; move 360 80; up 360 80"]);
    const st = await pageState(page);
    assert.equal(st.hash, hashOf("sliderule", { ...s, slide: expected.slide }));
    await assertPictureMatches(page, expected.picture, "file:// sliderule");
    await load(page, pathToFileURL(path.join(site, "foldedrule.html")).href);
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.keyboard.press("Escape")]);
    assert.ok(page.url().endsWith("/index.html"));
    await closeClean(page);
});

test("screenshots", async () => {
    const views = [["sliderule", "r1", DESKTOP(1)], ["sliderule", "r2", DESKTOP(2)],
                   ["foldedrule", "r1", DESKTOP(1)], ["foldedrule", "r2", DESKTOP(2)],
                   ["sliderule", "phone", PHONE]];
    for (const [program, name, viewport] of views) {
        const page = await openPage(viewport);
        const s = program === "sliderule" ? { slide: 326, cursor: 959 } : { slide: 0, cursor: 230 };
        await load(page, pageUrl(program, hashOf(program, s)));
        await page.screenshot({ path: path.join(shots, `${program}-${name}.png`), fullPage: true });
        await closeClean(page);
    }
    console.log(`# screenshots in ${shots}`);
});
