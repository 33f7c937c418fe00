#pragma once

#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "ui/theme/palette.h"

/// What the theme's composite widgets hand to the screens that fill them. `Box` makes them.
namespace dravelin::theme {

class PushButton : public Button {
public:
    Handle<RoundedBox> face;
    /// Null on a button that was made without a caption, or without a picture.
    Handle<Text> label;
    Handle<Image> icon;
};

/// One of several options, or a tab. The screen says which one is chosen.
class ChoiceButton : public PushButton {
public:
    /// The bright face, which has one of these two colours.
    Handle<Graphic> mark;
    static constexpr Color kChosen = kWhite, kNotChosen = kClear;

    bool IsChosen() const { return mark->GetColor() == kChosen; }
    void SetChosen(bool chosen) { mark->SetColor(chosen ? kChosen : kNotChosen); }
    /// Chooses this one, and none of its siblings.
    void ChooseAlone();
};

class CardButton : public Button {
public:
    Handle<RoundedBox> face;
    /// The room above the caption, which `picture` fills.
    Handle<Node> stage;
    Handle<Image> picture;
    Handle<Text> title, subtitle;
};

class Meter : public Component {
public:
    Handle<RoundedBox> fill;

    float Value() const { return value_; }
    /// From 0 to 1; clamped.
    void SetValue(float value);

private:
    float value_ = 0;
};

/// A line of a table.
class Cells : public Component {
public:
    Handle<RoundedBox> face;
    /// One for each column.
    std::vector<Handle<Text>> texts;

    /// Marks the user's own line.
    void SetHighlighted(bool highlighted);
};

/// Marks a row of a form, so that moves up and down skip none of its controls.
class FormLine : public Component {};

/// Who acts on moves: the links of the control's `GameEngineFocusable`, and else the nearest
/// control gets the focus; or the control itself, which has a use for some of them.
enum class Moves { FollowLinks, Own };

/// Gives a control its hovered, pressed and disabled looks, and a ring while it has a controller's
/// focus.
void Dress(Selectable& control, Graphic& face, float radius, Moves moves = Moves::FollowLinks);

}  // namespace dravelin::theme
