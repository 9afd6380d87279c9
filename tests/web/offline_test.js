// SPDX-License-Identifier: MIT
// Browser tests of the installable site: the web app manifest and its icons, the browser's own
// verdict on installing it, the service worker that keeps every file after one visit so that
// each page works with the network off, and its update when the site changes; what it keeps
// and gives out is what the site holds, whatever a network or a spoilt cache entry hands it.
//
// Usage: node offline_test.js SITE_DIR RULE_RENDER
//        (or WEB_SITE, RULE_RENDER in the environment; CHROMIUM for the browser)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { testArguments, harness, closeClean, assertPictureMatches } = require("./harness.js");
const { createServer } = require("./compressing_server.js");

const { site, ruleRender, chromium } =
    testArguments("offline_test.js", { needs: ["service_worker.js"] });
const makeServiceWorker = path.join(__dirname, "..", "..", "scripts", "make-service-worker");
const template = path.join(__dirname, "..", "..", "web", "service_worker.js");

const h = harness({ site, ruleRender, chromium });
const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1 };

// A copy of the site of its own, which a test may change.
function copyOfSite(name) {
    const dir = path.join(h.scratch, name);
    fs.cpSync(site, dir, { recursive: true });
    return dir;
}

// Opens the start page and waits until the worker that keeps the site controls it.
async function visit(page, base) {
    await page.goto(`${base}/index.html`, { waitUntil: "load" });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

async function cacheState(page) {
    return page.evaluate(async () => {
        const names = await caches.keys();
        const kept = await Promise.all(names.map(async (name) =>
            (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1))));
        return { names, kept };
    });
}

function siteFiles(dir) {
    return fs.readdirSync(dir, { recursive: true })
        .filter((f) => fs.statSync(path.join(dir, f)).isFile() && f !== "service_worker.js")
        .sort();
}

test("the manifest names the app in German, starts it standalone, and its icons load at their sizes", async () => {
    const base = await h.serve(site);
    const page = await h.openPage(DESKTOP);
    await page.goto(`${base}/index.html`, { waitUntil: "load" });
    const manifest = await page.evaluate(async () => {
        const link = document.querySelector("link[rel=manifest]");
        const response = await fetch(link.href);
        return { type: response.headers.get("content-type"), json: await response.json() };
    });
    assert.equal(manifest.type, "application/manifest+json");
    const { json } = manifest;
    assert.equal(json.name, "Rechenstab");
    assert.equal(json.lang, "de");
    assert.equal(json.display, "standalone");
    assert.equal(json.start_url, "index.html");
    assert.match(json.theme_color, /^#[0-9a-f]{6}$/);
    const sizes = await page.evaluate((icons) => Promise.all(icons.map((icon) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
        image.onerror = () => resolve(`${icon.src} does not load`);
        image.src = icon.src;
    }))), json.icons);
    assert.deepEqual(sizes, json.icons.map((icon) => icon.sizes));
    assert.deepEqual(sizes, ["192x192", "512x512"]);
    // What the browser itself finds wanting before it offers to install the site.
    const client = await page.createCDPSession();
    const parsed = await client.send("Page.getAppManifest");
    assert.deepEqual(parsed.errors, [], "the manifest parses without errors");
    const { installabilityErrors } = await client.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, [], "the browser would install the site");
    await closeClean(page);
});

test("after one visit the worker keeps every file of the site, and each page works offline", async () => {
    const dir = copyOfSite("offline");
    const base = await h.serve(dir);
    const page = await h.openPage(DESKTOP, { serviceWorker: true });
    await visit(page, base);
    const { names, kept } = await cacheState(page);
    assert.equal(names.length, 1);
    assert.match(names[0], /^rechenstab-[0-9a-f]{16}$/);
    assert.deepEqual(kept[0].sort(), siteFiles(dir));

    await page.setOfflineMode(true);
    const start = { slide: 0, cursor: 150 };
    for (const [name, program] of [["sliderule", "sliderule"], ["foldedrule", "foldedrule"],
                                   ["schoolrule", "schoolrule-rietz"], ["practice", "sliderule"]]) {
        await page.goto(`${base}/${name}.html`, { waitUntil: "load" });
        await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
        if (name !== "practice") {
            const expected = h.render(["--program", program, "--slide", String(start.slide),
                                       "--cursor", String(start.cursor)]);
            await assertPictureMatches(page, expected.picture, `${name} offline`);
        }
        // And it works: a key moves the hairline.
        const before = await page.$eval("#rule", (c) => c.getAttribute("aria-valuenow"));
        await page.focus("#rule");
        await page.keyboard.press("ArrowRight");
        await page.waitForFunction((b) => document.getElementById("rule").getAttribute("aria-valuenow") !== b,
                                   {}, before);
    }
    await page.goto(`${base}/worksheet.html#tasks=2,3·3,4`, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
    assert.ok(await page.$$eval("img", (images) => images.some((i) => i.complete && i.naturalWidth > 0)),
              "the worksheet draws its pictures offline");
    await page.goto(`${base}/`, { waitUntil: "load" });
    assert.equal(await page.$eval("h1", (e) => e.textContent), "Rechenstab", "the site's folder is its start page");
    await page.setOfflineMode(false);
    await closeClean(page);
});

test("a changed site brings a new worker whose cache replaces the old one", async () => {
    const dir = copyOfSite("update");
    const base = await h.serve(dir);
    const page = await h.openPage(DESKTOP, { serviceWorker: true });
    await visit(page, base);
    const [oldName] = (await cacheState(page)).names;

    const marker = "/* changed for the update test */";
    fs.appendFileSync(path.join(dir, "style.css"), `\n${marker}\n`);
    execFileSync(makeServiceWorker, [template, dir]);
    await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const replaced = new Promise((resolve) =>
            navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
        await registration.update();
        await replaced;
    });
    // The new worker takes the page over before it has cleared the old cache away.
    await page.waitForFunction(async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old;
    }, { timeout: 10000 }, oldName);

    await page.setOfflineMode(true);
    const css = await page.evaluate(async () => (await fetch("style.css")).text());
    assert.ok(css.includes(marker), "offline the changed file is served");
    await page.setOfflineMode(false);
    await closeClean(page);
});

