#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/social/social_records.h"
#include "platform/scene/component.h"

namespace dravelin {

class GameEngineMenu;
class GameEngineScrollView;
class GameEnginePlayerAccountCurrencyLabelRepresentation;
class Image;
class MenuPlayerProfilePopup;
class RankStatus;
class Selectable;
class Text;
class UiRect;

/// A row of a leaderboard: place, picture, flag, name and score or coins.
class LeaderboardEntry : public Component {
public:
    std::function<void()> onClicked;
    Handle<Text> labelRank, labelName;
    /// One of the two shows the amount.
    Handle<Text> labelScore;
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> labelCurrency;
    Handle<Image> imageProfile, imageCountry;
    std::string avatarURL, country;
    Handle<RankStatus> rankStatus;
    Handle<Node> panelBackground;
    /// Told of a picture that arrived, so that the panel can keep it for later fills.
    std::function<void(const std::string& url, const TextureRef& picture)> onAvatarLoaded;

    /// Shows the picture, which it loads once and keeps in the entry, and the flag.
    void UpdateProfile(GameEnginePlayerAccountLeaderboardEntry& entry);
    void SetAvatarSprite(const TextureRef& sprite);
    void OnClicked();
    /// What takes the focus on the row.
    Selectable* Control() const;
};

/// Makes a row under the list's content.
using LeaderboardRowTemplate = std::function<LeaderboardEntry&(Node& content)>;

/// A leaderboard's rows with the local player's own row fixed beside them. Pressing a row opens
/// that player's profile.
class PanelLeaderboard : public Component {
public:
    LeaderboardRowTemplate rowTemplate;
    Handle<LeaderboardEntry> playerEntry;
    Handle<GameEngineScrollView> scrollView;
    Handle<UiRect> scrollRect;
    /// Where the rows go.
    Handle<Node> content;
    Handle<MenuPlayerProfilePopup> menuProfilePopup;
    /// Says why the list is empty, when it is.
    Handle<Text> labelEmpty;
    /// Of the last filled board.
    std::optional<UtcTime> nextReset;
    std::optional<std::string> topPlayerName;

    void OnCreate() override;

    /// Fills the panel from the account; `onDone` runs after the answer or the error. An empty
    /// template stands for the panel's own.
    void UpdateLeaderboard(GameEngineMenu& menu, const std::string& statistic,
                           const LeaderboardRowTemplate& rowTemplate, bool useCachedVersion,
                           bool scrollToTop, const std::function<void()>& onDone);
    void UpdateLeaderboardFromEntries(GameEnginePlayerAccountLeaderboardResults results,
                                      const LeaderboardRowTemplate& rowTemplate, bool scrollToTop);
    /// The rows made, the own row aside.
    std::vector<LeaderboardEntry*> Rows() const;

private:
    void RemoveRows();
    /// Shows the reason over an empty list, or hides it for an empty text.
    void ShowEmpty(const std::string& reason);
    /// "---" and no pictures, until the board says where the player stands.
    void ShowOwnPlaceholder();
    void ShowOwnRow(GameEnginePlayerAccountLeaderboardEntry& entry);
    void AddRow(const LeaderboardRowTemplate& makeRow,
                GameEnginePlayerAccountLeaderboardEntry& entry);
    void LetKeepAvatar(LeaderboardEntry& row);
    void ApplyKeptAvatar(GameEnginePlayerAccountLeaderboardEntry& entry) const;
    void OpenProfile(const std::string& playerID);

    /// The screen whose menu manager pushes the profile popup.
    Handle<GameEngineMenu> host_;
    /// Pictures by address, so that a board shown again need not load them again.
    std::map<std::string, TextureRef> avatars_;
};

}  // namespace dravelin
