/*
 * Builds the widgets of a division card and of the start panel, and attaches the component that
 * drives them to the outer node. The component's handles are filled here, so its setters can run
 * only afterwards.
 */
#include "data/screens/season_screen.h"
#include "data/screens/selection/selection_panels.h"

namespace dravelin {

using namespace theme;

PanelSeasonSelectSeasonNode& AddDivisionCard(Box parent) {
    const auto face = parent.Shape(SurfaceStyle(Tone::Sky, kCardRadius)).Named("DivisionCard");
    face->catchesPointer = true;
    auto& card = face.node().Add<PanelSeasonSelectSeasonNode>();
    const Area column = face.Column(0);
    card.imageDivisionLogo = AddSpotlit(column);
    const Area texts = column.Shape(CaptionStyle()).Height(84).Column(0);
    texts.Padded(Insets::Symmetric(kGap, kSmallGap));
    card.labelDivisionName = texts.Label({}, Type::Title).Centered().Verbatim().Grow();
    card.labelDivisionDetail = texts.Label({}, Type::Caption).Centered().Height(24);
    // Pinned to the face instead of added to the column, so the tag takes no space from the logo
    // or the texts.
    card.labelXP = face.Tag("", Tone::Gold).Pin(Align::TopRight, {96, 28}, Vec2(-12));
    return card;
}

Element<PanelSeasonStart> AddPanelSeasonStart(Box parent, Action onVideo) {
    const auto plate = parent.Panel().Named("PanelSeasonStart");
    auto& panel = plate.node().Add<PanelSeasonStart>();
    panel.imageTrophy = AddSpotlit(plate);

    // Shared by the info text and the lock row, so the foot keeps its height when UpdatePanel
    // swaps one for the other.
    constexpr float kFootHeight = 96;
    const auto info = plate.Label({}, Type::Lead).Centered().Height(kFootHeight);
    panel.panelStart = info;
    panel.labelStartInfo = info;

    const Area lock = plate.Row().Named("PanelVideo").Height(kFootHeight);
    panel.panelVideo = lock;
    lock.Icon(icon::kLock, kTouchSize).Tinted(kGold);
    lock.Label("WATCH VIDEOS TO UNLOCK THIS SEASON", Type::Lead).Grow();
    const auto video = lock.TextButton("VIDEO", Tone::Violet, std::move(onVideo), icon::kVideo);
    panel.buttonVideo = video.Named("ButtonVideo");
    // This is the button's own label, so UpdatePanel replaces "VIDEO" with the unlock text while
    // the season is locked.
    panel.labelVideo = video->label;
    return panel;
}

}  // namespace dravelin
