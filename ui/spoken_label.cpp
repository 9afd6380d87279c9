// SPDX-License-Identifier: MIT
#include "ui/spoken_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include "ui/accessible_factory.h"
#include "ui/read_only_text.h"

namespace rechenstab::ui {
namespace {

// A notification, as Orca reads one out that shows itself wherever the focus is; a static text
// would be read only when reviewed.
// Its text is what it shows, for reading it again.
class SpokenLabelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit SpokenLabelAccessible(SpokenLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return Label()->Spoken();
        return QAccessibleWidget::text(t);
    }

    QString AllText() const override { return Label()->text(); }

private:
    const SpokenLabel* Label() const { return static_cast<const SpokenLabel*>(widget()); }
};

}  // namespace

SpokenLabel::SpokenLabel(QWidget* parent) : QLabel(parent) {
    // Words that look like markup are shown as they are.
    setTextFormat(Qt::PlainText);
    DescribeToScreenReaders<SpokenLabel, SpokenLabelAccessible>(this);
}

void SpokenLabel::Say(const QString& words, const QString& spoken) {
    setText(words);
    spoken_ = words.isEmpty() ? QString() : spoken.isEmpty() ? words : spoken;
    pending_ = !spoken_.isEmpty();
    if (pending_)
        TellSoon();
}

bool SpokenLabel::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && pending_)
        TellSoon();
    return QLabel::event(event);
}

// Once the event at hand is over: the toolkit tells of a window and its focus after activating
// it, and its bridge may not be on the bus yet while the window is first shown.
void SpokenLabel::TellSoon() {
    QTimer::singleShot(0, this, [this] {
        if (pending_ && isActiveWindow())
            Tell();
    });
}

void SpokenLabel::Tell() {
    pending_ = false;
    if (!QAccessible::isActive())
        return;
    // The Linux bridge sends this as the object's coming into view.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace rechenstab::ui
