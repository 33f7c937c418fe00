// Making a match out of what the screens left in the game profile.

#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "data/teams/team_manager.h"
#include "economy/ads/ads.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "match/ball/ball.h"
#include "match/camera/camera_move.h"
#include "match/character/animated_character.h"
#include "match/control/tutorial.h"
#include "match/figure/stick.h"
#include "match/hud/easy_game_hint.h"
#include "match/hud/hud.h"
#include "match/hud/player_info_online.h"
#include "match/replay/recorder.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "match/rules/shootout.h"
#include "match/stadium/stadium.h"
#include "online/game_synchronizer.h"
#include "online/network_manager.h"
#include "platform/canvas/text/text.h"
#include "platform/render/camera.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// Each handler is registered under the match itself, the key by which RemoveDelegates takes it off
// again, so an event added here needs its line there. The lambdas hold the match by reference and
// must not be called once it is gone.
void SubscribeToManagers(Game& game) {
    GameEngineAds::OnShowInterstitial().Subscribe(game, [&game] { game.OnShowInterstitial(); });
    GameEngineAds::OnHideInterstitial().Subscribe(game, [&game] { game.OnHideInterstitial(); });
    GameEngineInput::onControllerConnected().Subscribe(game,
                                                       [&game] { game.OnControllerConnected(); });
    GameEngineInput::onControllerDisconnected().Subscribe(
        game, [&game] { game.OnControllerDisconnected(); });
}

// Turns the chosen mode into the flags that the later steps branch on, so it has to run before
// PrepareOnlineOrOffline, SeatPlayers and PrepareFirstRestart.
void ReadGameMode(Game& game) {
    const GameMode mode = game.pp->selectedGameModeDefinition->gameMode;
    game.isTutor = mode == GameMode::Tutorial;
    game.isTutorFirstTime =
        !game.global->menuManager->rewardPlayedTutorial->unlockedOrOfflineCacheUnlocked();
    // An event counts as a fast game too, so it also gets overtime and may seat two players.
    game.isFastGame = mode == GameMode::QuickGame || mode == GameMode::Event;
    game.isShootout = mode == GameMode::Shootout;
    game.isSeason = IsSeasonMode(mode);
    game.isOnline = mode == GameMode::Online;
    game.isRecording = true;
    // A fast game has overtime in every case, a season match only in a knock-out phase. The
    // selected division and team are dereferenced only when isSeason holds, and then both must be
    // set.
    game.overtime = game.isFastGame || (game.isSeason && SeasonManager::Instance()->isKOPhase(
                                                             *game.pp->selectedDivisionDefinition,
                                                             *game.pp->selectedTeam1));
}

void PrepareOnlineOrOffline(Game& game) {
    HUD& hud = *game.hud;
    hud.playerInfoLeft->GetNode().SetActive(game.isOnline);
    hud.playerInfoRight->GetNode().SetActive(game.isOnline);
    // Offline the synchronizer's node is destroyed here, so nothing after this may use
    // gameSynchronizer unless isOnline holds, as PrepareFirstRestart checks.
    if (!game.isOnline) return game.gameSynchronizer->GetNode().Destroy();

    NetworkManager& network = *game.networkManager;
    // Exactly one side gets the turn: the master client has it, and the opponent gets the
    // opposite. SkipIntro reads the local flag later.
    network.localPlayer->hasTurn = network.localPlayer->isMasterClient;
    network.opponentPlayer->hasTurn = !network.localPlayer->hasTurn;
    hud.playerInfoLeft->SetPlayerDetails(nullptr);
    hud.playerInfoRight->SetPlayerDetails(network.opponentPlayer.get());
    hud.labelTime->GetNode().SetActive(false);
    game.skipIntroStep1 = true;
    // Comes last, so that messages handled once the queue runs again find the turns and the panels
    // already set.
    network.ResumeMessageQueue();
}

void SeatPlayers(Game& game) {
    GameProfile& profile = *game.pp;
    // Two seats need a fast game, more than one player selected and two connected controllers.
    // With two selected but one controller, the match falls back to a single player.
    game.isMultiplayer = game.isFastGame && profile.selectedNumberOfPlayers > 1 &&
                         GameEngineInput::Instance()->ConnectedControllersCount() >= 2;
    // The two-player case is tested before the demo, so a demo has no players only when
    // isMultiplayer is false. One player gives {Team1, NotSet}, none gives NotSet twice.
    profile.players = game.isMultiplayer ? 2 : profile.demo ? 0 : 1;
    profile.playersTeam = {profile.players > 0 ? Team::Team1 : Team::NotSet,
                           profile.players > 1 ? Team::Team2 : Team::NotSet};
    profile.SendGameAnalytics("Play");
}

