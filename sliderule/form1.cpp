// SPDX-License-Identifier: MIT
#include "sliderule/form1.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>
#include <optional>

#include "core/rule_texts.h"
#include "practice/practice_texts.h"
#include "sliderule/legible_box.h"
#include "sliderule/readings.h"
#include "ui/label.h"
#include "ui/practice_controller.h"
#include "ui/practice_panel.h"
#include "ui/rule_accessibility.h"
#include "ui/rule_keys.h"
#include "ui/rule_loupe.h"
#include "ui/rule_value_entry.h"
#include "ui/value_entry.h"

namespace rechenstab {

namespace {
const QString kVerdana = QStringLiteral("Verdana");
constexpr Color kPanelGrey = 0xF0F0F0;
constexpr Color kNavy = 0x000080;
// RG1's ItemIndex: 1 is logarithmic, every other value linear.
constexpr int kLogarithmicItem = 1;
// The panel's controls stand this far from its left edge; the same room is kept on the right.
constexpr int kMargin = 16;
// The readings' room beside the practice panel, from its edges.
constexpr int kReadingsMargin = 8;
// The paint box's height at the start of a practice.
constexpr int kPracticeBoxHeight = TForm1::kPracticeClientHeight - ui::PracticePanel::kHeight;
}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(ui::WithPractice::No, parent) {}

TForm1::~TForm1() = default;

TForm1::TForm1(ui::WithPractice practice, QWidget* parent) : ui::Form(parent), Model(*this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(Model.Rule().Names.Window.data()));
    setFont(ui::PixelFont(kVerdana, 12));
    ui::SetTextColor(this, kBlack);
    const QSize client(SlideRuleModel::kClientWidth, SlideRuleModel::kClientHeight);
    resize(client);

    rechenst = new ui::Panel(this);
    rechenst->setObjectName(QStringLiteral("rechenst"));
    rechenst->setGeometry(QRect(QPoint(0, 0), client));
    rechenst->SetColor(kWhite);

    PB1 = new ui::PaintBox(rechenst);
    PB1->setObjectName(QStringLiteral("PB1"));

    Panel3 = new ui::Panel(rechenst);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->SetColor(kPanelGrey);
    Loupe1 = std::make_unique<ui::RuleLoupe>(Model, rechenst, Panel3);
    Loupe1->Button->setGeometry(256, 24, 72, 25);
    Loupe1->OnShownChanged = [this] { MakeRoomForLoupe(); };
    PlaceRuleAndPanel();

    RG1 =
        new ui::RadioGroup(QStringLiteral("Skalenart"),
                           {QStringLiteral("linear"), QStringLiteral("logarithmisch")}, 2, Panel3);
    RG1->setObjectName(QStringLiteral("RG1"));
    RG1->setGeometry(16, 16, 225, 41);
    RG1->SetItemIndex(kLogarithmicItem);

    SG1 = new ui::StringGrid(3, 4, 120, 20, Panel3);
    SG1->setObjectName(QStringLiteral("SG1"));
    SG1->setGeometry(344, 24, 369, 97);
    SG1->SetColor(kPanelGrey);
    // The corner above the row titles holds nothing to read.
    SG1->SetCellSelectable(0, 0, false);
    SG1->setAccessibleName(QString::fromUtf8(kReadingsTableName));

    Label1 = ui::MakeLabel(Panel3, QStringLiteral("Aufgabe"), {kVerdana, 16, false, kNavy});
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(736, 24, 67, 18);

    Label2 = ui::MakeLabel(Panel3, QString(), {kVerdana, 16, true, kBlack});
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(752, 56);
    ui::SetAutoSizedText(Label2, QStringLiteral("..."));

    Label3 = ui::MakeLabel(Panel3, QString(), {kVerdana, 12, false, kBlack});
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(16, 64);
    ui::SetAutoSizedText(Label3, QString::fromUtf8(kSlideRuleMouseHelp));

    // Never so small that the panel hides what the learner checks, the whole readings table
    // and a task line as long as "13,14+3,87 = 17", nor that the rule's texts run into each
    // other more than at the start size on this screen.
    const int taskLineWidth =
        QFontMetrics(Label2->font()).horizontalAdvance(QStringLiteral("13,14+3,87 = 17"));
    const BoxSize rule = SlideRuleLegibleBox(
        {logicalDpiY(), devicePixelRatioF()},
        std::max(SG1->geometry().right() + 1, Label2->x() + taskLineWidth) + kMargin);
    leastRuleHeight_ = rule.Height;
    setMinimumSize(rule.Width, SlideRuleModel::kPanelHeight + rule.Height);

