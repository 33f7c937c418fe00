#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace dravelin {

class Image;
class Text;
struct RankInfo;

/// A rank's number on the emblem of its league.
class RankStatus : public Component {
public:
    void SetRank(const RankInfo& info);
    void SetRank(int rank);
    /// For a player who is not known yet: the emblem hides until a rank is set.
    void SetRank();

    Text* labelRank = nullptr;
    Image* imageRank = nullptr;
    /// Sizes; the small one is for more than two characters.
    float fontBig = 22, fontSmall = 16;

private:
    void Show(std::string rank, TextureRef emblem);
};

/// Fills `parent`.
RankStatus& BuildRankStatus(Node& parent);

}  // namespace dravelin
