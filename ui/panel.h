// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <vector>

#include "canvas/color.h"

namespace rechenstab::ui {

// How a child sits in its panel: docked to an edge at its own height or width, filling what
// the docked ones leave, or where it was put.
enum class Align { None, Top, Bottom, Left, Right, Client };

// A plain, flat container with a solid background that keeps its aligned children in place
// whenever it is resized or one of them is shown or hidden.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent = nullptr);
    ~Panel() override;

    void SetColor(Color color);
    // `child` must be a child of this panel. Children are arranged edge by edge (top, bottom,
    // left, right, then the rest), each edge in the order they were aligned; hidden ones take
    // no room. A docked child keeps the height (or width) it has now wherever there is room.
    void AlignChild(QWidget* child, Align align);

    // Places the aligned children at once; a resize or show/hide does it by itself.
    void Realign();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Aligned {
        QWidget* widget;
        Align align;
        int extent;  // height at the top or bottom, width at the left or right
    };
    std::vector<Aligned> aligned_;
};

// The background colour a widget and, unless they set their own, its children show.
void SetBackground(QWidget* widget, Color color);

}  // namespace rechenstab::ui
