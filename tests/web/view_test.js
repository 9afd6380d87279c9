// SPDX-License-Identifier: MIT
// Browser tests of the rule's view on every page: one canvas pixel on one screen pixel at any
// device pixel ratio, held against a screenshot.
//
// Usage: node view_test.js SITE_DIR RULE_RENDER
//        (or WEB_SITE, RULE_RENDER in the environment; CHROMIUM for the browser)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { decodePng } = require("./png.js");
const { testArguments, harness, load, closeClean, assertPictureMatches } = require("./harness.js");

const { site, ruleRender, chromium } = testArguments("view_test.js");

const h = harness({ site, ruleRender, chromium });
const { openPageAtRatio } = h;
const pageUrl = (name, hash = "") => `${h.baseUrl}/${name}.html${hash}`;

// The canvas's own pixels and where its device pixels begin in the viewport.
async function canvasPixels(page) {
    return page.evaluate(() => {
        const c = document.getElementById("rule");
        const copy = document.createElement("canvas");
        copy.width = c.width;
        copy.height = c.height;
        const context = copy.getContext("2d", { willReadFrequently: true });
        context.drawImage(c, 0, 0);
        const data = context.getImageData(0, 0, c.width, c.height).data;
        let s = "";
        for (let i = 0; i < data.length; i += 0x8000) {
            s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
        }
        const r = c.getBoundingClientRect();
        return { width: c.width, height: c.height, left: r.left * devicePixelRatio,
                 top: r.top * devicePixelRatio, bytes: btoa(s) };
    });
}

// How many of the canvas's pixels differ from the screen's under it, and the first of them.
async function pixelsOffScreen(page) {
    const shown = await canvasPixels(page);
    const shot = decodePng(Buffer.from(await page.screenshot({ captureBeyondViewport: false })));
    const own = Buffer.from(shown.bytes, "base64");
    const x0 = Math.round(shown.left), y0 = Math.round(shown.top);
    let differing = 0, first = null;
    for (let y = 0; y < Math.min(shown.height, shot.height - y0); y++) {
        for (let x = 0; x < Math.min(shown.width, shot.width - x0); x++) {
            const a = 4 * (y * shown.width + x), b = 4 * ((y0 + y) * shot.width + x0 + x);
            if (own.compare(shot.rgba, b, b + 3, a, a + 3) !== 0) {
                differing++;
                if (!first) first = [x, y];
            }
        }
    }
    return { differing, first, size: [shown.width, shown.height], at: [shown.left, shown.top] };
}

// Ratios whose CSS sizes the layout rounds (1.1, 2.625) and whole ones; the narrow page shrinks
// the rule besides.
const RATIOS = [1, 1.1, 1.25, 1.5, 2, 2.625, 3];
const PIXEL_PAGES = [
    ["sliderule", "#slide=326&cursor=959", { width: 1280, height: 800 }],
    ["foldedrule", "#slide=0&cursor=230", { width: 1000, height: 700 }],
    ["practice", "#kind=mul&level=1&seed=5&task=1", { width: 390, height: 844, isMobile: true, hasTouch: true }]
];

for (const [name, hash, size] of PIXEL_PAGES) {
    test(`one canvas pixel is one screen pixel at every ratio (${name})`, async () => {
        for (const dpr of RATIOS) {
            const page = await openPageAtRatio(dpr, size);
            await load(page, pageUrl(name, hash));
            const ratio = await page.evaluate(() => devicePixelRatio);
            assert.ok(Math.abs(ratio - dpr) < 1e-6, `the screen's ratio is ${ratio}`);
            // The observer's correction comes with the next frame.
            await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
            const d = await pixelsOffScreen(page);
            assert.equal(d.differing, 0, `r=${dpr}: ${d.differing} of the ${d.size.join("×")} canvas ` +
                         `pixels at ${d.at.join(", ")} differ on the screen, first at ${d.first}`);
            await closeClean(page);
        }
    });
}

// ---- fingers ---------------------------------------------------------------------------------

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function setting(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById("rule");
        const r = canvas.getBoundingClientRect();
        const fields = Object.fromEntries(location.hash.slice(1).split("&").map((p) => p.split("=")));
        return { slide: Number(fields.slide), cursor: Number(fields.cursor), panel: fields.panel,
                 left: r.left, top: r.top, fit: Number(canvas.getAttribute("data-scale")) / devicePixelRatio,
                 scrollY, zoom: visualViewport.scale };
    });
}

// Sends touch points through DevTools, as a touch screen delivers them: `steps` is a list of
// [type, points], each point [x, y] in the rule's logical pixels.
async function touch(page, steps) {
    const s = await setting(page);
    const at = ([x, y], id) => ({ x: s.left + (x + 0.5) * s.fit, y: s.top + (y + 0.5) * s.fit, id });
    const cdp = await page.createCDPSession();
    for (const [type, points] of steps) {
        await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map((p, i) => at(p, i)) });
    }
    await cdp.detach();
}

const swipe = (from, to, steps = 4) => [
    ["touchStart", [from]],
    ...Array.from({ length: steps }, (_, i) => ["touchMove", [[from[0] + (to[0] - from[0]) * (i + 1) / steps,
                                                             from[1] + (to[1] - from[1]) * (i + 1) / steps]]]),
    ["touchEnd", []]
];

// The cursor frame's bars cover x 146 .. 155 and 264 .. 273 at cursor 150; a fingertip, 6 CSS
// pixels, is about 19 of the rule's logical pixels on this phone.
const FINGER_GRIPS = [
    ["beside the frame's right bar", [290, 80], "cursor"],
    ["beside the frame's left bar", [131, 200], "cursor"],
    ["on the frame", [150, 15], "cursor"],
    ["a fingertip and more from the frame", [300, 80], "slide"],
    ["inside the cursor's window", [210, 80], "slide"]
];

