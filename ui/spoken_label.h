// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QLabel>
#include <QString>

namespace rechenstab::ui {

// A label whose news screen readers read out wherever the focus is: to them it is a
// notification named and described by its last words, which shows itself anew with each text
// that is not empty. News that comes while the window is not active is told when it becomes
// active, after what the screen reader says of the window and its focus.
class SpokenLabel : public QLabel {
public:
    explicit SpokenLabel(QWidget* parent = nullptr);

    // Shows `words` and tells screen readers `spoken`, or the words themselves when it is empty;
    // empty words clear the label and tell nothing.
    void Say(const QString& words, const QString& spoken = QString());
    // What screen readers were last told, or are about to be.
    const QString& Spoken() const { return spoken_; }

protected:
    bool event(QEvent* event) override;

private:
    void TellSoon();
    void Tell();

    QString spoken_;
    bool pending_ = false;
};

}  // namespace rechenstab::ui
