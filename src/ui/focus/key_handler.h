#pragma once

#include <string>
#include <vector>

#include "ui/focus/focusable.h"

namespace dravelin {

/// Binds input actions to an event, and to the click of the button on its node.
class GameEngineKeyHandler : public Component {
public:
    // What fires it, for any player

    std::vector<std::string> keys;
    std::vector<Defs::GameEngineInputActionID> actionIDs;
    /// Raises `onKeyDown` on the device's back key too, whatever the conditions say. Creation sets
    /// it for "UICancel" on a device without a keyboard.
    bool checkAndroidBackKey = false;

    // Conditions, which must all hold. Empty entries of the lists do not count.

    bool onlyIfSelected = true;
    bool onlyIfInteractable = true;
    bool onlyIfMenuIsInteractable = true;
    bool onlyIfMenuIsTopLevel = true;
    bool onlyIfParentsAreInteractable = false;
    SelectableList onlyIfSelectablesAreInteractable;
    std::vector<Handle<Node>> onlyIfObjectsAreActive;
    std::vector<Handle<Node>> onlyIfObjectsAreNotActive;
    /// One of them is enough.
    std::vector<Handle<Node>> onlyIfObjectsHaveFocus;
    /// The selected page of the snap list above, which must have the focus itself.
    Handle<Node> onlyIfPanelIsSelected;

    // What it does, in this order

    bool invokeFromButton = false;
    Event<> onKeyDown;
    bool clickSound = false;

    void OnCreate() override;
    void OnFrame() override;

private:
    bool MayFire() const;
    bool MenuAllows() const;
    bool PanelAllows() const;
    bool OtherObjectsAllow() const;
    int CountPressedActions() const;
    void Fire(bool clickButton);
};

}  // namespace dravelin
