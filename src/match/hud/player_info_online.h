#pragma once

#include "match/hud/speech_bubble.h"
#include "platform/canvas/alignment.h"

namespace dravelin {

class Image;
class NetworkPlayer;
class RankStatus;

/// The box of one participant of an online match.
class PlayerInfoOnline : public Component {
public:
    /// Null stands for the player of this device.
    void SetPlayerDetails(const NetworkPlayer* networkPlayer);

    Image* imagePlayerProfile = nullptr;
    RankStatus* rankStatus = nullptr;
    Image* imageCountry = nullptr;
    Text* labelTime = nullptr;
    Text* labelName = nullptr;
    Text* labelBet = nullptr;
    SpeechBubble* speechBubble = nullptr;
    /// Holds the rank, the flag and the stake: hidden when none of them is known.
    Node* panelDetails = nullptr;
};

/// `corner` is `TopLeft` or `TopRight`.
PlayerInfoOnline& BuildPlayerInfoOnline(Node& parent, Align corner);

}  // namespace dravelin
