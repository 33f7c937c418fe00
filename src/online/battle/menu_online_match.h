#pragma once

#include <memory>
#include <optional>

#include "economy/coins/panel_price_info.h"
#include "ui/menu/autoplay_steps.h"
#include "ui/menu/menu.h"

namespace dravelin {

class AudioSource;
class Dialog;
class GameEngineOutOfCoinsPopup;
class MatchMaker;
class PanelBet;
class PanelInfo;
class PanelPlayerNode;

/// The way into an online battle: the player places a stake, the screen finds an opponent through
/// the match-maker, both sides pay the stake and the stadium loads.
class MenuOnlineMatch : public Menu {
public:
    Handle<Button> buttonPrev;
    Handle<Text> labelSmallHeader, labelXP;
    Handle<PanelInfo> panelInfo;
    Handle<PanelPlayerNode> playerNode, playerNodeOpponent;
    Handle<Node> panelPlayers;
    /// Loops while the search runs.
    Handle<AudioSource> audioSourceSearching;
    AudioClipRef audioClipOpponentFound;
    /// Only while searching.
    std::unique_ptr<MatchMaker> matchMaker;
    Handle<PanelBet> panelBet;
    Handle<Node> panelVS;
    Handle<Button> buttonNext, buttonHelp;
    Handle<GameEngineOutOfCoinsPopup> menuOutOfCoinsPopup;
    /// The stake, as it is paid, and the stake over the players while searching.
    Handle<PanelPriceInfo> panelPriceInfo, panelTopPriceInfo;

    /// The stake is being counted out of the balance.
    bool paymentInProgress = false;
    /// The server has taken the stake.
    bool matchReady = false;

    void OnNextClicked();
    void OnPrevClicked();
    void OnHomeClicked();
    /// Automatic test mode: leaves now and then.
    void UpdateAutoplay() override {
        if (AutoplayLeavesNow()) OnHomeClicked();
    }

    void OnHelpClicked();
    /// The stake step, as the screen opens and when the search is abandoned.
    void ShowBetStep();
    bool IsSearching() const;

    MenuOnlineMatch();
    ~MenuOnlineMatch() override;
    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuClosing() override;
    void OnMenuClosed() override;
    void OnFrame() override;

    // What the network manager reports
    void OnNetworkConnectedMaster() override;
    void OnNetworkRoomJoinRandomFailed(int errorCode) override;
    void OnNetworkConnectFailed(DisconnectCause cause) override;
    void OnNetworkDisconnected() override;
    void OnNetworkPlayerJoined(NetworkPlayer& player) override;

private:
    void FindPlayer();
    void UpdatePlayerCount();
    /// What the opponent's card says while it waits.
    void UpdateSearchNote();
    void Connect();
    void Listen();
    void StopListening();
    void ShowConnectionDialog(std::optional<DisconnectCause> cause);
    void OnOpponentFound();
    void DressOpponent() const;
    void PrepareStart();
    void OnMatchReady();
    void OnMatchRefused();
    void OnMatchFailed();
    void OnPayFinished();
    void StartGame();
    void LoseByDisconnect();

    bool listening_ = false;
    bool opponentFound_ = false;
    /// Between the opponent's arrival and the stadium: a lost connection ends the battle.
    bool startRequested_ = false;
    /// A room that lost a member was left; the search starts over in a moment.
    bool restartPending_ = false;
    Handle<Dialog> connectionDialog_;
    Ticket playerCount_;
    /// Whole seconds since the search began.
    int secondsSearching_ = 0;
    /// Owns the delays and answers of one search, so that none of them reaches into the next.
    std::optional<Owner> search_;
};

void BuildMenuOnlineMatch(MenuOnlineMatch& menu);

}  // namespace dravelin
