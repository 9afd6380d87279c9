// SPDX-License-Identifier: MIT
#include "ui/rule_window.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <optional>
#include <utility>

#include "core/catalogue.h"
#include "ui/practice_panel.h"
#include "ui/rule_accessibility.h"
#include "ui/rule_keys.h"
#include "ui/rule_loupe.h"
#include "ui/rule_value_entry.h"
#include "ui/value_entry.h"

namespace rechenstab::ui {

namespace {
constexpr Color kPanelGrey = 0xF0F0F0;
}  // namespace

RuleWindow::RuleWindow(RuleModel& model, WithPractice practice, const QString& name, QSize client,
                       QWidget* parent)
    : Form(parent), model_(model), practiceWanted_(practice) {
    setObjectName(name);
    resize(client);

    rechenst = new Panel(this);
    rechenst->setObjectName(QStringLiteral("rechenst"));
    rechenst->setGeometry(QRect(QPoint(0, 0), client));
    rechenst->SetColor(kWhite);

    PB1 = new PaintBox(rechenst);
    PB1->setObjectName(QStringLiteral("PB1"));
    PB1->setGeometry(QRect(QPoint(0, 0), client));
}

RuleWindow::~RuleWindow() = default;

void RuleWindow::BuildRule(QWidget* loupeButtonParent, std::function<ScaleMode()> entryMode) {
    loupeButtonInBar_ = loupeButtonParent == nullptr;
    // Without a parent the button waits outside the window until the practice panel or the
    // loupe's bar takes it.
    Loupe1 = std::make_unique<RuleLoupe>(model_, rechenst, loupeButtonParent);
    Loupe1->OnShownChanged = [this] { MakeRoomForLoupe(); };
    loupeKey_ = new QAction(QString::fromStdString(Text("LoupeName")), this);
    loupeKey_->setObjectName(QStringLiteral("LoupeKey"));
    loupeKey_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
    loupeKey_->setShortcutContext(Qt::WindowShortcut);
    addAction(loupeKey_);
    QObject::connect(loupeKey_, &QAction::triggered, this, [this] { Loupe1->Toggle(); });
    // A button that shows only with the strip leaves the key to the window's shortcut.
    if (loupeButtonInBar_ && practiceWanted_ == WithPractice::No)
        Loupe1->Button->setText(QString::fromStdString(Text("LoupeName")));
    PlaceParts();

    model_.OnShow = [this](const Image& picture) {
        PB1->CopyImage(picture, model_.DeviceScale());
        Loupe1->Follow();
    };
    PB1->OnPaint = [this] { PB1Paint(); };
    PB1->OnMouseDown = [this](Qt::MouseButton, int x, int y) { PB1MouseDown(x, y); };
    PB1->OnMouseMove = [this](int x, int y) { PB1MouseMove(x, y, PB1->ShiftHeld()); };
    PB1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { PB1MouseUp(x, y, PB1->ShiftHeld()); };
    PB1->OnKeyDown = [this](int key, Qt::KeyboardModifiers m) { return PB1KeyDown(key, m); };

    ShowRuleToScreenReaders(*PB1, model_);
    ValueEntry1 = std::make_unique<RuleValueEntry>(*rechenst, *PB1, model_, std::move(entryMode),
                                                   [this] { PB1Paint(); });
}

void RuleWindow::SetLeastRule(BoxSize rule, int around) {
    leastRuleHeight_ = rule.Height;
    setMinimumSize(rule.Width, around + rule.Height);
}

void RuleWindow::AddPractice(const QString& title, int boxHeight, PracticeHooks hooks) {
    setWindowTitle(title);
    PracticePanel1 = new PracticePanel(model_.Rule(), rechenst);
    PracticePanel1->AddTool(Loupe1->Button);
    ArrangeForPractice();
    resize(width(), boxHeight + PracticeHeight());
    PlaceParts();

    hooks.paint = [this] { PB1Paint(); };
    practice_ = std::make_unique<PracticeController>(model_.Rule(), *PracticePanel1, *PB1, model_,
                                                     std::move(hooks));

    // The learner works from the task's choice to the rule.
    setTabOrder(PracticePanel1->LastStop(), PB1);
    PracticePanel1->FirstStop()->setFocus();
}

int RuleWindow::PracticeHeight() const {
    return PracticePanel1 ? PracticePanel1->HeightFor(width()) : 0;
}

void RuleWindow::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    FitModelToWindow();
}

