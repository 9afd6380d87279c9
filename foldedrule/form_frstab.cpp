// SPDX-License-Identifier: MIT
#include "foldedrule/form_frstab.h"

#include <QKeySequence>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <optional>

#include "core/rule_texts.h"
#include "foldedrule/legible_box.h"
#include "practice/practice_texts.h"
#include "ui/practice_controller.h"
#include "ui/practice_panel.h"
#include "ui/rule_accessibility.h"
#include "ui/rule_keys.h"
#include "ui/rule_loupe.h"
#include "ui/rule_value_entry.h"
#include "ui/value_entry.h"

namespace rechenstab {

namespace {
constexpr Color kPanelGrey = 0xF0F0F0;
}  // namespace

TFrstab::TFrstab(QWidget* parent) : TFrstab(ui::WithPractice::No, parent) {}

TFrstab::~TFrstab() = default;

TFrstab::TFrstab(ui::WithPractice practice, QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("Frstab"));
    setWindowTitle(QString::fromUtf8(Model.Rule().Names.Window.data()));
    const QSize client(FoldedRuleModel::kBoxWidth, FoldedRuleModel::kBoxHeight);
    resize(client);
    // No smaller than where the scales' texts start to run into each other more than at the
    // start size on this screen.
    const BoxSize rule = FoldedRuleLegibleBox({logicalDpiY(), devicePixelRatioF()});
    setMinimumSize(rule.Width, rule.Height);

    rechenst = new ui::Panel(this);
    rechenst->setObjectName(QStringLiteral("rechenst"));
    rechenst->setGeometry(QRect(QPoint(0, 0), client));
    rechenst->SetColor(kWhite);

    PB1 = new ui::PaintBox(rechenst);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->setGeometry(QRect(QPoint(0, 0), client));
    rechenst->AlignChild(PB1, ui::Align::Client);

    MainMenu1 = new ui::MainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    m1 = MainMenu1->AddItem(QStringLiteral("m"), QKeySequence(Qt::Key_Escape));
    m1->setObjectName(QStringLiteral("m1"));
    QObject::connect(m1, &QAction::triggered, this, [this] { m1Click(); });

    // The button waits outside the window until the practice panel or the loupe's bar takes it.
    Loupe1 = std::make_unique<ui::RuleLoupe>(Model, rechenst, nullptr);
    Loupe1->OnShownChanged = [this] { MakeRoomForLoupe(); };

    Model.OnShow = [this](const Image& picture) {
        PB1->CopyImage(picture, Model.DeviceScale());
        Loupe1->Follow();
    };
    Model.OnClose = [this] { close(); };
    PB1->OnPaint = [this] { PB1Paint(); };
    PB1->OnMouseDown = [this](Qt::MouseButton, int x, int y) { PB1MouseDown(x, y); };
    PB1->OnMouseMove = [this](int x, int y) { PB1MouseMove(x, y, PB1->ShiftHeld()); };
    PB1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { PB1MouseUp(x, y, PB1->ShiftHeld()); };
    PB1->OnKeyDown = [this](int key, Qt::KeyboardModifiers m) { return PB1KeyDown(key, m); };

    ui::ShowRuleToScreenReaders(*PB1, Model);
    ValueEntry1 = std::make_unique<ui::RuleValueEntry>(
        *rechenst, *PB1, Model, [] { return ScaleMode::Logarithmic; }, [this] { PB1Paint(); });
    if (practice == ui::WithPractice::Yes) {
        SetUpPractice();
    } else {
        // The button shows only with the strip, so the window's own shortcut reaches the
        // loupe while it is hidden.
        Loupe1->Button->setText(QString::fromUtf8(kLoupeName));
        auto* loupeKey = new QAction(QString::fromUtf8(kLoupeName), this);
        loupeKey->setObjectName(QStringLiteral("LoupeKey"));
        loupeKey->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
        loupeKey->setShortcutContext(Qt::WindowShortcut);
        addAction(loupeKey);
        QObject::connect(loupeKey, &QAction::triggered, this, [this] { Loupe1->Toggle(); });
    }
}

void TFrstab::SetUpPractice() {
    setWindowTitle(QString::fromUtf8(kFoldedPracticeTitle));
    PracticePanel1 = new ui::PracticePanel(Model.Rule(), rechenst);
    // The panel holds the loupe's button: no bar comes under the rule.
    PracticePanel1->AddTool(Loupe1->Button);
    resize(FoldedRuleModel::kBoxWidth, FoldedRuleModel::kBoxHeight + PracticeHeight());
    rechenst->AlignChild(PracticePanel1, ui::Align::Bottom);
    // Esc closes the window only from the rule: in a drop-down it closes the list, in the
    // answer field it is the field's, and the score stays.
    // The rule's key handler takes it instead of the window's shortcut.
    removeAction(m1);

    practice_ =
        std::make_unique<ui::PracticeController>(Model.Rule(), *PracticePanel1, *PB1, Model,
                                                 ui::PracticeHooks{[this] { PB1Paint(); }, {}, {}});

    leastRuleHeight_ = minimumHeight();

    // The learner works from the task's choice to the rule.
    setTabOrder(PracticePanel1->LastStop(), PB1);
    PracticePanel1->FirstStop()->setFocus();
}

