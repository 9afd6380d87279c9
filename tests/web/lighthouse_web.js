// SPDX-License-Identifier: MIT
// Lighthouse's performance figures for the pages, on Lighthouse's mobile, on a 320×568 phone
// and on a desktop, against the site served by compressing_server.js: each run in a fresh
// Chromium, the median of the runs printed as a table (a measurement, not a test: the figures
// vary from run to run).
//
// Usage: node lighthouse_web.js SITE_DIR [--runs N] [PAGE.html ...]
//        (CHROME_PATH names the browser, /usr/bin/chromium unless told)
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { execFile } = require("node:child_process");
const { promisify } = require("node:util");
const { createServer } = require("./compressing_server.js");

const CHROME_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                      "--disable-component-update", "--disable-sync", "--no-first-run"];
const PAGES = ["index.html", "sliderule.html", "foldedrule.html", "practice.html",
               "worksheet.html#tasks=2,3·3,4"];
// Each form's flags beyond Lighthouse's own mobile ones.
const FORMS = [["mobile", []],
               ["320x568", ["--screenEmulation.width=320", "--screenEmulation.height=568",
                            "--screenEmulation.deviceScaleFactor=2"]],
               ["desktop", ["--preset=desktop"]]];
const METRICS = [["FCP s", "first-contentful-paint", (v) => (v / 1000).toFixed(2)],
                 ["LCP s", "largest-contentful-paint", (v) => (v / 1000).toFixed(2)],
                 ["TBT ms", "total-blocking-time", (v) => v.toFixed(0)],
                 ["CLS", "cumulative-layout-shift", (v) => v.toFixed(3)]];

function parseArguments(argv) {
    const options = { site: null, runs: 3, pages: [] };
    for (let i = 0; i < argv.length; i++) {
        if (argv[i] === "--runs") options.runs = Number(argv[++i]);
        else if (!options.site) options.site = path.resolve(argv[i]);
        else options.pages.push(argv[i]);
    }
    if (options.pages.length === 0) options.pages = PAGES;
    if (!options.site || !fs.existsSync(path.join(options.site, "index.html")) ||
        !(options.runs >= 1)) {
        console.error("usage: node lighthouse_web.js SITE_DIR [--runs N] [PAGE.html ...]");
        process.exit(2);
    }
    return options;
}

// One Lighthouse run of `url`; its performance score and metrics.
async function measure(url, flags) {
    const cli = require.resolve("lighthouse/cli/index.js");
    const args = [cli, url, "--quiet", "--output=json", "--output-path=stdout",
                  "--only-categories=performance", `--chrome-flags=${CHROME_FLAGS.join(" ")}`];
    args.push(...flags);
    const env = { ...process.env, CHROME_PATH: process.env.CHROME_PATH || "/usr/bin/chromium" };
    const { stdout } = await promisify(execFile)(process.execPath, args,
                                                 { env, maxBuffer: 256 << 20 });
    const report = JSON.parse(stdout);
    if (report.runtimeError) throw new Error(`${url}: ${report.runtimeError.message}`);
    const result = { score: report.categories.performance.score * 100 };
    for (const [, id] of METRICS) result[id] = report.audits[id].numericValue;
    return result;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const server = createServer(options.site);
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const base = `http://127.0.0.1:${server.address().port}`;
    const rows = [];
    try {
        for (const [form, flags] of FORMS) {
            for (const page of options.pages) {
                const runs = [];
                for (let i = 0; i < options.runs; i++) runs.push(await measure(`${base}/${page}`, flags));
                const scores = runs.map((r) => r.score);
                const row = [form, page, `${median(scores)} (${scores.join(" ")})`];
                for (const [, id, show] of METRICS) row.push(show(median(runs.map((r) => r[id]))));
                rows.push(row);
                process.stderr.write(".");
            }
        }
    } finally {
        server.close();
    }
    process.stderr.write("\n");
    const head = ["form", "page", `score (${options.runs} runs)`, ...METRICS.map(([name]) => name)];
    const widths = head.map((h, c) => Math.max(h.length, ...rows.map((r) => r[c].length)));
    const line = (cells) => cells.map((cell, c) => cell.padEnd(widths[c])).join("  ").trimEnd();
    console.log(`median of ${options.runs} runs each, Lighthouse ${require("lighthouse/package.json").version}`);
    console.log(line(head));
    for (const row of rows) console.log(line(row));
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