for (const [where, from, part] of FINGER_GRIPS) {
    test(`a finger ${where} drags the ${part} (sliderule)`, async () => {
        const page = await h.openPage(PHONE);
        await load(page, pageUrl("sliderule", "#mode=log&slide=0&cursor=150&panel=1"));
        const before = await setting(page);
        await touch(page, swipe(from, [from[0] + 120, from[1]]));
        const after = await setting(page);
        const moved = { slide: after.slide - before.slide, cursor: after.cursor - before.cursor };
        assert.deepEqual(moved, part === "cursor" ? { slide: 0, cursor: 120 } : { slide: 120, cursor: 0 });
        await closeClean(page);
    });
}

test("up and down a finger scrolls the page and leaves the rule; two fingers never drag", async () => {
    // Turned sideways, so that the page is taller than the screen.
    const page = await h.openPage({ ...PHONE, width: 844, height: 390 });
    await load(page, pageUrl("sliderule", "#mode=log&slide=0&cursor=150&panel=1"));
    const before = await setting(page);
    assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > innerHeight),
              "the page is taller than the screen");
    await touch(page, swipe([400, 300], [405, 80], 6));
    await page.waitForFunction(() => scrollY > 0, { timeout: 3000 });
    let after = await setting(page);
    assert.deepEqual([after.slide, after.cursor], [before.slide, before.cursor], "the rule stays");
    await page.evaluate(() => scrollTo(0, 0));

    // Two fingers across the slide and the frame, landing together or one after the other.
    await touch(page, [["touchStart", [[300, 80], [600, 80]]], ["touchMove", [[360, 80], [700, 80]]],
                       ["touchMove", [[420, 80], [800, 80]]], ["touchEnd", []]]);
    await touch(page, [["touchStart", [[150, 15]]], ["touchStart", [[150, 15], [600, 200]]],
                       ["touchMove", [[250, 15], [700, 200]]], ["touchMove", [[300, 15], [750, 200]]],
                       ["touchEnd", []]]);
    after = await setting(page);
    assert.deepEqual([after.slide, after.cursor], [before.slide, before.cursor], "two fingers drag nothing");
    await closeClean(page);
});

test("a double tap keeps the panel; its button hides and shows it on a touch screen", async () => {
    const page = await h.openPage(PHONE);
    await load(page, pageUrl("sliderule", "#mode=log&slide=0&cursor=150&panel=1"));
    await page.evaluate(() => {
        window.doubleClicks = 0;
        addEventListener("dblclick", () => window.doubleClicks++, true);
    });
    const tap = [["touchStart", [[600, 530]]], ["touchEnd", []]];
    await touch(page, [...tap, ...tap]);
    assert.equal(await page.evaluate(() => window.doubleClicks), 1, "the browser saw a double click");
    const panelShown = () => page.evaluate(() => document.getElementById("panel").checkVisibility());
    assert.equal(await panelShown(), true, "the double tap left the panel");
    assert.equal((await setting(page)).panel, "1");
    const button = await page.$("#panel-toggle");
    assert.ok(await button.isVisible(), "the panel's button is shown on a touch screen");
    await button.tap();
    assert.deepEqual([await panelShown(), (await setting(page)).panel], [false, "0"]);
    await button.tap();
    assert.deepEqual([await panelShown(), (await setting(page)).panel], [true, "1"]);
    await closeClean(page);
});

test("with a mouse, the double click toggles the panel and its button is not shown", async () => {
    const page = await h.openPage({ width: 1280, height: 900, deviceScaleFactor: 1 });
    await load(page, pageUrl("sliderule", "#mode=log&slide=0&cursor=150&panel=1"));
    assert.equal(await (await page.$("#panel-toggle")).isVisible(), false);
    const s = await setting(page);
    await page.mouse.click(s.left + 600, s.top + 530, { count: 2 });
    assert.equal((await setting(page)).panel, "0");
    await closeClean(page);
});

// ---- the page's zoom -------------------------------------------------------------------------

async function zoomView(page) {
    return page.evaluate(() => {
        const box = document.getElementById("rule-box");
        const canvas = document.getElementById("rule");
        const hairline = Number(canvas.getAttribute("aria-valuenow"));
        const scale = Number(canvas.getAttribute("data-scale"));
        // The hairline's middle in the box's scrolled coordinates.
        const x = (hairline + 0.5) * scale / devicePixelRatio;
        return { hash: location.hash, scale, scrollable: box.scrollWidth > box.clientWidth,
                 hairlineShown: x >= box.scrollLeft && x <= box.scrollLeft + box.clientWidth,
                 scrollLeft: box.scrollLeft, zoomIn: !document.getElementById("zoom-in").disabled,
                 zoomOut: !document.getElementById("zoom-out").disabled };
    });
}

// Each: the page, its address, the setting the rule starts in there, and the address after a
// drag and End, which the practice's does not follow.
const ZOOMED = [
    ["sliderule", "#mode=log&slide=200&cursor=100&panel=1&zoom=2", { slide: 200, cursor: 100 },
     (s) => `#mode=log&slide=${s.slide}&cursor=${s.cursor}&panel=1&zoom=2`],
    ["practice", "#kind=mul&level=1&seed=5&task=1&zoom=2", { slide: 0, cursor: 150 },
     () => "#kind=mul&level=1&seed=5&task=1&zoom=2"]
];

