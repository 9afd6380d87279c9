// SPDX-License-Identifier: MIT
// Both programs' models painted at a huge box and then at a small one again: the memory the
// huge pictures took goes back to the system, and a box beyond what a picture may hold paints
// nothing rather than aborting.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/rule_model.h"
#include "foldedrule/model.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "tests/support/resident_memory.h"

namespace rechenstab {
namespace {

struct Rule {
    const char* name;
    std::function<void(int width, int height)> resize;
    RuleModel* model;
};

class RuleModelMemory : public testing::Test {
protected:
    MemoryReadingsGrid readings_;
    SlideRuleModel slideRule_{readings_};
    FoldedRuleModel foldedRule_;

    std::vector<Rule> Rules() {
        return {{"sliderule",
                 [this](int w, int h) {
                     slideRule_.SetClientSize(w, h + SlideRuleModel::kPanelHeight);
                 },
                 &slideRule_},
                {"foldedrule", [this](int w, int h) { foldedRule_.SetPaintBoxSize(w, h); },
                 &foldedRule_}};
    }
};

TEST_F(RuleModelMemory, AHugeBoxShrunkAgainGivesItsPicturesMemoryBack) {
#ifdef RECHENSTAB_SANITIZED
    GTEST_SKIP() << "a sanitizer's quarantine keeps freed memory resident";
#endif
    // 6000 x 4000 pixels are 96 MB a picture, and a model keeps two.
    constexpr long kPictureBytes = 6000L * 4000L * 4L;
    for (const Rule& rule : Rules()) {
        rule.model->FormActivate();
        rule.resize(300, 200);
        rule.model->PB1Paint();
        const long small = ResidentBytes();
        rule.resize(6000, 4000);
        rule.model->PB1Paint();
        rule.model->PB1Paint();
        const long huge = ResidentBytes();
        ASSERT_EQ(rule.model->Shown().Width(), 6000) << rule.name;
        EXPECT_GT(huge - small, kPictureBytes) << rule.name;
        rule.resize(300, 200);
        rule.model->PB1Paint();
        EXPECT_EQ(rule.model->Shown().Width(), 300) << rule.name;
        EXPECT_EQ(rule.model->Shown().Capacity(), 300u * 200u) << rule.name;
        // Both pictures' memory is back, whatever the scene took besides.
        EXPECT_LT(ResidentBytes() - small, kPictureBytes / 4) << rule.name;
    }
}

TEST_F(RuleModelMemory, ABoxBeyondWhatAPictureMayHoldPaintsNothingAndKeepsTheLastPicture) {
    for (const Rule& rule : Rules()) {
        rule.model->FormActivate();
        rule.resize(400, 300);
        rule.model->PB1Paint();
        int shown = 0;
        rule.model->OnShow = [&](const Image&) { ++shown; };
        rule.resize(20000, 20000);
        rule.model->PB1Paint();
        EXPECT_EQ(shown, 0) << rule.name;
        EXPECT_EQ(rule.model->Shown().Width(), 400) << rule.name;
        rule.resize(400, 300);
        rule.model->PB1Paint();
        EXPECT_EQ(shown, 1) << rule.name;
        rule.model->OnShow = nullptr;
    }
}

}  // namespace
}  // namespace rechenstab
