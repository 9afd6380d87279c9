// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

#include "canvas/color.h"

namespace rechenstab::ui {

// A font by family and character height in pixels, the same on every screen.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

// Sets the colour a widget writes its text in.
void SetTextColor(QWidget* widget, Color color);

struct LabelStyle {
    QString family;
    int pixelSize = 12;
    bool bold = false;
    Color color = kBlack;
};

// A plain label without margins and without a background of its own.
QLabel* MakeLabel(QWidget* parent, const QString& text, const LabelStyle& style);

// Sets a label's text and fits the label to it, as a label that sizes itself does.
void SetAutoSizedText(QLabel* label, const QString& text);

}  // namespace rechenstab::ui