for (const [name, hash, s, hashAfter] of ZOOMED) {
    test(`zoom 2 draws the rule twice as large in a box that scrolls to the hairline (${name})`, async () => {
        const page = await h.openPage({ width: 1280, height: 800, deviceScaleFactor: 1 });
        await load(page, pageUrl(name, hash));
        let v = await zoomView(page);
        assert.deepEqual([v.scale, v.scrollable, v.hairlineShown, v.scrollLeft], [2, true, true, 0]);
        const args = ["--program", "sliderule", "--slide", String(s.slide), "--cursor", String(s.cursor), "--scale", "2"];
        await assertPictureMatches(page, h.render(args).picture, "zoom 2");

        // A drag in logical pixels, as rule-render replays it, then End: the box follows the hairline.
        const box = await setting(page);
        await page.mouse.move(box.left + 2 * 300 + 1, box.top + 2 * 80 + 1);
        await page.mouse.down();
        await page.mouse.move(box.left + 2 * 420 + 1, box.top + 2 * 80 + 1);
        await page.mouse.up();
        await page.focus("#rule");
        await page.keyboard.press("End");
        const expected = h.render([...args, "--events", "down 300 80; move 420 80; up 420 80; key End"]);
        await assertPictureMatches(page, expected.picture, "zoom 2 after a drag and End");
        v = await zoomView(page);
        assert.equal(v.hash, hashAfter(expected));
        assert.ok(v.scrollLeft > 0 && v.hairlineShown, `the hairline at the right index is in view (${v.scrollLeft})`);
        await page.keyboard.press("Home");
        v = await zoomView(page);
        assert.ok(v.hairlineShown, "and at the left index");
        await closeClean(page);
    });
}

// Each: the page, and its address before the zoom's part.
const ZOOM_STEPS = [
    ["foldedrule", "#slide=0&cursor=230"],
    ["practice", "#kind=pimul&level=2&seed=8&task=3"]
];

for (const [name, base] of ZOOM_STEPS) {
    test(`the page's + and − step the zoom from 1 to 4 and keep it in the address (${name})`, async () => {
        const page = await h.openPage(PHONE);
        await load(page, pageUrl(name, base));
        const fitted = (await zoomView(page)).scale;
        assert.ok(fitted < 3, "the phone fits the rule to its width");
        const seen = [];
        for (const button of ["zoom-in", "zoom-in", "zoom-in", "zoom-out", "zoom-out", "zoom-out"]) {
            await page.tap(`#${button}`);
            const v = await zoomView(page);
            seen.push([v.hash, v.scale / fitted, v.scrollable, v.zoomOut, v.zoomIn]);
        }
        const at = (zoom) => `${base}${zoom > 1 ? `&zoom=${zoom}` : ""}`;
        assert.deepEqual(seen.map(([hash, ratio, ...rest]) => [hash, Math.round(ratio * 1e6) / 1e6, ...rest]), [
            [at(2), 2, true, true, true], [at(3), 3, true, true, true], [at(4), 4, true, true, false],
            [at(3), 3, true, true, true], [at(2), 2, true, true, true], [at(1), 1, false, false, true]]);
        // Out of range, or no number: the fitted rule.
        for (const [zoom, scale] of [["9", 1], ["0", 1], ["x", 1], ["4", 4]]) {
            await load(page, pageUrl(name, `${base}&zoom=${zoom}`));
            assert.equal(Math.round((await zoomView(page)).scale / fitted * 1e6) / 1e6, scale, `zoom=${zoom}`);
        }
        await closeClean(page);
    });
}

// ---- the loupe -------------------------------------------------------------------------------

// As the model rounds a logical coordinate to device pixels: halves to even.
function toDevice(v, scale) {
    const x = v * scale, down = Math.floor(x), rest = x - down;
    return rest > 0.5 || (rest === 0.5 && down % 2 !== 0) ? down + 1 : down;
}

async function loupeShown(page) {
    return page.evaluate(() => {
        const c = document.getElementById("loupe");
        if (c.hidden) return null;
        const copy = document.createElement("canvas");
        copy.width = c.width;
        copy.height = c.height;
        const context = copy.getContext("2d", { willReadFrequently: true });
        context.drawImage(c, 0, 0);
        const data = context.getImageData(0, 0, c.width, c.height).data;
        let s = "";
        for (let i = 0; i < data.length; i += 0x8000) s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
        const a = (name) => Number(c.getAttribute(name));
        return { width: c.width, height: c.height, x: a("data-x"), y: a("data-y"),
                 magnification: a("data-magnification"), scale: c.getAttribute("data-scale"),
                 bytes: s.length ? btoa(s) : "" };
    });
}

// The loupe against rule-render's picture at the loupe's scale, cut where the loupe begins.
function assertLoupeLikeRender(loupe, program, s, what) {
    const scale = loupe.magnification * Number(loupe.scale);
    const full = h.render(["--program", program, "--slide", String(s.slide), "--cursor", String(s.cursor),
                           "--scale", String(scale)]).picture;
    const x0 = toDevice(loupe.x, scale), y0 = toDevice(loupe.y, scale);
    assert.ok(x0 >= 0 && y0 >= 0 && x0 + loupe.width <= full.width && y0 + loupe.height <= full.height,
              `${what}: the strip lies within the rule`);
    const own = Buffer.from(loupe.bytes, "base64");
    let differing = 0, first = null;
    for (let y = 0; y < loupe.height; y++) {
        const row = own.subarray(4 * y * loupe.width, 4 * (y + 1) * loupe.width);
        const start = 4 * ((y0 + y) * full.width + x0);
        if (!row.equals(full.rgba.subarray(start, start + row.length))) {
            differing++;
            if (!first) first = y;
        }
    }
    assert.equal(differing, 0, `${what}: ${differing} rows differ from rule-render, first ${first}`);
}

