// SPDX-License-Identifier: MIT
#include "ui/choice_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

#include "ui/accessible_factory.h"

namespace rechenstab::ui {
namespace {

class ChoiceBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceBoxAccessible(ChoiceBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox, QStringLiteral("Press")) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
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
        return child != nullptr && child->object() == Box()->view() ? 0 : -1;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() || name == showMenuAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // The current item as a text that cannot be edited or selected.
    QString text(int startOffset, int endOffset) const override {
        const QString choice = Choice();
        const int start = std::clamp(startOffset, 0, int(choice.size()));
        const int end =
            endOffset < 0 ? int(choice.size()) : std::clamp(endOffset, start, int(choice.size()));
        return choice.mid(start, end - start);
    }
    int characterCount() const override { return int(Choice().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    ChoiceBox* Box() const { return static_cast<ChoiceBox*>(widget()); }
    QString Choice() const { return Box()->currentText(); }
};

}  // namespace

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    DescribeToScreenReaders<ChoiceBox, ChoiceBoxAccessible>(this);
}

}  // namespace rechenstab::ui