// Without a selected division, the league of team 1 supplies the ball. If that is missing too, or
// has no texture, the ball keeps the one it has.
void ChooseBall(const Game& game) {
    DivisionDefinition* division = game.pp->selectedDivisionDefinition;
    if (!division) {
        division = TeamManager::Instance()->GetLeagueDefinitionForTeam(*game.pp->selectedTeam1);
    }
    if (division && division->ballTexture()) game.ball->SetTexture(division->ballTexture());
}

// OnFirstFrame calls ActivateCameraSetting after this; the other way round, the loop would switch
// off whatever camera that call had turned on. The extra cameras are gathered first because the
// loop goes through them as well.
void SwitchOffCameras(Game& game) {
    game.cameraMove->lerpFactor = 0.5f;
    game.extraCameras = {game.cameraCloseUp, game.cameraCenter, game.cameraFoul};
    for (const auto& cameras :
         {game.extraCameras, game.camerasReplay, {game.mainCamera, game.cameraIntro}}) {
        for (Camera* camera : cameras) camera->SetEnabled(false);
    }
}

void TakeOverSound(const Game& game) {
    GameEngineAudio& audio = *GameEngineAudio::Instance();
    audio.StopBackgroundMusic();
    audio.audioListener = game.GetNode().Get<AudioListener>();
    audio.audioSourceBackground->volume = 1;
}

// Must run before PrepareFirstRestart, which shows the penalty score again for a shoot-out; in the
// other order the score would be hidden.
void ClearHud(HUD& hud) {
    hud.HidePlayerInfo(true, true);
    hud.ShowPenaltyScore(false);
    hud.ShowPanelTopBar(false);
    hud.panelEasyGameHint->Prepare();
}

void RegisterSoundsForOpponent(const Game& game) {
    const Ball& ball = *game.ball;
    // A copy, so that adding the other clips leaves the match's own list of whistles as it was.
    auto clips = game.audioClipWhistle;
    clips.insert(clips.end(),
                 {ball.audioClipBallKick, ball.audioClipBallBounce, ball.audioClipBallPole,
                  ball.audioClipBallFence, ball.audioClipBallStop, ball.audioClipBallNet,
                  game.referee->audioClipPain, game.audioClipCrowdExcite, game.audioClipCrowdAuuu,
                  game.audioClipCrowdGoal, game.audioClipWhistleEnd});
    // The name is the key, so of two clips with the same name only the later one stays in the
    // table.
    for (const auto& clip : clips) game.gameSynchronizer->syncAudioClips[clip->Name()] = clip;
}

// An online match only registers its sounds here and prepares no restart. Otherwise it is a
// kick-off, or for a shoot-out the first penalty.
void PrepareFirstRestart(Game& game) {
    if (game.isOnline) return RegisterSoundsForOpponent(game);
    if (!game.isShootout) return game.PrepareKickoff();

    game.period = kShootoutPeriod;
    game.PreparePenalty();
    game.hud->ShowPenaltyScore(true);
    // The kick is counted only after PreparePenalty. ShootoutRound gives 0 for kick 0, where -1 /
    // 2 is cut to 0, as well as for kick 1, so both lead to taker slot 10.
    game.shootout = 1;
    game.skipIntro = true;
    // The assignment runs from right to left: runTo goes into basePos and then into pos3d, so the
    // figures start on their places. SkipIntro later copies basePos into pos3d, so setting pos3d
    // alone would not last.
    for (Stick* figure : game.stick) figure->pos3d = figure->basePos = figure->runTo;
}

void NoteTutorialStarted() {
    Items::Instance()->AccountForReward(RewardConditionType::TutorialStarted);
    GameEngineStorage::Instance()->plist.setBool("OfflineModeTutorialStarted", true);
}

void SkipIntro(Game& game) {
    game.EndIntro();
    // Online, the side without the turn leaves the figures where they are; offline they are all
    // put on their base places.
    if (!game.isOnline || game.networkManager->localPlayer->hasTurn) {
        for (Stick* figure : game.stick) figure->pos3d = figure->basePos;
    }
    game.teamFlagLeft->SetActive(false);
    game.teamFlagRight->SetActive(false);
}

void RecordFigure(Recorder& recorder, const Stick& figure) {
    recorder.AddObject(figure.GetNode(), RecordObject::RecordDefaults);
    // Inactive nodes are walked as well, so a part that is hidden now is still recorded if it
    // appears during play.
    figure.animatedCharacter->GetNode().ForEachInTree(Search::IncludeInactive, [&](Node& node) {
        recorder.AddObject(node, RecordObject::RecordDefaults | RecordObject::SavePhysics);
    });
    recorder.AddObject(*figure.visualParts, RecordObject::RecordDefaults);
}

