#include "foldedrule/form_frstab.h"

#include <QKeySequence>
#include <QResizeEvent>

#include "canvas/image.h"
#include "foldedrule/scene.h"

namespace rechenstab {

TFrstab::TFrstab(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("Frstab"));
    setWindowTitle(QStringLiteral("Rechenstab mit CF/DF-Skalen"));
    resize(911, 428);

    rechenst = new ui::Panel(this);
    rechenst->setObjectName(QStringLiteral("rechenst"));
    rechenst->setGeometry(0, 0, 911, 428);
    rechenst->SetColor(kWhite);

    PB1 = new ui::PaintBox(rechenst);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->setGeometry(0, 0, 911, 428);
    rechenst->AlignChild(PB1, ui::Align::Client);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    MainMenu1->hide();

    // The toolkit drops the shortcut of an action it is told to hide, so m1 stays "visible" and
    // is kept out of sight by living only in the hidden menu. Added to the window as well, it
    // fires wherever the focus is in the window, and also while a button holds the mouse.
    m1 = new QAction(QStringLiteral("m"), this);
    m1->setObjectName(QStringLiteral("m1"));
    m1->setShortcut(QKeySequence(Qt::Key_Escape));
    m1->setShortcutContext(Qt::WindowShortcut);
    m1->setEnabled(true);
    MainMenu1->addAction(m1);
    addAction(m1);
    QObject::connect(m1, &QAction::triggered, this, [this] { m1Click(); });

    PB1->OnPaint = [this] { PB1Paint(); };
    PB1->OnMouseDown = [this](Qt::MouseButton, int x, int y) { PB1MouseDown(x, y); };
    PB1->OnMouseMove = [this](int x, int y) { PB1MouseMove(x, y); };
    PB1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { PB1MouseUp(x, y); };
}

void TFrstab::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    rechenst->setGeometry(rect());
}

void TFrstab::FormActivate() { ResetDrag(Drag); }

void TFrstab::PB1Paint() {
    Image image(PB1->width(), PB1->height());
    Canvas canvas(image, PB1->logicalDpiY());
    PB1Paintwmf(canvas);
    PB1->CopyImage(image);
}

void TFrstab::PB1Paintwmf(Canvas& canvas) {
    ++renderCount_;
    PaintFoldedRuleScene(canvas, Drag);
}

// Any button grabs and any release ends every drag, so the button is not looked at.
void TFrstab::PB1MouseDown(int x, int y) {
    PressMouse(Drag, RuleKind::Folded, x, y, PB1->height(), PB1->ShownColor(x, y));
}

void TFrstab::PB1MouseMove(int x, int /*y*/) {
    MoveMouse(Drag, x, PB1->width(), [this] { PB1Paint(); });
}

void TFrstab::PB1MouseUp(int x, int /*y*/) {
    ReleaseMouse(Drag, x, PB1->width(), [this] { PB1Paint(); });
}

// Closing the only window ends the program, with exit code 0.
void TFrstab::m1Click() { close(); }

}  // namespace rechenstab
