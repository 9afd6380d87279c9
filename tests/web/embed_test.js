// SPDX-License-Identifier: MIT
// Browser tests of the pages in another site's frame: with embed=1 the rule and its task alone,
// fitted to a 600×400 or 800×600 frame without scroll bars and drawn as rule-render draws it;
// the practice in a phone's 320×480 frame with no control over another and no task broken
// inside a term;
// the setting and each practice verdict posted to the host page, a burst of keys in a few
// messages ending on the last setting; nothing the host posts moves the rule, and a page in no
// frame posts nothing.
//
// Usage: node embed_test.js SITE_DIR RULE_RENDER [SCREENSHOT_DIR]
//        (or WEB_SITE, RULE_RENDER, WEB_SCREENSHOTS in the environment; CHROMIUM for the browser)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const { testArguments, harness, load, closeClean, canvasDigest, assertPictureMatches } = require("./harness.js");

const { site, ruleRender, shots, chromium } = testArguments("embed_test.js", { screenshots: true });

const h = harness({ site, ruleRender, chromium });
const SCREEN = { width: 1000, height: 800, deviceScaleFactor: 1 };
const FRAMES = [[600, 400], [800, 600]];
const PRACTICE = "practice.html#kind=mul&level=1&seed=5&task=1&embed=1";

// A host page beside the site, served by the test: the page in an iframe of w × h, and every
// message the frame posts recorded with its time.
async function openHost(src, [w, hh]) {
    const page = await h.openPage(SCREEN);
    const hostUrl = `${h.baseUrl}/embed-host.html`;
    const html = `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Host</title>
<link rel="icon" href="data:,"><script>
window.received = [];
addEventListener("message", (e) => {
    if (e.source === document.getElementById("frame").contentWindow) {
        received.push({ at: performance.now(), data: e.data });
    }
});
</script></head><body style="margin:0"><iframe id="frame" src="${src}" width="${w}" height="${hh}"
title="Rechenstab" style="border:0;display:block"></iframe></body></html>`;
    await page.setRequestInterception(true);
    page.on("request", (r) => r.url() === hostUrl
        ? r.respond({ status: 200, contentType: "text/html; charset=utf-8", body: html })
        : r.continue());
    await page.goto(hostUrl, { waitUntil: "load" });
    const frame = await (await page.$("#frame")).contentFrame();
    await frame.waitForSelector("body[data-ready='1']", { timeout: 20000 });
    return { page, frame };
}

const received = (page, type) =>
    page.evaluate((type) => received.filter((m) => m.data.type === type), type);

async function settled(ms = 400) {
    await new Promise((resolve) => setTimeout(resolve, ms));
}

async function frameState(frame) {
    return frame.evaluate(() => {
        const canvas = document.getElementById("rule");
        const r = canvas.getBoundingClientRect();
        const fields = new URLSearchParams(location.hash.slice(1));
        const root = document.documentElement;
        return {
            hash: location.hash,
            slide: Number(fields.get("slide")), cursor: Number(fields.get("cursor")),
            words: canvas.getAttribute("aria-valuetext"),
            scale: canvas.getAttribute("data-scale"),
            left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height,
            shown: canvas.checkVisibility(),
            scroll: [root.scrollWidth, root.clientWidth, root.scrollHeight, root.clientHeight],
            // Whatever only a visitor of the site itself needs.
            extras: [...document.querySelectorAll("nav, .hint, .help, .practice-choice, .practice-readings")]
                .filter((e) => e.checkVisibility()).map((e) => e.id || e.className || e.tagName)
        };
    });
}

// The rule pages and the practice, each in both frames.
const PAGES = [
    ["sliderule", "sliderule.html#embed=1", { program: "sliderule", mode: "log" }],
    ["foldedrule", "foldedrule.html#embed=1", { program: "foldedrule", mode: "log" }],
    ["practice", PRACTICE, { program: "sliderule", mode: "log" }]
];

