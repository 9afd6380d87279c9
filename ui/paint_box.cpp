// SPDX-License-Identifier: MIT
#include "ui/paint_box.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <utility>

#include "ui/accessible_factory.h"
#include "ui/atspi_events.h"
#include "ui/paint_box_accessible.h"

namespace rechenstab::ui {
namespace {

constexpr int kFocusFrameWidth = 2;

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
    setFocusPolicy(Qt::StrongFocus);
    DescribeToScreenReaders<PaintBox, PaintBoxAccessible>(this);
}

void PaintBox::CopyImage(const Image& image, double scale) {
    if (image.Width() <= 0 || image.Height() <= 0)
        return;
    // The picture of the last paint is overwritten in place: a drag copies one every mouse move.
    // A new size gets a new image, so that a box shrunk again gives the larger one's memory
    // back; one the memory cannot hold comes out null, and the box then shows its background.
    if (shown_.width() != image.Width() || shown_.height() != image.Height())
        shown_ = QImage(image.Width(), image.Height(), QImage::Format_RGB32);
    if (shown_.isNull())
        return;
    shown_.setDevicePixelRatio(scale);
    uchar* const bits = shown_.bits();
    for (int y = 0; y < image.Height(); ++y) {
        std::memcpy(bits + std::size_t(y) * std::size_t(shown_.bytesPerLine()), image.Row(y),
                    std::size_t(image.Width()) * 4);
    }
    if (painting_)
        return;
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
    for (const QRect& r : uncovered)
        painter.fillRect(r, palette().color(QPalette::Window));
    if (!shown_.isNull())
        painter.drawImage(QPoint(0, 0), shown_);
    // Over the picture, never in it: the kept copy stays the model's picture.
    if (FocusFrameShown()) {
        const QColor highlight = palette().color(QPalette::Highlight);
        const int w = width(), h = height(), f = kFocusFrameWidth;
        painter.fillRect(0, 0, w, f, highlight);
        painter.fillRect(0, h - f, w, f, highlight);
        painter.fillRect(0, f, f, h - 2 * f, highlight);
        painter.fillRect(w - f, f, f, h - 2 * f, highlight);
    }
}

void PaintBox::SetSliderSetting(const SliderSetting& setting) {
    const SliderSetting before = std::exchange(setting_, setting);
    if (setting.Value != before.Value) {
        QAccessibleValueChangeEvent event(this, setting.Value);
        QAccessible::updateAccessibility(&event);
    }
    // The Linux bridge passes a value change on without its text, so the words travel as the
    // description, with the text in the event.
    if (setting.Words == before.Words || !QAccessible::isActive())
        return;
    if (!SendDescriptionChange(QAccessible::queryAccessibleInterface(this), setting.Words)) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    if (OnMouseDown) {
        const QPoint p = PixelOf(event);
        OnMouseDown(event->button(), p.x(), p.y());
    }
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    if (OnMouseMove) {
        const QPoint p = PixelOf(event);
        OnMouseMove(p.x(), p.y());
    }
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    mouseModifiers_ = event->modifiers();
    if (OnMouseUp) {
        const QPoint p = PixelOf(event);
        OnMouseUp(event->button(), p.x(), p.y());
    }
}

// Widgets get the second press of a double click only as this event, so it is reported as the
// double click followed by that press: every release still has its press.
void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (OnDblClick)
        OnDblClick();
    mousePressEvent(event);
}

void PaintBox::keyPressEvent(QKeyEvent* event) {
    if (!OnKeyDown || !OnKeyDown(event->key(), event->modifiers())) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (focusByKeyboard_)
        return;
    focusByKeyboard_ = true;
    update();
}

// The toolkit's own focus handlers would repaint, and so render, at every focus change; the box
// repaints only when its frame comes or goes.
void PaintBox::focusInEvent(QFocusEvent* event) {
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            focusByKeyboard_ = true;
            break;
        // Back from another window or a popup, the frame is as it was.
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;
        default:
            focusByKeyboard_ = false;
            break;
    }
    if (focusByKeyboard_)
        update();
}

void PaintBox::focusOutEvent(QFocusEvent*) {
    if (focusByKeyboard_)
        update();
}

}  // namespace rechenstab::ui
