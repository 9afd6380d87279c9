// SPDX-License-Identifier: MIT
// A static server for the built site that answers as a common static host does: the right
// content types, application/wasm among them, and text, scripts, styles and the wasm gzipped
// for a browser that takes gzip, with a short cache lifetime.
//
// Usage: node compressing_server.js SITE_DIR [PORT]   (PORT 8080 unless told, 0 for any)
"use strict";
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const zlib = require("node:zlib");

const TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8", ".json": "application/json", ".svg": "image/svg+xml",
    ".wasm": "application/wasm", ".png": "image/png", ".txt": "text/plain; charset=utf-8",
    ".webmanifest": "application/manifest+json"
};
const COMPRESSED = new Set([".html", ".js", ".css", ".json", ".svg", ".wasm", ".txt",
                            ".webmanifest"]);

// The file under `site` that a request's path names, or null for none.
function fileFor(site, url) {
    let rel;
    try {
        rel = decodeURIComponent(new URL(url, "http://x").pathname);
    } catch (e) {
        return null;
    }
    if (rel.endsWith("/")) rel += "index.html";
    const file = path.join(site, path.normalize(rel));
    if (!file.startsWith(site + path.sep)) return null;
    try {
        return fs.statSync(file).isFile() ? file : null;
    } catch (e) {
        return null;
    }
}

// A server of `site`; `listen` it yourself. Files are read afresh for every request, so that a
// test may take one away or spoil it between loads.
function createServer(site) {
    const root = path.resolve(site);
    return http.createServer((req, res) => {
        const file = fileFor(root, req.url);
        if (!file || (req.method !== "GET" && req.method !== "HEAD")) {
            res.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
            return;
        }
        const ext = path.extname(file);
        const headers = { "Content-Type": TYPES[ext] || "application/octet-stream",
                          "Cache-Control": "max-age=600", "Vary": "Accept-Encoding" };
        let body = fs.readFileSync(file);
        if (COMPRESSED.has(ext) && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
            body = zlib.gzipSync(body);
            headers["Content-Encoding"] = "gzip";
        }
        headers["Content-Length"] = body.length;
        res.writeHead(200, headers);
        res.end(req.method === "HEAD" ? undefined : body);
    });
}

module.exports = { createServer };

if (require.main === module) {
    const site = process.argv[2];
    if (!site || !fs.existsSync(path.join(site, "index.html"))) {
        console.error("usage: node compressing_server.js SITE_DIR [PORT]");
        process.exit(2);
    }
    const server = createServer(site);
    server.listen(Number(process.argv[3] ?? 8080), "127.0.0.1", () => {
        console.log(`http://127.0.0.1:${server.address().port}/index.html`);
    });
}
