// SPDX-License-Identifier: MIT
// The web edition's budgets, measured in headless Chromium and printed (a benchmark, not a
// test): a paint plus putting it on a canvas at 1164×539, r = 1; the wasm paint against the
// native BM_SlideRulePaint/1164/539 taken in the same run; page load to the first painted rule
// from a local server; the site's size gzipped.
//
// Usage: node budgets.js SITE_DIR RULE_BENCH
"use strict";
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const zlib = require("node:zlib");
const { execFileSync } = require("node:child_process");
const puppeteer = require("puppeteer-core");

const site = path.resolve(process.argv[2] || "");
const ruleBench = process.argv[3] || "";
if (!fs.existsSync(path.join(site, "rechenstab.js")) || !fs.existsSync(ruleBench)) {
    console.error("usage: node budgets.js SITE_DIR RULE_BENCH");
    process.exit(2);
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

function nativePaintMs() {
    const json = execFileSync(ruleBench, ["--benchmark_filter=^BM_SlideRulePaint/1164/539$",
        "--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true",
        "--benchmark_format=json"], { encoding: "utf8" });
    const row = JSON.parse(json).benchmarks.find((b) => b.aggregate_name === "median");
    return row.real_time / 1e6;
}

function gzippedSiteBytes() {
    let total = 0;
    for (const name of fs.readdirSync(site)) {
        const file = path.join(site, name);
        if (fs.statSync(file).isFile()) total += zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
    }
    return total;
}

async function main() {
    const server = http.createServer((req, res) => {
        const file = path.join(site, path.normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)));
        if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            res.writeHead(404).end();
            return;
        }
        const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".png": "image/png" };
        res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
        fs.createReadStream(file).pipe(res);
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const base = `http://127.0.0.1:${server.address().port}`;
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
        headless: true,
        userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), "budgets-")),
        args: ["--no-sandbox", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    });
    try {
        const native = nativePaintMs();
        const page = await browser.newPage();
        await page.goto(`${base}/index.html`);
        await page.addScriptTag({ url: `${base}/rechenstab.js` });
        const wasm = await page.evaluate(async () => {
            const m = await Rechenstab();
            m.ccall("rs_create", null, ["string"], ["sliderule"]);
            m.ccall("rs_set_position", null, ["number", "number"], [300, 150]);
            const paint = m.cwrap("rs_paint", null, []);
            const pixels = m.cwrap("rs_pixels", "number", []);
            const canvas = document.createElement("canvas");
            canvas.width = 1164;
            canvas.height = 539;
            const context = canvas.getContext("2d");
            const paintOnly = [];
            const paintAndPut = [];
            for (let i = 0; i < 200; ++i) {
                const t0 = performance.now();
                paint();
                const t1 = performance.now();
                const bytes = new Uint8ClampedArray(m.HEAPU8.buffer, pixels(), 1164 * 539 * 4);
                context.putImageData(new ImageData(bytes, 1164, 539), 0, 0);
                const t2 = performance.now();
                if (i >= 20) {
                    paintOnly.push(t1 - t0);
                    paintAndPut.push(t2 - t0);
                }
            }
            const mid = (v) => v.sort((a, b) => a - b)[Math.floor(v.length / 2)];
            return { paint: mid(paintOnly), paintAndPut: mid(paintAndPut) };
        });
        const loads = [];
        for (let i = 0; i < 9; ++i) {
            const fresh = await browser.newPage();
            await fresh.setViewport({ width: 1280, height: 900 });
            await fresh.goto(`${base}/sliderule.html`, { waitUntil: "domcontentloaded" });
            const handle = await fresh.waitForFunction(() => {
                const c = document.getElementById("rule");
                return c && c.width > 0 && c.dataset.scale ? performance.now() : false;
            }, { polling: "raf" });
            loads.push(await handle.jsonValue());
            await fresh.close();
        }
        const size = gzippedSiteBytes();
        console.log(`paint + put on canvas, 1164×539, r = 1: ${wasm.paintAndPut.toFixed(2)} ms (budget 3)`);
        console.log(`wasm paint ${wasm.paint.toFixed(2)} ms, native ${native.toFixed(2)} ms: ` +
                    `${(wasm.paint / native).toFixed(2)}× (budget 2.5×)`);
        console.log(`page load to first painted rule: ${median(loads).toFixed(0)} ms (budget 500)`);
        console.log(`site gzipped: ${(size / 1024).toFixed(0)} KiB (budget 1024)`);
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
