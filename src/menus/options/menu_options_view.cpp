#include "menus/options/menu_options.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kChoiceHeight = 64;
constexpr float kHeadingHeight = 40;
/// The setting's picture, in the middle of whatever room its card leaves it.
constexpr float kPictureSize = 160;

/// A card that fills its share of the page: the setting's name, its picture in the room that is
/// left, the row of choices and a line on what the setting does. Answers the row of choices.
Area AddSettingCard(Box body, std::string name, std::string_view art, std::string note) {
    const auto card = body.Panel().Named("Card " + name).Grow();
    card.Label(std::move(name), Type::Heading).Centered().Height(kHeadingHeight);
    card.Stack().Named("Picture").Grow().Art(art).Tinted(kSky).Pin(Align::Center,
                                                                   Vec2(kPictureSize));
    const auto choices = card.Row(kGap).Height(kChoiceHeight);
    card.Label(std::move(note), Type::Note).Centered();
    return choices;
}

}  // namespace

void BuildMenuOptions(MenuOptions& menu) {
    menu.colorActiveSettingsButton = ChoiceButton::kChosen;
    menu.colorInactiveSettingsButton = ChoiceButton::kNotChosen;

    const Page page(menu, "SETTINGS");
    page.Back([&menu] { menu.OnBackClicked(); });
    page.Home([&menu] { menu.OnHomeClicked(); });

    const auto body = page.Row(kGap).Grow();
    const auto graphics =
        AddSettingCard(body, "GRAPHICS", icon::kCamera,
                       "Lower quality draws faster on older devices and saves battery.");
    menu.imageQualityLow = graphics.Choice("LOW", [&menu] { menu.OnQualityChanged(0); }).Grow();
    menu.imageQualityMedium =
        graphics.Choice("MEDIUM", [&menu] { menu.OnQualityChanged(1); }).Grow();
    menu.imageQualityHigh = graphics.Choice("HIGH", [&menu] { menu.OnQualityChanged(2); }).Grow();

    const auto sound =
        AddSettingCard(body, "SOUND", icon::kSound, "Music, crowd and every sound of the game.");
    menu.imageSoundOn =
        sound.Choice("ON", [&menu] { menu.OnAudioChanged(true); }).Grow().FocusFirst();
    menu.imageSoundOff = sound.Choice("OFF", [&menu] { menu.OnAudioChanged(false); }).Grow();

    page.Footer().Primary(
        "DONE", [&menu] { menu.OnBackClicked(); }, icon::kCheck);
}

}  // namespace dravelin
