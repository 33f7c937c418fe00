/*
 * Runs an online battle from the choice of the stake to the loading of the stadium. OnNextClicked
 * starts a search, the network's reports drive the MatchMaker until an opponent comes, and
 * PrepareStart then checks the room and asks for the stake. StartGame waits for both the server's
 * answer and the end of the payment display. The timers and answers of one search are bound to
 * search_, which is reset when the search ends, while a few flags tell the network handlers how
 * far the battle has come.
 */
#include "online/battle/menu_online_match.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/profile/match_options.h"
#include "economy/shop/menu_out_of_coins_popup.h"
#include "economy/shop/menu_shop.h"
#include "framework/audio/audio.h"
#include "menus/header/menu_header.h"
#include "menus/result/result_panels.h"
#include "online/battle/battle_panels.h"
#include "online/match_maker.h"
#include "online/multiplayer_result.h"
#include "online/network_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/time.h"
#include "platform/services/realtime/realtime_client.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

constexpr float kSearchingHeaderAlpha = 0.3f;
// Also the unit of secondsSearching_, which goes up by one at each tick: with another interval
// here, kLonelySearchSeconds would no longer mean seconds.
constexpr float kPlayerCountSeconds = 1;
/// How long a search runs before the card says that nobody has come, so that a player alone on the
/// server is not left guessing.
constexpr int kLonelySearchSeconds = 20;
constexpr const char* kSearchNote = "Looking for a player of about your rank.";
constexpr const char* kNobodyOnlineNote =
    "Nobody else is online right now. Wait a little longer, or go back to play another mode.";
constexpr const char* kNobodyFoundNote =
    "Nobody has joined yet. Wait a little longer, or go back to play another mode.";
/// From the opponent's arrival to the payment, so that both cards can be seen.
constexpr float kRoomCheckSeconds = 1;
/// Before a search that found a broken room starts over.
constexpr float kRestartSeconds = 3;
constexpr float kCoinsLandingSeconds = 0.2f;
constexpr int kPlayersInABattle = 2;
constexpr const char* kStadium = "Level_Stadium1";
constexpr const char* kHelpText =
    "\n\nPlay against other players online. Play the offense parts with your team, let the "
    "computer do your defense and watch the offense of the opponent player. Player with the most "
    "goals wins the event and two times the bet coins.\n\n";

PlayerAccount& Account() { return *PlayerAccount::Instance(); }
NetworkManager& Network() { return *NetworkManager::Instance(); }

// Worked out from the account's experience points at each call, so it follows them without a
// stored copy.
int OwnRank() {
    GameProfile& profile = *GameProfile::Instance();
    return profile.rankDefinition.GetRankInfo(Account().userProfile.xp()).rank;
}

bool AllowsEditBet() {
    const auto& rules = Account().titleData.OnlineBattles;
    // Without the record typing is off, and the stake can only be stepped.
    return rules && rules->AllowEditBet;
}

/// A dialog with the header's and the right button's captions, whose close key is the right one.
Dialog& PushDialog(MenuManager& menus, std::string header, std::string title, std::string left,
                   std::string right) {
    // The caller gets the dialog back after it has been pushed and sets its button handlers then;
    // the help dialog sets none.
    Dialog& dialog = Dialog::Create();
    dialog.labelHeader->SetText(std::move(header));
    dialog.labelTitle->SetText(std::move(title));
    dialog.labelText->SetText({});
    dialog.labelButtonLeft->SetText(std::move(left));
    dialog.labelButtonRight->SetText(std::move(right));
    dialog.onCloseIsRight = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menus.PushMenu(&dialog);
    return dialog;
}

/// Two members, each with a record, and an opponent who is still there and whose team is one this
/// game can play against. The table keeps a member who has gone, so a host who left just as the
/// player joined would otherwise be paid for as an opponent and never meet anyone.
bool IsCompleteRoom(const NetworkManager& network) {
    const NetworkPlayer* opponent = network.opponentPlayer.get();
    return network.players.size() == kPlayersInABattle && network.localPlayer && opponent &&
           opponent->connectionState == NetworkPlayer::ConnectionState::Connected &&
           opponent->teamDefinition && GameProfile::Instance()->selectedTeam2;
}

}  // namespace

