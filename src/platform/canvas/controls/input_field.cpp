/*
 * Edits a line of text with a caret and a mark, both counted in characters. The decoded characters
 * are the working copy, from which the UTF-8 text is made. Keystrokes go through `Apply`, mostly
 * to `Replace` or `MoveCaret`, and a change ends in `Show`, which places the label, the caret and
 * the mark anew. Editing needs the selection and ends when that is lost; `SetEditing` switches the
 * state together with the typing flag of the raw input.
 */
#include "platform/canvas/controls/input_field.h"

#include "platform/canvas/clipper.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/graphics/image.h"
#include "platform/formats/unicode.h"
#include "platform/input/raw_input.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

constexpr char32_t kPasswordDot = U'•';
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
/// Of the text's colour, behind marked characters.
constexpr float kMarkAlpha = 0.35f;

}  // namespace

void InputField::BuildParts(TextStyle style, Color color, Color placeholderColor, Insets padding) {
    UiRect& area = AddRect(GetNode(), "Area").Stretch(padding);
    Node& parent = area.GetNode();
    // The negative insets widen the clip by a caret's width at the sides and by the text's size
    // above and below, so that a caret at either end is not cut off.
    parent.Add<Clipper>(Insets::Symmetric(-kCaretWidth, -style.size));
    area.onResized.Subscribe(*this, [this] { Show(); });
    placeholder_ = AddWidget<Text>(parent, "Placeholder", "", style, placeholderColor);
    // Behind the label, which comes after it.
    markBar_ = AddWidget<Image>(parent, "Mark", color.WithAlpha(kMarkAlpha));
    markBar_->catchesPointer = false;

    // The label is moved, not aligned, so that a long text can scroll with the caret.
    alignment_ = AlignmentPoint(style.align).x;
    // Colour tags are off, so that a typed tag stays plain text and the caret stops keep in step
    // with the characters.
    const TextStyle line{
        .face = style.face, .size = style.size, .align = Align::Left, .colorTags = false};
    label_ = AddWidget<Text>(parent, "Label", "", line, color);
    // As a child of the label, the caret scrolls along with it. The mark lies beside the label, so
    // `Show` subtracts the scroll for it.
    caretBar_ = AddWidget<Image>(label_->GetNode(), "Caret", color);
    caretBar_->catchesPointer = false;
    Show();
}

void InputField::SetText(std::string_view text, Notify notify) {
    Replace(0, characters_.size(), text, notify);
}

void InputField::SetPlaceholder(std::string text) {
    if (placeholder_) placeholder_->SetText(std::move(text));
}

void InputField::SetPassword(bool password) {
    if (Change(password_, password)) Show();
}

void InputField::SetMarkColor(Color color) {
    if (markBar_) markBar_->SetColor(color);
}

void InputField::SetCharacterLimit(std::size_t limit) {
    // Setting the text again cuts it to a smaller limit, and moves the caret to its end.
    if (Change(limit_, limit)) SetText(text_);
}

// Beginning and ending

void InputField::BeginEditing() {
    if (editing_ || !CanAct()) return;
    Select();
    // Selecting may not take, or may leave the field no longer running, so both are checked before
    // the state changes.
    if (!IsSelected() || !IsRunning()) return;
    // Kept for Escape, which puts it back.
    textBeforeEditing_ = text_;
    SetEditing(true);
    MarkAll();
}

void InputField::EndEditing() {
    if (!editing_) return;
    mark_ = caret_;
    SetEditing(false);
    // Listeners get a copy, because they may set the field's text while they read it.
    onEndEdit.Raise(std::string(text_));
}

// Still true for the rest of the frame in which the editing ended, so that whoever asks does not
// act on the same key again.
bool InputField::HoldsKeys() const { return editing_ || lastSwitchFrame_ == Time::Frame(); }

