// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "canvas/image.h"
#include "tests/e2e/x_session.h"

namespace rechenstab::e2e {

// A built program under its own X server, whose screenshots are read as `Marks` by `Read`.
// Whatever went wrong, no button or key stays down and neither program nor server outlives
// the test.
template <typename Marks, Marks (*Read)(const Image&)>
class ProgramOnScreen : public ::testing::Test {
protected:
    void TearDown() override { session.Stop(); }

    // Waits for a shot with `expected` marks; on failure says what the last shot showed and
    // keeps it.
    ::testing::AssertionResult Shows(const Marks& expected, const std::string& moment) {
        if (session.WaitForShot([&](const Image& s) { return Read(s) == expected; }, last)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << moment << ": wanted " << expected.Text() << "; the screen shows "
               << Read(last).Text() << " (" << session.Keep(last, moment) << ")";
    }

    XSession session;
    Image last;
};

}  // namespace rechenstab::e2e
