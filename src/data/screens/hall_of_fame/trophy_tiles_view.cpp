/*
 * Builds the widget trees of the two tiles. Each function puts the tile's component on the node of
 * a new plate, stores the handles of the parts in it and returns it without content, which the
 * component's own setters supply later. The parent's node tree holds the tile, so the returned
 * reference is valid while that node exists.
 */
#include "data/screens/hall_of_fame/trophy_tiles.h"

namespace dravelin {

using namespace theme;

TrophyOverviewNode& AddTrophyOverviewNode(Box parent) {
    const auto plate = parent.Plate(nullptr).Named("TrophyCategory");
    auto& tile = plate.node().Add<TrophyOverviewNode>();
    tile.button = plate;
    // The row of categories holds the focus for all of them.
    plate->navigation.mode = NavigationMode::None;
    // Whoever adds the tile has to set `onClicked` before the first click, since calling an empty
    // std::function throws.
    plate->onClick.Subscribe(tile, [&tile] { tile.onClicked(tile); });

    // The picture and the tally share the upper row in equal parts, with the name in a fixed 24
    // units below.
    const Area column = plate.Column(0).Padded(Insets::Symmetric(kSmallGap, 6));
    const Area row = column.Row(0).Grow();
    tile.imageTrophy = row.Art().Grow();
    tile.labelState = row.Label().Centered().Tinted(kGold).Grow();
    tile.labelTrophyName = column.Label({}, Type::Subheading).Centered().Height(24);
    return tile;
}

NodeTrophy& AddNodeTrophy(Box parent) {
    const auto plate = parent.Plate(nullptr).Named("NodeTrophy");
    auto& tile = plate.node().Add<NodeTrophy>();
    const Area row = plate.Row(kSmallGap).Padded(Insets::All(kSmallGap));

    // The stage and the text share the free width 4 to 5: of 225 units the stage gets 100 and the
    // text 125.
    const auto stage = row.Shape({}).Grow(4);
    tile.panelTrophy = stage;
    tile.imageTrophy = stage.Art().Stretch(Insets::All(2));
    // The lock sits in the middle and the two badges in the lower corners, so all three can show
    // at once over the picture.
    tile.imageLocked = stage.Icon(icon::kLock).Pin(Align::Center, Vec2(32));
    tile.imageDivision = stage.Art().Pin(Align::BottomLeft, Vec2(32), {2, 2});
    tile.imageTeam = stage.Art().Pin(Align::BottomRight, Vec2(32), {-2, 2});

    const Area info = row.Column(2).Grow(5);
    const auto name = info.Label({}, Type::Subheading).Verbatim().Height(48);
    // The style is copied, changed and set again, so that just wrapping differs from the
    // subheading's style. The label's 48 units leave room for a second line.
    TextStyle wrapping = name->Style();
    wrapping.wrap = true;
    name->SetStyle(wrapping);
    tile.labelName = name;
    tile.labelDescription = info.Label({}, Type::Note).Aligned(Align::TopLeft).Verbatim().Grow();
    tile.prize = info.Amount(Type::Strong).Height(26);
    return tile;
}

}  // namespace dravelin
