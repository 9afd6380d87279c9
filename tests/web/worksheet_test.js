// SPDX-License-Identifier: MIT
// Browser tests of the worksheet page: the sheet printed to A4 by Chromium, its page count, the
// PDF's text holding every task and result, the key's pictures rule-render's solutions byte
// for byte and the sheet's its start settings, the key's lines rule-render's, the series
// rule-render's, refusals in German and a module that lives through them, a sheet asked for
// while another draws, narrow phones, and the form writing the address.
//
// Usage: node worksheet_test.js SITE_DIR RULE_RENDER [SCREENSHOT_DIR]
//        (or WEB_SITE, RULE_RENDER, WEB_SCREENSHOTS in the environment; CHROMIUM for the browser)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { testArguments, harness, load, closeClean } = require("./harness.js");

const { site, ruleRender, shots, chromium } =
    testArguments("worksheet_test.js", { screenshots: true, needs: ["worksheet.html"] });

const DESKTOP = { width: 1280, height: 1000, deviceScaleFactor: 1 };
// The layout the print style sheet makes: two tasks to a page, then the key as many again.
const TASKS_PER_PAGE = 2;

const h = harness({ site, ruleRender, chromium });
const { render, renderText, openPage } = h;
fs.mkdirSync(shots, { recursive: true });

const worksheetUrl = (hash) => `${h.baseUrl}/worksheet.html${hash}`;
const written = (tasks) => "#tasks=" + encodeURIComponent(tasks);

const CASES = [
    { name: "a series of 8 mul level 2 seed 42", hash: "#kind=mul&level=2&seed=42&count=8",
      series: ["mul", 2, 42, 8], shots: true },
    { name: "two written tasks", hash: written("2,3·3,4;7,2:2,4"),
      tasks: ["2,3 · 3,4", "7,2 : 2,4"] },
    { name: "a series of pimul on the folded rule", hash: "#kind=pimul&level=3&seed=5&count=3",
      series: ["pimul", 3, 5, 3] },
    { name: "a mixed written list",
      hash: written("4,6 * 3,4; 23+45; 12,4 - 3,45; 2 : pi; Ablesen CF 0,234"),
      tasks: ["4,6 · 3,4", "23 + 45", "12,4 − 3,45", "2 : π", "Ablesen CF 0,234"] },
    { name: "a series of powers on the Darmstadt rule's back", hash: "#kind=power&level=2&seed=1&count=2",
      series: ["power", 2, 1, 2] },
];

// The rule a task is set on and how rule-render draws it at the sheet's start: the rule as
// activation leaves it, or for a reading task with the hairline already over the value.
function startArgs(task) {
    if (task.startsWith("Ablesen")) return ["--solve", task];
    // A power is set on the Darmstadt rule's slide turned over.
    if (/ hoch /.test(task)) return ["--program", "schoolrule", "--system", "darmstadt", "--turn"];
    if (/π|Ablesen CF/.test(task)) return ["--program", "foldedrule"];
    if (/[+−]/.test(task)) return ["--program", "sliderule", "--mode", "linear"];
    return ["--program", "sliderule"];
}

const rendered = new Map();
function printPicture(args) {
    const key = args.join("\0");
    if (!rendered.has(key)) {
        const { picture } = render([...args, "--width-mm", "180"]);
        rendered.set(key, { width: picture.width, height: picture.height,
                            digest: crypto.createHash("sha256").update(picture.rgba).digest("hex") });
    }
    return rendered.get(key);
}

// What the page shows of each item: the task as the key writes it, the lines, and each
// picture's pixel size and the SHA-256 of its RGBA bytes.
async function sheet(page) {
    return page.evaluate(async () => {
        async function pixels(img) {
            const canvas = document.createElement("canvas");
            canvas.width = img.naturalWidth;
            canvas.height = img.naturalHeight;
            const context = canvas.getContext("2d", { willReadFrequently: true });
            context.drawImage(img, 0, 0);
            const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
            const digest = await crypto.subtle.digest("SHA-256", data);
            return { width: canvas.width, height: canvas.height,
                     digest: [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, "0")).join("") };
        }
        async function items(listId) {
            const out = [];
            for (const li of document.getElementById(listId).children) {
                out.push({ task: li.getAttribute("data-task"),
                           heading: li.querySelector("h2, h3").textContent,
                           line: li.querySelector("p").textContent,
                           picture: await pixels(li.querySelector("img")) });
            }
            return out;
        }
        return { hash: location.hash, error: document.getElementById("worksheet-error").textContent,
                 shown: !document.getElementById("worksheet-sheet").hidden,
                 tasks: await items("worksheet-tasks-list"), key: await items("worksheet-key-list") };
    });
}

