/*
 * Lays the offer popup out on a theme window and stores the nodes, labels and buttons it makes in
 * the popup's handles. Clicks run the other way, through lambdas that hold the popup by reference,
 * so the popup has to outlive these controls.
 */
#include "economy/offers/menu_offer_popup.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr Vec2 kPopupSize{720, 0};
/// The offer's picture is twice as wide as high.
constexpr float kPictureHeight = 336;
constexpr Vec2 kTimeSize{240, 44};
constexpr Vec2 kButtonSize{220, 56};

}  // namespace

void BuildMenuOfferPopup(GameEngineMenuOfferPopup& popup) {
    popup.dontShowNewsFeed = true;
    const Popup window(popup, "SPECIAL OFFER", kPopupSize, Tone::Coral);
    // The cancel key is tied to the window's close button, so it takes the same way out as LATER:
    // OnBackClicked.
    BindKey(*window.Close([&popup] { popup.OnBackClicked(); }), "UICancel");

    const auto stage = window.Stack().Height(kPictureHeight);
    popup.imageOffer = stage.Art().Stretch();
    // The catalog places these two over the picture when the offer is shown.
    const auto time = stage.Pill().Pin(Align::BottomLeft, kTimeSize);
    popup.panelTime = time.node();
    // Starts empty, like the action's caption below, since both texts depend on the offer shown.
    popup.labelTime = time.Label({}, Type::Strong).Centered().Grow();
    const auto action = stage
                            .Primary(
                                "", [&popup] { popup.OnActionClicked(); }, icon::kGift)
                            .Pin(Align::BottomRight, kButtonSize)
                            .FocusFirst();
    popup.panelButton = action.node();
    popup.labelButton = action->label;

    const auto footer = window.Footer();
    popup.buttonPrev = footer.IconButton(icon::kBack, [&popup] { popup.OnPrevOfferClicked(); });
    footer.Secondary("LATER", [&popup] { popup.OnBackClicked(); }).Width(200);
    popup.buttonNext = footer.IconButton(icon::kForward, [&popup] { popup.OnNextOfferClicked(); });
}

}  // namespace dravelin
