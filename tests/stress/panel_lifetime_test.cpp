// SPDX-License-Identifier: MIT
// Aligned children that die before their panel, and panels that die with their children.

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "ui/panel.h"

namespace rechenstab {
namespace {

TEST(PanelLifetime, AChildDeletedFirstLeavesTheLayoutAndThePanelDiesWithTheRest) {
    auto panel = std::make_unique<ui::Panel>();
    panel->resize(300, 200);
    auto* top = new QWidget(panel.get());
    top->resize(300, 30);
    auto* bottom = new QWidget(panel.get());
    bottom->resize(300, 40);
    auto* client = new QWidget(panel.get());
    panel->AlignChild(top, ui::Align::Top);
    panel->AlignChild(bottom, ui::Align::Bottom);
    panel->AlignChild(client, ui::Align::Client);
    EXPECT_EQ(client->geometry(), QRect(0, 30, 300, 130));

    delete top;
    panel->resize(400, 300);
    panel->Realign();
    EXPECT_EQ(client->geometry(), QRect(0, 0, 400, 260));
    EXPECT_EQ(bottom->geometry(), QRect(0, 260, 400, 40));
    // The remaining children are deleted after the panel's own members; in the sanitizer build
    // a panel that still edits its list then is a use after free.
    panel.reset();
}

}  // namespace
}  // namespace rechenstab
