#pragma once

#include <string>

#include "platform/canvas/controls/selectable.h"
#include "platform/canvas/text/text.h"

namespace dravelin {

struct Keystroke;

/// One line of text to edit. Editing begins with a click or a submit, not with the selection alone,
/// so that keys can move through a form. Enter, Escape, Tab and losing the selection end it. Enter
/// also moves the selection on, as the arrow down would, so that the focus leaves the field that
/// is done with for what comes next in the form; Tab edits the next field.
///
/// Editing begins with the whole text marked, so that typing replaces it and a key that moves the
/// caret keeps it; a click in the field while it is edited puts the caret there. Control and A
/// mark the whole text again.
class InputField : public Selectable {
public:
    /// Builds the label, the placeholder and the caret, clipped to the rectangle less `padding`.
    /// Call it once. The field's background is the caller's.
    void BuildParts(TextStyle style, Color color, Color placeholderColor, Insets padding);

    const std::string& GetText() const { return text_; }
    /// Drops control characters and whatever exceeds the limit.
    void SetText(std::string_view text, Notify notify = Notify::Yes);
    /// Shown while the text is empty.
    void SetPlaceholder(std::string text);
    /// Shows a dot for each character.
    void SetPassword(bool password);
    /// Behind the marked characters; the text's own colour, see-through, at first.
    void SetMarkColor(Color color);
    /// In characters. A field without a limit of its own has `kDefaultLimit`.
    void SetCharacterLimit(std::size_t limit);
    static constexpr std::size_t kDefaultLimit = 2048;

    bool IsEditing() const { return editing_; }
    /// The marked characters, from the first, which typing replaces; empty while none are.
    std::string MarkedText() const;
    /// Also in the frame in which the editing ended, so that the key that ended it does no more.
    bool HoldsKeys() const;
    /// Selects the field and puts the caret at the end.
    void BeginEditing();
    void EndEditing();

    Event<const std::string&> onChanged;
    /// True as the editing begins, false as it ends, so that the field's look can tell the two.
    Event<bool> onEditingChanged;
    /// However the editing ended, except by the field's deactivation. Escape restores the text
    /// first.
    Event<const std::string&> onEndEdit;

    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnSubmit() override;
    void OnCancel() override { EndEditing(); }

private:
    void Apply(const Keystroke& key);
    /// Replaces characters by as much of `typed` as is allowed, and puts the caret behind that.
    void Replace(std::size_t first, std::size_t count, std::string_view typed,
                 Notify notify = Notify::Yes);
    /// Replaces the marked characters, or else the `count` before (negative) or after the caret.
    void ReplaceMarkedOr(int count, std::string_view typed);
    /// Unmarks whatever was marked.
    void MoveCaret(std::size_t place);
    void MarkAll();
    bool HasMark() const { return mark_ != caret_; }
    std::size_t MarkStart() const { return std::min(mark_, caret_); }
    std::size_t MarkEnd() const { return std::max(mark_, caret_); }
    void EditNextField();
    void SelectNextControl();
    void SetEditing(bool editing);
    /// Where the caret stands before each character and after the last, from the label's left.
    std::vector<float> CaretStops();
    void Show();

    std::string text_;
    std::u32string characters_;
    std::string textBeforeEditing_;
    std::size_t caret_ = 0;
    /// Where the marked characters begin or end, the caret standing at the other end.
    std::size_t mark_ = 0;
    std::size_t limit_ = kDefaultLimit;
    bool password_ = false;
    bool editing_ = false;
    std::int64_t lastSwitchFrame_ = -1;
    float blinkSeconds_ = 0;
    float scroll_ = 0;
    float alignment_ = 0;
    Handle<Text> label_;
    Handle<Text> placeholder_;
    Handle<Graphic> caretBar_;
    Handle<Graphic> markBar_;
};

}  // namespace dravelin
