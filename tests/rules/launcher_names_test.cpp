// SPDX-License-Identifier: MIT
// The desktop's launchers show each rule under the name its description gives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/catalogue.h"
#include "core/rule_registry.h"

namespace rechenstab {
namespace {

// The keys of a desktop entry's main group, as written in the file.
std::map<std::string, std::string> EntryKeys(const std::filesystem::path& file) {
    std::map<std::string, std::string> keys;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            keys.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return keys;
}

TEST(LauncherNames, EachRulesLauncherShowsItsDescribedName) {
    std::map<std::string, std::string> launched;
    for (const auto& file : std::filesystem::directory_iterator(RECHENSTAB_PACKAGING_DIR)) {
        if (file.path().extension() != ".desktop")
            continue;
        const auto keys = EntryKeys(file.path());
        if (keys.count("Exec") && keys.count("Name"))
            launched.emplace(keys.at("Exec"), keys.at("Name"));
    }
    ASSERT_FALSE(launched.empty());
    for (const RuleDescription* rule : Rules()) {
        const std::string program(rule->ProgramName());
        SCOPED_TRACE(program);
        ASSERT_TRUE(launched.count(program));
        EXPECT_EQ(launched.at(program), Text(rule->Names.Launcher));
    }
}

}  // namespace
}  // namespace rechenstab
