#include "economy/newsfeed/more_games.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kBadgeHeight = 44;
/// The store badges' pictures: their width and their corners, for each unit of their height.
constexpr float kBadgeAspect = 240.0f / 72;
constexpr float kBadgeRadius = 14.0f / 72;

PlatformSpecificString Address(std::string android) {
    PlatformSpecificString address;
    address.android = std::move(android);
    return address;
}

/// The store's badge, which a finger taps as it taps the card. A controller has the card for it,
/// so that a game is one stop.
Element<Image> AddStoreBadge(Box room, GameEngineMoreGamesEntry& entry) {
    const auto badge = room.Art("moregames/get_android")
                           .Pin(Align::Center, {kBadgeHeight * kBadgeAspect, kBadgeHeight});
    auto& button = badge.node().Add<Button>();
    button.onClick.Subscribe(button, [&entry] { entry.OnClick(); });
    Dress(button, *badge, kBadgeHeight * kBadgeRadius);
    button.navigation.mode = NavigationMode::None;
    return badge;
}

/// A column of cells.
void BuildPage(Node& node) { Box(node).Grid(1).Named("Cells").Stretch(); }

void BuildEntry(Node& node) {
    auto& entry = node.Add<GameEngineMoreGamesEntry>();
    const Box cell(node);
    const auto column = cell.Column(kSmallGap).Stretch();
    const auto card =
        column.Card({.art = picture::kBall, .tone = Tone::Sky}, [&entry] { entry.OnClick(); })
            .Grow();
    entry.imagePreview = card->picture;
    entry.labelDescription = card->title;
    const auto foot = column.Row(kSmallGap).Height(kBadgeHeight);
    entry.imageGet = AddStoreBadge(foot.Stack().Grow(), entry);
    const auto trailer =
        foot.TextButton(
                "TRAILER", Tone::Coral, [&entry] { entry.OnPlayVideoClicked(); }, icon::kVideo)
            .Height(kBadgeHeight);
    entry.imagePlayVideo = trailer.node();
}

}  // namespace

std::vector<GameEngineMoreGamesDefinition> MakersOtherGames() {
    return {
        {"Tennis Smash", 40, Address("https://store.dravelin.invalid/apps/tennis-smash"),
         Address("https://video.dravelin.invalid/tennis-smash"), "Stick figures at the net.",
         "moregames/tennis_smash"},
        {"Rally Cross", 30, Address("https://store.dravelin.invalid/apps/rally-cross"),
         Address("https://video.dravelin.invalid/rally-cross"), "Mud, jumps and handbrakes.",
         "moregames/rally_cross"},
        {"Keeper Heroes",
         20,
         Address("https://store.dravelin.invalid/apps/keeper-heroes"),
         {},
         "Save every shot.",
         "moregames/keeper_heroes"},
        {"Basket Blitz", 10, Address("https://store.dravelin.invalid/apps/basket-blitz"),
         Address("https://video.dravelin.invalid/basket-blitz"), "Three points or nothing.",
         "moregames/basket_blitz"},
        {"Golf Drive", 8, Address("https://store.dravelin.invalid/apps/golf-drive"),
         Address("https://video.dravelin.invalid/golf-drive"), "One swing to the flag.",
         "moregames/golf_drive"},
        {"Hockey Rush",
         6,
         Address("https://store.dravelin.invalid/apps/hockey-rush"),
         {},
         "Fast skates, hard pucks.",
         "moregames/hockey_rush"},
    };
}

void BuildMoreGamesMenu(GameEngineMoreGamesMenu& menu) {
    menu.audioSource = menu.GetNode().Add<AudioSource>(LoadAudioClip("ui/Click"));
    // It comes over the title screen, and hides it.
    AddBackdrop(menu.GetNode());
    const Page page(menu, "MORE GAMES", {.underHeader = false});
    page.Back([&menu] { menu.OnCloseClicked(); });

    // A landscape screen shows three columns of two, each a third of the area wide and half of it
    // high; more games turn by columns.
    const auto grid = page.Carousel(3, Box::Arrows::Yes);
    menu.scrollRect = grid;
    menu.entriesList = grid.Content().node();
    menu.sourcePage = BuildPage;
    menu.sourceEntry = BuildEntry;

    const auto footer = page.Footer();
    footer.Secondary(
        "TRAILERS", [&menu] { menu.OnTrailersClicked(); }, icon::kVideo);
    footer.Secondary(
        "FOLLOW US", [&menu] { menu.OnFacebookClicked(); }, icon::kShare);
    footer.Spacer();
    footer.Primary(
        "DONE", [&menu] { menu.OnCloseClicked(); }, icon::kCheck);
}

}  // namespace dravelin
