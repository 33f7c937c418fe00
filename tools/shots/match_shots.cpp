/*
 * Stages moments of a match and takes pictures of them. A shot starts a match or open play on the
 * driver, often writes the state it needs straight into the Game, and lets the game run until that
 * moment has come. Shoot, Score, Foul and EndPeriod do the staging and hand back the running Game,
 * so that several shots can share one situation and differ in how long they wait. Most shots end
 * in After, which takes the picture.
 */
#include "data/definitions/character_definition.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "platform/render/graphics_settings.h"
#include "shots.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

// Throws when the moment does not come within the limit, so that the run reports the shot as
// failed and saves no picture of some other moment.
void Await(GameDriver& driver, const std::function<bool()>& moment) {
    if (!driver.RunUntil(moment, 3600)) throw std::runtime_error("the moment never came");
}

Picture After(GameDriver& driver, float seconds) {
    driver.RunSeconds(seconds);
    // Set after the wait, just before the picture. Nothing here puts the level back, so it also
    // holds for whatever a shot like Replay runs next.
    Engine::Get<GraphicsSettings>().SetLevel(2);
    return driver.Screenshot();
}

// The centre forward's shot, which the keeper is too slow for unless it goes wide.
Game& Shoot(GameDriver& driver, float atZ) {
    Game& game = StartOpenPlay(driver);
    GiveBall(game, 9, {38, 0, -6});
    for (int frame = 0; frame < 120; ++frame) {
        // Nobody presses him, and the defenders leave him a gap.
        game.timeBall = 0;
        // Put back before every frame, or they would move off in play. 7 * 13 - 93 is -2 and 7 *
        // 14 - 93 is 5, so the gap between them is 7 wide.
        for (const int defender : {13, 14})
            PlaceFigure(game, defender, {35, 0, 7.f * defender - 93});
        driver.RunFrames();
    }
    game.stick[9]->doKick(false, false);
    driver.RunFrames(5);
    // The aim comes from `atZ`, not from the kick above, which has had five frames to get under
    // way. Score passes 3.4 to hit the goal, and Miss passes 9 to go wide.
    game.ball->ShotTo(Game::HALFX, atZ, 1.2f, false, false);
    game.lastShot = 9;
    game.hasBall = kNobody;
    game.getBall = 11;
    game.goalieDelay = 0.45f;
    return game;
}

Game& Score(GameDriver& driver) {
    Game& game = Shoot(driver, 3.4f);
    game.goalChearType = 1;
    Await(driver, [&] { return IsSet(game.goal); });
    return game;
}

Game& Foul(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    driver.RunSeconds(1);
    game.teamSlides[2] = 99;
    GiveBall(game, 9, {8, 0, -4});
    PlaceFigure(game, 17, {11, 0, -4});
    game.ball->flyTime = 1;
    // Figure 17 stands 3 ahead of figure 9 on the same z, and has to be headed at him before the
    // slide begins.
    game.stick[17]->runTo = game.stick[9]->pos3d;
    game.stick[17]->doSlide();
    Await(driver, [&] { return IsSet(game.foul); });
    return game;
}

Game& EndPeriod(GameDriver& driver, int period) {
    Game& game = StartOpenPlay(driver);
    game.Score(Team::Team1) = 3;
    game.period = period;
    game.timeAdd = 1;
    // Moves the clock on, so that the period ends within the limit of Await instead of being
    // played out.
    game.time = 2 * Game::timeTable[period] * Game::kUnitsPerMinute;
    Await(driver, [&] { return game.end != 0; });
    return game;
}

Picture Intro(GameDriver& driver) {
    StartMatch(driver);
    return ContactSheet(driver.Film(9, 64), 3);
}

Picture TopPlayers(GameDriver& driver) {
    const Game& game = StartMatch(driver, {.home = "ALB", .away = "KGM", .difficulty = 2});
    Await(driver, [&] { return game.intro == 4; });
    return After(driver, 1);
}

// With two characters of the player's own on the home side as well.
Picture TopPlayersOfBoth(GameDriver& driver) {
    const MatchSetup setup{.home = "ALB", .away = "KGM", .difficulty = 2};
    // The sides are selected first, so that `selectedTeam1` is the home side of this set-up and
    // has its two characters before the match starts.
    SelectMatch(setup);
    TeamDefinition& home = *GameProfile::Instance()->selectedTeam1;
    for (const auto& [slot, id] : {std::pair{9, "Bonkers"}, std::pair{10, "Pirouetta"}}) {
        home.players.at(slot).purchasedCharacterDefinition =
            dynamic_cast<CharacterDefinition*>(Items::Instance()->GetItemDefinitionByID(id));
    }
    const Game& game = StartMatch(driver, setup);
    Await(driver, [&] { return game.intro == 4; });
    return After(driver, 1);
}

