// SPDX-License-Identifier: MIT
// Browser tests of the pages as assistive technology meets them: axe-core's rules on every page
// in the states a learner brings it to, one main landmark and one heading per page, and
// Chromium's accessibility tree of the readings table and the rule.
//
// Usage: node accessibility_test.js SITE_DIR RULE_RENDER
//        (or WEB_SITE, RULE_RENDER in the environment; CHROMIUM for the browser,
//        RULE_TEXTS_JSON for the desktop's texts)
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const { testArguments, harness, load, closeClean } = require("./harness.js");

const { site, ruleRender, chromium } = testArguments("accessibility_test.js");

const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1 };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The size of a frame another site embeds a page in.
const FRAME = { width: 600, height: 400, deviceScaleFactor: 1 };
const AXE = require.resolve("axe-core/axe.min.js");

const h = harness({ site, ruleRender, chromium });
const pageUrl = (file) => `${h.baseUrl}/${file}`;

async function open(file, viewport) {
    const page = await h.openPage(viewport);
    if (file.startsWith("index.html")) {
        await page.goto(pageUrl(file), { waitUntil: "load" });
    } else {
        await load(page, pageUrl(file));
    }
    return page;
}

const shown = (page, id) => page.evaluate((id) => document.getElementById(id).checkVisibility(), id);

// A wrong answer is a check too: the readings come with it.
async function checkAnAnswer(page) {
    await page.type("#practice-answer", "1");
    await page.click("#practice-check");
    assert.equal(await shown(page, "practice-readings"), true, "the check shows the readings");
}

// Embedded, the page has no room for the readings.
async function checkAnAnswerEmbedded(page) {
    await page.type("#practice-answer", "1");
    await page.click("#practice-check");
    assert.equal(await shown(page, "practice-readings"), false, "no readings in the frame");
}

async function hidePanel(page) {
    await page.click("#rule", { count: 2 });
    assert.equal(await shown(page, "panel"), false, "the double click hid the panel");
}

// A number typed on the rule opens its field; with `refused`, Enter has refused it.
function typeOnRule(text, refused) {
    return async (page) => {
        await page.focus("#rule");
        await page.keyboard.type(text);
        if (refused) await page.keyboard.press("Enter");
        assert.equal(await page.evaluate(() => document.activeElement.className), "value-entry",
                     "the field for a typed number has the focus");
    };
}

// Each: what the page shows, its address, the screen, and what is done there first.
const AXE_STATES = [
    ["the start page", "index.html", DESKTOP],
    ["the start page on a phone", "index.html", PHONE],
    ["the C/D rule", "sliderule.html#mode=log&slide=326&cursor=959&panel=1", DESKTOP],
    ["the C/D rule, its panel hidden", "sliderule.html#mode=linear&slide=0&cursor=150&panel=1", DESKTOP, hidePanel],
    ["the C/D rule zoomed, with the loupe", "sliderule.html#mode=log&slide=0&cursor=150&panel=1&zoom=2&loupe=1&magnification=5", DESKTOP],
    ["the C/D rule on a phone, with its loupe", "sliderule.html#mode=log&slide=0&cursor=150&panel=1", PHONE],
    ["the folded rule", "foldedrule.html#slide=0&cursor=230", DESKTOP],
    ["the C/D rule with the field for a typed number", "sliderule.html#mode=log&slide=0&cursor=150&panel=1", DESKTOP,
     typeOnRule("2,6", false)],
    ["the folded rule on a phone, a typed number refused", "foldedrule.html#slide=0&cursor=230", PHONE,
     typeOnRule("0", true)],
    ["the folded rule on a phone, with its loupe", "foldedrule.html#slide=0&cursor=230", PHONE],
    ["the school rule of System Rietz", "schoolrule.html#system=rietz&slide=0&cursor=150&panel=1", DESKTOP],
    ["the school rule of System Darmstadt on a phone, its slide turned", "schoolrule.html#system=darmstadt&slide=120&cursor=480&panel=1&turned=1", PHONE],
    ["the practice", "practice.html#kind=mul&level=1&seed=5&task=1", DESKTOP],
    ["the practice after a check", "practice.html#kind=mul&level=1&seed=5&task=1", DESKTOP, checkAnAnswer],
    ["the practice on a phone after a check", "practice.html#kind=div&level=2&seed=4&task=1", PHONE, checkAnAnswer],
    ["the folded practice with the loupe", "practice.html#kind=pimul&level=1&seed=3&task=1&loupe=1", DESKTOP],
    ["the C/D rule embedded", "sliderule.html#mode=log&slide=326&cursor=959&panel=1&embed=1", FRAME],
    ["the folded rule embedded, with its loupe", "foldedrule.html#slide=0&cursor=230&loupe=1&embed=1", FRAME],
    ["the practice embedded after a check", "practice.html#kind=mul&level=1&seed=5&task=1&embed=1", FRAME, checkAnAnswerEmbedded],
    ["the worksheet", "worksheet.html#kind=add&level=2&seed=5&count=3", DESKTOP],
    ["the worksheet on a phone", "worksheet.html#kind=read&scale=CF&level=3&seed=5&count=2", PHONE],
    ["the worksheet with a malformed task", "worksheet.html#tasks=2%3A%3A3", DESKTOP]
];

