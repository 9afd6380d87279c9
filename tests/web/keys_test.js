// SPDX-License-Identifier: MIT
// Browser tests of the windows' keys on the pages beyond the rule's own: a number typed on the
// rule sets it through the field "Wert einstellen", held against rule-render's setting of the
// same numbers, and T hides and shows the C/D rule's panel.
//
// Usage: node keys_test.js SITE_DIR RULE_RENDER
//        (or WEB_SITE, RULE_RENDER in the environment; CHROMIUM for the browser,
//        RULE_TEXTS_JSON for the desktop's texts)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const { execFileSync } = require("node:child_process");
const { testArguments, harness, load, closeClean, canvasDigest, assertPictureMatches } = require("./harness.js");

const { site, ruleRender, chromium } = testArguments("keys_test.js");

const DESKTOP = { width: 1280, height: 900, deviceScaleFactor: 1 };
// Between D's indices, in logical pixels: the program's width less 80.
const SCALE_LENGTH = { sliderule: 1084, foldedrule: 831 };

const h = harness({ site, ruleRender, chromium });
const pageUrl = (name, hash) => `${h.baseUrl}/${name}.html${hash}`;

// The texts of core/rule_texts.h as the desktop build has them, name to text.
function desktopTexts() {
    const program = process.env.RULE_TEXTS_JSON;
    assert.ok(program && fs.existsSync(program),
              "RULE_TEXTS_JSON names the desktop build's rule-texts-json");
    return JSON.parse(execFileSync(program, { encoding: "utf8" }));
}

// rule-render's arguments for slide and cursor at these pixels.
function at(program, mode, slide, cursor) {
    return ["--program", program, "--slide", String(slide), "--cursor", String(cursor),
            ...(program === "sliderule" ? ["--mode", mode] : [])];
}

// Presses `key` with the modifiers `chord` names ("Ctrl+Shift", "" for none).
async function pressWith(page, chord, key) {
    const held = chord ? chord.split("+").map((m) => (m === "Ctrl" ? "Control" : m)) : [];
    for (const m of held) await page.keyboard.down(m);
    await page.keyboard.press(key);
    for (const m of held.reverse()) await page.keyboard.up(m);
}

// What the page shows of the rule, the field and the focus.
async function pageView(page) {
    return page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const table = $("readings");
        const field = document.querySelector(".value-entry");
        const focused = document.activeElement;
        let place = null;
        if (field) {
            const f = field.getBoundingClientRect();
            const c = $("rule").getBoundingClientRect();
            const b = $("rule-box").getBoundingClientRect();
            place = { top: f.top - c.top, right: Math.min(c.right, b.right) - f.right, width: f.width,
                      inBox: f.left >= b.left && f.right <= b.right && f.top >= b.top && f.bottom <= b.bottom };
        }
        return {
            hash: location.hash,
            path: location.pathname,
            focus: focused === field && field ? "field" : focused.id,
            field: field && { value: field.value, invalid: field.getAttribute("aria-invalid"),
                              selected: [field.selectionStart, field.selectionEnd], place },
            rows: table && table.checkVisibility() ? [...table.rows].map((r) => [...r.cells].map((c) => c.textContent)) : null,
            task: table && table.checkVisibility() ? $("task").textContent : null,
            valueText: $("rule").getAttribute("aria-valuetext"),
            spoken: $("rule-words").textContent,
            panelShown: $("panel") ? $("panel").checkVisibility() : null,
            panelPressed: $("panel-toggle") ? $("panel-toggle").getAttribute("aria-pressed") : null
        };
    });
}

// The focused node of Chromium's accessibility tree.
function focusedNode(node) {
    if (node.focused) return node;
    for (const child of node.children || []) {
        const found = focusedNode(child);
        if (found) return found;
    }
    return null;
}

// Types `text` on the focused rule: its first character opens the field, the rest goes into it.
async function typeIntoField(page, text) {
    await page.keyboard.type(text);
    const v = await pageView(page);
    assert.equal(v.focus, "field", `typing ${text} on the rule gave the field the focus`);
    assert.equal(v.field.value, text.replace(/^[.]/, ","), "the field holds what was typed");
    return v;
}

// ---- a typed number ------------------------------------------------------------------------

