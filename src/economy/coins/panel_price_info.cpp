/*
 * Runs a price label, and if wanted the header's balance, through a count of three seconds with
 * coins flying alongside. `PayOut` and `Pay` choose the direction, then `BeginCount` notes the
 * starting balance. From there `OnFrame` lowers `priceLeft_`, from which `ShowCount` works out
 * both numbers, until zero stops the coins and runs the callback.
 */
#include "economy/coins/panel_price_info.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "economy/events/event_collection.h"
#include "framework/helpers/numbers.h"
#include "menus/header/menu_header.h"
#include "platform/canvas/graphics/image.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {
namespace {

// Coins fly between the coin pictures beside the two amounts, so that both numbers stay legible
// while they count.
Node* CoinLabelOf(const MenuHeader* header) {
    // A null result makes `Spawn` keep the end it had before; if it never had one, the mover
    // resets on its next frame and no coins fly.
    if (!header) return nullptr;
    if (header->imageCoins) return &header->imageCoins->GetNode();
    return header->labelCoins ? &header->labelCoins->GetNode() : nullptr;
}

Node& CoinEndOf(const PanelPriceInfo& panel) {
    return panel.imageCoin ? panel.imageCoin->GetNode() : panel.labelPrice->GetNode();
}

// An unknown id clears both logo and name, so the previous team does not linger.
void ShowTeam(const std::string& uniqueID, GameEngineSpriteResource& logo, Text& name) {
    const TeamDefinition* team = TeamManager::Instance()->GetTeamByUniqueId(uniqueID);
    logo.SetSpritePath(team ? team->logoDefaultPath : "");
    name.SetText(team ? team->nameTeam() : "");
}

}  // namespace

void PanelPriceInfo::OnCreate() {
    if (coinMover) coinMover->Reset();
}

void PanelPriceInfo::SetPrice(int coins) {
    price = coins;
    labelPrice->SetText(GroupedByThousands(coins));
    payoutEnabled_ = false;
    if (coinMover) coinMover->Stop();
}

void PanelPriceInfo::SetPrice(const GameModeDefinition* mode, const EventConfiguration* event,
                              const DivisionDefinition* division, const TeamDefinition* teamHome,
                              const TeamDefinition* teamAway, int difficulty, bool refund) {
    SetPrice(GameProfile::Instance()->GetPrize(mode, event, division, teamHome, teamAway,
                                               difficulty, refund));
}

void PanelPriceInfo::PayOut(MenuHeader* menuHeader, std::function<void()> onPayoutFinished) {
    // Uses the price set beforehand. At 0 the callback runs inside this call, with `IsBusy`
    // already false.
    if (price == 0) {
        payoutEnabled_ = false;
        if (onPayoutFinished) onPayoutFinished();
        return;
    }
    payout_ = true;
    if (coinMover) coinMover->Spawn(&CoinEndOf(*this), CoinLabelOf(menuHeader));
    BeginCount(menuHeader, std::move(onPayoutFinished));
}

void PanelPriceInfo::Pay(int coins, MenuHeader* menuHeader, std::function<void()> onPayoutFinished,
                         bool showCoins, bool reduceMoney) {
    // Unlike `PayOut`, a price of 0 has no shortcut here and finishes on the next `OnFrame`.
    price = coins;
    payout_ = false;
    reduceMoney_ = reduceMoney;
    if (coinMover && showCoins) coinMover->Spawn(CoinLabelOf(menuHeader), &CoinEndOf(*this));
    BeginCount(menuHeader, std::move(onPayoutFinished));
}

void PanelPriceInfo::BeginCount(MenuHeader* menuHeader, std::function<void()> onPayoutFinished) {
    menuHeader_ = menuHeader;
    onPayoutFinished_ = std::move(onPayoutFinished);
    priceLeft_ = price;
    // The header counts from this figure, so a change to the account during the count does not
    // make its label jump.
    initialCoins_ = PlayerAccount::Instance()->userProfile.coins();
    payoutEnabled_ = true;
}

void PanelPriceInfo::OnFrame() {
    if (!payoutEnabled_) return;
    // A price of 900 falls by 300 a second. The clamp makes the last step land on exactly 0,
    // whatever the frame length.
    priceLeft_ = std::max(0.0, priceLeft_ - double{Time::Delta()} * price / kCountSeconds);
    ShowCount();
    if (priceLeft_ > 0) return;

    payoutEnabled_ = false;
    if (coinMover) coinMover->Stop();
    // The callback is moved out and the busy flag cleared first, so it may start another count on
    // this panel without that being undone here.
    if (const auto finished = std::exchange(onPayoutFinished_, {})) finished();
}

void PanelPriceInfo::ShowCount() const {
    // With a price of 900, 600 left and a starting balance of 1000, `PayOut` shows 600 and 1300,
    // `Pay` shows 300 and, if it reduces money, 700.
    const int left = static_cast<int>(priceLeft_);
    labelPrice->SetText(GroupedByThousands(payout_ ? left : price - left));
    if (!menuHeader_ || !(payout_ || reduceMoney_)) return;
    const double moved = price - priceLeft_;
    // The sum is made in double, so it cannot overflow an int before it is saturated.
    menuHeader_->SetCoinsLabel(SaturatedInt(initialCoins_ + (payout_ ? moved : -moved)));
}

void PanelDailyGame::SetEventConfiguration(const EventConfiguration& configuration) {
    ShowTeam(configuration.TeamHome, *imageTeamHome, *labelTeamHome);
    ShowTeam(configuration.TeamAway, *imageTeamAway, *labelTeamAway);
    panelPriceInfoFee->SetPrice(configuration.Fee);
    panelPriceInfoPrize->SetPrice(configuration.Prize);
}

}  // namespace dravelin
