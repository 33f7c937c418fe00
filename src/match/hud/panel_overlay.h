#pragma once

#include <optional>
#include <string>

#include "platform/scene/node.h"

namespace dravelin {

class Animator;
class GameEngineSpriteResource;
class TeamDefinition;
class Text;

/// The banner that announces goals, cards and restarts.
class PanelOverlay : public Component {
public:
    /// As `autoHide`: it stays until it is closed.
    static constexpr float kNoAutoHide = -1;
    static constexpr const char* kShowState = "PanelOverlayShow";
    static constexpr const char* kHideState = "PanelOverlayHide";

    void OnCreate() override { Hide(); }

    /// Does nothing while it is visible. It closes after `autoHide` seconds.
    void Show(TeamDefinition* team, std::string textMain, const std::optional<std::string>& textSub,
              float autoHide);
    /// Slides out, and counts as visible for another second.
    void Close();
    void Hide() {
        closing_ = false;
        GetNode().SetActive(false);
    }
    bool Visible() const { return GetNode().IsActiveSelf(); }
    /// Slides out.
    bool Closing() const { return closing_; }

    GameEngineSpriteResource* imageTeamLogo = nullptr;
    Text* labelTextMain = nullptr;
    /// Its parent is the tag that it stands on.
    Text* labelTextSub = nullptr;
    Animator* animator = nullptr;

private:
    /// Owns the pending calls of `Hide`, which a new showing cancels while closings stay.
    Owner hiding_;
    bool closing_ = false;
};

PanelOverlay& BuildPanelOverlay(Node& parent);

}  // namespace dravelin
