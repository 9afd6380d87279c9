// SPDX-License-Identifier: MIT
#include "ui/toolkit_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStaticPlugin>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace rechenstab::ui {

namespace {

// Finds which plugins Qt could load and checks settings against them and against fixed bounds,
// before any of them takes effect. InstalledPlugins collects folders, reads plugin metadata and
// returns keys, which a caller passes on to InstalledPlatforms or NamedSettingFault. ScaleFault
// looks only at the ScaleEnvironment it is given, which ProcessScaleEnvironment fills from the
// process. Faults come back as text, and an empty string means there is none. Nothing is kept
// between calls.
std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Keeps an unset variable (nullopt) apart from one set to nothing (an empty string); callers test
// for the latter themselves.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Drops empty parts: "2;;1.5" split at ';' gives "2" and "1.5", and an empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The interface identifiers of the two kinds' factories, without their version.
const char* InterfaceOf(const std::string& kind) {
    // Any kind other than "platforms" is looked up as a generic plugin.
    return kind == "platforms" ? "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface"
                               : "org.qt-project.Qt.QGenericPluginFactoryInterface";
}

void AddKeys(const QJsonObject& meta, const char* interface, std::vector<std::string>& keys) {
    // Compares only the start, so an identifier with a version after it still matches. A file that
    // is no plugin has no identifier and adds nothing.
    if (!meta.value(QStringLiteral("IID")).toString().startsWith(QLatin1String(interface)))
        return;
    const QJsonArray named =
        meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
    for (const QJsonValue& key : named)
        keys.push_back(Lower(key.toString().toStdString()));
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

// Lowers both sides, since the names may come in any case, as styles do.
bool Among(const std::vector<std::string>& names, const std::string& name) {
    const std::string lower = Lower(name);
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return Lower(n) == lower; });
}

// A number as the toolkit reads these variables, in the C locale and in full.
std::optional<double> ReadNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Text left over, as the "x" of "1.5x", leaves ptr short of end. The finite check is needed
    // because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ScaleFactorFault(const char* name, const std::string& text) {
    const std::optional<double> factor = ReadNumber(text);
    // Both bounds are allowed. The message below and the one in ScaleFault spell them out as 0.25
    // and 8, so a change to the constants must be made there too.
    if (factor && *factor >= kLeastScaleFactor && *factor <= kGreatestScaleFactor)
        return "";
    return std::string(name) + " '" + text + "' is no scale from 0.25 to 8";
}

}  // namespace

std::vector<std::string> InstalledPlugins(const std::string& kind,
                                          const std::string& platformPluginPath) {
    QStringList folders;
    // These two paths name the folder holding the platform plugins itself, so they go in as they
    // are, while the paths further down get "/platforms" or "/generic" appended.
    if (kind == "platforms") {
        if (!platformPluginPath.empty())
            folders << QString::fromStdString(platformPluginPath);
        if (const auto path = Variable("QT_QPA_PLATFORM_PLUGIN_PATH"); path && !path->empty())
            folders << QString::fromStdString(*path);
    }
    const QString sub = QLatin1Char('/') + QString::fromStdString(kind);
    if (const auto paths = Variable("QT_PLUGIN_PATH")) {
        for (const std::string& path : Split(*paths, ':'))
            folders << QString::fromStdString(path) + sub;
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + sub;
    std::error_code error;
    // The link leads to the running program's file. Where it cannot be read, the program's folder
    // is left out and the search goes on.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        folders << QString::fromStdString(program.parent_path().string()) + sub;

    const char* interface = InterfaceOf(kind);
    std::vector<std::string> keys;
    // Plugins linked into the program have no file, so the folder scan below would miss them.
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        AddKeys(plugin.metaData(), interface, keys);
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // Reads the plugin's metadata from the file without loading it.
            AddKeys(QPluginLoader(file.absoluteFilePath()).metaData(), interface, keys);
        }
    }
    // std::unique removes only neighbouring duplicates, so the sort must come first. A key turns
    // up twice when two folders hold the same plugin.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

