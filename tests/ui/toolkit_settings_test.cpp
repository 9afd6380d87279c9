// SPDX-License-Identifier: MIT
// The toolkit settings a window program checks before the toolkit starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/toolkit_settings.h"

namespace rechenstab::ui {
namespace {

// Feeds made-up settings to the functions that judge them and compares the returned text with the
// fault expected, where an empty string means nothing is wrong. The first three tests walk tables
// of cases. Platform, style and plugin checks take the installed names as arguments, so their
// results do not hang on which plugins the machine has. The last test instead asks the Qt it runs
// on, and so needs real plugins to be installed. The tests share no state and can run in any
// order.
TEST(ScaleFault, BoundsEachVariableAndNamesIt) {
    struct Case {
        ScaleEnvironment env;
        // What the line begins with; empty when the environment is sound.
        std::string fault;
    };
    // Both ends of a range are allowed: 0.25 and 8 pass where 0.24 and 8.01 fail. A variable set
    // to nothing counts as sound, just like an unset one. The whole text must be a number, so
    // '1,5' and ' 2' fail, and a font resolution must be a whole one, so '96.5' fails. In a screen
    // list the part after '=' is judged: 'eDP-1=2;HDMI-1=0' is faulted for its '0', while the
    // empty entry ending '2;1;' does no harm.
    const Case cases[] = {
        {{}, ""},
        {{.scaleFactor = "1"}, ""},
        {{.scaleFactor = "0.25"}, ""},
        {{.scaleFactor = "8"}, ""},
        {{.scaleFactor = "1.25", .screenScaleFactors = "eDP-1=2;HDMI-1=1.5", .fontDpi = "144"}, ""},
        {{.scaleFactor = ""}, ""},
        {{.fontDpi = ""}, ""},
        {{.fontDpi = "24"}, ""},
        {{.fontDpi = "960"}, ""},
        {{.screenScaleFactors = "2;1;"}, ""},
        {{.scaleFactor = "0"}, "QT_SCALE_FACTOR '0' is no scale from 0.25 to 8"},
        {{.scaleFactor = "0.24"}, "QT_SCALE_FACTOR '0.24'"},
        {{.scaleFactor = "8.01"}, "QT_SCALE_FACTOR '8.01'"},
        {{.scaleFactor = "-1"}, "QT_SCALE_FACTOR '-1'"},
        {{.scaleFactor = "1000"}, "QT_SCALE_FACTOR '1000'"},
        {{.scaleFactor = "nan"}, "QT_SCALE_FACTOR 'nan'"},
        {{.scaleFactor = "inf"}, "QT_SCALE_FACTOR 'inf'"},
        {{.scaleFactor = "1,5"}, "QT_SCALE_FACTOR '1,5'"},
        {{.scaleFactor = " 2"}, "QT_SCALE_FACTOR ' 2'"},
        {{.screenScaleFactors = "eDP-1=2;HDMI-1=0"},
         "QT_SCREEN_SCALE_FACTORS 'eDP-1=2;HDMI-1=0' holds '0'"},
        {{.screenScaleFactors = "40"}, "QT_SCREEN_SCALE_FACTORS '40' holds '40'"},
        {{.fontDpi = "100000"},
         "QT_FONT_DPI '100000' is no resolution from 24 to 960 dots per inch"},
        {{.fontDpi = "23"}, "QT_FONT_DPI '23'"},
        {{.fontDpi = "96.5"}, "QT_FONT_DPI '96.5'"},
        {{.fontDpi = "-96"}, "QT_FONT_DPI '-96'"},
        {{.fontDpi = "99999999999999999999"}, "QT_FONT_DPI '99999999999999999999'"},
    };
    for (const Case& c : cases) {
        const std::string fault = ScaleFault(c.env);
        // An unset variable shows as '-', which tells it from one set to an empty string.
        const std::string shown = c.env.scaleFactor.value_or("-") + " " +
                                  c.env.screenScaleFactors.value_or("-") + " " +
                                  c.env.fontDpi.value_or("-");
        // Sound cases need a branch of their own, since every string begins with the empty one and
        // the prefix test would pass for any fault.
        if (c.fault.empty())
            EXPECT_EQ(fault, "") << shown;
        else
            EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << shown << ": " << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos);
    }
}

TEST(InstalledPlatforms, KeepsThoseWithAPluginAndNamesTheRestWhenNoneIs) {
    const std::vector<std::string> installed = {"minimal", "offscreen", "xcb"};
    struct Case {
        std::vector<std::string> tried;
        std::vector<std::string> installed;
        std::vector<std::string> kept;
        std::string fault;
    };
    // Names match whatever their case, but the spelling tried is the one kept: 'OffScreen' stays
    // so against 'offscreen'. One installed name is enough to drop the others without a fault.
    const Case cases[] = {
        {{"xcb"}, installed, {"xcb"}, ""},
        {{"OffScreen"}, installed, {"OffScreen"}, ""},
        {{"wayland", "xcb"}, installed, {"xcb"}, ""},
        {{"nonsense", "offscreen"}, installed, {"offscreen"}, ""},
        {{"nonsense"},
         installed,
         {},
         "no Qt platform plugin 'nonsense' (-platform); Qt has minimal, offscreen, xcb"},
        {{"wayland", "cocoa"},
         installed,
         {},
         "no Qt platform plugin 'wayland', 'cocoa' (-platform)"},
        // Nothing known: the toolkit may have its platforms built in, so all are tried.
        {{"nonsense"}, {}, {"nonsense"}, ""},
    };
    for (const Case& c : cases) {
        const PlatformChoice choice = InstalledPlatforms(c.tried, c.installed, "-platform");
        EXPECT_EQ(choice.platforms, c.kept) << c.tried.front();
        EXPECT_EQ(choice.fault.rfind(c.fault, 0), 0u) << choice.fault;
        // An empty expected fault passes the prefix check above for any text, so this line is what
        // catches an unwanted fault.
        EXPECT_EQ(choice.fault.empty(), c.fault.empty()) << choice.fault;
    }
}

TEST(NamedSettingFault, StylesPluginsAndStyleSheetsThatAreThere) {
    const std::vector<std::string> styles = {"Windows", "Fusion"};
    const std::vector<std::string> plugins = {"evdevmouse", "tslib"};
    const std::string sheet = testing::TempDir() + "/toolkit_settings_test.qss";
    {
        // An empty file will do, as the check is expected to ask only that the sheet can be read.
        FILE* file = std::fopen(sheet.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    struct Case {
        NamedSettings settings;
        std::string fault;
    };
    // A plugin is looked up by what stands before the colon, so 'nonsense:x' is reported as
    // 'nonsense'.
    const Case cases[] = {
        {{}, ""},
        {{.style = "fusion"}, ""},
        {{.style = "Windows", .styleSheet = sheet, .plugin = "evdevmouse:/dev/input/event3"}, ""},
        {{.style = "nonsense"}, "no style 'nonsense' (-style); Qt has Windows, Fusion"},
        {{.styleSheet = sheet + ".missing"},
         "cannot read the style sheet '" + sheet + ".missing' (-stylesheet)"},
        {{.plugin = "nonsense:x"}, "no Qt plugin 'nonsense' (-plugin); Qt has evdevmouse, tslib"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamedSettingFault(c.settings, styles, plugins), c.fault);
    // Removed only after the loop, because the cases name this file; a failed EXPECT does not
    // leave the test early.
    std::remove(sheet.c_str());
}

// The plugins of this very toolkit, read from their files: the ones the tests run on are there,
// and no key of another kind is taken for a platform.
TEST(InstalledPlugins, FindsTheToolkitsOwnPlatformsAndGenericPlugins) {
    const std::vector<std::string> platforms = InstalledPlugins("platforms");
    for (const char* platform : {"offscreen", "xcb", "minimal"})
        EXPECT_NE(std::find(platforms.begin(), platforms.end(), platform), platforms.end())
            << platform;
    // The faults list names in the order they are given, so a sorted list reads in order there
    // too.
    EXPECT_TRUE(std::is_sorted(platforms.begin(), platforms.end()));
    const std::vector<std::string> generic = InstalledPlugins("generic");
    EXPECT_EQ(std::find(generic.begin(), generic.end(), "xcb"), generic.end());
    EXPECT_EQ(std::find(platforms.begin(), platforms.end(), "evdevmouse"), platforms.end());
}

}  // namespace
}  // namespace rechenstab::ui
