// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "rechenstab/version.h"
#include "tests/tools/rule_render_run.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

namespace fs = std::filesystem;

// Every option rule-render takes; its help has to name each one.
const std::vector<std::string> kOptions = {"--program", "--out",   "--size",     "--slide",
                                           "--cursor",  "--mode",  "--multiply", "--add",
                                           "--dpi",     "--scale", "--width-mm", "--least-pen",
                                           "--events",  "--help",  "--version"};

using RuleRenderHelp = RuleRenderRun;

// The usage must arrive on stdout alone with exit code 0, so stderr is compared with the empty
// string as well.
TEST_F(RuleRenderHelp, PrintsUsageToStdoutAndExitsZero) {
    const RunResult run = Render({"--help"});
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ("", run.err);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the output begins with this text; the same words further down would give npos.
    EXPECT_EQ(0u, run.out.rfind("Usage: rule-render ", 0)) << run.out;
    // Calling back() on an empty string is undefined, so the test has to stop here when nothing
    // was printed.
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ('\n', run.out.back());
    for (const std::string& option : kOptions) {
        EXPECT_NE(std::string::npos, run.out.find(option)) << option << " missing from\n"
                                                           << run.out;
    }
    // Where the hairline stands, which the readings under it depend on.
    EXPECT_NE(std::string::npos, run.out.find("hairline stands at x = N + 60")) << run.out;
}

// Collects the option names from the usage text itself and runs each with an empty value. Exit
// code 2 without the words "unknown option" means the parser knew the name and refused something
// else.
TEST_F(RuleRenderHelp, EveryOptionItNamesIsOneTheParserKnows) {
    const std::string usage = Render({"--help"}).out;
    // An empty value is wrong for every option that takes one, or leaves --out missing, so
    // nothing is drawn; only a name the parser does not know is refused as unknown.
    const RunResult unknown = Render({"--program", "sliderule", "--bogus", ""});
    // This control run fixes the wording of the refusal; if it changed, the search for "unknown
    // option" in the loop would find nothing and pass for any name.
    ASSERT_EQ(2, unknown.exitCode);
    ASSERT_NE(std::string::npos, unknown.err.find("unknown option --bogus")) << unknown.err;
    const std::regex optionPattern("--[a-z]+(-[a-z]+)*");
    int named = 0;
    // The iterator keeps positions in usage and a pointer to optionPattern, so both must be named
    // objects that outlive the loop.
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), optionPattern);
         it != std::sregex_iterator(); ++it) {
        const std::string option = it->str();
        // These two end the run with exit code 0 whatever stands beside them, so the expected 2
        // would not hold.
        if (option == "--help" || option == "--version")
            continue;
        ++named;
        const RunResult run = Render({"--program", "sliderule", option, ""});
        EXPECT_EQ(2, run.exitCode) << option;
        EXPECT_EQ(std::string::npos, run.err.find("unknown option")) << option << ": " << run.err;
    }
    // Guards against a loop that matched little or nothing: kOptions has 15 entries, less the two
    // skipped, so at least 13 matches are needed. Repeated mentions count each time.
    EXPECT_GE(named, int(kOptions.size()) - 2);
}