PlatformChoice InstalledPlatforms(const std::vector<std::string>& tried,
                                  const std::vector<std::string>& installed,
                                  const std::string& where) {
    if (installed.empty())
        return {tried, ""};
    PlatformChoice choice;
    // Keeps the order of `tried`, and the spelling used there.
    for (const std::string& platform : tried) {
        if (Among(installed, platform))
            choice.platforms.push_back(platform);
    }
    // One platform found is enough for no fault; the missing ones are then dropped silently. An
    // empty `tried` gives neither platforms nor a fault.
    if (choice.platforms.empty() && !tried.empty()) {
        std::string names;
        for (const std::string& platform : tried)
            names += (names.empty() ? "'" : ", '") + platform + "'";
        // For "wayland" and "xcb" tried with only "offscreen" installed, this reads "no Qt
        // platform plugin 'wayland', 'xcb' (...); Qt has offscreen".
        choice.fault =
            "no Qt platform plugin " + names + " (" + where + "); Qt has " + Listed(installed);
    }
    return choice;
}

std::string NamedSettingFault(const NamedSettings& settings, const std::vector<std::string>& styles,
                              const std::vector<std::string>& plugins) {
    if (!settings.style.empty() && !Among(styles, settings.style))
        return "no style '" + settings.style + "' (-style); Qt has " + Listed(styles);
    // Opening the file is the test; the temporary stream closes it again at once.
    if (!settings.styleSheet.empty() && !std::ifstream(settings.styleSheet))
        return "cannot read the style sheet '" + settings.styleSheet + "' (-stylesheet)";
    if (!settings.plugin.empty()) {
        // Only the part before the first colon is the key: "key:a:b" gives "key". Without a colon,
        // find returns npos and substr takes the whole text.
        const std::string key = settings.plugin.substr(0, settings.plugin.find(':'));
        if (!Among(plugins, key))
            return "no Qt plugin '" + key + "' (-plugin); Qt has " + Listed(plugins);
    }
    return "";
}

ScaleEnvironment ProcessScaleEnvironment() {
    // The values fill the struct by position, so their order must follow its fields.
    return {Variable("QT_SCALE_FACTOR"), Variable("QT_SCREEN_SCALE_FACTORS"),
            Variable("QT_FONT_DPI")};
}

std::string ScaleFault(const ScaleEnvironment& env) {
    if (env.scaleFactor && !env.scaleFactor->empty()) {
        if (std::string fault = ScaleFactorFault("QT_SCALE_FACTOR", *env.scaleFactor);
            !fault.empty())
            return fault;
    }
    if (env.screenScaleFactors) {
        // "2;1.5" screen by screen, or "HDMI-1=2;eDP-1=1.5" by name.
        for (const std::string& entry : Split(*env.screenScaleFactors, ';')) {
            // For "HDMI-1=2" the '=' is at 6, so the factor starts at 7. Without '=', rfind gives
            // npos, and npos + 1 wraps to 0, which takes the whole entry.
            const std::string factor = entry.substr(entry.rfind('=') + 1);
            // Used only as a test; the message below is built anew to show the whole variable
            // beside the entry at fault.
            if (ScaleFactorFault("QT_SCREEN_SCALE_FACTORS", factor).empty())
                continue;
            return "QT_SCREEN_SCALE_FACTORS '" + *env.screenScaleFactors + "' holds '" + factor +
                   "', no scale from 0.25 to 8";
        }
    }
    if (env.fontDpi && !env.fontDpi->empty()) {
        int dpi = 0;
        const std::string& text = *env.fontDpi;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, dpi);
        // Takes whole numbers only: "96.5" stops at the point and is refused, and a number too
        // large for int fails through ec.
        if (ec != std::errc() || ptr != end || dpi < kLeastFontDpi || dpi > kGreatestFontDpi)
            return "QT_FONT_DPI '" + text + "' is no resolution from " +
                   std::to_string(kLeastFontDpi) + " to " + std::to_string(kGreatestFontDpi) +
                   " dots per inch";
    }
    return "";
}

}  // namespace rechenstab::ui
