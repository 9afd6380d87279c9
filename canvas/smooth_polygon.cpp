// SPDX-License-Identifier: MIT
#include "canvas/smooth_polygon.h"

#include <algorithm>
#include <cmath>

namespace rechenstab {
namespace {

// 16 × 16 samples: 256 steps of coverage, as many as an 8-bit alpha holds.
constexpr int kSamplesPerSide = 16;

// One side of the polygon, with its length worked out once because samples by the hundred divide
// by it. Two equal neighbouring vertices give length 0, which has to be tested before dividing.
struct Edge {
    PointF from;
    PointF to;
    double length = 0;
};

// Twice the signed area of the triangle a, b, p: the sign tells on which side of the line through
// a and b the point lies, and 0 puts it on that line.
double Cross(PointF a, PointF b, PointF p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Takes either sign, because the bevels come in both windings; points on the border count as
// inside.
bool InTriangle(PointF a, PointF b, PointF c, PointF p) {
    const double ab = Cross(a, b, p);
    const double bc = Cross(b, c, p);
    const double ca = Cross(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// Projects p onto the edge as a share of its length, clamped so that beyond an end the vertex is
// what counts. For an edge from (0, 0) to (4, 0) and p at (6, 0) the share is 24 / 16 = 1.5,
// clamped to 1, and the distance 2.
double DistanceToSegment(const Edge& e, PointF p) {
    const double dx = e.to.x - e.from.x;
    const double dy = e.to.y - e.from.y;
    const double along =
        e.length > 0
            ? std::clamp(((p.x - e.from.x) * dx + (p.y - e.from.y) * dy) / (e.length * e.length),
                         0.0, 1.0)
            : 0.0;
    return std::hypot(p.x - (e.from.x + along * dx), p.y - (e.from.y + along * dy));
}

// Answers questions about single points: in the fill, on the pen's stroke, how far from the edges.
// The constructor builds all edges before any bevel, since the bevel at a vertex needs the edge
// arriving there and the one leaving it.
class Shape {
public:
    Shape(const std::vector<PointF>& vertices, double penWidth) : halfPen_(penWidth / 2) {
        const std::size_t n = vertices.size();
        for (std::size_t i = 0; i < n; ++i) {
            const PointF a = vertices[i];
            const PointF b = vertices[(i + 1) % n];
            edges_.push_back({a, b, std::hypot(b.x - a.x, b.y - a.y)});
        }
        if (halfPen_ <= 0)
            return;
        // At each corner the two edges' bands leave a wedge open on the outer side of the
        // turn; a bevel closes it with the triangle between their corners. Both sides are
        // added, as the inner side lies inside the bands anyway.
        for (std::size_t i = 0; i < n; ++i) {
            // Adding n before taking the remainder gives vertex 0 the last edge as its
            // predecessor; i - 1 alone would wrap around, being unsigned.
            const Edge& in = edges_[(i + n - 1) % n];
            const Edge& out = edges_[i];
            const PointF v = out.from;
            const PointF a = Normal(in);
            const PointF b = Normal(out);
            bevels_.push_back({v, {v.x + a.x, v.y + a.y}, {v.x + b.x, v.y + b.y}});
            bevels_.push_back({v, {v.x - a.x, v.y - a.y}, {v.x - b.x, v.y - b.y}});
        }
    }

    // Even-odd rule: each edge that a ray from p toward greater x crosses flips the answer.
    bool Inside(PointF p) const {
        bool inside = false;
        for (const Edge& e : edges_) {
            // An end exactly at p.y counts with the smaller y values, so a ray through a vertex
            // meets its two edges consistently. A horizontal edge fails this test, which also
            // keeps the division below from dividing by zero.
            if ((e.from.y > p.y) != (e.to.y > p.y) &&
                p.x < e.from.x + (p.y - e.from.y) * (e.to.x - e.from.x) / (e.to.y - e.from.y))
                inside = !inside;
        }
        return inside;
    }

    // The stroke is a rectangle along each edge, cut off square at its ends, plus the bevels at
    // the corners.
    bool OnPen(PointF p) const {
        if (halfPen_ <= 0)
            return false;
        for (const Edge& e : edges_) {
            if (e.length == 0)
                continue;
            // With the edge's direction as a unit vector, `along` and `across` are distances in
            // pixels and compare directly with the length and half the pen.
            const double dx = (e.to.x - e.from.x) / e.length;
            const double dy = (e.to.y - e.from.y) / e.length;
            const double along = (p.x - e.from.x) * dx + (p.y - e.from.y) * dy;
            const double across = (p.y - e.from.y) * dx - (p.x - e.from.x) * dy;
            if (along >= 0 && along <= e.length && std::abs(across) <= halfPen_)
                return true;
        }
        return std::any_of(bevels_.begin(), bevels_.end(),
                           [&](const Bevel& t) { return InTriangle(t.a, t.b, t.c, p); });
    }

    // Measures to the edges themselves, not to the border of the stroke, so a caller has to allow
    // for half the pen.
    double DistanceToOutline(PointF p) const {
        double nearest = INFINITY;
        for (const Edge& e : edges_)
            nearest = std::min(nearest, DistanceToSegment(e, p));
        return nearest;
    }

    double HalfPen() const { return halfPen_; }

private:
    struct Bevel {
        PointF a, b, c;
    };

    // The edge's direction turned by a quarter and scaled to half the pen, so that a vertex plus
    // or minus it is a corner of the edge's band.
    PointF Normal(const Edge& e) const {
        if (e.length == 0)
            return {0, 0};
        return {-(e.to.y - e.from.y) / e.length * halfPen_,
                (e.to.x - e.from.x) / e.length * halfPen_};
    }

    double halfPen_;
    std::vector<Edge> edges_;
    std::vector<Bevel> bevels_;
};

std::uint32_t Channel(Color c, int shift) {
    return (c >> shift) & 0xFF;
}

// `onPen` of the pixel's samples in the pen and `filled` more in the fill, laid over `under`.
std::uint32_t Composite(std::uint32_t under, const PolygonStyle& style, int onPen, int filled) {
    constexpr double kSamples = kSamplesPerSide * kSamplesPerSide;
    const double penShare = onPen / kSamples;
    const double fillShare = filled / kSamples;
    const double alpha = penShare + fillShare;
    const double underAlpha = double(under >> 24) / 255;
    // The usual "over" rule. A pixel half in the fill over a fully transparent one gets alpha 0.5,
    // and each channel becomes fill * 0.5 / 0.5, the pure fill colour, so smoothed rims do not
    // darken.
    const double outAlpha = alpha + underAlpha * (1 - alpha);
    if (outAlpha <= 0)
        return 0;
    std::uint32_t pixel = std::uint32_t(std::lround(outAlpha * 255)) << 24;
    for (int shift : {16, 8, 0}) {
        const double premultiplied = Channel(style.pen, shift) * penShare +
                                     Channel(style.fill, shift) * fillShare +
                                     Channel(under, shift) * underAlpha * (1 - alpha);
        // The cap keeps a rounding error in the division from giving 256, whose bit would land in
        // the neighbouring channel.
        pixel |= std::uint32_t(std::lround(std::min(255.0, premultiplied / outAlpha))) << shift;
    }
    return pixel;
}

}  // namespace

void PaintSmoothPolygon(ArgbImage& image, const std::vector<PointF>& vertices,
                        const PolygonStyle& style) {
    if (vertices.size() < 3)
        return;
    const Shape shape(vertices, style.penWidth);
    // A pixel whose centre lies further from the outline than this is all in or all out.
    const double rim = shape.HalfPen() + std::sqrt(0.5);
    constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            const PointF centre{x + 0.5, y + 0.5};
            int onPen = 0;
            int filled = 0;
            if (shape.DistanceToOutline(centre) > rim) {
                filled = shape.Inside(centre) ? kSamples : 0;
            } else {
                for (int j = 0; j < kSamplesPerSide; ++j) {
                    for (int i = 0; i < kSamplesPerSide; ++i) {
                        const PointF p{x + (i + 0.5) / kSamplesPerSide,
                                       y + (j + 0.5) / kSamplesPerSide};
                        // The pen is asked first and a sample counts once, so the two counts
                        // together never exceed kSamples and the alpha never exceeds 1.
                        if (shape.OnPen(p))
                            ++onPen;
                        else if (shape.Inside(p))
                            ++filled;
                    }
                }
            }
            // A pixel the shape does not touch keeps its exact value.
            if (onPen + filled > 0)
                image.At(x, y) = Composite(image.At(x, y), style, onPen, filled);
        }
    }
}

}  // namespace rechenstab
