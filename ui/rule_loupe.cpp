// SPDX-License-Identifier: MIT
#include "ui/rule_loupe.h"

#include "core/rule_texts.h"

namespace rechenstab::ui {

// Passes mouse and wheel input on the strip to Control and copies the picture Control paints back
// to the strip. SetShown keeps Control, button and strip in step, whether it is called from code
// or by the button's toggled signal. Of the input handlers here, the wheel's redraws at once
// through Follow.
RuleLoupe::RuleLoupe(RuleModel& model, QWidget* stripParent, QWidget* buttonParent)
    : Strip(new LoupeBox(stripParent)), Control(model), model_(model) {
    const QString name = QString::fromUtf8(kLoupeName);
    Strip->setObjectName(QStringLiteral("Loupe"));
    Strip->setAccessibleName(name);
    Strip->hide();
    Strip->OnMouseDown = [this](int x, int y) { Control.MouseDown(x, y); };
    Strip->OnMouseMove = [this](int x) { Control.MouseMove(x, Strip->ShiftHeld()); };
    Strip->OnMouseUp = [this](int x) { Control.MouseUp(x, Strip->ShiftHeld()); };
    Strip->OnWheel = [this](int steps) {
        if (Control.Turn(steps))
            Follow();
    };
    if (buttonParent) {
        // Alt+L reaches it from anywhere in the window, so it need not join the Tab chain,
        // which goes from the window's controls to the rule and round.
        Button = new QPushButton(QStringLiteral("&") + name, buttonParent);
        Button->setObjectName(QStringLiteral("LoupeButton"));
        Button->setAccessibleName(name);
        Button->setFocusPolicy(Qt::NoFocus);
        Button->setCheckable(true);
        QObject::connect(Button, &QPushButton::toggled, Strip, [this](bool on) { SetShown(on); });
    }
}

void RuleLoupe::SetShown(bool shown) {
    if (shown == Control.Shown())
        return;
    // Control changes before the button does: setChecked emits toggled, which enters SetShown
    // again, and the test above then ends that second call.
    Control.SetShown(shown);
    if (Button)
        Button->setChecked(shown);
    Strip->setVisible(shown);
    if (OnShownChanged)
        OnShownChanged();
    // Comes after OnShownChanged, so that the picture is painted at the size the window has given
    // the strip.
    Follow();
}

void RuleLoupe::Follow() {
    if (!Control.Shown() || Strip->width() <= 0 || Strip->height() <= 0)
        return;
    Control.Paint(Strip->width(), Strip->height(), picture_);
    Strip->CopyImage(picture_, model_.DeviceScale());
}

}  // namespace rechenstab::ui
