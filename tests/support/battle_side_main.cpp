// One side of an online battle, for tests that need two whole games: it boots the game without a
// window against the given server, logs in as a new player and plays a battle through input
// events, as a player would. Each stage that it reaches is one JSON line on the standard output,
// so that a parent can follow it, or end it at a chosen stage.
//
//   battle-side --server URL [--stake COINS] [--seed N] [--data-dir FOLDER] [--speed X]
//               [--give-up-after-turns N] [--spend-clock-after-turns N] [--stall]
//               [--stall-once-finished] [--await-payout]
//
// It ends with 0 once the match-result screen has settled the battle, and with 1 and an "error"
// line when something does not happen in time.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "account/backend/account_backend.h"
#include "account/player_account.h"
#include "data/definitions/trophy_definition.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "menus/result/menu_match_result.h"
#include "online/battle/battle_panels.h"
#include "online/battle/menu_online_match.h"
#include "online/game_synchronizer.h"
#include "online/match_maker.h"
#include "online/multiplayer_result.h"
#include "online/network_manager.h"
#include "platform/canvas/controls/button.h"
#include "platform/formats/json.h"
#include "platform/formats/log.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

using Seconds = std::chrono::duration<double>;

// Limits in real seconds. The other side runs on its own clock, so nothing here counts frames.
constexpr double kMenuLimit = 60;
constexpr double kSearchLimit = 120;
// A battle is two turn budgets of 120.6 s of game time; this allows for a machine that runs the
// game slower than real time.
constexpr double kBattleLimit = 900;
// The server settles a battle that one side never reports a minute after the other's report, but
// against a side that never told its final score only once the other's is three minutes old, and
// looks for such battles every five seconds.
constexpr double kPayoutLimit = 240;
constexpr double kPayoutPoll = 5;

// Team 1 attacks towards +x for the whole of an online battle.
constexpr float kGoalX = 54;
constexpr float kShootFromX = 40, kShootWithinZ = 12;
constexpr float kAimInsidePost = 0.7f;
constexpr float kStickDeadZone = 0.5f;
// A press and its release, in frames.
constexpr int kPressFrames = 8;

struct Options {
    std::string server;
    int stake = 50;
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;
    /// Quits through the pause menu after that many turn changes; 0 plays to the end.
    int giveUpAfterTurns = 0;
    /// Its own clock runs out in its first turn after that many turn changes, as for a player who
    /// has spent the time; 0 plays with the whole clock.
    int spendClockAfterTurns = 0;
    /// Game time per real time from the search on.
    double speed = 2;
    /// Once the stake is paid, runs no frames until SIGUSR1 comes: the connection stays open on
    /// its own pings, and nothing else goes out, as from a player who pays and then stalls.
    bool stall = false;
    /// Once its own match is over, stalls in the same way as the other's turn ends, before it asks
    /// for the turn change, as from a player whose time is spent and who holds the other up.
    bool stallOnceFinished = false;
    /// After the result, asks the server for the balance until the battle's pay-out has come, as
    /// for a battle that the server settles only at its time-out.
    bool awaitPayout = false;
};

std::atomic<bool> resumed = false;

void Say(Json line) {
    std::puts(line.dump().c_str());
    std::fflush(stdout);
}

int Coins() { return PlayerAccount::Instance()->userProfile.coins(); }

MenuOnlineMatch& Battle() { return *FindMenu<MenuOnlineMatch>(); }

NetworkManager& Network() { return *NetworkManager::Instance(); }

Game* TheMatch() {
    Global* global = Global::global();
    return InScene("Level_Stadium1") && global ? global->game : nullptr;
}

/// Writes each network event to the log, so that a run that never meets the other side shows how
/// its search went.
class NetworkTrail : public INetworkManagerListener {
public:
    NetworkTrail() { Network().AddListener(this); }
    ~NetworkTrail() { Network().RemoveListener(this); }
    NetworkTrail(const NetworkTrail&) = delete;
    NetworkTrail& operator=(const NetworkTrail&) = delete;

