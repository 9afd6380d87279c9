// SPDX-License-Identifier: MIT
#include "foldedrule/form_frstab.h"

#include <QKeySequence>

#include "core/catalogue.h"
#include "foldedrule/legible_box.h"

namespace rechenstab {

TFrstab::TFrstab(QWidget* parent) : TFrstab(ui::WithPractice::No, parent) {}

TFrstab::~TFrstab() = default;

TFrstab::TFrstab(ui::WithPractice practice, QWidget* parent)
    : ui::RuleWindow(Model, practice, QStringLiteral("Frstab"),
                     QSize(FoldedRuleModel::kBoxWidth, FoldedRuleModel::kBoxHeight), parent) {
    setWindowTitle(QString::fromStdString(Text(Model.Rule().Names.Window)));
    // No smaller than where the scales' texts start to run into each other more than at the
    // start size on this screen.
    SetLeastRule(FoldedRuleLegibleBox({logicalDpiY(), devicePixelRatioF()}), 0);

    MainMenu1 = new ui::MainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    m1 = MainMenu1->AddItem(QStringLiteral("m"), QKeySequence(Qt::Key_Escape));
    m1->setObjectName(QStringLiteral("m1"));
    QObject::connect(m1, &QAction::triggered, this, [this] { m1Click(); });

    Model.OnClose = [this] { close(); };
    BuildRule(nullptr, [] { return ScaleMode::Logarithmic; });
    if (practice == ui::WithPractice::Yes)
        SetUpPractice();
}

void TFrstab::SetUpPractice() {
    AddPractice(QString::fromStdString(Text("FoldedPracticeTitle")), FoldedRuleModel::kBoxHeight,
                {});
    // Esc closes the window only from the rule: in a drop-down it closes the list, in the
    // answer field it is the field's, and the score stays.
    // The rule's key handler takes it instead of the window's shortcut.
    removeAction(m1);
}

void TFrstab::SizeModel(int width, int boxHeight) {
    Model.SetPaintBoxSize(width, boxHeight);
}

bool TFrstab::WindowKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!Practice() || key != Qt::Key_Escape ||
        modifiers.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    m1Click();
    return true;
}

// Closing the only window ends the program, with exit code 0.
void TFrstab::m1Click() {
    Model.m1Click();
}

}  // namespace rechenstab
