// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rechenstab {

// The events of one sequence and the first problem found in it, reported as a test failure
// that tells how to replay the sequence.
class SequenceLog {
public:
    // `program` names the program in the report and, should the sequence crash, in the crash
    // report; it must outlive the sequence.
    void Begin(const char* program, std::uint64_t seed);
    void Event(std::string what);
    // Keeps the first problem only: the later ones mostly follow from it.
    void Fail(const std::string& what);
    bool Failed() const { return !problem_.empty(); }
    // Adds the test failure if there was a problem; `test` is the command line that runs the
    // sequence's test alone. Returns whether the sequence passed.
    bool End(const std::string& test);

private:
    const char* program_ = "";
    std::uint64_t seed_ = 0;
    std::vector<std::string> events_;
    std::string problem_;
};

}  // namespace rechenstab
