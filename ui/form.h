// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace rechenstab::ui {

// A main window whose FirstActivate hook runs exactly once: when the window is first shown or
// first activated, whichever comes first. Showing comes before any painting, so the hook sets
// up what the first picture needs even for a window that opens without the focus.
class Form : public QWidget {
public:
    explicit Form(QWidget* parent = nullptr);

protected:
    virtual void FirstActivate() = 0;

    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ActivateOnce();

    bool activated_ = false;
};

}  // namespace rechenstab::ui