// Each: what is set, the page and its address, the numbers typed with the modifiers of the Enter
// that sets each, and rule-render's arguments for the setting they make.
const TYPED = [
    ["a product: C's left index over 1,8 on D, the hairline over 2,6 on C", "sliderule",
     "#mode=log&slide=200&cursor=400&panel=1", [["1,8", "Ctrl"], ["2,6", "Shift"]],
     () => ["--program", "sliderule", "--multiply", "1,8", "2,6"]],
    // On a logarithmic scale 26 stands where 2,6 does; the slide stays where it was.
    ["the hairline over 26 on D", "sliderule", "#mode=log&slide=200&cursor=400&panel=1", [["26", ""]],
     () => at("sliderule", "log", 200, h.render(["--solve", "Ablesen D 2,6"], false).cursor)],
    // C's right index a scale length left of where its left index would stand, so that 2 on C
    // lies over the stator, where rule-render reads 7,5 · 2 on the lower copy.
    ["C's right index over 7.5 on D, the hairline over 2 on C", "sliderule",
     "#mode=log&slide=0&cursor=150&panel=1", [["7.5", "Ctrl+Shift"], ["2", "Shift"]],
     () => {
         const m = h.render(["--program", "sliderule", "--multiply", "7,5", "2"], false);
         return at("sliderule", "log", m.slide - SCALE_LENGTH.sliderule, m.cursor);
     }],
    ["a sum: C's 0 over 3,5 on D, the hairline over 4,2 on C", "sliderule",
     "#mode=linear&slide=0&cursor=150&panel=1", [["3,5", "Ctrl"], ["4,2", "Shift"]],
     () => ["--program", "sliderule", "--add", "3,5", "4,2"]],
    // Linear D reads on to 20 on the lower copy: 15 there stands over 5 on C at slide 0.
    ["the hairline over 15 on linear D", "sliderule", "#mode=linear&slide=0&cursor=150&panel=1", [["15", ""]],
     () => ["--program", "sliderule", "--add", "0", "5"]],
    ["a product on the folded rule: C's left index over ,5, the hairline over 2 on C", "foldedrule",
     "#slide=100&cursor=230", [[",5", "Ctrl"], ["2", "Shift"]],
     () => ["--program", "foldedrule", "--multiply", "0,5", "2"]],
    ["the hairline over 3,14 on the folded rule's D", "foldedrule", "#slide=0&cursor=230", [["3,14", ""]],
     () => ["--program", "foldedrule", "--multiply", "1", "3,14"]],
    // The box scrolled to the hairline: the field stays over what it shows.
    ["a practice task's setting on the rule zoomed to 2", "practice",
     "#kind=mul&level=1&seed=5&task=1&zoom=2", [["3,6", "Ctrl"], ["2,7", "Shift"]],
     () => ["--solve", "3,6 · 2,7", "--scale", "2"]]
];

for (const [what, name, hash, entries, expectedArgs] of TYPED) {
    test(`a number typed on the rule sets ${what} (${name})`, async () => {
        const texts = desktopTexts();
        const page = await h.openPage(DESKTOP);
        await load(page, pageUrl(name, hash));
        await page.focus("#rule");
        const before = await pageView(page);
        for (const [text, chord] of entries) {
            const v = await typeIntoField(page, text);
            // Within the canvas's nudge onto the device pixels.
            assert.ok(Math.abs(v.field.place.top) < 1, `the field lies at the rule's top (${v.field.place.top})`);
            assert.ok(Math.abs(v.field.place.right) < 1, `and at its right as shown (${v.field.place.right})`);
            assert.ok(v.field.place.inBox && v.field.place.width > 100, "within the rule's box");
            const node = focusedNode(await page.accessibility.snapshot());
            assert.deepEqual([node.role, node.name, node.description],
                             ["textbox", texts.ValueEntryName, texts.ValueEntryHelp]);
            await pressWith(page, chord, "Enter");
            const after = await pageView(page);
            assert.deepEqual([after.field, after.focus], [null, "rule"], "the field closed, the rule has the focus");
        }
        const expected = h.render(expectedArgs());
        await assertPictureMatches(page, expected.picture, what);
        const v = await pageView(page);
        if (name === "practice") {
            assert.equal(v.hash, hash, "the practice's address names its task only");
        } else {
            assert.equal(v.hash, hash.replace(/slide=-?\d+/, `slide=${expected.slide}`)
                                     .replace(/cursor=-?\d+/, `cursor=${expected.cursor}`), "address");
        }
        if (name === "sliderule") {
            assert.deepEqual(v.rows, expected.rows, "readings");
            assert.equal(v.task, expected.task, "task line");
        }
        assert.notEqual(v.valueText, before.valueText, "the setting's words changed");
        await page.waitForFunction(() => document.getElementById("rule-words").textContent ===
                                         document.getElementById("rule").getAttribute("aria-valuetext"),
                                   { timeout: 5000 });
        await closeClean(page);
    });
}