MenuOnlineMatch::MenuOnlineMatch() = default;
// Defined in this file, where match_maker.h is included, because destroying what matchMaker holds
// needs the complete type.
MenuOnlineMatch::~MenuOnlineMatch() = default;

void MenuOnlineMatch::OnCreate() {
    Menu::OnCreate();
    location = "OnlineMatch";
    menuHeader = FindMenu<MenuHeader>();
    // A popup that was assigned beforehand is kept; the lookup only fills a gap.
    if (!menuOutOfCoinsPopup) menuOutOfCoinsPopup = FindMenu<MenuOutOfCoinsPopup>();
    notificationsAllowed = NotificationType::Notification | NotificationType::Reward;
}

void MenuOnlineMatch::OnMenuOpening() {
    Menu::OnMenuOpening();
    // Each opening begins at the stake, so nothing of an earlier search carries over.
    ShowBetStep();
}

// The hidden stake panel is itself the state: this is true from FindPlayer until ShowBetStep, and
// so also after an opponent has been found.
bool MenuOnlineMatch::IsSearching() const { return !panelBet->GetNode().IsActiveSelf(); }

// The stake

void MenuOnlineMatch::ShowBetStep() {
    // Ends the last search before its flags are cleared; a room check or restart still waiting
    // could otherwise act while the player is choosing a stake.
    search_.reset();
    opponentFound_ = startRequested_ = restartPending_ = false;
    paymentInProgress = matchReady = false;
    const GameProfile& profile = *GameProfile::Instance();
    const PlayerAccountProfile& own = Account().userProfile;
    if (profile.selectedTeam1) playerNode->SetTeam(*profile.selectedTeam1);
    playerNode->SetPlayer(own.userDisplayName, OwnRank(), own.userProfilePicture,
                          own.userCountryCode);

    panelBet->GetNode().SetActive(true);
    playerNodeOpponent->GetNode().SetActive(false);
    panelVS->SetActive(false);
    panelInfo->Hide();
    panelTopPriceInfo->GetNode().SetActive(false);
    panelPriceInfo->GetNode().SetActive(false);
    labelXP->GetNode().SetActive(false);
    labelSmallHeader->SetText("PLACE YOUR BET");
    matchMaker.reset();

    panelBet->SetDefaultBet();
    buttonNext->GetNode().SetActive(true);
    buttonHelp->GetNode().SetActive(true);
    // OnOpponentFound locks this button, so a new round has to release it.
    buttonPrev->SetInteractable(true);
    audioSourceSearching->Stop();
    if (menuHeader) menuHeader->FadeInPanel(1);
    panelBet->SetEditable(AllowsEditBet());
    // The ticking count writes to labelSmallHeader as well and would replace "PLACE YOUR BET"
    // within a second.
    playerCount_.Cancel();
}

void MenuOnlineMatch::OnNextClicked() {
    GameEngineAudio::Instance()->Click(false);
    const int bet = panelBet->bet();
    // Without stakes in title data there is nothing to play for.
    if (bet <= 0) return;
    const int coins = Account().GetVirtualCurrencyBalance("CN");
    if (coins < bet) {
        if (!menuOutOfCoinsPopup) return;
        menuManager->PushMenu(menuOutOfCoinsPopup.Get());
        // Asks for the shortfall only: with 300 coins and a stake of 500 the popup is shown for
        // 200. Its callback leads on to the coins in menuItems.
        menuOutOfCoinsPopup->Show("CN", bet - coins, Guarded([this] {
                                      if (!menuManager->menuItems) return;
                                      menuManager->ShowMenu(menuManager->menuItems.Get());
                                      menuManager->menuItems->ShowCurrency("CN",
                                                                           "INSUFFICIENT COINS");
                                  }));
        return;
    }
    FindPlayer();
    panelTopPriceInfo->GetNode().SetActive(true);
    panelTopPriceInfo->SetPrice(bet);
}

void MenuOnlineMatch::OnHelpClicked() {
    GameEngineAudio::Instance()->Click(false);
    PushDialog(*menuManager, "ONLINE BATTLE MODE", kHelpText, {}, "GOT IT");
}

// The search