for (const [what, file, viewport, act] of AXE_STATES) {
    test(`axe-core finds no violation on ${what}`, async () => {
        const page = await open(file, viewport);
        if (act) await act(page);
        await page.addScriptTag({ path: AXE });
        const violations = await page.evaluate(async () => {
            const result = await axe.run(document, { resultTypes: ["violations"] });
            return result.violations.map((v) => `${v.id} (${v.help}): ` +
                v.nodes.map((n) => n.target.join(" ")).join(", "));
        });
        assert.deepEqual(violations, []);
        await closeClean(page);
    });
}

// The start page's links to the other pages, by address, with the words they show.
async function linksFromStartPage() {
    const page = await open("index.html", DESKTOP);
    const links = await page.evaluate(() => Object.fromEntries(
        [...document.querySelectorAll("main h2 a")].map((a) => [a.getAttribute("href"), a.textContent])));
    await closeClean(page);
    return links;
}

test("every page has one main landmark, one heading that names it as the start page does, and a description", async () => {
    const links = await linksFromStartPage();
    for (const file of ["index.html", "sliderule.html", "foldedrule.html", "schoolrule.html", "practice.html", "worksheet.html"]) {
        const page = await open(file, DESKTOP);
        const outline = await page.evaluate(() => ({
            lang: document.documentElement.lang,
            mains: document.querySelectorAll("main, [role=main]").length,
            headings: [...document.querySelectorAll("h1")].map((h) => h.textContent),
            headingInMain: document.querySelector("h1").closest("main") !== null,
            navFirst: document.querySelector("nav") === null ||
                      document.body.firstElementChild === document.querySelector("nav"),
            description: document.querySelector("meta[name=description]")?.content ?? ""
        }));
        assert.equal(outline.lang, "de", file);
        assert.equal(outline.mains, 1, `${file}: one main`);
        assert.deepEqual(outline.headings, [links[file] ?? "Rechenstab"], `${file}: one h1`);
        assert.ok(outline.headingInMain && outline.navFirst, `${file}: the navigation stays first, the heading in main`);
        // A sentence or two in German: what a search result shows under the title.
        assert.ok(outline.description.length >= 80 && outline.description.length <= 200,
                  `${file}: description of ${outline.description.length} characters`);
        assert.match(outline.description, /Rechenst[aä]b/);
        await closeClean(page);
    }
});

// ---- Chromium's accessibility tree -----------------------------------------------------------

// The page's accessibility tree as Chromium hands it to assistive technology, nodes by id.
async function fullTree(page) {
    const cdp = await page.createCDPSession();
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    await cdp.detach();
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const role = (n) => n.role?.value;
    const name = (n) => n.name?.value ?? "";
    // Descendants that are not ignored, in order; an ignored node passes its children on.
    const below = (n, wanted) => (n.childIds || []).flatMap((id) => {
        const child = byId.get(id);
        if (!child) return [];
        if (!child.ignored && wanted(child)) return [child];
        return below(child, wanted);
    });
    // In the document's order, as a screen reader walks the page.
    const all = (n) => [n, ...(n.childIds || []).flatMap((id) => (byId.has(id) ? all(byId.get(id)) : []))];
    const find = (wanted) => all(nodes[0]).filter((n) => !n.ignored && wanted(n));
    return { role, name, below, find };
}

// The readings table from the tree: its name, and each data cell with the row header of its row
// and the column header of its column, as a screen reader announces it.
async function treeTable(page) {
    const t = await fullTree(page);
    const tables = t.find((n) => t.role(n) === "table");
    assert.equal(tables.length, 1, "one table in the tree");
    const rows = t.below(tables[0], (n) => t.role(n) === "row")
        .map((row) => t.below(row, (n) => ["cell", "columnheader", "rowheader", "gridcell"].includes(t.role(n)))
            .map((cell) => ({ role: t.role(cell), name: t.name(cell) })));
    const announced = [];
    // Below the column headers' row.
    for (let r = 1; r < rows.length; r++) {
        for (let c = 0; c < rows[r].length; c++) {
            if (rows[r][c].role !== "cell") continue;
            const rowHeader = rows[r].find((cell) => cell.role === "rowheader");
            const columnHeader = rows.map((row) => row[c]).find((cell) => cell?.role === "columnheader");
            announced.push([rowHeader?.name ?? null, columnHeader?.name ?? null, rows[r][c].name]);
        }
    }
    return { name: t.name(tables[0]), roles: rows.map((row) => row.map((cell) => cell.role)), announced };
}

// The roles the table's cells have: the top row and the left column are headers, as in the
// window's grid; the corner is nobody's header.
const TABLE_ROLES = [
    ["cell", "columnheader", "columnheader"],
    ["rowheader", "cell", "cell"],
    ["rowheader", "cell", "cell"],
    ["rowheader", "cell", "cell"]
];

