// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>

namespace rechenstab {

// The test's environment without any display or platform choice, with `set` ("NAME=value")
// added.
inline QProcessEnvironment WithoutDisplay(const QStringList& set = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    for (const QString& s : set)
        env.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
    return env;
}

// Started with nowhere to show its window, the program says in one line how to run it (naming
// xvfb-run) and exits with 1, instead of a toolkit error.
inline void ExpectRefusalWithoutDisplay(const QString& path, const QString& name) {
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    program.start(path, {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
    EXPECT_TRUE(errors.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(errors.startsWith(name + QStringLiteral(": "))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("xvfb-run ") + name)) << errors.toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}

// --help and --version are answered on standard output with exit code 0, with no display
// needed and no window opened: the usage names the program and its manual page, the version
// line is "NAME VERSION".
inline void ExpectAnswersWithoutDisplay(const QString& path, const QString& name,
                                        const QString& version) {
    const QString usage =
        QStringLiteral("Usage: ") + name + QStringLiteral(" [--help | --version]\n");
    const struct {
        QStringList args;
        QString startsWith;
    } cases[] = {
        {{QStringLiteral("--version")}, name + QLatin1Char(' ') + version + QLatin1Char('\n')},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")},
         name + QLatin1Char(' ') + version + QLatin1Char('\n')},
        {{QStringLiteral("--help")}, usage},
        {{QStringLiteral("--version"), QStringLiteral("-h")}, usage}};
    for (const auto& c : cases) {
        QProcess program;
        program.setProcessEnvironment(WithoutDisplay());
        program.start(path, c.args);
        ASSERT_TRUE(program.waitForFinished(20000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString args = c.args.join(QLatin1Char(' '));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << args.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << args.toStdString();
        EXPECT_TRUE(program.readAllStandardError().isEmpty()) << args.toStdString();
        EXPECT_TRUE(out.startsWith(c.startsWith))
            << args.toStdString() << ": " << out.toStdString();
        if (c.startsWith == usage)
            EXPECT_TRUE(out.contains(QStringLiteral("man ") + name)) << out.toStdString();
        else
            EXPECT_EQ(out, c.startsWith);
    }
}

// With a toolkit platform chosen the program keeps running with its window up until ended.
// Offscreen there is no window to find from outside, so the toolkit is asked to log its
// painting: the window is up once its first paint has been put on the screen, which happens in
// the program's event loop. That it was still running at that point shows in how it ends: by
// the kill, not by itself.
inline void ExpectRunsOffscreen(const QString& path) {
    QProcess program;
    QProcessEnvironment env = WithoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    program.setProcessEnvironment(env);
    program.setReadChannel(QProcess::StandardError);
    program.start(path, {});
    ASSERT_TRUE(program.waitForStarted(20000));
    const QByteArray onScreen = "qt.widgets.painting: Flushing ";
    QByteArray errors;
    const QDeadlineTimer deadline(20000);
    while (!errors.contains(onScreen) && !deadline.hasExpired() &&
           program.waitForReadyRead(int(deadline.remainingTime()))) {
        errors += program.readAllStandardError();
    }
    EXPECT_TRUE(errors.contains(onScreen)) << "no window reached the screen; the program said:\n"
                                           << errors.right(2000).toStdString();
    EXPECT_FALSE(errors.contains("no display"));
    program.kill();
    program.waitForFinished(5000);
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(program.exitCode(), SIGKILL);
}

}  // namespace rechenstab