for (const [name, src, rule] of PAGES) {
    for (const size of FRAMES) {
        test(`${name} in a ${size.join("×")} frame: the rule alone, fitted, as rule-render draws it`, async (t) => {
            const { page, frame } = await openHost(src, size);
            const st = await frameState(frame);
            assert.deepEqual(st.extras, [], "no navigation, hints or help in the frame");
            assert.ok(st.shown, "the rule is shown");
            const [sw, cw, sh, ch] = st.scroll;
            assert.ok(sw <= cw && sh <= ch, `no scroll bars: ${sw}×${sh} in ${cw}×${ch}`);
            assert.ok(st.left >= 0 && st.top >= 0 && st.left + st.cssWidth <= size[0] &&
                      st.top + st.cssHeight <= size[1], "the whole rule lies in the frame");
            // Fitted: it takes the frame's width, or the height left beside the rest.
            assert.ok(st.cssWidth >= size[0] - 70, `the rule ${st.cssWidth} wide in a ${size[0]} frame`);
            assert.match(st.hash, /&embed=1$/, "the address stays embedded on reload");
            const expected = h.render(["--program", rule.program, "--slide", "0", "--cursor", "150",
                                       "--mode", rule.mode, "--scale", st.scale]);
            await assertPictureMatches(frame, expected.picture, `${name} ${size.join("×")}`);
            t.diagnostic(`the rule ${st.cssWidth}×${st.cssHeight} CSS pixels at scale ${st.scale}`);
            await page.screenshot({ path: path.join(shots, `embed-${name}-${size.join("x")}.png`),
                                    clip: { x: 0, y: 0, width: size[0], height: size[1] } });
            await closeClean(page);
        });
    }
}

// The visible controls and texts of the practice in the frame, each with its box; the task's
// lines as laid out, read character by character.
async function practiceLayout(frame) {
    return frame.evaluate(() => {
        const named = (e) => e.id || `${e.tagName.toLowerCase()}[for=${e.htmlFor}]`;
        const boxes = [...document.querySelectorAll(
            "#rule, #loupe, .rule-tools button, .rule-tools select, #practice label, #practice input, " +
            "#practice button, #practice-task, #practice-verdict, #practice-score")]
            .filter((e) => e.checkVisibility() && (e.tagName !== "P" || e.textContent !== ""))
            .map((e) => { const r = e.getBoundingClientRect(); return { name: named(e), left: r.left, top: r.top, right: r.right, bottom: r.bottom }; });
        const task = document.getElementById("practice-task");
        const texts = document.createTreeWalker(task, NodeFilter.SHOW_TEXT);
        const range = document.createRange();
        const lines = [];
        let top = null;
        for (let text = texts.nextNode(); text; text = texts.nextNode()) {
            for (let i = 0; i < text.data.length; i++) {
                range.setStart(text, i);
                range.setEnd(text, i + 1);
                const rect = range.getClientRects()[0];
                // A space where the line breaks has no box of its own.
                if (!rect || rect.width === 0) continue;
                if (top === null || rect.top > top + 1) {
                    lines.push("");
                    top = rect.top;
                }
                lines[lines.length - 1] += text.data[i];
            }
        }
        return { boxes, prompt: task.textContent, lines: lines.map((l) => l.trim()) };
    });
}

function overlapping(boxes) {
    const pairs = [];
    for (let i = 0; i < boxes.length; i++) {
        for (let j = i + 1; j < boxes.length; j++) {
            const [a, b] = [boxes[i], boxes[j]];
            const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
            const hh = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
            if (w > 0.5 && hh > 0.5) pairs.push(`${a.name} over ${b.name}`);
        }
    }
    return pairs;
}

// Each: what the task is, its address (the widest product the series poses among them).
const NARROW_TASKS = [
    ["the first product", "kind=mul&level=1&seed=5&task=1"],
    ["the widest product, its 99th task", "kind=mul&level=3&seed=1&task=99"],
    ["a quotient", "kind=div&level=3&seed=3&task=12"],
    ["a difference", "kind=sub&level=3&seed=2&task=7"],
    ["a reading task", "kind=read&level=3&seed=4&task=3"]
];
const NARROW = [320, 480];

for (const [what, address] of NARROW_TASKS) {
    test(`the practice in a 320×480 frame, ${what}: no control over another, the task broken only between terms`, async (t) => {
        const { page, frame } = await openHost(`practice.html#${address}&embed=1`, NARROW);
        const layoutOk = async (when) => {
            const layout = await practiceLayout(frame);
            assert.deepEqual(overlapping(layout.boxes), [], `${when}: nothing overlaps`);
            for (const b of layout.boxes) {
                assert.ok(b.left >= 0 && b.top >= 0 && b.right <= NARROW[0] && b.bottom <= NARROW[1],
                          `${when}: ${b.name} inside the frame`);
            }
            const [sw, cw, sh, ch] = (await frameState(frame)).scroll;
            assert.ok(sw <= cw && sh <= ch, `${when}: no scroll bars: ${sw}×${sh} in ${cw}×${ch}`);
            return layout;
        };
        const { prompt, lines } = await layoutOk("the task posed");
        t.diagnostic(`the task's lines: ${JSON.stringify(lines)}`);
        assert.equal(lines.join(" "), prompt, "lines break at spaces only");
        // A reading task's sentences may wrap between words; a calculation is one term.
        if (prompt.includes("Berechne ")) assert.equal(lines.length, 1, "the calculation on one line");
        else assert.match(address, /kind=read/);
        await page.screenshot({ path: path.join(shots, `embed-practice-320x480-${address.replace(/[&=]/g, "-")}.png`),
                                clip: { x: 0, y: 0, width: NARROW[0], height: NARROW[1] } });
        // A verdict takes room: the rule gives it, nothing slides over anything.
        await frame.type("#practice-answer", "1");
        await frame.click("#practice-check");
        await frame.waitForFunction(() => document.getElementById("practice-verdict").textContent !== "");
        await settled(200);
        await layoutOk("after a wrong answer's verdict");
        await closeClean(page);
    });
}

