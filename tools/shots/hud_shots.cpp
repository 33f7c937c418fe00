#include "data/profile/game_profile.h"
#include "match/control/joypad.h"
#include "match/control/switch_hint.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/hud/shootout_hint.h"
#include "match/rules/ground.h"
#include "online/network_player.h"
#include "platform/canvas/ui_rect.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/system/screen.h"
#include "shots.h"
#include "support/match_driver.h"
#include "support/menu_steps.h"

namespace dravelin {
namespace {

using Staging = std::function<void(GameDriver&, Game&)>;

/// Half a second after `stage` has acted on open play.
Shot InPlay(std::string name, Staging stage, MatchSetup setup = {}) {
    return {std::move(name), [=](GameDriver& driver) {
                stage(driver, StartOpenPlay(driver, setup));
                driver.RunSeconds(0.6f);
                return driver.Screenshot();
            }};
}

/// Keys steer the player's side, having pressed one for half a second, and the other side's
/// figure 17 has the ball at `at`.
void SteerByKeysWithTheirBallAt(GameDriver& driver, Game& game, const Vec3& at) {
    driver.Press(Key::Right, 30);
    GiveBall(game, 17, at);
}

void PlayOn(GameDriver& driver, Game& game) {
    GiveBall(game, 17, {20, 0, 0});
    driver.RunSeconds(12);
}

void ShowOnlineParts(GameDriver&, Game& game) {
    NetworkPlayer opponent;
    opponent.name = "Marigold Vantongeren";
    opponent.location = "BR";
    opponent.bet = 12500;
    HUD& hud = *game.hud;
    // As in an online match, which has the players' clocks in place of the match clock.
    hud.labelTime->GetNode().Parent()->SetActive(false);
    hud.panelRecord->SetActive(false);
    hud.playerInfoLeft->GetNode().SetActive(true);
    hud.playerInfoLeft->SetPlayerDetails(nullptr);
    hud.playerInfoRight->GetNode().SetActive(true);
    hud.playerInfoRight->SetPlayerDetails(&opponent);
    hud.playerInfoRight->speechBubble->Show("Watch me play!", SpeechBubble::kUntilHidden);
    hud.panelTurnWait->SetActive(true);
}

// Names as long as a player may choose, in the widest letters, take a second line.
void ShowLongestNames(GameDriver& driver, Game& game) {
    ShowOnlineParts(driver, game);
    NetworkPlayer local;
    local.name = "Maximiliano Wolkenhausern";
    local.location = "AR";
    local.bet = 5000;
    local.rank = 100;
    NetworkPlayer opponent;
    opponent.name = "WWWWWWWWWWWWWWWWWWWWWWWWW";
    opponent.location = "BR";
    opponent.bet = 250;
    opponent.rank = 12;
    game.hud->playerInfoLeft->SetPlayerDetails(&local);
    game.hud->playerInfoRight->SetPlayerDetails(&opponent);
}

// The other side has the ball in the middle, and the player's figure stands far from it.
void StandFarFromTheBall(Game& game) {
    GiveBall(game, 17, {6, 0, -4});
    PlaceFigure(game, game.hasCtrl[0], {-40, 0, 24});
}

void DefendFromAfar(GameDriver& driver, Game& game) {
    driver.Press(Key::Right);
    StandFarFromTheBall(game);
}

// Until the hint shows, play is put back now and then, so that nothing else happens first.
Picture SwitchingHint(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    driver.Press(Key::Right);
    const Node& hint = *game.hud->switchHint->bar;
    for (int frame = 0; frame < 600 && !hint.IsActive(); ++frame) {
        if (frame % 40 == 0) StandFarFromTheBall(game);
        driver.RunFrames();
    }
    driver.RunFrames(2);
    return driver.Screenshot();
}

// Where a point of the screen lies on the lawn.
Vec3 OnLawn(const Camera& camera, Vec2 pixel) {
    const Vec2 screen(Engine::Get<Screen>().size);
    const Vec3 eye = camera.GetNode().Position();
    const Vec3 far = camera.ViewportToWorld(Vec3(pixel / screen, 100), camera.Aspect());
    return eye + (far - eye) * (eye.y / (eye.y - far.y));
}

// The player's figure is held where the screen shows `pixel`, as the camera moves.
Shot HiddenFigure(std::string name, std::function<Vec2(Game&)> pixel) {
    return {std::move(name), [=](GameDriver& driver) {
                Game& game = StartOpenPlay(driver);
                GiveBall(game, 17, {6, 0, -4});
                for (int frame = 0; frame < 30; ++frame) {
                    PlaceFigure(game, game.hasCtrl[0], OnLawn(*game.mainCamera, pixel(game)));
                    driver.RunFrames();
                }
                return driver.Screenshot();
            }};
}

// The player's figure stands with the lower edge of its ring on the name plate: plainly seen, so
// without an arrow.
Picture AboveTheName(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    GiveBall(game, 17, {6, 0, -4});
    const Stick& figure = *game.stick[game.hasCtrl[0]];
    const Rect plate = UiRect::Of(*game.hud->labelPlayerLeft->GetNode().Parent()).ScreenRect();
    for (int frame = 0; frame < 40; ++frame) {
        const Camera& camera = *game.mainCamera;
        const Vec3 feet = figure.pos3d * Vec3(1, 0, 1);
        const float ring = figure.spriteRendererControl->size.x / 2;
        const float below =
            camera.WorldToScreen(feet).y - camera.WorldToScreen(feet - Vec3(0, 0, ring)).y;
        PlaceFigure(game, game.hasCtrl[0],
                    OnLawn(camera, {plate.Center().x, plate.max.y + 0.8f * below}));
        driver.RunFrames();
    }
    return driver.Screenshot();
}

// Keys steer; the player's figure is beyond the right edge, level with the shoot button, which has
// faded for an opponent under it.
Picture BesideTheButtons(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    SteerByKeysWithTheirBallAt(driver, game, {6, 0, -4});
    const Vec2 screen(Engine::Get<Screen>().size);
    for (int frame = 0; frame < 40; ++frame) {
        const Camera& camera = *game.mainCamera;
        const Rect shoot = game.joypad->button2go->GetRect().ScreenRect();
        PlaceFigure(game, game.hasCtrl[0], OnLawn(camera, {screen.x * 1.15f, shoot.Center().y}));
        PlaceFigure(game, 15, OnLawn(camera, shoot.Center()));
        driver.RunFrames();
    }
    return driver.Screenshot();
}

// Keys steer, and an opponent stands under the shoot button and a team-mate under the stick.
Picture KeysOverFigures(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    SteerByKeysWithTheirBallAt(driver, game, {6, 0, -4});
    const int mate = game.hasCtrl[0] == 5 ? 6 : 5;
    for (int frame = 0; frame < 30; ++frame) {
        const Camera& camera = *game.mainCamera;
        const Joypad& joypad = *game.joypad;
        PlaceFigure(game, 15, OnLawn(camera, joypad.button2go->GetRect().ScreenRect().Center()));
        PlaceFigure(game, mate, OnLawn(camera, joypad.joyBack->ScreenRect().Center()));
        driver.RunFrames();
    }
    return driver.Screenshot();
}

// Keys steer, and the mouse clicks on the pitch, as to bring the window to the front.
void KeysAndAClick(GameDriver& driver, Game& game) {
    SteerByKeysWithTheirBallAt(driver, game, {-30, 0, 0});
    const Vec2 click = Vec2(Engine::Get<Screen>().size) * Vec2(0.25f, 0.4f);
    driver.Send(MouseMoveEvent{click});
    driver.Send(MouseButtonEvent{MouseButton::Left, true, click});
    driver.RunFrames(2);
    driver.Send(MouseButtonEvent{MouseButton::Left, false, click});
}

// Keys steer, an opponent stands under the stick, and the stick comes back after a banner: the
// first frame in which it shows again.
Picture KeysAfterABanner(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    driver.Press(Key::Right, 30);
    const Joypad& joypad = *game.joypad;
    const auto underTheStick = [&] {
        PlaceFigure(game, 15, OnLawn(*game.mainCamera, joypad.joyBack->ScreenRect().Center()));
    };
    for (int frame = 0; frame < 20; ++frame) {
        underTheStick();
        driver.RunFrames();
    }
    game.hud->panelOverlay->Show(game.pp->selectedTeam2, "YELLOW CARD", std::nullopt, -1);
    for (int frame = 0; frame < 60; ++frame) {
        underTheStick();
        driver.RunFrames();
    }
    game.hud->panelOverlay->Close();
    for (int frame = 0; frame < 300 && !joypad.joyBack->GetNode().IsActive(); ++frame) {
        underTheStick();
        driver.RunFrames();
    }
    return driver.Screenshot();
}

// Keys steer, and an opponent holds the ball near the goal at the right of the screen.
void KeysAtTheGoal(GameDriver& driver, Game& game) {
    driver.Press(Key::Right, 30);
    for (int frame = 0; frame < 90; ++frame) {
        GiveBall(game, 17, {46, 0, -8});
        driver.RunFrames();
    }
}

// A goal has just gone in, and the player's figure is far out of the picture.
void DeadBall(GameDriver& driver, Game& game) {
    driver.Press(Key::Right);
    StandFarFromTheBall(game);
    game.goal = Team::Team2;
}

// Figures are held in place for a second: the player's figure close beside another, whose ring
// must not pass for its own.
Picture HeldTogether(GameDriver& driver, Game& game, int other, Vec3 offset) {
    const int steered = game.hasCtrl[0];
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 at = game.stick[other]->pos3d;
        PlaceFigure(game, steered, at + offset);
        driver.RunFrames();
    }
    return driver.Screenshot();
}

// An opponent has the ball, and the player's figure challenges him from a step away.
Picture RingInADuel(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    driver.Press(Key::Right);
    GiveBall(game, 17, {6, 0, -4});
    return HeldTogether(driver, game, 17, {0.9f, 0, 0.5f});
}

// The player's figure lies where it was brought down, and the opponent who takes the free kick
// stands beside it.
Picture RingUnderAFallenFigure(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    driver.Press(Key::Right);
    Stick& steered = *game.stick[game.hasCtrl[0]];
    PlaceFigure(game, steered.KI, {6, 0, -4});
    steered.runDir = {1, 0};
    steered.doFaint();
    driver.RunSeconds(0.8f);
    GiveBall(game, 17, OnGround(steered.posShadow) + Vec3(1.1f, 0, 0.4f));
    driver.RunSeconds(0.4f);
    return driver.Screenshot();
}

// The player's side throws in, and the mate the throw would reach is marked.
Picture OwnThrowIn(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    game.out_ = Out::Throwin1;
    game.outPos = {10, 0, -31};
    const bool ready =
        driver.RunUntil([&] { return IsSet(game.throwin) && game.timer > 0.5f; }, 900);
    // Taken as the marker's pulse is at its brightest.
    const bool marked = driver.RunUntil(
        [&] {
            return game.passTarget != kNobody &&
                   game.stick[game.passTarget]->spriteRendererControl->tint.a > 0.7f;
        },
        60);
    if (!ready || !marked) throw std::runtime_error("the throw-in was never marked");
    return driver.Screenshot();
}

// The player's figure has the ball and the mate it would pass to stands just ahead.
Picture RingBesideThePassTarget(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    GiveBall(game, game.hasCtrl[0], {0, 0, 0});
    const int mate = game.hasCtrl[0] == 9 ? 10 : 9;
    const int steered = game.hasCtrl[0];
    const WorldSprite& marker = *game.stick[mate]->spriteRendererControl;
    // Taken as its pulse is at its brightest.
    for (int frame = 0; frame < 60 || marker.tint.a < 0.7f; ++frame) {
        const float ahead = 1.4f * game.AttackSign(Team::Team1);
        PlaceFigure(game, mate, game.stick[steered]->pos3d + Vec3(ahead, 0, 0.6f));
        driver.RunFrames();
    }
    return driver.Screenshot();
}

// With a pad plugged in, the keys are what the player uses.
Picture SwitchingHintBesideAPad(GameDriver& driver) {
    driver.PlugGamepad();
    return SwitchingHint(driver);
}

Picture WithTouch(GameDriver& driver) {
    Game& game = StartOpenPlay(driver);
    SteerByKeysWithTheirBallAt(driver, game, {-30, 0, 0});
    // A finger on the stick brings the controls back.
    const Vec2 screen(Engine::Get<Screen>().size);
    driver.Tap(screen * Vec2(0.1f, 0.2f));
    driver.RunSeconds(0.6f);
    return driver.Screenshot();
}

// The second half is about to begin on Easy, with the new ends and the kick-off hint.
Picture HalfTime(GameDriver& driver) {
    Game& game = StartOpenPlay(driver, {.difficulty = 0});
    game.time = 45 * 3600.0f;
    std::ignore = driver.RunUntil([&] { return game.end > 0; }, 6000);
    driver.RunSeconds(1.5f);
    driver.Press(Key::J);
    driver.RunSeconds(0.8f);
    return driver.Screenshot();
}

// Half time waits for the player's press: the pitch has emptied, and the hint says how to go on.
Picture Break(GameDriver& driver, bool keys) {
    Game& game = StartOpenPlay(driver, {.difficulty = 0});
    if (keys) driver.Press(Key::Right, 10);
    game.time = 45 * 3600.0f;
    std::ignore = driver.RunUntil([&] { return game.end > 0; }, 6000);
    driver.RunSeconds(12);
    return driver.Screenshot();
}

// Keys steered, and then the mouse pressed the shrunk pass button: the controls are back.
void KeysThenTheMouseOnAButton(GameDriver& driver, Game& game) {
    SteerByKeysWithTheirBallAt(driver, game, {-30, 0, 0});
    const Vec2 click = game.joypad->button1go->GetRect().ScreenRect().Center();
    driver.Send(MouseMoveEvent{click});
    driver.Send(MouseButtonEvent{MouseButton::Left, true, click});
    driver.RunFrames(2);
    driver.Send(MouseButtonEvent{MouseButton::Left, false, click});
    driver.RunSeconds(0.6f);
}

Picture Kickoff(GameDriver& driver) {
    SkipToKickoff(driver, StartMatch(driver, {.difficulty = 0}));
    return driver.Screenshot();
}

/// The training's first kick-off before any key is used, so with the touch controls.
Picture TrainingKickoff(GameDriver& driver) {
    SkipToKickoff(driver, StartMatch(driver, {.mode = GameMode::Tutorial}));
    driver.RunFrames(2);
    return driver.Screenshot();
}

Picture Wipe(GameDriver& driver) {
    StartOpenPlay(driver).hud->PlaySwipeImage();
    return ContactSheet(driver.Film(9, 3), 3);
}

Picture Shootout(GameDriver& driver) {
    Game& game = StartMatch(driver, {.mode = GameMode::Shootout, .humans = 0});
    std::ignore =
        driver.RunUntil([&] { return game.shootout == 6 && game.penaltyStep == 1; }, 9000);
    return driver.Screenshot();
}

// The player, at the keys or by touch, is to take a kick of the shoot-out, or to save one, `wait`
// seconds after the hint has come up.
Shot ShootoutTurn(std::string name, bool kick, float wait, bool keys = true) {
    return {std::move(name), [=](GameDriver& driver) {
                Game& game = StartMatch(driver, {.mode = GameMode::Shootout, .difficulty = 0});
                if (keys) driver.Press(Key::Up);
                const Node& bar = kick ? *game.hud->kickHint->bar : *game.hud->saveHint->bar;
                std::ignore = driver.RunUntil([&] { return bar.IsActive(); }, 3000);
                driver.RunSeconds(wait);
                return driver.Screenshot();
            }};
}

Picture Statistics(GameDriver& driver) {
    Game& game = StartOpenPlay(driver, {.matchTime = 0, .humans = 0});
    std::ignore = driver.RunUntil([&] { return game.endMatch == 4; }, 60'000);
    driver.RunSeconds(1);
    return driver.Screenshot();
}

}  // namespace

Shots HudShots() {
    return {
        {"hud-kickoff", Kickoff},
        InPlay("hud-defending",
               [](GameDriver&, Game& game) {
                   GiveBall(game, 17, {20, 0, 0});
               }),
        InPlay("hud-defending-far", DefendFromAfar),
        InPlay("hud-keyboard",
               [](GameDriver& driver, Game& game) {
                   SteerByKeysWithTheirBallAt(driver, game, {-30, 0, 0});
               }),
        {"hud-keyboard-over-figures", KeysOverFigures},
        InPlay("hud-keyboard-click", KeysAndAClick),
        InPlay("hud-keyboard-mouse-on-a-button", KeysThenTheMouseOnAButton),
        {"hud-keyboard-after-banner", KeysAfterABanner},
        InPlay("hud-keyboard-at-the-goal", KeysAtTheGoal),
        {"hud-touch", WithTouch},
        {"hud-switch-hint", SwitchingHint},
        {"hud-switch-hint-pad-idle", SwitchingHintBesideAPad},
        InPlay("hud-dead-ball", DeadBall),
        {"hud-ring-duel", RingInADuel},
        {"hud-ring-pass-target", RingBesideThePassTarget},
        {"hud-ring-fallen", RingUnderAFallenFigure},
        {"hud-throw-in-own", OwnThrowIn},
        InPlay("hud-kits-alike",
               [](GameDriver&, Game& game) {
                   // Both in their home kits, as the set-up offers them first.
                   for (Stick* figure : game.Slots(Team::Team2)) {
                       if (!IsKeeper(*figure)) {
                           figure->SetMaterial(game.pp->selectedTeam2->materialDresses.front());
                       }
                   }
                   GiveBall(game, 17, {20, 0, 0});
               },
               {.home = "AUT", .away = "POL"}),
        HiddenFigure("hud-under-buttons",
                     [](Game& game) {
                         return UiRect::Of(game.hud->buttonPause->GetNode()).ScreenRect().Center();
                     }),
        HiddenFigure(
            "hud-behind-stick",
            [](Game& game) { return game.joypad->joyBack->ScreenRect().Center() - Vec2(0, 60); }),
        HiddenFigure("hud-under-name",
                     [](Game& game) {
                         return game.hud->labelPlayerLeft->GetNode()
                             .Parent()
                             ->Get<UiRect>()
                             ->ScreenRect()
                             .Center();
                     }),
        {"hud-above-name", AboveTheName},
        {"hud-beside-buttons", BesideTheButtons},
        {"hud-half-time", HalfTime},
        {"hud-break-keys", [](GameDriver& driver) { return Break(driver, true); }},
        {"hud-break-touch", [](GameDriver& driver) { return Break(driver, false); }},
        InPlay("hud-banner",
               [](GameDriver&, Game& game) {
                   game.hud->panelOverlay->Show(game.pp->selectedTeam2, "YELLOW CARD",
                                                "R. Almeida 10", -1);
               }),
        InPlay("hud-replay",
               [](GameDriver& driver, Game& game) {
                   driver.RunSeconds(4);
                   game.goal = Team::Team1;
                   game.PrepareReplay();
               }),
        {"hud-training-kickoff", TrainingKickoff},
        InPlay("hud-training-keyboard", [](GameDriver& driver, Game&) { driver.Press(Key::Right); },
               {.mode = GameMode::Tutorial}),
        InPlay("hud-training-gamepad", [](GameDriver& driver, Game&) { driver.PlugGamepad(); },
               {.mode = GameMode::Tutorial}),
        InPlay("hud-replay-controls",
               [](GameDriver& driver, Game&) {
                   driver.Press(Key::Right, 240);
                   driver.Press(Key::Tab);
               }),
        InPlay("hud-online", ShowOnlineParts),
        InPlay("hud-online-longest-names", ShowLongestNames),
        InPlay("hud-pause",
               [](GameDriver& driver, Game& game) {
                   driver.Press(Key::Right);
                   PlayOn(driver, game);
                   driver.Press(Key::Escape);
               }),
        InPlay("hud-give-up",
               [](GameDriver& driver, Game& game) {
                   PlayOn(driver, game);
                   driver.Press(Key::Escape);
                   MoveFocusTo(driver, Key::Right, "GIVE UP");
                   driver.Press(Key::Enter);
               }),
        {"hud-wipe", Wipe},
        {"hud-shootout", Shootout},
        ShootoutTurn("hud-shootout-kick", true, 1),
        ShootoutTurn("hud-shootout-kick-hurry", true, 7.5f),
        ShootoutTurn("hud-shootout-save", false, 0.5f),
        ShootoutTurn("hud-shootout-kick-touch", true, 1, false),
        {"hud-statistics", Statistics},
    };
}

}  // namespace dravelin
