// SPDX-License-Identifier: MIT
#include <memory>

#include "foldedrule/form_frstab.h"
#include "ui/app.h"

int main(int argc, char** argv) {
    const rechenstab::ui::MainWindowSetup setup{
        QStringLiteral("foldedrule"), QSize(927, 467),
        QStringLiteral("org.rechenstab.Rechenstab.Folded"),
        QStringLiteral("Shows a slide rule with the folded scales CF and DF above C and D (German\n"
                       "interface). Drag slide and cursor with the mouse, or move them with the\n"
                       "arrow keys; Esc closes the window.")};
    return rechenstab::ui::RunMainWindow(argc, argv, setup,
                                         [] { return std::make_unique<rechenstab::TFrstab>(); });
}
