// SPDX-License-Identifier: MIT
#include "core/scale_band.h"
#include "core/extended.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/pixel_math.h"
#include "core/rule_colors.h"
#include "core/rule_metrics.h"

namespace rechenstab {
namespace {

// Draws the parts of one band; every position is a floating-point x that the fold rule and
// half-to-even rounding turn into a pixel column.
class BandPainter {
public:
    BandPainter(Canvas& canvas, const BandSettings& band, int a, int y, bool hanging)
        : band_(band),
          canvas_(canvas),
          a_(a),
          y_(y),
          h_(band.BandHeight),
          s_(ScaleLengthOf(band.RuleLength)),
          rightIndex_(std::int64_t{a} + band.RuleLength),
          hanging_(hanging),
          tickUnit_(static_cast<Extended>(band.BandHeight) / 120) {}

    void Paint();

private:
    void DrawBody();
    void DrawTick(int n, double x);
    void DrawTickLabel(int n, std::string_view text, double x);
    void DrawLogarithmicTable();
    void DrawLinearTable();

    // n tick units in pixels: h/120 first, then times n. Ticks come in runs of one length, so
    // the last length is kept.
    int TickLength(int n) {
        if (n != lastTickUnits_) {
            lastTickUnits_ = n;
            lastTickLength_ = RoundToPixel(double(tickUnit_ * n));
        }
        return lastTickLength_;
    }
    // Column of an element whose unfolded position is x.
    int Column(double x) const {
        if (band_.FoldShift == 0)
            return RoundToPixel(x);
        if (x + band_.FoldShift > double(rightIndex_))
            x -= double(s_);
        return RoundToPixel(x + band_.FoldShift);
    }
    // x of a value standing `offset` pixels right of the left index, or of the text at `shift`.
    double At(int shift, Extended offset) const { return double(a_ + shift + offset); }
    std::int64_t Y(std::int64_t dy) const { return std::int64_t{y_} + dy; }

    const BandSettings& band_;
    Canvas& canvas_;
    std::int64_t a_;
    int y_;
    std::int64_t h_;
    std::int64_t s_;
    std::int64_t rightIndex_;
    bool hanging_;
    Extended tickUnit_;
    int lastTickUnits_ = -1;
    int lastTickLength_ = 0;
};

void BandPainter::Paint() {
    canvas_.SetFont(kDefaultFontFamily, kRuleFontPoints);
    canvas_.SetPenColor(OutlineColor);
    DrawBody();

    canvas_.SetPenColor(TickColor);
    DrawTick(80, double(a_ + kLeftIndex));
    DrawTick(80, double(rightIndex_));

    canvas_.SetBrushStyle(BrushStyle::Clear);
    const bool folded = band_.FoldShift != 0;
    const char* letters = hanging_ ? (folded ? "DF" : "D") : (folded ? "CF" : "C");
    DrawTickLabel(115, Text("ScaleName", {{"scale", letters}}), double(a_ + 46));

    if (band_.Mode == ScaleMode::Logarithmic) {
        if (!folded)
            DrawTickLabel(98, "10", double(rightIndex_ - 10));
        DrawTickLabel(98, "1", double(a_ + 36));
        DrawLogarithmicTable();
    } else {
        DrawTickLabel(98, std::to_string(band_.NumberingBase), double(a_ + 36));
        DrawTickLabel(98, std::to_string(band_.NumberingBase + 10), double(rightIndex_ - 10));
        DrawLinearTable();
    }
}

void BandPainter::DrawBody() {
    if (band_.SkipBody)
        return;
    const bool tall = band_.SlideBodySpansTwoBands && canvas_.BrushColor() == SlideColor;
    const std::int64_t bottom = Y(tall ? 2 * std::int64_t{h_} + 2 : std::int64_t{h_} + 2);
    canvas_.RoundRect(ToCanvas(a_ + kBodyLeft), y_, ToCanvas(rightIndex_ + kBodyLeft),
                      ToCanvas(bottom), 10, 10);
}

void BandPainter::DrawTick(int n, double x) {
    const int column = Column(x);
    const std::int64_t t = TickLength(n);
    if (hanging_)
        canvas_.Line(column, y_, column, ToCanvas(Y(t)));
    else
        canvas_.Line(column, ToCanvas(Y(h_)), column, ToCanvas(Y(h_ - t)));
}

void BandPainter::DrawTickLabel(int n, std::string_view text, double x) {
    // The 12 is the font's cell in pixels at 96 ppi, not tick units: hanging texts sit under
    // their tick's tip.
    const std::int64_t t = TickLength(n);
    const std::int64_t top = hanging_ ? Y(t - 12) : Y(h_ - t);
    canvas_.TextOut(Column(x), ToCanvas(top), text);
}

// log10 of every value of the logarithmic table, in the table's order; the same for every band
// and every paint, so worked out once.
struct LogarithmTable {
    std::vector<Extended> hundredths, fiftieths, twentieths, tenths, units, halves;

