// SPDX-License-Identifier: MIT
// Reads the PNGs rule-render writes (8-bit RGB or RGBA, not interlaced) into RGBA bytes, so
// that they compare byte for byte with the module's pictures.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

function paeth(left, up, upLeft) {
    const estimate = left + up - upLeft;
    const toLeft = Math.abs(estimate - left);
    const toUp = Math.abs(estimate - up);
    const toUpLeft = Math.abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

function unfilter(data, width, height, channels) {
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = data[y * (stride + 1)];
        const source = y * (stride + 1) + 1;
        const row = y * stride;
        for (let i = 0; i < stride; ++i) {
            const left = i >= channels ? rows[row + i - channels] : 0;
            const up = y > 0 ? rows[row - stride + i] : 0;
            const upLeft = y > 0 && i >= channels ? rows[row - stride + i - channels] : 0;
            const predictors = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)];
            if (filter >= predictors.length) throw new Error(`unknown PNG filter ${filter}`);
            rows[row + i] = (data[source + i] + predictors[filter]) & 0xff;
        }
    }
    return rows;
}

export function readPng(path) {
    const file = readFileSync(path);
    let offset = 8;
    let header;
    const compressed = [];
    while (offset < file.length) {
        const length = file.readUInt32BE(offset);
        const type = file.toString('latin1', offset + 4, offset + 8);
        const body = file.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') header = body;
        if (type === 'IDAT') compressed.push(body);
        offset += 12 + length;
    }
    const width = header.readUInt32BE(0);
    const height = header.readUInt32BE(4);
    const [depth, colorType, , , interlace] = header.subarray(8);
    if (depth !== 8 || (colorType !== 2 && colorType !== 6) || interlace !== 0)
        throw new Error(`${path}: only 8-bit RGB or RGBA PNGs without interlacing are read`);
    const channels = colorType === 6 ? 4 : 3;
    const rows = unfilter(inflateSync(Buffer.concat(compressed)), width, height, channels);
    const rgba = Buffer.alloc(width * height * 4, 0xff);
    for (let p = 0; p < width * height; ++p)
        rows.copy(rgba, 4 * p, channels * p, channels * p + channels);
    return { width, height, rgba };
}
