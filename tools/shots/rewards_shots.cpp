// The welcome gift of a new player, the offer that follows it, and what taking the offer gives.

#include "shots.h"
#include "support/menu_steps.h"

namespace dravelin {
namespace {

/// A new player after the tutorial and the junior pass comes back to the hub from the quick
/// game: the welcome gift pops up.
void OpenTheWelcomeGift(GameDriver& game) {
    PlayTheTutorialToTheHub(game);
    if (!game.RunUntil([] { return CanTap("QUICK GAME"); })) throw std::runtime_error("no hub");
    game.Tap("QUICK GAME");
    game.RunSeconds(0.5f);
    game.Press(Key::Escape);
    if (!game.RunUntil([] { return CanTap("COLLECT"); }, 600)) {
        throw std::runtime_error("no welcome gift");
    }
}

void OpenTheOffer(GameDriver& game) {
    OpenTheWelcomeGift(game);
    game.Tap("COLLECT");
    if (!game.RunUntil([] { return CanTap("TAKE IT"); }, 600)) throw std::runtime_error("no offer");
}

Shot RewardShot(std::string name, std::function<void(GameDriver&)> walk, float settle) {
    return {"rewards-" + name,
            [=](GameDriver& game) {
                walk(game);
                game.RunSeconds(settle);
                return game.Screenshot();
            },
            WithMenus()};
}

}  // namespace

Shots RewardsShots() {
    return {
        RewardShot("welcome-gift", OpenTheWelcomeGift, 2),
        // Half-way through the reveal, while the second row counts up.
        RewardShot("welcome-gift-revealing", OpenTheWelcomeGift, 0.55f),
        RewardShot("offer", OpenTheOffer, 1),
        RewardShot(
            "offer-taken",
            [](GameDriver& game) {
                OpenTheOffer(game);
                game.Tap("TAKE IT");
                if (!game.RunUntil([] { return CanTap("COLLECT"); }, 600)) {
                    throw std::runtime_error("the offer gave nothing");
                }
            },
            2),
    };
}

}  // namespace dravelin
