/*
 * Shows a player's rank as a number on a league emblem. The SetRank overloads differ in where the
 * emblem comes from and meet in Show, which also makes the node visible again.
 */
#include "menus/widgets/rank_status.h"

#include "data/profile/game_profile.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/mesh_effects.h"
#include "platform/canvas/text/text.h"

namespace dravelin {
namespace {

TextureRef EmblemOf(int rank) {
    return GameProfile::Instance()->rankDefinition.GetLeague(rank).sprite;
}

}  // namespace

void RankStatus::SetRank(const RankInfo& info) {
    Show(std::to_string(info.rank), info.league.sprite);
}

void RankStatus::SetRank(int rank) { Show(std::to_string(rank), EmblemOf(rank)); }

// An emblem with no number on it would read as a rank of its own, so none shows.
void RankStatus::SetRank() {
    Show("---", EmblemOf(1));
    // Has to follow Show, which switches the node on. The emblem of rank 1 is only a filler here.
    GetNode().SetActive(false);
}

void RankStatus::Show(std::string rank, TextureRef emblem) {
    GetNode().SetActive(true);
    // Measured before the string is moved away below: "10" gets the big font, "100" the small one.
    labelRank->SetFontSize(rank.size() > 2 ? fontSmall : fontBig);
    labelRank->SetText(std::move(rank));
    imageRank->SetTexture(std::move(emblem));
}

RankStatus& BuildRankStatus(Node& parent) {
    Image& emblem = AddWidget<Image>(parent, "RankStatus", nullptr, Image::Fit::Contain);
    // The component sits on the emblem's own node with the number beneath it, so switching that
    // one node off hides both.
    RankStatus& status = emblem.GetNode().Add<RankStatus>();
    status.imageRank = &emblem;
    status.labelRank =
        &AddWidget<Text>(emblem.GetNode(), "Rank", "", TextStyle{.face = FontFace::Bold});
    status.labelRank->AddEffect(OutlineEffect(kBlack.WithAlpha(0.6f), 1.5f));
    return status;
}

}  // namespace dravelin