// Each: the page, its address before the loupe's parts, the rule it shows and the setting it
// starts in there, the magnification and the screen.
const LOUPES = [
    ["sliderule", "#mode=log&slide=326&cursor=959&panel=1", "sliderule", { slide: 326, cursor: 959 }, 3,
     { width: 1280, height: 800, deviceScaleFactor: 1 }],
    ["sliderule", "#mode=log&slide=0&cursor=150&panel=1", "sliderule", { slide: 0, cursor: 150 }, 2,
     { width: 1280, height: 800, deviceScaleFactor: 2 }],
    ["sliderule", "#mode=log&slide=-200&cursor=600&panel=1", "sliderule", { slide: -200, cursor: 600 }, 8,
     { width: 1280, height: 800, deviceScaleFactor: 1 }],
    ["foldedrule", "#slide=0&cursor=230", "foldedrule", { slide: 0, cursor: 230 }, 8,
     { width: 1000, height: 700, deviceScaleFactor: 1 }],
    ["foldedrule", "#slide=415&cursor=610", "foldedrule", { slide: 415, cursor: 610 }, 3, PHONE],
    ["foldedrule", "#slide=0&cursor=811", "foldedrule", { slide: 0, cursor: 811 }, 2,
     { width: 1000, height: 700, deviceScaleFactor: 1 }],
    ["practice", "#kind=mul&level=1&seed=5&task=1", "sliderule", { slide: 0, cursor: 150 }, 4,
     { width: 1280, height: 800, deviceScaleFactor: 2 }],
    ["practice", "#kind=pimul&level=2&seed=8&task=3", "foldedrule", { slide: 0, cursor: 150 }, 3, PHONE]
];

for (const [name, base, program, s, magnification, viewport] of LOUPES) {
    test(`the loupe at ${magnification} equals rule-render's picture there (${name}, ` +
         `${viewport.width}×${viewport.height}, r=${viewport.deviceScaleFactor})`, async () => {
        const page = await h.openPage(viewport);
        const hash = `${base}&loupe=1${magnification === 3 ? "" : `&magnification=${magnification}`}`;
        await load(page, pageUrl(name, hash));
        const loupe = await loupeShown(page);
        assert.ok(loupe && loupe.width > 100, "the loupe is shown");
        assert.equal(loupe.magnification, magnification);
        assert.equal(await page.evaluate(() => location.hash), hash, "the address keeps the loupe");
        assertLoupeLikeRender(loupe, program, s, "loaded");
        await closeClean(page);
    });
}

test("under a zoomed rule the loupe keeps to half the window's height and still shows the rule as it is", async () => {
    const viewport = { width: 1280, height: 800, deviceScaleFactor: 1 };
    const s = { slide: 326, cursor: 959 };
    const page = await h.openPage(viewport);
    await load(page, pageUrl("sliderule", `#mode=log&slide=${s.slide}&cursor=${s.cursor}&panel=1&zoom=2&loupe=1&magnification=2`));
    const loupe = await loupeShown(page);
    assert.ok(loupe, "the loupe is shown");
    // At zoom 2 the strip would be 2 · 414 pixels high.
    assert.equal(loupe.height, viewport.height / 2);
    assertLoupeLikeRender(loupe, "sliderule", s, "zoomed");
    await closeClean(page);
});

// Each: the page, its address, the screen, and whether the loupe is shown there at first.
const LOUPE_BUTTONS = [
    ["sliderule", "#mode=log&slide=0&cursor=150&panel=1", { width: 1280, height: 800, deviceScaleFactor: 1 }, false],
    ["foldedrule", "#slide=0&cursor=230", PHONE, true],
    ["practice", "#kind=div&level=1&seed=2&task=1", { width: 1280, height: 800, deviceScaleFactor: 1 }, false],
    ["practice", "#kind=div&level=1&seed=2&task=1", PHONE, true],
    // Wider than the folded rule, narrower than the C/D rule.
    ["practice", "#kind=pidiv&level=1&seed=2&task=1", { width: 1000, height: 800, deviceScaleFactor: 1 }, false],
    ["practice", "#kind=read&scale=D&level=1&seed=2&task=1", { width: 1000, height: 800, deviceScaleFactor: 1 }, true]
];

for (const [name, hash, viewport, shownAtFirst] of LOUPE_BUTTONS) {
    test(`the loupe is shown at first where the rule is narrowed, and its button keeps it in the address ` +
         `(${name}${hash.replace(/&.*/, "")}, ${viewport.width} wide)`, async () => {
        const page = await h.openPage(viewport);
        await load(page, pageUrl(name, hash));
        assert.equal(await loupeShown(page) !== null, shownAtFirst);
        const button = () => page.$eval("#loupe-toggle", (b) => b.getAttribute("aria-pressed"));
        assert.equal(await button(), String(shownAtFirst));
        const toggled = `${hash}&loupe=${shownAtFirst ? 0 : 1}`;
        await page.click("#loupe-toggle");
        assert.deepEqual([await loupeShown(page) !== null, await button(), await page.evaluate(() => location.hash)],
                         [!shownAtFirst, String(!shownAtFirst), toggled]);
        await load(page, pageUrl(name, toggled));
        assert.equal(await loupeShown(page) !== null, !shownAtFirst, "the address keeps it so");
        await closeClean(page);
    });
}

// Each: the page, its address with the loupe shown, the rule and its setting there, the screen,
// and the magnifications chosen in turn.
const MAGNIFICATIONS = [
    ["sliderule", "#mode=log&slide=326&cursor=959&panel=1&loupe=1", "sliderule", { slide: 326, cursor: 959 },
     { width: 1280, height: 800, deviceScaleFactor: 1 }, [5, 8, 3]],
    ["foldedrule", "#slide=0&cursor=230&loupe=1", "foldedrule", { slide: 0, cursor: 230 },
     { width: 1000, height: 700, deviceScaleFactor: 2 }, [2, 6, 8]],
    ["practice", "#kind=mul&level=1&seed=5&task=1&loupe=1", "sliderule", { slide: 0, cursor: 150 },
     { width: 1280, height: 800, deviceScaleFactor: 2 }, [7, 3, 4]]
];

