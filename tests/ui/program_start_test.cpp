// SPDX-License-Identifier: MIT
// The window programs started from a shell as a new user would: with a display that is not
// there, with a mistyped option, with the toolkit's own options, and asking for help.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/dead_x_display.h"
#include "tests/support/program_start.h"
#include "ui/toolkit_settings.h"

namespace rechenstab {
namespace {

struct Program {
    QString path;
    QString name;
};

void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name.toStdString();
}

const Program kPrograms[] = {{QStringLiteral(SLIDERULE_PROGRAM), QStringLiteral("sliderule")},
                             {QStringLiteral(FOLDEDRULE_PROGRAM), QStringLiteral("foldedrule")},
                             {QStringLiteral(SCHOOLRULE_PROGRAM), QStringLiteral("schoolrule")}};

struct Ended {
    QProcess::ExitStatus status;
    int code;
    QString out;
    QString errors;
};

Ended RunToEnd(const Program& program, const QStringList& args, const QStringList& env) {
    QProcess process;
    process.setProcessEnvironment(WithoutDisplay(env));
    process.start(program.path, args);
    // A program that opened a window after all would run on; the wait ends it.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
        return {QProcess::CrashExit, -1, {}, QStringLiteral("still running after 20 s")};
    }
    return {process.exitStatus(), process.exitCode(),
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

bool WaylandPluginInstalled() {
    const std::vector<std::string> platforms = ui::InstalledPlugins("platforms");
    return std::find(platforms.begin(), platforms.end(), "wayland") != platforms.end();
}

class ProgramStart : public ::testing::TestWithParam<Program> {
protected:
    const Program& program = GetParam();
    const QString dead = QString::fromStdString(DeadXDisplay());
};

// Whatever display the user names and none answers, the program says so in one line on which
// it names that display and xvfb-run, and exits with 1, rather than aborting in the toolkit.
TEST_P(ProgramStart, ADisplayThatDoesNotAnswerIsOneLineAndExitOne) {
    ASSERT_FALSE(dead.isEmpty());
    const QString runtime = QString::fromStdString(std::filesystem::temp_directory_path());
    struct Case {
        QStringList args;
        QStringList env;
        // What the line names.
        QStringList names;
    };
    const Case cases[] = {
        {{}, {QStringLiteral("DISPLAY=") + dead}, {dead}},
        {{QStringLiteral("-display"), dead}, {}, {dead}},
        {{QStringLiteral("--display"), dead}, {QStringLiteral("DISPLAY=") + dead}, {dead}},
        {{QStringLiteral("-platform"), QStringLiteral("xcb")}, {}, {QStringLiteral("DISPLAY")}},
        {{}, {QStringLiteral("QT_QPA_PLATFORM=xcb")}, {QStringLiteral("DISPLAY")}},
        // Wayland is tried first where the toolkit has its plugin; without one only X is.
        {{},
         {QStringLiteral("DISPLAY=") + dead, QStringLiteral("WAYLAND_DISPLAY=rechenstab-none"),
          QStringLiteral("XDG_RUNTIME_DIR=") + runtime},
         WaylandPluginInstalled() ? QStringList{dead, QStringLiteral("rechenstab-none")}
                                  : QStringList{dead}},
        // A platform without a plugin is passed over for the next.
        {{QStringLiteral("-platform"), QStringLiteral("nonsense;xcb")},
         {QStringLiteral("DISPLAY=") + dead},
         {dead}},
    };
    for (const Case& c : cases) {
        const QString what = (c.env + c.args).join(QLatin1Char(' '));
        const Ended ended = RunToEnd(program, c.args, c.env);
        EXPECT_EQ(ended.status, QProcess::NormalExit) << what.toStdString();
        EXPECT_EQ(ended.code, 1) << what.toStdString();
        EXPECT_EQ(ended.errors.count(QLatin1Char('\n')), 1) << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.endsWith(QLatin1Char('\n'))) << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.startsWith(program.name + QStringLiteral(": ")))
            << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.contains(QStringLiteral("xvfb-run ") + program.name))
            << ended.errors.toStdString();
        for (const QString& name : c.names)
            EXPECT_TRUE(ended.errors.contains(name))
                << name.toStdString() << " not in " << ended.errors.toStdString();
        EXPECT_TRUE(ended.out.isEmpty()) << ended.out.toStdString();
    }
}

