/*
 * Walks the game through its start: loading, the privacy policy, connecting, the title in several
 * states, and a start without a connection. Each entry pairs a callback that taps and waits its
 * way to the moment with the options that the game boots with. Where a step depends on the game
 * getting somewhere, the callback waits for a condition and throws if it is not met, so a stuck
 * start gives an error instead of a misleading picture.
 */
#include <memory>
#include <stdexcept>

#include "account/player_account.h"
#include "data/items/item_definition.h"
#include "data/profile/game_profile.h"
#include "framework/config/device.h"
#include "framework/config/patch.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/browser.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// The same menus as the other entries, but with kNowhere passed in, which makes this the boot for
// the offline title.
DriverOptions Offline() { return WithMenus(kNowhere); }

}  // namespace

Shots StartShots() {
    return {
        {"start-loading", [](GameDriver& game) { return game.Screenshot(); }, WithMenus()},
        {"start-policy",
         [](GameDriver& game) {
             game.RunSeconds(2);
             return game.Screenshot();
         },
         WithMenus()},
        {"start-sequence", [](GameDriver& game) { return ContactSheet(game.Film(9, 15), 3); },
         WithMenus()},
        {"start-connecting",
         [](GameDriver& game) {
             // The spinner's time is not fixed, so this waits for its text rather than for a
             // number of seconds.
             if (!game.RunUntil([&] { return game.Shows("CONNECTING..."); })) {
                 throw std::runtime_error("no spinner while the game connects");
             }
             return game.Screenshot();
         },
         WithMenus()},
        {"start-consent-given",
         [](GameDriver& game) {
             game.RunSeconds(2);
             // Both taps come before the wait, and the picture follows half a second later without
             // waiting for the title, so it shows what comes straight after consent.
             game.Tap("ACCEPT");
             game.Tap("I have read and accept the privacy policy");
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"title",
         [](GameDriver& game) {
             PassTheGate(game);
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"title-after-tutorial",
         [](GameDriver& game) {
             // Once the tutorial has been played, the title offers play and settings.
             PassTheGate(game);
             // The cast is unchecked: the running manager has to be a MenuManager, as that is the
             // type through which rewardPlayedTutorial is reached.
             auto& menus = static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
             GameEngineItemDefinition& played = *menus.rewardPlayedTutorial;
             PlayerAccount::Instance()->GrantItem(played, {}, {});
             // The walk goes on only once the item itself reports that it is unlocked, because the
             // title's buttons are what this shot is about.
             if (!game.RunUntil([&] { return played.unlocked(); })) {
                 throw std::runtime_error("the tutorial was not marked as played");
             }
             CollectTheWelcomeGifts(game);
             game.Tap("ButtonBack");
             // Waits until PLAY can be tapped, which also shows that the way back from the gifts
             // has ended.
             if (!game.RunUntil([] { return CanTap("PLAY"); })) {
                 throw std::runtime_error("no play button");
             }
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"title-quit",
         [](GameDriver& game) {
             PassTheGate(game);
             game.RunSeconds(1);
             game.Press(Key::Escape);
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"title-update-no-browser",
         [](GameDriver& game) {
             // A newer version is out, and no browser opens the store page that UPDATE leads to.
             Engine::Get<Browser>().launch = [](const std::string&) { return false; };
             // The first start has to reach the policy before the version is changed and the menu
             // loaded again below.
             if (!game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); })) {
                 throw std::runtime_error("no policy");
             }
             auto latest = std::make_shared<GameEnginePropertyList>();
             // The key carries the device's platform name, so the entry counts for the platform
             // that the shots run on. 999.0 is simply far above a real version.
             latest->setString(
                 "LatestVersion_" + GameEngineDevice::Instance()->platformReadableName, "999.0");
             GameEnginePatch::Instance()->plist.Set("Global", {latest});
             GameProfile::Instance()->returnToMenuAfterGame.clear();
             // Loading the menu again comes after the new list is set, so that the title starts
             // with the newer version already known.
             Engine::Get<SceneLoader>().Load("Menu");
             if (!game.RunUntil([] { return CanTap("UPDATE"); })) {
                 throw std::runtime_error("no update");
             }
             game.RunSeconds(0.5f);
             game.Tap("UPDATE");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"title-offline",
         [](GameDriver& game) {
             // The gate is not passed here; the game is left alone for three seconds and shown
             // wherever it then stands.
             game.RunSeconds(3);
             return game.Screenshot();
         },
         Offline()},
    };
}

}  // namespace dravelin
