#pragma once

#include <string>
#include <vector>

#include "ui/dialog/dialog.h"

namespace dravelin {

/// The template, in dialog_view.cpp: a header, four lines and the buttons.
void BuildDialogTutor(Node& node);

/// A dialog whose lines fade in one after the other, and then its buttons appear. Each child of
/// `contentRect` is a line with a `TutorialText`.
class DialogTutor : public Dialog {
public:
    /// The buttons are there from the start.
    bool alreadyShown = false;
    /// Whether there is a left button.
    bool enableBackToMenuButton = false;
    /// An empty one is a gap, and takes no time.
    std::vector<std::string> texts;

    void ShowButtons();
    void OnMenuOpen() override;

private:
    /// Answers the seconds until the last has begun to fade in and had its moment.
    float ShowLines();
};

}  // namespace dravelin
