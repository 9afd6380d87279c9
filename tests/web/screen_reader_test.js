// SPDX-License-Identifier: MIT
// Browser tests of the pages as a screen reader on the desktop hears them: Chromium in a window
// of its own X server hands its accessibility tree to the AT-SPI bus, and an AT-SPI client
// reads the rule's slider and each reading with the headers Chromium relates to it, on the
// school rule each scale's by its letters.
//
// Usage: node screen_reader_test.js SITE_DIR RULE_RENDER
//        (or WEB_SITE, RULE_RENDER in the environment; CHROMIUM for the browser, XVFB,
//        DBUS_DAEMON, DBUS_SEND and AT_SPI_BUS_LAUNCHER for the bus, RULE_TEXTS_JSON for the
//        desktop's texts)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { testArguments, harness, load, closeClean } = require("./harness.js");
const { startAccessibilityBus } = require("./accessibility_bus.js");

const { site, ruleRender, chromium } = testArguments("screen_reader_test.js");
const programs = { xvfb: process.env.XVFB, dbusDaemon: process.env.DBUS_DAEMON,
                   dbusSend: process.env.DBUS_SEND, busLauncher: process.env.AT_SPI_BUS_LAUNCHER };
if (Object.values(programs).some((p) => !p || !fs.existsSync(p))) {
    console.error("usage: XVFB=… DBUS_DAEMON=… DBUS_SEND=… AT_SPI_BUS_LAUNCHER=… " +
                  "node screen_reader_test.js SITE_DIR RULE_RENDER");
    process.exit(2);
}

const CLIENT = path.join(__dirname, "atspi_page.py");
const WINDOW = { width: 1280, height: 900, deviceScaleFactor: 1 };

const h = harness({ site, ruleRender, chromium });
let bus = null;
test.before(async () => {
    bus = await startAccessibilityBus(programs);
});
test.after(() => bus?.stop());

// What the client hears on the page: the slider's [name, value, value text], the tables'
// names, and each cell that is no header as [text, column headers, row headers].
function hear() {
    const out = execFileSync("/usr/bin/python3", [CLIENT], {
        encoding: "utf8", env: { ...process.env, ...bus.env, PYTHONIOENCODING: "utf-8" }
    });
    const heard = { sliders: [], tables: [], cells: [] };
    for (const line of out.replace(/\n$/, "").split("\n")) {
        const [kind, ...fields] = line.split("\t");
        if (kind === "slider") heard.sliders.push([fields[0], Number(fields[1]), fields[2]]);
        if (kind === "table") heard.tables.push(fields[0]);
        if (kind === "cell") heard.cells.push(fields);
    }
    return heard;
}

// Chromium passes a change on to the bus a moment later: the client listens again until the
// slider's value text holds `words`.
async function hearSaying(words) {
    let heard;
    for (let tries = 0; tries < 20; tries++) {
        heard = hear();
        if (heard.sliders.length === 1 && words.every((w) => heard.sliders[0][2].includes(w))) return heard;
        await new Promise((resolve) => setTimeout(resolve, 250));
    }
    assert.fail(`the value text never said ${words.join(", ")}: ${JSON.stringify(heard.sliders)}`);
}

// The readings as rule-render prints them, each with its column's and its row's header; the
// corner is nobody's header and has none.
function announcedReadings(args) {
    const rows = h.render(["--program", "sliderule", ...args], false).rows;
    const cells = [[rows[0][0], "", ""]];
    for (let r = 1; r < rows.length; r++) {
        for (let c = 1; c < rows[r].length; c++) cells.push([rows[r][c], rows[0][c], rows[r][0]]);
    }
    return cells;
}

async function checkAnAnswer(page) {
    await page.type("#practice-answer", "1");
    await page.click("#practice-check");
}

// Each: the page, what is done there first, the rule's name by the desktop's text, the words
// its value text says, the setting rule-render prints the readings for (none where the page
// has no table), then a key on the rule and what the setting says after it.
const PAGES = [
    ["sliderule.html#mode=log&slide=326&cursor=959&panel=1", null, "SlideRuleName",
     ["Zunge: 1 über 2 auf D", "Aufgabe: 2 · 4 = 8"], ["--slide", "326", "--cursor", "959"],
     "End", ["Läufer: 5 auf C, 10 auf D"], ["--slide", "326", "--cursor", "959", "--events", "key End"]],
    ["foldedrule.html#slide=0&cursor=230", null, "FoldedRuleName",
     ["2 auf C, 2 auf D"], null, "Home", ["1 auf C, 1 auf D"], null],
    ["practice.html#kind=mul&level=1&seed=5&task=1", checkAnAnswer, "SlideRuleName",
     ["Läufer: 1,43 auf C, 1,43 auf D"], [], "ArrowRight", ["Läufer: 1,44 auf C, 1,44 auf D"],
     ["--events", "key Right"]]
];

for (const [file, act, nameOf, words, args, key, wordsAfter, argsAfter] of PAGES) {
    test(`a screen reader hears the rule's setting and each reading with its headers (${file})`, async () => {
        const desktop = JSON.parse(execFileSync(process.env.RULE_TEXTS_JSON, { encoding: "utf8" }));
        const page = await h.openPageOnDisplay(bus.env, WINDOW);
        await load(page, `${h.baseUrl}/${file}`);
        if (act) await act(page);
        let heard = await hearSaying(words);
        const hairline = () => page.evaluate(() => Number(document.getElementById("rule").getAttribute("aria-valuenow")));
        assert.deepEqual(heard.sliders[0].slice(0, 2), [desktop[nameOf], await hairline()]);
        assert.deepEqual(heard.tables, args ? ["Ablesungen"] : []);
        if (args) assert.deepEqual(heard.cells, announcedReadings(args));

        await page.focus("#rule");
        await page.keyboard.press(key);
        heard = await hearSaying(wordsAfter);
        assert.equal(heard.sliders[0][1], await hairline(), "the value follows the key");
        if (argsAfter) assert.deepEqual(heard.cells, announcedReadings(argsAfter));
        await closeClean(page);
    });
}

test("a screen reader hears the school rule's setting, each scale's reading by its letters, and the turn", async () => {
    const page = await h.openPageOnDisplay(bus.env, WINDOW);
    await load(page, `${h.baseUrl}/schoolrule.html#system=darmstadt&slide=120&cursor=480&panel=1&turned=1`);
    const shown = () => page.evaluate(() => [...document.getElementById("readings").tBodies[0].rows]
        .map((r) => [r.cells[1].textContent, "Ablesung", r.cells[0].textContent]));
    let heard = await hearSaying(["Läufer: 2,8 auf D", "auf LL1"]);
    assert.deepEqual(heard.tables, ["Ablesungen"]);
    assert.deepEqual(heard.cells, await shown());
    assert.deepEqual(heard.cells.map((c) => c[2]), ["L", "K", "A", "LL1", "LL2", "LL3", "D", "P", "S", "T"]);
    await page.focus("#rule");
    await page.keyboard.press("w");
    heard = await hearSaying(["auf CI"]);
    assert.deepEqual(heard.cells, await shown());
    assert.deepEqual(heard.cells.map((c) => c[2]), ["L", "K", "A", "B", "CI", "C", "D", "P", "S", "T"]);
    await closeClean(page);
});
