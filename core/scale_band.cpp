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
    // The tick of `value` at x, with the number written at it for a listener.
    void DrawTick(int n, double x, double value, std::string_view text = {});
    void DrawTickLabel(int n, std::string_view text, double x);
    // A number centred over the tick of n units at x, just beyond its tip.
    void DrawAtTip(int n, std::string_view text, double x);
    void DrawName();
    void DrawIndexNumbers();
    void DrawGraduation();
    std::string_view IndexText(bool right) const;
    double IndexValue(double fraction) const {
        return scale_.NumberingBase() + scale_.ValueAt(fraction);
    }
    // The em in logical pixels, which the canvas sets at the screen's pixel density.
    std::int64_t Em() const {
        return std::int64_t(std::lround(canvas_.FontPixelSize() / canvas_.Scale()));
    }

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
    DrawTick(80, double(a_ + kLeftIndex), IndexValue(0), IndexText(false));
    DrawTick(80, double(rightIndex_), IndexValue(1), IndexText(true));

    canvas_.SetBrushStyle(BrushStyle::Clear);
    canvas_.SetTextColor(scale_.NumberColor());
    if (scale_.NameAtLeftEnd())
        DrawName();
    else
        DrawTickLabel(115, Text("ScaleName", {{"scale", scale_.Name()}}), double(a_ + 46));
    DrawIndexNumbers();
    DrawGraduation();
    canvas_.SetTextColor(kBlack);
}

std::string_view BandPainter::IndexText(bool right) const {
    for (const IndexNumber& number : scale_.IndexNumbers()) {
        if (number.AtRightIndex == right)
            return number.Text;
    }
    return {};
}

// Centred in the margin left of the left index, or flush against the index where the margin is
// too narrow for the letters; down the band just clear of the number at the left index, which
// leaves the letters about halfway.
void BandPainter::DrawName() {
    const double width = canvas_.TextWidth(scale_.Name());
    constexpr double kFirst = kBodyLeft + 1;
    constexpr double kLast = kLeftIndex - 2;
    const double left = width <= kLast - kFirst ? (kFirst + kLast - width) / 2 : kLast - width;
    // The character cell is about a sixth taller than the em.
    const std::int64_t cell = Em() + Em() / 6;
    const std::int64_t tip = TickLength(80);
    const std::int64_t top = hanging_ ? Y(tip) - 1 - cell : Y(h_ - tip) - Em() + cell + 1;
    canvas_.TextOut(RoundToPixel(double(a_) + left), ToCanvas(top), scale_.Name());
}

void BandPainter::DrawIndexNumbers() {
    for (const IndexNumber& number : scale_.IndexNumbers()) {
        if (scale_.NumbersAtTips())
            DrawAtTip(80, number.Text,
                      number.AtRightIndex ? double(rightIndex_) : double(a_ + kLeftIndex));
        else
            DrawTickLabel(98, number.Text,
                          number.AtRightIndex ? double(rightIndex_ - 10) : double(a_ + 36));
    }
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

void BandPainter::DrawTick(int n, double x, double value, std::string_view text) {
    const int column = Column(x);
    const std::int64_t t = TickLength(n);
    const std::int64_t from = hanging_ ? y_ : Y(h_);
    const std::int64_t to = hanging_ ? Y(t) : Y(h_ - t);
    canvas_.Line(column, ToCanvas(from), column, ToCanvas(to));
    if (!band_.Ticks)
        return;
    // A line covers its first row and stops just before its last.
    const std::int64_t top = to > from ? from : to + 1;
    const std::int64_t bottom = to > from ? to - 1 : to < from ? from : from - 1;
    (*band_.Ticks)({scale_.Name(), value, column, top, bottom, text});
}

void BandPainter::DrawAtTip(int n, std::string_view text, double x) {
    const std::int64_t t = TickLength(n);
    const std::int64_t top = hanging_ ? Y(t) : Y(h_ - t) - Em();
    canvas_.TextOut(Column(x - canvas_.TextWidth(text) / 2), ToCanvas(top), text);
}

void BandPainter::DrawTickLabel(int n, std::string_view text, double x) {
    // The 12 is the font's cell in pixels at 96 ppi, not tick units: hanging texts sit under
    // their tick's tip.
    const std::int64_t t = TickLength(n);
    // For BandHeight 120 and n = 96 the text's top is at y + 84 when hanging and y + 24 when
    // standing.
    const std::int64_t top = hanging_ ? Y(t - 12) : Y(h_ - t);
    // The text's own x is folded, not its tick's, so near the right index a tick can wrap while
    // its label, a few pixels further left, does not.
    canvas_.TextOut(Column(x), ToCanvas(top), text);
}

void BandPainter::DrawGraduation() {
    const Graduation& runs = scale_.Ticks();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TickRun& run = runs[r];
        const std::vector<Extended>& fractions = scale_.TickFractions(r);
        for (int n = run.First, i = 0; n <= run.Last; n += run.Step, ++i) {
            const Extended offset = fractions[std::size_t(i)] * s_;
            const double x = At(kLeftIndex, offset);
            const double value = scale_.TickNumber(run, n);
            if (!run.Numbers) {
                DrawTick(run.Length, x, value);
                continue;
            }
            const std::string number = FormatNumber(value, 1, run.Numbers->Decimals);
            DrawTick(run.Length, x, value, number);
            if (scale_.NumbersAtTips())
                DrawAtTip(run.Length, number, x);
            else
                DrawTickLabel(run.Numbers->Units, number,
                              At(kLeftIndex + run.Numbers->Left, offset));
        }
    }
    for (const GaugeMark& mark : scale_.Marks()) {
        const Extended offset = scale_.Fraction(mark.Value) * s_;
        const double x = At(kLeftIndex, offset);
        DrawTick(mark.Length, x, double(mark.Value), mark.Text);
        if (scale_.NumbersAtTips())
            DrawAtTip(mark.Length, mark.Text, x);
        else
            DrawTickLabel(mark.Length + 16, mark.Text, At(kLeftIndex + 2, offset));
    }
}

}  // namespace

void DrawScaleBand(Canvas& canvas, const Scale& scale, const BandSettings& band, int a, int y) {
    BandPainter(canvas, scale, band, a, y).Paint();
}

}  // namespace rechenstab
