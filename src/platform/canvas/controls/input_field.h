#pragma once

#include <string>

#include "platform/canvas/controls/selectable.h"
#include "platform/canvas/text/text.h"

namespace dravelin {

struct Keystroke;

/// One line of text to edit. Editing begins with a click or a submit, not with the selection alone,
/// so that keys can move through a form. Enter, Escape, Tab and losing the selection end it.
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
    /// In characters. A field without a limit of its own has `kDefaultLimit`.
    void SetCharacterLimit(std::size_t limit);
    static constexpr std::size_t kDefaultLimit = 2048;

    bool IsEditing() const { return editing_; }
    /// Also in the frame in which the editing ended, so that the key that ended it does no more.
    bool HoldsKeys() const;
    /// Selects the field and puts the caret at the end.
    void BeginEditing();
    void EndEditing();

    Event<const std::string&> onChanged;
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
    void MoveCaret(std::size_t place);
    void EditNextField();
    void SetEditing(bool editing);
    /// Where the caret stands before each character and after the last, from the label's left.
    std::vector<float> CaretStops();
    void Show();

    std::string text_;
    std::u32string characters_;
    std::string textBeforeEditing_;
    std::size_t caret_ = 0;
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
};

}  // namespace dravelin
