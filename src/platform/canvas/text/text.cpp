/*
 * Parses a label's text when something about it changes, and measures it and lays it out when
 * asked. `NoteChange` drops the cached results, and so does `SizedStyle` when the canvas's text
 * scale is a new one, which is why the readers call it before they look at a cache.
 */
#include "platform/canvas/text/text.h"

#include <algorithm>
#include <limits>

#include "platform/canvas/canvas.h"
#include "platform/canvas/text/text_mesh.h"

namespace dravelin {

Text::Text(std::string text, TextStyle style, Color color)
    : text_(std::move(text)), style_(style), characters_(ParseText(text_, style.colorTags)) {
    SetColor(color);
    catchesPointer = false;
    snapsToPixels_ = true;
}

void Text::SetText(std::string text) {
    if (Change(text_, std::move(text))) NoteChange();
}

void Text::SetStyle(const TextStyle& style) {
    if (Change(style_, style)) NoteChange();
}

void Text::SetFontSize(float size) {
    if (Change(style_.size, size)) NoteChange();
}

void Text::SetAlign(Align align) {
    if (Change(style_.align, align)) NoteChange();
}

void Text::NoteChange() {
    characters_ = ParseText(text_, style_.colorTags);
    // Makes `SizedStyle` copy `style_` afresh even though the screen's scale is the same as
    // before.
    textScale_ = 0;
    preferredWidth_.reset();
    wrappedSize_.reset();
    layout_.reset();
    MarkMeshDirty();
    MarkLayoutDirty(GetRect());
}

const TextStyle& Text::SizedStyle() {
    if (!Change(textScale_, Canvas::TextScale())) return sizedStyle_;
    sizedStyle_ = style_;
    if (style_.minSize > 0) {
        // With size 20, least size 12 and a scale of 2, both sizes become 24. With a scale of 1.5
        // the size stays 20 and the least size becomes 18.
        const float least = style_.minSize * textScale_;
        sizedStyle_.size = std::max(style_.size, least);
        sizedStyle_.minSize = least;
    }
    preferredWidth_.reset();
    wrappedSize_.reset();
    layout_.reset();
    MarkMeshDirty();
    return sizedStyle_;
}

float Text::PreferredWidth() {
    const TextStyle& style = SizedStyle();
    if (!preferredWidth_) {
        preferredWidth_ = MeasureText(characters_, style, std::numeric_limits<float>::max()).x;
    }
    return *preferredWidth_;
}

float Text::PreferredHeight() {
    const TextStyle& style = SizedStyle();
    const float width = GetRect().Width();
    if (!wrappedSize_ || wrappedSize_->x != width) {
        wrappedSize_ = Vec2(width, MeasureText(characters_, style, width).y);
    }
    return wrappedSize_->y;
}

const TextLayout& Text::Layout() {
    const TextStyle& style = SizedStyle();
    // `Change` stands first so that the rectangle is stored even when there is no layout yet; the
    // other way round, a first layout would use the old one.
    if (Change(layoutRect_, GetRect().LocalRect()) || !layout_) {
        layout_ = LayOutText(characters_, style, layoutRect_);
    }
    return *layout_;
}

LayoutSize Text::Measure(CanvasAxis axis) {
    const float preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight();
    // A text that wraps but does not shrink can be made narrower, not lower: its height follows
    // from the width it has now.
    const bool canYield = style_.minSize > 0 || (axis == kHorizontal && style_.wrap);
    return {.min = canYield ? 0 : preferred, .preferred = preferred};
}

void Text::BuildMesh(CanvasMesh& mesh) {
    BuildTextMesh(mesh, Layout(), style_.face, GetColor(), PixelsPerUnit());
}

}  // namespace dravelin
