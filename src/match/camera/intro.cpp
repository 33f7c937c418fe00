// Before the kick-off: the line-up, the fly-over and the cards of the top players.

#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/camera/camera_move.h"
#include "match/camera/cameras.h"
#include "match/camera/top_players.h"
#include "match/character/animated_character.h"
#include "match/control/joypad.h"
#include "match/hud/hud.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "match/stadium/stadium.h"
#include "online/network_manager.h"
#include "platform/animation/timeline.h"
#include "platform/animation/tween.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/drawable.h"
#include "platform/scene/scene.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {
namespace {

// The values of `Game::intro` while the intro runs. `EndIntro` sets it to 0, which is none of
// these, so `DoIntro` then does nothing.
enum IntroStep { kLineUp = 1, kFlyOver, kDealCards, kShowCards };

Timeline& FlyOver(const Game& game) { return *game.cameraIntro->GetNode().Get<Timeline>(); }

bool AnybodyPressed(const Game& game) {
    return game.joypad->ButtonPushStart(kPassOrShootButton, true);
}

// Without a crest the flag keeps the texture it has.
void PaintFlag(const Node& flag, TextureRef crest) {
    if (crest) flag.Get<Drawable>()->SharedMaterial()->texture = std::move(crest);
}

// A custom logo is at hand and painted at once. A default one has to be loaded first, and
// `OnTeamLogoLoaded` paints it then.
void RequestFlag(Game& game, const TeamDefinition* team, const Node& flag,
                 GameEngineSpriteResource& loader) {
    if (!team) return;
    if (team->customLogo()) return PaintFlag(flag, team->customLogo());
    // Set before the path, so that the callback is in place whenever the loading ends.
    loader.onCompleted = game.Guarded([&game] { game.OnTeamLogoLoaded(); });
    loader.SetSpritePath(team->logoDefaultPath);
}

// The figure's place and its target are the same point, near z = -6, so it has nowhere to run.
void StandInLine(Stick& figure, float x) {
    x += Jitter(0.12f);
    figure.pos3d = figure.runTo = OnGround(x, Jitter(0.18f) - 6);
    figure.doStand();
}

// The turn is held by `rotationFixed` until `EndIntro` releases it.
void FaceNearStand(Stick& figure) {
    figure.rot3d = figure.rot3dnow = 90;
    figure.rotationFixed = true;
}

void BeginFlyOver(Game& game) {
    game.PrepareStartup();
    for (Stick* figure : game.stick) FaceNearStand(*figure);
    FaceNearStand(*game.referee);
    RequestFlag(game, game.pp->selectedTeam1, *game.teamFlagLeft,
                *game.hud->spriteResourceTeamFlagLeft);
    RequestFlag(game, game.pp->selectedTeam2, *game.teamFlagRight,
                *game.hud->spriteResourceTeamFlagRight);

    // The main camera is set on the ball now, while the intro's camera covers it, with the height
    // and depth of its base position but no sideways offset.
    const Vec3 offset = game.cameraMove->basePos;
    game.cameraMove->Follow(game.ball->GetNode(), 0, 0, offset.y, offset.z, 0);
    game.mainCamera->SetEnabled(false);
    game.cameraIntro->SetEnabled(true);
    FlyOver(game).Play();
    // If the first step is to be skipped, the next call of `StepFlyOver` finds `userQuit` set and
    // moves straight on.
    game.userQuit = game.skipIntroStep1;
    game.NextStep(game.intro);
}

// The players and the referee.
std::vector<Stick*> EveryFigure(const Game& game) {
    std::vector<Stick*> figures(game.stick.begin(), game.stick.end());
    figures.push_back(game.referee);
    return figures;
}

// Picks the special characters of a team, best first by speed plus shooting, and at most
// `kCardsPerTeam` of them. The list may be shorter or empty.
std::vector<Stick*> TopPlayers(const Game& game, Team team) {
    std::vector<Stick*> top;
    std::ranges::copy_if(game.Slots(team), std::back_inserter(top), &Stick::isSpecialCharacter);
    // In hundredths, so that figures who are as good as equal keep the order of their slots.
    std::ranges::stable_sort(top, std::greater(), [](const Stick* figure) {
        // Sums of 1.501 and 1.504 both give 150, so the lower slot comes first; 1.506 gives 151
        // and goes ahead of both.
        return std::lround(100 * (figure->speedAttribute + figure->shootingAttribute));
    });
    if (std::ssize(top) > kCardsPerTeam) top.resize(kCardsPerTeam);
    return top;
}

void StepFlyOver(Game& game) {
    // Only a first-time tutorial holds the player here, and the profile can lift even that.
    const bool maySkip =
        !(game.isTutor && game.isTutorFirstTime) || game.pp->AllowSkipFirstTutorial();
    if (maySkip && AnybodyPressed(game)) {
        // The press is used up, so that it does not skip the cards as well.
        game.joypad->ButtonReset(kPassOrShootButton, true);
        game.userQuit = true;
    }
    // Without a skip, the timeline must have ended and the timer must be past 2.
    if (!game.userQuit && (FlyOver(game).IsPlaying() || game.timer <= 2)) return;

    game.teamFlagLeft->SetActive(false);
    game.teamFlagRight->SetActive(false);
    game.topList1 = TopPlayers(game, Team::Team1);
    game.topList2 = TopPlayers(game, Team::Team2);
    // Without a card to show, the stage would only flash up.
    if (!game.topList1.empty() || !game.topList2.empty()) {
        // `DealCards` takes the enabled camera as the sign that there are cards to deal.
        game.cameraIntro->SetEnabled(false);
        game.cameraTopPlayers->SetEnabled(true);
    }
    FlyOver(game).Stop();
    // Left set, it would end the cards at their first step.
    game.userQuit = false;
    game.NextStep(game.intro);
}

// Calls `visit` for every card, with its figure or null.
template <class Visit>
void ForEachCard(const Game& game, Visit visit) {
    // The first three cards are team 1's and the rest team 2's: card 4 has rank 1, and so shows
    // the second entry of `topList2`, or nobody if that list has only one.
    for (std::size_t i = 0; i < game.cards.size(); ++i) {
        const auto& list = i < kCardsPerTeam ? game.topList1 : game.topList2;
        const std::size_t rank = i % kCardsPerTeam;
        visit(*game.cards[i], rank < list.size() ? list[rank] : nullptr);
    }
}

// The node's present position is the goal of the flight, so put it in its final place before the
// call.
void FlyIn(Node& node, Vec3 from) {
    const Vec3 place = node.Position();
    node.SetPosition(from);
    TweenPosition(node, place, {.seconds = 0.75f});
}

void DealCards(Game& game) {
    game.hud->ShowPanelTopBar(true);
    // Moves on before the early return below, so that with no cards `StepCards` still runs and
    // ends the intro.
    game.NextStep(game.intro);
    if (!game.cameraTopPlayers->IsEnabled()) return;

    game.topPlayersTransform->SetActive(true);
    // Out of sight, as the stage lets the pitch show through.
    for (Stick* figure : EveryFigure(game)) {
        figure->SetShader(Shader::Lit);
        // Only the node sinks below the lawn. `pos3d` keeps the place in the match.
        figure->GetNode().SetPosition({figure->pos3d.x, -10, figure->pos3d.z});
        // Also marks the figures whose shader was changed, for `StepCards` to restore.
        figure->poseMode = true;
        figure->visualParts->SetActive(false);
    }
    // The places depend on how many cards are shown. With two at home and one away, the home cards
    // stand at -0.95 and -9.45 and the away card at 9.45. This comes before `FlyIn`, which reads
    // them as its goals.
    const auto across = TopPlayerCardsAcross(static_cast<int>(game.topList1.size()),
                                             static_cast<int>(game.topList2.size()));
    for (std::size_t i = 0; i < game.cards.size(); ++i) {
        const Vec3 place = game.cards[i]->LocalPosition();
        game.cards[i]->SetLocalPosition({across[i], place.y, place.z});
    }
    ForEachCard(game, [](Node& card, Stick* figure) {
        card.SetActive(figure != nullptr);
        // Starting at three times its distance from the middle, a card at 5.2 comes in from 15.6,
        // so the row closes up as it arrives.
        FlyIn(card, {3 * card.Position().x, 2, -35});
        if (!figure) return;
        FillTopPlayerCard(card, *figure);
        // On its back with its head up the picture, for the camera above.
        figure->GetNode().SetLocalScale(Vec3(2.25f));
        figure->animatedCharacter->GetNode().SetRotation(FromEuler(-90, 180, 0));
    });
    FlyIn(*game.cardsTitle, {0, 2, 35});
    game.PlayCrowd(game.audioClipCrowdExcite);
}

void StepCards(Game& game) {
    // Repeated at every step, as the cards are still flying in at first and the figures have to
    // travel with them.
    ForEachCard(game, [](const Node& card, Stick* figure) {
        if (figure) figure->GetNode().SetPosition(card.Position() + Vec3(0, 5, -3.5f));
    });
    // Nothing was dealt, so there is nothing to wait for.
    if (game.topList1.empty() && game.topList2.empty()) game.userQuit = true;
    if (game.timer > 0.1f && AnybodyPressed(game)) game.userQuit = true;
    // The cards leave by themselves once the timer is past 10, or past 999 in a debug build.
    if (!game.userQuit && game.timer <= (game.pp->isDebugBuild ? 999 : 10)) return;

    game.joypad->ButtonReset(kPassOrShootButton, true);
    game.EndIntro();
    // Undoes what `DealCards` did to the figures. This also runs when no cards were dealt:
    // `poseMode` is false then, and the shaders are left alone.
    for (Stick* figure : EveryFigure(game)) {
        figure->GetNode().SetLocalScale(Vec3(1));
        figure->animatedCharacter->GetNode().SetLocalRotation(kNoRotation);
        if (std::exchange(figure->poseMode, false)) figure->SetOriginalShader();
        figure->visualParts->SetActive(true);
    }
    if (game.userQuit) game.Teleport();
}

// Offline the kick-off is prepared here. Online only the side that has the turn prepares it, and
// the other just stops its players from running in depth.
void PrepareFirstKickoff(Game& game) {
    if (!game.isOnline) {
        // A shoot-out's first penalty is prepared already, and a kick-off would wipe it.
        if (!game.isShootout) game.PrepareKickoff();
    } else if (game.networkManager->localPlayer->hasTurn) {
        game.goal = Team::NotSet;
        game.PrepareKickoff();
        game.Teleport();
    } else {
        for (Stick* figure : game.stick) figure->runTo.z = figure->pos3d.z;
    }
}

void PutAwayScenery(const Game& game) {
    // The clouds are looked up by name and may not be there.
    if (Node* clouds = FindNode("Clouds")) clouds->SetActive(false);
    game.stadium->ShowHiddenParts(false);
    game.topPlayersTransform->SetActive(false);
    game.spectatorsTop->SetActive(false);
    game.flagsParticlesTop->GetNode().SetActive(false);
    game.spectatorsBottom->SetActive(true);
}

}  // namespace

