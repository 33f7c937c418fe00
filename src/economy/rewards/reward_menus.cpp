/*
 * Builds the reward and offer popups on a canvas and hands them to the menu manager.
 */
#include "economy/rewards/reward_menus.h"

#include "economy/offers/menu_offer_popup.h"
#include "economy/rewards/menu_reward_popup.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void AddRewardMenus(Node& canvas) {
    BuildMenuRewardPopup(AddMenu<MenuRewardPopup>(canvas, "MenuRewardPopup", MenuMotion::Popup));
    BuildMenuOfferPopup(AddMenu<MenuOfferPopup>(canvas, "MenuOfferPopup", MenuMotion::Popup));
}

// Run this after AddRewardMenus, since FindMenu looks up the menus added there.
void IntroduceRewardMenus(MenuManager& manager) {
    manager.menuRewardPopup = FindMenu<MenuRewardPopup>();
    manager.menuOfferPopup = FindMenu<MenuOfferPopup>();
}

}  // namespace dravelin
