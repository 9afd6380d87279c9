// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "ui/command_line.h"

namespace rechenstab::ui {

struct MainWindowSetup {
    // The executable's name, used in messages, and what --help says.
    ProgramHelp help;
    // The outer size of the window, frame included, from which it is centred.
    QSize outerSize;
    // The launcher entry's name without ".desktop", by which desktops match the window to it.
    QString desktopFileName;
};

// Lets windows follow the desktop's scale, 125 % and 150 % included: their geometry stays in
// logical pixels, and the rule draws itself at the screen's device pixels.
// Call before the application object is made.
void FollowDisplayScaling();

// Top-left of a window of `outer` size centred on `desktop`, never left of or above it.
QPoint CentredPosition(const QRect& desktop, const QSize& outer);

// The program icon as the window shows it.
QImage ProgramIconImage(int size = 64);

// The whole life of a one-window program: answers --help, --version and arguments that are
// neither its own nor the toolkit's, refuses toolkit settings that name what is not there or
// scale beyond any screen (exit 2), checks that a display answers and that there is a font for
// the rule (exit 1), makes the application, shows the window made by `makeWindow` centred with
// the client size it has, and runs until it is closed. Returns the exit code.
int RunMainWindow(int argc, char** argv, const MainWindowSetup& setup,
                  const std::function<std::unique_ptr<QWidget>()>& makeWindow);

}  // namespace rechenstab::ui
