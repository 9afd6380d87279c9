// SPDX-License-Identifier: MIT
#include "ui/app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "ui/command_line.h"
#include "ui/display.h"

namespace rechenstab::ui {

// Takes a one-window program from its arguments to its exit code. RunMainWindow passes its checks
// in a fixed order: first the arguments, then the display, either of which can end the run with a
// text and an exit code. Only then are the scaling policy set and the application object made, and
// the caller's makeWindow supplies the window. The other functions give it the position and the
// icon.
constexpr char kApplicationTitle[] = "Rechenstab";

void FollowDisplayScaling() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QPoint CentredPosition(const QRect& desktop, const QSize& outer) {
    // A window larger than the desktop would get a negative margin; it is put at the desktop's
    // edge instead. 600 pixels on a desktop of 1000 leave (1000 - 600) / 2 = 200 on the left.
    const int left = std::max((desktop.width() - outer.width()) / 2, 0);
    const int top = std::max((desktop.height() - outer.height()) / 2, 0);
    return desktop.topLeft() + QPoint(left, top);
}

QImage ProgramIconImage(int size) {
    const double scale = size / 64.0;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainterPath star;
    // The centre lies 2 units low on a grid of 64, since a star reaches further up than down: its
    // top tip is at 34 - 31 = 3, its lowest tips at 34 + 31 * cos 36° = about 59.
    const QPointF centre(size / 2.0, size / 2.0 + 2 * scale);
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0 ? 31.0 : 13.0) * scale;
        // Ten corners 36 degrees apart, tips at even i and notches at odd. The first points
        // straight up, as y grows downwards.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF p = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0) {
            star.moveTo(p);
        } else {
            star.lineTo(p);
        }
    }
    star.closeSubpath();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xB3, 0x4D, 0x00), 2 * scale));
    painter.setBrush(QColor(0xFF, 0x8C, 0x00));
    painter.drawPath(star);
    return image;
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
    // QApplication keeps a reference to argc and takes the options it knows out of argv; the
    // command line above was read from the full list.
    QApplication app(argc, argv);
    // The application title names the program to the desktop (window class); no display name is
    // set, since the toolkit would append it to every caption that does not already end with it.
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QGuiApplication::setDesktopFileName(setup.desktopFileName);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ProgramIconImage())));

    std::unique_ptr<QWidget> window = makeWindow();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the empty rectangle makes both margins 0, and the window goes to (0, 0).
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    window->move(CentredPosition(desktop, setup.outerSize));
    window->show();
    const int code = app.exec();
    // Widgets must be gone before the application object is.
    window.reset();
    return code;
}

}  // namespace rechenstab::ui
