#pragma once

#include <functional>
#include <string>

#include "economy/coins/coin_mover.h"
#include "ui/theme/box.h"

namespace dravelin {

class DivisionDefinition;
class GameEngineSpriteResource;
class GameModeDefinition;
class MenuHeader;
class TeamDefinition;
struct EventConfiguration;

/// A fee or a prize in coins, which can be counted out of the header's balance or into it. Only the
/// labels change: the account's balance is the server's matter.
class PanelPriceInfo : public Component {
public:
    static constexpr float kCountSeconds = 3;

    Handle<Text> labelText, labelPrice;
    /// The coin beside the amount, where flying coins take off and land so that they never hide
    /// the amount. Optional: without it they use the amount's label.
    Handle<Image> imageCoin;
    /// Optional.
    Handle<CoinMover> coinMover;
    int price = 0;

    /// Also ends a count, without its callback.
    void SetPrice(int coins);
    /// The prize that `GameProfile::GetPrize` gives.
    void SetPrice(const GameModeDefinition* mode, const EventConfiguration* event,
                  const DivisionDefinition* division, const TeamDefinition* teamHome,
                  const TeamDefinition* teamAway, int difficulty, bool refund);

    // Counting. The header may be null, and the callback empty.

    /// Counts the price down and the balance up. A price of 0 finishes at once.
    void PayOut(MenuHeader* menuHeader, std::function<void()> onPayoutFinished);
    /// Counts up to `coins`, and with `reduceMoney` the balance down.
    void Pay(int coins, MenuHeader* menuHeader, std::function<void()> onPayoutFinished,
             bool showCoins, bool reduceMoney);
    bool IsBusy() const { return payoutEnabled_; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void BeginCount(MenuHeader* menuHeader, std::function<void()> onPayoutFinished);
    void ShowCount() const;

    double priceLeft_ = 0;
    int initialCoins_ = 0;
    bool payoutEnabled_ = false;
    bool payout_ = false;
    bool reduceMoney_ = false;
    Handle<MenuHeader> menuHeader_;
    std::function<void()> onPayoutFinished_;
};

class PanelFeePrizeInfo : public Component {
public:
    Handle<PanelPriceInfo> panelFeeInfo, panelPrizeInfo;
};

/// The teams, the fee and the prize of a daily game.
class PanelDailyGame : public Component {
public:
    Handle<GameEngineSpriteResource> imageTeamHome, imageTeamAway;
    Handle<Text> labelTeamHome, labelTeamAway;
    Handle<PanelPriceInfo> panelPriceInfoFee, panelPriceInfoPrize;

    void SetEventConfiguration(const EventConfiguration& configuration);
};

/// Whether a price panel gets a coin mover, as one needs that is ever paid with coins in sight.
enum class FlyingCoins { No, Yes };

/// A pill with a caption, a coin and the amount.
theme::Element<PanelPriceInfo> AddPanelPriceInfo(theme::Box parent, std::string caption,
                                                 FlyingCoins coins = FlyingCoins::Yes,
                                                 theme::Type type = theme::Type::Number);
/// A row of the two pills. The fee has flying coins.
theme::Element<PanelFeePrizeInfo> AddPanelFeePrizeInfo(theme::Box parent);
/// A column: a line for each team, its crest before its name, above fee and prize.
theme::Element<PanelDailyGame> AddPanelDailyGame(theme::Box parent);

}  // namespace dravelin
