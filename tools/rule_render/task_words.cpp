// SPDX-License-Identifier: MIT
#include "tools/rule_render/task_words.h"

namespace rechenstab {
namespace {

// Built up in place: GCC 12 warns of a bogus overlap for "'" + std::string(text).
std::string Quoted(std::string_view text) {
    // The parentheses choose the constructor that takes a count and a character, giving one
    // quotation mark to build on: 2,3 becomes '2,3'.
    std::string quoted(1, '\'');
    quoted.append(text) += '\'';
    return quoted;
}

}  // namespace

std::string EnglishWords(const TaskRefusal& refusal) {
    using Reason = TaskRefusal::Reason;
    // Shared by the last five reasons, where the text was understood as a task but the rule cannot
    // hold it. The earlier ones concern how the task is written or what it asks for, and word
    // their refusals themselves.
    const std::string cannotSet = "cannot set " + Quoted(refusal.text) + ": ";
    switch (refusal.reason) {
        case Reason::NoNumberFirst:
            return "a task begins with a number: '2,3 · 3,4', '7 : π' or 'Ablesen D'";
        case Reason::NotANumber:
            return Quoted(refusal.text) + " is not a number";
        case Reason::NoOperation:
            return "no operation in " + Quoted(refusal.text) + ": one of · * x : / + − -";
        case Reason::PiWithSum:
            return "π goes with · or : only";
        case Reason::NoReadScale:
            return "a reading task names its scale: 'Ablesen D' or 'Ablesen CF'";
        case Reason::ReadAtZero:
            return "the hairline cannot stand over 0 on a logarithmic scale";
        case Reason::OutOfRange:
            return cannotSet + "numbers from 0,000000000000001 to 1000000000000000 only";
        case Reason::NotPositive:
            return cannotSet + "the logarithmic scales hold numbers above zero only";
        case Reason::NegativeTerm:
            return cannotSet + "the linear scales begin at 0 and hold no negative terms";
        case Reason::SmallerMinuend:
            return cannotSet + "the rule subtracts a smaller number from a larger one only";
        case Reason::OffScale:
            return cannotSet + "the scale it goes on does not hold the number";
    }
    // Reached only by a value outside the cases above. Leaving out a default lets compilers warn
    // when a new reason has no words yet.
    return {};
}

std::optional<Task> ReadTask(std::string_view text, std::string& error) {
    TaskRefusal refusal;
    std::optional<Task> task = ParseTask(text, refusal);
    // `error` is written only on failure; after a success it still holds whatever the caller had
    // in it, so test the returned task and not the text.
    if (!task)
        error = EnglishWords(refusal);
    return task;
}

}  // namespace rechenstab
