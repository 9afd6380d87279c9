// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <vector>

#include "canvas/color.h"

namespace rechenstab::ui {

// How a child sits in its panel: docked to the top or bottom edge at its own height, or filling
// what the docked ones leave.
enum class Align { Top, Bottom, Client };

// A plain, flat container with a solid background that keeps its aligned children in place
// whenever it is resized or one of them is shown or hidden.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent = nullptr);
    ~Panel() override;

    void SetColor(Color color);
    // `child` must be a child of this panel. Children are arranged edge by edge (top, bottom,
    // then the rest), each edge in the order they were aligned; hidden ones take no room. A
    // docked child keeps the height it has now wherever there is room.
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
        int height;
    };
    std::vector<Aligned> aligned_;
};

// The background colour a widget and, unless they set their own, its children show.
void SetBackground(QWidget* widget, Color color);

}  // namespace rechenstab::ui
