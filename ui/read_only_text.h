// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

#include <algorithm>

namespace rechenstab::ui {

// A text screen readers read but neither edit nor select: an accessible's text interface made
// from one string, which AllText gives.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    // Asked again at each query and not kept here, so the text and its length follow a string that
    // changes.
    virtual QString AllText() const = 0;

    // Offsets outside the string are clamped, and a negative end means the end of the text. With
    // "12,5", text(1, -1) gives "2,5", while text(3, 2) raises the end to 3 and gives an empty
    // string.
    QString text(int startOffset, int endOffset) const override {
        const QString all = AllText();
        const int size = int(all.size());
        const int start = std::clamp(startOffset, 0, size);
        const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(AllText().size()); }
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
    // Reports the whole text as one run without attributes, whatever offset is asked for.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

}  // namespace rechenstab::ui
