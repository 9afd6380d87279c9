// SPDX-License-Identifier: MIT
// Usage: node --no-experimental-fetch web/check_module.mjs [MODULE.js] [RULE-RENDER]
// Drives the web module through its C functions and compares every picture, position, reading
// and task line with what the desktop build's rule-render draws and prints for the same state,
// and each rule's facts the pages read (rs_rule_*) with its start in both:
// either form, build-web/wasm/rechenstab.js with the wasm inside unless told, or
// build-web/wasm/stream/rechenstab.js, which reads its rechenstab.wasm and the font in it.
// Exits 1 when any case differs.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { readPng } from './read_png.mjs';

const root = fileURLToPath(new URL('..', import.meta.url));
const modulePath = resolve(process.argv[2] ?? join(root, 'build-web/wasm/rechenstab.js'));
const ruleRender = resolve(process.argv[3] ?? join(root, 'build/tools/rule_render/rule-render'));

// Events as rule-render's --events takes them: [kind, x, y] with 'shift' after a fine move or
// release, or ['key', chord] for a chord such as 'Shift+Ctrl+Left'.
const cases = [
    { name: 'sliderule at start', program: 'sliderule' },
    { name: 'sliderule at start, r = 2', program: 'sliderule', scale: 2 },
    { name: 'sliderule 1,89 · x', program: 'sliderule', slide: 300, cursor: 600 },
    { name: 'sliderule slide left', program: 'sliderule', slide: -250, cursor: 40 },
    { name: 'sliderule lower copy', program: 'sliderule', slide: 700, cursor: 900 },
    { name: 'sliderule linear', program: 'sliderule', linear: true, slide: 200, cursor: 500 },
    { name: 'sliderule linear, r = 1,5', program: 'sliderule', linear: true, scale: 1.5,
      slide: 650, cursor: 1000 },
    { name: 'sliderule slide dragged', program: 'sliderule',
      events: [['down', 100, 100], ['move', 250, 100], ['up', 400, 100]] },
    { name: 'sliderule cursor mid-drag, r = 2', program: 'sliderule', scale: 2,
      events: [['down', 150, 12], ['move', 480, 12]], dragging: true },
    { name: 'foldedrule at start', program: 'foldedrule' },
    { name: 'foldedrule at start, r = 2', program: 'foldedrule', scale: 2 },
    // Texts as large as the loupe draws them, where FreeType renders glyphs of over 40 pixels.
    { name: 'foldedrule at start, r = 4', program: 'foldedrule', scale: 4 },
    { name: 'sliderule at start, r = 5', program: 'sliderule', scale: 5 },
    { name: 'foldedrule set, r = 8', program: 'foldedrule', scale: 8, slide: 180, cursor: 420 },
    { name: 'foldedrule set', program: 'foldedrule', slide: 180, cursor: 420 },
    { name: 'foldedrule cursor dragged', program: 'foldedrule',
      events: [['down', 212, 10], ['move', 600, 10], ['up', 640, 10]] },
    { name: 'foldedrule slide mid-drag', program: 'foldedrule', slide: -60,
      events: [['down', 700, 200], ['move', 520, 200]], dragging: true },
    { name: 'sliderule keys', program: 'sliderule',
      events: [['key', 'Right'], ['key', 'Shift+Right'], ['key', 'Ctrl+Left'],
               ['key', 'Shift+Ctrl+Right'], ['key', 'End']] },
    { name: 'foldedrule keys, r = 2', program: 'foldedrule', scale: 2, slide: 40, cursor: 500,
      events: [['key', 'Home'], ['key', 'Shift+Right'], ['key', 'Ctrl+Right']] },
    { name: 'sliderule keys during a drag', program: 'sliderule',
      events: [['down', 300, 80], ['key', 'Right'], ['key', 'Home'], ['move', 350, 80]],
      dragging: true },
    { name: 'sliderule fine slide drag', program: 'sliderule',
      events: [['down', 300, 80], ['move', 325, 80, 'shift'], ['move', 400, 80, 'shift'],
               ['move', 401, 80], ['up', 450, 80, 'shift']] },
    { name: 'foldedrule fine cursor drag', program: 'foldedrule',
      events: [['down', 212, 10], ['move', 600, 10, 'shift'], ['up', 560, 10]] },
    { name: 'schoolrule-rietz set', program: 'schoolrule-rietz', slide: 330, cursor: 760 },
    { name: 'schoolrule-darmstadt turned, r = 2', program: 'schoolrule-darmstadt', turn: true,
      scale: 2, slide: -200, cursor: 600 },
    { name: 'schoolrule-darmstadt slide dragged on its back', program: 'schoolrule-darmstadt',
      turn: true, events: [['down', 700, 250], ['move', 610, 250], ['up', 560, 250]] },
];

