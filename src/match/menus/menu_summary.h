#pragma once

#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class Text;

/// A plain end screen, without statistics.
class MenuSummary : public Menu {
public:
    void UpdateAutoplay() override;

    void OnBackToMenuClicked();
    void OnRestartClicked();

    Button* buttonRestart = nullptr;
    Button* buttonBack = nullptr;
    Text* labelWinner = nullptr;
};

/// The same for an online match: it has no restart, and holds its button back for a while.
class MenuSummaryMultiplayer : public Menu {
public:
    void UpdateAutoplay() override;
    void OnMenuOpen() override;

    void ShowBackToMenuButton();
    void OnBackToMenuClicked();

    Button* buttonBack = nullptr;
    Text* labelWinner = nullptr;
};

MenuSummary& BuildMenuSummary(Node& canvas);
MenuSummaryMultiplayer& BuildMenuSummaryMultiplayer(Node& canvas);

}  // namespace dravelin