    LogarithmTable() {
        const Extended ln10 = std::log(10.0L);
        auto log10 = [&](double v) { return std::log(static_cast<Extended>(v)) / ln10; };
        for (int i = 101; i <= 149; ++i)
            hundredths.push_back(log10(i / 100.0));
        for (int i = 76; i <= 149; ++i)
            fiftieths.push_back(log10(i / 50.0));
        for (int i = 61; i <= 199; ++i)
            twentieths.push_back(log10(i / 20.0));
        for (int i = 11; i <= 99; ++i)
            tenths.push_back(log10(i / 10.0));
        for (int i = 2; i <= 9; ++i)
            units.push_back(log10(i));
        for (int i = 1; i <= 9; ++i)
            halves.push_back(log10(i + 0.5));
    }
};

void BandPainter::DrawLogarithmicTable() {
    static const LogarithmTable logs;
    auto offset = [&](Extended log10) { return log10 * s_; };

    for (Extended l : logs.hundredths)
        DrawTick(10, At(kLeftIndex, offset(l)));
    for (Extended l : logs.fiftieths)
        DrawTick(10, At(kLeftIndex, offset(l)));
    for (Extended l : logs.twentieths)
        DrawTick(10, At(kLeftIndex, offset(l)));
    for (int i = 11; i <= 99; ++i) {
        const Extended o = offset(logs.tenths[i - 11]);
        DrawTick(20, At(kLeftIndex, o));
        if (i < 20 && i != 15)
            DrawTickLabel(36, FormatNumber(i / 10.0, 1, 1), At(30, o));
    }
    for (int i = 2; i <= 9; ++i) {
        const Extended o = offset(logs.units[i - 2]);
        DrawTick(80, At(kLeftIndex, o));
        DrawTickLabel(96, FormatNumber(i, 1, 0), At(37, o));
    }
    for (int i = 1; i <= 9; ++i) {
        const Extended o = offset(logs.halves[i - 1]);
        DrawTick(50, At(kLeftIndex, o));
        DrawTickLabel(68, FormatNumber(i + 0.5, 1, 1), At(30, o));
    }
}

void BandPainter::DrawLinearTable() {
    const Extended s = s_;
    const int base = band_.NumberingBase;
    for (int i = 1; i <= 199; ++i)
        DrawTick(10, At(kLeftIndex, static_cast<Extended>(i) / 20 / 10 * s));
    for (int i = 1; i <= 99; ++i)
        DrawTick(20, At(kLeftIndex, static_cast<Extended>(i) / 10 / 10 * s));
    for (int i = 1; i <= 9; ++i) {
        const Extended offset = static_cast<Extended>(i) / 10 * s;
        DrawTick(80, At(kLeftIndex, offset));
        DrawTickLabel(96, FormatNumber(base + i, 1, 0), At(37, offset));
    }
    for (int i = 1; i <= 10; ++i) {
        const Extended offset = (i - 0.5L) / 10 * s;
        DrawTick(50, At(kLeftIndex, offset));
        DrawTickLabel(68, FormatNumber(base + i - 0.5, 1, 1), At(30, offset));
    }
}

}  // namespace

void DrawScaleBand(Canvas& canvas, const BandSettings& band, int a, int y, bool HangingTicks) {
    BandPainter(canvas, band, a, y, HangingTicks).Paint();
}

}  // namespace rechenstab
