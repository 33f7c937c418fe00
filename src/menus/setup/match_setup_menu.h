#pragma once

#include "ui/menu/menu.h"

namespace dravelin {

/// A screen on the way to a match. It shows the header, and leaves for the title screen when the
/// player has to log in again.
class MatchSetupMenu : public Menu {
public:
    void OnReLoginRequired();

    void OnCreate() override;
    void OnMenuOpened() override;
    void OnMenuClose() override;

private:
    Ticket reloginSubscription_;
};

}  // namespace dravelin
