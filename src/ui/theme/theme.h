#pragma once

#include "ui/theme/box.h"

namespace dravelin {
class GameEngineMenu;
}

/// The frames of screens and popups; box.h has the widgets that go into them. Build inside a
/// `Build`, as every scene and template is:
///
///     theme::Page page(menu, "OPTIONS");
///     page.Back([&menu] { menu.OnBackClicked(); });
///     auto sound = page.Row("SOUND");
///     menu.imageSoundOn = sound.Choice("ON", [&menu] { menu.OnAudioChanged(true); });
///     page.Footer().Primary("DONE", [&menu] { menu.OnDoneClicked(); }).FocusFirst();
///
/// A menu that names no control for the first focus gets the first one of its body.
namespace dravelin::theme {

struct PageOptions {
    /// Leaves the top of the screen to the menu header.
    bool underHeader = true;
    /// Dims the match behind the page. Other pages share one backdrop, which stays still behind
    /// them.
    bool overMatch = false;
};

/// A whole screen. As a box it is the column between the title bar and the footer.
class Page : public Box {
public:
    /// Without a title there is no title bar, until something is put on it.
    Page(GameEngineMenu& menu, std::string title, PageOptions options = {});

    Element<Text> Title() const { return *title_; }
    /// A row at the right end of the title bar, for tabs and small actions.
    Box Bar() const;
    /// A row at the foot that fills up from the right. A `Spacer` sends what came before to the
    /// left.
    Area Footer() const;
    /// The cancel key presses it too. It stands before the title, or without a title bar, first in
    /// the footer.
    Element<PushButton> Back(Action action) const;
    /// At the right end of the title bar.
    Element<PushButton> Home(Action action) const;

private:
    Node* bar_;
    Node* tools_;
    Node* footer_;
    Text* title_;
};

/// A window over a dimmed screen, for a menu with `MenuMotion::Popup`. As a box it is the column
/// between its title and its footer.
class Popup : public Box {
public:
    /// With a height of 0 it is as high as what it holds. It never outgrows the screen.
    Popup(GameEngineMenu& menu, std::string title, Vec2 size = {640, 0}, Tone tone = Tone::Sky);

    Element<Text> Title() const { return *title_; }
    /// A centred row at the foot.
    Area Footer() const;
    /// A cross in the corner, which the cancel key presses too.
    Element<PushButton> Close(Action action) const;

private:
    Node* head_;
    Node* footer_;
    Text* title_;
};

/// The floodlit stadium behind the menus, as the first child of `parent` unless it has one.
void AddBackdrop(Node& parent);
/// Dims what lies behind, and keeps the pointer from it.
Element<Image> AddVeil(Box parent);
/// Hides what lies behind wholly, for a picture that covers the screen in a shape of its own.
Element<Image> AddCurtain(Box parent);
/// Lets an input action press the button wherever the focus is, while its menu is on top.
void BindKey(Button& button, std::string action);

}  // namespace dravelin::theme
