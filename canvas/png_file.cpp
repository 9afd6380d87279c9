// SPDX-License-Identifier: MIT
#include "canvas/png_file.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace rechenstab {

namespace {

constexpr double kMetresPerInch = 0.0254;

// `fillRow(y, row)` turns row y into `channels` bytes a pixel.
template <typename FillRow>
bool WriteRows(int width, int height, int channels, double pixelsPerInch, std::FILE* file,
               const FillRow& fillRow) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Made before setjmp so that an error's longjmp skips no destructor.
    std::vector<png_byte> row(std::size_t(width) * std::size_t(channels));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (pixelsPerInch > 0) {
        const auto perMetre = png_uint_32(std::lround(pixelsPerInch / kMetresPerInch));
        png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    }
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        fillRow(y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

template <typename FillRow>
bool WriteFile(int width, int height, int channels, double pixelsPerInch, const std::string& path,
               const FillRow& fillRow) {
    if (width == 0 || height == 0)
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = WriteRows(width, height, channels, pixelsPerInch, file, fillRow);
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    std::remove(path.c_str());
    return false;
}

}  // namespace

bool WritePng(const Image& image, const std::string& path, double pixelsPerInch) {
    return WriteFile(image.Width(), image.Height(), 3, pixelsPerInch, path,
                     [&](int y, png_byte* row) {
                         const std::uint32_t* pixels = image.Row(y);
                         for (int x = 0; x < image.Width(); ++x) {
                             *row++ = png_byte(pixels[x] >> 16);
                             *row++ = png_byte(pixels[x] >> 8);
                             *row++ = png_byte(pixels[x]);
                         }
                     });
}

bool WritePng(const ArgbImage& image, const std::string& path) {
    return WriteFile(image.Width, image.Height, 4, 0, path, [&](int y, png_byte* row) {
        for (int x = 0; x < image.Width; ++x) {
            const std::uint32_t pixel = image.At(x, y);
            *row++ = png_byte(pixel >> 16);
            *row++ = png_byte(pixel >> 8);
            *row++ = png_byte(pixel);
            *row++ = png_byte(pixel >> 24);
        }
    });
}

}  // namespace rechenstab
