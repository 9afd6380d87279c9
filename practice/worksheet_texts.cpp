// SPDX-License-Identifier: MIT
#include "practice/worksheet_texts.h"

#include "core/catalogue.h"

namespace rechenstab {

// Puts worksheet items and refusals into the catalogue's sentences by passing named arguments, so
// word order stays with the catalogue. The item's strings arrive ready made, and nothing is
// calculated here. A sheet's refusal wraps a task's: the second RefusalWords calls the first for
// the inner reason.
std::string ItemHeading(int number, const WorksheetItem& item, bool inKey) {
    return Text("WorksheetItemHeading",
                {{"number", std::to_string(number)}, {"task", inKey ? item.text : item.prompt}});
}

std::string KeyLine(const WorksheetItem& item) {
    return Text("WorksheetKeyLine", {{"read", RangeText(item.read)}, {"exact", item.exact}});
}

std::string RefusalWords(const TaskRefusal& refusal) {
    using Reason = TaskRefusal::Reason;
    // Handed over only for reasons whose sentence quotes the learner's text; the others use a
    // fixed sentence and ignore it.
    const TextArg text{"text", refusal.text};
    switch (refusal.reason) {
        case Reason::NoNumberFirst:
            return Text("TaskRefusalNoNumberFirst");
        case Reason::NotANumber:
            return Text("TaskRefusalNotANumber", {text});
        case Reason::NoOperation:
            return Text("TaskRefusalNoOperation", {text});
        case Reason::PiWithSum:
            return Text("TaskRefusalPiWithSum");
        case Reason::NoReadScale:
            return Text("TaskRefusalNoReadScale");
        case Reason::ReadAtZero:
            return Text("TaskRefusalReadAtZero");
        case Reason::OutOfRange:
            return Text("TaskRefusalOutOfRange", {text});
        case Reason::NotPositive:
            return Text("TaskRefusalNotPositive", {text});
        case Reason::NegativeTerm:
            return Text("TaskRefusalNegativeTerm", {text});
        case Reason::SmallerMinuend:
            return Text("TaskRefusalSmallerMinuend", {text});
        case Reason::OffScale:
            return Text("TaskRefusalOffScale", {text});
    }
    // Each enumerator returns above, so this is reached only by a value outside the enumeration;
    // leaving out a default lets compilers warn when a new reason has no case.
    return {};
}

std::string RefusalWords(const WorksheetRefusal& refusal) {
    using Reason = WorksheetRefusal::Reason;
    const std::string task = std::to_string(refusal.task);
    const std::string count = std::to_string(refusal.count);
    switch (refusal.reason) {
        case Reason::NoTasks:
            return Text("WorksheetRefusalNoTasks");
        case Reason::TooManyTasks:
            return CountedText("WorksheetRefusalTooManyTasks", (unsigned long)(refusal.count),
                               {{"count", count}, {"most", std::to_string(kMaxWorksheetTasks)}});
        case Reason::TooLong:
            // The refusal does not carry the text's length, so the limit itself is the number
            // given to CountedText.
            return CountedText("WorksheetRefusalTooLong", kMaxWorksheetText,
                               {{"most", std::to_string(kMaxWorksheetText)}});
        case Reason::ReadWithoutValue:
            return Text("WorksheetRefusalReadWithoutValue", {{"task", task}, {"count", count}});
        case Reason::Task:
            // The argument is a TaskRefusal, so this calls the other overload and does not
            // recurse. Its sentence is set into the outer one, after "Aufgabe 2 von 3", for
            // example.
            return Text(
                "WorksheetRefusalTask",
                {{"task", task}, {"count", count}, {"refusal", RefusalWords(refusal.refusal)}});
    }
    return {};
}

}  // namespace rechenstab
