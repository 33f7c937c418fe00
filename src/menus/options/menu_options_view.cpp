#include "menus/options/menu_options.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kSettingsWidth = 720;
constexpr float kChoiceWidth = 150;

}  // namespace

void BuildMenuOptions(MenuOptions& menu) {
    menu.colorActiveSettingsButton = ChoiceButton::kChosen;
    menu.colorInactiveSettingsButton = ChoiceButton::kNotChosen;

    const Page page(menu, "SETTINGS");
    page.Back([&menu] { menu.OnBackClicked(); });
    page.Home([&menu] { menu.OnHomeClicked(); });

    const auto middle = page.Column().Grow().Centered();
    middle.Spacer();
    const auto settings = middle.Panel().Width(kSettingsWidth);
    const auto heading = settings.Row(kSmallGap).Height(40);
    heading.Icon(icon::kSettings, 28).Tinted(kSky);
    heading.Label("GAME SETTINGS", Type::Heading).Grow();

    const auto graphics = settings.Row("GRAPHICS");
    menu.imageQualityLow =
        graphics.Choice("LOW", [&menu] { menu.OnQualityChanged(0); }).Width(kChoiceWidth);
    menu.imageQualityMedium =
        graphics.Choice("MEDIUM", [&menu] { menu.OnQualityChanged(1); }).Width(kChoiceWidth);
    menu.imageQualityHigh =
        graphics.Choice("HIGH", [&menu] { menu.OnQualityChanged(2); }).Width(kChoiceWidth);
    settings.Label("Lower quality draws faster on older devices and saves battery.", Type::Note);

    const auto sound = settings.Row("SOUND");
    menu.imageSoundOn =
        sound.Choice("ON", [&menu] { menu.OnAudioChanged(true); }).Width(kChoiceWidth).FocusFirst();
    menu.imageSoundOff =
        sound.Choice("OFF", [&menu] { menu.OnAudioChanged(false); }).Width(kChoiceWidth);
    settings.Label("Music, crowd and every sound of the game.", Type::Note);
    middle.Spacer();

    page.Footer().Primary(
        "DONE", [&menu] { menu.OnBackClicked(); }, icon::kCheck);
}

}  // namespace dravelin
