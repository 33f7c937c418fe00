#pragma once

#include <optional>
#include <string>

#include "platform/canvas/graphics/graphic.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/text/text_layout.h"

namespace dravelin {

/// A label. Unlike other graphics it lets the pointer through unless it is told otherwise.
class Text : public Graphic, public LayoutSource {
public:
    explicit Text(std::string text = {}, TextStyle style = {}, Color color = kWhite);

    const std::string& GetText() const { return text_; }
    /// Setting the same text again costs a comparison.
    void SetText(std::string text);
    /// As it was set. A style that shrinks keeps its least size's pixels on narrow screens, so
    /// there its sizes may be drawn larger; see `Canvas::TextScale`.
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlign(Align align);

    /// At the full size and without wrapping.
    float PreferredWidth();
    /// At the full size and the rectangle's width; 0 for an empty text.
    float PreferredHeight();
    /// The text as it stands in the rectangle now.
    const TextLayout& Layout();

    LayoutSize Measure(CanvasAxis axis) override;
    void OnEnable() override { MarkLayoutDirty(GetRect()); }
    void OnDisable() override { MarkLayoutDirty(GetRect()); }

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    void NoteChange();
    /// The style at this screen's text scale, with what was measured at another forgotten.
    const TextStyle& SizedStyle();

    std::string text_;
    TextStyle style_;
    TextStyle sizedStyle_;
    float textScale_ = 0;
    std::vector<TextCharacter> characters_;
    std::optional<float> preferredWidth_;
    // The preferred height in y, for the width in x.
    std::optional<Vec2> wrappedSize_;
    std::optional<TextLayout> layout_;
    Rect layoutRect_;
};

}  // namespace dravelin
