/*
 * Shows how a match ended, submits it to the account, pays the prize into the header and leads on
 * to the next menu. `OnMenuOpening` clears the old cards and arranges when to leave an online
 * room; `OnMenuOpen` then works out the prize and calls `BuildResults`. `MatchResult::didAccount`
 * tells the first showing, which submits and pays, from later ones. A battle whose outcome or
 * refund rests with the server is shown provisionally, and the answer brings `ShowOutcome` round
 * again. While the submission or the coin count runs, `IsBusy` keeps the buttons disabled.
 */
#include "menus/result/menu_match_result.h"

#include "account/player_account.h"
#include "data/definitions/game_mode_definition.h"
#include "data/definitions/trophy_definition.h"
#include "data/profile/game_profile.h"
#include "economy/coins/panel_price_info.h"
#include "framework/audio/audio.h"
#include "framework/input/input.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/header/menu_header.h"
#include "menus/options/teach_hints.h"
#include "menus/pickers/team_card.h"
#include "online/multiplayer_result.h"
#include "online/network_manager.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/unicode.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/shapes/ui_particle_effect.h"

namespace dravelin {
namespace {

using Reason = MatchResult::MatchResultReason;

/// The header stays faint while the prize is counted into it.
constexpr float kDimmedHeaderAlpha = 0.2f;
constexpr int kCelebrationParticles = 40;
/// Upwards out of the score, then falling off the screen; pixels per sixtieth of a second.
constexpr GameEngineUIParticleEffect::Burst kCelebrationBurst{.minSpeed = {-7, 5},
                                                              .maxSpeed = {7, 13},
                                                              .minRotation = {0, 0, -6},
                                                              .maxRotation = {0, 0, 6},
                                                              .minGravity = -0.4f,
                                                              .maxGravity = -0.25f};

GameProfile& Profile() { return *GameProfile::Instance(); }
PlayerAccount& Account() { return *PlayerAccount::Instance(); }

GameMode SelectedMode() {
    const GameModeDefinition* mode = Profile().selectedGameModeDefinition;
    return mode ? mode->gameMode : GameMode::None;
}

bool IsOnlineBattle() { return SelectedMode() == GameMode::Online; }
bool TwoLocalPlayers() { return Profile().selectedNumberOfPlayers > 1; }

/// An empty score takes its bar away with it.
void ShowScore(Text& label, const std::string& score) {
    label.SetText(score);
    if (Node* bar = label.GetNode().Parent()) bar->SetActive(!score.empty());
}

// The sides count from 1: index 1 is the left, own team and index 2 the right one, so 3 and 1 give
// "3:1".
std::string Score(const MatchResult& result) {
    return std::to_string(result.score[1]) + ":" + std::to_string(result.score[2]);
}

/// The score counts one goal for the winner of a shoot-out, so a match that was drawn until then
/// says how it was decided.
void ShowShootout(Text* label, const MatchResult& result, bool shown) {
    if (!label) return;
    shown = shown && result.WentToShootout();
    label->GetNode().SetActive(shown);
    if (!shown) return;
    label->SetText("SHOOT-OUT " + std::to_string(result.shootoutGoals[1]) + ":" +
                   std::to_string(result.shootoutGoals[2]));
}

}  // namespace

// Hooks

void MenuMatchResult::OnCreate() {
    Menu::OnCreate();
    menuHeader = FindMenu<MenuHeader>();
    location = "MatchResult";
    notificationsAllowed = NotificationType::Notification | NotificationType::Reward;
}

void MenuMatchResult::OnMenuOpening() {
    Menu::OnMenuOpening();
    NetworkManager::Instance()->ResumeMessageQueue();
    for (const Handle<PanelResultsTopPlayer>& card : topPlayers_) {
        if (card) card->GetNode().Destroy();
    }
    topPlayers_.clear();

    const bool online = IsOnlineBattle();
    ShowPlayers(online);
    const MatchResult& result = Profile().matchResults;
    if (result.didGiveUp && panelTeachSwipe) panelTeachSwipe->GetNode().SetActive(false);

    const bool offlineAlone = !TwoLocalPlayers() && !online && !Account().IsUserLoggedIn();
    labelHeaderCenter->GetNode().SetActive(offlineAlone);
    labelHeaderCenter->SetText("GO ONLINE TO EARN PRIZE MONEY");

    const bool teamEditor = menuManager && menuManager->menuTeamEditor;
    buttonTeamManager->GetNode().SetActive(Account().IsUserLoggedIn() && teamEditor);
    // The subscription of an earlier opening goes first, or a page change would be answered twice.
    pageChanges_.Cancel();
    pageChanges_ = scrollView->onPageChange.Subscribe(
        *this, [this](int page, Node* node) { OnPageChange(page, node); });
    if (!online) return;
    // The first showing reports the battle, and leaves its room only then.
    leavePending_ = true;
    // A later showing has nothing left to report, so it leaves the room at once.
    if (Profile().matchResults.didAccount) return LeaveTheBattle();
    leaving_.Cancel();
    // An upper limit on the wait: the server's answer or the closing of the menu may leave sooner.
    leaving_ = After(
        kReportBeforeLeavingWait, [this] { LeaveTheBattle(); }, TimeBase::Unscaled);
}

void MenuMatchResult::LeaveTheBattle() {
    // Several paths lead here: the timer, the server's answer, the closing and a repeated opening.
    // The first one clears the flag and disconnects, and the rest do nothing. After an offline
    // match the flag is not set, so nothing is disconnected.
    if (!std::exchange(leavePending_, false)) return;
    leaving_.Cancel();
    NetworkManager::Instance()->Disconnect();
}

void MenuMatchResult::ShowPlayers(bool online) {
    panelSinglePlayer->SetActive(!online);
    panelPlayerNodeLeft->GetNode().SetActive(online);
    panelPlayerNodeRight->GetNode().SetActive(online);
    if (!online) return;

    // The left side comes from the own account and the right from what the match result kept of
    // the opponent, so it can still be shown after the room is left.
    GameProfile& profile = Profile();
    const PlayerAccountProfile& own = Account().userProfile;
    if (profile.selectedTeam1) panelPlayerNodeLeft->SetTeam(*profile.selectedTeam1);
    panelPlayerNodeLeft->SetPlayer(own.userDisplayName,
                                   profile.rankDefinition.GetRankInfo(own.xp()).rank,
                                   own.userProfilePicture, own.userCountryCode);
    const MatchResult& result = profile.matchResults;
    if (profile.selectedTeam2) panelPlayerNodeRight->SetTeam(*profile.selectedTeam2);
    panelPlayerNodeRight->SetPlayer(result.remotePlayerName, result.remotePlayerRank,
                                    result.remotePlayerProfileImage, result.remotePlayerCountry);
}

void MenuMatchResult::OnMenuOpen() {
    Menu::OnMenuOpen();
    GameProfile& profile = Profile();
    shouldAccount = true;
    const MultiplayerResult* battle = profile.multiplayerResult.get();
    // Set before the prize is worked out, as `SetPrice` takes it into account. It is provisional:
    // `ShowRefund` clears it when the server paid no refund.
    doRefund = battle && battle->refundableDisconnect && !profile.refundDisconnectDisabled;
    // Excludes a refund, so at most one of the two provisional states holds.
    awaitsOutcome = battle && battle->outcomeFromServer && !doRefund;

    if (!profile.matchResults.didAccount) {
        if (menuHeader) menuHeader->HidePanel(kDimmedHeaderAlpha);
        // Tells `UpdateInteractability` that the header still has to be faded back in.
        menuHeaderEnabled = false;
        priceMoney = 0;
        if (panelTrophyCoins) panelTrophyCoins->GetNode().SetActive(false);
        // Has to come before `BuildResults`, where `PayOut` reads the price from this panel.
        panelPriceInfo->SetPrice(
            profile.selectedGameModeDefinition, profile.selectedEventConfiguration.get(),
            profile.selectedDivisionDefinition, profile.selectedTeam1, profile.selectedTeam2,
            profile.gameSettingDifficultyLevel, doRefund);
    }
    // Without a login, or with two players on one device, nothing is submitted and no prize is
    // shown.
    if (!Account().IsUserLoggedIn() || TwoLocalPlayers()) shouldAccount = false;
    panelPriceInfo->GetNode().SetActive(shouldAccount);

    BuildResults();
    UpdateInteractability();
}

void MenuMatchResult::OnMenuOpened() { Menu::OnMenuOpened(); }

void MenuMatchResult::OnMenuClose() {
    Menu::OnMenuClose();
    // Covers a menu closed before the server answered or the timer ran out.
    LeaveTheBattle();
    scrolling_.Cancel();
    pageChanges_.Cancel();
}

void MenuMatchResult::UpdateAutoplay() {
    // Takes the same way as a press on the button, and waits like one until the result is through.
    if (buttonNext->IsInteractable()) OnNextClicked();
}

// The result

MatchResult::MatchResultReason MenuMatchResult::Outcome(const MatchResult& result, bool online) {
    // The order is the rule: what the server settled outranks a give-up, and a give-up outranks
    // the score. An online 0:2 whose opponent gave up is therefore a win. Offline, the score alone
    // decides here.
    if (online && result.settledAs) return *result.settledAs;
    if (online && result.didGiveUp) return Reason::Lose;
    if (online && result.didGiveUpRemote) return Reason::Win;
    if (result.score[1] > result.score[2]) return Reason::Win;
    if (result.score[1] == result.score[2]) return Reason::Draw;
    return Reason::Lose;
}

void MenuMatchResult::BuildResults() {
    GameProfile& profile = Profile();
    MatchResult& result = profile.matchResults;
    const bool firstShowing = !result.didAccount;
    panelResultsScore->SetActive(true);
    // Stays in force where `ShowOutcome` sets no reason of its own: a refund, an awaited outcome
    // and an offline give-up.
    result.matchResultReason = Reason::Lose;

    // Must run before `AccountOnce`: a win sets `priceMoney` in `PayOut`, and `SubmitResult` sends
    // that sum.
    const std::string_view analytics = ShowOutcome(firstShowing);
    if (firstShowing && !TwoLocalPlayers()) profile.SendGameAnalytics(analytics);

    ShowTeams();
    ShowStatistics();

    if (firstShowing) AccountOnce();
    // Set whether or not the submission succeeds, so opening the menu again does not submit the
    // match a second time.
    result.didAccount = true;
    // While a refund is open the top scorers wait; `ShowRefund` adds them if none was paid.
    if (!doRefund) BuildTopPlayers();
}

// Sets texts, price and sound for the current state and returns the name under which the result is
// reported. It may run twice for one match, from `BuildResults` and again on the server's answer;
// the second caller ignores the name. The branches go from the provisional states to the final
// ones, so the flags `doRefund` and `awaitsOutcome` must be cleared before a final outcome can
// show.
std::string_view MenuMatchResult::ShowOutcome(bool firstShowing) {
    MatchResult& result = Profile().matchResults;
    const bool online = IsOnlineBattle();
    std::string_view analytics;
    const AudioClipRef* sting = nullptr;
    // The shoot-out line goes with a score that counts, so it is left out for a refund and for a
    // give-up.
    const bool scored = !doRefund && !result.didGiveUp && !(online && result.didGiveUpRemote);
    ShowShootout(labelShootout.Get(), result, scored);
    if (doRefund) {
        // Only the server knows whether the stake came back: until its answer, nothing is told.
        panelResultsStats->SetActive(false);
        labelResult->SetText(firstShowing ? "" : "DISCONNECT REFUND");
        ShowScore(*labelScore, "");
        if (firstShowing) panelPriceInfo->SetPrice(0);
        analytics = "Refund";
    } else if (awaitsOutcome) {
        // Nor does the game know whether the opponent's stall gave the battle up.
        panelResultsStats->SetActive(true);
        labelResult->SetText("");
        ShowScore(*labelScore, Score(result));
        panelPriceInfo->SetPrice(0);
        analytics = "Settling";
    } else if (result.didGiveUp && !online) {
        panelResultsStats->SetActive(false);
        labelResult->SetText("GAVE UP");
        ShowScore(*labelScore, "");
        panelPriceInfo->SetPrice(0);
        analytics = "GaveUp";
        sting = &audioClipLost;
    } else {
        panelResultsStats->SetActive(true);
        // A battle that was given up shows no score, since the score did not decide it.
        const bool gaveUp = online && (result.didGiveUp || result.didGiveUpRemote);
        ShowScore(*labelScore, gaveUp ? "" : Score(result));
        result.matchResultReason = Outcome(result, online);
        switch (result.matchResultReason) {
            case Reason::Win:
                labelResult->SetText(result.didGiveUpRemote && online
                                         ? "YOU WON THE MATCH\nOPPONENT GAVE UP"
                                         : "YOU WON THE MATCH");
                analytics = "Win";
                sting = &audioClipWon;
                // The particles fly at each showing of a win; the payout checks for itself whether
                // this is the first.
                Celebrate();
                PayOut(firstShowing);
                break;
            case Reason::Draw:
                panelPriceInfo->SetPrice(0);
                labelResult->SetText("IT'S A DRAW");
                analytics = "Draw";
                sting = &audioClipDrawn;
                break;
            default:
                panelPriceInfo->SetPrice(0);
                labelResult->SetText(result.didGiveUp && online
                                         ? "YOU LOST THE MATCH\n(YOU GAVE UP)"
                                         : "YOU LOST THE MATCH");
                analytics = "Lose";
                sting = &audioClipLost;
                break;
        }
        // Either player may have won, so text and sound turn neutral. The reason set above stays
        // and still orders the top scorers.
        if (TwoLocalPlayers()) {
            labelResult->SetText("NICE GAME!");
            sting = &audioClipDrawn;
        }
    }
    // Played once, when the result is first accounted.
    if (firstShowing && sting && *sting) {
        GameEngineAudio::Instance()->PlayOneShot(*sting, true, 1);
    }
    return analytics;
}

void MenuMatchResult::ShowTeams() {
    const GameProfile& profile = Profile();
    if (profile.selectedTeam1) {
        ShowTeamLogo(*imageTeamLogoLeft, *profile.selectedTeam1);
        labelTeamNameLeft->SetText(profile.selectedTeam1->nameTeam());
    }
    if (profile.selectedTeam2) {
        ShowTeamLogo(*imageTeamLogoRight, *profile.selectedTeam2);
        labelTeamNameRight->SetText(profile.selectedTeam2->nameTeam());
    }
}

void MenuMatchResult::AccountOnce() {
    GameProfile& profile = Profile();
    const DivisionDefinition* division = profile.selectedDivisionDefinition;
    // The first call asks whether the division is over, the second whether it ended in first
    // place. A finished division thus reports "Win" or "Lose", and then "Finished" in both cases.
    if (division && profile.IsDivisionEnd(/*firstRank=*/false)) {
        profile.SendDivisionAnalytics(*division, profile.IsDivisionEnd(true) ? "Win" : "Lose");
        profile.SendDivisionAnalytics(*division, "Finished");
    }
    // Notes which trophies are still locked, and has to do so before the submission, whose answer
    // may unlock some. `ShowTrophyCoins` compares against this list.
    lockedTrophies_.clear();
    for (const TrophyDefinition* trophy : profile.trophyDefinitions) {
        if (!trophy->unlocked()) lockedTrophies_.push_back(trophy);
    }
    SubmitResult();
}

// The server pays a trophy's coins along with the prize, and the header shows them once the
// count is done: beside the prize they add up to what the balance gained.
void MenuMatchResult::ShowTrophyCoins() {
    int coins = 0;
    std::vector<const TrophyDefinition*> won;
    // Taking the list away leaves it empty, so the same trophies are not counted twice.
    for (const TrophyDefinition* trophy : std::exchange(lockedTrophies_, {})) {
        if (!trophy->unlocked()) continue;
        won.push_back(trophy);
        for (const CurrencyAmount& amount : trophy->bundledVirtualCurrencies) {
            if (amount.code == "CN") coins += static_cast<int>(amount.amount);
        }
    }
    if (!panelTrophyCoins || coins <= 0) return;
    // Coins above zero mean that `won` holds at least one trophy, so `front()` exists. Two
    // trophies of 50 and 100 coins show 150 under "TROPHIES"; a single one shows its own name.
    panelTrophyCoins->labelText->SetText(won.size() == 1 ? ToUpper(won.front()->itemName)
                                                         : "TROPHIES");
    panelTrophyCoins->SetPrice(coins);
    panelTrophyCoins->GetNode().SetActive(true);
}

void MenuMatchResult::ShowStatistics() {
    const MatchResult& result = Profile().matchResults;
    const auto show = [](PanelResultsStat& stat, const MatchResult::PerTeam& values) {
        stat.SetValues(std::to_string(values[1]), std::to_string(values[2]));
    };
    show(*resultStatGoals, result.score);
    show(*resultStatShots, result.shotsOnGoal);
    show(*resultStatPasses, result.passes);
    show(*resultStatPassesCompleted, result.passesCompleted);
    show(*resultStatCorners, result.corners);
    show(*resultStatPenalties, result.penalties);
    SetPosessionStatsInPercent();
}

void MenuMatchResult::SetPosessionStatsInPercent() {
    const auto [left, right] = Profile().matchResults.PossessionInPercent();
    resultStatPossession->SetValues(std::to_string(left) + " %", std::to_string(right) + " %");
}

void MenuMatchResult::Celebrate() {
    for (const Handle<GameEngineUIParticleEffect>& effect :
         {particleSystemWon, particleSystemStars}) {
        if (!effect) continue;
        effect->GetNode().SetActive(true);
        effect->createCustomEffect(kCelebrationParticles, effect->GetNode(), kCelebrationBurst);
    }
}

/// The prize of a win or a refund flies into the header, once, for a result that counts.
void MenuMatchResult::PayOut(bool firstShowing) {
    // Taken before the early returns, because `SubmitResult` sends it and `OnPayoutFinished` puts
    // it back on the panel.
    priceMoney = panelPriceInfo->price;
    if (!shouldAccount) return;
    if (Account().IsReLoginRequired(false, false)) {
        panelPriceInfo->labelPrice->SetText("OFFLINE");
        return;
    }
    // A later showing leaves the price standing and starts no count.
    if (!firstShowing) return;
    panelPriceInfo->PayOut(menuHeader.Get(), Guarded([this] { OnPayoutFinished(); }));
}

void MenuMatchResult::SubmitResult() {
    // Set first, as the answer may come within this very call and clears it again.
    submitResultInProgress = true;
    // While coins are flying the spinner waits; `OnPayoutFinished` brings it up if the answer is
    // still due by then.
    if (!panelPriceInfo->IsBusy()) ShowSpinner(std::nullopt);
    // A failed submission leaves the screen as usable as a successful one; nothing is retried.
    auto answered = Guarded([this](const BattlePayout* battle) {
        HideSpinner();
        submitResultInProgress = false;
        ShowTrophyCoins();
        LeaveTheBattle();
        // At most one of these two applies. Both may start another coin count, so the buttons are
        // updated after them and stay disabled if one is running.
        if (doRefund) ShowRefund(battle);
        if (awaitsOutcome) ShowSettledOutcome(battle);
        UpdateInteractability();
    });
    // A result that is not submitted takes the same path as an answer without a battle, so the
    // waiting state ends here as well.
    if (!shouldAccount || Account().IsReLoginRequired(false, false)) {
        answered(nullptr);
        return;
    }
    // `priceMoney` is what this screen worked out. The pointer passed on is valid during the call
    // only, so the methods that receive it copy the sums they need.
    Account().FinishMatch(
        priceMoney,
        [answered](const std::optional<BattlePayout>& battle) mutable {
            answered(battle ? &*battle : nullptr);
        },
        [answered](const GameEnginePlayerAccountError&) mutable { answered(nullptr); });
}

/// The refund that the server paid, counted into the prize while the header shows the balance
/// that it answered; or, when it paid none, the give-up that the battle was.
void MenuMatchResult::ShowRefund(const BattlePayout* battle) {
    if (battle && battle->IsRefund()) {
        labelResult->SetText("DISCONNECT REFUND");
        // Replaces the expected sum with the one paid, since `OnPayoutFinished` writes
        // `priceMoney` back to the panel after the count.
        priceMoney = battle->PaidOut;
        panelPriceInfo->Pay(priceMoney, nullptr, Guarded([this] { OnPayoutFinished(); }),
                            /*showCoins=*/false, /*reduceMoney=*/false);
        return;
    }
    // Cleared before `ShowOutcome`, which would otherwise take its refund branch again.
    doRefund = false;
    if (GameProfile::Instance()->multiplayerResult) {
        // `OnMenuOpen` reads this flag, so leaving it set would make a later showing expect the
        // refund once more.
        GameProfile::Instance()->multiplayerResult->refundableDisconnect = false;
    }
    // Passed as a later showing, which keeps the sound and the payout off.
    ShowOutcome(/*firstShowing=*/false);
    BuildTopPlayers();
}

void MenuMatchResult::ShowSettledOutcome(const BattlePayout* battle) {
    // Cleared first, or `ShowOutcome` would go on showing the battle as undecided.
    awaitsOutcome = false;
    GameProfile& profile = Profile();
    MatchResult& result = profile.matchResults;
    // Without an answer `settledAs` stays as it was, and `Outcome` can fall back on give-ups and
    // score. With one, a win at 1:1 marks the opponent as having given up, while a win at 2:1 does
    // not.
    if (battle) {
        const bool won = battle->Outcome == BattlePayout::kWon;
        result.settledAs = won                                      ? Reason::Win
                           : battle->Outcome == BattlePayout::kLost ? Reason::Lose
                                                                    : Reason::Draw;
        // A win that the scores do not give is the opponent's give-up by its stall.
        result.didGiveUpRemote = won && result.score[1] <= result.score[2];
    }
    // Brings the stored battle record in line with what is shown. With `outcomeFromServer`
    // cleared, opening the menu again does not wait for the server once more.
    if (MultiplayerResult* shown = profile.multiplayerResult.get()) {
        shown->outcomeFromServer = false;
        const MultiplayerResult::Outcome outcome =
            MultiplayerResult::OutcomeOf(shown->reason, result.score[1], result.score[2]);
        shown->win = result.settledAs ? *result.settledAs == Reason::Win : outcome.win;
        shown->draw = result.settledAs ? *result.settledAs == Reason::Draw : outcome.draw;
        if (result.didGiveUpRemote) shown->reason = MultiplayerResult::Reason::GiveUpOpponent;
    }
    // The win flies what the server paid into the header, as any win's prize.
    if (battle && result.settledAs == Reason::Win) panelPriceInfo->SetPrice(battle->PaidOut);
    // Counts as the first showing, because the waiting branch played no sound and paid nothing;
    // both happen now. A win's price has to be on the panel by this point, as `PayOut` reads it
    // there.
    ShowOutcome(/*firstShowing=*/true);
}

void MenuMatchResult::OnPayoutFinished() {
    // The count can end before the server has answered; the spinner then takes over the wait.
    if (submitResultInProgress) ShowSpinner(std::nullopt);
    UpdateInteractability();
    panelPriceInfo->SetPrice(priceMoney);
}

// The two waits end in either order. The end of each calls `UpdateInteractability`, and the
// buttons come back with the later one.
bool MenuMatchResult::IsBusy() const { return submitResultInProgress || panelPriceInfo->IsBusy(); }

void MenuMatchResult::UpdateInteractability() {
    const bool busy = IsBusy();
    buttonNext->SetInteractable(!busy);
    buttonTeamManager->SetInteractable(!busy);
    if (busy) return;
    // The count showed the prize that this screen worked out; the server's answer has the balance.
    if (menuHeader) menuHeader->UpdateHeader();
    // The flag lets the fade and the move of the focus happen once after the header was dimmed,
    // however often this method is called.
    if (!menuHeaderEnabled) {
        menuHeaderEnabled = true;
        if (menuHeader) menuHeader->FadeInPanel(1);
        FocusNextOnceUsable();
    }
    SetNotificationsEnabled(true);
}

// While the coins flew the focus found only the pages' arrows, where Enter does not go on.
void MenuMatchResult::FocusNextOnceUsable() {
    // A menu that is closed or covered by another must not pull the focus to itself.
    if (!IsOpen() || (menuManager && menuManager->IsCovered(*this))) return;
    const Node* focused = GameEngineInput::Instance()->selectedObject();
    // A player who already chose the team button keeps it.
    if (focused == &buttonTeamManager->GetNode()) return;
    buttonNext->Select();
}

// Top scorers

const PlayerResult& MenuMatchResult::FindTopPlayer(const MatchResult& result, int first,
                                                   int count) {
    const PlayerResult* best = &result.playerResult.at(static_cast<std::size_t>(first));
    for (int index = first + 1; index < first + count; ++index) {
        const PlayerResult& entry = result.playerResult.at(static_cast<std::size_t>(index));
        // A strict comparison: on equal scores the earlier player stays, so 1, 2, 2 gives the
        // second one. `count` must be at least 1, as the first entry is taken unchecked.
        if (entry.score > best->score) best = &entry;
    }
    return *best;
}

void MenuMatchResult::BuildTopPlayers() {
    GameProfile& profile = Profile();
    const MatchResult& result = profile.matchResults;
    struct Side {
        TeamDefinition* team;
        const PlayerResult& top;
        bool own;
    };
    // The results of both teams lie in one list, own team first: with 11 to a team, 0 to 10 are
    // the own players and 11 to 21 the opponent's.
    const Side home{profile.selectedTeam1, FindTopPlayer(result, 0, kPlayersPerTeam), true};
    const Side away{profile.selectedTeam2, FindTopPlayer(result, kPlayersPerTeam, kPlayersPerTeam),
                    false};
    // After a win the own scorer's card comes first; a draw or a loss puts the opponent's in
    // front.
    const bool homeFirst = result.matchResultReason == Reason::Win;

    const bool teamEditor = menuManager && menuManager->menuTeamEditor;
    // The footer's GET PLAYERS stands under every page, so a card offers its own way there only
    // when the footer has none.
    const bool footerLeads = buttonTeamManager && buttonTeamManager->GetNode().IsActiveSelf();
    // The players of a battle stand beside the pages, and leave a card less than half the width.
    const bool battle = panelPlayerNodeLeft && panelPlayerNodeLeft->GetNode().IsActiveSelf();
    for (const Side& side : homeFirst ? std::array{home, away} : std::array{away, home}) {
        // A side whose best player has no goal gets no card, so there may be two, one or none.
        if (!side.team || !side.top.playerDefinition || side.top.score < 1) continue;
        Build([&] {
            PanelResultsTopPlayer& card = topPlayerTemplate(*panelContent);
            card.SetPlayer(*side.team, *side.top.playerDefinition, side.top.characterDefinition);
            card.GetNode().SetLocalScale({1, 1, 1});
            card.SetRoomy(!battle);
            // Both lead to the team editor, and so stay hidden without it.
            const bool cardLeads = teamEditor && !footerLeads;
            // The own scorer's card offers the upgrade and the opponent's the new player, so a
            // card shows at most one of the two buttons.
            card.buttonUpgrade->GetNode().SetActive(side.own && cardLeads);
            card.buttonNew->GetNode().SetActive(!side.own && cardLeads);
            card.onPlayersClicked = Guarded([this] { OnTeamManagerClicked(); });
            const int goals = side.top.score;
            card.labelTitle->SetText(std::to_string(goals) + (goals == 1 ? " GOAL" : " GOALS"));
            // Kept so that the next `OnMenuOpening` can remove the cards.
            topPlayers_.emplace_back(card);
        });
    }
    scrollView->RebuildContent();
    if (panelGaveUp) {
        const bool statistics = panelResultsStats && panelResultsStats->IsActiveSelf();
        // Fills pages that would otherwise be empty: shown after a give-up with neither statistics
        // nor a scorer's card. The cards must be built before this is asked.
        panelGaveUp->SetActive(result.didGiveUp && !statistics && topPlayers_.empty());
    }
    // Called by hand to start the automatic paging, which would otherwise wait for a first page
    // change.
    OnPageChange(scrollView->selectedPage, nullptr);
}

// Paging

void MenuMatchResult::OnPageChange(int /*page*/, Node* /*node*/) { RestartScrolling(); }

// Runs on each page change too, so a page turned by hand stays for a full interval before the next
// turn.
void MenuMatchResult::RestartScrolling() {
    scrolling_.Cancel();
    scrolling_ = Every(
        kScrollInterval, kScrollInterval, [this] { Scroll(); }, TimeBase::Unscaled);
}

void MenuMatchResult::Scroll() {
    if (!IsOpen()) return;
    // Pages count from 0: of 4, page 3 is the last and leads back to the beginning. With no pages
    // at all, 0 is not below -1, and the same branch is taken.
    if (scrollView->selectedPage >= scrollView->pages() - 1) {
        scrollView->ScrollTo(ScrollEnd::Beginning, false);
    } else {
        scrollView->ScrollNext(false);
    }
}

// Buttons

Menu* MenuMatchResult::MenuBefore() const {
    // The order matters where several apply: an online event goes back to the event menu, not to
    // the online team selection. The result may be null, and `OnNextClicked` then falls back to
    // the game mode menu or the main menu.
    const GameProfile& profile = Profile();
    if (profile.selectedDivisionDefinition) return menuSeason.Get();
    if (profile.selectedEventConfiguration) return menuOnlineChallenges.Get();
    if (IsOnlineBattle()) return menuOnlineTeamSelect.Get();
    return menuQuickGame.Get();
}

void MenuMatchResult::OnNextClicked() {
    GameEngineAudio::Instance()->Click(false);
    Menu* before = MenuBefore();
    if (!before)
        before = menuManager->menuGameMode ? menuManager->menuGameMode.Get()
                                           : menuManager->menuMain.Get();
    menuManager->ShowMenu(before, true);
}

// Leaving while the coins still fly would stop their count, and with it the return of the header.
void MenuMatchResult::OnBackClicked() {
    if (IsBusy()) return;
    OnNextClicked();
}

void MenuMatchResult::OnHomeClicked() {
    if (IsBusy()) return;
    GameEngineAudio::Instance()->Click(false);
    Menu* hub =
        menuManager->menuGameMode ? menuManager->menuGameMode.Get() : menuManager->menuMain.Get();
    menuManager->ShowMenu(hub, true);
}

void MenuMatchResult::OnTeamManagerClicked() {
    GameEngineAudio::Instance()->Click(false);
    MenuTeamEditor* editor = menuManager->menuTeamEditor.Get();
    if (!editor) return;
    // The team is handed over through a static selection, made before the editor is shown.
    if (Profile().selectedTeam1) MenuTeamEditor::Select(*Profile().selectedTeam1);
    menuManager->ShowMenu(editor, true);
    editor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
}

void MenuMatchResult::OnSubmitClicked() {
    const Node* page = scrollView->selectedTransform.Get();
    const bool onCard = page && page->Get<PanelResultsTopPlayer>();
    // On a scorer's card, submit opens the team editor if the footer offers it. Anywhere else it
    // just moves the focus to the next button, and a second press goes on.
    if (onCard && buttonTeamManager->GetNode().IsActiveSelf()) {
        OnTeamManagerClicked();
    } else {
        buttonNext->Select();
    }
}

}  // namespace dravelin
