// SPDX-License-Identifier: MIT
// Every option with one value also as --option=value; the two-value options only as two
// arguments.

#include <gtest/gtest.h>

#include "tests/tools/rule_render_run.h"

#include <filesystem>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

namespace fs = std::filesystem;

using RuleRenderOptionForms = RuleRenderRun;

// Runs rule-render with the same settings in both spellings and compares report, picture and
// resolution, then checks that --multiply is refused with an attached value. The other tests cover
// where an attached argument is split and what is said when the form does not fit. All of them go
// through Render, which deletes the previous picture, so results to be compared are read before
// the next run.
TEST_F(RuleRenderOptionForms, AttachedValuesDrawWhatSeparateOnesDraw) {
    const std::string events = "down 240 12; move 190 12; up 190 12";
    const RunResult separate =
        Render({"--program", "sliderule", "--size", "600x300", "--slide", "-40", "--cursor", "240",
                "--mode", "linear", "--dpi", "120", "--events", events, "--out", png_.string()});
    ASSERT_EQ(0, separate.exitCode) << separate.err;
    const std::string separatePng = ReadFile(png_);
    const auto separatePerMetre = PngPixelsPerMetre();
    const RunResult attached =
        Render({"--program=sliderule", "--size=600x300", "--slide=-40", "--cursor=240",
                "--mode=linear", "--dpi=120", "--events=" + events, "--out=" + png_.string()});
    ASSERT_EQ(0, attached.exitCode) << attached.err;
    EXPECT_EQ(separate.out, attached.out);
    EXPECT_TRUE(ReadFile(png_) == separatePng) << "the pictures differ";
    EXPECT_EQ(separatePerMetre, PngPixelsPerMetre());
    // The drag moved the cursor, so the events were read from the attached form too.
    EXPECT_EQ(0u, attached.out.rfind("slide -40 cursor 190\n", 0)) << attached.out;

    // The run after this one has the same program, scale and output file and succeeds, so the
    // refusal here can only come from "--multiply=". Both also show that a decimal comma is
    // accepted in the scale.
    const RunResult scaled =
        Render({"--program=foldedrule", "--scale=1,5", "--multiply=", "--out=" + png_.string()});
    EXPECT_EQ(2, scaled.exitCode);
    const RunResult multiplied = Render(
        {"--program=foldedrule", "--scale=1,5", "--multiply", "2", "4", "--out=" + png_.string()});
    ASSERT_EQ(0, multiplied.exitCode) << multiplied.err;
    EXPECT_EQ("slide 250 cursor 730\n", multiplied.out);
    EXPECT_EQ(std::make_pair(1366, 642), PngSize());
}

// Splitting at the last equals sign instead would cut the file name apart. The target is not png_,
// but it lies in dir_ and so goes away with it in TearDown.
TEST_F(RuleRenderOptionForms, TheValueIsEverythingAfterTheFirstEqualsSign) {
    const fs::path target = dir_ / "a=b.png";
    const RunResult run = Render({"--program=foldedrule", "--out=" + target.string()});
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_TRUE(fs::exists(target));
}

TEST_F(RuleRenderOptionForms, MisusedFormsExitWithTwoAndSayWhy) {
    const std::string out = png_.string();
    // An argument list and a piece of text its error message has to contain.
    struct Case {
        std::vector<std::string> args;
        const char* why;
    };
    // An attached value that is empty counts as a bad value, not as an absent option, and a flag
    // such as --help is refused once a value is attached, instead of printing the usage.
    const std::vector<Case> cases = {
        {{"--program=sliderule", "--multiply=2", "4", "--out", out}, "--multiply A B"},
        {{"--program=sliderule", "--add=3,4", "--out", out}, "--add A B"},
        {{"--program=sliderule", "--size=", "--out", out}, "bad size"},
        {{"--program=sliderule", "--dpi=", "--out", out}, "bad dpi"},
        {{"--program=sliderule", "--out="}, "--out needs a file name"},
        {{"--program=", "--out", out}, "unknown program"},
        {{"--program=sliderule", "--out", out, "--bogus=1"}, "unknown option --bogus"},
        {{"--program=sliderule", "--out", out, "--help=yes"}, "--help takes no value"},
    };
    for (const Case& c : cases) {
        // args[1] labels the failure message, so each case needs at least two arguments.
        ExpectRefused(Render(c.args), c.args[1], c.why);
    }
}

}  // namespace
}  // namespace rechenstab