    void OnNetworkConnectedMaster() override { Note("on the master server"); }
    void OnNetworkDisconnected() override { Note("disconnected"); }
    void OnNetworkConnectFailed(DisconnectCause cause) override {
        Note(fmt::format("connection failed ({})", static_cast<int>(cause)));
    }
    void OnNetworkRoomJoinRandomFailed(int code) override {
        Note(fmt::format("found no room ({})", code));
    }
    void OnNetworkRoomJoined() override { Note("in a room"); }
    void OnNetworkPlayerJoined(NetworkPlayer& player) override {
        Note(fmt::format("actor {} joined", player.id));
    }
    void OnNetworkPlayerDisconnected(NetworkPlayer& player) override {
        Note(fmt::format("actor {} left", player.id));
    }
    void OnLeftRoom() override { Note("left the room"); }

private:
    static void Note(const std::string& what) {
        const MenuOnlineMatch* battle = FindMenu<MenuOnlineMatch>();
        const MatchMaker* maker = battle ? battle->matchMaker.get() : nullptr;
        LogInfo("battle-side: {}; rule {}{}", what, maker ? maker->currentRuleIndex : -2,
                maker && maker->hostingRoom ? ", hosting for good" : "");
    }
};

/// Keeps the frames to a multiple of real time. The server admits only so many messages a second
/// from one connection, and the side with the turn sends one every physics step, so a game that ran
/// as fast as it can would be cut off as a flood.
class Pace {
public:
    explicit Pace(double speed) : frame_(Seconds(kFrameSeconds / speed)) {}

    void Wait() {
        const auto now = std::chrono::steady_clock::now();
        // A side that falls behind goes on from where it is, rather than rushing to catch up.
        next_ = std::max(next_ + std::chrono::duration_cast<Clock::duration>(frame_), now);
        std::this_thread::sleep_until(next_);
    }

private:
    using Clock = std::chrono::steady_clock;
    Seconds frame_;
    Clock::time_point next_ = Clock::now();
};

std::optional<Pace> pace;

/// What the battle looks like from here, for a failure's message.
std::string Describe() {
    NetworkManager& network = Network();
    Json state = {{"connected", network.IsConnected()}, {"master", network.IsMasterClient()}};
    for (const auto& [key, player] : {std::pair{"local", network.localPlayer.get()},
                                      std::pair{"opponent", network.opponentPlayer.get()}}) {
        if (!player) continue;
        state[key] = {{"ready", player->isReady},
                      {"turn", player->hasTurn},
                      {"finished", player->hasFinished},
                      {"left", player->leftGame},
                      {"timer", player->timer}};
    }
    if (const Game* match = TheMatch()) {
        state["intro"] = match->intro;
        state["running"] = match->gameSynchronizer->isMatchRunning;
        state["endMatch"] = match->endMatch;
    }
    return state.dump();
}

/// Runs frames until `condition` holds, for at most `limit` real seconds; the server and the other
/// side answer on their own time. Throws with `what` when it never does.
void Await(GameDriver& game, const std::function<bool()>& condition, double limit,
           const std::string& what) {
    const auto end = std::chrono::steady_clock::now() + Seconds(limit);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            throw std::runtime_error("no " + what + " within " + std::to_string(int(limit)) +
                                     " s: " + Describe());
        }
        if (pace) pace->Wait();
        game.RunFrames(1);
    }
}

/// Taps the control with that label once it can be tapped.
void TapWhenShown(GameDriver& game, std::string_view label) {
    try {
        Await(
            game, [&] { return CanTap(label); }, kMenuLimit, std::string(label));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("{}. The screen reads: {}", error.what(), fmt::join(ActiveTexts(), " | ")));
    }
    game.Tap(label);
}

/// The player's hands in the match: with the turn it runs at the goal with the ball, or at the
/// ball without it, and shoots from close in; without the turn it only watches.
class Hands {
public:
    Hands(GameDriver& game, int pad) : game_(game), pad_(pad) {}

    void Play(const Game& match, bool attacking) {
        if (!attacking) return Rest();
        const Vec3 ball = match.ball->Position();
        const Stick* carrier = match.HasBall();
        const bool ours = carrier && carrier->team == Team::Team1;
        const Vec3 from = ours ? carrier->pos3d : NearestTo(match, ball);
        const Vec3 to = ours ? Aim(from) : ball;
        Steer(Vec2(to.x - from.x, to.z - from.z));
        const bool inRange = ours && from.x > kShootFromX && std::abs(from.z) < kShootWithinZ;
        const bool restart = IsSet(match.kickoff) || IsSet(match.freekick) ||
                             IsSet(match.throwin) || IsSet(match.corner) || IsSet(match.goalkick);
        // Released half of the time, so that each press is a new kick.
        const bool pulse = (++frame_ % kPressFrames) < kPressFrames / 2;
        Hold(GamepadButton::East, inRange && pulse);
        Hold(GamepadButton::South, restart && !inRange && pulse);
        Hold(GamepadButton::RightShoulder, ours && !inRange);
    }

