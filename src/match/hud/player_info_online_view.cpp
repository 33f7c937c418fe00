#include "match/hud/broadcast_style.h"
#include "match/hud/player_info_online.h"
#include "menus/widgets/rank_status.h"
#include "ui/theme/art.h"

namespace dravelin {
namespace {

using namespace broadcast;
using theme::kSmallestText;

/// The two boxes share the top band with the score bar, which ends at x = 396 in an online match
/// (no clock), and leave room at the right for the pause button.
constexpr Vec2 kBoxSize{308, 44};
constexpr float kTop = -20;
constexpr float kLeftX = 412;
constexpr float kRightX = -96;
constexpr float kClockWidth = 68;
/// The tag under the box, as the score bar has one, with the rank, the flag and the stake, so that
/// the name has the box's height for a second line.
constexpr Vec2 kTagSize{140, 28};
/// Of the tag's slant, so that its left edge runs on from the box's.
constexpr float kTagShift = -5;

void AddTag(PlayerInfoOnline& info, Node& box) {
    Node& tag = Bar(box, "Tag", kEdge, Align::BottomLeft, kTagSize, {kTagShift, -kTagSize.y});
    info.panelDetails = &tag;
    info.rankStatus =
        &BuildRankStatus(AddRect(tag, "Rank").Pin(Align::Left, {30, 30}, {8, 0}).GetNode());
    info.rankStatus->fontBig = 17;
    info.rankStatus->fontSmall = kSmallestText;
    Text& rank = *info.rankStatus->labelRank;
    TextStyle least = rank.Style();
    least.minSize = kSmallestText;
    rank.SetStyle(least);
    info.imageCountry = &Art(tag, "Country", "", Align::Left, {24, 16}, {42, 0});
    info.labelBet = &Caption(tag, "", 16, kGold, Align::Left, {72, 0, 10, 0});
}

SpeechBubble& AddSpeechBubble(Node& box) {
    const float width = kBoxSize.x - kTagSize.x - 16;
    Node& node = Bar(box, "SpeechBubble", kWhite, Align::BottomRight, {width, 32}, {-4, -38});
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
    // The longest name a player may choose takes two lines here, at the least size on any screen.
    info.labelName =
        &Wrapped(Caption(box, "", 19, kWhite, Align::Left, {56, 0, kClockWidth + 6, 0}));
    info.labelTime =
        &Figure(Bar(box, "Clock", kWhite, Align::Right, {kClockWidth, 44}), 24, kNight);
    AddTag(info, box);
    info.speechBubble = &AddSpeechBubble(box);
    return info;
}

}  // namespace dravelin