// As a key on the rule does: the learner has taken the rule, the rest of the solution is not played.
test("a number set during the practice's demonstration ends it where the numbers set the rule", async () => {
    const page = await h.openPage(DESKTOP);
    const hash = "#kind=mul&level=1&seed=5&task=1";
    await load(page, pageUrl("practice", hash));
    await page.click("#practice-show");
    await page.focus("#rule");
    const demonstrating = () => page.evaluate(() => document.body.hasAttribute("data-demonstrating"));
    await typeIntoField(page, "1,5");
    assert.equal(await demonstrating(), true, "the demonstration plays while the number is typed");
    await pressWith(page, "Ctrl", "Enter");
    assert.equal(await demonstrating(), false, "the set ended it");
    await typeIntoField(page, "3");
    await pressWith(page, "Shift", "Enter");
    // Longer than a step of the demonstration, which would have moved the rule on.
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await assertPictureMatches(page, h.render(["--program", "sliderule", "--multiply", "1,5", "3"]).picture,
                               "1,5 · 3 as typed");
    assert.equal(await page.$eval("#practice-verdict", (v) => v.textContent), "",
                 "no demonstration's closing words");
    await closeClean(page);
});

// Each: the page and its address, and a text that sets nothing with the Enter of these modifiers.
const REFUSED = [
    ["0, which logarithmic D does not hold", "sliderule", "#mode=log&slide=200&cursor=400&panel=1", "0", ""],
    ["12 on C, whose linear scale ends at 10", "sliderule", "#mode=linear&slide=200&cursor=400&panel=1", "12", "Shift"],
    ["a text with two commas", "foldedrule", "#slide=100&cursor=230", "1,2,3", "Ctrl"],
    ["0 for C's right index", "practice", "#kind=pimul&level=1&seed=3&task=1", "0", "Ctrl+Shift"]
];

for (const [what, name, hash, text, chord] of REFUSED) {
    test(`${what} leaves the rule as it was and the field open; Esc closes it (${name})`, async () => {
        const page = await h.openPage(DESKTOP);
        await load(page, pageUrl(name, hash));
        await page.focus("#rule");
        const picture = await canvasDigest(page);
        const before = await pageView(page);
        await typeIntoField(page, text);
        await pressWith(page, chord, "Enter");
        let v = await pageView(page);
        assert.equal(v.focus, "field", "the field keeps the focus");
        assert.deepEqual([v.field.value, v.field.invalid, v.field.selected], [text, "true", [0, text.length]],
                         "its text chosen, to be typed over, and marked as refused");
        assert.equal(await canvasDigest(page), picture, "the rule as it was");
        assert.deepEqual([v.hash, v.valueText, v.spoken], [before.hash, before.valueText, ""]);

        await page.keyboard.press("Escape");
        v = await pageView(page);
        assert.deepEqual([v.field, v.focus, v.path, v.hash], [null, "rule", `/${name}.html`, hash],
                         "Esc closed the field only, the rule has the focus");
        assert.equal(await canvasDigest(page), picture);
        await closeClean(page);
    });
}

test("on the folded rule Esc in the field closes only the field; Esc on the rule then leaves for the start page",
     async () => {
    const page = await h.openPage(DESKTOP);
    await load(page, pageUrl("foldedrule", "#slide=0&cursor=230"));
    await page.focus("#rule");
    await typeIntoField(page, "5");
    await page.keyboard.press("Escape");
    const v = await pageView(page);
    assert.deepEqual([v.field, v.focus, v.path], [null, "rule", "/foldedrule.html"]);
    await Promise.all([page.waitForNavigation({ timeout: 10000 }), page.keyboard.press("Escape")]);
    assert.equal(new URL(page.url()).pathname, "/index.html");
    await closeClean(page);
});

