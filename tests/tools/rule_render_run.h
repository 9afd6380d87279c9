// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rechenstab {

struct RunResult {
    // -1 when it did not exit normally (a signal, or killed for running too long).
    int exitCode;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& path);

// Slide offset and cursor position from a report's first line, "slide N cursor N".
struct ReportedState {
    std::int32_t slide = 0;
    std::int32_t cursor = 0;
};
std::optional<ReportedState> ReadReportedState(const std::string& report);

// Runs the built rule-render in a scratch folder of its own per test; `png_` is where the tests
// ask it to write.
class RuleRenderRun : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // What a run may differ in from the test's own process.
    struct Setting {
        // NAME=VALUE, added to the environment or replacing a variable of that name.
        std::vector<std::string> env;
        // The most bytes a file it writes may grow to, with the signal for going beyond it
        // ignored, so that the write fails as on a full disk; none when not limited.
        std::optional<long> fileSizeLimit;
        // The most bytes of address space it may take, so that a large allocation fails.
        std::optional<long> memoryLimit;
    };

    // Runs without a shell, so that any bytes and long scripts reach it as given; a run that
    // takes longer than two minutes is a hang. A PNG left by an earlier run is removed first.
    RunResult Render(const std::vector<std::string>& args, const Setting& setting) const;
    RunResult Render(const std::vector<std::string>& args) const { return Render(args, {}); }

    // Width and height from the PNG header, or -1, -1 when there is no PNG.
    std::pair<int, int> PngSize() const;

    // The print resolution the PNG records, in pixels per metre as its pHYs chunk holds it
    // (both axes alike, unit metre); none without the chunk, or without a PNG.
    std::optional<std::uint32_t> PngPixelsPerMetre() const;

    // A refusal of the arguments: exit 2, no PNG, no report, and one line on stderr that names
    // rule-render and contains `why`. `shown` says which run failed.
    void ExpectRefused(const RunResult& run, const std::string& shown,
                       const std::string& why = "") const;

    // Arguments rule-render must refuse, and what its line must say of them.
    struct Refusal {
        std::vector<std::string> args;
        const char* why;
    };
    void ExpectAllRefused(const std::vector<Refusal>& refusals) const;

    std::filesystem::path dir_;
    std::filesystem::path png_;
};

}  // namespace rechenstab
