// SPDX-License-Identifier: MIT
#include "ui/loupe_box.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <cstring>

#include "ui/accessible_factory.h"

namespace rechenstab::ui {
namespace {

// Shows its own copy of a rendered image and turns mouse events into callbacks with whole pixels.
// CopyImage fills the copy and asks for a repaint, and paintEvent draws from it. The button and
// move handlers share pressed_, which spans a drag from the first button down to the last one up,
// and they note the Shift key before any callback runs.
constexpr int kNotch = 120;

// Without it the toolkit names the strip a filler, a thing with nothing to show.
class LoupeBoxAccessible : public QAccessibleWidget {
public:
    explicit LoupeBoxAccessible(LoupeBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}
};

QPoint PixelOf(const QMouseEvent* event) {
    // A drag can leave the widget on the left or top, where positions are negative: floor makes
    // -0.5 pixel -1, a cast would make it 0.
    const QPointF p = event->position();
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

}  // namespace

LoupeBox::LoupeBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    DescribeToScreenReaders<LoupeBox, LoupeBoxAccessible>(this);
}

void LoupeBox::CopyImage(const Image& image, double scale) {
    if (image.Width() <= 0 || image.Height() <= 0)
        return;
    if (shown_.width() != image.Width() || shown_.height() != image.Height())
        shown_ = QImage(image.Width(), image.Height(), QImage::Format_RGB32);
    // Makes an image 300 pixels wide cover 200 logical units at a scale of 1.5.
    shown_.setDevicePixelRatio(scale);
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(shown_.scanLine(y), image.Row(y), std::size_t(image.Width()) * 4);
    // Not at once: the copy is made while the rule paints, and a widget must not paint inside
    // another's paint.
    update();
}

void LoupeBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!shown_.isNull())
        painter.drawImage(QPoint(0, 0), shown_);
}

void LoupeBox::mousePressEvent(QMouseEvent* event) {
    shift_ = event->modifiers().testFlag(Qt::ShiftModifier);
    // One drag at a time: a second button adds nothing.
    if (pressed_)
        return;
    pressed_ = true;
    if (OnMouseDown) {
        const QPoint p = PixelOf(event);
        OnMouseDown(p.x(), p.y());
    }
}

void LoupeBox::mouseMoveEvent(QMouseEvent* event) {
    shift_ = event->modifiers().testFlag(Qt::ShiftModifier);
    if (pressed_ && OnMouseMove)
        OnMouseMove(PixelOf(event).x());
}

void LoupeBox::mouseReleaseEvent(QMouseEvent* event) {
    shift_ = event->modifiers().testFlag(Qt::ShiftModifier);
    // buttons() no longer holds the button just released, so the drag goes on while another is
    // down.
    if (!pressed_ || event->buttons() != Qt::NoButton)
        return;
    pressed_ = false;
    if (OnMouseUp)
        OnMouseUp(PixelOf(event).x());
}

void LoupeBox::wheelEvent(QWheelEvent* event) {
    // Fine wheels and touchpads send parts of a notch, which add up here: three turns of 50 make
    // 150, one step with 30 kept. Division rounds towards zero, so -150 likewise gives -1 and
    // keeps -30.
    wheelRest_ += event->angleDelta().y();
    const int steps = wheelRest_ / kNotch;
    wheelRest_ -= steps * kNotch;
    if (steps != 0 && OnWheel)
        OnWheel(steps);
    event->accept();
}

}  // namespace rechenstab::ui
