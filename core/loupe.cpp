// SPDX-License-Identifier: MIT
#include "core/loupe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/device_scale.h"
#include "core/extended.h"
#include "core/pixel_math.h"
#include "core/rule_description.h"
#include "core/scale_band.h"

namespace rechenstab {
namespace {

int Within(int magnification) {
    return std::clamp(magnification, kLeastLoupeMagnification, kGreatestLoupeMagnification);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// `first` moved so that `span` logical pixels from it lie within 0 .. size where they fit.
std::int64_t KeptInBox(std::int64_t first, double span, std::int64_t size) {
    const auto last = std::int64_t(std::floor(double(size) - span));
    return std::clamp<std::int64_t>(first, 0, std::max<std::int64_t>(last, 0));
}

// Rows left between what the strip shows whole and its edges.
constexpr std::int64_t kSpareRows = 2;

// A band's tick of n of its 120 units, or the place of the number set by it, in rows, rounded
// as the band rounds it (core/scale_band.cpp).
std::int64_t TickLength(const RuleMetrics& box, int n) {
    const auto unit = static_cast<Extended>(std::max<std::int64_t>(box.BandHeight, 0)) / 120;
    return RoundToPixel(double(unit * n));
}

// The em of the rule's texts in rows. A band hangs each of D's numbers 12 rows, the em at 96 ppi,
// above the tip of its tick and stands each of C's from the tip down; its glyphs end within the
// em.
std::int64_t Em(int pixelsPerInch) {
    return RoundToPixel(kRuleFontPoints * double(pixelsPerInch) / 72);
}

// From the edge, D's top row, down to the foot of its numbers, the lowest of which hang from the
// tips of ticks 96 units long.
std::int64_t RowsFromEdge(const RuleMetrics& box, int pixelsPerInch) {
    return TickLength(box, 96) - 12 + std::max<std::int64_t>(Em(pixelsPerInch), 12) + 1 +
           kSpareRows;
}

// C's tenth numbers stand 36 units up from their ticks' foot, two rows above the edge, and
// D's hang 36 units down, their em below their ticks' tips less the 12 rows a band allows.
std::int64_t CNumbersTop(const RuleMetrics& box) {
    return TickLength(box, 36) + 2;
}
std::int64_t DNumbersFoot(const RuleMetrics& box, int pixelsPerInch) {
    return TickLength(box, 36) - 12 + Em(pixelsPerInch);
}

// At the default magnification the strip shows C's tenth numbers whole above the edge, with
// rows to spare: the numbers nearest the edge, and C's short and tenth ticks below them.
std::int64_t RowsAboveEdge(const RuleMetrics& box) {
    return CNumbersTop(box) + kSpareRows;
}

// On a strip lower than LoupeHeight, which a low screen leaves, the numbers nearest the edge
// come first: C's and D's tenth numbers, centred in the `shown` rows.
std::int64_t RowsAboveEdgeOnALowStrip(const RuleMetrics& box, int pixelsPerInch, double shown) {
    const std::int64_t top = CNumbersTop(box);
    const std::int64_t foot = DNumbersFoot(box, pixelsPerInch);
    return top + std::int64_t(std::floor((shown - double(top + foot)) / 2));
}

}  // namespace

int LoupeHeight(const RuleMetrics& box, int pixelsPerInch) {
    return int(kDefaultLoupeMagnification *
               (RowsAboveEdge(box) + RowsFromEdge(box, pixelsPerInch)));
}

int FittingMagnification(int chosen, int stripHeight, const RuleMetrics& box, int pixelsPerInch) {
    return stripHeight >= LoupeHeight(box, pixelsPerInch) ? Within(chosen)
                                                          : kLeastLoupeMagnification;
}

int NumbersStripHeight(const RuleMetrics& box, int pixelsPerInch) {
    return int(kLeastLoupeMagnification *
               (CNumbersTop(box) + DNumbersFoot(box, pixelsPerInch) + 2 * kSpareRows));
}

int RuleHeightBesideLoupe(int width, int height, int pixelsPerInch, BandDivision division) {
    auto fits = [&](int box) {
        return box + LoupeHeight(RuleMetrics(width, box, division), pixelsPerInch) <= height;
    };
    // The strip never shrinks as the box grows: the boxes that fit are those up to the tallest,
    // which halving finds.
    int low = 0;
    int high = std::max(height, 0);
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

DevicePoint LoupeView::Origin() const {
    return {ToDevicePixels(Left, Scale), ToDevicePixels(Top, Scale)};
}

std::int64_t LoupeView::RuleX(std::int64_t loupeX) const {
    return Left + FloorDiv(loupeX, Magnification);
}

std::int64_t LoupeView::RuleY(std::int64_t loupeY) const {
    return Top + FloorDiv(loupeY, Magnification);
}

LoupeView PlaceLoupe(const RuleDescription& rule, const RuleMetrics& box, std::int64_t hairlineX,
                     double deviceScale, int pixelsPerInch, const LoupeStrip& strip) {
    LoupeView view;
    view.Width = std::max(strip.Width, 0);
    view.Height = std::max(strip.Height, 0);
    view.Magnification = Within(strip.Magnification);
    view.Scale = view.Magnification * deviceScale;
    // The hairline covers the logical column hairlineX, so its middle is half a pixel on.
    const double across = view.Width / view.Scale;
    view.Left = KeptInBox(std::int64_t(std::floor(double(hairlineX) + 0.5 - across / 2)), across,
                          box.Width);
    const std::int64_t slideMeetsStator = rule.SlideMeetsStator.On(box);
    // A strip of the loupe's own height is as many device rows as the canvas rounds it to.
    const std::int64_t above =
        view.Height < ToDevicePixels(LoupeHeight(box, pixelsPerInch), deviceScale)
            ? RowsAboveEdgeOnALowStrip(box, pixelsPerInch, view.Height / view.Scale)
            : RowsAboveEdge(box) * kDefaultLoupeMagnification / view.Magnification;
    view.Top = KeptInBox(slideMeetsStator - above, view.Height / view.Scale, box.Height);
    return view;
}

std::int64_t LoupeDragX(std::int64_t pressRuleX, std::int64_t pressLoupeX, std::int64_t loupeX,
                        int magnification) {
    // Toward zero, so that the part stays put until the mouse has gone a whole step either way.
    return pressRuleX + (loupeX - pressLoupeX) / Within(magnification);
}

int PageLoupeHeight(const RuleMetrics& box, int pixelsPerInch, double deviceScale,
                    double fittedScale, int magnification, double windowHeight) {
    const int own = LoupeHeight(box, pixelsPerInch);
    const int numbers =
        NumbersStripHeight(box, pixelsPerInch) * Within(magnification) / kLeastLoupeMagnification;
    // Halves up, as the pages have always rounded the window's share.
    const double share = windowHeight * kPageLoupeMostShare;
    const int most =
        share >= 1 ? int(std::min(std::round(share), double(std::numeric_limits<int>::max()))) : 1;
    return std::min(
        {ToDevicePixels(own, deviceScale),
         std::max(ToDevicePixels(own, fittedScale), ToDevicePixels(numbers, deviceScale)), most});
}

}  // namespace rechenstab
