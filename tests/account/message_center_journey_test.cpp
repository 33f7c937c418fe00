#include <gtest/gtest.h>

#include "account/notifications/menu_message_center.h"
#include "account/notifications/menu_notification_popup.h"
#include "framework/input/input.h"
#include "menus/header/menu_header.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

MenuMessageCenter& Centre() { return *FindMenu<MenuMessageCenter>(); }
MenuHeader& Header() { return *FindMenu<MenuHeader>(); }

std::vector<std::string> RowTitles() {
    std::vector<std::string> titles;
    for (const NewsEntry* row : Centre().Rows()) titles.push_back(row->labelTitle->GetText());
    return titles;
}

// The server's welcome note and its news wait in the message centre, which a gamepad opens from the
// header; reading one takes its mark and, once all are read, the header's badge.
TEST(MessageCentreJourney, ANewPlayerReadsTheWelcomeNoteAndTheNewsByGamepad) {
    GameDriver game(WithMenus());
    ReachTheHub(game);
    ASSERT_TRUE(game.RunUntil([] { return Header().buttonMessages->GetNode().IsActive(); }));
    EXPECT_TRUE(Header().panelMessageAvailable->IsActive());

    const int pad = game.PlugGamepad();
    // Up into the header, where the mail button, which wears the badge, follows the offer's.
    ASSERT_NO_THROW(MoveFocusTo(game, pad, GamepadButton::Up, "ButtonOffer"));
    game.Press(pad, GamepadButton::Right);
    game.RunSeconds(0.3f);
    ASSERT_EQ(GameEngineInput::Instance()->selectedObject()->name, "ButtonMessages");
    game.Press(pad, GamepadButton::South);
    ASSERT_TRUE(game.RunUntil([] { return Centre().IsOpen(); }));
    game.RunSeconds(0.5f);
    EXPECT_EQ(RowTitles(),
              (std::vector<std::string>{"WELCOME - Welcome to Dravelin Football!",
                                        "DRAVELIN FOOTBALL NEWS - Dress your league",
                                        "DRAVELIN FOOTBALL NEWS - The new season is open"}));
    EXPECT_FALSE(Centre().labelNoNews->IsActive());
    ASSERT_TRUE(game.RunUntil([] { return Centre().Rows()[1]->image->GetTexture() != nullptr; }))
        << "the news picture comes from the server";

    const std::vector<std::string> rows = RowTitles();
    for (const std::string& row : rows) {
        ASSERT_NO_THROW(MoveFocusTo(game, pad, GamepadButton::Down, row));
        game.Press(pad, GamepadButton::South);
        const std::string title = row.substr(row.find(" - ") + 3);
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(title) && CanTap("LATER"); })) << title;
        game.Press(pad, GamepadButton::East);
        ASSERT_TRUE(game.RunUntil([] { return Centre().IsOpen() && !CanTap("LATER"); }));
    }
    for (const NewsEntry* row : Centre().Rows()) EXPECT_FALSE(row->imageNew->IsActive());
    game.Press(pad, GamepadButton::East);
    ASSERT_TRUE(game.RunUntil([] { return !Centre().IsOpen(); }));
    game.RunSeconds(0.5f);
    EXPECT_FALSE(Header().panelMessageAvailable->IsActive());
}

}  // namespace
}  // namespace dravelin
