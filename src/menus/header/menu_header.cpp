#include "menus/header/menu_header.h"

#include "ui/theme/theme.h"

namespace dravelin {

void MenuHeader::UpdateHeader() {}
void MenuHeader::OnMenuOpen() {}
void MenuHeader::OnMenuClose() {}
void MenuHeader::ShowPanel() {}
void MenuHeader::HidePanel(float) {}
void MenuHeader::FadeOutPanel(float) {}
void MenuHeader::FadeInPanel(float) {}
void MenuHeader::SetCoinsLabel(int coins) { labelCoins->SetText(std::to_string(coins)); }
void MenuHeader::SetCashLabel(int cash) { labelCash->SetText(std::to_string(cash)); }
void MenuHeader::UpdateUserData() {}
void MenuHeader::UpdateXP() {}
void MenuHeader::UpdateAvailability() {}
void MenuHeader::AnimateAddMessageCenter() {}

MenuHeader& AddMenuHeader(Node& canvas) {
    const auto bar = theme::Box(canvas).Row().Named("MenuHeader");
    bar.Dock(Align::Top, theme::kHeaderHeight).Aligned(Align::Right);
    MenuHeader& header = bar.node().Add<MenuHeader>();
    header.labelUserName = bar.Label();
    header.imageCoins = bar.Icon(theme::picture::kCoin);
    header.labelCoins = bar.Label().Width(100);
    header.imageCash = bar.Icon(theme::picture::kCash);
    header.labelCash = bar.Label().Width(100);
    return header;
}

}  // namespace dravelin
