#include <memory>

#include "foldedrule/form_frstab.h"
#include "ui/app.h"

int main(int argc, char** argv) {
    return rechenstab::ui::RunMainWindow(argc, argv,
                                         {QStringLiteral("foldedrule"), QSize(927, 467),
                                          QStringLiteral("org.rechenstab.Rechenstab.Folded")},
                                         [] { return std::make_unique<rechenstab::TFrstab>(); });
}
