#include "support/text_check.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/scene.h"
#include "platform/system/screen.h"
#include "ui/theme/palette.h"

namespace dravelin {
namespace {

constexpr char32_t kEllipsis = U'…';
/// Below this a text counts as not shown.
constexpr float kVisibleAlpha = 0.05f;
/// Of a glyph, in shares of the font size: how far it reaches below the baseline and above it.
constexpr float kDescent = 0.25f, kAscent = 0.75f;
/// Pixels that a glyph may reach past an edge before it counts as cut.
constexpr float kEdgeSlack = 1;

/// The nodes from the canvas down to `node`.
std::vector<const Node*> ChainTo(const Node& node) {
    std::vector<const Node*> chain;
    for (const Node* at = &node; at; at = at->Parent()) {
        chain.push_back(at);
        if (at->Get<Canvas>()) break;
    }
    std::ranges::reverse(chain);
    return chain;
}

/// What the groups and clippers above hand down to the node, as they do while drawing.
Inherited InheritedBy(const std::vector<const Node*>& chain) {
    Inherited inherited{.clip = {{}, Vec2(Engine::Get<Screen>().size)},
                        .canvasScale = Canvas::PixelsPerUnit()};
    for (const Node* node : chain) {
        for (const auto& component : node->Components()) {
            const auto* widget = dynamic_cast<const Widget*>(component.get());
            if (widget && widget->IsRunning()) widget->PassDown(inherited);
        }
    }
    return inherited;
}

std::string PathOf(const std::vector<const Node*>& chain) {
    std::string path;
    for (const Node* node : chain) path += (path.empty() ? "" : "/") + node->name;
    return path;
}

Vec2 OnScreen(const Mat4& pose, Vec2 local) { return Vec2(pose * Vec4(local, 0, 1)); }

/// Where the glyphs stand on the screen, roughly: from the first pen of the text to the last,
/// plus half a font size for the last glyph's width.
Rect GlyphBounds(const TextLayout& layout, const Mat4& pose) {
    Rect bounds{Vec2(std::numeric_limits<float>::max()),
                Vec2(std::numeric_limits<float>::lowest())};
    for (const PlacedCharacter& placed : layout.characters) {
        const float size = layout.fontSize;
        for (const Vec2& corner : {placed.pen + Vec2(0, -kDescent * size),
                                   placed.pen + Vec2(size / 2, kAscent * size)}) {
            const Vec2 point = OnScreen(pose, corner);
            bounds.min = glm::min(bounds.min, point);
            bounds.max = glm::max(bounds.max, point);
        }
    }
    return bounds;
}

/// Lists and tickers run their content out of their own rectangles as it moves: a text that stands
/// outside one of the rectangles that hold it is such content, and the screen's edge is no fault.
bool LiesWithinItsContainers(const Rect& glyphs, const std::vector<const Node*>& chain);

bool Reaches(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - kEdgeSlack && inner.min.y >= outer.min.y - kEdgeSlack &&
           inner.max.x <= outer.max.x + kEdgeSlack && inner.max.y <= outer.max.y + kEdgeSlack;
}

/// The pixels that a unit has on a screen of the reference size, or less on one smaller both ways.
/// Worked out here from the screen alone, apart from the canvas's own scaling that it checks.
float ReferencePixelsPerUnit() {
    const Vec2 ratio = Vec2(Engine::Get<Screen>().size) / Canvas::kReferenceSize;
    return std::min(1.0f, std::max(ratio.x, ratio.y));
}

bool LiesWithinItsContainers(const Rect& glyphs, const std::vector<const Node*>& chain) {
    // Not the canvas, which is the screen, nor the text's own rectangle.
    for (std::size_t i = 1; i + 1 < chain.size(); ++i) {
        const UiRect* rect = chain[i]->Get<UiRect>();
        if (rect && !Reaches(glyphs, rect->ScreenRect())) return false;
    }
    return true;
}

}  // namespace

std::vector<ShownText> FindShownTexts() {
    std::vector<ShownText> shown;
    for (Text* text : FindComponents<Text>()) {
        if (!text->IsRunning() || text->GetText().empty()) continue;
        const Node& node = text->GetNode();
        const Inherited inherited = InheritedBy(ChainTo(node));
        if (inherited.alpha * text->GetColor().a < kVisibleAlpha) continue;
        const TextLayout& layout = text->Layout();
        if (layout.characters.empty()) continue;
        const Rect glyphs = GlyphBounds(layout, node.WorldMatrix());
        // Wholly clipped away, as the pages of a carousel beside the one in view, or rows
        // scrolled out: not shown. Partly clipped rows are in the middle of a scroll.
        if (glyphs.Intersection(inherited.clip).IsEmpty()) continue;
        shown.push_back({text, glyphs});
    }
    return shown;
}

Rect VisibleArea(const Node& node) { return InheritedBy(ChainTo(node)).clip; }

std::string PathOf(const Text& text) { return PathOf(ChainTo(text.GetNode())); }

float DrawnPixels(Text& text) {
    const float pixelsPerLocal = glm::length(Vec2(text.GetNode().WorldMatrix()[1]));
    return text.Layout().fontSize * pixelsPerLocal;
}

std::vector<TextFault> FindTextFaults(float smallest) {
    std::vector<TextFault> faults;
    const Rect screen{{}, Vec2(Engine::Get<Screen>().size)};
    for (const auto& [text, glyphs] : FindShownTexts()) {
        const Node& node = text->GetNode();
        const std::vector<const Node*> chain = ChainTo(node);
        const TextLayout& layout = text->Layout();
        const auto fault = [&](std::string what) {
            faults.push_back({text->GetText(), PathOf(chain), std::move(what)});
        };
        // Capitals, as the eye reads a size; the faces differ little in them.
        const float capHeight = Font::Get(text->Style().face).CapHeight();
        const float capitals = DrawnPixels(*text) * capHeight;
        const float least = smallest * ReferencePixelsPerUnit() * capHeight;
        if (capitals < least - 0.01f) {
            fault(fmt::format("capitals {:.1f} pixels high, less than {:.1f}", capitals, least));
        }
        const bool ellipsis = std::ranges::any_of(layout.characters, [](const PlacedCharacter& c) {
            return c.character.code == kEllipsis;
        });
        if (ellipsis && text->GetText().find("…") == std::string::npos) fault("cut short");
        if (!Reaches(glyphs, screen) && LiesWithinItsContainers(glyphs, chain)) {
            fault("cut by the screen's edge");
        }
        if (node.Up().y < 0) fault("upside down");
    }
    return faults;
}

std::string Describe(const TextFault& fault) {
    return fmt::format("\"{}\" ({}): {}", fault.text, fault.path, fault.fault);
}

std::string FaultsOfTheWord(Node& button, std::string_view word) {
    if (!button.IsActive()) return fmt::format("{} is not shown", button.name);
    const std::vector<ShownText> shown = FindShownTexts();
    const auto said = std::ranges::find_if(shown, [&](const ShownText& text) {
        return text.text->GetText() == word && text.text->GetNode().IsWithin(button);
    });
    if (said == shown.end()) return fmt::format("{} does not say {}", button.name, word);
    std::string faults;
    if (!Reaches(said->glyphs, DrawnScreenRect(button))) {
        faults += fmt::format("\n{} stands outside its button", word);
    }
    for (const ShownText& other : shown) {
        if (other.text == said->text || other.glyphs.Intersection(said->glyphs).IsEmpty()) continue;
        faults += fmt::format("\n{} stands on {}", word, other.text->GetText());
    }
    for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
        if (fault.text == word) faults += "\n" + Describe(fault);
    }
    return faults;
}

}  // namespace dravelin
