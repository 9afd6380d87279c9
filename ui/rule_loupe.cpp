// SPDX-License-Identifier: MIT
#include "ui/rule_loupe.h"

#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "core/catalogue.h"
#include "core/loupe.h"

namespace rechenstab::ui {
namespace {

// The tallest the window may be on `screen`, its frame included. At a fractional scale the
// frame's logical size is rounded, and a pixel is kept in hand for it.
int MostHeightOn(const QScreen& screen, const QWidget& window) {
    const double scale = screen.devicePixelRatio();
    const int rounding = scale == std::floor(scale) ? 0 : 1;
    return screen.availableGeometry().height() -
           (window.frameGeometry().height() - window.height()) - rounding;
}

}  // namespace

RuleLoupe::RuleLoupe(RuleModel& model, QWidget* stripParent, QWidget* buttonParent)
    : Button(new QPushButton(QStringLiteral("&") + QString::fromStdString(Text("LoupeName")),
                             buttonParent)),
      Control(model),
      model_(model),
      stripParent_(stripParent) {
    Button->setObjectName(QStringLiteral("LoupeButton"));
    Button->setAccessibleName(QString::fromStdString(Text("LoupeName")));
    Button->setToolTip(QString::fromStdString(Text("LoupeHelp")));
    // Reached by Tab, not taken by a click, which leaves the focus on the rule.
    Button->setFocusPolicy(Qt::TabFocus);
    Button->setCheckable(true);
    QObject::connect(Button, &QPushButton::toggled, Button, [this](bool on) { SetShown(on); });
}

RuleLoupe::~RuleLoupe() {
    // A button the window never took is the loupe's own.
    if (!Button->parent())
        delete Button;
}

void RuleLoupe::SetShown(bool shown) {
    const bool changed = Control.SetShown(shown);
    {
        // A refused toggle springs back.
        const QSignalBlocker quiet(Button);
        Button->setChecked(Control.Shown());
    }
    if (!changed)
        return;
    if (Control.Shown()) {
        MakeStrip();
    } else {
        // Hidden first: the toolkit tells screen readers of that, not of a widget's deletion.
        strip_->hide();
        delete strip_;
        strip_ = nullptr;
    }
    if (OnShownChanged)
        OnShownChanged();
    if (strip_) {
        strip_->show();
        Follow();
    }
}

void RuleLoupe::MakeStrip() {
    strip_ = new LoupeBox(stripParent_);
    strip_->setObjectName(QStringLiteral("Loupe"));
    strip_->setAccessibleName(QString::fromStdString(Text("LoupeName")));
    strip_->setAccessibleDescription(QString::fromStdString(Text("LoupeHelp")));
    strip_->OnMouseDown = [this](int x, int y) { Control.MouseDown(x, y); };
    strip_->OnMouseMove = [this](int x) { Control.MouseMove(x, strip_->ShiftHeld()); };
    strip_->OnMouseUp = [this](int x) { Control.MouseUp(x, strip_->ShiftHeld()); };
    strip_->OnWheel = [this](int steps) {
        if (Control.Turn(steps))
            Follow();
    };
}

int RuleLoupe::HeightUnder(int boxHeight) const {
    return LoupeHeight(model_.Rule().Box(model_.Width(), boxHeight), model_.PixelsPerInch());
}

int RuleLoupe::RuleHeightIn(int width, int height) const {
    const int ppi = model_.PixelsPerInch();
    const BandDivision division = model_.Rule().Division;
    const int beside = RuleHeightBesideLoupe(width, height, ppi, division);
    const int least = std::min(leastRule_, height);
    if (beside >= least)
        return beside;
    // Too low for both: the strip keeps room for the numbers beside the slide's edge, and the
    // rule gives way to it as far as that.
    const int numbers = NumbersStripHeight(RuleMetrics(width, least, division), ppi);
    return std::max({beside, std::min(least, height - numbers), 0});
}

void RuleLoupe::MakeRoom(QWidget& window, int around, int stripHeight, int withStrip) {
    if (Control.Shown()) {
        // Before the least height grows, which may grow the window with it.
        heightBeforeShown_ = window.height();
        int grown = window.height() + HeightUnder(model_.Height()) + withStrip;
        leastRule_ = window.minimumHeight() - around;
        addedToLeast_ = HeightUnder(leastRule_) + withStrip;
        // No taller than the screen, title bar and frame included: on a low screen the rule
        // shares the window with its strip instead, and the least window keeps at least a
        // quarter of the strip under the least rule.
        const QScreen* screen = window.screen();
        if (screen) {
            const int most = MostHeightOn(*screen, window);
            grown = std::max(window.height(), std::min(grown, most));
            addedToLeast_ =
                std::min(addedToLeast_, std::max(most - window.minimumHeight(), addedToLeast_ / 4));
        }
        window.setMinimumHeight(window.minimumHeight() + addedToLeast_);
        window.resize(window.width(), grown);
        heightShown_ = window.height();
        // Grown downwards, it would pass the screen's foot: up as far as it must.
        if (screen && window.isVisible()) {
            const QRect room = screen->availableGeometry();
            const int past = window.frameGeometry().bottom() - room.bottom();
            if (past > 0)
                window.move(window.x(), std::max(room.top(), window.y() - past));
        }
    } else {
        window.setMinimumHeight(window.minimumHeight() - addedToLeast_);
        // Back to where it was, unless the learner has resized it since.
        const int back = window.height() == heightShown_
                             ? heightBeforeShown_
                             : window.height() - stripHeight - withStrip;
        window.resize(window.width(), back);
    }
}

void RuleLoupe::Follow() {
    if (!strip_ || strip_->width() <= 0 || strip_->height() <= 0)
        return;
    Control.Paint(strip_->width(), strip_->height(), picture_);
    strip_->CopyImage(picture_, model_.DeviceScale());
}

}  // namespace rechenstab::ui
