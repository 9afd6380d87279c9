// SPDX-License-Identifier: MIT
// Both window programs started from a shell as a new user would: with a display that is not
// there, with a mistyped option, with the toolkit's own options, and asking for help.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/support/dead_x_display.h"
#include "tests/support/program_start.h"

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
                             {QStringLiteral(FOLDEDRULE_PROGRAM), QStringLiteral("foldedrule")}};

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
        {{},
         {QStringLiteral("DISPLAY=") + dead, QStringLiteral("WAYLAND_DISPLAY=rechenstab-none"),
          QStringLiteral("XDG_RUNTIME_DIR=") + runtime},
         {dead, QStringLiteral("rechenstab-none")}},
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

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramStart, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return info.param.name.toStdString(); });

}  // namespace
}  // namespace rechenstab
