// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>

namespace rechenstab::ui {

// A label whose news screen readers are told: they see it named and described by its words,
// and each new text that is not empty reaches them with its words, as the rule's setting does.
// The toolkit's own events would leave them nothing to say.
class SpokenLabel : public QLabel {
public:
    explicit SpokenLabel(QWidget* parent = nullptr);

    void Say(const QString& words);
};

}  // namespace rechenstab::ui
