// SPDX-License-Identifier: MIT
// What every browser test file needs: the built site served over HTTP, headless Chromium, pages
// that record every problem on their console, rule-render for the pictures and texts to hold
// the pages against, and the canvas compared with its PNG.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const puppeteer = require("puppeteer-core");
const { createServer } = require("./compressing_server.js");
const { decodePng } = require("./png.js");

const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".png": "image/png", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json" };

// What a test file was started with, from its command line or else the environment (WEB_SITE,
// RULE_RENDER, WEB_SCREENSHOTS, CHROMIUM): the built site, rule-render, with `screenshots` the
// folder for them, made if missing, and the browser. Exits 2 with the usage when the site lacks
// one of `needs` or rule-render is not there.
function testArguments(script, { needs = ["rechenstab.js"], screenshots = false } = {}) {
    const site = path.resolve(process.argv[2] || process.env.WEB_SITE || "");
    const ruleRender = process.argv[3] || process.env.RULE_RENDER || "";
    const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
    if (needs.some((file) => !fs.existsSync(path.join(site, file))) || !fs.existsSync(ruleRender)) {
        console.error(`usage: node ${script} SITE_DIR RULE_RENDER${screenshots ? " [SCREENSHOT_DIR]" : ""}`);
        process.exit(2);
    }
    const given = { site, ruleRender, chromium };
    if (screenshots) {
        given.shots = path.resolve(process.argv[4] || process.env.WEB_SCREENSHOTS ||
                                   path.join(site, "..", "web-screenshots"));
        fs.mkdirSync(given.shots, { recursive: true });
    }
    return given;
}

// Registers the set-up and tear-down with node:test; baseUrl is set once the tests run.
function harness({ site, ruleRender, chromium }) {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "rechenstab-web-"));
    let browser, server;
    // Sites served as a static host serves them, besides the plain server of `site`.
    const hosts = [];
    // Browsers whose screen has a given pixel ratio, by ratio.
    const ratioBrowsers = new Map();
    // The browser with a window, once a test asks for one.
    let windowed = null;
    const h = { baseUrl: null, scratch };

    // Headless unless `env` names a display for a window, as a screen reader needs one.
    function launch(extraArgs, env) {
        return puppeteer.launch({
            executablePath: chromium,
            headless: !env,
            env: env ? { ...process.env, ...env } : process.env,
            userDataDir: fs.mkdtempSync(path.join(scratch, "profile-")),
            args: ["--no-sandbox", ...(env ? [] : ["--headless"]), "--disable-gpu", "--disable-quic",
                   "--no-first-run", "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--hide-scrollbars", ...extraArgs]
        });
    }

    test.before(async () => {
        server = http.createServer((req, res) => {
            const rel = decodeURIComponent(new URL(req.url, "http://x").pathname);
            const file = path.join(site, path.normalize(rel));
            if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
                res.writeHead(404).end();
                return;
            }
            res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
            fs.createReadStream(file).pipe(res);
        });
        await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
        h.baseUrl = `http://127.0.0.1:${server.address().port}`;
        browser = await launch([]);
    });

    test.after(async () => {
        for (const other of ratioBrowsers.values()) await (await other).close();
        if (windowed) await (await windowed).close();
        if (browser) await browser.close();
        if (server) server.close();
        hosts.forEach((host) => host.close());
        fs.rmSync(scratch, { recursive: true, force: true });
    });

    // Serves `dir` gzipped with a static host's content types (compressing_server.js) until the
    // tests end; resolves to its base address.
    h.serve = async function serve(dir) {
        const host = createServer(dir);
        await new Promise((resolve) => host.listen(0, "127.0.0.1", resolve));
        hosts.push(host);
        return `http://127.0.0.1:${host.address().port}`;
    };

    let renders = 0;
    // Runs rule-render; returns the printed slide, cursor, readings rows and task line, and the
    // decoded picture when asked for one.
    h.render = function render(args, withPicture = true) {
        const out = path.join(scratch, `r${renders++}.png`);
        const text = execFileSync(ruleRender, [...args, "--out", out], { encoding: "utf8" });
        const lines = text.replace(/\n$/, "").split("\n");
        const head = /^slide (-?\d+) cursor (-?\d+)$/.exec(lines[0]);
        assert.ok(head, `rule-render printed ${JSON.stringify(lines[0])}`);
        const result = { slide: Number(head[1]), cursor: Number(head[2]) };
        if (lines.length >= 6) {
            result.rows = lines.slice(1, 5).map((line) => line.split("\t"));
            result.task = lines[5];
        }
        if (withPicture) result.picture = decodePng(fs.readFileSync(out));
        fs.rmSync(out, { force: true });
        return result;
    };

    // rule-render's printed lines for arguments that draw no picture.
    h.renderText = (args) =>
        execFileSync(ruleRender, args, { encoding: "utf8" }).replace(/\n$/, "").split("\n");

    // Every page records what reaches its console and every uncaught exception; a test ends with
    // both lists empty. Pages fetch past the site's service worker, so that what a test serves
    // is what they get, unless `serviceWorker` lets the worker answer.
    h.openPage = (viewport, { serviceWorker = false } = {}) =>
        openPageIn(browser, viewport, serviceWorker);

    // A page on a screen of `ratio` device pixels to a CSS pixel. Emulation's deviceScaleFactor
    // scales the page as a whole, so at a ratio like 1.1 its screenshots are resampled whatever
    // the page does; a browser started at that ratio lays out and paints in its device pixels.
    h.openPageAtRatio = async function openPageAtRatio(ratio, viewport) {
        if (!ratioBrowsers.has(ratio)) ratioBrowsers.set(ratio, launch([`--force-device-scale-factor=${ratio}`]));
        // 0 leaves the screen's own ratio in place.
        return openPageIn(await ratioBrowsers.get(ratio), { ...viewport, deviceScaleFactor: 0 });
    };

    // A page in a browser window on the display of `env` (DISPLAY, DBUS_SESSION_BUS_ADDRESS),
    // its accessibility tree handed to the AT-SPI bus there.
    h.openPageOnDisplay = async function openPageOnDisplay(env, viewport) {
        if (!windowed) windowed = launch(["--force-renderer-accessibility"], { ...env, ACCESSIBILITY_ENABLED: "1" });
        return openPageIn(await windowed, viewport);
    };

    async function openPageIn(browser, viewport, serviceWorker = false) {
        const page = await browser.newPage();
        if (!serviceWorker) await page.setBypassServiceWorker(true);
        page.problems = [];
        page.on("console", (m) => page.problems.push(`console.${m.type()}: ${m.text()}`));
        page.on("pageerror", (e) => page.problems.push(`uncaught: ${e.message}`));
        page.on("requestfailed", (r) => page.problems.push(`request failed: ${r.url()}`));
        page.on("response", (r) => {
            if (r.status() >= 400) page.problems.push(`HTTP ${r.status()}: ${r.url()}`);
        });
        await page.setViewport(viewport);
        return page;
    }

    return h;
}