void Game::PrepareStartup() {
    for (int slot = 0; slot < kTeamSize; ++slot) {
        // Slot 0 stands 19.2 from the middle, slot 1 17.7, and so on inwards, with team 1 on the
        // negative side and team 2 mirroring it.
        const float fromMiddle = 19.2f - 1.5f * slot;
        StandInLine(*stick[FigureOf(Team::Team1, slot)], -fromMiddle);
        StandInLine(*stick[FigureOf(Team::Team2, slot)], fromMiddle);
    }
    StandInLine(*referee, 0);
    // Measured from where the referee really stands, jitter included, so he has to be placed
    // first.
    ball->Reset(referee->pos3d.x - 0.3f, 0, referee->pos3d.z - 1.2f);
}

void Game::DoIntro() {
    switch (intro) {
        case kLineUp: return BeginFlyOver(*this);
        case kFlyOver: return StepFlyOver(*this);
        case kDealCards: return DealCards(*this);
        case kShowCards: return StepCards(*this);
    }
}

// Runs when either loader is done and goes over both flags. One whose image has no texture yet is
// left as it is.
void Game::OnTeamLogoLoaded() {
    if (pp->selectedTeam1) {
        PaintFlag(*teamFlagLeft, hud->spriteResourceTeamFlagLeft->image->GetTexture());
    }
    if (pp->selectedTeam2) {
        PaintFlag(*teamFlagRight, hud->spriteResourceTeamFlagRight->image->GetTexture());
    }
}

// Ends the intro from the cards' step, whether they were skipped, timed out or never dealt. The
// figures' scale, pose and shader are not restored here but in `StepCards`, after this returns.
void Game::EndIntro() {
    intro = 0;
    timer = 0;
    PrepareFirstKickoff(*this);
    PutAwayScenery(*this);

    FlyOver(*this).Stop();
    cameraIntro->SetEnabled(false);
    cameraTopPlayers->SetEnabled(false);
    mainCamera->SetEnabled(true);
    cameraMove->lerpFactor = 0.5f;
    ActivateCameraSetting(kOpenPlaySetting);

    // Releases the figures from `FaceNearStand`, or they would go on facing the stand in play.
    for (Stick* figure : stick) figure->dontRun = figure->rotationFixed = false;
    referee->rotationFixed = false;
    hud->PlaySwipeImage();
    hud->ShowPanelTopBar(true);
}

}  // namespace dravelin