for (const [name, hash, program, s, viewport, choices] of MAGNIFICATIONS) {
    test(`the loupe's magnification is chosen from 2 to 8 beside it and kept in the address (${name})`, async () => {
        const page = await h.openPage(viewport);
        await load(page, pageUrl(name, hash));
        const choice = () => page.evaluate(() => {
            const select = document.getElementById("loupe-magnification");
            return { shown: select.checkVisibility(), label: select.labels[0]?.innerText ?? "", value: select.value,
                     offered: [...select.options].map((o) => [o.value, o.textContent]) };
        });
        let c = await choice();
        assert.deepEqual(c, { shown: true, label: "Vergrößerung", value: "3",
                              offered: [2, 3, 4, 5, 6, 7, 8].map((m) => [String(m), `${m}×`]) });
        for (const m of choices) {
            await page.select("#loupe-magnification", String(m));
            const loupe = await loupeShown(page);
            assert.equal(loupe.magnification, m);
            assert.equal(await page.evaluate(() => location.hash), m === 3 ? hash : `${hash}&magnification=${m}`);
            assertLoupeLikeRender(loupe, program, s, `magnification ${m}`);
        }
        // An address typed by hand sets the choice; without the loupe there is nothing to choose.
        await page.evaluate((h) => { location.hash = h; }, `${hash}&magnification=6`);
        await page.waitForFunction(() => document.getElementById("loupe-magnification").value === "6");
        assert.equal((await loupeShown(page)).magnification, 6);
        await page.click("#loupe-toggle");
        c = await choice();
        assert.equal(c.shown, false, "hidden with the loupe");
        await closeClean(page);
    });
}

// Each: the page, where the drag starts in the loupe (its logical pixels from its corner), how
// far it goes, and what moves by how much.
const LOUPE_DRAGS = [
    ["sliderule", 3, "#mode=log&slide=0&cursor=150&panel=1&loupe=1", [200, 20], 60, { slide: 20, cursor: 0 }],
    ["sliderule", 4, "#mode=log&slide=0&cursor=150&panel=1&loupe=1&magnification=4", [200, 20], -50, { slide: -12, cursor: 0 }],
    ["foldedrule", 8, "#slide=100&cursor=300&loupe=1&magnification=8", [100, 20], 81, { slide: 10, cursor: 0 }]
];

for (const [program, magnification, hash, [lx, ly], dx, moved] of LOUPE_DRAGS) {
    test(`a drag in the loupe at ${magnification} moves a part one pixel per ${magnification} (${program})`, async () => {
        const page = await h.openPage({ width: 1280, height: 800, deviceScaleFactor: 1 });
        await load(page, pageUrl(program, hash));
        const before = await setting(page);
        const box = await page.evaluate(() => {
            const r = document.getElementById("loupe").getBoundingClientRect();
            return { left: r.left, top: r.top };
        });
        await page.mouse.move(box.left + lx + 0.5, box.top + ly + 0.5);
        await page.mouse.down();
        for (let i = 1; i <= 4; i++) await page.mouse.move(box.left + lx + dx * i / 4 + 0.5, box.top + ly + 0.5);
        await page.mouse.up();
        const after = await setting(page);
        assert.deepEqual({ slide: after.slide - before.slide, cursor: after.cursor - before.cursor }, moved);
        const loupe = await loupeShown(page);
        const s = { slide: after.slide, cursor: after.cursor };
        assertLoupeLikeRender(loupe, program, s, "after the drag");
        await closeClean(page);
    });
}

// ---- a zoomed page opened from its address ---------------------------------------------------

