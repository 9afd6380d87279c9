// SPDX-License-Identifier: MIT
// Browser tests of how the pages load: over http the module's loader with its wasm apart,
// compiled while it streams, and from the disk the one file with the wasm inside; the rule's box
// at its final size from the first layout and the page no wider than a phone, down to 320 pixels,
// before and after; nothing shifting on any page as it loads;
// the loading notice until the first picture; the room the markup holds for the rule the size
// the module gives it; the failure notice for every way the module can fail to come, over http
// and from the disk.
//
// Usage: node load_test.js SITE_DIR RULE_RENDER
//        (or WEB_SITE, RULE_RENDER in the environment; CHROMIUM for the browser)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { testArguments, harness, load, closeClean, assertPictureMatches } = require("./harness.js");

const MODULE_FILES = ["rechenstab.js", "rechenstab-stream.js", "rechenstab.wasm"];
const { site, ruleRender, chromium } = testArguments("load_test.js", { needs: MODULE_FILES });

const h = harness({ site, ruleRender, chromium });
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The narrowest phone still common, and a window as narrow on a screen with a mouse.
const SMALL_PHONE = { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const NARROW_WINDOW = { width: 320, height: 568, deviceScaleFactor: 1 };
const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1 };
const PAGES = ["sliderule", "foldedrule", "schoolrule", "practice"];

// A copy of the site with `file` replaced by `content`, or removed for null.
function siteWith(name, file, content) {
    const dir = path.join(h.scratch, name);
    fs.cpSync(site, dir, { recursive: true });
    if (content === null) fs.rmSync(path.join(dir, file));
    else fs.writeFileSync(path.join(dir, file), content);
    return dir;
}

// Every request's file name and the headers of its answer.
function recordRequests(page) {
    const seen = [];
    page.on("response", (r) => seen.push({ file: path.basename(new URL(r.url()).pathname),
                                           type: r.headers()["content-type"],
                                           encoding: r.headers()["content-encoding"] }));
    return seen;
}

// The loading notice, the region's state and by how much the page is wider than the screen,
// `width` CSS pixels: a phone's browser would widen its viewport to the page.
async function loadingState(page, width) {
    return page.evaluate((width) => {
        const notice = document.getElementById("rule-loading");
        return { notice: notice.checkVisibility() ? notice.textContent : null,
                 busy: document.getElementById("rule-box").getAttribute("aria-busy"),
                 overflow: Math.max(0, document.documentElement.scrollWidth - width),
                 failure: document.getElementById("failure").checkVisibility(),
                 ready: document.body.hasAttribute("data-ready") };
    }, width);
}

const STATE = { slide: 326, cursor: 959 };
const RULE_HASH = `#mode=log&slide=${STATE.slide}&cursor=${STATE.cursor}&panel=1`;

test("over http the page streams rechenstab.wasm on its own, gzipped as application/wasm, and draws the rule", async () => {
    const base = await h.serve(site);
    const page = await h.openPage(DESKTOP);
    // Whether the browser compiled the wasm from the stream, without a second look at it.
    await page.evaluateOnNewDocument(() => {
        window.streamed = 0;
        const instantiateStreaming = WebAssembly.instantiateStreaming;
        WebAssembly.instantiateStreaming = function () {
            window.streamed++;
            return instantiateStreaming.apply(this, arguments);
        };
    });
    const seen = recordRequests(page);
    await load(page, `${base}/sliderule.html${RULE_HASH}`);
    const modules = seen.filter((r) => MODULE_FILES.includes(r.file));
    assert.deepEqual(modules, [
        { file: "rechenstab-stream.js", type: "text/javascript; charset=utf-8", encoding: "gzip" },
        { file: "rechenstab.wasm", type: "application/wasm", encoding: "gzip" }
    ]);
    assert.equal(await page.evaluate(() => window.streamed), 1);
    const expected = h.render(["--program", "sliderule", "--slide", String(STATE.slide),
                               "--cursor", String(STATE.cursor)]);
    await assertPictureMatches(page, expected.picture, "streamed module");
    await closeClean(page);
});

