#pragma once

namespace dravelin {

class GameEngineRewardPopup;
class MenuManager;
class Node;

/// The popups of rewards and offers, which the notifications over menus and the shop open.
void AddRewardMenus(Node& canvas);
/// Tells the menu manager of them.
void IntroduceRewardMenus(MenuManager& manager);

void BuildMenuRewardPopup(GameEngineRewardPopup& popup);

}  // namespace dravelin
