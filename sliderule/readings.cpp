// SPDX-License-Identifier: MIT
#include "sliderule/readings.h"

#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "core/pixel_math.h"
#include "core/scales.h"

namespace rechenstab {
namespace {

// One step of decade normalisation each way; a value two decades off stays off by one.
double Normalise(double v) {
    // Both 1 and 10 stay as they are: 0.5 becomes 5, 12.5 becomes 1.25, and 0.05 only reaches 0.5.
    if (v < 1)
        v *= 10;
    if (v > 10)
        v /= 10;
    return v;
}

// Pixels from D's left index to the hairline.
std::int32_t HairlineFromLeftIndex(const DragState& drag) {
    // Summed in 64 bits, so that an extreme cursor position wraps to 32 bits in a defined way
    // instead of overflowing.
    return WrapToInt32(std::int64_t{drag.CursorX} + kHairlineFromCursor - kLeftIndex);
}

std::string Reading(double v) {
    return std::isfinite(v) ? FormatNumber(v, 1, 2) : Text("NoReading");
}

void WriteLogarithmic(ReadingsGrid& readings, const DragState& drag, std::int32_t s) {
    const Scale& c = ScaleC(ScaleMode::Logarithmic);
    const Scale& d = ScaleD(ScaleMode::Logarithmic);
    // The slide's offset is where C's 1 stands on D. With it over D's 2, v is 2 and the cell for
    // D's 1 gets 10 / 2 = 5; at v = 1 it gets 10.
    double v = Normalise(d.ValueAt(double(drag.SlideOffset) / s));
    readings.SetCell(2, 2, "1");
    readings.SetCell(2, 1, Reading(v));
    readings.SetCell(1, 1, "1");
    // Tested before dividing, since 10 divided by an infinite v is 0, which would pass as a
    // reading.
    readings.SetCell(1, 2, std::isfinite(v) ? Reading(Normalise(10 / v)) : Text("NoReading"));
    const std::int32_t hairline = HairlineFromLeftIndex(drag);
    readings.SetCell(2, 3, Reading(Normalise(d.ValueAtPixels(hairline, s))));
    // C moves with the slide, so its offset comes off the hairline's distance first.
    readings.SetCell(1, 3,
                     Reading(Normalise(c.ValueAtPixels(
                         WrapToInt32(std::int64_t{hairline} - drag.SlideOffset), s))));
}

// Ten units per scale length; a negative reading belongs to the copy one scale length away.
double LinearReading(const Scale& scale, std::int32_t pixels, std::int32_t s) {
    const double v = scale.ValueAtPixels(pixels, s);
    // One scale length is added at most: -3 reads 7, but -12 reads -2.
    return v < 0 ? v + 10 : v;
}

void WriteLinear(ReadingsGrid& readings, const DragState& drag, std::int32_t s) {
    const Scale& c = ScaleC(ScaleMode::Linear);
    const Scale& d = ScaleD(ScaleMode::Linear);
    const double v = LinearReading(d, drag.SlideOffset, s);
    readings.SetCell(2, 2, "0");
    readings.SetCell(2, 1, Reading(v));
    readings.SetCell(1, 1, "0");
    // Zero to zero: with C's 0 over D's 3, D's 0 stands under C's 7.
    readings.SetCell(1, 2, Reading(10 - v));
    const std::int32_t hairline = HairlineFromLeftIndex(drag);
    readings.SetCell(2, 3, Reading(LinearReading(d, hairline, s)));
    readings.SetCell(
        1, 3, Reading(LinearReading(c, WrapToInt32(std::int64_t{hairline} - drag.SlideOffset), s)));
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text != Text("NoReading");
}

// a · b = c or a+b = c from the texts the grid shows, c carried up where the result had to be
// read on the lower rule's continuation of the stator.
std::string TaskLine(const ReadingsGrid& readings, ScaleMode mode) {
    // a is D under C's left end, b is C under the hairline and c is D under the hairline.
    const std::string first = readings.Cell(2, 1);
    const std::string second = readings.Cell(1, 3);
    const std::string result = readings.Cell(2, 3);
    if (!IsNumber(first) || !IsNumber(second) || !IsNumber(result))
        return Text("NoReading");
    // Worked out from the displayed texts, so the carry is decided by the same rounded numbers the
    // reader sees.
    const Extended a = NumberTextToValue(first);
    const Extended b = NumberTextToValue(second);
    double c = NumberTextToValue(result);
    const bool log = mode == ScaleMode::Logarithmic;
    // For 4 · 5 the hairline reads 2 on D; the product 20 is over 10, so c becomes 20.
    if (log && a * b > 10)
        c = 10 * c;
    // For 7 + 5 it reads 2, and the sum 12 makes c 12. A sum of exactly 10 is not carried.
    if (!log && a + b > 10)
        c = c + 10;
    return Text(log ? "ProductLine" : "SumLine",
                {{"a", first}, {"b", second}, {"result", FormatNumber(c, 1, 2)}});
}

}  // namespace

// These three titles are the same in both scale kinds, unlike the row labels below.
void WriteReadingsHeaders(ReadingsGrid& readings) {
    readings.SetCell(1, 0, Text("UpperScaleHeader"));
    readings.SetCell(2, 0, Text("LowerScaleHeader"));
    readings.SetCell(0, 3, Text("CursorRowHeader"));
}

void WriteRowLabels(ReadingsGrid& readings, ScaleMode mode) {
    const bool log = mode == ScaleMode::Logarithmic;
    readings.SetCell(0, 1, Text(log ? "UpperUnitRowHeader" : "UpperZeroRowHeader"));
    readings.SetCell(0, 2, Text(log ? "LowerUnitRowHeader" : "LowerZeroRowHeader"));
}

void WriteReadings(ReadingsGrid& readings, ScaleMode mode, const DragState& drag,
                   const RuleMetrics& box) {
    // The fraction is cut off, so a length under 1 counts as 0 and is caught before it is divided
    // by.
    const auto scaleLength = std::int32_t(box.ScaleLength);
    if (scaleLength <= 0) {
        // Overwrites the six value cells so that no reading from an earlier size stays; titles and
        // row labels are left alone.
        for (int row = 1; row <= 3; ++row) {
            readings.SetCell(1, row, Text("NoReading"));
            readings.SetCell(2, row, Text("NoReading"));
        }
        readings.SetTaskLine(Text("NoReading"));
        return;
    }
    if (mode == ScaleMode::Logarithmic)
        WriteLogarithmic(readings, drag, scaleLength);
    else
        WriteLinear(readings, drag, scaleLength);
    // Must come last, as the task line is built from the cells just written.
    readings.SetTaskLine(TaskLine(readings, mode));
}

}  // namespace rechenstab
