#include "platform/canvas/text/text.h"

#include <limits>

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
    preferredWidth_.reset();
    wrappedSize_.reset();
    layout_.reset();
    MarkMeshDirty();
    MarkLayoutDirty(GetRect());
}

float Text::PreferredWidth() {
    if (!preferredWidth_) {
        preferredWidth_ = MeasureText(characters_, style_, std::numeric_limits<float>::max()).x;
    }
    return *preferredWidth_;
}

float Text::PreferredHeight() {
    const float width = GetRect().Width();
    if (!wrappedSize_ || wrappedSize_->x != width) {
        wrappedSize_ = Vec2(width, MeasureText(characters_, style_, width).y);
    }
    return wrappedSize_->y;
}

const TextLayout& Text::Layout() {
    if (Change(layoutRect_, GetRect().LocalRect()) || !layout_) {
        layout_ = LayOutText(characters_, style_, layoutRect_);
    }
    return *layout_;
}

LayoutSize Text::Measure(CanvasAxis axis) {
    const float preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight();
    const bool canYield = style_.minSize > 0 || (axis == kHorizontal && style_.wrap);
    return {.min = canYield ? 0 : preferred, .preferred = preferred};
}

void Text::BuildMesh(CanvasMesh& mesh) {
    BuildTextMesh(mesh, Layout(), style_.face, GetColor(), PixelsPerUnit());
}

}  // namespace dravelin
