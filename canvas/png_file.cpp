// SPDX-License-Identifier: MIT
#include "canvas/png_file.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace rechenstab {

namespace {

// Writes an image to disk as PNG through libpng. WritePng owns the file and its clean-up, while
// WriteRows owns the libpng structures and converts one row at a time into a three-byte buffer.
// Success needs both the encoding and the closing of the file to succeed.
constexpr double kMetresPerInch = 0.0254;

// Where the rows go, and the first error the system reported while they went there.
struct Sink {
    std::FILE* file;
    int error = 0;
};

void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, sink->file) != length) {
        sink->error = errno ? errno : EIO;
        png_error(png, "write failed");
    }
}

void FlushData(png_structp png) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    if (std::fflush(sink->file) != 0) {
        sink->error = errno ? errno : EIO;
        png_error(png, "write failed");
    }
}

// Keeps libpng from printing its own lines: the caller reports the error once.
void SilentError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void SilentWarning(png_structp, png_const_charp) {}

// `fillRow(y, row)` turns row y into `channels` bytes a pixel. Empty when the rows reached the
// file's buffer, else why not.
template <typename FillRow>
std::string WriteRows(int width, int height, int channels, double pixelsPerInch, Sink& sink,
                      const FillRow& fillRow) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, SilentError, SilentWarning);
    if (!png)
        return std::strerror(ENOMEM);
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::strerror(ENOMEM);
    }
    // Made before setjmp so that an error's longjmp skips no destructor.
    std::vector<png_byte> row(std::size_t(width) * std::size_t(channels));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return sink.error ? std::strerror(sink.error) : "the PNG library failed";
    }
    png_set_write_fn(png, &sink, WriteData, FlushData);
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
    return "";
}

// How far a file must get before it counts as written.
enum class Reach { System, Disk };

// Writes and closes `file`; empty when every byte reached the system (or, for Disk, the disk),
// else why not.
template <typename FillRow>
std::string WriteAndClose(std::FILE* file, Reach reach, int width, int height, int channels,
                          double pixelsPerInch, const FillRow& fillRow) {
    Sink sink{file};
    std::string error = WriteRows(width, height, channels, pixelsPerInch, sink, fillRow);
    if (error.empty() && std::fflush(file) != 0)
        error = std::strerror(errno);
    if (error.empty() && reach == Reach::Disk && fsync(fileno(file)) != 0)
        error = std::strerror(errno);
    if (std::fclose(file) != 0 && error.empty())
        error = std::strerror(errno);
    return error;
}

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The open file descriptor a path names (/dev/stdout, /dev/fd/3, /proc/self/fd/3), or -1. It
// is written to as it stands: opened anew it would start over at the file's beginning, and
// replaced, the descriptor would be left on a file no longer there.
int NamedDescriptor(const std::string& path) {
    if (path == "/dev/stdin")
        return 0;
    if (path == "/dev/stdout")
        return 1;
    if (path == "/dev/stderr")
        return 2;
    for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.starts_with(prefix))
            continue;
        int fd = -1;
        const char* end = path.data() + path.size();
        const auto [ptr, ec] = std::from_chars(path.data() + prefix.size(), end, fd);
        return ec == std::errc() && ptr == end ? fd : -1;
    }
    return -1;
}

// The mode a file made by fopen would get: what the umask leaves of rw-rw-rw-.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

template <typename FillRow>
std::string WriteFile(int width, int height, int channels, double pixelsPerInch,
                      const std::string& path, const FillRow& fillRow) {
    if (width == 0 || height == 0)
        return "the image is empty";
    if (const int named = NamedDescriptor(path); named >= 0) {
        const int fd = dup(named);
        std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "wb");
        if (!file) {
            const int error = errno;
            if (fd >= 0)
                close(fd);
            return std::strerror(error);
        }
        return WriteAndClose(file, Reach::System, width, height, channels, pixelsPerInch, fillRow);
    }
    std::string target = path;
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // The link stays; the file it names is replaced. A dangling link is replaced itself.
        if (char* resolved = realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    const bool exists = stat(target.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        std::FILE* file = std::fopen(target.c_str(), "wb");
        if (!file)
            return std::strerror(errno);
        return WriteAndClose(file, Reach::System, width, height, channels, pixelsPerInch, fillRow);
    }
    std::string temporary = Folder(target) + "/." + BaseName(target) + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return std::strerror(errno);
    // mkstemp makes the file for its owner alone; it takes the mode of the file it replaces.
    fchmod(fd, exists ? status.st_mode & 07777 : NewFileMode());
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        close(fd);
        unlink(temporary.c_str());
        return std::strerror(error);
    }
    // On the disk before the rename, so that a crash leaves the old file or the new one whole.
    std::string error =
        WriteAndClose(file, Reach::Disk, width, height, channels, pixelsPerInch, fillRow);
    if (error.empty() && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = std::strerror(errno);
    if (!error.empty())
        unlink(temporary.c_str());
    return error;
}

}  // namespace

PngWritten WritePng(const Image& image, const std::string& path, double pixelsPerInch) {
    return {
        WriteFile(image.Width(), image.Height(), 3, pixelsPerInch, path, [&](int y, png_byte* row) {
            const std::uint32_t* pixels = image.Row(y);
            for (int x = 0; x < image.Width(); ++x) {
                *row++ = png_byte(pixels[x] >> 16);
                *row++ = png_byte(pixels[x] >> 8);
                *row++ = png_byte(pixels[x]);
            }
        })};
}

PngWritten WritePng(const ArgbImage& image, const std::string& path) {
    return {WriteFile(image.Width, image.Height, 4, 0, path, [&](int y, png_byte* row) {
        for (int x = 0; x < image.Width; ++x) {
            const std::uint32_t pixel = image.At(x, y);
            *row++ = png_byte(pixel >> 16);
            *row++ = png_byte(pixel >> 8);
            *row++ = png_byte(pixel);
            *row++ = png_byte(pixel >> 24);
        }
    })};
}

}  // namespace rechenstab
