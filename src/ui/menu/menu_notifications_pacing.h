#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"

namespace dravelin {

/// In a player's first hour the pop-ups that come by themselves (account notifications, rewards,
/// offers, the wheel, adverts between screens, the news picture and the offer of a video) make way
/// for each other after a match: from its final whistle until the next match begins, at most
/// `kPerMatch` of them show. The adverts at half time belong to the match and do not count. A start
/// of the game counts as such an end too, unless it is the very first, before anything was played;
/// otherwise, before the first match of a run they come as they are due. Whatever had to wait comes
/// back after a later match or start. Once the hour is over they come as they are due, at the pace
/// that the server gives the adverts.
class PopupPacing : public Service {
public:
    static constexpr int kPerMatch = 1;
    /// Seconds of play, over all runs, in which the pop-ups are paced at all.
    static constexpr int kFirstHour = 60 * 60;

    /// The one of the run, which watches the scenes from its first use on.
    static PopupPacing& Get() { return Engine::Get<PopupPacing>(); }
    PopupPacing();

    /// Whether one more could show now.
    bool MayShow() const;
    /// Counts one that is about to show. False, with nothing counted, when it has to wait.
    [[nodiscard]] bool Claim(std::string_view kind);
    /// As `Claim`, for one that takes the place of the screen the player went to, as the wheel
    /// does. After a match in the first hour none such comes at all: the player reaches the screen
    /// they chose, and the header's badge tells them of what waits there.
    [[nodiscard]] bool ClaimInPlaceOfScreen(std::string_view kind);
    /// Counts one that a flow shows whatever the count, so that the others wait for it.
    void Count(std::string_view kind);

    /// What has shown since the last match began, oldest first; empty before the first match.
    const std::vector<std::string>& ShownSinceMatch() const { return shown_; }

private:
    void OnSceneLoaded(const std::string& scene);
    /// Whether this run begins for a player who has played before, and not long yet.
    static bool StartsEarlyInTheFirstHour();
    static bool InTheFirstHour();

    bool afterMatch_ = false;
    /// The stadium is loaded: what shows there before the menus come back is the match's end.
    bool inStadium_ = false;
    std::vector<std::string> shown_;
};

}  // namespace dravelin