const KEY_CODES = { Left: 0, Right: 1, Home: 2, End: 3 };

function renderNatively(c, png) {
    const args = ['--program', c.program, '--out', png];
    if (c.scale) args.push('--scale', String(c.scale));
    if (c.linear) args.push('--mode', 'linear');
    if (c.turn) args.push('--turn');
    if (c.slide !== undefined) args.push('--slide', String(c.slide));
    if (c.cursor !== undefined) args.push('--cursor', String(c.cursor));
    if (c.events) args.push('--events', c.events.map((e) => e.join(' ')).join('; '));
    return execFileSync(ruleRender, args, { encoding: 'utf8' });
}

function renderInModule(rule, c) {
    rule.ccall('rs_create', null, ['string'], [c.program]);
    if (c.scale) rule._rs_set_scale(c.scale);
    if (c.linear) rule._rs_set_mode(0);
    rule._rs_set_position(c.slide ?? 0, c.cursor ?? 150);
    rule._rs_paint();
    if (c.turn) rule._rs_turn_slide();
    for (const [kind, x, y, shift] of c.events ?? []) {
        const fine = shift === 'shift' ? 1 : 0;
        if (kind === 'down') rule._rs_mouse_down(x, y);
        if (kind === 'move') rule._rs_mouse_move(x, fine);
        if (kind === 'up') rule._rs_mouse_up(x, fine);
        if (kind === 'key') {
            const parts = x.split('+');
            const key = KEY_CODES[parts.pop()];
            rule._rs_key(key, parts.includes('Shift') ? 1 : 0, parts.includes('Ctrl') ? 1 : 0, 0);
        }
    }
    let report = `slide ${rule._rs_slide()} cursor ${rule._rs_cursor()}\n`;
    if (c.program === 'sliderule') {
        for (let row = 0; row < 4; ++row) {
            const cells = [0, 1, 2].map((column) => rule.UTF8ToString(rule._rs_cell(column, row)));
            report += cells.join('\t') + '\n';
        }
        report += rule.UTF8ToString(rule._rs_task_line()) + '\n';
    }
    // A school rule's readings: each scale's letters and reading.
    if (c.program.startsWith('schoolrule')) {
        for (let row = 0; row < rule._rs_row_count(); ++row) {
            report += [0, 1].map((column) => rule.UTF8ToString(rule._rs_cell(column, row))).join('\t') + '\n';
        }
    }
    const width = rule._rs_width();
    const height = rule._rs_height();
    const start = rule._rs_pixels();
    const rgba = Buffer.from(rule.HEAPU8.subarray(start, start + width * height * 4));
    return { report, width, height, rgba, dragging: rule._rs_dragging() === 1 };
}

function differingPixels(a, b) {
    let count = 0;
    for (let i = 0; i < a.length; i += 4) count += a.compare(b, i, i + 4, i, i + 4) !== 0;
    return count;
}

function firstDifference(web, other) {
    for (let i = 0; i < web.rgba.length; i += 4) {
        if (web.rgba.compare(other, i, i + 4, i, i + 4) !== 0) {
            const p = i / 4;
            return ` first at (${p % web.width}, ${Math.floor(p / web.width)}): ` +
                `${[...web.rgba.subarray(i, i + 3)]} vs ${[...other.subarray(i, i + 3)]}`;
        }
    }
    return '';
}