// Each: the page, its address, what is done there first, and the setting rule-render draws.
const TABLES = [
    ["sliderule", "sliderule.html#mode=log&slide=326&cursor=959&panel=1", null,
     ["--slide", "326", "--cursor", "959"]],
    ["sliderule", "sliderule.html#mode=linear&slide=-250&cursor=40&panel=1", null,
     ["--slide", "-250", "--cursor", "40", "--mode", "linear"]],
    ["practice", "practice.html#kind=mul&level=1&seed=5&task=1", checkAnAnswer, []]
];

for (const [name, file, act, args] of TABLES) {
    test(`each reading is announced with its row and column (${file.split("#")[0]} ${args.join(" ")})`, async () => {
        const page = await open(file, DESKTOP);
        if (act) await act(page);
        const table = await treeTable(page);
        const rows = h.render(["--program", "sliderule", ...args], false).rows;
        assert.equal(table.name, "Ablesungen");
        assert.deepEqual(table.roles, TABLE_ROLES);
        const expected = [];
        for (let r = 1; r < rows.length; r++) {
            for (let c = 1; c < rows[r].length; c++) expected.push([rows[r][0], rows[0][c], rows[r][c]]);
        }
        assert.deepEqual(table.announced, expected, `${name}: readings with their headers`);
        await closeClean(page);
    });
}

test("each of the school rule's readings is announced with its scale and its column", async () => {
    const page = await open("schoolrule.html#system=darmstadt&slide=120&cursor=480&panel=1&turned=1", DESKTOP);
    const table = await treeTable(page);
    const shown = await page.evaluate(() => [...document.getElementById("readings").tBodies[0].rows]
        .map((r) => [r.cells[0].textContent, r.cells[1].textContent]));
    assert.equal(table.name, "Ablesungen");
    assert.deepEqual(table.roles, [["columnheader", "columnheader"], ...shown.map(() => ["rowheader", "cell"])]);
    assert.deepEqual(shown.map((r) => r[0]), ["L", "K", "A", "LL1", "LL2", "LL3", "D", "P", "S", "T"]);
    assert.deepEqual(table.announced, shown.map(([scale, reading]) => [scale, "Ablesung", reading]));
    await closeClean(page);
});

// The page's landmarks and the tools beside the rule as the tree names them; a rule's name is
// the desktop's text of that name.
const LANDMARKS = [
    ["sliderule.html#mode=log&slide=326&cursor=959&panel=1", "SlideRuleName",
     ["navigation", "main", "region:SlideRuleName", "region:Tafel"],
     ["button:Kleiner", "button:Größer", "button:Lupe"]],
    ["foldedrule.html#slide=0&cursor=230&loupe=1&magnification=6", "FoldedRuleName",
     ["navigation", "main", "region:FoldedRuleName"],
     ["button:Kleiner", "button:Größer", "button:Lupe", "combobox:Vergrößerung=6×"]],
    ["schoolrule.html#system=darmstadt&slide=120&cursor=480&panel=1", "SchoolRuleName",
     ["navigation", "main", "region:SchoolRuleName", "region:Tafel"],
     ["combobox:Skalensystem=System Darmstadt", "button:Zunge wenden", "button:Kleiner", "button:Größer", "button:Lupe"]],
    ["practice.html#kind=pimul&level=1&seed=3&task=1&loupe=1", "FoldedRuleName",
     ["navigation", "main", "region:FoldedRuleName", "region:Üben"],
     ["button:Kleiner", "button:Größer", "button:Lupe", "combobox:Vergrößerung=3×"]]
];

for (const [file, ruleName, landmarks, tools] of LANDMARKS) {
    test(`the rule is a named slider in a named region, beside named tools (${file})`, async () => {
        const desktop = JSON.parse(execFileSync(process.env.RULE_TEXTS_JSON, { encoding: "utf8" }));
        const page = await open(file, DESKTOP);
        const t = await fullTree(page);
        const named = (n) => t.name(n) ? `${t.role(n)}:${t.name(n)}` : t.role(n);
        const found = t.find((n) => ["navigation", "main", "region", "contentinfo"].includes(t.role(n)));
        assert.deepEqual(found.map(named),
                         landmarks.map((l) => l.replace(/\w+Name$/, (key) => desktop[key])));
        const groups = t.find((n) => t.role(n) === "group" && t.name(n) === "Ansicht");
        assert.equal(groups.length, 1, "one group of tools");
        const controls = t.below(groups[0], (n) => ["button", "combobox"].includes(t.role(n)))
            .map((n) => named(n) + (t.role(n) === "combobox" ? `=${n.value?.value}` : ""));
        assert.deepEqual(controls, tools);

        const sliders = t.find((n) => t.role(n) === "slider");
        assert.equal(sliders.length, 1);
        const hairline = await page.evaluate(() => Number(document.getElementById("rule").getAttribute("aria-valuenow")));
        const properties = Object.fromEntries((sliders[0].properties || []).map((p) => [p.name, p.value.value]));
        assert.deepEqual([t.name(sliders[0]), sliders[0].value?.value, properties.focusable, properties.orientation],
                         [desktop[ruleName], hairline, true, "horizontal"]);
        await closeClean(page);
    });
}