void InputField::SetEditing(bool editing) {
    const bool changed = Change(editing_, editing);
    lastSwitchFrame_ = Time::Frame();
    Engine::Get<RawInput>().typing = editing;
    Show();
    // Raised last, when the flag, the raw input and the look already agree.
    if (changed) onEditingChanged.Raise(editing);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // If the base class has not led to `EndEditing` by now, the editing stops here without
    // `onEndEdit`.
    if (editing_) SetEditing(false);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEditing();
}

void InputField::OnSubmit() { editing_ ? EndEditing() : BeginEditing(); }

void InputField::OnPointerClick(const PointerEvent& event) {
    // Measured first, because beginning to edit scrolls to the end.
    const float x = label_ ? label_->GetRect().ScreenToLocal(event.position).x -
                                 label_->GetRect().LocalRect().min.x
                           : 0;
    // The click that begins the editing leaves the whole text marked.
    if (!editing_) return BeginEditing();
    if (!label_) return;
    const std::vector<float> stops = CaretStops();
    const auto distance = [x](float stop) { return std::abs(stop - x); };
    // The nearest stop wins: with stops at 0, 10 and 20, a click at 14 puts the caret at 1.
    MoveCaret(std::ranges::min_element(stops, {}, distance) - stops.begin());
}

void InputField::EditNextField() {
    const auto fields = SceneRoot().GetAllInChildren<InputField>();
    const std::size_t own = std::ranges::find(fields, this) - fields.begin();
    // Goes round once from the field after this one and stops short of this one: the last of three
    // tries the first, then the second.
    for (std::size_t step = 1; step < fields.size(); ++step) {
        InputField& next = *fields[(own + step) % fields.size()];
        if (next.CanAct()) return next.BeginEditing();
    }
}

void InputField::SelectNextControl() {
    // A listener to the end of the editing may have moved the selection, which then stays where it
    // is.
    if (IsSelected()) Selection::Move(GetNode(), MoveDirection::Down);
}

// Typing

void InputField::OnUpdateSelected() {
    if (!IsInteractable()) EndEditing();
    if (!editing_) return;
    for (const Keystroke& key : Engine::Get<RawInput>().keystrokes) {
        // A key such as Enter can end the editing, and the keys after it in the same frame are
        // then dropped.
        if (editing_) Apply(key);
    }
    // Stays within one period, of which the first half shows the caret.
    blinkSeconds_ = std::fmod(blinkSeconds_ + Time::Delta(TimeBase::Unscaled), kBlinkSeconds);
    if (caretBar_)
        caretBar_->tint.a = editing_ && !HasMark() && blinkSeconds_ < kBlinkSeconds / 2 ? 1 : 0;
}

void InputField::Apply(const Keystroke& key) {
    using enum Keystroke::Kind;
    switch (key.kind) {
        case Text:
        case Paste: return ReplaceMarkedOr(0, key.text);
        case Backspace: return ReplaceMarkedOr(-1, "");
        case Delete: return ReplaceMarkedOr(1, "");
        // From a mark, the caret goes to the end of it that lies that way.
        case Left: return MoveCaret(HasMark() ? MarkStart() : caret_ > 0 ? caret_ - 1 : 0);
        // Beyond the last character, `MoveCaret` brings the place back to the end.
        case Right: return MoveCaret(HasMark() ? MarkEnd() : caret_ + 1);
        case Home: return MoveCaret(0);
        case End: return MoveCaret(characters_.size());
        case SelectAll: return MarkAll();
        case Enter: EndEditing(); return SelectNextControl();
        // The old text returns before the editing ends, so `onEndEdit` reports that one.
        case Escape: SetText(textBeforeEditing_); return EndEditing();
        case Tab: EndEditing(); return EditNextField();
    }
}

// A mark is replaced whole, whatever the count. Without one, a positive count removes characters
// after the caret and a negative one those before it, as far as there are any: -1 with the caret
// at 0 does nothing.
void InputField::ReplaceMarkedOr(int count, std::string_view typed) {
    if (HasMark()) return Replace(MarkStart(), MarkEnd() - MarkStart(), typed);
    if (count >= 0) return Replace(caret_, count, typed);
    const std::size_t before = std::min(caret_, static_cast<std::size_t>(-count));
    if (before > 0) Replace(caret_ - before, before, typed);
}