// Records, from the page's first frame on, whether each frame showing the rule shows its hairline.
function recordFrames() {
    window.framesSeen = [];
    const look = () => {
        const box = document.getElementById("rule-box");
        const canvas = document.getElementById("rule");
        if (box && canvas && !box.hasAttribute("aria-busy") && canvas.hasAttribute("data-scale")) {
            const x = (Number(canvas.getAttribute("aria-valuenow")) + 0.5) *
                      Number(canvas.getAttribute("data-scale")) / devicePixelRatio;
            window.framesSeen.push({ scrollLeft: box.scrollLeft,
                                     hairlineShown: x >= box.scrollLeft && x <= box.scrollLeft + box.clientWidth });
        }
        if (window.framesSeen.length < 3) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

for (const zoom of [2, 3, 4]) {
    test(`a page opened or reloaded at zoom ${zoom} shows the hairline from its first picture`, async () => {
        const page = await h.openPage({ width: 1280, height: 800, deviceScaleFactor: 1 });
        await page.evaluateOnNewDocument(recordFrames);
        const hash = `#mode=log&slide=326&cursor=959&zoom=${zoom}`;
        await load(page, pageUrl("sliderule", hash));
        for (const how of ["opened", "reloaded"]) {
            if (how === "reloaded") {
                await page.reload({ waitUntil: "load" });
                await page.waitForSelector("body[data-ready='1']");
            }
            await page.waitForFunction(() => window.framesSeen.length >= 3);
            const frames = await page.evaluate(() => window.framesSeen);
            assert.ok(frames.every((f) => f.hairlineShown && f.scrollLeft > 0),
                      `${how}: ${JSON.stringify(frames)}`);
            assert.equal((await zoomView(page)).scale, zoom);
        }
        await closeClean(page);
    });
}

// ---- the canvas's size on a screen of many device pixels -------------------------------------

// Each: the screen's ratio, the zoom asked for in the address and the one shown.
const CAPPED_ZOOMS = [[1, 4, 4], [2, 4, 2], [3, 2, 1], [4, 4, 1]];

test("the zoom stops where the canvas would grow past zoom 4 at ratio 1, one canvas pixel still one device pixel", async () => {
    for (const [ratio, asked, shown] of CAPPED_ZOOMS) {
        const page = await h.openPage({ width: 1280, height: 800, deviceScaleFactor: ratio });
        await load(page, pageUrl("sliderule", `#mode=log&slide=326&cursor=959&panel=1&zoom=${asked}`));
        const v = await page.evaluate(() => {
            const canvas = document.getElementById("rule");
            return { width: canvas.width, height: canvas.height, scale: Number(canvas.getAttribute("data-scale")),
                     cssWidth: canvas.getBoundingClientRect().width, hash: location.hash,
                     zoomIn: !document.getElementById("zoom-in").disabled };
        });
        const what = `ratio ${ratio}, zoom=${asked}`;
        assert.equal(v.scale, ratio * shown, `${what}: the scale`);
        assert.deepEqual([v.width, v.height], [toDevice(1164, v.scale), toDevice(539, v.scale)], what);
        assert.ok(v.width * v.height <= 1164 * 539 * 16, `${what}: ${v.width}×${v.height}`);
        assert.ok(Math.abs(v.cssWidth * ratio - v.width) < 1, `${what}: one canvas pixel per device pixel`);
        assert.equal(v.zoomIn, shown < 4 && ratio * (shown + 1) <= 4, `${what}: + offered`);
        assert.equal(v.hash, `#mode=log&slide=326&cursor=959&panel=1${shown > 1 ? `&zoom=${shown}` : ""}`,
                     `${what}: the address says the zoom shown`);
        await closeClean(page);
    }
});

// ---- drags that lose their release ------------------------------------------------------------

// Mouse events through DevTools at the rule's logical pixels (the page at 1280 wide fits it 1:1);
// each step [type, x, y, buttons] with type "down", "move", "up", or "lose" for the capture taken
// away; a move holds the button unless its buttons are 0.
async function mouse(page, steps) {
    const s = await setting(page);
    const cdp = await page.createCDPSession();
    // A real mouse is over the rule before it presses there.
    await cdp.send("Input.dispatchMouseEvent", { type: "mouseMoved", x: s.left + steps[0][1] + 0.5,
                                                 y: s.top + steps[0][2] + 0.5, button: "none", buttons: 0 });
    for (const [type, x, y, buttons] of steps) {
        if (type === "lose") {
            await page.evaluate(() => {
                const canvas = document.getElementById("rule");
                const loupe = document.getElementById("loupe");
                for (const element of [canvas, loupe]) {
                    if (element.hasPointerCapture(1)) element.releasePointerCapture(1);
                }
            });
            continue;
        }
        const kind = { down: "mousePressed", move: "mouseMoved", up: "mouseReleased" }[type];
        await cdp.send("Input.dispatchMouseEvent", {
            type: kind, x: s.left + x + 0.5, y: s.top + y + 0.5, clickCount: type === "move" ? 0 : 1,
            button: type === "move" && buttons === 0 ? "none" : "left", buttons: buttons ?? (type === "up" ? 0 : 1) });
    }
    await cdp.detach();
}

// Each: what happens, the steps of the lost drag, and the slide's move they make.
const LOST_RELEASES = [
    ["the capture is lost", [["down", 300, 80], ["move", 420, 80], ["lose"], ["move", 500, 80], ["up", 520, 80]], 120],
    ["the button is let go outside the window", [["down", 300, 80], ["move", 380, 80], ["move", 420, 80],
                                                 ["move", 700, 80, 0]], 120],
    ["the release never comes before the next press", [["down", 300, 80], ["move", 400, 80]], 100]
];

for (const [what, steps, moved] of LOST_RELEASES) {
    test(`a drag ends where it was when ${what}, and the next press grabs afresh`, async () => {
        const page = await h.openPage({ width: 1280, height: 800, deviceScaleFactor: 1 });
        await load(page, pageUrl("sliderule", "#mode=log&slide=0&cursor=150&panel=1"));
        await mouse(page, steps);
        assert.equal((await setting(page)).slide, moved, "where the drag ended");
        // A press on the cursor's frame: it, not the slide, follows.
        await mouse(page, [["down", 150, 15], ["move", 190, 15], ["up", 190, 15]]);
        const after = await setting(page);
        assert.deepEqual([after.slide, after.cursor], [moved, 190]);
        await closeClean(page);
    });
}

test("a drag in the loupe ends where it was when its capture is lost, and the next press grabs afresh", async () => {
    const page = await h.openPage({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await load(page, pageUrl("sliderule", "#mode=log&slide=0&cursor=150&panel=1&loupe=1"));
    const strip = await page.$eval("#loupe", (c) => {
        const r = c.getBoundingClientRect();
        return { left: r.left, top: r.top };
    });
    // At 3, as in the drags above: 60 of the loupe's pixels are 20 of the rule's.
    await page.mouse.move(strip.left + 200.5, strip.top + 20.5);
    await page.mouse.down();
    await page.mouse.move(strip.left + 260.5, strip.top + 20.5);
    await page.$eval("#loupe", (c) => c.releasePointerCapture(1));
    await page.mouse.move(strip.left + 380.5, strip.top + 20.5);
    await page.mouse.up();
    assert.equal((await setting(page)).slide, 20, "where the drag ended");
    await mouse(page, [["down", 150, 15], ["move", 190, 15], ["up", 190, 15]]);
    const after = await setting(page);
    assert.deepEqual([after.slide, after.cursor], [20, 190]);
    await closeClean(page);
});

// ---- L for the loupe -------------------------------------------------------------------------

// Each: the page and its address, with the loupe hidden at first on this screen.
const LOUPE_KEYS = [
    ["sliderule", "#mode=log&slide=0&cursor=150&panel=1"],
    ["foldedrule", "#slide=0&cursor=230"],
    ["practice", "#kind=mul&level=1&seed=5&task=1"]
];

for (const [name, hash] of LOUPE_KEYS) {
    test(`L shows and hides the loupe, but not while typing in a field (${name})`, async () => {
        const page = await h.openPage({ width: 1280, height: 800, deviceScaleFactor: 1 });
        await load(page, pageUrl(name, hash));
        const state = async () => [await loupeShown(page) !== null, await page.evaluate(() => location.hash),
                                   await page.$eval("#loupe-toggle", (b) => b.getAttribute("aria-pressed"))];
        assert.deepEqual(await state(), [false, hash, "false"]);
        await page.focus("#rule");
        await page.keyboard.press("l");
        assert.deepEqual(await state(), [true, `${hash}&loupe=1`, "true"], "l on the rule");
        await page.evaluate(() => document.activeElement.blur());
        await page.keyboard.press("L");
        assert.deepEqual(await state(), [false, `${hash}&loupe=0`, "false"], "L on the page");
        if (name === "sliderule") {
            // A radio button takes no letters: L is the page's there.
            await page.focus("#mode-log");
            await page.keyboard.press("l");
            assert.deepEqual(await state(), [true, `${hash}&loupe=1`, "true"], "l on the scale kind's choice");
        }
        if (name === "practice") {
            await page.focus("#practice-answer");
            await page.keyboard.type("l");
            assert.deepEqual(await state(), [false, `${hash}&loupe=0`, "false"], "l typed into the answer");
            assert.equal(await page.$eval("#practice-answer", (f) => f.value), "l");
        }
        await closeClean(page);
    });
}

// ---- the practice on a phone, zoomed ---------------------------------------------------------

// Where the practice's parts lie on the screen, the page at its top.
async function practiceLayout(page) {
    return page.evaluate(() => {
        const ids = ["rule-box", "loupe", "zoom-out", "zoom-in", "practice-task", "practice-answer",
                     "practice-check", "practice-show", "practice-next"];
        const box = document.getElementById("rule-box");
        return { scrollY, innerHeight, boxScrollTop: box.scrollTop,
                 parts: Object.fromEntries(ids.map((id) => {
                     const r = document.getElementById(id).getBoundingClientRect();
                     return [id, { top: r.top, bottom: r.bottom, height: r.height }];
                 })) };
    });
}

for (const zoom of [1, 2, 3, 4]) {
    test(`on the phone at zoom ${zoom} the practice's task, answer and buttons share the screen with the ` +
         `rule and its loupe, and a finger still works both`, async () => {
        const page = await h.openPage(PHONE);
        const hash = `#kind=mul&level=1&seed=5&task=1${zoom > 1 ? `&zoom=${zoom}` : ""}`;
        await load(page, pageUrl("practice", hash));
        const layout = await practiceLayout(page);
        for (const [id, r] of Object.entries(layout.parts)) {
            assert.ok(r.height > 0 && r.top >= 0 && r.bottom <= layout.innerHeight,
                      `zoom ${zoom}: #${id} at ${r.top} … ${r.bottom} of ${layout.innerHeight}`);
        }
        assert.ok(layout.parts["rule-box"].height >= 120, "the rule keeps room");
        assert.ok((await zoomView(page)).hairlineShown, "the hairline is in view");

        // The strip under a zoomed rule is lower than the loupe is at its scale, and still the rule.
        const loupe = await loupeShown(page);
        const own = toDevice(414, Number(loupe.scale));
        assert.ok(zoom === 1 ? loupe.height === own : loupe.height < own, `strip ${loupe.height}, own ${own}`);
        assertLoupeLikeRender(loupe, "sliderule", { slide: 0, cursor: 150 }, `zoom ${zoom}`);

        // Across the slide in the box, then in the loupe (at 3, a finger's 3 loupe pixels to one).
        // The practice's address keeps no setting: the module tells it.
        const ruleSetting = () => page.evaluate(async () => {
            const module = await RuleModule.ready;
            return { slide: module.cwrap("rs_slide", "number", [])(), cursor: module.cwrap("rs_cursor", "number", [])() };
        });
        await touch(page, swipe([300, 80], [340, 80]));
        assert.deepEqual(await ruleSetting(), { slide: 40, cursor: 150 }, "the finger on the rule moved the slide");
        // From 40 CSS pixels left of the hairline in the loupe's middle: inside the cursor's window.
        const strip = await page.$eval("#loupe", (c) => {
            const r = c.getBoundingClientRect();
            return { left: r.left, top: r.top, middle: r.width / 2 };
        });
        const cdp = await page.createCDPSession();
        const inLoupe = (x) => ({ x: strip.left + strip.middle - 40 + x, y: strip.top + 12 });
        await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [inLoupe(0)] });
        for (let i = 1; i <= 4; i++) {
            await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [inLoupe(30 * i)] });
        }
        await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await cdp.detach();
        const fit = Number(loupe.scale) / PHONE.deviceScaleFactor;
        const expected = 40 + 120 / fit / 3;
        const after = await ruleSetting();
        assert.ok(Math.abs(after.slide - expected) <= 1 && after.cursor === 150,
                  `the finger in the loupe moved the slide to ${after.slide}, about ${expected}`);
        await closeClean(page);
    });
}

