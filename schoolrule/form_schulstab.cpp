// SPDX-License-Identifier: MIT
#include "schoolrule/form_schulstab.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "core/catalogue.h"
#include "schoolrule/description.h"
#include "schoolrule/legible_box.h"
#include "ui/label.h"
#include "ui/practice_panel.h"
#include "ui/rule_keys.h"
#include "ui/rule_loupe.h"

namespace rechenstab {

namespace {
// Builds the window round a drawn school rule and keeps its controls in step with the model. A
// click or key changes the model, the model paints, and its OnShow then refills the readings
// table, so the table follows the picture and not the controls. A change of system runs through
// ChooseSystem, which switches the model, lets FollowSystem make or delete the turn button, and
// paints last. With practice the panel's controls are still made, but hidden, because that same
// path goes on writing to them.
const QString kVerdana = QStringLiteral("Verdana");
constexpr Color kPanelGrey = 0xF0F0F0;
constexpr int kMargin = 16;
constexpr int kButtonGap = 8;
// The panel's row of buttons, under the choice of system.
constexpr int kButtonRow = 72;
constexpr int kLettersWidth = 48;
constexpr int kReadingWidth = 96;
constexpr int kRowHeight = 16;

QString Words(std::string_view id) {
    return QString::fromStdString(Text(id));
}

// The most scales a system shows at once, either side of its slide up: the table's rows.
int MostScalesShown() {
    // Stator scales count on both sides, slide scales on the side that is up. With the scales
    // listed in description.h the result is 10, for Darmstadt 3 + 3 + 4 on either side. Without a
    // back the turned pass counts the stator alone and cannot raise the maximum.
    int most = 0;
    for (const RuleDescription* rule : TSchulstab::Systems()) {
        for (const bool turned : {false, true}) {
            const auto shown = std::count_if(
                rule->Bands.begin(), rule->Bands.end(), [turned](const BandDescription& band) {
                    return band.Part == RulePart::Stator || band.OnBack == turned;
                });
            most = std::max(most, int(shown));
        }
    }
    return most;
}
}  // namespace

std::span<const RuleDescription* const> TSchulstab::Systems() {
    // Static, so the returned span stays valid. RG1's captions follow this order, since an index
    // there is used as an index here.
    static const std::array<const RuleDescription*, 2> systems{&RietzRuleDescription(),
                                                               &DarmstadtRuleDescription()};
    return systems;
}

const RuleDescription* TSchulstab::SystemNamed(std::string_view system) {
    for (const RuleDescription* rule : Systems())
        if (rule->System == system)
            return rule;
    return nullptr;
}

ui::WithPractice TSchulstab::PracticeOn(const RuleDescription& rule, ui::WithPractice asked) {
    return rule.PracticeKinds.empty() ? ui::WithPractice::No : asked;
}

// Model is handed to the base before its own constructor has run, bases being initialised first,
// so the base's constructor may bind a reference to it but not read it.
TSchulstab::TSchulstab(const RuleDescription& rule, ui::WithPractice asked, QWidget* parent)
    : ui::RuleWindow(
          Model, PracticeOn(rule, asked), QStringLiteral("Schulstab"),
          QSize(SchoolRuleModel::kBoxWidth,
                SchoolRuleModel::kBoxHeight +
                    (PracticeOn(rule, asked) == ui::WithPractice::Yes ? 0 : kPanelHeight)),
          parent),
      Model(rule) {
    setWindowTitle(Words(Model.Rule().Names.Window));
    setFont(ui::PixelFont(kVerdana, 12));
    ui::SetTextColor(this, kBlack);
    const bool withPractice = PracticeOn(rule, asked) == ui::WithPractice::Yes;

    Panel3 = new ui::Panel(rechenst);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->SetColor(kPanelGrey);
    BuildRule(withPractice ? nullptr : Panel3, [] { return ScaleMode::Logarithmic; });
    // Each picture shown brings the readings of its setting.
    Model.OnShow = [this, show = std::move(Model.OnShow)](const Image& picture) {
        // The handler set before lives on in the closure; without this call the readings would
        // come but no picture. ShowReadings writes to SG1, which is made further down, so no
        // picture may be shown until then.
        show(picture);
        ShowReadings();
    };

    RG1 = new ui::RadioGroup(Words("SchoolSystemLabel"),
                             {Words("SystemRietz"), Words("SystemDarmstadt")}, 2, Panel3);
    RG1->setObjectName(QStringLiteral("RG1"));
    RG1->setGeometry(kMargin, kMargin, 300, 41);
    const auto systems = Systems();
    // Found by address: 0 for Rietz, 1 for Darmstadt. OnClick is set afterwards, so the first
    // choice cannot start a switch.
    RG1->SetItemIndex(
        int(std::find(systems.begin(), systems.end(), &Model.Rule()) - systems.begin()));
    RG1->OnClick = [this] { ChooseSystem(RG1->ItemIndex()); };

    Loupe1->Button->setGeometry(kMargin, kButtonRow, 72, 25);

    Label3 = ui::MakeLabel(Panel3, QString(), {kVerdana, 12, false, kBlack});
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Label3->setGeometry(kMargin, 112, 300, 64);
    Label3->setText(Words("SchoolRuleMouseHelp"));

    // A heading and one row per scale: with 10 scales, 11 rows of 17 pixels take 187, which from 8
    // down ends at 195, just inside kPanelHeight of 196. A system with more scales needs a higher
    // panel.
    const int rows = 1 + MostScalesShown();
    SG1 = new ui::StringGrid(2, rows, kLettersWidth, kRowHeight, Panel3);
    SG1->setObjectName(QStringLiteral("SG1"));
    SG1->setGeometry(344, 8, kLettersWidth + kReadingWidth + 2, rows * (kRowHeight + 1));
    SG1->setColumnWidth(1, kReadingWidth + 1);
    SG1->SetColor(kPanelGrey);
    SG1->SetCellSelectable(0, 0, false);
    SG1->SetCell(1, 0, Text("CursorRowHeader"));
    SG1->setAccessibleName(Words("ReadingsTableName"));

    // Never so small that the rule's texts, of either system on either side of the slide, run
    // into each other more than at the start size on this screen, nor that the panel hides
    // part of the readings table.
    BoxSize least = SchoolRuleLegibleBox({logicalDpiY(), devicePixelRatioF()});
    // QRect's right() is the last column inside, hence the 1: 344 + 146 + 16 makes 506 the least
    // width.
    least.Width = std::max(least.Width, SG1->geometry().right() + 1 + kMargin);
    SetLeastRule(least, withPractice ? 0 : kPanelHeight);
    // Kept before FollowSystem adds to it; otherwise each switch would append the turn key's
    // sentence again.
    keyHelp_ = PB1->KeyHelp();

    if (withPractice) {
        Panel3->hide();
        AddPractice(Words("SchoolPracticeTitle"), SchoolRuleModel::kBoxHeight, {});
    } else {
        // PB1, made first, follows the panel's controls round the chain.
        setTabOrder(RG1->Button(0), RG1->Button(1));
        setTabOrder(RG1->Button(1), Loupe1->Button);
        setTabOrder(Loupe1->Button, SG1);
        PB1->setFocus();
    }
    // Last, because it moves the loupe's button and, without practice, puts a turn button into the
    // tab order just set.
    FollowSystem();
}

TSchulstab::~TSchulstab() = default;

void TSchulstab::ChooseSystem(int index) {
    const auto systems = Systems();
    if (index < 0 || std::size_t(index) >= systems.size() ||
        systems[std::size_t(index)] == &Model.Rule())
        return;
    RG1->SetItemIndex(index);
    Model.SetSystem(*systems[std::size_t(index)]);
    FollowSystem();
    PB1Paint();
}

void TSchulstab::FollowSystem() {
    const bool back = Model.SlideHasBack();
    if (back && !TurnButton)
        MakeTurnButton();
    // Deleted, not hidden, so that screen readers meet no button that does nothing.
    if (!back && TurnButton) {
        delete TurnButton;
        TurnButton = nullptr;
    }
    // The loupe's button takes the turn button's place where there is none.
    if (!PracticePanel1)
        Loupe1->Button->move(back ? TurnButton->geometry().right() + 1 + kButtonGap : kMargin,
                             kButtonRow);
    PB1->SetKeyHelp(back ? keyHelp_ + QLatin1Char(' ') + Words("TurnSlideKeyHelp") : keyHelp_);
}

void TSchulstab::MakeTurnButton() {
    TurnButton = new QPushButton(Words("TurnSlide"), Panel3);
    TurnButton->setObjectName(QStringLiteral("TurnButton"));
    // Ends at 136, from which FollowSystem places the loupe's button at 144.
    TurnButton->setGeometry(kMargin, kButtonRow, 120, 25);
    QObject::connect(TurnButton, &QPushButton::clicked, this, [this] { TurnClick(); });
    if (PracticePanel1) {
        PracticePanel1->AddTool(TurnButton);
        return;
    }
    setTabOrder(RG1->Button(1), TurnButton);
    setTabOrder(TurnButton, Loupe1->Button);
    // Qt keeps a child added to a visible parent hidden until it is shown.
    TurnButton->show();
}

void TSchulstab::TurnClick() {
    Model.TurnSlide();
}

void TSchulstab::ShowReadings() {
    const std::vector<std::vector<std::string>> rows = Model.ReadingRows();
    // Row 0 is the heading, so row 1 takes rows[0]. Rows past the last reading are emptied, or a
    // longer system's scales would stay.
    for (int row = 1; row < SG1->rowCount(); ++row) {
        const std::size_t i = std::size_t(row - 1);
        SG1->SetCell(0, row, i < rows.size() ? rows[i][0] : std::string());
        SG1->SetCell(1, row, i < rows.size() ? rows[i][1] : std::string());
    }
}

void TSchulstab::SizeModel(int width, int boxHeight) {
    Model.SetPaintBoxSize(width, boxHeight);
}

void TSchulstab::PlaceUnderRule(int top) {
    Panel3->setGeometry(0, top, Model.Width(), kPanelHeight);
}

bool TSchulstab::WindowKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!ui::IsTurnKey(key, modifiers) || !Model.SlideHasBack())
        return false;
    TurnClick();
    return true;
}

}  // namespace rechenstab