void MenuOnlineMatch::FindPlayer() {
    GameProfile& profile = *GameProfile::Instance();
    // Fixes the stake for this battle: payment and StartMatch read it from the profile and no
    // longer from the panel.
    profile.selectedBet = panelBet->bet();
    playerNode->SetBet(profile.selectedBet);

    panelBet->GetNode().SetActive(false);
    buttonNext->GetNode().SetActive(false);
    buttonHelp->GetNode().SetActive(false);
    if (menuHeader) menuHeader->FadeOutPanel(kSearchingHeaderAlpha);

    // Must be in place before Connect, because OnOpponentFound and PrepareStart set their timers
    // through it.
    search_.emplace();
    secondsSearching_ = 0;
    playerCount_.Cancel();
    // Called once at once, since the timer below first fires after a full interval.
    UpdatePlayerCount();
    playerCount_ = Every(
        kPlayerCountSeconds, kPlayerCountSeconds,
        [this] {
            ++secondsSearching_;
            UpdatePlayerCount();
            UpdateSearchNote();
        },
        TimeBase::Unscaled);

    const int xp = profile.GetXP(profile.selectedGameModeDefinition, nullptr, nullptr,
                                 profile.selectedTeam1, nullptr, 0);
    labelXP->SetText("+" + std::to_string(xp) + "XP");
    labelXP->GetNode().SetActive(true);

    // Registered before connecting, so that no report of the new connection is missed.
    Listen();
    Connect();
    panelVS->SetActive(true);
}

/// Until the service has counted, there is no number to show.
void MenuOnlineMatch::UpdatePlayerCount() {
    if (!Account().titleData.Network.ShowPlayerCount) return;
    const int online = Network().GetPlayersOnline();
    labelSmallHeader->SetText(online < 0 ? "FINDING OPPONENT"
                                         : "FINDING OPPONENT (" + std::to_string(online) +
                                               " PLAYERS ONLINE)");
}

void MenuOnlineMatch::UpdateSearchNote() {
    if (opponentFound_ || !playerNodeOpponent->lookingForOpponent) return;
    // Ticks 0 to 19 keep the first note; from the 20th on, the card says that nobody has come.
    if (secondsSearching_ < kLonelySearchSeconds) {
        playerNodeOpponent->SetSearchNote(kSearchNote);
        return;
    }
    // The count includes this player.
    const int online = Network().GetPlayersOnline();
    // A count of 0 or 1 means that nobody else is there. A negative one is not known yet and
    // allows only the weaker statement that nobody has joined.
    playerNodeOpponent->SetSearchNote(online >= 0 && online <= 1 ? kNobodyOnlineNote
                                                                 : kNobodyFoundNote);
}

void MenuOnlineMatch::Connect() {
    panelInfo->Show("CONNECTING...");
    // TRY AGAIN comes through here too, so whatever is left of the earlier connection is dropped
    // first. Its end may be reported late, which OnNetworkDisconnected allows for by asking
    // whether the line is up.
    Network().Disconnect();
    Network().Connect();
}

void MenuOnlineMatch::Listen() {
    // The flag makes repeated calls harmless: the listener is added once, however often a search
    // is started.
    if (std::exchange(listening_, true)) return;
    Network().AddListener(this);
}

void MenuOnlineMatch::StopListening() {
    // May be called when nobody listens, as OnMenuClosing does after StartGame has already stopped
    // it.
    if (!std::exchange(listening_, false)) return;
    Network().RemoveListener(this);
}

void MenuOnlineMatch::OnNetworkConnectedMaster() {
    Menu::OnNetworkConnectedMaster();
    // Without an account nobody can pay: the search waits at "CONNECTING...".
    if (!Account().IsUserLoggedIn() || opponentFound_) return;
    Network().Reset();
    // A living matchMaker marks a search under way, which goes on with its next rule. ShowBetStep
    // and a broken room both reset it, so the next connection takes the path below and begins with
    // the first rule.
    if (matchMaker) {
        // Back from a room that was hosted for its time: the next rule.
        matchMaker->Iterate();
        return;
    }
    panelInfo->Hide();
    playerNodeOpponent->GetNode().SetActive(true);
    playerNodeOpponent->SetLookingForOpponent();
    UpdateSearchNote();
    audioSourceSearching->Play();
    matchMaker = std::make_unique<MatchMaker>();
    matchMaker->Start();
}

void MenuOnlineMatch::OnNetworkRoomJoinRandomFailed(int errorCode) {
    Menu::OnNetworkRoomJoinRandomFailed(errorCode);
    // Other codes leave the search waiting.
    if (errorCode == kNoMatchFound && matchMaker) matchMaker->Iterate();
}

