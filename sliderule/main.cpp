#include <memory>

#include "sliderule/form1.h"
#include "ui/app.h"

int main(int argc, char** argv) {
    return rechenstab::ui::RunMainWindow(argc, argv,
                                         {QStringLiteral("sliderule"), QSize(1180, 723),
                                          QStringLiteral("org.rechenstab.Rechenstab")},
                                         [] { return std::make_unique<rechenstab::TForm1>(); });
}