async function load(page, url) {
    await page.goto("about:blank");
    await page.goto(url, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
}

async function closeClean(page) {
    const problems = page.problems;
    await page.close();
    assert.deepEqual(problems, [], "the page's console stays empty");
}

// The canvas's bytes, read in the page through a copy, so that the page's own canvas is never
// read back: repeated reads of it make the browser advise willReadFrequently on the console.
// With `digestOnly` they are hashed there: moving ten megabytes per comparison is needless
// unless they differ.
async function canvasBytes(page, digestOnly) {
    return page.evaluate(async (digestOnly) => {
        const c = document.getElementById("rule");
        const copy = document.createElement("canvas");
        copy.width = c.width;
        copy.height = c.height;
        const context = copy.getContext("2d", {willReadFrequently: true});
        context.drawImage(c, 0, 0);
        const data = context.getImageData(0, 0, c.width, c.height).data;
        if (digestOnly) {
            const digest = await crypto.subtle.digest("SHA-256", data);
            return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, "0")).join("");
        }
        let s = "";
        for (let i = 0; i < data.length; i += 0x8000) {
            s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
        }
        return btoa(s);
    }, digestOnly);
}

async function canvasDigest(page) {
    return canvasBytes(page, true);
}

async function countDifferingPixels(page, picture) {
    const b64 = await canvasBytes(page, false);
    const shown = Buffer.from(b64, "base64");
    let differing = 0, first = -1;
    for (let p = 0; p < picture.rgba.length; p += 4) {
        if (shown.compare(picture.rgba, p, p + 4, p, p + 4) !== 0) {
            differing++;
            if (first < 0) first = p / 4;
        }
    }
    return { differing, first: first < 0 ? null : [first % picture.width, Math.floor(first / picture.width)] };
}

async function assertPictureMatches(page, picture, what) {
    const size = await page.evaluate(() => {
        const canvas = document.getElementById("rule");
        return [canvas.width, canvas.height];
    });
    assert.deepEqual(size, [picture.width, picture.height], `${what}: canvas size`);
    const expected = crypto.createHash("sha256").update(picture.rgba).digest("hex");
    if ((await canvasDigest(page)) !== expected) {
        const d = await countDifferingPixels(page, picture);
        assert.fail(`${what}: ${d.differing} pixels differ from rule-render, first at ${d.first}`);
    }
}

module.exports = { testArguments, harness, load, closeClean, canvasDigest, assertPictureMatches };
