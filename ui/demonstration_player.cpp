// SPDX-License-Identifier: MIT
#include "ui/demonstration_player.h"

#include <algorithm>
#include <utility>

namespace rechenstab::ui {

// Each timer tick asks the demonstration for the setting due by now and moves the rule there. The
// time comes from clock_, not from counted ticks, so a late tick skips ahead instead of slowing
// the playback. playing_ is set from Play until Stop, which Frame calls itself at the end.
DemonstrationPlayer::DemonstrationPlayer(RuleModel& model, std::function<void()> paint)
    : model_(model), paint_(std::move(paint)) {
    timer_.setInterval(kFrameMilliseconds);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Frame(); });
}

void DemonstrationPlayer::Play(const Demonstration& demonstration, bool reducedMotion,
                               std::function<void()> finished) {
    playing_ = demonstration;
    reducedMotion_ = reducedMotion;
    finished_ = std::move(finished);
    clock_.start();
    timer_.start();
    model_.SetMoving(true);
    Frame();
}

void DemonstrationPlayer::Stop() {
    timer_.stop();
    const bool wasPlaying = playing_.has_value();
    playing_.reset();
    finished_ = nullptr;
    if (wasPlaying)
        model_.SetMoving(false);
}

void DemonstrationPlayer::Frame() {
    if (!playing_)
        return;
    const int duration = playing_->DurationMilliseconds();
    // With a duration of 1000, a tick at 1010 gives 1000, so the last placement is exactly the
    // end.
    const int elapsed = int(std::min<qint64>(clock_.elapsed(), duration));
    const Setting at = playing_->At(elapsed, reducedMotion_);
    const RulePlaces places{at.slide, at.cursor};
    if (places != model_.Places()) {
        model_.Place(places);
        paint_();
    }
    if (elapsed < duration)
        return;
    // Taken out before Stop clears it and run last, so that it may call Play again.
    const std::function<void()> finished = std::move(finished_);
    Stop();
    if (finished)
        finished();
}

}  // namespace rechenstab::ui