// An argument that is neither the program's nor the toolkit's is named on one line that points
// at --help, with exit code 2, display or none.
TEST_P(ProgramStart, AnUnknownArgumentIsNamedAndExitTwo) {
    struct Case {
        QStringList args;
        QStringList env;
        QString line;
    };
    const QString help = QStringLiteral("; see ") + program.name + QStringLiteral(" --help\n");
    const Case cases[] = {
        {{QStringLiteral("--versio")}, {}, QStringLiteral("unknown argument '--versio'")},
        {{QStringLiteral("--versio")},
         {QStringLiteral("DISPLAY=") + dead},
         QStringLiteral("unknown argument '--versio'")},
        {{QStringLiteral("--versio")},
         {QStringLiteral("QT_QPA_PLATFORM=offscreen")},
         QStringLiteral("unknown argument '--versio'")},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("rule.png")},
         {},
         QStringLiteral("unknown argument 'rule.png'")},
        {{QStringLiteral("-style")}, {}, QStringLiteral("'-style' needs a value")},
    };
    for (const Case& c : cases) {
        const QString what = (c.env + c.args).join(QLatin1Char(' '));
        const Ended ended = RunToEnd(program, c.args, c.env);
        EXPECT_EQ(ended.status, QProcess::NormalExit) << what.toStdString();
        EXPECT_EQ(ended.code, 2) << what.toStdString();
        EXPECT_EQ(ended.errors, program.name + QStringLiteral(": ") + c.line + help)
            << what.toStdString();
        EXPECT_TRUE(ended.out.isEmpty()) << ended.out.toStdString();
    }
}

// A toolkit setting that names what is not there, or scales the window beyond any screen, is
// named on one line with exit code 2, before the toolkit can abort or warn and go on.
TEST_P(ProgramStart, ABadToolkitSettingIsOneLineAndExitTwo) {
    struct Case {
        QStringList args;
        QStringList env;
        QString line;
    };
    const QString offscreen = QStringLiteral("QT_QPA_PLATFORM=offscreen");
    const Case cases[] = {
        {{QStringLiteral("-platform"), QStringLiteral("nonsense")},
         {},
         QStringLiteral("no Qt platform plugin 'nonsense' (-platform); Qt has ")},
        {{QStringLiteral("-platform"), QStringLiteral("nonsense:size=1;cocoa")},
         {QStringLiteral("DISPLAY=") + dead},
         QStringLiteral("no Qt platform plugin 'nonsense', 'cocoa' (-platform)")},
        {{},
         {QStringLiteral("QT_QPA_PLATFORM=nonsense")},
         QStringLiteral("no Qt platform plugin 'nonsense' (QT_QPA_PLATFORM)")},
        {{QStringLiteral("-style"), QStringLiteral("nonsense")},
         {offscreen},
         QStringLiteral("no style 'nonsense' (-style); Qt has ")},
        {{QStringLiteral("-stylesheet"), QStringLiteral("/nonexistent/rule.qss")},
         {offscreen},
         QStringLiteral("cannot read the style sheet '/nonexistent/rule.qss' (-stylesheet)")},
        {{QStringLiteral("-plugin"), QStringLiteral("nonsense")},
         {offscreen},
         QStringLiteral("no Qt plugin 'nonsense' (-plugin); Qt has ")},
        {{},
         {offscreen, QStringLiteral("QT_SCALE_FACTOR=0")},
         QStringLiteral("QT_SCALE_FACTOR '0'")},
        {{},
         {offscreen, QStringLiteral("QT_SCALE_FACTOR=nan")},
         QStringLiteral("QT_SCALE_FACTOR 'nan'")},
        {{},
         {offscreen, QStringLiteral("QT_SCALE_FACTOR=-1")},
         QStringLiteral("QT_SCALE_FACTOR '-1'")},
        {{},
         {offscreen, QStringLiteral("QT_SCALE_FACTOR=1000")},
         QStringLiteral("QT_SCALE_FACTOR '1000' is no scale from 0.25 to 8")},
        {{},
         {offscreen, QStringLiteral("QT_FONT_DPI=100000")},
         QStringLiteral("QT_FONT_DPI '100000' is no resolution from 24 to 960 dots per inch")},
        {{},
         {offscreen, QStringLiteral("QT_SCREEN_SCALE_FACTORS=0.01")},
         QStringLiteral("QT_SCREEN_SCALE_FACTORS '0.01' holds '0.01'")},
        // What the line quotes cannot break it.
        {{},
         {offscreen, QStringLiteral("QT_SCALE_FACTOR=2\n3")},
         QStringLiteral("QT_SCALE_FACTOR '2\\n3'")},
    };
    for (const Case& c : cases) {
        const QString what = (c.env + c.args).join(QLatin1Char(' '));
        const Ended ended = RunToEnd(program, c.args, c.env);
        EXPECT_EQ(ended.status, QProcess::NormalExit) << what.toStdString();
        EXPECT_EQ(ended.code, 2) << what.toStdString() << "\n" << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.startsWith(program.name + QStringLiteral(": ") + c.line))
            << what.toStdString() << "\n"
            << ended.errors.toStdString();
        EXPECT_EQ(ended.errors.count(QLatin1Char('\n')), 1) << ended.errors.toStdString();
        EXPECT_TRUE(ended.errors.endsWith(QLatin1Char('\n'))) << ended.errors.toStdString();
        EXPECT_TRUE(ended.out.isEmpty()) << ended.out.toStdString();
    }
}