TEST_F(RuleRenderHelp, VersionIsTheProjectsAndDrawsNothing) {
    // The second line also carries a value for --slide that is no number, so --version has to win
    // over a bad argument after it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"},
          {"--program", "sliderule", "--version", "--out", png_.string(), "--slide", "x"}}) {
        const RunResult run = Render(args);
        EXPECT_EQ(0, run.exitCode);
        EXPECT_EQ(std::string("rule-render ") + kVersion + "\n", run.out);
        EXPECT_EQ("", run.err);
        EXPECT_FALSE(fs::exists(png_));
    }
    EXPECT_TRUE(std::regex_match(kVersion, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << kVersion;
}

TEST_F(RuleRenderHelp, WinsWhereverItStandsAndDrawsNothing) {
    const std::string usage = Render({"--help"}).out;
    ASSERT_FALSE(usage.empty());
    // The last entry is the only one without a help option and is the counterexample run after the
    // loop; new lines that ask for help belong before it.
    const std::vector<std::vector<std::string>> lines = {
        {"-h"},
        {"--program", "sliderule", "--out", png_.string(), "--help"},
        {"--help", "--program", "sliderule", "--out", png_.string()},
        {"--program", "sliderule", "--help", "--out", png_.string()},
        {"--program", "abacus", "--help"},
        {"--bogus", "--help"},
        {"--mode", "linear", "--program", "foldedrule", "--out", png_.string(), "-h"},
        {"--program", "sliderule", "--out", png_.string(), "--size"},
    };
    // Stops one short of the end, so of the eight entries only 0 to 6 are expected to print the
    // usage.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string shown;
        for (const std::string& arg : lines[i])
            shown += arg + ' ';
        const RunResult run = Render(lines[i]);
        EXPECT_EQ(0, run.exitCode) << shown;
        EXPECT_EQ(usage, run.out) << shown;
        EXPECT_EQ("", run.err) << shown;
        EXPECT_FALSE(fs::exists(png_)) << shown;
    }
    // Without it, a dangling option is still an error and the usage is not printed.
    const RunResult run = Render(lines.back());
    EXPECT_EQ(2, run.exitCode);
    EXPECT_EQ("", run.out);
    EXPECT_FALSE(run.err.empty());
}

TEST_F(RuleRenderHelp, DefaultsItStatesAreTheOnesUsed) {
    const std::string usage = Render({"--help"}).out;
    std::smatch slide, cursor;
    // The pattern cannot cross a newline, so --slide cannot pick up the default stated for
    // --cursor. The match refers into usage, which must stay unchanged while slide and cursor are
    // read.
    ASSERT_TRUE(
        std::regex_search(usage, slide, std::regex(R"(--slide N[^\n]*\(default (-?\d+)\))")))
        << usage;
    ASSERT_TRUE(
        std::regex_search(usage, cursor, std::regex(R"(--cursor N[^\n]*\(default (-?\d+)\))")))
        << usage;
    for (const std::string program : {"sliderule", "foldedrule"}) {
        const RunResult run = Render({"--program", program, "--out", png_.string()});
        ASSERT_EQ(0, run.exitCode) << run.err;
        const std::string expected =
            "slide " + slide[1].str() + " cursor " + cursor[1].str() + "\n";
        EXPECT_EQ(0u, run.out.rfind(expected, 0)) << program << ": " << run.out;
        // Removes the picture so that the next program starts without one at the path.
        fs::remove(png_);
    }
}

TEST_F(RuleRenderHelp, NamesThePracticeOptionsWithTheSeriesDefaultsUsed) {
    const std::string usage = Render({"--help"}).out;
    for (const std::string option :
         {"--solve", "--check", "--answer", "--series", "--level", "--seed", "--count"}) {
        EXPECT_NE(std::string::npos, usage.find(option)) << option << " missing from\n" << usage;
    }
    std::vector<std::string> stated = {"--series", "pidiv"};
    for (const std::string option : {"--level", "--seed", "--count"}) {
        std::smatch value;
        ASSERT_TRUE(
            std::regex_search(usage, value, std::regex(option + R"( [A-Z][^(]*\(default (\d+)\))")))
            << option << " states no default in\n"
            << usage;
        // Appends name and value as separate arguments, so stated ends as the series followed by
        // three such pairs.
        stated.insert(stated.end(), {option, value[1].str()});
    }
    const RunResult defaults = Render({"--series", "pidiv"});
    ASSERT_EQ(0, defaults.exitCode) << defaults.err;
    const RunResult explicitly = Render(stated);
    ASSERT_EQ(0, explicitly.exitCode) << explicitly.err;
    // One run leaves the three options out and the other spells out the values read from the help,
    // so equal output ties the stated defaults to those used.
    EXPECT_EQ(explicitly.out, defaults.out);
}

}  // namespace
}  // namespace rechenstab
