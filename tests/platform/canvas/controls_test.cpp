/*
 * Drives buttons, toggles, sliders, text fields and scroll lists through raw input and checks what
 * the user would see. The fixture's helpers write fingers, keys or navigation for a frame, the
 * engine runs it, and the test reads the control's state, text or place. Clicks of the buttons
 * made by AddButton end up in one shared counter. Selection matters throughout: a press selects a
 * control, and Submit and Move then go to whatever is selected.
 */
#include "canvas_fixture.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/scroll_rect.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/events/selection.h"

namespace dravelin {
namespace {

using enum TouchPhase;
using Key = Keystroke::Kind;

class CanvasControls : public CanvasFixture {
protected:
    Button& AddButton(Node& parent, Vec2 min, Vec2 size = {100, 50}) {
        Button& button = AddControl<Button>(parent, min, size);
        button.onClick.Subscribe(owner, [this] { ++clicks; });
        return button;
    }

    /// A viewport of 400 square on content that is 1000 long, centred.
    static ScrollRect& AddList(Node& parent, CanvasAxis axis) {
        auto& list = Place(parent, {0, 0}, {400, 400}).GetNode().Add<ScrollRect>(axis);
        // The content overhangs the viewport by 600, so its anchored position runs from -300 to
        // 300 along the axis, and centred it stands at 0.
        list.content = AddRect(list.GetNode(), "Content").Stretch().SetSize(axis, 1000);
        return list;
    }

    InputField& AddField(Vec2 min) {
        InputField& field = AddControl<InputField>(root, min);
        // Aligned left, the text begins at the field's edge, so a tap at x = 1 puts the caret
        // before the first character.
        field.BuildParts({.align = Align::Left}, kWhite, kWhite, {});
        return field;
    }

    // The keys are handled in order within one frame and then removed, so the next frame does not
    // type them again.
    void Type(std::vector<Keystroke> keys) {
        input.keystrokes = std::move(keys);
        engine.RunFrame();
        input.keystrokes.clear();
    }

