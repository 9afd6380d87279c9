#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

#include "canvas/image.h"

namespace rechenstab::ui {

// A drawing surface that shows the last picture copied onto it. It draws nothing of its own:
// on a paint request it lets OnPaint produce a picture and then shows the kept copy.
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

    // Keeps a copy of `image`, drawn at `scale` device pixels to a logical one, as the shown
    // picture, its top-left at the box's (0, 0), and puts it on screen one image pixel to one
    // screen pixel before returning. An empty image leaves the shown picture as it is.
    void CopyImage(const Image& image, double scale = 1.0);

    const QImage& ShownImage() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage shown_;
    // Set while paintEvent runs OnPaint: the copy made then is drawn by that same paint event.
    bool painting_ = false;
    // Set while CopyImage repaints: that paint event only shows the new copy.
    bool showingCopy_ = false;
};

}  // namespace rechenstab::ui
