// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

#include "canvas/image.h"

namespace rechenstab::ui {

// The box as screen readers see it: a slider whose value is a number in a range, moving by
// steps, with the whole setting in words.
struct SliderSetting {
    double Value = 0;
    double Minimum = 0;
    double Maximum = 0;
    double Step = 1;
    QString Words;
};

// A drawing surface that shows the last picture copied onto it. It draws nothing of its own
// into the picture: on a paint request it lets OnPaint produce one and then shows the kept copy,
// with a focus frame over its border while the box has the focus visibly. It takes the focus by
// Tab and by a click, and screen readers see it as a slider (PaintBoxAccessible).
class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // The toolkit wants the box redrawn; the handler renders and calls CopyImage.
    std::function<void()> OnPaint;
    std::function<void()> OnDblClick;
    // Coordinates are the box's own pixels; while a button is held they may lie outside it.
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseUp;
    // A key pressed while the box has the focus; returns whether it was the box's key. One it
    // does not take goes on to the toolkit's default handling.
    std::function<bool(int key, Qt::KeyboardModifiers)> OnKeyDown;

    // Whether Shift is held at the mouse event being handled, for the mouse handlers.
    bool ShiftHeld() const { return mouseModifiers_.testFlag(Qt::ShiftModifier); }

    // Keeps a copy of `image`, drawn at `scale` device pixels to a logical one, as the shown
    // picture, its top-left at the box's (0, 0), and puts it on screen one image pixel to one
    // screen pixel before returning. An empty image leaves the shown picture as it is.
    void CopyImage(const Image& image, double scale = 1.0);

    const QImage& ShownImage() const { return shown_; }

    // Sets what screen readers read of the box after a change of setting, and tells them of
    // the value and of the words, each when it changed.
    void SetSliderSetting(const SliderSetting& setting);
    const SliderSetting& Setting() const { return setting_; }
    // How to work the box from the keyboard, for screen readers.
    void SetKeyHelp(const QString& help) { keyHelp_ = help; }
    const QString& KeyHelp() const { return keyHelp_; }
    // A screen reader asks for the value to be set.
    std::function<void(double value)> OnSetValue;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether the focus frame is on the screen: the box has the focus, and it came by keyboard
    // or a key was taken since, as a browser's :focus-visible.
    bool FocusFrameShown() const { return focusByKeyboard_ && hasFocus(); }

    QImage shown_;
    SliderSetting setting_;
    QString keyHelp_;
    Qt::KeyboardModifiers mouseModifiers_;
    // The focus last came by keyboard, or a key was taken since; kept while the window is away.
    bool focusByKeyboard_ = false;
    // Set while paintEvent runs OnPaint: the copy made then is drawn by that same paint event.
    bool painting_ = false;
    // Set while CopyImage repaints: that paint event only shows the new copy.
    bool showingCopy_ = false;
};

}  // namespace rechenstab::ui
