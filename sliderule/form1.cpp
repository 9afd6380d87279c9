// SPDX-License-Identifier: MIT
#include "sliderule/form1.h"

#include <QFontMetrics>

#include <algorithm>

#include "core/catalogue.h"
#include "sliderule/legible_box.h"
#include "sliderule/readings.h"
#include "ui/label.h"
#include "ui/practice_panel.h"
#include "ui/rule_keys.h"
#include "ui/rule_loupe.h"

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

// Defined here because the header only forward-declares PracticeController, and unique_ptr needs
// the complete type to delete it.
TForm1::~TForm1() = default;

TForm1::TForm1(ui::WithPractice practice, QWidget* parent)
    : ui::RuleWindow(Model, practice, QStringLiteral("Form1"),
                     QSize(SlideRuleModel::kClientWidth, SlideRuleModel::kClientHeight), parent),
      Model(*this) {
    setWindowTitle(QString::fromStdString(Text(Model.Rule().Names.Window)));
    setFont(ui::PixelFont(kVerdana, 12));
    ui::SetTextColor(this, kBlack);

    Panel3 = new ui::Panel(rechenst);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->SetColor(kPanelGrey);
    BuildRule(Panel3, [this] { return Model.Mode(); });
    Loupe1->Button->setGeometry(256, 24, 72, 25);

    RG1 = new ui::RadioGroup(QString::fromStdString(Text("ScaleKindLabel")),
                             {QString::fromStdString(Text("LinearScale")),
                              QString::fromStdString(Text("LogarithmicScale"))},
                             2, Panel3);
    RG1->setObjectName(QStringLiteral("RG1"));
    RG1->setGeometry(16, 16, 225, 41);
    RG1->SetItemIndex(kLogarithmicItem);

    SG1 = new ui::StringGrid(3, 4, 120, 20, Panel3);
    SG1->setObjectName(QStringLiteral("SG1"));
    SG1->setGeometry(344, 24, 369, 97);
    SG1->SetColor(kPanelGrey);
    // The corner above the row titles holds nothing to read.
    SG1->SetCellSelectable(0, 0, false);
    SG1->setAccessibleName(QString::fromStdString(Text("ReadingsTableName")));

    Label1 = ui::MakeLabel(Panel3, QString::fromStdString(Text("TaskHeading")),
                           {kVerdana, 16, false, kNavy});
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(736, 24, 67, 18);

    Label2 = ui::MakeLabel(Panel3, QString(), {kVerdana, 16, true, kBlack});
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(752, 56);
    ui::SetAutoSizedText(Label2, QStringLiteral("..."));

    Label3 = ui::MakeLabel(Panel3, QString(), {kVerdana, 12, false, kBlack});
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(16, 64);
    ui::SetAutoSizedText(Label3, QString::fromStdString(Text("SlideRuleMouseHelp")));

    // Never so small that the panel hides what the learner checks, the whole readings table
    // and a task line as long as "13,14+3,87 = 17", nor that the rule's texts run into each
    // other more than at the start size on this screen.
    const int taskLineWidth =
        QFontMetrics(Label2->font()).horizontalAdvance(QStringLiteral("13,14+3,87 = 17"));
    SetLeastRule(SlideRuleLegibleBox(
                     {logicalDpiY(), devicePixelRatioF()},
                     std::max(SG1->geometry().right() + 1, Label2->x() + taskLineWidth) + kMargin),
                 SlideRuleModel::kPanelHeight);

    // PB1, made first, follows the panel's controls round the chain.
    setTabOrder(SG1, RG1->Button(0));
    setTabOrder(RG1->Button(0), RG1->Button(1));
    setTabOrder(RG1->Button(1), Loupe1->Button);
    SG1->setFocus();

    PB1->OnDblClick = [this] { PB1DblClick(); };
    PB1->SetKeyHelp(PB1->KeyHelp() + QLatin1Char(' ') +
                    QString::fromStdString(Text("PanelKeyHelp")));
    RG1->OnClick = [this] { PB1Paint(); };
    if (practice == ui::WithPractice::Yes)
        SetUpPractice();
}

void TForm1::SetUpPractice() {
    AddPractice(QString::fromStdString(Text("PracticeTitle")), kPracticeBoxHeight,
                ui::PracticeHooks{{},
                                  [this](ScaleMode mode) {
                                      RG1->SetItemIndex(
                                          mode == ScaleMode::Logarithmic ? kLogarithmicItem : 0);
                                  },
                                  [this](bool shown) { ShowReadings(shown); }});
    // After the task and the rule, the readings.
    setTabOrder(PB1, SG1);
}

// The readings wait beside the practice panel until they show; the mouse help and the scale
// choice, which the task makes, give them the room.
void TForm1::ArrangeForPractice() {
    RG1->hide();
    Label3->hide();
    SG1->move(kReadingsMargin, kReadingsMargin);
    Label1->move(kReadingsMargin, SG1->geometry().bottom() + 1);
    Label2->move(Label1->geometry().right() + 1 + kReadingsMargin, Label1->y());
    ShowReadings(false);
}

void TForm1::ShowReadings(bool shown) {
    readingsShown_ = shown;
    Model.SetTaskLineSpoken(shown);
    SG1->setVisible(shown);
    Label1->setVisible(shown);
    Label2->setVisible(shown);
    PlaceParts();
}

int TForm1::ReadingsWidth() const {
    return SG1->geometry().right() + 1 + kMargin;
}

int TForm1::PanelHeight() const {
    return Model.PanelVisible() ? SlideRuleModel::kPanelHeight : 0;
}

void TForm1::SizeModel(int width, int boxHeight) {
    Model.SetClientSize(width, boxHeight + PanelHeight());
}

void TForm1::PlaceUnderRule(int top) {
    Panel3->setGeometry(0, top, Model.ClientWidth(), Model.ClientHeight() - Model.Height());
    Panel3->setVisible(Model.PanelVisible());
}

int TForm1::PlaceBesidePractice(int top) {
    // The readings take room from the practice panel only once they show, and then the
    // panel's help, which is for setting the task, makes way for them.
    const bool readings = readingsShown_ && Model.PanelVisible();
    const int readingsWidth = readings ? ReadingsWidth() : 0;
    Panel3->setGeometry(Model.ClientWidth() - readingsWidth, top, readingsWidth, PracticeHeight());
    Panel3->setVisible(readings);
    PracticePanel1->SetHelpShown(!readings);
    return readingsWidth;
}

void TForm1::PB1Paint() {
    Model.SetScaleMode(RG1->ItemIndex() == kLogarithmicItem ? ScaleMode::Logarithmic
                                                            : ScaleMode::Linear);
    ui::RuleWindow::PB1Paint();
}

void TForm1::PB1DblClick() {
    Model.PB1DblClick();
    // The box takes the panel's room or gives it back, and a loupe under it follows its size.
    FitModelToWindow();
}

bool TForm1::WindowKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!ui::IsPanelKey(key, modifiers))
        return false;
    PB1DblClick();
    return true;
}

// The scene's texts arrive here through the model's TaskLineTap, which passes them on.
void TForm1::SetCell(int column, int row, const std::string& text) {
    SG1->SetCell(column, row, text);
}

std::string TForm1::Cell(int column, int row) const {
    return SG1->Cell(column, row);
}

// The text is taken as UTF-8, and the label is resized to it.
void TForm1::SetTaskLine(const std::string& text) {
    ui::SetAutoSizedText(Label2, QString::fromStdString(text));
}

}  // namespace rechenstab
