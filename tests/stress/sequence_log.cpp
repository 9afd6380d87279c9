// SPDX-License-Identifier: MIT
#include "tests/stress/sequence_log.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/stress/running_sequence.h"

namespace rechenstab {

// Gathers a sequence's events and its first problem between Begin and End, and turns them into one
// test failure. Begin clears what the last sequence left, Event also feeds the hang watch, and End
// writes the story only when a problem was kept.
void SequenceLog::Begin(const char* program, std::uint64_t seed) {
    program_ = program;
    seed_ = seed;
    events_.clear();
    problem_.clear();
    NoteRunningSequence(program, seed);
}

void SequenceLog::Event(std::string what) {
    events_.push_back(std::move(what));
    NoteProgress();
}

void SequenceLog::Fail(const std::string& what) {
    if (problem_.empty())
        problem_ = what;
}

bool SequenceLog::End(const std::string& test) {
    // Done first, so a crash from here on is not blamed on this sequence.
    NoteNoSequenceRunning();
    if (problem_.empty())
        return true;
    std::string story;
    for (const std::string& event : events_)
        story += "\n  " + event;
    ADD_FAILURE() << program_ << " sequence with seed " << seed_ << ": " << problem_
                  << "\nevents:" << story << "\nreplay: RECHENSTAB_STRESS_SEED=" << seed_
                  << " RECHENSTAB_STRESS_SEQUENCES=1 " << test;
    return false;
}

}  // namespace rechenstab
