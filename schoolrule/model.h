// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rule_model.h"
#include "schoolrule/readings.h"

namespace rechenstab {

// A school rule between input and picture: the rule model, the slide's side, and the readings of
// every scale under the hairline that the last paint wrote.
class SchoolRuleModel : public RuleModel {
public:
    static constexpr int kBoxWidth = 1200;
    static constexpr int kBoxHeight = 500;

    explicit SchoolRuleModel(const RuleDescription& rule);

    // Turns the slide over, where its back carries scales, and paints; the slide keeps its place.
    // Does nothing on a rule whose slide has no back.
    void TurnSlide();
    void SetSlideTurned(bool turned) override { slideTurned_ = turned && SlideHasBack(); }
    bool SlideTurned() const override { return slideTurned_; }
    bool SlideHasBack() const;
    // The program's other system in this one's place, drawn at the next paint: slide and cursor
    // stay where they are, and a slide turned over shows its front where the new one has no back.
    void SetSystem(const RuleDescription& rule);

    const std::vector<HairlineReading>& Readings() const { return readings_; }
    // One row per scale: its letters and ReadingText.
    std::vector<std::vector<std::string>> ReadingRows() const override;

protected:
    void PB1Paintwmf(Canvas& canvas) override;
    std::string DescribeSetting() const override;
    std::string ReadingOnDText() const override;

private:
    bool slideTurned_ = false;
    std::vector<HairlineReading> readings_;
};

}  // namespace rechenstab