// With no font at all the rule would lose its numbers: the program says so instead of opening.
TEST_P(ProgramStart, NoFontIsOneLineAndExitOne) {
    const QString config =
        QString::fromStdString(std::filesystem::temp_directory_path() /
                               ("no_fonts_" + program.name.toStdString() + ".conf"));
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    }
    const Ended ended =
        RunToEnd(program, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                 {QStringLiteral("FONTCONFIG_FILE=") + config});
    QFile::remove(config);
    EXPECT_EQ(ended.status, QProcess::NormalExit);
    EXPECT_EQ(ended.code, 1) << ended.errors.toStdString();
    EXPECT_TRUE(ended.errors.startsWith(program.name + QStringLiteral(": no font found")))
        << ended.errors.toStdString();
    EXPECT_EQ(ended.errors.count(QLatin1Char('\n')), 1) << ended.errors.toStdString();
    EXPECT_TRUE(ended.out.isEmpty()) << ended.out.toStdString();
}

// With the toolkit's own options the window comes up: it is up once its first paint has been
// put on the screen (the toolkit logs that), and then still runs until killed.
TEST_P(ProgramStart, TheToolkitsOptionsAreTakenAndTheWindowRuns) {
    struct Case {
        QStringList args;
        QStringList env;
    };
    const Case cases[] = {
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, {}},
        // The command line's platform beats a display that is not there.
        {{QStringLiteral("--platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
          QStringLiteral("fusion"), QStringLiteral("-reverse"), QStringLiteral("-qwindowgeometry"),
          QStringLiteral("900x500+10+10"), QStringLiteral("-session"), QStringLiteral("s1")},
         {QStringLiteral("DISPLAY=") + dead}},
        // A platform later in the list starts when an earlier one's display does not answer.
        {{QStringLiteral("-platform"), QStringLiteral("xcb;offscreen")},
         {QStringLiteral("DISPLAY=") + dead}},
        // The practice window among the toolkit's options.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--practice")},
         {}},
    };
    for (const Case& c : cases) {
        const QString what = (c.env + c.args).join(QLatin1Char(' '));
        QProcess process;
        QStringList env = c.env;
        env << QStringLiteral("QT_LOGGING_RULES=qt.widgets.painting=true");
        process.setProcessEnvironment(WithoutDisplay(env));
        process.setReadChannel(QProcess::StandardError);
        process.start(program.path, c.args);
        ASSERT_TRUE(process.waitForStarted(20000)) << what.toStdString();
        const QByteArray onScreen = "qt.widgets.painting: Flushing ";
        QByteArray errors;
        const QDeadlineTimer deadline(20000);
        while (!errors.contains(onScreen) && !deadline.hasExpired() &&
               process.waitForReadyRead(int(deadline.remainingTime()))) {
            errors += process.readAllStandardError();
        }
        EXPECT_TRUE(errors.contains(onScreen))
            << what.toStdString() << ": no window reached the screen; the program said:\n"
            << errors.right(2000).toStdString();
        process.kill();
        process.waitForFinished(5000);
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << what.toStdString();
        EXPECT_EQ(process.exitCode(), SIGKILL) << what.toStdString();
    }
}

// The usage names every key and mouse gesture the manual page does, in lines that fit a
// terminal.
TEST_P(ProgramStart, HelpNamesTheKeysAndGestures) {
    QStringList words = {QStringLiteral("Left, Right"),
                         QStringLiteral("Ctrl+Left, Ctrl+Right"),
                         QStringLiteral("Home, End"),
                         QStringLiteral("Shift"),
                         QStringLiteral("Shift-drag"),
                         QStringLiteral("Tab"),
                         QStringLiteral("loupe"),
                         QStringLiteral("Alt+L"),
                         QStringLiteral("mouse wheel"),
                         QStringLiteral("0-9, Ctrl+Enter"),
                         QStringLiteral("man ") + program.name};
    if (program.name == QStringLiteral("sliderule"))
        words << QStringLiteral("double-click") << QStringLiteral("hide or show the panel");
    else if (program.name == QStringLiteral("schoolrule"))
        words << QStringLiteral("--system rietz|darmstadt")
              << QStringLiteral("turn the slide over");
    else
        words << QStringLiteral("Esc");
    const Ended ended = RunToEnd(program, {QStringLiteral("--help")}, {});
    EXPECT_EQ(ended.code, 0);
    EXPECT_TRUE(ended.errors.isEmpty()) << ended.errors.toStdString();
    for (const QString& word : words)
        EXPECT_TRUE(ended.out.contains(word)) << word.toStdString() << " not in\n"
                                              << ended.out.toStdString();
    for (const QString& line : ended.out.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramStart, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return info.param.name.toStdString(); });

}  // namespace
}  // namespace rechenstab
