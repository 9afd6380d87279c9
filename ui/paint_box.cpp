#include "ui/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <cmath>
#include <cstring>

namespace rechenstab::ui {
namespace {

QPoint PixelOf(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

// Restores a flag when a handler throws or returns.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // Every paint covers the box with the picture, so the toolkit need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PaintBox::CopyImage(const Image& image, double scale) {
    if (image.Width() <= 0 || image.Height() <= 0) return;
    // The picture of the last paint is overwritten in place: a drag copies one every mouse move.
    if (shown_.width() != image.Width() || shown_.height() != image.Height())
        shown_ = QImage(image.Width(), image.Height(), QImage::Format_RGB32);
    shown_.setDevicePixelRatio(scale);
    uchar* const bits = shown_.bits();
    for (int y = 0; y < image.Height(); ++y) {
        std::memcpy(bits + std::size_t(y) * std::size_t(shown_.bytesPerLine()), image.Row(y),
                    std::size_t(image.Width()) * 4);
    }
    if (painting_) return;
    FlagScope scope(showingCopy_);
    repaint();
}

void PaintBox::paintEvent(QPaintEvent* event) {
    if (!showingCopy_ && OnPaint) {
        FlagScope scope(painting_);
        OnPaint();
    }
    QPainter painter(this);
    // Only whole box pixels count as covered: at a fractional scale the box's last device row
    // or column can lie beyond the picture's, and is painted with the box's background first.
    const double scale = shown_.devicePixelRatio();
    const QRect picture(0, 0, int(shown_.width() / scale), int(shown_.height() / scale));
    const QRegion uncovered = QRegion(event->rect()) - QRegion(picture);
    for (const QRect& r : uncovered) painter.fillRect(r, palette().color(QPalette::Window));
    if (!shown_.isNull()) painter.drawImage(QPoint(0, 0), shown_);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) {
        const QPoint p = PixelOf(event);
        OnMouseDown(event->button(), p.x(), p.y());
    }
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        const QPoint p = PixelOf(event);
        OnMouseMove(p.x(), p.y());
    }
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) {
        const QPoint p = PixelOf(event);
        OnMouseUp(event->button(), p.x(), p.y());
    }
}

// Widgets get the second press of a double click only as this event, so it is reported as the
// double click followed by that press: every release still has its press.
void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (OnDblClick) OnDblClick();
    mousePressEvent(event);
}

}  // namespace rechenstab::ui