test("up or down a finger on the loupe scrolls the page and leaves the rule", async () => {
    // Turned sideways, so that the page is taller than the screen; scrolled to the loupe.
    const page = await h.openPage({ ...PHONE, width: 844, height: 390 });
    await load(page, pageUrl("sliderule", "#mode=log&slide=0&cursor=150&panel=1"));
    await page.$eval("#loupe", (c) => scrollTo(0, c.getBoundingClientRect().top + scrollY - 10));
    const start = await page.evaluate(() => scrollY);
    assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > innerHeight + scrollY + 60),
              "the page goes on under the loupe");
    const strip = await page.$eval("#loupe", (c) => {
        const r = c.getBoundingClientRect();
        return { left: r.left, top: r.top, height: Math.min(r.height, innerHeight - r.top) };
    });
    const cdp = await page.createCDPSession();
    const at = (y) => ({ x: strip.left + 120, y: strip.top + y });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at(strip.height - 10)] });
    for (let i = 1; i <= 6; i++) {
        await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [at(strip.height - 10 - 15 * i)] });
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
    await page.waitForFunction((start) => scrollY > start + 20, { timeout: 3000 }, start);
    const after = await setting(page);
    assert.deepEqual([after.slide, after.cursor], [0, 150], "the rule stays");
    await closeClean(page);
});