function pdfPages(file) {
    const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
    return Number(/^Pages:\s+(\d+)$/m.exec(info)[1]);
}

const squeeze = (text) => text.replace(/\s+/g, " ");

// The key's line of a task as rule-render --solve prints it, in the page's words:
// "read 19,5 … 19,6 exact 19,53" is "abgelesen 19,5 … 19,6 · genau 19,53".
function keyLine(task) {
    const out = path.join(h.scratch, "key.png");
    const printed = renderText(["--solve", task, "--out", out]).at(-1);
    const parts = /^read (.+) exact (\S+)$/.exec(printed);
    assert.ok(parts, printed);
    return `abgelesen ${parts[1]} · genau ${parts[2]}`;
}

for (const c of CASES) {
    test(`the worksheet of ${c.name} prints as laid out, with every task, result and picture`, async () => {
        const expected = c.series
            ? renderText(["--series", c.series[0], "--level", String(c.series[1]),
                          "--seed", String(c.series[2]), "--count", String(c.series[3])])
            : c.tasks;
        const page = await openPage(DESKTOP);
        await load(page, worksheetUrl(c.hash));
        const shown = await sheet(page);
        assert.equal(shown.error, "");
        assert.deepEqual(shown.key.map((item) => item.task), expected);
        assert.deepEqual(shown.tasks.map((item) => item.task), expected);

        for (const [i, item] of shown.key.entries()) {
            assert.equal(item.heading, `Aufgabe ${i + 1}: ${expected[i]}`);
            assert.equal(item.line, keyLine(expected[i]));
            assert.deepEqual(item.picture, printPicture(["--solve", expected[i]]),
                             `the key's picture of ${expected[i]} is rule-render's solution`);
        }
        for (const [i, item] of shown.tasks.entries()) {
            assert.ok(item.heading.startsWith(`Aufgabe ${i + 1}: `), item.heading);
            // A reading task keeps its value back: the picture shows it.
            if (expected[i].startsWith("Ablesen")) {
                assert.ok(!item.heading.includes(expected[i]), item.heading);
            } else {
                assert.equal(item.heading, `Aufgabe ${i + 1}: ${expected[i]}`);
            }
            assert.equal(item.line, "Ergebnis:");
            assert.deepEqual(item.picture, printPicture(startArgs(expected[i])),
                             `the sheet's picture of ${expected[i]} is rule-render's start`);
        }

        const pdf = path.join(h.scratch, "worksheet.pdf");
        fs.writeFileSync(pdf, await page.pdf({ format: "A4" }));
        const sheetPages = Math.ceil(expected.length / TASKS_PER_PAGE);
        assert.equal(pdfPages(pdf), 2 * sheetPages);
        const text = execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" });
        const pages = text.split("\f").map(squeeze);
        assert.ok(pages[0].includes("Arbeitsblatt: Rechenstab") && pages[0].includes("Name:"), pages[0]);
        assert.ok(pages[sheetPages].includes("Lösungen"), pages[sheetPages]);
        const all = squeeze(text);
        for (const item of [...shown.tasks, ...shown.key]) {
            assert.ok(all.includes(squeeze(item.heading)), `the PDF holds ${item.heading}`);
            assert.ok(all.includes(squeeze(item.line)), `the PDF holds ${item.line}`);
        }
        // The key's results stand on its own pages, none on the sheet's.
        const keyText = pages.slice(sheetPages).join(" ");
        for (const item of shown.key) assert.ok(keyText.includes(item.line), item.line);
        assert.ok(!pages.slice(0, sheetPages).join(" ").includes("abgelesen"));

        if (c.shots) {
            const first = path.join(shots, "worksheet-page1");
            const key = path.join(shots, "worksheet-key1");
            execFileSync("pdftoppm", ["-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, first]);
            const keyPage = String(sheetPages + 1);
            execFileSync("pdftoppm", ["-png", "-r", "60", "-f", keyPage, "-l", keyPage, "-singlefile", pdf, key]);
        }
        await closeClean(page);
    });
}

test("the results printed are the rule's readings and the exact values", async () => {
    const page = await openPage(DESKTOP);
    await load(page, worksheetUrl(written("4,6 · 3,4; 0,25 · 3000; 23 + 45; 2 : π; Ablesen D 347")));
    const { key, tasks } = await sheet(page);
    assert.deepEqual(key.map((item) => item.line), [
        "abgelesen 15,6 … 15,7 · genau 15,64",
        "abgelesen 747 … 753 · genau 750",
        "abgelesen 67,5 … 68,5 · genau 68",
        "abgelesen 0,634 … 0,639 · genau 0,6366",
        "abgelesen 346 … 348 · genau 347",
    ]);
    assert.equal(tasks[4].heading, "Aufgabe 5: Ablesen D, zwischen 100 und 1000");
    await closeClean(page);
});

// Whatever is refused, the module lives on: the next sheet asked for is made.
test("refused tasks show why in German, no sheet, and the module makes the next sheet", async () => {
    const zeros = "0".repeat(400);
    const tooMany = Array(21).fill("2 · 3").join(";");
    const cases = [
        [written("2,3·3,4;7,2::2,4"), "Aufgabe 2 von 2: „:2,4“ ist keine Zahl"],
        ["#tasks=2%20%3A%20-3",
         "Aufgabe 1 von 1: „2 : -3“ lässt sich nicht einstellen: die logarithmischen Skalen " +
         "tragen nur Zahlen über null"],
        [written("Ablesen D -3"),
         "Aufgabe 1 von 1: „Ablesen D -3“ lässt sich nicht einstellen: die logarithmischen " +
         "Skalen tragen nur Zahlen über null"],
        [written("2 · 3; Ablesen D 1" + zeros),
         `Aufgabe 2 von 2: „Ablesen D 1${zeros}“ lässt sich nicht einstellen: nur Zahlen von ` +
         "0,000000000000001 bis 1000000000000000"],
        [written("3 + -4"),
         "Aufgabe 1 von 1: „3 + -4“ lässt sich nicht einstellen: die linearen Skalen beginnen " +
         "bei 0 und tragen keine negativen Zahlen"],
        [written("Ablesen D"),
         "Aufgabe 1 von 1: Eine Ableseaufgabe auf dem Blatt nennt den Wert zum Einstellen, etwa " +
         "„Ablesen D 3,47“"],
        [written(tooMany), "21 Aufgaben, mehr als die 20, die ein Blatt fasst"],
    ];
    const page = await openPage(DESKTOP);
    await load(page, worksheetUrl("#kind=mul&level=1&seed=3&count=2"));
    for (const [hash, refusal] of cases) {
        await page.evaluate(() => document.body.removeAttribute("data-ready"));
        await page.evaluate((hash) => { location.hash = hash; }, hash);
        await page.waitForSelector("body[data-ready='1']");
        const shown = await sheet(page);
        assert.equal(shown.error, refusal, hash);
        assert.equal(shown.shown, false, hash);
    }
    await page.evaluate(() => document.body.removeAttribute("data-ready"));
    await page.evaluate(() => { location.hash = "#tasks=2%C2%B73"; });
    await page.waitForSelector("body[data-ready='1']");
    const shown = await sheet(page);
    assert.equal(shown.error, "");
    assert.deepEqual(shown.key.map((item) => item.task), ["2 · 3"]);
    await closeClean(page);
});

// The page refuses a text beyond the limit before the module sees it, and the module goes on
// making sheets.
test("a task text beyond the limit is refused in German before the module, which lives on", async () => {
    const page = await openPage(DESKTOP);
    await load(page, worksheetUrl("#kind=mul&level=1&seed=3&count=2"));
    const limit = Number(await page.$eval("#worksheet-tasks", (field) => field.maxLength));
    assert.equal(limit, 2000);
    const refusal = await page.evaluate(async () =>
        (await Rechenstab()).ccall("rs_rule_text", "string", ["string"], ["TextTooLong"]));
    assert.match(refusal, /höchstens 2000 Zeichen/);
    const longest = "2 · 3;" + " ".repeat(limit - 6);
    const cases = [
        [longest + "·", refusal],
        ["2*3;".repeat(300000), refusal],
        [longest, ""],
    ];
    for (const [tasks, error] of cases) {
        await page.evaluate(() => document.body.removeAttribute("data-ready"));
        await page.evaluate((hash) => { location.hash = hash; }, written(tasks));
        await page.waitForSelector("body[data-ready='1']");
        const shown = await sheet(page);
        assert.equal(shown.error, error, `${tasks.length} characters`);
        assert.equal(shown.shown, !error);
        if (!error) assert.deepEqual(shown.key.map((item) => item.task), ["2 · 3"]);
    }
    // Typed, the field stops at the limit.
    await page.$eval("#worksheet-tasks", (field) => { field.value = ""; });
    await page.focus("#worksheet-tasks");
    await page.keyboard.sendCharacter("2".repeat(limit + 10));
    assert.equal((await page.$eval("#worksheet-tasks", (field) => field.value)).length, limit);
    await closeClean(page);
});

// An older sheet still drawing when a shorter one is asked for must not ask the module for its
// items afterwards: the module has only the newer's. The picture of the older sheet's second key
// item is held back until the newer sheet is made.
test("a sheet asked for while another draws drops the older one", async () => {
    const page = await openPage(DESKTOP);
    await page.evaluateOnNewDocument(() => {
        const toBlob = HTMLCanvasElement.prototype.toBlob;
        let pictures = 0;
        window.heldPicture = null;
        HTMLCanvasElement.prototype.toBlob = function (callback, ...rest) {
            const held = ++pictures === 4;
            toBlob.call(this, (blob) => {
                if (held) window.heldPicture = () => callback(blob);
                else callback(blob);
            }, ...rest);
        };
    });
    await page.goto("about:blank");
    await page.goto(worksheetUrl(written("2 · 3; 4 · 5")), { waitUntil: "load" });
    await page.waitForFunction(() => window.heldPicture !== null);
    await page.evaluate(() => { location.hash = "#tasks=7%3A2"; });
    await page.waitForSelector("body[data-ready='1']");
    await page.evaluate(() => new Promise((resolve) => {
        window.heldPicture();
        setTimeout(resolve, 200);
    }));
    const shown = await sheet(page);
    assert.equal(shown.error, "");
    assert.deepEqual(shown.key.map((item) => item.task), ["7 : 2"]);
    assert.deepEqual(shown.tasks.map((item) => item.task), ["7 : 2"]);
    await closeClean(page);
});

test("on a narrow phone the page never scrolls sideways, with the form alone or a sheet", async () => {
    for (const width of [320, 390]) {
        const page = await openPage({ width, height: 844, deviceScaleFactor: 3, isMobile: true,
                                      hasTouch: true });
        for (const [name, hash] of [["form", written("2 : -3")],
                                    ["sheet", "#kind=mul&level=2&seed=42&count=2"]]) {
            await load(page, worksheetUrl(hash));
            const size = await page.evaluate(() => ({
                scroll: document.documentElement.scrollWidth, inner: innerWidth }));
            assert.equal(size.inner, width, name);
            assert.ok(size.scroll <= size.inner, `${name} at ${width} px: ${size.scroll} wide`);
            await page.screenshot({ path: path.join(shots, `worksheet-${name}-${width}.png`) });
        }
        await closeClean(page);
    }
});

test("the form writes the address and the sheet follows it", async () => {
    const page = await openPage(DESKTOP);
    await load(page, worksheetUrl("#kind=mul&level=1&seed=3&count=2"));
    await page.evaluate(() => document.body.removeAttribute("data-ready"));
    const div = await page.$$eval("#worksheet-kind option", (options) =>
        options.find((o) => o.textContent === "Teilen: a : b").value);
    await page.select("#worksheet-kind", div);
    await page.waitForSelector("body[data-ready='1']");
    let shown = await sheet(page);
    assert.equal(shown.hash, "#kind=div&level=1&seed=3&count=2");
    assert.deepEqual(shown.key.map((item) => item.task),
                     renderText(["--series", "div", "--level", "1", "--seed", "3", "--count", "2"]));

    await page.evaluate(() => document.body.removeAttribute("data-ready"));
    await page.type("#worksheet-tasks", "2 · 3; 8 : 4");
    await page.click("#worksheet-make");
    await page.waitForSelector("body[data-ready='1']");
    shown = await sheet(page);
    assert.equal(shown.hash, written("2 · 3; 8 : 4"));
    assert.deepEqual(shown.key.map((item) => item.task), ["2 · 3", "8 : 4"]);

    // An address without a seed gets one, so that the sheet prints again the same.
    await page.evaluate(() => document.body.removeAttribute("data-ready"));
    await page.evaluate(() => { location.hash = "#kind=read&scale=CF&level=2"; });
    await page.waitForSelector("body[data-ready='1']");
    shown = await sheet(page);
    const seed = /^#kind=read&scale=CF&level=2&seed=(\d+)&count=8$/.exec(shown.hash);
    assert.ok(seed, shown.hash);
    assert.deepEqual(shown.key.map((item) => item.task),
                     renderText(["--series", "read", "--program", "foldedrule", "--level", "2",
                                 "--seed", seed[1], "--count", "8"]));
    await closeClean(page);
});
