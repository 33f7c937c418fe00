#pragma once

#include <cstdint>

#include "platform/canvas/widget.h"

/// Everything here is measured with the screen stretched to the canvas's reference size.
namespace dravelin {

namespace GameEngineSafeArea {
/// The whole screen: cut-outs of the display are not taken into account.
Rect GetSafeArea();
}  // namespace GameEngineSafeArea

/// Adjusts its rectangle in the first frame, and whenever that or the screen has changed.
class GameEngineSafeAreaBase : public Widget {
public:
    bool debug = false;

    /// Only its left and right edges mean anything.
    static Rect GetScreenRectPosition(const UiRect& rect);
    virtual void ApplySafeArea(const Rect& /*safeArea*/) {}

    void OnFrame() override;

private:
    Vec2i lastScreenSize_{0};
    Rect lastSafeArea_{};
    std::uint32_t lastPoseVersion_ = 0;
};

/// Keeps the left and right edges inside the safe area, and lets them go back when there is room.
class GameEngineSafeAreaInset : public GameEngineSafeAreaBase {
public:
    /// Whether only that edge gives way, or the whole rectangle.
    enum class InsetMode { Inset = 0, Move = 1 };

    InsetMode insetLeft = InsetMode::Inset;
    InsetMode insetRight = InsetMode::Inset;

    void ApplySafeArea(const Rect& safeArea) override;
    void OnCreate() override;

private:
    void LogMeasures(const Rect& safeArea, const Rect& element) const;

    Vec2 initialOffsetMin_{0}, initialOffsetMax_{0};
};

/// At the left or right, widens by the unsafe margin; at the top or bottom, has no size of its own.
class GameEngineSafeAreaAdjustSize : public GameEngineSafeAreaBase {
public:
    enum class Direction { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    Direction side = Direction::Top;
    float factor = 1;

    void ApplySafeArea(const Rect& safeArea) override;
    void OnCreate() override { initialSize_ = GetRect().SizeDelta(); }

private:
    Vec2 initialSize_{0};
};

/// Holds its node at a distance from where it was created.
class GameEngineSafeAreaAdjustPos : public GameEngineSafeAreaBase {
public:
    Vec2 posAdjust{0};

    void ApplySafeArea(const Rect& safeArea) override;
    void OnCreate() override;

private:
    Vec2 initialPos_{0};
};

/// Raises the minimum width of its node's layout element by what lies outside the safe area.
class GameEngineSafeAreaAdjustLayoutElement : public GameEngineSafeAreaBase {
public:
    enum class InsetMode { None = 0, Enlarge = 1 };

    InsetMode insetLeft = InsetMode::None;
    InsetMode insetRight = InsetMode::None;
    float factor = 1;

    void ApplySafeArea(const Rect& safeArea) override;
    void OnCreate() override;

private:
    float initialLayoutElementMinimumSize_ = 0;
};

}  // namespace dravelin
