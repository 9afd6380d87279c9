#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every option rule-render takes; its help has to name each one.
const std::vector<std::string> kOptions = {"--program", "--out", "--size",   "--slide", "--cursor",
                                           "--mode",    "--dpi", "--events", "--help"};

struct RunResult {
    int exitCode;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class RuleRenderHelp : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("rule_render_help_test_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        png_ = dir_ / "rule.png";
    }
    void TearDown() override { fs::remove_all(dir_); }

    RunResult Run(const std::vector<std::string>& args) const {
        std::string command = Quote(RULE_RENDER);
        for (const std::string& arg : args)
            (command += ' ') += Quote(arg);
        command += " >" + Quote((dir_ / "out").string()) + " 2>" + Quote((dir_ / "err").string());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_ / "out"),
                ReadFile(dir_ / "err")};
    }

    fs::path dir_;
    fs::path png_;
};

TEST_F(RuleRenderHelp, PrintsUsageToStdoutAndExitsZero) {
    const RunResult run = Run({"--help"});
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ("", run.err);
    EXPECT_EQ(0u, run.out.rfind("Usage: rule-render ", 0)) << run.out;
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ('\n', run.out.back());
    for (const std::string& option : kOptions) {
        EXPECT_NE(std::string::npos, run.out.find(option)) << option << " missing from\n"
                                                           << run.out;
    }
}

TEST_F(RuleRenderHelp, EveryOptionItNamesIsOneTheParserKnows) {
    const std::string usage = Run({"--help"}).out;
    // An empty value is wrong for every option that takes one, or leaves --out missing, so
    // nothing is drawn; only a name the parser does not know is refused as unknown.
    const RunResult unknown = Run({"--program", "sliderule", "--bogus", ""});
    ASSERT_EQ(2, unknown.exitCode);
    ASSERT_NE(std::string::npos, unknown.err.find("unknown option --bogus")) << unknown.err;
    const std::regex optionPattern("--[a-z]+");
    int named = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), optionPattern);
         it != std::sregex_iterator(); ++it) {
        const std::string option = it->str();
        if (option == "--help")
            continue;
        ++named;
        const RunResult run = Run({"--program", "sliderule", option, ""});
        EXPECT_EQ(2, run.exitCode) << option;
        EXPECT_EQ(std::string::npos, run.err.find("unknown option")) << option << ": " << run.err;
    }
    EXPECT_GE(named, int(kOptions.size()) - 1);
}

TEST_F(RuleRenderHelp, WinsWhereverItStandsAndDrawsNothing) {
    const std::string usage = Run({"--help"}).out;
    ASSERT_FALSE(usage.empty());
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
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string shown;
        for (const std::string& arg : lines[i])
            shown += arg + ' ';
        const RunResult run = Run(lines[i]);
        EXPECT_EQ(0, run.exitCode) << shown;
        EXPECT_EQ(usage, run.out) << shown;
        EXPECT_EQ("", run.err) << shown;
        EXPECT_FALSE(fs::exists(png_)) << shown;
    }
    // Without it, a dangling option is still an error and the usage is not printed.
    const RunResult run = Run(lines.back());
    EXPECT_EQ(2, run.exitCode);
    EXPECT_EQ("", run.out);
    EXPECT_FALSE(run.err.empty());
}

TEST_F(RuleRenderHelp, DefaultsItStatesAreTheOnesUsed) {
    const std::string usage = Run({"--help"}).out;
    std::smatch slide, cursor;
    ASSERT_TRUE(
        std::regex_search(usage, slide, std::regex(R"(--slide N[^\n]*\(default (-?\d+)\))")))
        << usage;
    ASSERT_TRUE(
        std::regex_search(usage, cursor, std::regex(R"(--cursor N[^\n]*\(default (-?\d+)\))")))
        << usage;
    for (const std::string program : {"sliderule", "foldedrule"}) {
        const RunResult run = Run({"--program", program, "--out", png_.string()});
        ASSERT_EQ(0, run.exitCode) << run.err;
        const std::string expected =
            "slide " + slide[1].str() + " cursor " + cursor[1].str() + "\n";
        EXPECT_EQ(0u, run.out.rfind(expected, 0)) << program << ": " << run.out;
        fs::remove(png_);
    }
}

}  // namespace
