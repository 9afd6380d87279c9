// SPDX-License-Identifier: MIT
#include "core/scale_band.h"
#include "core/extended.h"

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
    BandPainter(Canvas& canvas, const Scale& scale, const BandSettings& band, int a, int y)
        : band_(band),
          scale_(scale.DrawnAt(ScaleLengthOf(band.RuleLength))),
          canvas_(canvas),
          a_(a),
          y_(y),
          h_(band.BandHeight),
          s_(ScaleLengthOf(band.RuleLength)),
          rightIndex_(std::int64_t{a} + band.RuleLength),
          foldShift_(scale_.FoldShift(s_)),
          hanging_(scale_.Direction() == TickDirection::Hanging),
          tickUnit_(static_cast<Extended>(band.BandHeight) / 120) {}

    void Paint();

private:
    void DrawBody();
    void DrawTick(int n, double x);
    void DrawTickLabel(int n, std::string_view text, double x);
    void DrawGraduation();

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
        if (foldShift_ == 0)
            return RoundToPixel(x);
        if (x + foldShift_ > double(rightIndex_))
            x -= double(s_);
        return RoundToPixel(x + foldShift_);
    }
    // x of a value standing `offset` pixels right of the left index, or of the text at `shift`.
    double At(int shift, Extended offset) const { return double(a_ + shift + offset); }
    std::int64_t Y(std::int64_t dy) const { return std::int64_t{y_} + dy; }

    const BandSettings& band_;
    const Scale& scale_;
    Canvas& canvas_;
    std::int64_t a_;
    int y_;
    std::int64_t h_;
    std::int64_t s_;
    std::int64_t rightIndex_;
    int foldShift_;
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
    if (scale_.NameAtLeftEnd())
        DrawTickLabel(60, scale_.Name(), double(a_ + kBodyLeft + 1));
    else
        DrawTickLabel(115, Text("ScaleName", {{"scale", scale_.Name()}}), double(a_ + 46));
    for (const IndexNumber& number : scale_.IndexNumbers())
        DrawTickLabel(98, number.Text,
                      number.AtRightIndex ? double(rightIndex_ - 10) : double(a_ + 36));
    DrawGraduation();
}

void BandPainter::DrawBody() {
    if (band_.SkipBody)
        return;
    const bool tall = band_.SlideBodySpansTwoBands && canvas_.BrushColor() == SlideColor;
    const std::int64_t bands = tall ? 2 : band_.BodyBands;
    const std::int64_t bottom = Y(bands * h_ + 2);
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

void BandPainter::DrawGraduation() {
    const Graduation& runs = scale_.Ticks();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TickRun& run = runs[r];
        const std::vector<Extended>& fractions = scale_.TickFractions(r);
        for (int n = run.First, i = 0; n <= run.Last; n += run.Step, ++i) {
            const Extended offset = fractions[std::size_t(i)] * s_;
            DrawTick(run.Length, At(kLeftIndex, offset));
            if (run.Numbers)
                DrawTickLabel(run.Numbers->Units,
                              FormatNumber(scale_.TickNumber(run, n), 1, run.Numbers->Decimals),
                              At(kLeftIndex + run.Numbers->Left, offset));
        }
    }
    for (const GaugeMark& mark : scale_.Marks()) {
        const Extended offset = scale_.Fraction(mark.Value) * s_;
        DrawTick(mark.Length, At(kLeftIndex, offset));
        DrawTickLabel(mark.Length + 16, mark.Text, At(kLeftIndex + 2, offset));
    }
}

}  // namespace

void DrawScaleBand(Canvas& canvas, const Scale& scale, const BandSettings& band, int a, int y) {
    BandPainter(canvas, scale, band, a, y).Paint();
}

}  // namespace rechenstab
