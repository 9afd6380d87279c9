// SPDX-License-Identifier: MIT
#include "ui/practice_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "core/catalogue.h"
#include "practice/practice_texts.h"
#include "practice/series.h"
#include "practice/task.h"
#include "ui/choice_box.h"
#include "ui/label.h"

namespace rechenstab::ui {
namespace {

// Builds the practice controls in the constructor, lays them out in three columns and passes the
// learner's actions on through OnChoose, OnCheck, OnShow and OnNext, each called only if it is
// set. Tasks, scores and verdicts come from outside; nothing here judges an answer. The
// constructor keeps the tools_, work_ and outcome_ layouts because AddTool puts buttons into the
// first and LeastWidth measures the other two. SetChoice raises choosing_ while it moves the two
// choice boxes, so that a change made by the program is not reported as the learner's.
const QString kVerdana = QStringLiteral("Verdana");
constexpr Color kPanelGrey = 0xF0F0F0;
constexpr Color kNavy = 0x000080;
constexpr Color kDarkGreen = 0x006400;
constexpr Color kDarkRed = 0xA00000;
constexpr Color kRuleGrey = 0xA0A0A0;
constexpr int kMargin = 16;
constexpr int kRowSpacing = 6;
constexpr int kAnswerWidth = 110;
constexpr int kLeastHelpWidth = 200;
constexpr int kLeastVerdictWidth = 180;

// The buddy takes the focus when a mnemonic in the caption is pressed, so the control must exist
// before its caption is made.
QLabel* Caption(QWidget* parent, const char* textId, QWidget* buddy) {
    QLabel* label =
        MakeLabel(parent, QString::fromStdString(Text(textId)), {kVerdana, 12, false, kBlack});
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

QPushButton* Button(QWidget* parent, const char* textId, const char* name) {
    auto* button = new QPushButton(QString::fromStdString(Text(textId)), parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog a push button is auto-default, and Enter in the answer field could then press
    // one of these besides checking the answer.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PracticePanel::PracticePanel(const RuleDescription& rule, QWidget* parent) : Panel(parent) {
    setObjectName(QStringLiteral("practicePanel"));
    SetColor(kPanelGrey);
    setFont(PixelFont(kVerdana, 12));
    resize(width(), kHeight);

    Kind = new ChoiceBox(this);
    Kind->setObjectName(QStringLiteral("practiceKind"));
    // An entry's index is its place in KindsOn(rule). PracticeController looks that index up in
    // the session's Kinds(), so both lists must keep the same order.
    for (TaskKind kind : KindsOn(rule))
        Kind->addItem(QString::fromStdString(KindLabel(kind, rule)));
    // As wide as its longest entry before it is first shown too, for the window's least size.
    Kind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Level = new ChoiceBox(this);
    Level->setObjectName(QStringLiteral("practiceLevel"));
    // Index 0 stands for kMinLevel; the controller adds kMinLevel to the index to get the level
    // back.
    for (int level = kMinLevel; level <= kMaxLevel; ++level)
        Level->addItem(QString::fromStdString(LevelLabel(level)));
    Level->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Task = new SpokenLabel(this);
    Task->setObjectName(QStringLiteral("practiceTask"));
    Task->setFont(PixelFont(kVerdana, 14, true));
    Task->setWordWrap(true);
    SetTextColor(Task, kNavy);
    Answer = new QLineEdit(this);
    Answer->setObjectName(QStringLiteral("practiceAnswer"));
    Answer->setFixedWidth(kAnswerWidth);
    Check = Button(this, "PracticeCheckButton", "practiceCheck");
    Show = Button(this, "PracticeShowButton", "practiceShow");
    Next = Button(this, "PracticeNextButton", "practiceNext");
    Verdict = new SpokenLabel(this);
    Verdict->setObjectName(QStringLiteral("practiceVerdict"));
    Verdict->setFont(PixelFont(kVerdana, 12, true));
    Verdict->setWordWrap(true);
    Verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The longest verdict, both faults named, fits without the panel growing.
    Verdict->setMinimumSize(kLeastVerdictWidth, 4 * Verdict->fontMetrics().lineSpacing());
    Score = MakeLabel(this, QString(), {kVerdana, 12, false, kBlack});
    Score->setObjectName(QStringLiteral("practiceScore"));
    Score->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Score->setWordWrap(true);
    Help = MakeLabel(this, QString::fromStdString(Text("PracticeHelp")),
                     {kVerdana, 12, false, kBlack});
    Help->setObjectName(QStringLiteral("practiceHelp"));
    Help->setWordWrap(true);
    Help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A wrapping label could otherwise be squeezed into a very narrow column. LeastWidth counts
    // this width too.
    Help->setMinimumWidth(kLeastHelpWidth);

    // Three columns, so that the panel is low enough for a rule and its loupe above it on a
    // school laptop's screen: the work from the choice to the answer, the score over the
    // verdict, and the help.
    tools_ = new QHBoxLayout;
    tools_->setSpacing(kRowSpacing);
    auto* choice = new QHBoxLayout;
    choice->setSpacing(kRowSpacing);
    choice->addWidget(Caption(this, "PracticeKindLabel", Kind));
    choice->addWidget(Kind);
    choice->addSpacing(kMargin);
    choice->addWidget(Caption(this, "PracticeLevelLabel", Level));
    choice->addWidget(Level);
    choice->addSpacing(kMargin);
    // Still empty here: it holds the place beside the level for the buttons that AddTool brings
    // later.
    choice->addLayout(tools_);
    choice->addStretch();
    auto* answer = new QHBoxLayout;
    answer->setSpacing(kRowSpacing);
    answer->addWidget(Caption(this, "PracticeAnswerLabel", Answer));
    answer->addWidget(Answer);
    answer->addSpacing(kMargin / 2);
    answer->addWidget(Check);
    answer->addWidget(Show);
    answer->addWidget(Next);
    answer->addStretch();
    auto* work = work_ = new QVBoxLayout;
    work->setSpacing(kRowSpacing);
    work->addLayout(choice);
    // The stretch gives the task the spare height, which keeps the choice at the top and the
    // answer row at the bottom.
    work->addWidget(Task, 1);
    work->addLayout(answer);
    auto* outcome = outcome_ = new QVBoxLayout;
    outcome->setSpacing(kRowSpacing);
    outcome->addWidget(Score);
    outcome->addWidget(Verdict, 1);
    // Made with the panel as its parent, this becomes the panel's own layout, which HeightFor
    // reaches through layout().
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(kMargin, kMargin / 2, kMargin, kMargin / 2);
    columns->setSpacing(kMargin);
    columns->addLayout(work);
    // Outcome and help share the spare width equally, while the work column, without a stretch,
    // stays near its preferred width.
    columns->addLayout(outcome, 1);
    columns->addWidget(Help, 1);

    // The signal comes for changes by the program as well as by the learner, and choosing_ tells
    // them apart. Both boxes are filled before this point, so the first entry's step from index -1
    // to 0 reports nothing.
    QObject::connect(Kind, &QComboBox::currentIndexChanged, this, [this] {
        if (!choosing_ && OnChoose)
            OnChoose();
    });
    QObject::connect(Level, &QComboBox::currentIndexChanged, this, [this] {
        if (!choosing_ && OnChoose)
            OnChoose();
    });
    QObject::connect(Answer, &QLineEdit::returnPressed, this, [this] {
        if (OnCheck)
            OnCheck();
    });
    QObject::connect(Check, &QPushButton::clicked, this, [this] {
        if (OnCheck)
            OnCheck();
    });
    QObject::connect(Show, &QPushButton::clicked, this, [this] {
        if (OnShow)
            OnShow();
    });
    QObject::connect(Next, &QPushButton::clicked, this, [this] {
        if (OnNext)
            OnNext();
    });

    setTabOrder(Kind, Level);
    setTabOrder(Level, Answer);
    setTabOrder(Answer, Check);
    setTabOrder(Check, Show);
    setTabOrder(Show, Next);
}

void PracticePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QColor::fromRgb(kRuleGrey));
    // Both end points are drawn, so the line ends on the last pixel column, width() - 1.
    painter.drawLine(0, 0, width() - 1, 0);
}

void PracticePanel::AddTool(QPushButton* tool) {
    // Comes before the Tab order is set, which needs both widgets in the same window. From here on
    // the panel owns the button and deletes it with its other children.
    tool->setParent(this);
    tools_->addWidget(tool);
    // Where it stands: after the choice, before the answer.
    setTabOrder(Level, tool);
    setTabOrder(tool, Answer);
}

void PracticePanel::SetHelpShown(bool shown) {
    // A hidden help takes no part in the layout, so its width goes to the other columns.
    Help->setVisible(shown);
}

int PracticePanel::LeastWidth(bool withHelp) {
    // The style's paddings count, which come with polishing.
    ensurePolished();
    // Two outer margins and one between the columns: with 500 for the work and 180 for the outcome
    // this is 32 + 500 + 16 + 180 = 728. The help adds another margin and at least
    // kLeastHelpWidth, which makes 944 or more.
    int least =
        2 * kMargin + work_->minimumSize().width() + kMargin + outcome_->minimumSize().width();
    if (withHelp)
        least += kMargin + std::max(Help->minimumSizeHint().width(), Help->minimumWidth());
    return least;
}

int PracticePanel::HeightFor(int width) const {
    QLayout* columns = layout();
    // Redoes the layout if a text or the help's visibility has changed, so that the height is not
    // worked out from old sizes.
    columns->activate();
    // The layout's height includes its margins. A need of 100 still gives kHeight, 124, while a
    // need of 150 gives 150.
    return std::max(kHeight, columns->totalHeightForWidth(width));
}

// Both arguments are indices from 0, not a kind or a level itself. The boxes signal within
// setCurrentIndex, so the flag need only be up for these two calls; without it, StartTask could
// set off the controller's Choose() halfway through.
void PracticePanel::SetChoice(int kind, int level) {
    choosing_ = true;
    Kind->setCurrentIndex(kind);
    Level->setCurrentIndex(level);
    choosing_ = false;
}

void PracticePanel::ShowVerdict(const QString& words, Tone tone) {
    // Every call sets the colour anew, so the green or red of an earlier verdict does not stay on
    // neutral words.
    SetTextColor(Verdict, tone == Tone::Right   ? kDarkGreen
                          : tone == Tone::Wrong ? kDarkRed
                                                : kBlack);
    Verdict->Say(words);
}

}  // namespace rechenstab::ui
