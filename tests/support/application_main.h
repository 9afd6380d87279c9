// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>

#include "ui/app.h"

namespace rechenstab {

// The main of a test program whose tests need an application object: `prepare` runs just
// before it is made, with the programs' display scaling; listing the tests needs no display.
inline int RunTestsWithApplication(int argc, char** argv,
                                   const std::function<void()>& prepare = {}) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (prepare)
        prepare();
    ui::FollowDisplayScaling();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace rechenstab