test("the field closes where the focus leaves it, and no digit opens it during a drag or with Alt", async () => {
    const page = await h.openPage(DESKTOP);
    const hash = "#mode=log&slide=0&cursor=150&panel=1";
    await load(page, pageUrl("sliderule", hash));
    await page.focus("#rule");
    const picture = await canvasDigest(page);
    await typeIntoField(page, "2");
    await page.keyboard.press("Tab");
    let v = await pageView(page);
    assert.equal(v.field, null, "Tab out of the field closed it");
    assert.ok(v.focus !== "rule" && v.focus !== "", `the focus went on, to ${v.focus}`);
    assert.equal(await canvasDigest(page), picture, "and set nothing");

    await page.focus("#rule");
    await pressWith(page, "Alt", "2");
    assert.equal((await pageView(page)).field, null, "Alt+2 is the browser's");

    // The slide held by the mouse, as rule-render replays the press.
    const box = await page.$eval("#rule", (c) => c.getBoundingClientRect().toJSON());
    await page.mouse.move(box.left + 300, box.top + 80);
    await page.mouse.down();
    await page.keyboard.type("2");
    v = await pageView(page);
    assert.deepEqual([v.field, v.focus], [null, "rule"], "no field while the slide is dragged");
    await page.mouse.move(box.left + 420, box.top + 80);
    await page.mouse.up();
    await assertPictureMatches(page, h.render(["--program", "sliderule", "--events", "down 300 80; move 420 80; up 420 80"]).picture,
                               "the drag went on as if no key had come");
    await closeClean(page);
});

// ---- T for the panel -----------------------------------------------------------------------

test("T hides and shows the C/D rule's panel as its button does, but not with Alt, held, or typed into a field",
     async () => {
    const page = await h.openPage(DESKTOP);
    const hash = "#mode=log&slide=0&cursor=150&panel=1";
    await load(page, pageUrl("sliderule", hash));
    const panel = async () => {
        const v = await pageView(page);
        return [v.panelShown, v.panelPressed, v.hash];
    };
    const shown = [true, "true", hash];
    const hidden = [false, "false", hash.replace("panel=1", "panel=0")];
    await page.focus("#rule");
    await page.keyboard.press("t");
    assert.deepEqual(await panel(), hidden, "t on the rule");
    await page.evaluate(() => document.activeElement.blur());
    await page.keyboard.press("T");
    assert.deepEqual(await panel(), shown, "T on the page");
    await pressWith(page, "Alt", "t");
    assert.deepEqual(await panel(), shown, "Alt+T is the browser's");
    // Held down: the key's repeats toggle nothing more.
    await page.keyboard.down("t");
    await page.keyboard.down("t");
    await page.keyboard.up("t");
    assert.deepEqual(await panel(), hidden, "a held T toggles once");
    await page.keyboard.press("t");
    assert.deepEqual(await panel(), shown);

    await page.focus("#rule");
    await typeIntoField(page, "2");
    await page.keyboard.type("t");
    const v = await pageView(page);
    assert.equal(v.field.value, "2t", "the field took the letter");
    assert.deepEqual(await panel(), shown, "t typed into the field");
    await page.keyboard.press("Escape");
    await closeClean(page);
});

for (const [name, hash] of [["foldedrule", "#slide=0&cursor=230"], ["practice", "#kind=mul&level=1&seed=5&task=1"]]) {
    test(`T does nothing on a page without the panel (${name})`, async () => {
        const page = await h.openPage(DESKTOP);
        await load(page, pageUrl(name, hash));
        await page.focus("#rule");
        const picture = await canvasDigest(page);
        await page.keyboard.press("t");
        await page.keyboard.press("T");
        const v = await pageView(page);
        assert.deepEqual([v.hash, v.focus, v.field], [hash, "rule", null]);
        assert.equal(await canvasDigest(page), picture);
        await closeClean(page);
    });
}
