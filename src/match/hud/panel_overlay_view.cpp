/*
 * Builds the banner as two nested nodes. The outer one holds the component and its place on the
 * canvas; the body inside carries all that is drawn, and is what the clips move and fade. `Motion`
 * names the tracks, and `BuildPanelOverlay` binds each name to the value it drives, so the names
 * must agree in both.
 */
#include "match/hud/broadcast_style.h"
#include "match/hud/panel_overlay.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas_group.h"

namespace dravelin {
namespace {

using namespace broadcast;

// The ease stands on the second key and shapes the way towards it.
ClipTrack Move(const char* value, float from, float to, float start, float end, Ease ease) {
    return {{value, ChannelKind::Value}, {{start, Vec3(from)}, {end, Vec3(to), ease}}};
}

// The bar shoots in from the left and the tag follows it; both leave to the right.
StateMachineRef Motion() {
    // The tag starts to appear at 0.25 seconds, before the bar comes to rest at 0.4, and is full
    // at 0.5.
    const ClipRef show = MakeClip({.tracks = {Move("x", -420, 0, 0, 0.4f, Ease::Back),
                                              Move("alpha", 0, 1, 0, 0.15f, Ease::Linear),
                                              Move("tag", 0, 1, 0.25f, 0.5f, Ease::Out)}});
    // It has no track for the tag, which fades with the body as its child. Its 0.25 seconds must
    // stay under the second that `Close` waits before hiding the node.
    const ClipRef hide = MakeClip({.tracks = {Move("x", 0, 420, 0, 0.25f, Ease::In),
                                              Move("alpha", 1, 0, 0, 0.25f, Ease::In)}});
    return MakeStateMachine({.states = {{.name = PanelOverlay::kShowState, .clip = show},
                                        {.name = PanelOverlay::kHideState, .clip = hide}}});
}

}  // namespace

PanelOverlay& BuildPanelOverlay(Node& parent) {
    // The HUD's stack gives it its height on the screen.
    Node& node = AddRect(parent, "PanelOverlay").Pin(Align::Bottom, {600, 84}).GetNode();
    PanelOverlay& banner = node.Add<PanelOverlay>();
    // The stack writes the outer node's position and the clips write the body's. On a single
    // rectangle each would undo the other.
    UiRect& body = AddRect(node, "Body").Stretch();
    auto& group = body.GetNode().Add<CanvasGroup>();
    // Unseen until the show clip raises it.
    group.alpha = 0;

    // At 38 high and 37 down, the tag tucks 1 unit under the bar's lower edge.
    Node& tag = Bar(body.GetNode(), "Tag", kLime, Align::BottomLeft, {360, 38}, {96, -37});
    banner.labelTextSub = &Caption(tag, "", 25, kNight, Align::Left, Insets::Symmetric(32, 0));
    Node& bar = Bar(body.GetNode(), "Bar", kNight, Align::Left, {470, 84}, {102, 0});
    banner.labelTextMain = &Caption(bar, "", 58, kWhite, Align::Left, Insets::Symmetric(40, 0));
    Node& block = Bar(body.GetNode(), "Team", kWhite, Align::Left, {124, 84});
    banner.imageTeamLogo = &Crest(block, Align::Center, 68);
    Bar(body.GetNode(), "Stripe", kLime, Align::Right, {32, 84}, {-15, 0});
    Bar(body.GetNode(), "Stripe", kLime, Align::Right, {24, 84}, {-2, 0});

    banner.animator = &node.Add<Animator>(Motion());
    banner.animator->BindValue("x", body, [&body](float x) { body.SetAnchoredPosition({x, 0}); });
    banner.animator->BindValue(
        "alpha", group, [&group](float alpha) { group.alpha = alpha; }, 1);
    auto& tagGroup = tag.Add<CanvasGroup>();
    banner.animator->BindValue(
        "tag", tagGroup, [&tagGroup](float alpha) { tagGroup.alpha = alpha; }, 1);
    return banner;
}

}  // namespace dravelin
