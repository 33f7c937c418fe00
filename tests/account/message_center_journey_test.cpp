/*
 * Plays two trips through the message centre in a running game. The first goes by gamepad from the
 * hub through the header into the list, opens and closes each entry, and leaves with the unread
 * marks gone. The second shows the menu directly and follows one entry's button into the team
 * editor. Each test starts its own GameDriver, reaches the hub first, and uses RunUntil for
 * whatever takes time to open or to arrive from the server.
 */
#include <gtest/gtest.h>

#include "account/notifications/menu_message_center.h"
#include "account/notifications/menu_notification_popup.h"
#include "account/notifications/notification.h"
#include "framework/input/input.h"
#include "menus/editor/menu_team_editor.h"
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

// These accessors dereference the lookup at once, so they may be called only while a driver with
// menus is running.
MenuMessageCenter& Centre() { return *FindMenu<MenuMessageCenter>(); }
MenuHeader& Header() { return *FindMenu<MenuHeader>(); }
MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }

// Copies the labels in list order, so the result can be kept while popups open and close over the
// list.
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

    // The loop steers by these copied texts and holds no row pointers between popups.
    const std::vector<std::string> rows = RowTitles();
    for (const std::string& row : rows) {
        ASSERT_NO_THROW(MoveFocusTo(game, pad, GamepadButton::Down, row));
        game.Press(pad, GamepadButton::South);
        // Skips the three characters of the separator: in "WELCOME - Welcome to Dravelin
        // Football!" it is found at 7, so the title starts at 10.
        const std::string title = row.substr(row.find(" - ") + 3);
        // The row behind carries the same title, so the tappable LATER button is what tells the
        // open popup from the list.
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(title) && CanTap("LATER"); })) << title;
        game.Press(pad, GamepadButton::East);
        // Closing must be finished before the next pass, or the stick would move the focus inside
        // the popup.
        ASSERT_TRUE(game.RunUntil([] { return Centre().IsOpen() && !CanTap("LATER"); }));
    }
    for (const NewsEntry* row : Centre().Rows()) EXPECT_FALSE(row->imageNew->IsActive());
    game.Press(pad, GamepadButton::East);
    ASSERT_TRUE(game.RunUntil([] { return !Centre().IsOpen(); }));
    game.RunSeconds(0.5f);
    EXPECT_FALSE(Header().panelMessageAvailable->IsActive());
}

// The news of the league kits says where they are loaded, and its button goes there.
TEST(MessageCentreJourney, TheLeagueKitNewsOpensTheEditorWhereAKitIsLoaded) {
    GameDriver game(WithMenus());
    ReachTheHub(game);
    Menus().ShowMenu(&Centre());
    ASSERT_TRUE(game.RunUntil([] { return Centre().Rows().size() > 1; }));
    const std::vector<NewsEntry*> rows = Centre().Rows();
    // Compares the notification's own title, since the row's label puts a header in front of it.
    const auto news =
        std::ranges::find(rows, std::string("Dress your league"),
                          [](const NewsEntry* row) { return row->notification->Title; });
    ASSERT_NE(news, rows.end());
    (*news)->OnClicked();
    ASSERT_TRUE(game.RunUntil([] { return CanTap("OPEN THE TEAM EDITOR"); }));
    // Read before the tap, which closes the popup and moves on to the editor.
    EXPECT_NE(Menus().menuNotificationPopup->labelDescription->GetText().find("LEAGUE KIT"),
              std::string::npos)
        << "the news says which button loads a kit";
    game.Tap("OPEN THE TEAM EDITOR");
    const MenuTeamEditor& editor = *FindMenu<MenuTeamEditor>();
    ASSERT_TRUE(game.RunUntil([&] { return editor.IsOpen(); }));
    game.RunSeconds(0.5f);
    EXPECT_EQ(editor.lastTab, MenuTeamEditor::Tab::EditLeague);
    EXPECT_TRUE(CanTap("LEAGUE KIT"));
    EXPECT_FALSE(Menus().menuNotificationPopup->IsOpen());
}

}  // namespace
}  // namespace dravelin