test("from the disk each page takes the one file with the wasm inside", async () => {
    const page = await h.openPage(DESKTOP);
    const seen = recordRequests(page);
    for (const name of PAGES) {
        seen.length = 0;
        await load(page, pathToFileURL(path.join(site, `${name}.html`)).href);
        assert.deepEqual(seen.filter((r) => MODULE_FILES.includes(r.file)).map((r) => r.file),
                         ["rechenstab.js"], name);
        assert.deepEqual(await loadingState(page, DESKTOP.width),
                         { notice: null, busy: null, overflow: 0, failure: false, ready: true }, name);
    }
    await closeClean(page);
});

// Layout shift summed over the load, read with window.layoutShift(). Every shift counts, as in
// Lighthouse: an emulated touch screen passes for recent input during the first half second.
async function watchLayoutShift(page) {
    await page.evaluateOnNewDocument(() => {
        let shift = 0;
        const add = (entries) => entries.forEach((e) => { shift += e.value; });
        const observer = new PerformanceObserver((list) => add(list.getEntries()));
        observer.observe({ type: "layout-shift", buffered: true });
        // With the entries not yet handed to the observer.
        window.layoutShift = () => {
            add(observer.takeRecords());
            return shift;
        };
    });
}

const VIEWS = [["phone", PHONE], ["320×568 phone", SMALL_PHONE], ["320×568 window", NARROW_WINDOW],
               ["desktop", DESKTOP]];

for (const name of PAGES) {
    for (const [form, viewport] of VIEWS) {
        test(`${name} on a ${form}: the notice until the first picture, nothing shifts, nothing overflows`, async () => {
            const page = await h.openPage(viewport);
            await watchLayoutShift(page);
            // The wasm held back until the page has been looked at without it.
            let release;
            const held = new Promise((resolve) => { release = resolve; });
            await page.setRequestInterception(true);
            page.on("request", async (request) => {
                if (request.url().endsWith("/rechenstab.wasm")) await held;
                request.continue();
            });
            await page.goto(`${h.baseUrl}/${name}.html`, { waitUntil: "load" });
            // Two frames: what the page shows without the module has been laid out and painted.
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            assert.deepEqual(await loadingState(page, viewport.width),
                             { notice: "wird geladen", busy: "true", overflow: 0, failure: false, ready: false });
            release();
            await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            assert.deepEqual(await loadingState(page, viewport.width),
                             { notice: null, busy: null, overflow: 0, failure: false, ready: true });
            const shift = await page.evaluate(() => window.layoutShift());
            assert.ok(shift <= 0.05, `layout shift ${shift.toFixed(4)} over the load`);
            await closeClean(page);
        });
    }
}

// The pages without a rule's box: the start page, whose pictures have their sizes, and the
// worksheet, which draws its own once the module is in (its width is its own affair).
const OTHER_PAGES = [["index", null], ["worksheet", "worksheet.html#tasks=2,3·3,4"]];

for (const [name, address] of OTHER_PAGES) {
    for (const [form, viewport] of [["320×568 phone", SMALL_PHONE], ["320×568 window", NARROW_WINDOW]]) {
        test(`${name} on a ${form}: nothing shifts as it loads`, async () => {
            const page = await h.openPage(viewport);
            await watchLayoutShift(page);
            await page.goto(`${h.baseUrl}/${address || `${name}.html`}`, { waitUntil: "load" });
            if (address) await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            const shift = await page.evaluate(() => window.layoutShift());
            assert.ok(shift <= 0.05, `layout shift ${shift.toFixed(4)} over the load`);
            if (!address) {
                assert.equal(await page.evaluate((w) => Math.max(0, document.documentElement.scrollWidth - w),
                                                 viewport.width), 0, "no sideways scrolling");
            }
            await closeClean(page);
        });
    }
}