    // PB1, made first, follows the panel's controls round the chain.
    setTabOrder(SG1, RG1->Button(0));
    setTabOrder(RG1->Button(0), RG1->Button(1));
    setTabOrder(RG1->Button(1), Loupe1->Button);
    SG1->setFocus();

    Model.OnShow = [this](const Image& picture) {
        PB1->CopyImage(picture, Model.DeviceScale());
        Loupe1->Follow();
    };
    PB1->OnPaint = [this] { PB1Paint(); };
    PB1->OnDblClick = [this] { PB1DblClick(); };
    PB1->OnMouseDown = [this](Qt::MouseButton, int x, int y) { PB1MouseDown(x, y); };
    PB1->OnMouseMove = [this](int x, int y) { PB1MouseMove(x, y, PB1->ShiftHeld()); };
    PB1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { PB1MouseUp(x, y, PB1->ShiftHeld()); };
    PB1->OnKeyDown = [this](int key, Qt::KeyboardModifiers m) { return PB1KeyDown(key, m); };

    ui::ShowRuleToScreenReaders(*PB1, Model);
    ValueEntry1 = std::make_unique<ui::RuleValueEntry>(
        *rechenst, *PB1, Model, [this] { return Model.Mode(); }, [this] { PB1Paint(); });
    PB1->SetKeyHelp(PB1->KeyHelp() + QLatin1Char(' ') + QString::fromUtf8(kPanelKeyHelp));
    RG1->OnClick = [this] { PB1Paint(); };
    if (practice == ui::WithPractice::Yes)
        SetUpPractice();
}

void TForm1::SetUpPractice() {
    setWindowTitle(QString::fromUtf8(kPracticeTitle));
    PracticePanel1 = new ui::PracticePanel(Model.Rule(), rechenst);
    PracticePanel1->AddTool(Loupe1->Button);
    // The readings wait beside the practice panel until they show; the mouse help and the
    // scale choice, which the task makes, give them the room.
    RG1->hide();
    Label3->hide();
    SG1->move(kReadingsMargin, kReadingsMargin);
    Label1->move(kReadingsMargin, SG1->geometry().bottom() + 1);
    Label2->move(Label1->geometry().right() + 1 + kReadingsMargin, Label1->y());
    resize(SlideRuleModel::kClientWidth, kPracticeBoxHeight + PracticeHeight());
    ShowReadings(false);

    practice_ = std::make_unique<ui::PracticeController>(
        Model.Rule(), *PracticePanel1, *PB1, Model,
        ui::PracticeHooks{[this] { PB1Paint(); },
                          [this](ScaleMode mode) {
                              RG1->SetItemIndex(mode == ScaleMode::Logarithmic ? kLogarithmicItem
                                                                               : 0);
                          },
                          [this](bool shown) { ShowReadings(shown); }});

    // The learner works from the task's choice to the rule, and then to the readings.
    setTabOrder(PracticePanel1->LastStop(), PB1);
    setTabOrder(PB1, SG1);
    PracticePanel1->FirstStop()->setFocus();
}

int TForm1::PracticeHeight() const {
    return PracticePanel1 ? PracticePanel1->HeightFor(width()) : 0;
}

void TForm1::ShowReadings(bool shown) {
    readingsShown_ = shown;
    Model.SetTaskLineSpoken(shown);
    SG1->setVisible(shown);
    Label1->setVisible(shown);
    Label2->setVisible(shown);
    PlaceRuleAndPanel();
}

int TForm1::ReadingsWidth() const {
    return SG1->geometry().right() + 1 + kMargin;
}

void TForm1::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    FitModelToWindow();
}

int TForm1::PanelHeight() const {
    return Model.PanelVisible() ? SlideRuleModel::kPanelHeight : 0;
}

void TForm1::FitModelToWindow() {
    rechenst->setGeometry(rect());
    // With practice, the panel stands beside the practice panel instead of under the rule.
    const int underRule = PracticePanel1 ? 0 : PanelHeight();
    const int area = height() - PracticeHeight() - underRule;
    const RuleMetrics before = Model.Metrics();
    const int box = Loupe1->Control.Shown() ? Loupe1->RuleHeightIn(width(), area) : area;
    Model.SetClientSize(width(), box + PanelHeight());
    loupeHeight_ = std::max(area - Model.Height(), 0);
    if (practice_ && !Model.Dragging())
        practice_->KeepSettingAcrossResize(keptSetting_, before);
    PlaceRuleAndPanel();
}