// The figures are taken from the list as it stands now, so one added to it later would be absent
// from the recording.
void ChooseWhatIsRecorded(const Game& game) {
    Recorder& recorder = *Game::recorder();
    recorder.AddObject(game.ball->GetNode(),
                       RecordObject::RecordDefaults | RecordObject::SavePhysics);
    recorder.AddObject(*game.ball->shadow1, RecordObject::RecordDefaults);
    recorder.AddObject(game.mainCamera->GetNode(), RecordObject::RecordDefaults);
    for (const Stick* figure : game.stick) RecordFigure(recorder, *figure);
    RecordFigure(recorder, *game.referee);
}

}  // namespace

void Game::OnCreate() {
    global = Global::global();
    pp = GameProfile::Instance();
    networkManager = NetworkManager::Instance();
    gameSynchronizer = global->gameSynchronizer;
    // The sum of all priorities, so 3, 1 and 1 add 5. It adds to what the field already holds, so
    // running this twice would double the total.
    for (const auto& atmosphere : stadiumAtmospheres) atmospheresMaxRandom += atmosphere.priority;
}

void Game::OnFirstFrame() {
    pp->ResetCloudSettings();
    pp->matchResults.Reset();
    SubscribeToManagers(*this);
    GameEngine::Instance()->SetLocation(Global::kLocation);
    InitDistanceTable();
    intro = 1;

    ReadGameMode(*this);
    PrepareOnlineOrOffline(*this);
    SeatPlayers(*this);
    // The step shrinks as the match time grows: twice the time gives half the step.
    timeStep = timeTable[2] / pp->GetAbsoluteMatchTime();

    CreateDravelen();
    PreparePeriod();
    CalcDravelenAttributes();
    ChooseBall(*this);

    SwitchOffCameras(*this);
    stadium->ShowHiddenParts(true);
    TakeOverSound(*this);
    ClearHud(*hud);
    PrepareFirstRestart(*this);
    // The HUD is switched on only after ClearHud and PrepareFirstRestart have set its panels, so
    // it does not appear with stale ones.
    hud->GetNode().SetActive(true);
    hud->InitInfo();
    if (isTutor) NoteTutorialStarted();

    topPlayersTransform->SetActive(false);
    ActivateCameraSetting(1);
    // Within this setup only a shoot-out sets this flag. An online match sets skipIntroStep1,
    // which is not tested here.
    if (skipIntro) SkipIntro(*this);
    hud->UpdateGameControlBlocking();
    ChooseWhatIsRecorded(*this);
    UpdateVideoState();
    tutorial->GetNode().SetActive(false);
}

void Game::RemoveDelegates() {
    GameEngineAds::OnShowInterstitial().Unsubscribe(*this);
    GameEngineAds::OnHideInterstitial().Unsubscribe(*this);
    GameEngineInput::onControllerConnected().Unsubscribe(*this);
    GameEngineInput::onControllerDisconnected().Unsubscribe(*this);
}

// The flags are cleared before the two questions are put, and only an answer sets them again. If a
// callback never comes, no video is shown for that moment.
void Game::UpdateVideoState() {
    showVideoHalftime = showVideoHalftimeRewarded = false;
    showVideoEndgame = showVideoEndgameRewarded = false;
    // The tutorial takes precedence over the energy system. The tags come out as
    // "HalftimeTutorial" or "EndgameEnergySystem", or as plain "Halftime" when neither applies.
    const std::string kind = isTutor                                        ? "Tutorial"
                             : PlayerAccount::Instance()->UseEnergySystem() ? "EnergySystem"
                                                                            : "";
    videoTagHalftime = "Halftime" + kind;
    videoTagEndgame = "Endgame" + kind;

    GameEngineAds& ads = *GameEngineAds::Instance();
    ads.ShouldShowInterstitial(videoTagEndgame, Guarded([this](bool rewarded) {
                                   showVideoEndgame = true;
                                   showVideoEndgameRewarded = rewarded;
                               }));
    ads.ShouldShowInterstitial(videoTagHalftime, Guarded([this](bool rewarded) {
                                   showVideoHalftime = true;
                                   showVideoHalftimeRewarded = rewarded;
                               }));
}

// After the match the game is paused directly; during play it goes through the HUD's own pause.
// OnHideInterstitial undoes only the first kind, so in mid-match the pause stays when the ad
// closes.
void Game::OnShowInterstitial() { endMatch ? global->Pause() : hud->OnPauseClicked(); }

void Game::OnHideInterstitial() {
    if (endMatch) global->Resume();
}

}  // namespace dravelin