void InputField::MarkAll() {
    mark_ = 0;
    caret_ = characters_.size();
    Show();
}

std::string InputField::MarkedText() const {
    return EncodeUtf8(characters_.substr(MarkStart(), MarkEnd() - MarkStart()));
}

void InputField::Replace(std::size_t first, std::size_t count, std::string_view typed,
                         Notify notify) {
    // Decoded before anything changes, because `typed` can be a view of `text_` itself, as it is
    // from `SetCharacterLimit`.
    std::u32string inserted = DecodeUtf8(typed);
    std::erase_if(inserted, IsControl);
    // Erased before the limit is applied, so that replaced characters make room: at a limit of 5,
    // pasting 4 over 2 of 5 characters inserts 2.
    characters_.erase(first, count);
    // The difference cannot wrap below 0, because a smaller limit cuts the text as soon as it is
    // set.
    inserted.resize(std::min(inserted.size(), limit_ - characters_.size()));
    characters_.insert(first, inserted);

    const bool changed = Change(text_, EncodeUtf8(characters_));
    MoveCaret(first + inserted.size());
    // Comes after the caret has moved, so that listeners find the field in order and may change it
    // again.
    if (changed && notify == Notify::Yes) onChanged.Raise(std::string(text_));
}

void InputField::MoveCaret(std::size_t place) {
    // The mark goes along with the caret, which leaves nothing marked.
    mark_ = caret_ = std::min(place, characters_.size());
    Show();
}

// Showing

std::vector<float> InputField::CaretStops() {
    // Gives a stop before each character and one after the last, so three characters have four
    // stops and an empty text still has one.
    const TextLayout& layout = label_->Layout();
    std::vector<float> stops;
    for (const PlacedCharacter& placed : layout.characters) {
        stops.push_back(placed.pen.x - layout.characters.front().pen.x);
    }
    stops.push_back(layout.size.x);
    return stops;
}

void InputField::Show() {
    // The text may be set before `BuildParts`, and a resize may come in the midst of it. Its last
    // call makes up for what is left out here.
    if (!label_ || !placeholder_ || !caretBar_ || !markBar_) return;
    // One dot for each character keeps the caret stops in step with the real text.
    label_->SetText(password_ ? EncodeUtf8(std::u32string(characters_.size(), kPasswordDot))
                              : text_);
    placeholder_->SetEnabled(text_.empty());

    const std::vector<float> stops = CaretStops();
    const float caret = editing_ ? stops[std::min(caret_, stops.size() - 1)] : 0;
    const float room = std::max(label_->GetRect().Width(), 0.0f);
    const float excess = stops.back() - room;
    // A long text scrolls just far enough to show the caret: with a room of 100, a text of 150 and
    // the caret at 120, a scroll of 0 becomes 20. A short one has a negative excess, which the
    // alignment shares out: 40 wide and centred gives -30, so the label moves 30 to the right.
    scroll_ = excess > 0 ? std::clamp(std::clamp(scroll_, caret - room, caret), 0.0f, excess)
                         : excess * alignment_;
    label_->GetRect().SetAnchoredPosition({-scroll_, 0});

    caretBar_->GetRect().Pin(Align::Left, {kCaretWidth, label_->Style().size},
                             {caret - kCaretWidth / 2, 0});
    // A mark stands in for the caret.
    const bool marked = editing_ && HasMark();
    caretBar_->tint.a = editing_ && !marked ? 1 : 0;
    // The blink starts over, so that the caret stays visible while someone types or moves it.
    blinkSeconds_ = 0;
    markBar_->GetNode().SetActive(marked);
    if (marked) {
        const float start = stops[std::min(MarkStart(), stops.size() - 1)];
        const float end = stops[std::min(MarkEnd(), stops.size() - 1)];
        markBar_->GetRect().Pin(Align::Left, {end - start, label_->Style().size},
                                {start - scroll_, 0});
    }
}

}  // namespace dravelin
