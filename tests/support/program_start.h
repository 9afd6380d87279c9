#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace rechenstab {

inline QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        env.remove(QString::fromLatin1(name));
    }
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

// With a toolkit platform chosen the program keeps running with its window up until ended.
inline void ExpectRunsOffscreen(const QString& path) {
    QProcess program;
    QProcessEnvironment env = WithoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(path, {});
    ASSERT_TRUE(program.waitForStarted(20000));
    EXPECT_FALSE(program.waitForFinished(1500));
    EXPECT_FALSE(program.readAllStandardError().contains("no display"));
    program.kill();
    program.waitForFinished(5000);
}

}  // namespace rechenstab