// Each: a page, the element whose size it writes into its markup to hold the room before the
// module comes, and the rule shown there, by its id (null: the module's first, where the
// practice starts).
const ROOMS = [["sliderule.html", "canvas#rule", "sliderule"], ["foldedrule.html", "canvas#rule", "foldedrule"],
               ["schoolrule.html", "canvas#rule", "schoolrule-rietz"], ["practice.html", "canvas#rule", null],
               ["index.html", "a[href='sliderule.html'] img", "sliderule"],
               ["index.html", "a[href='foldedrule.html'] img", "foldedrule"],
               ["index.html", "a[href='schoolrule.html'] img", "schoolrule-rietz"]];

test("the room a page's markup holds for a rule is the size the module gives that rule", async () => {
    const page = await h.openPage(DESKTOP);
    await load(page, `${h.baseUrl}/sliderule.html`);
    const rules = await page.evaluate(async () => RuleFacts.read(await RuleModule.ready));
    for (const [file, selector, id] of ROOMS) {
        const markup = fs.readFileSync(path.join(site, file), "utf8");
        const room = await page.evaluate((markup, selector) => {
            const element = new DOMParser().parseFromString(markup, "text/html").querySelector(selector);
            return element && { width: Number(element.getAttribute("width")),
                                height: Number(element.getAttribute("height")),
                                program: element.ownerDocument.body.getAttribute("data-program") };
        }, markup, selector);
        const rule = id === null ? rules[0] : rules.find((r) => r.id === id);
        assert.ok(room && rule, `${file}: ${selector} and the rule ${id}`);
        assert.deepEqual([room.width, room.height], [rule.width, rule.height], `${file}: ${selector}`);
        if (room.program !== null) assert.equal(room.program, rule.program, `${file} shows the rule of its data-program`);
    }
    await closeClean(page);
});

// Each: how the module fails to come, the page, the file spoiled and what it holds instead
// (null: gone), and whether the page is opened from the disk.
const wasm = fs.readFileSync(path.join(site, "rechenstab.wasm"));
const single = fs.readFileSync(path.join(site, "rechenstab.js"), "utf8");
// The single file's wasm with a stretch of its base64 overwritten, as a bad copy might leave it.
const inline = single.indexOf("base64,") + 20000;
const FAILURES = [
    ["the wasm is missing", "sliderule", "rechenstab.wasm", null, false],
    ["the wasm is cut short", "foldedrule", "rechenstab.wasm", wasm.subarray(0, wasm.length >> 1), false],
    ["the wasm holds none of the module's functions", "practice", "rechenstab.wasm",
     Buffer.from("0061736d01000000", "hex"), false],
    ["the loader's script holds no module", "sliderule", "rechenstab-stream.js", "var Rechenstab;\n", false],
    ["the single file is missing", "foldedrule", "rechenstab.js", null, true],
    ["the single file is cut short", "sliderule", "rechenstab.js", single.slice(0, single.length >> 1), true],
    ["the single file's wasm is spoiled", "practice", "rechenstab.js",
     single.slice(0, inline) + "A".repeat(4000) + single.slice(inline + 4000), true]
];

for (const [i, [what, name, file, content, fromDisk]] of FAILURES.entries()) {
    test(`${fromDisk ? "from the disk" : "over http"}, ${what}: ${name} says so and shows no help`, async () => {
        const dir = siteWith(`faulty-${i}`, file, content);
        const url = fromDisk ? pathToFileURL(path.join(dir, `${name}.html`)).href : `${await h.serve(dir)}/${name}.html`;
        const page = await h.openPage(DESKTOP);
        await page.goto(url, { waitUntil: "load" });
        await page.waitForSelector("#failure:not([hidden])", { timeout: 10000 });
        assert.deepEqual(await loadingState(page, DESKTOP.width),
                         { notice: null, busy: null, overflow: 0, failure: true, ready: false });
        const visible = await page.evaluate(() => [...document.querySelectorAll("p")]
            .filter((p) => p.checkVisibility() && p.id !== "rule-words").map((p) => p.id));
        assert.deepEqual(visible, ["failure"]);
        await page.close();
    });
}
