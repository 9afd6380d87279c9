// SPDX-License-Identifier: MIT
#include "ui/spoken_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/accessible_factory.h"
#include "ui/atspi_description.h"

namespace rechenstab::ui {
namespace {

// Gives screen readers the label's current text as both its name and its description, and
// announces new text through Say. Say sets the text before it announces, so a reader that asks
// back gets the new words.
class SpokenLabelAccessible : public QAccessibleWidget {
public:
    explicit SpokenLabelAccessible(SpokenLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<const SpokenLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

SpokenLabel::SpokenLabel(QWidget* parent) : QLabel(parent) {
    // Words that look like markup are shown as they are.
    setTextFormat(Qt::PlainText);
    DescribeToScreenReaders<SpokenLabel, SpokenLabelAccessible>(this);
}

void SpokenLabel::Say(const QString& words) {
    setText(words);
    if (words.isEmpty() || !QAccessible::isActive())
        return;
    // The toolkit's event carries no words of its own, so it is sent only when
    // SendDescriptionChange returns false.
    if (!SendDescriptionChange(QAccessible::queryAccessibleInterface(this), words)) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace rechenstab::ui