function compare(c, native, web, report) {
    const faults = [];
    if (web.report !== report) faults.push(`report ${JSON.stringify(web.report)}, ` +
                                           `rule-render ${JSON.stringify(report)}`);
    if (web.width !== native.width || web.height !== native.height) {
        faults.push(`${web.width}×${web.height}, rule-render ${native.width}×${native.height}`);
    } else if (!web.rgba.equals(native.rgba)) {
        faults.push(`${differingPixels(web.rgba, native.rgba)} pixels differ` +
            firstDifference(web, native.rgba));
    }
    if (web.dragging !== Boolean(c.dragging)) faults.push(`rs_dragging() ${web.dragging}`);
    return faults;
}

// What the module tells the pages of rule `index` (rs_rule_*), against what the module itself
// does at that rule's start and what rule-render draws and takes for the program of its id.
function checkFacts(rule, index, png) {
    const string = (name) => rule.UTF8ToString(rule[`_rs_rule_${name}`](index));
    const number = (name) => rule[`_rs_rule_${name}`](index);
    const facts = { id: string('id'), name: string('title'), width: number('width'),
                    height: number('height'), scaleChoice: number('has_scale_choice') === 1,
                    panel: number('has_panel') === 1, startCursor: number('start_cursor') };
    const faults = [];
    rule.ccall('rs_create', null, ['string'], [facts.id]);
    rule._rs_paint();
    const own = { name: rule.UTF8ToString(rule._rs_rule_name()), width: rule._rs_width(),
                  height: rule._rs_height(), slide: rule._rs_slide(), cursor: rule._rs_cursor() };
    const expected = { name: facts.name, width: facts.width, height: facts.height, slide: 0,
                       cursor: facts.startCursor };
    if (JSON.stringify(own) !== JSON.stringify(expected)) {
        faults.push(`the module's own start ${JSON.stringify(own)}`);
    }
    const report = execFileSync(ruleRender, ['--program', facts.id, '--out', png], { encoding: 'utf8' });
    const native = readPng(png);
    if (native.width !== facts.width || native.height !== facts.height) {
        faults.push(`rule-render draws ${native.width}×${native.height}`);
    }
    const lines = report.trimEnd().split('\n');
    if (lines[0] !== `slide 0 cursor ${facts.startCursor}`) faults.push(`rule-render starts at ${lines[0]}`);
    if ((lines.length > 1) !== facts.panel) faults.push(`rule-render prints ${lines.length} lines`);
    let linear = true;
    try {
        execFileSync(ruleRender, ['--program', facts.id, '--mode', 'linear', '--out', png], { stdio: 'ignore' });
    } catch {
        linear = false;
    }
    if (linear !== facts.scaleChoice) faults.push(`rule-render ${linear ? 'takes' : 'refuses'} --mode linear`);
    return { facts, faults };
}

const rule = await createRequire(import.meta.url)(modulePath)();
const folder = mkdtempSync(join(tmpdir(), 'rule-check-'));
let failed = 0;
let factsFailed = 0;
const ruleCount = rule._rs_rule_count();
try {
    for (const c of cases) {
        const png = join(folder, 'native.png');
        const report = renderNatively(c, png);
        const web = renderInModule(rule, c);
        const faults = compare(c, readPng(png), web, report);
        failed += faults.length > 0;
        const size = `${web.width}×${web.height}`;
        console.log(`${faults.length ? 'DIFFERS' : 'same   '} ${c.name} (${size})` +
                    faults.map((f) => `\n        ${f}`).join(''));
    }
    for (let index = 0; index < ruleCount; ++index) {
        const { facts, faults } = checkFacts(rule, index, join(folder, 'native.png'));
        factsFailed += faults.length > 0;
        console.log(`${faults.length ? 'DIFFERS' : 'same   '} facts of rule ${index}: ${JSON.stringify(facts)}` +
                    faults.map((f) => `\n        ${f}`).join(''));
    }
} finally {
    rmSync(folder, { recursive: true });
}
console.log(`${cases.length - failed} of ${cases.length} cases the same as rule-render (${modulePath})`);
console.log(`${ruleCount - factsFailed} of ${ruleCount} rules' facts as the module and rule-render have them`);
process.exitCode = failed || factsFailed || ruleCount < 1 ? 1 : 0;