    int clicks = 0;
};

TEST_F(CanvasControls, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    Button& button = AddButton(root, {0, 0});
    Fingers({{0, Began, {50, 25}}});
    EXPECT_EQ(button.GetState(), Selectable::State::Pressed);
    // Leaving the button ends the pressed look, but the press has already selected it. Neither the
    // release outside nor the cancelled touch below counts as a click.
    Fingers({{0, Moved, {300, 25}}});
    EXPECT_EQ(button.GetState(), Selectable::State::Selected);
    Lift({300, 25});
    Fingers({{0, Began, {50, 25}}});
    Fingers({{0, Canceled, {50, 25}}});
    root.Add<CanvasGroup>().interactable = false;
    Tap({50, 25});
    Submit();
    EXPECT_EQ(clicks, 0);

    root.Get<CanvasGroup>()->interactable = true;
    Tap({50, 25});
    // The second click comes from Submit, which reaches the button because the tap selected it.
    Submit();
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasControls, FingersActIndependently) {
    const Button& held = AddButton(root, {0, 0});
    const Toggle& toggle = AddControl<Toggle>(root, {200, 0});
    Fingers({{1, Began, {50, 25}}, {2, Began, {250, 25}}});
    Fingers({{1, Stationary, {50, 25}}, {2, Ended, {250, 25}}});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(held.GetState(), Selectable::State::Pressed);
    // Finger 1 disappears without an Ended, which must release the button without a click. The
    // state is Normal, not Selected, since the toggle took the selection.
    Fingers({});
    EXPECT_EQ(held.GetState(), Selectable::State::Normal);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasControls, EveryHandlerMayDestroyItsOwnCanvas) {
    struct Saboteur : Component, PointerListener, DragListener, SelectionListener {
        explicit Saboteur(int count) : eventsLeft(count) {}
        void Hear() {
            // A listener must not be called once its canvas is destroyed, even if the event was
            // already being handed round when that happened.
            EXPECT_TRUE(IsAlive());
            if (--eventsLeft == 0) GetNode().Parent()->Destroy();
        }
        void OnPointerEnter(const PointerEvent&) override { Hear(); }
        void OnPointerDown(const PointerEvent&) override { Hear(); }
        void OnPointerUp(const PointerEvent&) override { Hear(); }
        void OnDragPossible(const PointerEvent&) override { Hear(); }
        void OnBeginDrag(const PointerEvent&) override { Hear(); }
        void OnDrag(const PointerEvent&) override { Hear(); }
        void OnEndDrag(const PointerEvent&) override { Hear(); }
        void OnSelect() override { Hear(); }
        void OnUpdateSelected() override { Hear(); }
        int eventsLeft;
    };
    // The count picks the event at which the canvas goes, so the loop moves the destruction
    // through press, drag and release. The canvas must be gone each time, so the gesture has to
    // deliver at least ten events.
    for (int count = 1; count <= 10; ++count) {
        const Handle<Node> canvas = Canvas::Create("Doomed").GetNode();
        Node& node = AddControl<Slider>(*canvas, {0, 0}).GetNode();
        node.Add<Saboteur>(count);
        // With 99 events to go, this one does not destroy anything. It is there to notice calls
        // that arrive after its neighbour has destroyed the canvas.
        node.Add<Saboteur>(99);
        Drag({10, 25}, {90, 25}, 1);
        Lift({90, 25});
        EXPECT_FALSE(canvas) << count;
        EXPECT_FALSE(Selection::Get().Selected());
    }
}

TEST_F(CanvasControls, MovesFollowLinksOrFindTheNearestUsableControl) {
    Button& start = AddButton(root, {200, 200});
    Button& disabled = AddButton(root, {320, 200});
    Button& farRight = AddButton(root, {500, 100}, {100, 300});
    Button& diagonal = AddButton(root, {310, 320});
    disabled.SetInteractable(false);
    // The disabled button is nearest but is passed over. The diagonal one is closer than farRight,
    // yet its centre lies 110 to the right and 120 up, so it counts as up.
    EXPECT_EQ(start.FindNeighbor(MoveDirection::Right), &farRight);
    EXPECT_EQ(start.FindNeighbor(MoveDirection::Up), &diagonal);
    EXPECT_EQ(start.FindNeighbor(MoveDirection::Down), nullptr);

    start.navigation = {.mode = NavigationMode::Explicit, .left = diagonal};
    start.Select();
    // Explicit mode follows the given links alone. There is none to the right, so the selection
    // stays, although farRight lies that way.
    Move({1, 0});
    Selection::Get().navigationEnabled = false;
    Move({-1, 0});
    EXPECT_TRUE(start.IsSelected());
    Selection::Get().navigationEnabled = true;
    Move({-1, 0});
    EXPECT_TRUE(diagonal.IsSelected());

    auto& popup = AddWidget<CanvasGroup>(root, "Popup");
    popup.confinesNavigation = true;
    // The search stays inside the confining group, where this button is alone.
    EXPECT_EQ(AddButton(popup.GetNode(), {0, 200}).FindNeighbor(MoveDirection::Right), nullptr);
}

TEST_F(CanvasControls, ASliderFollowsThePointerAndARepeatingKeyWhileTimeStands) {
    Time::SetScale(0);
    Slider& slider = AddControl<Slider>(root, {0, 0});
    UiRect& fill = AddRect(slider.GetNode(), "Fill").Stretch();
    slider.SetParts(&fill, nullptr);
    slider.SetRange(0, 20, true);
    // 26 of 100 pixels on a range of 20 is 5.2, which rounds to 5. The fill shows the rounded
    // value, 5/20 of the width, and not the finger's place.
    Drag({90, 25}, {26, 25});
    Lift({26, 25});
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_TRUE(Covers(fill, {0, 0}, {25, 50}));

    Move({1, 0}, 20);
    EXPECT_EQ(slider.Value(), 6);
    // Holding for 20 frames gave a single step. In 36 frames the first step is followed by two
    // repeats, 6 to 9, counted in real time because the time scale is 0.
    Move({1, 0}, 36);
    EXPECT_EQ(slider.Value(), 9);
    slider.onChanged.Subscribe(owner, [](float) { ADD_FAILURE(); });
    // The value is held to the range, 99 becoming 20, and Notify::No keeps the listener from
    // hearing of it.
    slider.SetValue(99, Notify::No);
    EXPECT_EQ(slider.Value(), 20);
}

TEST_F(CanvasControls, AFieldEditsWholeCharactersWithinItsLimit) {
    InputField& field = AddField({0, 0});
    field.SetCharacterLimit(5);
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe(owner, [&](const std::string& text) { ended.push_back(text); });
    field.Select();
    EXPECT_FALSE(input.typing);
    Submit();
    EXPECT_TRUE(input.typing);

    // Left and Backspace work on characters, not bytes, so the two bytes of é go together and
    // leave "a€". The paste loses its line break, and the limit of 5 has room for three more
    // characters: 123.
    Type({{Key::Text, "aé€"}, {Key::Left}, {Key::Backspace}, {Key::Paste, "1\n234"}});
    EXPECT_EQ(field.GetText(), "a123€");
    // Backspace at the start and Delete at the end have nothing to remove, so the "a" is the one
    // character lost.
    Type({{Key::Home}, {Key::Backspace}, {Key::Delete}, {Key::End}, {Key::Delete}, {Key::Enter}});
    EXPECT_FALSE(input.typing);
    // The click that begins the editing marks the text, and the next puts the caret where it is.
    Tap({1, 25});
    Tap({1, 25});
    Type({{Key::Text, "x"}});
    EXPECT_EQ(field.GetText(), "x123€");
    // Escape brings back the text from before the editing and ends it, so the "y" goes nowhere and
    // onEndEdit reports "123€" again.
    Type({{Key::Escape}, {Key::Text, "y"}});
    EXPECT_EQ(ended, (std::vector<std::string>{"123€", "123€"}));

    field.SetPassword(true);
    EXPECT_EQ(field.GetNode().FindChild("Area/Label")->Get<Text>()->GetText(), "••••");
}

// What is shown in a field is marked as its editing begins, so typing replaces it; the keys that
// move the caret, and Control and A, behave as in any text box.
TEST_F(CanvasControls, AFieldMarksItsTextAsTheEditingBeginsAndAgainWithControlAndA) {
    InputField& field = AddField({0, 0});
    std::vector<bool> editing;
    field.onEditingChanged.Subscribe(owner, [&](bool now) { editing.push_back(now); });
    struct Case {
        std::vector<Keystroke> keys;
        std::string text;
    };
    // Each case starts with the whole of "Ana Ruiz" marked. Left and Right drop the mark and put
    // the caret at its start or end. The case ending in "Bo" has to stay last, as the checks after
    // the loop expect that text.
    const Case cases[] = {
        {{{Key::Text, "Nico"}}, "Nico"},
        {{{Key::Paste, "Vela"}}, "Vela"},
        {{{Key::Backspace}}, ""},
        {{{Key::Delete}}, ""},
        {{{Key::Right}, {Key::Text, "!"}}, "Ana Ruiz!"},
        {{{Key::Left}, {Key::Text, "!"}}, "!Ana Ruiz"},
        {{{Key::End}, {Key::Backspace}, {Key::Left}, {Key::Backspace}}, "Ana Ri"},
        {{{Key::Home}, {Key::SelectAll}, {Key::Text, "Bo"}}, "Bo"},
    };
    for (const Case& c : cases) {
        field.SetText("Ana Ruiz");
        field.Select();
        Submit();
        ASSERT_TRUE(field.IsEditing());
        EXPECT_EQ(field.MarkedText(), "Ana Ruiz");
        Type(c.keys);
        EXPECT_EQ(field.GetText(), c.text) << c.text;
        EXPECT_EQ(field.MarkedText(), "") << c.text;
        Type({{Key::Enter}});
        EXPECT_FALSE(field.IsEditing());
    }
    // One call as the editing begins and one as it ends, for each case.
    EXPECT_EQ(editing.size(), 2 * std::size(cases));
    EXPECT_EQ(editing.back(), false);

    // A click marks it too, and Control and A mark it again after a click has put the caret.
    Tap({50, 25});
    EXPECT_EQ(field.MarkedText(), "Bo");
    Tap({1, 25});
    EXPECT_EQ(field.MarkedText(), "");
    Type({{Key::SelectAll}});
    EXPECT_EQ(field.MarkedText(), "Bo");
    EXPECT_EQ(field.GetNode().FindDescendant("Caret")->Get<Graphic>()->tint.a, 0)
        << "the mark stands in for the caret";
}

TEST_F(CanvasControls, TypingPassesOnByTabAndEndsWithTheField) {
    InputField& first = AddField({0, 100});
    InputField& second = AddField({0, 0});
    Tap({50, 125});
    Type({{Key::Tab}});
    // Fifty letters are wider than the field, so the text has to scroll to keep the caret at the
    // right edge, x = 100.
    Type({{Key::Text, std::string(50, 'w')}});
    EXPECT_EQ(first.GetText(), "");
    EXPECT_TRUE(second.IsEditing());
    EXPECT_NEAR(second.GetNode().FindDescendant("Caret")->Position().x, 100, 2);
    // Destroying a field while it is being edited must also end the typing mode.
    second.GetNode().Destroy();
    EXPECT_FALSE(input.typing);
}

TEST_F(CanvasControls, TheNormalizedPositionAndTheWheelMoveTheContentAtOnce) {
    ScrollRect& list = AddList(root, kVertical);
    list.SetNormalizedPosition(kVertical, 1);
    EXPECT_TRUE(IsNear(list.content->AnchoredPosition(), {0, -300}));
    // The wheel acts on the list under the mouse, so the pointer has to be inside the viewport.
    input.mousePosition = {10, 10};
    input.wheel = {0, -1};
    engine.RunFrame();
    EXPECT_TRUE(IsNear(list.content->AnchoredPosition(), {0, -300 + list.wheelStep}));
    // The wheel is still turned, as nothing resets it here, so the content runs on to its end and
    // has to stop there.
    engine.RunFrames(20);
    EXPECT_EQ(list.NormalizedPosition(kVertical), 0);

    list.content->SetPivot({0.5f, 1}).SetSize(kVertical, 100);
    list.SetNormalizedPosition(kVertical, 0);
    // Content shorter than the viewport has nowhere to scroll. With its pivot at the top it rests
    // against the upper edge: 400 - 100 = 300.
    EXPECT_TRUE(Covers(*list.content, {0, 300}, {400, 100}));
}

TEST_F(CanvasControls, ADragOnAButtonScrollsCoastsAndSpringsBack) {
    Time::SetScale(0);
    ScrollRect& list = AddList(root, kVertical);
    const Button& button = AddButton(list.content->GetNode(), {0, 0}, {400, 1000});
    // Five pixels are too few to count as a drag, so the button still gets its click.
    Drag({200, 200}, {200, 205});
    Lift({200, 205});
    EXPECT_EQ(clicks, 1);

    Drag({200, 100}, {200, 300});
    EXPECT_NE(button.GetState(), Selectable::State::Pressed);
    // Once the drag begins the content follows the finger in full, 200 for 200, without losing the
    // distance it took to begin.
    EXPECT_TRUE(IsNear(list.content->AnchoredPosition(), {0, 200}));
    Lift({200, 300});
    float furthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        engine.RunFrame();
        furthest = std::max(furthest, list.content->AnchoredPosition().y);
    }
    // The speed at release carries the content past its limit of 300 before it springs back. It
    // must then stand still with a velocity of exactly 0, and all of this happens while the time
    // scale is 0.
    EXPECT_GT(furthest, 305);
    EXPECT_TRUE(IsNear(list.content->AnchoredPosition(), {0, 300}));
    EXPECT_EQ(list.Velocity(), Vec2(0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasControls, NestedListsShareDragsByDirection) {
    ScrollRect& outer = AddList(root, kVertical);
    // Brings the lower end of the outer content into view, where the inner list lies, with the
    // outer content at 300.
    outer.SetNormalizedPosition(kVertical, 0);
    ScrollRect& inner = AddList(outer.content->GetNode(), kHorizontal);
    // Without inertia the content stays where the finger left it, so the positions can be compared
    // exactly.
    outer.inertia = inner.inertia = false;
    Drag({200, 200}, {100, 190}, 2);
    Lift({100, 190});
    // Mostly vertical, so the inner list leaves this drag to the outer one, which goes from 300 to
    // 200. The inner list keeps the -100 from the first drag.
    Drag({200, 200}, {190, 100}, 2);
    EXPECT_TRUE(IsNear(inner.content->AnchoredPosition(), {-100, 0}));
    EXPECT_TRUE(IsNear(outer.content->AnchoredPosition(), {0, 200}));
}

}  // namespace
}  // namespace dravelin