    void Rest() {
        Steer(Vec2(0));
        for (const auto button :
             {GamepadButton::East, GamepadButton::South, GamepadButton::RightShoulder}) {
            Hold(button, false);
        }
    }

private:
    /// Inside the far post, away from the keeper, who keeps to the near side.
    static Vec3 Aim(Vec3 from) {
        const float side = from.z > 0 ? -1.0f : 1.0f;
        return {kGoalX, 0, side * kAimInsidePost * Game::GOALZ};
    }

    static Vec3 NearestTo(const Game& match, Vec3 place) {
        Vec3 nearest = match.stick[0]->pos3d;
        for (int i = 0; i < Game::sticks / 2; ++i) {
            const Vec3 at = match.stick[i]->pos3d;
            if (glm::distance(at, place) < glm::distance(nearest, place)) nearest = at;
        }
        return nearest;
    }

    void Steer(Vec2 way) {
        if (glm::length(way) > kStickDeadZone)
            way = glm::normalize(way);
        else
            way = Vec2(0);
        if (way == stick_) return;
        stick_ = way;
        game_.SetLeftStick(pad_, way);
    }

    void Hold(GamepadButton button, bool down) {
        bool& held = held_[button];
        if (held == down) return;
        held = down;
        game_.Send(GamepadButtonEvent{pad_, button, down});
    }

    GameDriver& game_;
    int pad_;
    Vec2 stick_{0};
    std::map<GamepadButton, bool> held_;
    int frame_ = 0;
};

const char* NameOf(MultiplayerResult::Reason reason) {
    using enum MultiplayerResult::Reason;
    switch (reason) {
        case MatchEnd: return "MatchEnd";
        case Simulate: return "Simulate";
        case GiveUpLocal: return "GiveUpLocal";
        case GiveUpOpponent: return "GiveUpOpponent";
        case PreWinLocal: return "PreWinLocal";
        case PreWinOpponent: return "PreWinOpponent";
        case TimeOverLocal: return "TimeOverLocal";
        case TimeOverOpponent: return "TimeOverOpponent";
        case ShootOut: return "ShootOut";
    }
    return "?";
}

/// Asks the server for the balance afresh, rather than trusting what the screens counted. Null
/// when the server does not answer.
Json BalanceOnTheServer(GameDriver& game) {
    std::optional<bool> answered;
    GameEnginePlayerAccountBackend::Instance()->UpdateUserEconomy(
        PlayerAccount::Instance()->userProfile, [&answered] { answered = true; },
        [&answered](const auto&) { answered = false; });
    Await(
        game, [&] { return answered.has_value(); }, kMenuLimit, "answer about the balance");
    return *answered ? Json(Coins()) : Json();
}

void LogIn(GameDriver& game) {
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    Say({{"stage", "loggedIn"},
         {"player", PlayerAccount::Instance()->userProfile.userPlayerAccountID},
         {"balance", Coins()}});
}

void Search(GameDriver& game, int stake) {
    GameEngineStorage::Instance()->plist.setInt(PanelBet::kLastBetKey, stake);
    TapWhenShown(game, "ONLINE BATTLE");
    TapWhenShown(game, "NEXT");
    Await(
        game, [] { return Battle().IsInteractable(); }, kMenuLimit, "stake step");
    if (Battle().panelBet->bet() != stake) {
        throw std::runtime_error("the stake step offers " +
                                 std::to_string(Battle().panelBet->bet()));
    }
    TapWhenShown(game, "FIND OPPONENT");
    Await(
        game, [] { return Battle().matchMaker != nullptr; }, kMenuLimit, "search");
    Say({{"stage", "searching"}});
}

bool ShowsTheMatchResult() {
    const MenuMatchResult* screen = FindMenu<MenuMatchResult>();
    return InScene("Menu") && screen && screen->IsOpen();
}

/// False when the battle ended before the stadium, as when the connection broke meanwhile. An
/// opponent who goes before the stake is asked for sends the screen back to searching, and the
/// next one is waited for.
bool MeetAndPay(GameDriver& game, int balance, int stake) {
    const auto paid = [&] { return Coins() == balance - stake && InScene("Level_Stadium1"); };
    const auto searchingAgain = [] {
        return FindMenu<MenuOnlineMatch>() && Battle().matchMaker != nullptr &&
               Network().opponentPlayer == nullptr;
    };
    for (;;) {
        Await(
            game, [] { return Network().opponentPlayer != nullptr; }, kSearchLimit, "opponent");
        Say({{"stage", "found"}, {"opponent", Network().opponentPlayer->name}});
        Await(
            game, [&] { return paid() || ShowsTheMatchResult() || searchingAgain(); }, kMenuLimit,
            "stake paid and stadium");
        if (paid()) {
            Say({{"stage", "paid"}, {"balance", Coins()}});
            return true;
        }
        if (ShowsTheMatchResult()) return false;
        Say({{"stage", "searchingAgain"}});
    }
}

