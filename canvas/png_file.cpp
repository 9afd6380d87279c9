// SPDX-License-Identifier: MIT
#include "canvas/png_file.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace rechenstab {

namespace {

// Writes an image to disk as PNG through libpng. WritePng owns the file and its clean-up, while
// WriteRows owns the libpng structures and converts one row at a time into a three-byte buffer.
// Success needs both the encoding and the closing of the file to succeed.
constexpr double kMetresPerInch = 0.0254;

bool WriteRows(const Image& image, double pixelsPerInch, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Made before setjmp so that an error's longjmp skips no destructor.
    std::vector<png_byte> row(std::size_t(image.Width()) * 3);
    // libpng reports errors by jumping back here with a nonzero value, so any failure in the calls
    // below ends in this branch, which frees both structures.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(image.Width()), png_uint_32(image.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (pixelsPerInch > 0) {
        // 96 pixels per inch is 96 / 0.0254 = 3779.5, stored as 3780.
        const auto perMetre = png_uint_32(std::lround(pixelsPerInch / kMetresPerInch));
        png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    }
    png_write_info(png, info);
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint32_t* pixels = image.Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            // The cast keeps the low eight bits, so 0xFF336699 becomes the bytes 0x33, 0x66, 0x99.
            row[3 * std::size_t(x)] = png_byte(pixels[x] >> 16);
            row[3 * std::size_t(x) + 1] = png_byte(pixels[x] >> 8);
            row[3 * std::size_t(x) + 2] = png_byte(pixels[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const Image& image, const std::string& path, double pixelsPerInch) {
    if (image.Width() == 0 || image.Height() == 0)
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = WriteRows(image, pixelsPerInch, file);
    // Closing flushes buffered data and can fail on its own, and it must come before the removal
    // below.
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    std::remove(path.c_str());
    return false;
}

}  // namespace rechenstab