test("a drag in the frame posts the new setting, its words the module's", async () => {
    const { page, frame } = await openHost("sliderule.html#embed=1", FRAMES[0]);
    const st0 = await frameState(frame);
    const fit = Number(st0.scale);
    // Logical pixels of the slide's upper row, pressed at their middles so that the page reads
    // them back exactly.
    const y = 80;
    const xs = [300, 340, 420, 517];
    const at = (x) => [st0.left + (x + 0.5) * fit, st0.top + (y + 0.5) * fit];
    await page.mouse.move(...at(xs[0]));
    await page.mouse.down();
    for (const x of xs.slice(1)) await page.mouse.move(...at(x));
    await page.mouse.up();
    await settled();
    const last = xs[xs.length - 1];
    const events = [`down ${xs[0]} ${y}`, ...xs.slice(1).map((x) => `move ${x} ${y}`), `up ${last} ${y}`];
    const expected = h.render(["--program", "sliderule", "--slide", "0", "--cursor", "150",
                               "--scale", st0.scale, "--events", events.join("; ")]);
    assert.notEqual(expected.slide, 0, "the drag moves the slide");
    const settings = await received(page, "rechenstab-setting");
    const st = await frameState(frame);
    assert.deepEqual(settings[settings.length - 1].data,
                     { type: "rechenstab-setting", program: "sliderule", mode: "log",
                       slide: expected.slide, cursor: expected.cursor, words: st.words });
    assert.deepEqual(settings[0].data.slide, 0, "the start setting came first");
    assert.notEqual(settings[0].data.words, st.words);
    await assertPictureMatches(frame, expected.picture, "the rule after the drag");
    await closeClean(page);
});

test("twenty keys in a second post five settings at most, the last one the rule's", async () => {
    const { page, frame } = await openHost("foldedrule.html#embed=1", FRAMES[0]);
    await settled();
    const before = (await received(page, "rechenstab-setting")).length;
    await frame.focus("#rule");
    const start = Date.now();
    for (let i = 0; i < 20; i++) {
        await page.keyboard.press("ArrowRight");
        await new Promise((resolve) => setTimeout(resolve, start + (i + 1) * 50 - Date.now()));
    }
    await settled();
    const burst = (await received(page, "rechenstab-setting")).slice(before);
    const st = await frameState(frame);
    assert.equal(st.cursor, 170, "each key moved the cursor");
    assert.ok(burst.length >= 2 && burst.length <= 5, `${burst.length} messages for 20 keys`);
    for (let i = 1; i < burst.length; i++) {
        assert.ok(burst[i].at - burst[i - 1].at >= 240, "a quarter of a second between messages");
    }
    assert.deepEqual(burst[burst.length - 1].data,
                     { type: "rechenstab-setting", program: "foldedrule", mode: "log",
                       slide: st.slide, cursor: 170, words: st.words });
    await closeClean(page);
});

// What a fresh module says solves the practice's first task.
async function solutionOf(frame) {
    return frame.evaluate(async () => {
        const M = await Rechenstab();
        M.ccall("rs_create", null, ["string"], ["sliderule"]);
        M.ccall("rp_use", null, ["string"], ["sliderule"]);
        M.ccall("rp_choose", "number", ["string", "number", "string", "number"], ["mul", 1, "5", 1]);
        return { text: M.ccall("rp_task_text", "string", [], []),
                 slide: M.ccall("rp_solution_slide", "number", [], []),
                 cursor: M.ccall("rp_solution_cursor", "number", [], []) };
    });
}

async function pressTimes(page, key, modifiers, times) {
    for (const m of modifiers) await page.keyboard.down(m);
    for (let i = 0; i < times; i++) await page.keyboard.press(key);
    for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
}

// Steps a part by `pixels` with the arrows: tens with Shift, then ones.
async function stepWithKeys(page, pixels, modifiers) {
    const key = pixels < 0 ? "ArrowLeft" : "ArrowRight";
    await pressTimes(page, key, ["Shift", ...modifiers], Math.floor(Math.abs(pixels) / 10));
    await pressTimes(page, key, modifiers, Math.abs(pixels) % 10);
}

