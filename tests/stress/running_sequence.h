// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace rechenstab {

// A crash or a hang ends the process before any test failure can name the sequence that
// caused it, so the sequence under way is noted here and printed then.

// Prints the running sequence on fatal signals and on sanitizer reports.
void ReportCrashesWithTheRunningSequence();

// `program` must outlive the sequence: a signal handler reads it.
void NoteRunningSequence(const char* program, std::uint64_t seed);
void NoteNoSequenceRunning();
// The running sequence moves on to its next event.
void NoteProgress();

// While it lives, aborts with the running sequence when it has not moved on for a minute.
class HangWatch {
public:
    HangWatch();
    ~HangWatch();
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

private:
    void Watch();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace rechenstab
