// SPDX-License-Identifier: MIT
// Both programs' windows made huge and small again, offscreen: the process gives the huge
// pictures' memory back, so that a window once stretched across a wall of screens does not keep
// hundreds of megabytes while it sits small on one.

#include <gtest/gtest.h>

#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/resident_memory.h"
#include "tests/support/rule_window.h"

namespace rechenstab {
namespace {

class WindowMemory : public ::testing::TestWithParam<RuleId> {};

TEST_P(WindowMemory, AHugeWindowMadeSmallAgainGivesItsMemoryBack) {
#ifdef RECHENSTAB_SANITIZED
    GTEST_SKIP() << "a sanitizer's quarantine keeps freed memory resident";
#endif
    RuleWindow window(GetParam());
    ASSERT_TRUE(window.Open());
    const QSize small = window.form->size();
    const long before = ResidentBytes();
    // The model's two pictures, the box's copy and the backing store: 96 MB each.
    constexpr long kPictureBytes = 6000L * 4000L * 4L;
    window.form->resize(6000, 4000);
    ASSERT_TRUE(RunEventLoopDry());
    ASSERT_GE(window.box->width(), 5000);
    const long huge = ResidentBytes();
    EXPECT_GT(huge - before, 2 * kPictureBytes);
    window.form->resize(small);
    ASSERT_TRUE(RunEventLoopDry());
    window.Place(0, 300);
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_EQ(window.box->ShownImage().width(), window.box->width());
    EXPECT_LT(ResidentBytes() - before, kPictureBytes / 2)
        << "before " << before << ", huge " << huge << ", after " << ResidentBytes();
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, WindowMemory,
                         ::testing::Values(RuleId("sliderule"), RuleId("foldedrule")),
                         [](const auto& info) { return std::string(ProgramName(info.param)); });

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}