// ---- a finger's help, and its pens -----------------------------------------------------------

// Which words each help of the C/D rule's page shows: "mouse", "finger" or the text itself.
async function helpWords(page) {
    return page.evaluate(async () => {
        const text = (await RuleModule.ready).cwrap("rs_rule_text", "string", ["string"]);
        const joined = (names) => names.map(text).join(" ");
        const said = (id, mouse, finger) => {
            const shown = document.getElementById(id).textContent;
            return shown === joined(mouse) ? "mouse" : shown === joined(finger) ? "finger" : shown;
        };
        return [said("mouse-help", ["SlideRuleMouseHelp"], ["SlideRuleTouchHelp"]),
                said("drag-help", ["FineDragHelp", "PanelToggleHelp"], ["FineDragTouchHelp", "PanelToggleTouchHelp"])];
    });
}

test("where a finger works the page the help speaks of it, where a mouse does of the mouse", async () => {
    const page = await h.openPage(PHONE);
    await load(page, pageUrl("sliderule", "#mode=log&slide=0&cursor=150&panel=1"));
    assert.deepEqual(await helpWords(page), ["finger", "finger"], "on the touch screen at first");
    // Beside the start page's link, where a press does nothing.
    const beside = { x: 300, y: 16 };
    await page.mouse.click(beside.x, beside.y);
    assert.deepEqual(await helpWords(page), ["mouse", "mouse"], "after a mouse's press");
    await page.touchscreen.tap(beside.x, beside.y);
    assert.deepEqual(await helpWords(page), ["finger", "finger"], "after a finger's");
    assert.ok(page.url().includes("sliderule.html"), "the presses stayed on the page");
    await closeClean(page);

    const desktop = await h.openPage({ width: 1280, height: 800, deviceScaleFactor: 1 });
    await load(desktop, pageUrl("sliderule", "#mode=log&slide=0&cursor=150&panel=1"));
    assert.deepEqual(await helpWords(desktop), ["mouse", "mouse"], "where a mouse is");
    await closeClean(desktop);
});

// The widest run of `color` ([r, g, b]) in the canvas's device rows from y0 to y1, within the
// columns x0 to x1.
async function widestRun(page, color, [x0, x1], [y0, y1]) {
    const shown = await canvasPixels(page);
    const data = Buffer.from(shown.bytes, "base64");
    let widest = 0;
    for (let y = y0; y < y1; y++) {
        let run = 0;
        for (let x = x0; x < x1; x++) {
            const i = 4 * (y * shown.width + x);
            run = data[i] === color[0] && data[i + 1] === color[1] && data[i + 2] === color[2] ? run + 1 : 0;
            widest = Math.max(widest, run);
        }
    }
    return widest;
}

// Each: the page, its hairline's x, and the least pen its shrunk rule keeps on the phone, where
// a pixel of the rule is less than half a CSS pixel and a pen of one device pixel a third: one
// CSS pixel.
const LEAST_PENS = [
    ["sliderule", "#mode=log&slide=0&cursor=150&panel=1", 210, 3],
    ["foldedrule", "#slide=0&cursor=150", 210, 3]
];

for (const [name, hash, hairline, pen] of LEAST_PENS) {
    test(`a rule shrunk below a CSS pixel per pixel keeps its hairline and ticks wider (${name})`, async () => {
        const page = await h.openPage(PHONE);
        await load(page, pageUrl(name, hash));
        const [r, leastPen] = await page.$eval("#rule", (c) => [Number(c.getAttribute("data-scale")),
                                                                 Number(c.getAttribute("data-least-pen"))]);
        assert.ok(r < PHONE.deviceScaleFactor / 2, `the phone draws ${r} device pixels per pixel`);
        assert.equal(leastPen, pen);
        const around = (x) => [toDevice(x - 4, r), toDevice(x + 5, r)];
        // The hairline in the cursor's window, grey on the C/D rule and blue on the folded one,
        // and D's maroon left index at 40 below the slide.
        const hairlineColor = name === "sliderule" ? [128, 128, 128] : [0, 0, 255];
        const d = name === "sliderule" ? [150, 230] : [330, 400];
        assert.equal(await widestRun(page, hairlineColor, around(hairline), [toDevice(30, r), toDevice(110, r)]),
                     pen, "the hairline");
        assert.equal(await widestRun(page, [128, 0, 0], around(40), [toDevice(d[0], r), toDevice(d[1], r)]),
                     pen, "D's index");
        // The cursor still has its colour where a press takes it: on its frame's left bar.
        await touch(page, swipe([150, 15], [190, 15]));
        assert.equal((await setting(page)).cursor, 190, "a finger on the frame moved the cursor");
        await closeClean(page);
    });
}
