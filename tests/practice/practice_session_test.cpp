// SPDX-License-Identifier: MIT
#include "practice/practice_session.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "practice/setting_check.h"

#include "foldedrule/description.h"
#include "sliderule/description.h"
#include "tests/practice/practice_fixtures.h"

namespace rechenstab {
namespace {

// Plays through a learner's session: a series is chosen, the rule is set, an answer is typed, and
// a verdict and a score come back. Solved and ExactAnswer supply the setting and the text of a
// right try; both look at the session's current task, so they have to be called again after Choose
// or Next. Check counts a try only when the text is a number, and a right verdict needs setting
// and answer both right. Next moves on in the same series and clears the checked mark, while the
// score carries on.
DragState Solved(const PracticeSession& session) {
    return DragAt(SolutionSetting(session.Current(), kSlideRuleBox));
}

// Writes the result in the German form a learner would type, with more digits than the verdict
// shows, so that rounding does not decide a test. The result is dereferenced unchecked: the
// current task must have one.
std::string ExactAnswer(const PracticeSession& session) {
    return FormatNumber(*ExactResult(session.Current()), 1, 6);
}

TEST(PracticeSession, StartsOnTheRulesFirstKindAndFollowsTheSeries) {
    PracticeSession session(SlideRuleDescription());
    EXPECT_EQ(session.Kind(), TaskKind::Multiply);
    // The arguments are kind, level, seed and task number. The same four given to SeriesTask must
    // yield the same task, which is what lets a series be handed out.
    session.Choose(TaskKind::Divide, 2, 42, 3);
    EXPECT_EQ(TaskText(session.Current()), TaskText(SeriesTask(TaskKind::Divide, 2, 42, 3)));
    EXPECT_EQ(session.Prompt(), "Aufgabe 3: Berechne " + TaskText(session.Current()));
    // Next keeps kind, level and seed and raises only the number, from 3 to 4.
    session.Next();
    EXPECT_EQ(session.Number(), 4);
    EXPECT_EQ(TaskText(session.Current()), TaskText(SeriesTask(TaskKind::Divide, 2, 42, 4)));
}

TEST(PracticeSession, ChoicesOutsideTheRuleAreBroughtIn) {
    PracticeSession folded(FoldedRuleDescription());
    // Each argument is out of range here: the folded rule has no plain multiplication, so its
    // PiMultiply is taken, level 7 becomes 3 and task 0 becomes 1.
    folded.Choose(TaskKind::Multiply, 7, 1, 0);
    EXPECT_EQ(folded.Kind(), TaskKind::PiMultiply);
    EXPECT_EQ(folded.Level(), 3);
    EXPECT_EQ(folded.Number(), 1);
    folded.Choose(TaskKind::Read, 1, 1);
    // The rule also decides the scale of a reading task; Choose is not told it.
    EXPECT_EQ(folded.Current().scale, ReadScale::CF);
}

TEST(PracticeSession, TaskNumbersStayWithinTheSeriesAndItsLastLeadsToTheFirst) {
    PracticeSession session(SlideRuleDescription());
    // The largest 32-bit int is cut down to kMaxTaskNumber, so that Next cannot count past the
    // range of int.
    session.Choose(TaskKind::Multiply, 1, 8, 2147483647);
    EXPECT_EQ(session.Number(), kMaxTaskNumber);
    EXPECT_EQ(TaskText(session.Current()),
              TaskText(SeriesTask(TaskKind::Multiply, 1, 8, kMaxTaskNumber)));
    // After the last task Next goes back to number 1 of the same seed and level, not to a new
    // series.
    session.Next();
    EXPECT_EQ(session.Number(), 1);
    EXPECT_EQ(TaskText(session.Current()), TaskText(SeriesTask(TaskKind::Multiply, 1, 8, 1)));
}

TEST(PracticeSession, EmptyOrJunkAnswersAreNoTry) {
    PracticeSession session(SlideRuleDescription());
    // Nothing, blanks and a word: each gets an explanation but leaves the task untried, even with
    // the rule set correctly.
    for (const char* typed : {"", "  ", "sieben"}) {
        const PracticeSession::Verdict verdict =
            session.Check(Solved(session), kSlideRuleBox, typed);
        EXPECT_FALSE(verdict.counted) << typed;
        EXPECT_FALSE(verdict.words.empty());
    }
    EXPECT_FALSE(session.Checked());
    // The empty setting is not mentioned in the words: without a number there is nothing to judge,
    // and the typed text is quoted instead.
    EXPECT_EQ(session.Check({}, kSlideRuleBox, "sieben").words,
              "„sieben“ ist keine Zahl. Schreibe das Ergebnis mit Ziffern und Komma, etwa 12,5.");
    const PracticeSession::Verdict right =
        session.Check(Solved(session), kSlideRuleBox, ExactAnswer(session));
    EXPECT_TRUE(right.right);
    // Four uncounted checks came before this one, and it still scores as the first try.
    EXPECT_EQ(session.CurrentScore().firstTry, 1);
}

TEST(PracticeSession, VerdictNamesSettingAndAnswer) {
    PracticeSession session(SlideRuleDescription());
    session.Choose(TaskKind::Multiply, 1, 1);
    const std::string task = TaskText(session.Current());
    const PracticeSession::Verdict right =
        session.Check(Solved(session), kSlideRuleBox, ExactAnswer(session));
    // The setting is judged first and the answer second, and the verdict closes with the whole
    // equation.
    EXPECT_EQ(right.words, "Richtig. Die Einstellung stimmt. Das Ergebnis stimmt: " + task + " = " +
                               FormatNumber(*ExactResult(session.Current()), 1, 4) + ".");
    session.Next();
    DragState off = Solved(session);
    // Eight pixels on the slide are enough to make the setting wrong.
    off.SlideOffset += 8;
    // The answer is far off as well, so both faults must appear in one verdict. It is echoed with
    // narrow spaces between groups of three digits. Only the start of each sentence is compared,
    // because the rest depends on the task drawn.
    const PracticeSession::Verdict wrong = session.Check(off, kSlideRuleBox, "1000000");
    EXPECT_FALSE(wrong.right);
    EXPECT_NE(wrong.words.find("Noch nicht richtig. Die Einstellung stimmt nicht: der Index von C "
                               "steht über "),
              std::string::npos)
        << wrong.words;
    EXPECT_NE(wrong.words.find("Das Ergebnis stimmt nicht: 1\u202F000\u202F000 ist "),
              std::string::npos)
        << wrong.words;
}

TEST(PracticeSession, ScoreCountsDoneFirstTryAndRun) {
    PracticeSession session(SlideRuleDescription());
    session.Choose(TaskKind::Add, 2, 9);
    // Task 1: right at once. Task 2: wrong, then right. Task 3: shown, then right. Task 4: right.
    EXPECT_TRUE(session.Check(Solved(session), kSlideRuleBox, ExactAnswer(session)).right);
    session.Next();
    // The answer is right and the setting is not, which makes the whole try wrong and uses up the
    // first try of task 2.
    EXPECT_FALSE(session.Check({}, kSlideRuleBox, ExactAnswer(session)).right);
    EXPECT_TRUE(session.Check(Solved(session), kSlideRuleBox, ExactAnswer(session)).right);
    // Checking a solved task again counts nothing more.
    EXPECT_TRUE(session.Check(Solved(session), kSlideRuleBox, ExactAnswer(session)).right);
    session.Next();
    // Asking to be shown the solution gives up the first try too, though the task still counts as
    // done when it is checked afterwards.
    const Demonstration shown = session.Show({}, kSlideRuleBox);
    EXPECT_TRUE(session.Check(DragAt(shown.End()), kSlideRuleBox, ExactAnswer(session)).right);
    session.Next();
    EXPECT_TRUE(session.Check(Solved(session), kSlideRuleBox, ExactAnswer(session)).right);
    EXPECT_EQ(session.CurrentScore().done, 4);
    // Tasks 1 and 4. Task 2 had a wrong try before, and task 3 was shown.
    EXPECT_EQ(session.CurrentScore().firstTry, 2);
    // The run was broken between tasks 1 and 4, so task 4 starts it again at 1.
    EXPECT_EQ(session.CurrentScore().inARow, 1);
    EXPECT_EQ(session.ScoreText(), "Gelöst: 4 · beim ersten Versuch richtig: 2 · in Folge: 1");
    // The spoken text has commas and a full stop where the shown text has middle dots.
    EXPECT_EQ(session.SpokenScoreText(), "Gelöst: 4, beim ersten Versuch richtig: 2, in Folge: 1.");
    EXPECT_TRUE(session.Checked());
    session.Next();
    EXPECT_FALSE(session.Checked());
}

TEST(PracticeSession, AReadingTaskSetsTheRuleAndChecksWhatItShows) {
    PracticeSession session(SlideRuleDescription());
    session.Choose(TaskKind::Read, 3, 5);
    // Only a reading task brings its own setting; the result is then whatever the rule shows
    // there, so the expected answer is worked out from the preset.
    const std::optional<Setting> preset = session.Preset(kSlideRuleBox);
    ASSERT_TRUE(preset);
    const double shown = ReadingResult(session.Current(), DragAt(*preset), kSlideRuleBox);
    // A scale shows digits but no decimal point. The prompt gives the range so that the learner
    // can place it.
    EXPECT_NE(session.Prompt().find("Das Ergebnis liegt zwischen "), std::string::npos);
    EXPECT_TRUE(session.Check(DragAt(*preset), kSlideRuleBox, FormatNumber(shown, 1, 6)).right);
    session.Choose(TaskKind::Multiply, 1, 5);
    EXPECT_FALSE(session.Preset(kSlideRuleBox));
}

// The hairline a reading task puts is the task: what it shows after being moved is no answer,
// and the verdict says it was moved. A right reading is named as the rule shows it.
TEST(PracticeSession, AReadingTasksHairlineMovedIsNamedAndTheTasksReadingCounts) {
    PracticeSession session(SlideRuleDescription());
    session.Choose(TaskKind::Read, 3, 5);
    // Pins the task that seed 5 gives, because the numbers below all rest on 28.
    ASSERT_EQ(TaskText(session.Current()), "Ablesen D 28");
    const DragState preset = DragAt(*session.Preset(kSlideRuleBox));
    DragState moved = preset;
    moved.CursorX += 40;
    // What the rule really shows 40 pixels further on: a correct reading of the wrong place.
    const std::string movedReading =
        FormatNumber(ReadingResult(session.Current(), moved, kSlideRuleBox), 1, 6);
    const PracticeSession::Verdict wrong = session.Check(moved, kSlideRuleBox, movedReading);
    EXPECT_FALSE(wrong.right);
    // rfind from position 0 that returns 0 means the words start with this text; what follows
    // depends on the reading.
    EXPECT_EQ(wrong.words.rfind("Noch nicht richtig. Die Einstellung stimmt nicht: der Läufer "
                                "steht nicht mehr dort, wo ihn die Aufgabe hingestellt hat. Das "
                                "Ergebnis stimmt nicht: " +
                                    movedReading + " ist ",
                                0),
              0u)
        << wrong.words;
    // The answer is measured against the task's own reading and not against the moved hairline, so
    // 28 is right while the try as a whole is not.
    EXPECT_EQ(session.Check(moved, kSlideRuleBox, "28").words,
              "Noch nicht richtig. Die Einstellung stimmt nicht: der Läufer steht nicht mehr dort, "
              "wo ihn die Aufgabe hingestellt hat. Das Ergebnis stimmt: 28.");
    // 28,03 is about 0,1 % off and accepted. The words name 28, the reading, rather than repeating
    // what was typed.
    EXPECT_EQ(session.Check(preset, kSlideRuleBox, "28,03").words,
              "Richtig. Das Ergebnis stimmt: 28.");
    // Right digits with the decimal point one place off get their own message instead of a plain
    // wrong result.
    EXPECT_EQ(session.Check(preset, kSlideRuleBox, "2,8").words,
              "Noch nicht richtig. Das Komma stimmt nicht: 2,8 ist zehnmal zu klein.");
}

// However long or far out, an answer is checked and named in a few words, not repeated.
TEST(PracticeSession, AbsurdAnswersAreNotRepeated) {
    // 24 nines are refused for their number of digits. 1 with 400 zeros is above the range of a
    // double, about 1,8 · 10^308, and the last one is below its smallest value, so neither can be
    // compared by an ordinary division.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(24, '9'), "so viele Ziffern zeigt kein Rechenstab"},
        {"1" + std::string(400, '0'), "die Zahl ist millionenmal oder mehr zu groß"},
        {"0," + std::string(400, '0') + "1", "die Zahl ist millionenmal oder mehr zu klein"},
    };
    PracticeSession session(SlideRuleDescription());
    for (const auto& [typed, words] : cases) {
        const PracticeSession::Verdict verdict =
            session.Check(Solved(session), kSlideRuleBox, typed);
        // Unlike junk text these are numbers, so they use up a try.
        EXPECT_TRUE(verdict.counted);
        EXPECT_EQ(verdict.words, std::string("Noch nicht richtig. Die Einstellung stimmt. Das "
                                             "Ergebnis stimmt nicht: ") +
                                     words + ".");
    }
}

}  // namespace
}  // namespace rechenstab
