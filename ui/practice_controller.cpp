// SPDX-License-Identifier: MIT
#include "ui/practice_controller.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <random>
#include <utility>

#include "core/catalogue.h"
#include "practice/setting_check.h"

namespace rechenstab::ui {
namespace {

// Qt 6.4 tells a program nothing of a desktop's wish for less motion (its Linux themes report
// fixed effects), so every demonstration moves: it is short, only played when asked for, and any
// press on the rule or rule key ends it.
constexpr bool kReducedMotion = false;

QString Text(const std::string& words) {
    return QString::fromStdString(words);
}

}  // namespace

PracticeController::PracticeController(const RuleDescription& rule, PracticePanel& panel,
                                       PaintBox& box, RuleModel& model, PracticeHooks hooks)
    : session_(rule),
      panel_(panel),
      model_(model),
      hooks_(std::move(hooks)),
      player_(model, hooks_.paint) {
    // A new series at every start: the same tasks again would soon be known by heart.
    session_.Choose(session_.Kind(), kMinLevel, std::random_device()());
    box.OnMouseDown = [this, press = std::move(box.OnMouseDown)](Qt::MouseButton b, int x, int y) {
        player_.Stop();
        if (press)
            press(b, x, y);
    };
    // A key the rule takes moves on from where the demonstration has put the rule.
    box.OnKeyDown = [this, key = std::move(box.OnKeyDown)](int k, Qt::KeyboardModifiers m) {
        const bool taken = key && key(k, m);
        if (taken)
            player_.Stop();
        return taken;
    };
    box.OnSetValue = [this, set = std::move(box.OnSetValue)](double value) {
        player_.Stop();
        if (set)
            set(value);
    };
    panel_.OnChoose = [this] { Choose(); };
    panel_.OnCheck = [this] { Check(); };
    panel_.OnShow = [this] { Show(); };
    panel_.OnNext = [this] { Next(); };
}

void PracticeController::KeepSettingAcrossResize(KeptSetting& kept, const RuleMetrics& before) {
    const DragState was = model_.Drag();
    model_.Place(kept.Resize(before, model_.Places(), model_.Metrics()));
    const std::optional<DragState> mended =
        KeptRight(session_.Current(), was, before, model_.Drag(), model_.Metrics());
    if (!mended)
        return;
    const RulePlaces right{mended->SlideOffset, mended->CursorX};
    model_.Place(right);
    kept.MovedTo(right);
}

void PracticeController::RuleActivated() {
    StartTask(false);
}

void PracticeController::Choose() {
    session_.Choose(session_.Kinds().at(std::size_t(panel_.Kind->currentIndex())),
                    kMinLevel + panel_.Level->currentIndex(), session_.Seed());
    StartTask(true);
    // The toolkit tells no new choice that Orca reads; the new task comes with it.
    panel_.Task->Say(panel_.Task->text(),
                     Text(rechenstab::Text("PracticeSpokenChoice",
                                           {{"kind", panel_.Kind->currentText().toStdString()},
                                            {"level", panel_.Level->currentText().toStdString()},
                                            {"task", panel_.Task->text().toStdString()}})));
}

void PracticeController::Check() {
    player_.Stop();
    const PracticeSession::Verdict verdict = session_.Check(
        model_.Drag(), model_.Metrics(), panel_.Answer->text().toStdString(), model_.SlideTurned());
    const auto tone = !verdict.counted ? PracticePanel::Tone::Neutral
                      : verdict.right  ? PracticePanel::Tone::Right
                                       : PracticePanel::Tone::Wrong;
    ShowScore();
    panel_.ShowVerdict(Text(verdict.words), tone);
    // The score with every verdict, since a screen reader hears the verdict alone; told once,
    // after this event.
    panel_.Verdict->Say(panel_.Verdict->text(),
                        Text(rechenstab::Text("PracticeSpokenVerdict",
                                              {{"verdict", panel_.Verdict->text().toStdString()},
                                               {"score", SpokenScore().toStdString()}})));
    if (hooks_.showReadings)
        hooks_.showReadings(session_.Checked());
}

void PracticeController::Show() {
    player_.Stop();
    // The demonstration sets the task on the side of the slide it needs, whichever shows now.
    model_.SetSlideTurned(session_.SlideTurned());
    const Demonstration demonstration = session_.Show(model_.Drag(), model_.Metrics());
    panel_.ShowVerdict(QString(), PracticePanel::Tone::Neutral);
    ShowScore();
    player_.Play(demonstration, kReducedMotion, [this, words = Text(demonstration.Words())] {
        panel_.ShowVerdict(words, PracticePanel::Tone::Neutral);
    });
}

void PracticeController::Next() {
    session_.Next();
    StartTask(true);
}

void PracticeController::StartTask(bool paint) {
    player_.Stop();
    const auto& kinds = session_.Kinds();
    const auto kind = std::find(kinds.begin(), kinds.end(), session_.Kind());
    panel_.SetChoice(int(std::distance(kinds.begin(), kind)), session_.Level() - kMinLevel);
    panel_.Task->Say(Text(session_.Prompt()));
    panel_.Answer->clear();
    panel_.ShowVerdict(QString(), PracticePanel::Tone::Neutral);
    if (hooks_.showReadings)
        hooks_.showReadings(false);
    if (hooks_.setMode)
        hooks_.setMode(session_.Mode());
    model_.SetSlideTurned(session_.SlideTurned());
    if (const auto preset = session_.Preset(model_.Metrics()))
        model_.Place({preset->slide, preset->cursor});
    if (paint)
        hooks_.paint();
    ShowScore();
}

void PracticeController::ShowScore() {
    panel_.Score->setText(Text(session_.ScoreText()));
}

QString PracticeController::SpokenScore() const {
    return Text(session_.SpokenScoreText());
}

}  // namespace rechenstab::ui