Picture Kickoff(GameDriver& driver) {
    SkipToKickoff(driver, StartMatch(driver));
    return After(driver, 1);
}

Picture OpenPlay(GameDriver& driver) {
    GiveBall(StartOpenPlay(driver), 9, {24, 0, -5});
    // There is no release, so the key is still down when the picture is taken.
    driver.KeyDown(Key::Right);
    return After(driver, 1.2f);
}

Picture Corner(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    // Stands in for the ball going out; the game itself then has to set up the corner, which the
    // wait below looks for.
    game.out_ = Out::Corner1;
    game.outPos = {55, 0, 10};
    Await(driver, [&] { return IsSet(game.corner) && game.timer > 0.5f; });
    return After(driver, 1);
}

Picture ThrowIn(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    game.out_ = Out::Throwin2;
    game.outPos = {10, 0, -31};
    Await(driver, [&] { return IsSet(game.throwin) && game.timer > 0.5f; });
    return After(driver, 1);
}

Picture Ragdoll(GameDriver& driver) {
    Foul(driver);
    std::vector<Picture> pictures = driver.Film(12, 8);
    for (Picture& picture : pictures) {
        // The crop is in shares of the picture's size, so it frames the same part of the screen at
        // other sizes.
        const Vec2 size(picture.size);
        picture = Cropped(picture, {size * Vec2(0.2f, 0.35f), size * Vec2(0.6f, 0.8f)});
    }
    return ContactSheet(pictures, 4, 1);
}

Picture Card(GameDriver& driver) {
    const Game& game = Foul(driver);
    Await(driver, [&] { return game.timer > 4.5f; });
    return After(driver, 0.8f);
}

Picture Miss(GameDriver& driver) {
    const Game& game = Shoot(driver, 9);
    Await(driver, [&] { return game.timerCloseUp > 1; });
    return After(driver, 0.8f);
}

Picture BulgingNet(GameDriver& driver) {
    Score(driver);
    return After(driver, 0.04f);
}

Picture Celebration(GameDriver& driver) {
    Score(driver);
    return After(driver, 8);
}

// One picture from each run, as the ball goes in.
Picture Replay(GameDriver& driver) {
    const Game& game = Score(driver);
    std::vector<Picture> pictures;
    for (int run = 1; run <= 6; ++run) {
        // The run's number keeps it to one picture a run: with the ball's place alone, the next
        // wait could end at once, while the ball is still beyond 53.
        Await(driver, [&] { return game.replayCount == run && game.ball->x() > 53; });
        pictures.push_back(After(driver, 0.05f));
    }
    return ContactSheet(pictures, 3);
}

Picture ReplayMenu(GameDriver& driver) {
    const Game& game = StartOpenPlay(driver);
    driver.RunSeconds(5);
    game.hud->OnRecordClicked();
    return After(driver, 1);
}

Picture Invader(GameDriver& driver) {
    const Game& game = EndPeriod(driver, 1);
    Await(driver, [&] { return game.timer > 9 && std::abs(game.flitzer->pos3d.x) < 3; });
    // No more time passes, as he would run on from the middle.
    return After(driver, 0);
}

Picture Winners(GameDriver& driver) {
    EndPeriod(driver, 2);
    return After(driver, 5.5f);
}

// They appear with the second picture.
Picture DeveloperWindows(GameDriver& driver) {
    StartOpenPlay(driver);
    driver.Screenshot();
    return After(driver, 0.1f);
}

}  // namespace

Shots MatchShots() {
    return {{"match-intro", Intro},
            {"match-top-players", TopPlayers},
            {"match-top-players-both", TopPlayersOfBoth},
            {"match-kickoff", Kickoff},
            {"match-open-play", OpenPlay},
            {"match-corner", Corner},
            {"match-throw-in", ThrowIn},
            {"match-ragdoll", Ragdoll},
            {"match-card", Card},
            {"match-miss", Miss},
            {"match-goal", BulgingNet},
            {"match-celebration", Celebration},
            {"match-replay", Replay},
            {"match-replay-menu", ReplayMenu},
            {"match-invader", Invader},
            {"match-winners", Winners},
            {"match-debug", DeveloperWindows, {.game = {.debug = true}}}};
}

}  // namespace dravelin
