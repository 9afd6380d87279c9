// SPDX-License-Identifier: MIT
#include "tests/stress/running_sequence.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace rechenstab {
namespace {

// Keeps the seed and program of the running sequence in atomics, so that a signal handler, a
// sanitizer's death callback or the watch thread can print them without taking a lock. Noting a
// sequence arms the report and noting none disarms it. The watch thread samples a progress counter
// once a second and aborts the process when it stands still.
std::atomic<std::uint64_t> gSeed{0};
std::atomic<const char*> gProgram{""};
std::atomic<std::uint64_t> gProgress{0};

// Only async-signal-safe calls: this runs from signal handlers and sanitizer reports.
void PrintRunningSequence() {
    const char* program = gProgram.load();
    if (*program == '\0')
        return;
    // The parts stop at 130 characters, and a 64-bit seed has at most 20 digits, so with the
    // newline at most 151 of the 160 are used.
    char text[160];
    int at = 0;
    const auto append = [&](const char* part) {
        while (*part != '\0' && at < 130)
            text[at++] = *part++;
    };
    append("\nstress: died in the ");
    append(program);
    append(" sequence with seed ");
    char digits[24];
    int n = 0;
    std::uint64_t seed = gSeed.load();
    do {
        digits[n++] = char('0' + seed % 10);
        seed /= 10;
    } while (seed > 0);
    while (n > 0)
        text[at++] = digits[--n];
    text[at++] = '\n';
    [[maybe_unused]] const ssize_t written = ::write(2, text, std::size_t(at));
}

void OnFatalSignal(int signal) {
    PrintRunningSequence();
    // Without the default action restored, raise would lead back here; with it, the process dies
    // of the same signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void ReportCrashesWithTheRunningSequence() {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(PrintRunningSequence);
#endif
}

void NoteRunningSequence(const char* program, std::uint64_t seed) {
    gSeed = seed;
    gProgram = program;
}

void NoteNoSequenceRunning() {
    gProgram = "";
}

void NoteProgress() {
    ++gProgress;
}

HangWatch::HangWatch() : thread_([this] { Watch(); }) {}

HangWatch::~HangWatch() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The lock is released by now: Watch needs the mutex to come out of its wait, and joining
    // while holding it would deadlock.
    thread_.join();
}

void HangWatch::Watch() {
    std::uint64_t seen = gProgress.load();
    auto last = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    while (!stop_) {
        wake_.wait_for(lock, std::chrono::seconds(1));
        const std::uint64_t now = gProgress.load();
        if (now != seen) {
            seen = now;
            last = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - last > std::chrono::minutes(1)) {
            std::fputs("\nstress: no progress for a minute", stderr);
            PrintRunningSequence();
            std::abort();
        }
    }
}

}  // namespace rechenstab
