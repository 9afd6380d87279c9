// SPDX-License-Identifier: MIT
#include "ui/choice_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/accessible_factory.h"
#include "ui/read_only_text.h"

namespace rechenstab::ui {
namespace {

// Describes a drop-down list to screen readers as a combo box whose value and read-only text are
// both the current item. The ChoiceBox constructor has the toolkit make a ChoiceBoxAccessible for
// such boxes. The description keeps no copy of the choice or of the list's state, but reads both
// from the box each time it is asked.
class ChoiceBoxAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ChoiceBoxAccessible(ChoiceBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast picks the text base explicitly: the caller gets a bare void pointer, which must
        // point at that part of the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Choice();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Box()->view()->isVisible();
        return s;
    }

    // The list that drops down, as the toolkit's combo box has it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Must agree with child(): the list's view is the one child, at 0.
        return child != nullptr && child->object() == Box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == showMenuAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // The current item.
    QString AllText() const override { return Choice(); }

private:
    ChoiceBox* Box() const { return static_cast<ChoiceBox*>(widget()); }
    QString Choice() const { return Box()->currentText(); }
};

}  // namespace

// By the time this body runs the object is a ChoiceBox, so the factory's dynamic_cast finds it.
ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    DescribeToScreenReaders<ChoiceBox, ChoiceBoxAccessible>(this);
}

}  // namespace rechenstab::ui
