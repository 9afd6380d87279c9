// SPDX-License-Identifier: MIT
#pragma once

// The toolkit's settings from the command line and the environment that it would abort on,
// warn of and then ignore, or follow into a window of absurd size. Each is checked before the
// toolkit starts, so that the program can say what is wrong in one line.

#include <optional>
#include <string>
#include <vector>

namespace rechenstab::ui {

// The keys of the plugins of one kind ("platforms", "generic") the toolkit can find: in the
// folder -platformpluginpath names (platforms only), in QT_QPA_PLATFORM_PLUGIN_PATH (platforms
// only), under each QT_PLUGIN_PATH folder, the toolkit's own plugin folder and the program's
// folder. Lower case, sorted, each once; empty when none is found.
std::vector<std::string> InstalledPlugins(const std::string& kind,
                                          const std::string& platformPluginPath = {});

// Of the platforms the toolkit will try, those it has a plugin for (case does not matter, as
// for the toolkit), or why it has none: `where` names who chose them ("-platform",
// "QT_QPA_PLATFORM"). With no plugins known at all every platform is kept: the toolkit may
// have them built in.
struct PlatformChoice {
    std::vector<std::string> platforms;
    std::string fault;
};
PlatformChoice InstalledPlatforms(const std::vector<std::string>& tried,
                                  const std::vector<std::string>& installed,
                                  const std::string& where);

// The toolkit options whose value names something that must exist; empty when not given.
struct NamedSettings {
    std::string style;       // -style
    std::string styleSheet;  // -stylesheet, a file
    std::string plugin;      // -plugin, a generic plugin's key with optional ":parameters"
};
// What is wrong with the first of them that names nothing there is, or empty. `styles` are the
// styles the toolkit has, `plugins` its generic plugins' keys.
std::string NamedSettingFault(const NamedSettings& settings, const std::vector<std::string>& styles,
                              const std::vector<std::string>& plugins);

// The environment's scale for the whole interface and the text resolution; unset ones are
// empty optionals.
struct ScaleEnvironment {
    std::optional<std::string> scaleFactor;         // QT_SCALE_FACTOR
    std::optional<std::string> screenScaleFactors;  // QT_SCREEN_SCALE_FACTORS
    std::optional<std::string> fontDpi;             // QT_FONT_DPI
};

ScaleEnvironment ProcessScaleEnvironment();

// Scales the windows can be drawn at, and text resolutions they can be laid out with.
constexpr double kLeastScaleFactor = 0.25;
constexpr double kGreatestScaleFactor = 8;
constexpr int kLeastFontDpi = 24;
constexpr int kGreatestFontDpi = 960;

// Why a value set in the environment is out of those bounds or no number, in one line, or
// empty. An empty value counts as unset, as for the toolkit.
std::string ScaleFault(const ScaleEnvironment& env);

}  // namespace rechenstab::ui