int TFrstab::PracticeHeight() const {
    return PracticePanel1 ? PracticePanel1->HeightFor(width()) : 0;
}

int TFrstab::BarHeight() const {
    return LoupeBar ? kLoupeBarHeight : 0;
}

void TFrstab::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    FitModelToWindow();
}

void TFrstab::FitModelToWindow() {
    if (PracticePanel1 && PracticePanel1->height() != PracticeHeight()) {
        PracticePanel1->resize(width(), PracticeHeight());
        rechenst->AlignChild(PracticePanel1, ui::Align::Bottom);
    }
    rechenst->setGeometry(rect());
    const int area = height() - PracticeHeight() - BarHeight();
    ui::LoupeBox* strip = Loupe1->Strip();
    const RuleMetrics before = Model.Metrics();
    Model.SetPaintBoxSize(width(), strip ? Loupe1->RuleHeightIn(width(), area) : area);
    loupeHeight_ = std::max(area - Model.Height(), 0);
    if (practice_ && !Model.Dragging())
        practice_->KeepSettingAcrossResize(keptSetting_, before);
    if (strip) {
        strip->resize(width(), loupeHeight_);
        rechenst->AlignChild(strip, ui::Align::Bottom);
    }
}

void TFrstab::MakeRoomForLoupe() {
    // Without practice the bar comes and goes with the strip, and the window grows and shrinks
    // by both.
    if (!PracticePanel1)
        ShowLoupeBar(Loupe1->Control.Shown());
    Loupe1->MakeRoom(*this, PracticeHeight(), loupeHeight_, PracticePanel1 ? 0 : kLoupeBarHeight);
    // A window not yet shown gets its resize event only when it is.
    FitModelToWindow();
    rechenst->Realign();
}

// Made and deleted, not hidden, so that screen readers meet the bar and its button only while
// the loupe shows; the button waits outside the window meanwhile.
void TFrstab::ShowLoupeBar(bool shown) {
    QPushButton* button = Loupe1->Button;
    if (shown && !LoupeBar) {
        LoupeBar = new ui::Panel(rechenst);
        LoupeBar->setObjectName(QStringLiteral("LoupeBar"));
        LoupeBar->SetColor(kPanelGrey);
        LoupeBar->resize(width(), kLoupeBarHeight);
        button->setParent(LoupeBar);
        button->setGeometry(8, 4, 72, 25);
        button->show();
        // Under the strip, which is aligned after it.
        rechenst->AlignChild(LoupeBar, ui::Align::Bottom);
        LoupeBar->show();
    } else if (!shown && LoupeBar) {
        LoupeBar->hide();
        button->setParent(nullptr);
        delete LoupeBar;
        LoupeBar = nullptr;
    }
}

void TFrstab::FirstActivate() {
    // The practice panel's controls know their least sizes once the toolkit has styled them
    // for the screen, as the window is first shown.
    if (PracticePanel1) {
        const int leastWidth = std::max(minimumWidth(), PracticePanel1->LeastWidth(true));
        setMinimumSize(leastWidth, leastRuleHeight_ + PracticePanel1->HeightFor(leastWidth));
    }
    FormActivate();
}

void TFrstab::FormActivate() {
    Model.FormActivate();
    if (practice_)
        practice_->RuleActivated();
}

void TFrstab::PB1Paint() {
    Model.SetPixelsPerInch(PB1->logicalDpiY());
    Model.SetDeviceScale(PB1->devicePixelRatioF());
    Model.PB1Paint();
}

// Any button grabs and any release ends every drag, so the button is not looked at.
void TFrstab::PB1MouseDown(int x, int y) {
    Model.PB1MouseDown(x, y);
}

void TFrstab::PB1MouseMove(int x, int /*y*/, bool shift) {
    Model.PB1MouseMove(x, shift);
}

void TFrstab::PB1MouseUp(int x, int /*y*/, bool shift) {
    Model.PB1MouseUp(x, shift);
}

bool TFrstab::PB1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (practice_ && key == Qt::Key_Escape &&
        !modifiers.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        m1Click();
        return true;
    }
    if (ui::IsLoupeKey(key, modifiers)) {
        Loupe1->Toggle();
        return true;
    }
    if (const std::optional<QChar> typed = ui::ValueEntry::Opening(key, modifiers)) {
        ValueEntry1->Open(*typed);
        return true;
    }
    const std::optional<KeyPress> press = ui::RuleKeyPress(key, modifiers);
    return press && Model.PB1KeyDown(*press);
}

// Closing the only window ends the program, with exit code 0.
void TFrstab::m1Click() {
    Model.m1Click();
}

}  // namespace rechenstab
