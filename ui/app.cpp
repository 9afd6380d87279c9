// SPDX-License-Identifier: MIT
#include "ui/app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/program_icon.h"
#include "ui/command_line.h"
#include "ui/display.h"

namespace rechenstab::ui {

constexpr char kApplicationTitle[] = "Rechenstab";

void FollowDisplayScaling() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QPoint CentredPosition(const QRect& desktop, const QSize& outer) {
    const int left = std::max((desktop.width() - outer.width()) / 2, 0);
    const int top = std::max((desktop.height() - outer.height()) / 2, 0);
    return desktop.topLeft() + QPoint(left, top);
}

QImage ProgramIconImage(int size) {
    const ArgbImage icon = ProgramIcon(size);
    const QImage view(reinterpret_cast<const uchar*>(icon.Pixels.data()), icon.Width, icon.Height,
                      QImage::Format_ARGB32);
    return view.copy();
}

int RunMainWindow(int argc, char** argv, const MainWindowSetup& setup,
                  const std::function<std::unique_ptr<QWidget>()>& makeWindow) {
    // Answered before anything of the toolkit starts, so they need no display.
    const CommandLine line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto answer = CommandLineAnswer(line, setup.help)) {
        std::fputs(answer->text.c_str(), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }
    const DisplayEnvironment environment = ProcessDisplayEnvironment();
    if (const auto message = NoDisplayMessage(
            setup.help.program,
            TryPlatforms(PlatformsTried(line.platform, environment), line.display, environment))) {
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

    std::unique_ptr<QWidget> window = makeWindow();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    window->move(CentredPosition(desktop, setup.outerSize));
    window->show();
    const int code = app.exec();
    window.reset();
    return code;
}

}  // namespace rechenstab::ui
