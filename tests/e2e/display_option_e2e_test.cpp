// SPDX-License-Identifier: MIT
// Both window programs against a real X server (Xvfb) and a display name where none answers:
// the one the user names, by -display or DISPLAY, is the one asked, and a live one is never
// refused.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

#include "tests/e2e/x_session.h"
#include "tests/support/dead_x_display.h"
#include "tests/support/program_start.h"

namespace rechenstab::e2e {
namespace {

// No display but those the test names, and the toolkit telling whether the window painted.
QProcessEnvironment Environment(const QStringList& set) {
    QProcessEnvironment env = WithoutDisplay(set);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    return env;
}

struct Outcome {
    // The window was painted and put on the screen, and the program was still running then.
    bool shown = false;
    int exitCode = -1;
    QString errors;
};

Outcome Start(const QString& path, const QStringList& args, const QStringList& env) {
    QProcess process;
    process.setProcessEnvironment(Environment(env));
    process.setReadChannel(QProcess::StandardError);
    process.start(path, args);
    Outcome outcome;
    if (!process.waitForStarted(int(kPatience.count())))
        return outcome;
    QByteArray errors;
    const QDeadlineTimer deadline(int(kPatience.count()));
    while (!errors.contains("qt.widgets.painting: Flushing ") && !deadline.hasExpired() &&
           process.waitForReadyRead(int(deadline.remainingTime()))) {
        errors += process.readAllStandardError();
    }
    outcome.shown =
        errors.contains("qt.widgets.painting: Flushing ") && process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished(5000);
    errors += process.readAllStandardError();
    if (!outcome.shown && process.exitStatus() == QProcess::NormalExit)
        outcome.exitCode = process.exitCode();
    outcome.errors = QString::fromLocal8Bit(errors.right(2000));
    return outcome;
}

TEST(DisplayOption, TheDisplayNamedIsTheOneAsked) {
    const XServer server("1400x900x24");
    ASSERT_FALSE(server.DisplayName().empty()) << "Xvfb did not start (" XVFB_PROGRAM ")";
    const QString live = QString::fromStdString(server.DisplayName());
    const QString dead = QString::fromStdString(DeadXDisplay());
    ASSERT_FALSE(dead.isEmpty());
    struct Case {
        QStringList args;
        QStringList env;
        bool shown;
    };
    const Case cases[] = {
        {{}, {QStringLiteral("DISPLAY=") + live}, true},
        {{QStringLiteral("-display"), live}, {QStringLiteral("DISPLAY=") + dead}, true},
        {{QStringLiteral("--display"), live}, {}, true},
        {{QStringLiteral("-display"), dead}, {QStringLiteral("DISPLAY=") + live}, false},
        // A Wayland compositor that is not there leaves X11 to the toolkit.
        {{},
         {QStringLiteral("DISPLAY=") + live, QStringLiteral("WAYLAND_DISPLAY=rechenstab-none"),
          QStringLiteral("XDG_SESSION_TYPE=wayland")},
         true},
    };
    for (const char* program : {SLIDERULE_PROGRAM, FOLDEDRULE_PROGRAM}) {
        for (const Case& c : cases) {
            const std::string what =
                (QString::fromLatin1(program) + QLatin1Char(' ') + (c.env + c.args).join(' '))
                    .toStdString();
            const Outcome outcome = Start(QString::fromLatin1(program), c.args, c.env);
            EXPECT_EQ(outcome.shown, c.shown) << what << "\n" << outcome.errors.toStdString();
            if (!c.shown) {
                EXPECT_EQ(outcome.exitCode, 1) << what;
                EXPECT_TRUE(
                    outcome.errors.contains(QStringLiteral("no X server answers at ") + dead))
                    << what << "\n"
                    << outcome.errors.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace rechenstab::e2e
