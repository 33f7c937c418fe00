/*
 * Fills the box of one participant from a network player, from this device's account when given
 * null, or as offline when nobody is logged in.
 */
#include "match/hud/player_info_online.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/helpers/numbers.h"
#include "menus/widgets/rank_status.h"
#include "online/network_player.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"

namespace dravelin {
namespace {

// Shared by both known cases; the rank is left to the caller, since each case gets it in another
// way.
void ShowPlayer(PlayerInfoOnline& box, const std::string& name, const TextureRef& picture,
                const std::string& country, int bet) {
    const TextureRef flag = GameProfile::Instance()->countryFlags.GetFlagForCountryCode(country);
    box.labelName->SetText(name);
    // Without a picture the box keeps the one it already shows.
    if (picture) box.imagePlayerProfile->SetTexture(picture);
    box.imageCountry->SetTexture(flag);
    // An unknown country gives no flag, and the image is hidden so that no empty patch is left.
    box.imageCountry->GetNode().SetActive(flag != nullptr);
    box.labelBet->SetText(GroupedByThousands(bet));
    // An earlier offline showing may have hidden the details.
    box.panelDetails->SetActive(true);
}

}  // namespace

void PlayerInfoOnline::SetPlayerDetails(const NetworkPlayer* networkPlayer) {
    GameProfile& profile = *GameProfile::Instance();
    const PlayerAccount& account = *PlayerAccount::Instance();
    if (networkPlayer) {
        ShowPlayer(*this, networkPlayer->name, networkPlayer->spriteProfilePicture,
                   networkPlayer->location, networkPlayer->bet);
        rankStatus->SetRank(networkPlayer->rank);
    } else if (account.IsUserLoggedIn()) {
        const PlayerAccountProfile& user = account.userProfile;
        ShowPlayer(*this, user.userDisplayName, user.userProfilePicture, user.userCountryCode,
                   profile.selectedBet);
        rankStatus->SetRank(profile.rankDefinition.GetRankInfo(user.xp()));
    } else {
        labelName->SetText("OFFLINE");
        rankStatus->SetRank();
        imageCountry->GetNode().SetActive(false);
        // Takes the stake with it, so the old number need not be cleared.
        panelDetails->SetActive(false);
    }
    labelTime->SetText("00:00");
}

}  // namespace dravelin
