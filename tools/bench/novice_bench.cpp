#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <tuple>

#include <CLI/CLI.hpp>

#include "account/player_account.h"
#include "bench.h"
#include "data/definitions/team_definition.h"
#include "data/profile/game_profile.h"
#include "data/profile/match_options.h"
#include "match/figure/stick.h"
#include "match/rules/global.h"
#include "match/stadium_scene.h"
#include "platform/formats/json.h"
#include "platform/scene/scene_loader.h"
#include "shot_tally.h"
#include "support/match_driver.h"
#include "support/menu_steps.h"
#include "support/novice_player.h"
#include "support/pictures.h"

namespace dravelin {
namespace {

struct Options {
    int difficulty = 0;
    int matches = 1;
    std::uint64_t seed = 1;
    std::string skill = "novice";
    /// Of play, as the match set-up offers it.
    float minutes = kMatchMinutes[kDefaultMatchTime];
    /// Where to write a strip of open play of the first match; empty draws nothing.
    std::filesystem::path film;
    /// A line for every shot, after the match's own.
    bool shotLog = false;
    bool keys = false;
    /// Matches that the account has finished before this one.
    int gamesPlayed = 0;
    /// Pairings as HOME:AWAY, played in turn; empty draws two even teams for each match.
    std::vector<std::string> teams;
};

/// Open play, half a second apart, from the third minute of the first half on.
struct Film {
    static constexpr int kPictures = 24, kFramesApart = 30, kColumns = 6;
    static constexpr float kFromMinute = 20;
    std::vector<Picture> pictures;