void GiveUp(GameDriver& game) {
    game.Press(Key::Escape);
    // The pause menu's button asks first.
    TapWhenShown(game, "GIVE UP");
    TapWhenShown(game, "GIVE UP");
    Say({{"stage", "gaveUp"}});
}

/// Logs how each of this side's turns ends, for whoever reads a run. Called every frame of the
/// side's turns.
void WatchTheTurnEnd(const Game& match) {
    static Out last = Out::NotSet;
    static int frames = 0;
    ++frames;
    if (match.out_ == last) return;
    last = match.out_;
    if (!IsSet(last)) {
        frames = 0;
        return;
    }
    const Stick* carrier = match.HasBall();
    const Vec3 ball = match.ball->Position();
    LogInfo(
        "battle-side: the turn ends with {} after {:.2f} s, ball at ({:.1f}, {:.1f}), held by {}",
        static_cast<int>(last), frames * kFrameSeconds, ball.x, ball.z,
        carrier ? (carrier->team == Team::Team1 ? "us" : "them") : "nobody");
}

void Stall();

/// The other's turn has ended and waits for this side, whose own match is over, to ask for the
/// change.
bool AwaitsOurRequestOnceFinished(const Game& match) {
    const GameSynchronizer& synchronizer = *match.gameSynchronizer;
    return Network().localPlayer->hasFinished && Network().opponentPlayer->hasTurn &&
           synchronizer.syncEndReceived && !synchronizer.turnChangeRequested;
}

/// Plays until the match has ended and its summary offers the way back.
void PlayTheBattle(GameDriver& game, const Options& options) {
    const int pad = game.PlugGamepad();
    Hands hands(game, pad);
    // A battle whose other side has gone, or never gets ready, ends before it begins.
    Await(
        game,
        [] {
            const Game* match = TheMatch();
            return match && (match->gameSynchronizer->isMatchRunning || match->endMatch);
        },
        kMenuLimit + GameSynchronizer::kOpponentSilenceLimit, "kick-off of the battle");
    if (TheMatch()->gameSynchronizer->isMatchRunning) {
        Say({{"stage", "playing"}, {"myTurn", Network().localPlayer->hasTurn}});
    }
    int turns = 0;
    bool hadTurn = Network().localPlayer->hasTurn;
    bool stalled = false;
    Await(
        game,
        [&] {
            Game* match = TheMatch();
            if (!match) return true;
            if (match->endMatch) {
                hands.Rest();
                return CanTap("MENU");
            }
            const NetworkPlayer& local = *Network().localPlayer;
            if (local.hasTurn != hadTurn) {
                hadTurn = local.hasTurn;
                Say({{"stage", "turn"},
                     {"count", ++turns},
                     {"myTurn", hadTurn},
                     {"reason", static_cast<int>(match->gameSynchronizer->reasonTurnChange)},
                     {"timeLeft", local.timer * kFrameSeconds},
                     {"score", local.score},
                     {"opponentScore", Network().opponentPlayer->score}});
                if (options.giveUpAfterTurns > 0 && turns == options.giveUpAfterTurns) {
                    hands.Rest();
                    GiveUp(game);
                    return false;
                }
            }
            if (options.spendClockAfterTurns > 0 && turns >= options.spendClockAfterTurns &&
                local.hasTurn && !local.hasFinished) {
                Network().localPlayer->timer = 0;
            }
            if (options.stallOnceFinished && !stalled && AwaitsOurRequestOnceFinished(*match)) {
                stalled = true;
                Stall();
            }
            if (local.hasTurn) WatchTheTurnEnd(*match);
            hands.Play(*match, local.hasTurn && !local.hasFinished);
            return false;
        },
        kBattleLimit, "end of the battle");
    if (TheMatch() && CanTap("MENU")) game.Tap("MENU");
}

/// The coins that come with the trophies the account owns: a battle that is won may bring some.
int TrophyCoins() {
    int coins = 0;
    for (const GameEngineItemDefinition* item : Items::Instance()->items) {
        if (!dynamic_cast<const TrophyDefinition*>(item) || item->instances.empty()) continue;
        for (const CurrencyAmount& amount : item->bundledVirtualCurrencies) {
            if (amount.code == "CN") coins += static_cast<int>(amount.amount);
        }
    }
    return coins;
}

