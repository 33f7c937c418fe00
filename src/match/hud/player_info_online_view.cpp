#include "match/hud/broadcast_style.h"
#include "match/hud/player_info_online.h"
#include "menus/widgets/rank_status.h"
#include "ui/theme/art.h"

namespace dravelin {
namespace {

using namespace broadcast;

SpeechBubble& AddSpeechBubble(Node& box) {
    Node& node = Bar(box, "SpeechBubble", kWhite, Align::Bottom, {220, 36}, {-12, -44});
    SpeechBubble& bubble = node.Add<SpeechBubble>();
    bubble.text = &Caption(node, "", 22, kNight);
    return bubble;
}

}  // namespace

PlayerInfoOnline& BuildPlayerInfoOnline(Node& parent, Align corner) {
    const bool left = corner == Align::TopLeft;
    Node& box = Bar(parent, left ? "PlayerInfoLeft" : "PlayerInfoRight", kNight, corner, {356, 64},
                    {left ? kMargin : -kMargin, -104});
    PlayerInfoOnline& info = box.Add<PlayerInfoOnline>();
    info.imagePlayerProfile =
        &Art(box, "Picture", theme::picture::kPlayer, Align::Left, {48, 48}, {18, 0});
    info.labelName = &Caption(box, "", 21, kWhite, Align::Left, {74, 4, 136, 30});
    info.imageCountry = &Art(box, "Country", "", Align::BottomLeft, {28, 20}, {74, 8});
    info.labelBet = &Caption(box, "", 19, kGold, Align::Left, {108, 32, 136, 4});
    info.rankStatus =
        &BuildRankStatus(AddRect(box, "Rank").Pin(Align::Right, {44, 44}, {-90, 0}).GetNode());
    info.labelTime = &Figure(Bar(box, "Clock", kWhite, Align::Right, {92, 64}), 28, kNight);
    info.speechBubble = &AddSpeechBubble(box);
    return info;
}

}  // namespace dravelin