void MenuOnlineMatch::OnNetworkConnectFailed(DisconnectCause cause) {
    Menu::OnNetworkConnectFailed(cause);
    ShowConnectionDialog(cause);
}

void MenuOnlineMatch::ShowConnectionDialog(std::optional<DisconnectCause> cause) {
    panelInfo->Hide();
    // A failed connection may also report its end: one dialog asks.
    if (connectionDialog_) return;
    std::string title = "Your internet connection is slower than usual or not working.";
    // The red line is added only for a real cause; without one the general sentence stands alone.
    if (cause && *cause != DisconnectCause::None) {
        title += "\n<color=red>" + std::string(NameOf(*cause)) + "</color>";
    }
    Dialog& dialog =
        PushDialog(*menuManager, "NO INTERNET CONNECTION", std::move(title), "CANCEL", "TRY AGAIN");
    connectionDialog_ = dialog;
    // Trying again only reconnects. The stake, the seconds counted so far and an existing
    // matchMaker stay, so the search continues where it was.
    dialog.onRightButton = Guarded([this](Dialog&) { Connect(); });
    dialog.onLeftButton =
        Guarded([this](Dialog&) { menuManager->ShowMenu(menuManager->menuGameMode.Get()); });
}

// The opponent

void MenuOnlineMatch::OnNetworkPlayerJoined(NetworkPlayer& player) {
    Menu::OnNetworkPlayerJoined(player);
    const NetworkManager& network = Network();
    // A join may be reported before both members are known, so this waits until each side has its
    // record. The flag keeps a further report from starting a second room check.
    if (opponentFound_ || !network.localPlayer || !network.opponentPlayer) return;
    OnOpponentFound();
}

void MenuOnlineMatch::OnOpponentFound() {
    // From here on OnNetworkConnectedMaster and further joins are ignored, and a lost connection
    // is left to the room check.
    opponentFound_ = true;
    // OnFrame updates the matchMaker for as long as it exists, so it has to go before it can try
    // another rule and give up the room just found.
    matchMaker.reset();
    audioSourceSearching->Stop();
    if (audioClipOpponentFound)
        GameEngineAudio::Instance()->PlayOneShot(audioClipOpponentFound, true, 1);

    GameProfile& profile = *GameProfile::Instance();
    const NetworkPlayer& opponent = *Network().opponentPlayer;
    // The team can be missing here; IsCompleteRoom then turns the room down a second later, before
    // anything is paid.
    if (profile.selectedTeam2) playerNodeOpponent->SetTeam(*profile.selectedTeam2);
    playerNodeOpponent->SetPlayer(opponent.name, opponent.rank, opponent.spriteProfilePicture,
                                  opponent.location);
    playerNodeOpponent->SetBet(opponent.bet);
    DressOpponent();
    // No way back while the room is checked and the stake is paid. A broken room releases the
    // button again.
    buttonPrev->SetInteractable(false);
    profile.matchResults.SetRemotePlayer(opponent);
    search_->After(
        kRoomCheckSeconds, [this] { PrepareStart(); }, TimeBase::Unscaled);
}

/// The opponent plays in a second kit that stands apart from the one chosen here.
void MenuOnlineMatch::DressOpponent() const {
    const GameProfile& profile = *GameProfile::Instance();
    TeamDefinition* own = profile.selectedTeam1;
    TeamDefinition* other = profile.selectedTeam2;
    if (!own || !other) return;
    const auto& kits = own->materialDresses;
    const auto wears = [&](std::size_t index) {
        return index < kits.size() && kits[index] == own->selectedMaterialTeam1();
    };
    constexpr std::size_t kHome = 0, kAway = 1, kThird = 2, kYellow = 5;
    // Yellow is the usual choice and the third kit the way out. Against a team in its home kit the
    // opponent gets index 5; if that home kit counts as yellow, or the team wears index 5 itself,
    // the opponent gets index 2.
    std::size_t kit = wears(kYellow) ? kThird : kYellow;
    if ((wears(kHome) && own->yellowUsedForHome) || (wears(kAway) && own->yellowUsedForAway)) {
        kit = kThird;
    }
    // Teams may have fewer kits: with four of them index 5 does not exist, and the opponent keeps
    // the kit already selected.
    if (kit < other->materialDresses.size()) {
        other->SetSelectedMaterialTeam2(other->materialDresses[kit]);
    }
}

