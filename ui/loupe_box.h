// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

#include "canvas/image.h"

namespace rechenstab::ui {

// The loupe's strip: shows the last picture copied onto it and passes on the mouse and the
// wheel. It takes no focus; the rule's keys and the loupe's button reach it. Screen readers
// meet it as a picture under its accessible name.
class LoupeBox : public QWidget {
public:
    explicit LoupeBox(QWidget* parent = nullptr);

    // Coordinates are the strip's own pixels; while a button is held they may lie outside it.
    std::function<void(int x, int y)> OnMouseDown;
    std::function<void(int x)> OnMouseMove;
    std::function<void(int x)> OnMouseUp;
    // Whole notches of the wheel, up positive.
    std::function<void(int steps)> OnWheel;

    // Whether Shift is held at the mouse event being handled.
    bool ShiftHeld() const { return shift_; }

    // Keeps a copy of `image`, drawn at `scale` device pixels to a logical one, and shows it at
    // the next paint.
    void CopyImage(const Image& image, double scale);
    const QImage& ShownImage() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage shown_;
    bool shift_ = false;
    bool pressed_ = false;
    // Eighths of a degree turned but not yet a whole notch, as fine wheels deliver them.
    int wheelRest_ = 0;
};

}  // namespace rechenstab::ui
