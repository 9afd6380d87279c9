// SPDX-License-Identifier: MIT
#include "ui/app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "canvas/font_check.h"
#include "canvas/printable_text.h"
#include "core/program_icon.h"
#include "ui/command_line.h"
#include "ui/display.h"
#include "ui/toolkit_settings.h"

namespace rechenstab::ui {

// Carries a one-window program from its arguments to its exit code. RunMainWindow first checks the
// command line, the toolkit's settings, the platform plugins, the display and the font, in that
// order, and a check that fails prints its message and returns before a QApplication exists. Only
// then does it set the scaling policy, make the application, and build, centre and show the
// window.
constexpr char kApplicationTitle[] = "Rechenstab";

void FollowDisplayScaling() {
    // PassThrough keeps a factor such as 1.25 as it is, where rounding would make it 1.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QPoint CentredPosition(const QRect& desktop, const QSize& outer) {
    // A window 1000 wide on a desktop 1920 wide starts 460 from its left edge. One larger than the
    // desktop would get a negative offset; zero keeps its top left corner in view.
    const int left = std::max((desktop.width() - outer.width()) / 2, 0);
    const int top = std::max((desktop.height() - outer.height()) / 2, 0);
    return desktop.topLeft() + QPoint(left, top);
}

QImage ProgramIconImage(int size) {
    const ArgbImage icon = ProgramIcon(size);
    // The view only borrows the icon's pixels, which go when this function returns; copy() gives
    // the result its own.
    const QImage view(reinterpret_cast<const uchar*>(icon.Pixels.data()), icon.Width, icon.Height,
                      QImage::Format_ARGB32);
    return view.copy();
}

namespace {

// What the toolkit would abort on, warn of and ignore, or follow into a window too large for
// any screen, in one line; empty when nothing is.
std::string ToolkitFault(const CommandLine& line) {
    // A scale fault is reported before any fault in the named settings.
    if (std::string fault = ScaleFault(ProcessScaleEnvironment()); !fault.empty())
        return fault;
    std::vector<std::string> styles;
    for (const QString& style : QStyleFactory::keys())
        styles.push_back(style.toStdString());
    return NamedSettingFault(
        {line.style, line.styleSheet, line.plugin}, styles,
        line.plugin.empty() ? std::vector<std::string>() : InstalledPlugins("generic"));
}

}  // namespace

int RunMainWindow(int argc, char** argv, const MainWindowSetup& setup,
                  const std::function<std::unique_ptr<QWidget>()>& makeWindow) {
    // Answered before anything of the toolkit starts, so they need no display.
    const CommandLine line =
        ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc), setup.help.options);
    if (const auto answer = CommandLineAnswer(line, setup.help)) {
        std::fputs(answer->text.c_str(), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }
    const std::string& program = setup.help.program;
    if (const std::string fault = ToolkitFault(line); !fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), Printable(fault).c_str());
        return 2;
    }
    const DisplayEnvironment environment = ProcessDisplayEnvironment();
    // The last argument names where the choice came from: -platform goes before QT_QPA_PLATFORM,
    // and an empty variable counts as not set.
    const PlatformChoice platforms =
        InstalledPlatforms(PlatformsTried(line.platform, environment),
                           InstalledPlugins("platforms", line.platformPluginPath),
                           !line.platform.empty()                          ? "-platform"
                           : !environment.qpaPlatform.value_or("").empty() ? "QT_QPA_PLATFORM"
                                                                           : "the default");
    if (!platforms.fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), Printable(platforms.fault).c_str());
        return 2;
    }
    if (const auto message = NoDisplayMessage(
            program, TryPlatforms(platforms.platforms, line.display, environment))) {
        std::fprintf(stderr, "%s\n", Printable(*message).c_str());
        return 1;
    }
    if (const auto message = NoFontMessage(program)) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    FollowDisplayScaling();
    QApplication app(argc, argv);
    // The application title names the program to the desktop (window class); no display name is
    // set, since the toolkit would append it to every caption that does not already end with it.
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QGuiApplication::setDesktopFileName(setup.desktopFileName);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ProgramIconImage())));

    // Widgets can be made only once the application object exists, so the caller hands over a
    // function and not a finished window.
    std::unique_ptr<QWidget> window = makeWindow();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the rectangle is empty and the window goes to 0, 0.
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    // move() places the frame and not the client area, hence the outer size.
    window->move(CentredPosition(desktop, setup.outerSize));
    window->show();
    const int code = app.exec();
    // The window is destroyed while the application object, which widgets depend on, still exists.
    window.reset();
    return code;
}

}  // namespace rechenstab::ui
