/*
 * Adjusts interface rectangles when the screen, the safe area or their own pose changes. Each
 * frame the base class compares all three with the values it stored, and on a difference calls the
 * virtual ApplySafeArea, which changes offsets, size, position or a minimum width. The subclasses
 * record their starting values in OnCreate and measure or limit their changes by them, so repeated
 * passes do not add up.
 */
#include "ui/layout/safe_area.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/formats/log.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

/// Smaller distances are taken for rounding noise.
constexpr float kDeadBand = 0.5f;

std::string Describe(Vec2 v) { return fmt::format("({}, {})", v.x, v.y); }
std::string Describe(const Rect& rect) { return Describe(rect.min) + " to " + Describe(rect.max); }

}  // namespace

Rect GameEngineSafeArea::GetSafeArea() { return {{0, 0}, Canvas::kReferenceSize}; }

// Both edges go from pixels to the reference width alike. The rectangle's own width in canvas
// units would not match where the screen is wider than the reference, and a rectangle across the
// whole canvas would seem to reach past the safe area's right edge.
Rect GameEngineSafeAreaBase::GetScreenRectPosition(const UiRect& rect) {
    // With a reference width of 1000, say, and a screen 2000 pixels wide, the scale is 0.5 and
    // pixel 300 becomes 150.
    const float scale = Canvas::kReferenceSize.x / static_cast<float>(Engine::Get<Screen>().size.x);
    const Rect pixels = rect.ScreenRect();
    return {{scale * pixels.min.x, 0}, {scale * pixels.max.x, 0}};
}

void GameEngineSafeAreaBase::OnFrame() {
    // Three separate variables, not one || chain, so that no Change is skipped: a skipped one
    // would keep its old stored value and set off another pass in the next frame.
    const bool resized = Change(lastScreenSize_, Engine::Get<Screen>().size);
    const bool areaChanged = Change(lastSafeArea_, GameEngineSafeArea::GetSafeArea());
    const bool moved = Change(lastPoseVersion_, GetNode().PoseVersion());
    if (resized || areaChanged || moved) ApplySafeArea(lastSafeArea_);
}

void GameEngineSafeAreaInset::OnCreate() {
    initialOffsetMin_ = GetRect().OffsetMin();
    initialOffsetMax_ = GetRect().OffsetMax();
}

void GameEngineSafeAreaInset::ApplySafeArea(const Rect& safeArea) {
    const Rect element = GetScreenRectPosition(GetRect());
    if (debug) LogMeasures(safeArea, element);
    const Vec2 min = GetRect().OffsetMin(), max = GetRect().OffsetMax();

    // Where there is room to spare, only an earlier inset is taken back.
    float left = safeArea.min.x - element.min.x;
    // Negative means room to spare. With a starting offset of 0, a present one of 30 and left at
    // -50, the limit is -30 and the edge returns to 0; with left at -10 it goes back by 10 only.
    if (left < -kDeadBand) left = std::max(left, std::min(initialOffsetMin_.x - min.x, 0.0f));
    float right = safeArea.max.x - element.max.x;
    if (right > kDeadBand) right = std::min(right, std::max(initialOffsetMax_.x - max.x, 0.0f));

    // Both shifts start from the old offsets, so where they set the same edge the right one,
    // applied last, wins.
    Vec2 newMin = min, newMax = max;
    if (std::abs(left) > kDeadBand) {
        if (debug) LogInfo("inset left by {}", left);
        newMin.x = min.x + left;
        if (insetLeft == InsetMode::Move) newMax.x = max.x + left;
    }
    if (std::abs(right) > kDeadBand) {
        if (debug) LogInfo("inset right by {}", right);
        newMax.x = max.x + right;
        if (insetRight == InsetMode::Move) newMin.x = min.x + right;
    }
    if (newMin != min || newMax != max) GetRect().SetOffsets(newMin, newMax);
}

void GameEngineSafeAreaInset::LogMeasures(const Rect& safeArea, const Rect& element) const {
    LogInfo("SafeArea  : {}", Describe(safeArea));
    LogInfo("ScreenRect: {}, left: {}, right: {}", Describe(element), element.min.x, element.max.x);
    LogInfo("initialOffsetMin: {}, max: {}", Describe(initialOffsetMin_),
            Describe(initialOffsetMax_));
    LogInfo("currentOffsetMin: {}, max: {}", Describe(GetRect().OffsetMin()),
            Describe(GetRect().OffsetMax()));
}

void GameEngineSafeAreaAdjustSize::ApplySafeArea(const Rect& safeArea) {
    const bool sideways = side == Direction::Left || side == Direction::Right;
    // The left margin serves for either side: an initial x of 100, a margin of 40 and a factor of
    // 0.5 give 120.
    const Vec2 size = sideways ? initialSize_ + Vec2(safeArea.min.x * factor, 0) : Vec2(0);
    if (size != GetRect().SizeDelta()) GetRect().SetSizeDelta(size);
}

void GameEngineSafeAreaAdjustPos::OnCreate() {
    GameEngineSafeAreaBase::OnCreate();
    initialPos_ = Vec2(GetNode().LocalPosition());
}

void GameEngineSafeAreaAdjustPos::ApplySafeArea(const Rect&) {
    // Counted from the starting position, so another pass does not add posAdjust twice.
    const Vec2 target = initialPos_ + posAdjust;
    if (Vec2(GetNode().LocalPosition()) != target) GetNode().SetLocalPosition({target, 0});
}

void GameEngineSafeAreaAdjustLayoutElement::OnCreate() {
    GameEngineSafeAreaBase::OnCreate();
    if (const auto* layoutElement = GetNode().Get<LayoutElement>()) {
        initialLayoutElementMinimumSize_ = layoutElement->Wish(kHorizontal).min;
    }
}

void GameEngineSafeAreaAdjustLayoutElement::ApplySafeArea(const Rect& safeArea) {
    auto* layoutElement = GetNode().Get<LayoutElement>();
    if (!layoutElement) return;
    const Rect element = GetScreenRectPosition(GetRect());
    // With both sides set to Enlarge, only the right one counts.
    if (insetRight == InsetMode::Enlarge) {
        // A right edge 30 past the safe area, a left margin of 40 and a factor of 1.5 give 30 + 20
        // = 50.
        const float beyond = element.max.x - safeArea.max.x + safeArea.min.x * (factor - 1);
        layoutElement->SetMin(kHorizontal, initialLayoutElementMinimumSize_ + beyond);
    } else if (insetLeft == InsetMode::Enlarge) {
        const float beyond = safeArea.min.x - element.min.x;
        layoutElement->SetMin(kHorizontal, initialLayoutElementMinimumSize_ + beyond);
    }
}

}  // namespace dravelin