// Paying and starting

void MenuOnlineMatch::PrepareStart() {
    NetworkManager& network = Network();
    // The last check before coins are involved; from here back, a search can start over at no
    // cost.
    if (!IsCompleteRoom(network)) {
        // A room that lost a member, or whose opponent brought no team this game knows, before the
        // payment: start over from the first rule.
        network.Disconnect();
        opponentFound_ = false;
        // Takes over from opponentFound_ in keeping OnNetworkDisconnected quiet: the end of the
        // connection just closed may be reported during the pause and must not raise the
        // connection dialog.
        restartPending_ = true;
        buttonPrev->SetInteractable(true);
        search_->After(
            kRestartSeconds,
            [this] {
                // Cleared before connecting, so that a failure of the new connection is put to the
                // player again.
                restartPending_ = false;
                Network().Connect();
            },
            TimeBase::Unscaled);
        matchMaker.reset();
        return;
    }
    // Both flags are set before the two calls below, as either may answer first. A connection lost
    // from now on counts as a lost battle and no longer as a failed search.
    paymentInProgress = true;
    startRequested_ = true;
    panelPriceInfo->GetNode().SetActive(true);
    constexpr bool kShowCoins = true, kReduceMoney = true;
    panelPriceInfo->Pay(GameProfile::Instance()->selectedBet, menuHeader.Get(),
                        search_->Guarded([this] { OnPayFinished(); }), kShowCoins, kReduceMoney);
    const Owner& search = *search_;
    // The answers are bound to this search, because the screen may have closed or moved on before
    // the server replies.
    Account().StartMatch(
        GameProfile::Instance()->selectedBet, search.Guarded([this] { OnMatchReady(); }),
        search.Guarded([this](int) { OnMatchRefused(); }), nullptr,
        search.Guarded([this](const GameEnginePlayerAccountError&) { OnMatchFailed(); }));
}

void MenuOnlineMatch::OnMatchReady() {
    matchReady = true;
    // The connection may have broken while the answer was awaited. OnNetworkDisconnected leaves
    // that case open until the stake is settled, so it is decided here.
    if (!Network().IsConnected()) return LoseByDisconnect();
    // Does nothing while the payment is still shown; OnPayFinished then calls it again.
    StartGame();
}

void MenuOnlineMatch::OnMatchRefused() {
    HideSpinner();
    if (menuHeader) menuHeader->FadeInPanel(1);
    buttonPrev->GetNode().SetActive(true);
    // A refusal goes back one menu, while a failed request goes to the main menu and clears the
    // return target.
    menuManager->BackMenu();
}

void MenuOnlineMatch::OnMatchFailed() {
    HideSpinner();
    if (menuHeader) menuHeader->FadeInPanel(1);
    buttonPrev->GetNode().SetActive(true);
    GameProfile::Instance()->returnToMenuAfterGame.clear();
    menuManager->ShowMenu(menuManager->menuMain.Get());
}

void MenuOnlineMatch::OnPayFinished() {
    paymentInProgress = false;
    // The menu can close while the payment is still being shown.
    if (!IsOpen()) return;
    // Only shown if the server has yet to answer. StartGame then returns at its first test, and
    // OnMatchReady makes the call that counts.
    if (!matchReady) ShowSpinner("PREPARING...");
    StartGame();
}

void MenuOnlineMatch::StartGame() {
    if (!matchReady || paymentInProgress || !IsOpen() || !search_) return;
    const CoinMover* coins = panelPriceInfo->coinMover.Get();
    // Looks again every 0.2 seconds until the last coin has landed, so that loading does not cut
    // the movement short.
    if (coins && coins->IsActive()) {
        search_->After(
            kCoinsLandingSeconds, [this] { StartGame(); }, TimeBase::Unscaled);
        return;
    }
    // Used up here, so that another call, from a landing timer for instance, cannot start the
    // match twice.
    matchReady = false;
    ShowSpinner("LOADING...");
    GameProfile& profile = *GameProfile::Instance();
    profile.returnToMenuAfterGame = "MenuMatchResult";
    profile.gameSettingDifficultyLevel = kNormalDifficulty;
    profile.gameSettingMatchTime = 0;
    profile.selectedNumberOfPlayers = 1;
    NetworkManager& network = Network();
    // Paused before this menu stops listening, so that messages are held back while the scenes
    // change.
    network.PauseMessageQueue();
    // Also clears listening_, by which OnMenuClosing decides whether to disconnect. Without this,
    // closing the menu would cut the connection that the match is about to use.
    StopListening();
    network.SetBackgroundTimeOut(Account().titleData.Network.RealtimeBackgroundTimeout);
    menuManager->StartGame(this, kStadium, false);
}

