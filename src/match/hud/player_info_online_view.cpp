#include "match/hud/broadcast_style.h"
#include "match/hud/player_info_online.h"
#include "menus/widgets/rank_status.h"
#include "ui/theme/art.h"

namespace dravelin {
namespace {

using namespace broadcast;

/// The two boxes share the top band with the score bar, which ends at x = 396 in an online match
/// (no clock), and leave room at the right for the pause button.
constexpr Vec2 kBoxSize{308, 44};
constexpr float kTop = -20;
constexpr float kLeftX = 412;
constexpr float kRightX = -96;

SpeechBubble& AddSpeechBubble(Node& box) {
    Node& node = Bar(box, "SpeechBubble", kWhite, Align::Bottom, {196, 32}, {-8, -38});
    SpeechBubble& bubble = node.Add<SpeechBubble>();
    bubble.text = &Caption(node, "", 19, kNight);
    return bubble;
}

}  // namespace

PlayerInfoOnline& BuildPlayerInfoOnline(Node& parent, Align corner) {
    const bool left = corner == Align::TopLeft;
    Node& box = Bar(parent, left ? "PlayerInfoLeft" : "PlayerInfoRight", kNight, corner, kBoxSize,
                    {left ? kLeftX : kRightX, kTop});
    PlayerInfoOnline& info = box.Add<PlayerInfoOnline>();
    info.imagePlayerProfile =
        &Art(box, "Picture", theme::picture::kPlayer, Align::Left, {36, 36}, {14, 0});
    info.labelName = &Caption(box, "", 19, kWhite, Align::Left, {56, 1, 112, 21});
    info.imageCountry = &Art(box, "Country", "", Align::BottomLeft, {24, 16}, {56, 4});
    info.labelBet = &Caption(box, "", 16, kGold, Align::Left, {84, 23, 112, 1});
    info.rankStatus =
        &BuildRankStatus(AddRect(box, "Rank").Pin(Align::Right, {36, 36}, {-72, 0}).GetNode());
    info.rankStatus->fontBig = 18;
    info.rankStatus->fontSmall = 15;
    info.labelTime = &Figure(Bar(box, "Clock", kWhite, Align::Right, {68, 44}), 24, kNight);
    info.speechBubble = &AddSpeechBubble(box);
    return info;
}

}  // namespace dravelin