void RuleWindow::FitModelToWindow() {
    rechenst->setGeometry(rect());
    const int under = PracticePanel1 ? 0 : UnderRuleHeight();
    const int area = height() - PracticeHeight() - BarHeight() - under;
    const RuleMetrics before = model_.Metrics();
    const int box = Loupe1->Control.Shown() ? Loupe1->RuleHeightIn(width(), area) : area;
    SizeModel(width(), box);
    loupeHeight_ = std::max(area - model_.Height(), 0);
    if (practice_ && !model_.Dragging())
        practice_->KeepSettingAcrossResize(keptSetting_, before);
    PlaceParts();
}

void RuleWindow::MakeRoomForLoupe() {
    // A bar that comes and goes with the strip grows and shrinks the window with it.
    const bool bar = LoupeBarWanted();
    if (bar)
        ShowLoupeBar(Loupe1->Control.Shown());
    Loupe1->MakeRoom(*this, PracticeHeight() + (PracticePanel1 ? 0 : UnderRuleHeight()),
                     loupeHeight_, bar ? kLoupeBarHeight : 0);
    // A window not yet shown gets its resize event only when it is.
    FitModelToWindow();
}

// Made and deleted, not hidden, so that screen readers meet the bar and its button only while
// the loupe shows; the button waits outside the window meanwhile.
void RuleWindow::ShowLoupeBar(bool shown) {
    QPushButton* button = Loupe1->Button;
    if (shown && !LoupeBar) {
        LoupeBar = new Panel(rechenst);
        LoupeBar->setObjectName(QStringLiteral("LoupeBar"));
        LoupeBar->SetColor(kPanelGrey);
        LoupeBar->resize(width(), kLoupeBarHeight);
        button->setParent(LoupeBar);
        button->setGeometry(8, 4, 72, 25);
        button->show();
        LoupeBar->show();
    } else if (!shown && LoupeBar) {
        LoupeBar->hide();
        button->setParent(nullptr);
        delete LoupeBar;
        LoupeBar = nullptr;
    }
}

void RuleWindow::PlaceParts() {
    const int boxHeight = model_.Height();
    PB1->setGeometry(0, 0, model_.Width(), boxHeight);
    if (LoupeBox* strip = Loupe1->Strip())
        strip->setGeometry(0, boxHeight, model_.Width(), loupeHeight_);
    const int belowStrip = boxHeight + loupeHeight_;
    if (LoupeBar)
        LoupeBar->setGeometry(0, belowStrip, model_.Width(), kLoupeBarHeight);
    const int below = belowStrip + BarHeight();
    if (!PracticePanel1) {
        PlaceUnderRule(below);
    } else {
        const int beside = PlaceBesidePractice(below);
        PracticePanel1->setGeometry(0, below, model_.Width() - beside, PracticeHeight());
    }
    UpdateLoupeKey();
}

// Alt+L from anywhere in the window: the button carries it while it shows with the key in its
// text, the window's shortcut else. Never both: a key claimed twice does neither.
void RuleWindow::UpdateLoupeKey() {
    QPushButton* button = Loupe1->Button;
    loupeKey_->setEnabled(QKeySequence::mnemonic(button->text()).isEmpty() ||
                          !button->isVisibleTo(this));
}

void RuleWindow::FirstActivate() {
    // The practice panel's controls know their least sizes once the toolkit has styled them
    // for the screen, as the window is first shown.
    if (PracticePanel1) {
        const int leastWidth = std::max({minimumWidth(), PracticePanel1->LeastWidth(true),
                                         PracticePanel1->LeastWidth(false) + MostBesidePractice()});
        setMinimumSize(leastWidth, leastRuleHeight_ + PracticePanel1->HeightFor(leastWidth));
    }
    FormActivate();
}

void RuleWindow::FormActivate() {
    model_.FormActivate();
    if (practice_)
        practice_->RuleActivated();
}

void RuleWindow::PB1Paint() {
    model_.SetPixelsPerInch(PB1->logicalDpiY());
    model_.SetDeviceScale(PB1->devicePixelRatioF());
    model_.PB1Paint();
}

void RuleWindow::PB1MouseDown(int x, int y) {
    model_.PB1MouseDown(x, y);
}

void RuleWindow::PB1MouseMove(int x, int /*y*/, bool shift) {
    model_.PB1MouseMove(x, shift);
}

void RuleWindow::PB1MouseUp(int x, int /*y*/, bool shift) {
    model_.PB1MouseUp(x, shift);
}

bool RuleWindow::PB1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (WindowKey(key, modifiers))
        return true;
    if (IsLoupeKey(key, modifiers)) {
        Loupe1->Toggle();
        return true;
    }
    if (const std::optional<QChar> typed = ValueEntry::Opening(key, modifiers)) {
        ValueEntry1->Open(*typed);
        return true;
    }
    const std::optional<KeyPress> press = RuleKeyPress(key, modifiers);
    return press && model_.PB1KeyDown(*press);
}

}  // namespace rechenstab::ui