void TForm1::MakeRoomForLoupe() {
    Loupe1->MakeRoom(*this, PracticeHeight() + (PracticePanel1 ? 0 : PanelHeight()), loupeHeight_);
    // A window not yet shown gets its resize event only when it is.
    FitModelToWindow();
}

void TForm1::PlaceRuleAndPanel() {
    const int boxHeight = Model.Height();
    PB1->setGeometry(0, 0, Model.Width(), boxHeight);
    if (ui::LoupeBox* strip = Loupe1->Strip())
        strip->setGeometry(0, boxHeight, Model.Width(), loupeHeight_);
    const int below = boxHeight + loupeHeight_;
    if (!PracticePanel1) {
        Panel3->setGeometry(0, below, Model.ClientWidth(), Model.ClientHeight() - boxHeight);
        Panel3->setVisible(Model.PanelVisible());
        return;
    }
    // The readings take room from the practice panel only once they show, and then the
    // panel's help, which is for setting the task, makes way for them.
    const bool readings = readingsShown_ && Model.PanelVisible();
    const int readingsWidth = readings ? ReadingsWidth() : 0;
    const int practiceWidth = Model.ClientWidth() - readingsWidth;
    Panel3->setGeometry(practiceWidth, below, readingsWidth, PracticeHeight());
    Panel3->setVisible(readings);
    PracticePanel1->SetHelpShown(!readings);
    PracticePanel1->setGeometry(0, below, practiceWidth, PracticeHeight());
}

void TForm1::FirstActivate() {
    // The practice panel's controls know their least sizes once the toolkit has styled them
    // for the screen, as the window is first shown.
    if (PracticePanel1) {
        const int leastWidth = std::max({minimumWidth(), PracticePanel1->LeastWidth(true),
                                         PracticePanel1->LeastWidth(false) + ReadingsWidth()});
        setMinimumSize(leastWidth, leastRuleHeight_ + PracticePanel1->HeightFor(leastWidth));
    }
    FormActivate();
}

void TForm1::FormActivate() {
    Model.FormActivate();
    if (practice_)
        practice_->RuleActivated();
}

void TForm1::PB1Paint() {
    Model.SetScaleMode(RG1->ItemIndex() == kLogarithmicItem ? ScaleMode::Logarithmic
                                                            : ScaleMode::Linear);
    Model.SetPixelsPerInch(PB1->logicalDpiY());
    Model.SetDeviceScale(PB1->devicePixelRatioF());
    Model.PB1Paint();
}

void TForm1::PB1DblClick() {
    Model.PB1DblClick();
    // The box takes the panel's room or gives it back, and a loupe under it follows its size.
    FitModelToWindow();
}

// Any button grabs and any release ends every drag, so the button is not looked at.
void TForm1::PB1MouseDown(int x, int y) {
    Model.PB1MouseDown(x, y);
}

void TForm1::PB1MouseMove(int x, int /*y*/, bool shift) {
    Model.PB1MouseMove(x, shift);
}

void TForm1::PB1MouseUp(int x, int /*y*/, bool shift) {
    Model.PB1MouseUp(x, shift);
}

bool TForm1::PB1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (ui::IsLoupeKey(key, modifiers)) {
        Loupe1->Toggle();
        return true;
    }
    if (ui::IsPanelKey(key, modifiers)) {
        PB1DblClick();
        return true;
    }
    if (const std::optional<QChar> typed = ui::ValueEntry::Opening(key, modifiers)) {
        ValueEntry1->Open(*typed);
        return true;
    }
    const std::optional<KeyPress> press = ui::RuleKeyPress(key, modifiers);
    return press && Model.PB1KeyDown(*press);
}

void TForm1::SetCell(int column, int row, const std::string& text) {
    SG1->SetCell(column, row, text);
}

std::string TForm1::Cell(int column, int row) const {
    return SG1->Cell(column, row);
}

void TForm1::SetTaskLine(const std::string& text) {
    ui::SetAutoSizedText(Label2, QString::fromStdString(text));
}

}  // namespace rechenstab