/// Sends nothing of the battle, and hears nothing of it, until told to go on.
void Stall() {
    std::signal(SIGUSR1, [](int) { resumed = true; });
    Say({{"stage", "stalling"}});
    while (!resumed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Say({{"stage", "resumed"}});
}

/// Runs frames for that many real seconds.
void RunFor(GameDriver& game, double seconds) {
    const auto end = std::chrono::steady_clock::now() + Seconds(seconds);
    Await(
        game, [&] { return std::chrono::steady_clock::now() >= end; }, seconds + 1, "pause");
}

/// The balance once it is no longer `settled`, or `settled` when nothing more comes in time.
void AwaitThePayout(GameDriver& game, const Json& settled) {
    const auto end = std::chrono::steady_clock::now() + Seconds(kPayoutLimit);
    Json balance = settled;
    while (balance == settled && std::chrono::steady_clock::now() < end) {
        RunFor(game, kPayoutPoll);
        balance = BalanceOnTheServer(game);
    }
    Say({{"stage", "payout"}, {"balance", balance}});
}

void Settle(GameDriver& game, int balanceBefore, int trophyCoinsBefore, bool awaitPayout) {
    Await(
        game,
        [] {
            return ShowsTheMatchResult() &&
                   FindMenu<MenuMatchResult>()->buttonNext->IsInteractable();
        },
        kMenuLimit, "settled match result");
    const auto& result = GameProfile::Instance()->multiplayerResult;
    if (!result) throw std::runtime_error("the match result has no battle");
    const Json balanceAfter = BalanceOnTheServer(game);
    Say({{"stage", "result"},
         {"score", result->score},
         {"opponentScore", result->opponentScore},
         {"reason", NameOf(result->reason)},
         {"win", result->win},
         {"draw", result->draw},
         {"refund", result->refundableDisconnect},
         {"balanceBefore", balanceBefore},
         {"balanceAfter", balanceAfter},
         {"trophyCoins", TrophyCoins() - trophyCoinsBefore}});
    if (awaitPayout) AwaitThePayout(game, balanceAfter);
}

void PlayOneBattle(const Options& options) {
    DriverOptions driver = WithMenus(options.server);
    driver.game.embedServer = false;
    driver.seed = options.seed;
    driver.game.dataFolder = options.dataFolder;
    GameDriver game(driver);
    const NetworkTrail trail;
    LogIn(game);
    const int balance = Coins();
    const int trophyCoins = TrophyCoins();
    pace.emplace(options.speed);
    Search(game, options.stake);
    if (MeetAndPay(game, balance, options.stake)) {
        if (options.stall) Stall();
        PlayTheBattle(game, options);
    }
    Settle(game, balance, trophyCoins, options.awaitPayout);
}

}  // namespace
}  // namespace dravelin

int main(int argc, char** argv) {
    dravelin::Options options;
    CLI::App app("One side of an online battle, played through input events");
    app.add_option("--server", options.server, "The server's address")->required();
    app.add_option("--stake", options.stake, "Coins at stake");
    app.add_option("--seed", options.seed, "Seed of the game's generator");
    app.add_option("--data-dir", options.dataFolder,
                   "Play on this data folder (default: a new temporary one)");
    app.add_option("--give-up-after-turns", options.giveUpAfterTurns,
                   "Quit through the pause menu after that many turn changes");
    app.add_option("--spend-clock-after-turns", options.spendClockAfterTurns,
                   "Run out of time in the first own turn after that many turn changes");
    app.add_option("--speed", options.speed, "Game seconds per real second in the battle")
        ->check(CLI::Range(0.1, 3.0));
    app.add_flag("--stall", options.stall,
                 "Once the stake is paid, send nothing but pings until SIGUSR1 comes");
    app.add_flag("--stall-once-finished", options.stallOnceFinished,
                 "Once its own match is over, stall at the other's next turn end until SIGUSR1");
    app.add_flag("--await-payout", options.awaitPayout,
                 "After the result, wait for the battle's pay-out to reach the balance");
    CLI11_PARSE(app, argc, argv);
    try {
        dravelin::PlayOneBattle(options);
    } catch (const std::exception& error) {
        dravelin::Say({{"stage", "error"}, {"message", error.what()}});
        return 1;
    }
    return 0;
}
