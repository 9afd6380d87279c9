// SPDX-License-Identifier: MIT
#include "ui/label.h"

#include <QPalette>

namespace rechenstab::ui {

// Builds labels whose text has a fixed pixel size: MakeLabel combines PixelFont and SetTextColor,
// and SetAutoSizedText refits a finished label to a new text.
QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void SetTextColor(QWidget* widget, Color color) {
    QPalette palette = widget->palette();
    // Labels draw with WindowText, entry fields and item views with Text; setting both serves
    // either kind of widget.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color));
    palette.setColor(QPalette::Text, QColor::fromRgb(color));
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const LabelStyle& style) {
    auto* label = new QLabel(text, parent);
    label->setFont(PixelFont(style.family, style.pixelSize, style.bold));
    SetTextColor(label, style.color);
    label->setMargin(0);
    label->setIndent(0);
    // By default QLabel guesses the format, and text that looks like markup would be shown as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void SetAutoSizedText(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint());
}

}  // namespace rechenstab::ui
