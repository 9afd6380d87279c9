// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/device_scale.h"
#include "canvas/text_box_canvas.h"
#include "pixel_art.h"

namespace rechenstab {
namespace {

using test::kFill;

// The device pixels a real canvas changes when it sets the text on a solid fill, found by
// looking at them.
std::optional<PixelBox> PaintedBox(int width, int height, double scale, int pixelsPerInch, int x,
                                   int y, const char* text) {
    Image image(ToDevicePixels(width, scale), ToDevicePixels(height, scale));
    Canvas canvas(image, width, height, scale, pixelsPerInch);
    canvas.SetFont("Verdana", 9);
    canvas.SetBrushColor(kFill);
    canvas.TextOut(x, y, text);
    std::optional<PixelBox> box;
    for (int py = 0; py < image.Height(); ++py) {
        for (int px = 0; px < image.Width(); ++px) {
            if (image.Pixel(px, py) == kWhite)
                continue;
            const PixelBox pixel{px, py, px + 1, py + 1};
            box = box ? Union(*box, pixel) : pixel;
        }
    }
    return box;
}

TEST(TextBoxCanvas, NotesTheBoxARealCanvasPaintsAndNothingOffThePicture) {
    struct Case {
        const char* text;
        int x, y;
        int width, height;
        double scale;
        int pixelsPerInch;
    };
    const Case cases[] = {
        {"1,7", 3, 2, 40, 20, 1.0, 96},
        {"Skale D", 5, 4, 70, 25, 1.5, 96},
        {"9,5", 2, 1, 31, 17, 2.0, 96},
        {"1,8", 4, 3, 45, 27, 1.0, 144},
        // Partly off the left edge, and partly off the bottom-right corner: cut to the picture.
        {"10", -4, 3, 30, 20, 1.0, 96},
        {"10", 12, 12, 20, 16, 1.5, 96},
        // Wholly off: neither painted nor noted.
        {"2", 50, 3, 40, 20, 1.0, 96},
        {"2", 3, -30, 40, 20, 2.0, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.x << "," << c.y << ", scale "
                                        << c.scale << ", " << c.pixelsPerInch << " ppi");
        TextBoxCanvas canvas(c.width, c.height, c.scale, c.pixelsPerInch);
        canvas.SetFont("Verdana", 9);
        // The box is the text's cell even on a clear fill, where only its ink is painted.
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.TextOut(c.x, c.y, c.text);
        const std::optional<PixelBox> painted =
            PaintedBox(c.width, c.height, c.scale, c.pixelsPerInch, c.x, c.y, c.text);
        if (!painted) {
            EXPECT_TRUE(canvas.TextBoxes().empty());
            continue;
        }
        ASSERT_EQ(canvas.TextBoxes().size(), 1u);
        const PixelBox& noted = canvas.TextBoxes()[0];
        EXPECT_EQ(noted, *painted)
            << noted.left << "," << noted.top << " .. " << noted.right << "," << noted.bottom;
    }
}

}  // namespace
}  // namespace rechenstab