    void Take(GameDriver& driver, const Game& game, int frame) {
        const bool due = frame % kFramesApart == 0 && game.time > kFromMinute * 3600;
        if (due && game.isGameRunning() && pictures.size() < kPictures) {
            pictures.push_back(driver.Screenshot());
        }
    }
};

/// Of the whole match, with its stoppages and breaks; far more than any match takes.
constexpr int kFrameLimit = 60 * 60 * 20;

/// Two teams of the same overall strength, or as near as the content has: the first drawn from all
/// of them, the second from those nearest to it.
std::pair<std::string, std::string> DrawEvenTeams(std::mt19937_64& random) {
    const TeamList& teams = GameProfile::Instance()->teamDefinitions;
    if (teams.size() < 2) throw std::runtime_error("the content has fewer than two teams");
    const TeamDefinition& home = *teams[random() % teams.size()];
    float nearest = 1e9f;
    std::vector<const TeamDefinition*> even;
    for (const TeamDefinition* team : teams) {
        if (team == &home) continue;
        const float gap = std::abs(team->GetOverallSkill() - home.GetOverallSkill());
        if (gap < nearest) even.clear();
        if (gap <= nearest) {
            nearest = gap;
            even.push_back(team);
        }
    }
    return {home.uniqueID, even[random() % even.size()]->uniqueID};
}

/// "HOME:AWAY" as two team ids.
std::pair<std::string, std::string> Pairing(const std::string& pairing) {
    const auto colon = pairing.find(':');
    return {pairing.substr(0, colon), pairing.substr(colon + 1)};
}

/// As the match set-up screen does it: the server answers how strong the computer plays.
void AskTheServerToStart(GameDriver& driver) {
    bool answered = false;
    PlayerAccount::Instance()->StartMatch(
        0, [&] { answered = true; }, nullptr, nullptr,
        [](const GameEnginePlayerAccountError& error) {
            throw std::runtime_error("the server did not start the match: " + error.errorMessage);
        });
    if (!driver.RunUntil([&] { return answered; })) {
        throw std::runtime_error("the server never answered StartMatch");
    }
}

/// How a beginner's earlier games ended, over and over, as the novice's record on Easy has it: of
/// every eight, five won, two drawn and one lost. Goals for and against.
constexpr std::array<std::pair<int, int>, 8> kEarlierScores{
    {{1, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {0, 0}, {1, 0}}};

/// Reports `games` matches of the selected pairing to the server as started and finished, so that
/// the account has what a player of that many games has: the count, the experience and rank, and a
/// record of wins and defeats, on which the computer's strength depends.
void FinishEarlierMatches(GameDriver& driver, int games) {
    MatchResult& result = GameProfile::Instance()->matchResults;
    for (int i = 0; i < games; ++i) {
        AskTheServerToStart(driver);
        result.Reset();
        std::tie(result.score[1], result.score[2]) = kEarlierScores[i % kEarlierScores.size()];
        bool answered = false;
        PlayerAccount::Instance()->FinishMatch(
            0, [&](const auto&) { answered = true; },
            [](const GameEnginePlayerAccountError& error) {
                throw std::runtime_error("the server did not finish a match: " +
                                         error.errorMessage);
            });
        if (!driver.RunUntil([&] { return answered; })) {
            throw std::runtime_error("the server never answered FinishedMatch");
        }
    }
    result.Reset();
}

bool IsPastNinetyMinutes(const Game& game) {
    return game.endMatch || game.period > 2 || (game.period == 2 && game.end);
}

/// Plays one match to its 90th minute, and answers what the player made of it: 1 won, 0 drawn, -1
/// lost.
int PlayMatch(const Options& options, std::uint64_t seed) {
    GameDriver driver([&] {
        DriverOptions driverOptions = WithMenus();
        driverOptions.seed = seed;
        return driverOptions;
    }());
    PassTheGate(driver);
    const int gamepad = driver.PlugGamepad();

    std::mt19937_64 random(seed);
    const auto [home, away] = options.teams.empty()
                                  ? DrawEvenTeams(random)
                                  : Pairing(options.teams[seed % options.teams.size()]);
    const auto length = std::ranges::find(kMatchMinutes, options.minutes);
    SelectMatch({.home = home,
                 .away = away,
                 .difficulty = options.difficulty,
                 .matchTime = static_cast<int>(length - kMatchMinutes.begin())});
    FinishEarlierMatches(driver, options.gamesPlayed);
    AskTheServerToStart(driver);
    Engine::Get<SceneLoader>().Load(kStadiumScene);
    driver.RunFrames();
    const Game& game = *Global::global()->game;

    NovicePlayer player(options.skill == "novice" ? Skill::Novice : Skill::Practised, seed);
    player.keys = options.keys;
    ShotTally shots;
    ScreenMemory memory;
    int frames = 0;
    Film film;
    for (; frames < kFrameLimit && !IsPastNinetyMinutes(game); ++frames) {
        const ScreenView seen = LookAtScreen(game, memory);
        player.Play(driver, gamepad, seen);
        driver.RunFrames();
        if (!options.film.empty()) film.Take(driver, game, frames);
        shots.Watch(game);
    }

    const MatchResult& result = game.pp->matchResults;
    const auto pair = [](const std::array<int, 3>& byTeam) { return Json{byTeam[1], byTeam[2]}; };
    const auto possession = result.PossessionInPercent();
    Json figures{{"seed", seed},
                 {"difficulty", options.difficulty},
                 {"skill", options.skill},
                 {"minutes", options.minutes},
                 {"home", home},
                 {"away", away},
                 {"gamesPlayed", PlayerAccount::Instance()->userProfile.gamesPlayed()},
                 {"playerLevel", game.pp->playerLevel},
                 {"specialCharacters", std::ranges::count(game.useRandomSpecialCharacter, true)},
                 {"score", pair(result.score)},
                 {"shots", pair(shots.shots)},
                 {"shotsOnGoal", pair(shots.onGoal)},
                 {"possession", {possession[0], possession[1]}}};
    if (!IsPastNinetyMinutes(game)) figures["fault"] = "the match stalled";
    if (!film.pictures.empty()) SavePng(ContactSheet(film.pictures, Film::kColumns), options.film);
    Report(figures);
    for (const ShotTally::Shot& shot : shots.log) {
        if (!options.shotLog) break;
        Report({{"shot", shot.team == 1 ? "player" : "computer"},
                {"seed", seed},
                {"range", shot.range},
                {"angle", shot.angle},
                {"lineZ", shot.lineZ},
                {"keeperGap", shot.keeperGap},
                {"keeperOut", shot.keeperOut},
                {"speed", shot.speed},
                {"power", shot.power},
                {"keeperDelay", shot.keeperDelay},
                {"onTarget", shot.onTarget},
                {"end", shot.end}});
    }
    return (result.score[1] > result.score[2]) - (result.score[1] < result.score[2]);
}

}  // namespace

void AddNoviceBench(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& novice = *app.add_subcommand(
        "novice", "A beginner of our own plays the home side of quick games at the pad");
    novice.add_option("--difficulty", options->difficulty)->check(CLI::Range(0, 3));
    novice.add_option("--matches", options->matches, "How many")->check(CLI::PositiveNumber);
    novice.add_option("--seed", options->seed, "Of the first; the others count up");
    std::vector<std::string> lengths;
    for (const float minutes : kMatchMinutes) lengths.push_back(std::to_string(int(minutes)));
    novice
        .add_option("--minutes", options->minutes,
                    "Of play, one of " + CLI::detail::join(lengths, ", ") +
                        "; a newcomer's first quick game lasts as long as the default")
        ->check(CLI::IsMember(std::vector<float>(kMatchMinutes.begin(), kMatchMinutes.end())))
        ->capture_default_str();
    novice.add_option("--skill", options->skill)->check(CLI::IsMember({"novice", "practised"}));
    novice.add_flag("--shots", options->shotLog, "Print a line for every shot");
    novice.add_flag("--keys", options->keys,
                    "Play at the keyboard: the arrow keys, and J, K and L for the buttons");
    novice
        .add_option("--games-played", options->gamesPlayed,
                    "Matches that the account finished before each one, won, drawn and lost as a "
                    "beginner's are: the computer plays as it would against that player")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    novice
        .add_option("--teams", options->teams,
                    "Pairings to play in turn, as HOME:AWAY by team id, such as the daily games' "
                    "fixtures; by default each match draws two teams of even strength")
        ->check([](const std::string& pairing) {
            const auto colon = pairing.find(':');
            const bool paired =
                colon != std::string::npos && colon > 0 && colon + 1 < pairing.size();
            return paired ? std::string() : "not HOME:AWAY: " + pairing;
        });
    novice.add_option("--film", options->film, "Write a strip of the first match's open play here");
    novice.callback([options] {
        int wins = 0, draws = 0, losses = 0;
        for (int i = 0; i < options->matches; ++i) {
            const int outcome = PlayMatch(*options, options->seed + i);
            options->film.clear();
            ++(outcome > 0 ? wins : outcome < 0 ? losses : draws);
        }
        Report({{"wins", wins}, {"draws", draws}, {"losses", losses}});
    });
}

}  // namespace dravelin