test("a page opened from the disk registers no worker and still draws the rule", async () => {
    const page = await h.openPage(DESKTOP, { serviceWorker: true });
    await page.goto(`file://${path.join(site, "sliderule.html")}`, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
    assert.equal(await page.evaluate(() => navigator.serviceWorker === undefined
        ? 0 : navigator.serviceWorker.getRegistrations().then((r) => r.length).catch(() => 0)), 0);
    await closeClean(page);
});

// A host of `dir` whose network the test sets: `down` drops every connection, and `wrong` maps
// a file to the answer given in its place, { status, type, body }.
const hosts = [];
test.after(() => hosts.forEach((host) => host.close()));

async function controlledHost(dir) {
    const site = createServer(dir).listeners("request")[0];
    const host = { down: false, wrong: new Map() };
    const server = http.createServer((req, res) => {
        if (host.down) {
            req.socket.destroy();
            return;
        }
        const wrong = host.wrong.get(path.basename(new URL(req.url, "http://x").pathname));
        if (wrong) res.writeHead(wrong.status, { "Content-Type": wrong.type }).end(wrong.body);
        else site(req, res);
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    hosts.push(server);
    host.base = `http://127.0.0.1:${server.address().port}`;
    return host;
}

// Registers the site's worker from the open page and waits for the end of its install: the
// state it comes to, "activated" or, when its install failed, "redundant".
async function installOutcome(page) {
    return page.evaluate(async () => {
        const registration = await navigator.serviceWorker.register("service_worker.js");
        const worker = registration.installing || registration.waiting || registration.active;
        const done = () => worker.state === "activated" || worker.state === "redundant";
        if (!done()) {
            await new Promise((resolve) => worker.addEventListener("statechange", () => {
                if (done()) resolve();
            }));
        }
        return worker.state;
    });
}

// The SHA-256 of what every cache keeps for `file`, one entry per cache holding it.
async function keptDigests(page, file) {
    return page.evaluate(async (file) => {
        const digests = [];
        for (const name of await caches.keys()) {
            const kept = await (await caches.open(name)).match(file);
            if (!kept) continue;
            const digest = await crypto.subtle.digest("SHA-256", await kept.arrayBuffer());
            digests.push([...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, "0")).join(""));
        }
        return digests;
    }, file);
}

const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");
const fileDigest = (file) => sha256(fs.readFileSync(path.join(site, file)));

// The file with one byte in its middle turned over: the same length and type, wrong content.
function spoilt(file) {
    const bytes = Buffer.from(fs.readFileSync(path.join(site, file)));
    bytes[bytes.length >> 1] ^= 0xff;
    return bytes;
}

const PORTAL = "<!DOCTYPE html><html><head><title>WLAN</title></head><body>Anmelden</body></html>";
const START = ["--program", "sliderule", "--slide", "0", "--cursor", "150"];

// Each: what the network answers in place of one of the module's files.
const WRONG_ANSWERS = [
    ["a captive portal's page for the wasm", "rechenstab.wasm",
     { status: 200, type: "text/html; charset=utf-8", body: PORTAL }],
    ["the wasm with a byte turned over", "rechenstab.wasm",
     { status: 200, type: "application/wasm", body: spoilt("rechenstab.wasm") }],
    ["the loader's script cut short", "rechenstab-stream.js",
     { status: 200, type: "text/javascript", body: spoilt("rechenstab-stream.js").subarray(0, 5000) }]
];

for (const [what, file, wrong] of WRONG_ANSWERS) {
    test(`with ${what} the worker keeps nothing, and the whole site once the network answers rightly`, async () => {
        const host = await controlledHost(copyOfSite(`wrong-${file}-${wrong.type.length}`));
        host.wrong.set(file, wrong);
        const page = await h.openPage(DESKTOP, { serviceWorker: true });
        await page.goto(`${host.base}/index.html`, { waitUntil: "load" });
        assert.equal(await installOutcome(page), "redundant", "the worker is not installed");
        assert.deepEqual(await cacheState(page), { names: [], kept: [] });
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);

        host.wrong.clear();
        await page.reload({ waitUntil: "load" });
        assert.equal(await installOutcome(page), "activated");
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const { names, kept } = await cacheState(page);
        assert.equal(names.length, 1);
        assert.deepEqual(kept[0].sort(), siteFiles(site));
        assert.deepEqual(await keptDigests(page, file), [fileDigest(file)]);

        host.down = true;
        await page.goto(`${host.base}/sliderule.html`, { waitUntil: "load" });
        await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
        await assertPictureMatches(page, h.render(START).picture, "the rule from the kept site");
        await closeClean(page);
    });
}

// Each: a cache entry spoilt by hand, and what the network does while the page first asks for
// the file: down, or answering as wrongly.
const SPOILT_ENTRIES = [
    ["the wasm with a byte turned over, the network down", "rechenstab.wasm",
     { type: "application/wasm", body: spoilt("rechenstab.wasm") }, null],
    ["a captive portal's page for the loader's script, the network answering the same",
     "rechenstab-stream.js", { type: "text/html; charset=utf-8", body: Buffer.from(PORTAL) },
     { status: 200, type: "text/html; charset=utf-8", body: PORTAL }]
];

for (const [what, file, entry, network] of SPOILT_ENTRIES) {
    test(`a spoilt cache entry is dropped, never run, and fetched again: ${what}`, async () => {
        const host = await controlledHost(copyOfSite(`spoilt-${file}`));
        const page = await h.openPage(DESKTOP, { serviceWorker: true });
        await visit(page, host.base);
        await page.evaluate(async (file, type, base64) => {
            const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
            const [name] = await caches.keys();
            await (await caches.open(name)).put(file, new Response(bytes, { headers: { "Content-Type": type } }));
        }, file, entry.type, entry.body.toString("base64"));
        assert.deepEqual(await keptDigests(page, file), [sha256(entry.body)], "the entry is spoilt");

        if (network) host.wrong.set(file, network);
        else host.down = true;
        // The browser's own cache holds the good file from the install: the worker's fetch
        // must meet the network.
        await (await page.createCDPSession()).send("Network.clearBrowserCache");
        await page.goto(`${host.base}/sliderule.html`, { waitUntil: "load" });
        await page.waitForSelector("#failure:not([hidden])", { timeout: 10000 });
        assert.equal(await page.evaluate(() => document.body.hasAttribute("data-ready")), false);
        assert.deepEqual(await keptDigests(page, file), [], "the spoilt entry is gone, and nothing wrong in its place");
        // The browser's word on the missing file, and nothing else.
        assert.ok(page.problems.some((p) => p.includes(file)) &&
                  page.problems.every((p) => p.includes(file) || p.startsWith("console.error: Failed to load resource")),
                  page.problems.join("\n"));
        page.problems.length = 0;

        host.down = false;
        host.wrong.clear();
        await page.goto(`${host.base}/sliderule.html`, { waitUntil: "load" });
        await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
        await assertPictureMatches(page, h.render(START).picture, "the rule once the network is back");
        assert.deepEqual(await keptDigests(page, file), [fileDigest(file)], "the file is kept again");
        await closeClean(page);
    });
}

test("an update that meets a captive portal's page leaves the worker before it and its whole cache", async () => {
    const dir = copyOfSite("portal-update");
    const host = await controlledHost(dir);
    const page = await h.openPage(DESKTOP, { serviceWorker: true });
    await visit(page, host.base);
    const before = await cacheState(page);

    fs.appendFileSync(path.join(dir, "style.css"), "\n/* changed for the update test */\n");
    execFileSync(makeServiceWorker, [template, dir]);
    host.wrong.set("rechenstab.wasm", { status: 200, type: "text/html; charset=utf-8", body: PORTAL });
    const outcome = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const found = new Promise((resolve) => registration.addEventListener("updatefound",
            () => resolve(registration.installing), { once: true }));
        await registration.update();
        const worker = await found;
        const done = () => worker.state === "activated" || worker.state === "redundant";
        if (!done()) {
            await new Promise((resolve) => worker.addEventListener("statechange", () => {
                if (done()) resolve();
            }));
        }
        return worker.state;
    });
    assert.equal(outcome, "redundant", "the new worker is not installed");
    assert.deepEqual(await cacheState(page), before, "the old cache is kept whole");

    host.wrong.clear();
    host.down = true;
    await page.goto(`${host.base}/sliderule.html`, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready='1']", { timeout: 20000 });
    await assertPictureMatches(page, h.render(START).picture, "the rule from the site before");
    await closeClean(page);
});