async function checkAnswer(page, frame, typed) {
    await frame.evaluate(() => { document.getElementById("practice-answer").value = ""; });
    if (typed) await frame.type("#practice-answer", typed);
    const before = (await received(page, "rechenstab-verdict")).length;
    await frame.click("#practice-check");
    await settled(100);
    const verdicts = await received(page, "rechenstab-verdict");
    assert.equal(verdicts.length, before + 1, "one verdict message per check");
    const shown = await frame.evaluate(() => ({
        verdict: document.getElementById("practice-verdict").textContent,
        score: document.getElementById("practice-score").textContent
    }));
    return { message: verdicts[verdicts.length - 1].data, shown };
}

test("each practice check posts its task, setting, answer, verdict and score", async () => {
    const { page, frame } = await openHost(PRACTICE, FRAMES[0]);
    const task = await solutionOf(frame);
    const [a, b] = task.text.split(" · ").map((n) => Number(n.replace(",", ".")));
    const result = String(Math.round(a * b * 1e6) / 1e6).replace(".", ",");

    let c = await checkAnswer(page, frame, "");
    assert.equal(c.message.verdict.counted, false, "an empty field is no try");
    assert.equal(c.message.verdict.words, c.shown.verdict);

    await frame.focus("#rule");
    await stepWithKeys(page, task.slide, ["Control"]);
    await stepWithKeys(page, task.cursor - 150, []);
    const st = await frameState(frame);
    c = await checkAnswer(page, frame, result);
    assert.deepEqual(c.message, {
        type: "rechenstab-verdict", program: "sliderule",
        task: { kind: "mul", scale: "", level: 1, seed: "5", number: 1, text: task.text },
        setting: { program: "sliderule", mode: "log", slide: task.slide, cursor: task.cursor, words: st.words },
        answer: result,
        verdict: { counted: true, right: true, words: c.shown.verdict },
        score: { done: 1, firstTry: 1, inARow: 1, text: c.shown.score }
    });
    assert.match(c.message.verdict.words, /^Richtig\./);

    // A wrong check on the next task breaks the row and leaves the first tries.
    await frame.click("#practice-next");
    c = await checkAnswer(page, frame, "1");
    assert.equal(c.message.task.number, 2);
    assert.equal(c.message.answer, "1");
    assert.deepEqual(c.message.verdict, { counted: true, right: false, words: c.shown.verdict });
    assert.deepEqual(c.message.score, { done: 1, firstTry: 1, inARow: 0, text: c.shown.score });
    await closeClean(page);
});

test("what the host posts to the frame moves nothing", async () => {
    const { page, frame } = await openHost("sliderule.html#embed=1", FRAMES[0]);
    const before = await frameState(frame);
    const digest = await canvasDigest(frame);
    await page.evaluate(() => {
        const target = document.getElementById("frame").contentWindow;
        target.postMessage({ type: "rechenstab-setting", slide: 500, cursor: 500, mode: "linear" }, "*");
        target.postMessage("slide=500", "*");
    });
    await settled();
    assert.deepEqual(await frameState(frame), before);
    assert.equal(await canvasDigest(frame), digest);
    // Nor does any later version of a message: the page listens for none.
    const win = await frame.evaluateHandle(() => window);
    // The frame's own session: the handle's id means nothing in another.
    const { listeners } = await frame.client.send("DOMDebugger.getEventListeners",
                                                  { objectId: win.remoteObject().objectId });
    assert.ok(listeners.some((l) => l.type === "resize"), "the frame's listeners are the page's");
    assert.deepEqual(listeners.filter((l) => l.type === "message"), []);
    await closeClean(page);
});

// Outside a frame the page posts nothing to itself, embedded or not, and its console stays empty.
for (const hash of ["#embed=1", ""]) {
    test(`the rule page in no frame posts nothing (${hash || "not embedded"})`, async () => {
        const page = await h.openPage({ width: 600, height: 400, deviceScaleFactor: 1 });
        await page.evaluateOnNewDocument(() => {
            window.received = [];
            addEventListener("message", (e) => received.push(e.data));
        });
        await load(page, `${h.baseUrl}/sliderule.html${hash}`);
        await page.focus("#rule");
        for (let i = 0; i < 5; i++) await page.keyboard.press("ArrowRight");
        await settled();
        assert.deepEqual(await page.evaluate(() => received), []);
        const embedded = await page.evaluate(() => document.body.hasAttribute("data-embed"));
        assert.equal(embedded, hash !== "");
        await closeClean(page);
    });
}