/// Once the opponent has come and the stake is asked for, a broken connection loses the battle as
/// a give-up, which the result screen refunds while the opponent was still there. Before that the
/// player is asked to connect again, rather than left searching on a dead line.
void MenuOnlineMatch::OnNetworkDisconnected() {
    Menu::OnNetworkDisconnected();
    if (!IsOpen()) return;
    if (startRequested_) {
        // Until the server has answered it is not known whether the stake was taken.
        if (matchReady) LoseByDisconnect();
        return;
    }
    // A report of the connection that `Connect` has just replaced, or of a room given up on; with
    // the opponent there, the room check that follows decides.
    if (restartPending_ || opponentFound_ || Network().IsConnected()) return;
    // With the stake still being chosen no connection is needed, so its loss raises no dialog.
    if (IsSearching()) ShowConnectionDialog(Network().lastDisconnectCause);
}

void MenuOnlineMatch::LoseByDisconnect() {
    // Comes first, so that further reports of the same break cannot lead here again.
    StopListening();
    // Ends what the search still has waiting, such as the payment's finish, which would otherwise
    // go on to StartGame.
    search_.reset();
    matchReady = paymentInProgress = false;
    HideSpinner();
    GameProfile& profile = *GameProfile::Instance();
    const std::shared_ptr<NetworkPlayer>& opponent = Network().opponentPlayer;
    auto result = std::make_shared<MultiplayerResult>(MultiplayerResult::Reason::GiveUpLocal,
                                                      Network().localPlayer.get(), opponent.get(),
                                                      0, 0, false);
    result->refundableDisconnect =
        opponent && !opponent->leftGame &&
        opponent->connectionState == NetworkPlayer::ConnectionState::Connected &&
        Account().IsUserLoggedIn();
    // The result and the flags after it are filled in before the screen is opened, so that it
    // finds them complete.
    profile.multiplayerResult = std::move(result);
    profile.matchResults.didGiveUp = true;
    profile.returnToMenuAfterGame.clear();
    Network().disconnectedInGame = true;
    if (const Node* screen = MenuCanvas(*menuManager).FindChild("MenuMatchResult")) {
        menuManager->ShowMenu(screen->Get<Menu>());
    }
}

// Leaving

void MenuOnlineMatch::OnPrevClicked() {
    GameEngineAudio::Instance()->Click(false);
    // The button has two meanings: at the stake it leaves the screen, during a search it ends the
    // search and returns to the stake.
    if (!IsSearching()) {
        menuManager->BackMenu();
        return;
    }
    Network().Disconnect();
    StopListening();
    ShowBetStep();
}

void MenuOnlineMatch::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    // Needs no clean-up of its own: OnMenuClosing ends the connection, and OnMenuClosed ends the
    // search.
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

void MenuOnlineMatch::OnMenuClosing() {
    Menu::OnMenuClosing();
    // True only while the connection belongs to the search. After StartGame or LoseByDisconnect it
    // is false, and the connection is left as it is.
    if (listening_) Network().Disconnect();
    StopListening();
}

void MenuOnlineMatch::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Cancelled by itself, because this timer was made by the menu and not through search_, so
    // resetting the search does not stop it.
    playerCount_.Cancel();
    search_.reset();
    matchMaker.reset();
    audioSourceSearching->Stop();
}

void MenuOnlineMatch::OnFrame() {
    Menu::OnFrame();
    // There is a matchMaker only from the first connection until an opponent is found or the
    // search ends. It runs on unscaled time, like the other timers here, so a changed time scale
    // does not stretch the search.
    if (matchMaker) matchMaker->Update(Time::Delta(TimeBase::Unscaled));
}

}  // namespace dravelin
