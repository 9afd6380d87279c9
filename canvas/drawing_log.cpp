// SPDX-License-Identifier: MIT
#include "canvas/drawing_log.h"

#include <utility>
#include <variant>

#include "canvas/image.h"

namespace rechenstab {

namespace {

// Whether the region reaches an edge of `area` beyond which the picture goes on.
bool ReachesOut(const std::vector<PixelRun>& region, const PixelBox& area,
                const PixelBox& picture) {
    for (const PixelRun& run : region) {
        if ((run.left == area.left && area.left > picture.left) ||
            (run.right == area.right - 1 && area.right < picture.right) ||
            (run.y == area.top && area.top > picture.top) ||
            (run.y == area.bottom - 1 && area.bottom < picture.bottom))
            return true;
    }
    return false;
}

}  // namespace

void DrawingLog::Draw(PixelView view, Drawing drawing) {
    const PixelBox bounds = Bounds(drawing);
    if (!Intersection(bounds, view.Box()).Empty())
        Paint(view, drawing);
    entries_.push_back({std::move(drawing), bounds});
}

Color DrawingLog::PixelAt(std::int64_t x, std::int64_t y) const {
    Image pixel(1, 1);
    Replay(PixelView(pixel, {x, y}, picture_), 0);
    return *pixel.Pixel(0, 0);
}

std::size_t DrawingLog::FirstThatMayLeave(Color border) const {
    // On white, or where a text may have darkened or tinted the colours below it into the
    // border, the border depends on everything drawn.
    if (((border ^ kWhite) & 0xFFFFFFu) == 0 || DarkeningMayGive(border))
        return 0;
    for (const Entry& entry : entries_) {
        const auto* text = std::get_if<TextDrawing>(&entry.drawing);
        if (text && text->color != kBlack && TextMayGive(text->color, border))
            return 0;
    }
    std::size_t first = 0;
    while (first < entries_.size() && !MayLeave(entries_[first].drawing, border))
        ++first;
    return first;
}

std::vector<PixelRun> DrawingLog::BorderedRegion(std::int64_t x, std::int64_t y,
                                                 Color border) const {
    if (!picture_.Contains(x, y))
        return {};
    // No pixel has the border colour before drawing `from`, and from there on every drawing
    // gives a pixel the border colour on a white image exactly where it does on the picture. So
    // the region found on a white image that gets only those drawings is the picture's wherever
    // it stays off the image's edge. It is sought a pixel around those drawings first, which
    // suffices when they enclose it, and on the whole picture only when it reaches out.
    const std::size_t from = FirstThatMayLeave(border);
    PixelBox reach{x, y, x + 1, y + 1};
    for (std::size_t i = from; i < entries_.size(); ++i)
        reach = Union(reach, entries_[i].bounds);
    PixelBox area =
        Intersection({reach.left - 1, reach.top - 1, reach.right + 1, reach.bottom + 1}, picture_);
    for (;;) {
        Image scratch(int(area.right - area.left), int(area.bottom - area.top));
        const PixelView view(scratch, {area.left, area.top}, area);
        Replay(view, from);
        std::vector<PixelRun> region = rechenstab::BorderedRegion(view, x, y, border);
        if (area == picture_ || !ReachesOut(region, area, picture_))
            return region;
        area = picture_;
    }
}

void DrawingLog::Replay(PixelView view, std::size_t from) const {
    const PixelBox box = view.Box();
    for (std::size_t i = from; i < entries_.size(); ++i) {
        if (!Intersection(entries_[i].bounds, box).Empty())
            Paint(view, entries_[i].drawing);
    }
}

}  // namespace rechenstab
