/*
 * Gives canvas tests an engine, a root canvas and helpers that play the user. Each input helper
 * writes raw touches or navigation state, runs the engine so that the canvas reacts, and then
 * takes the input back. IsNear and Covers compare places and print the actual ones on failure.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/graphic.h"
#include "platform/input/raw_input.h"
#include "platform/scene/scene.h"

namespace dravelin {

/// An empty canvas at the reference size, where a unit is a pixel, and input written by hand.
class CanvasFixture : public testing::Test {
protected:
    /// `min` counts from the parent's lower left corner.
    static UiRect& Place(Node& parent, Vec2 min, Vec2 size) {
        return AddRect(parent, "Rect").Pin(Align::BottomLeft, size, min);
    }

    template <class T>
    static T& AddControl(Node& parent, Vec2 min, Vec2 size = {100, 50}) {
        Node& node = Place(parent, min, size).GetNode();
        // The Graphic goes on first, so it is already there when the control is added.
        node.Add<Graphic>();
        return node.Add<T>();
    }

    static OverlayList Draw() {
        OverlayList list;
        DrawCanvases(list);
        return list;
    }

    /// Runs one frame with these fingers on the screen.
    void Fingers(std::vector<Touch> touches) {
        // The list is emptied after the frame, so a finger that is left out of the next call has
        // vanished without an Ended.
        input.touches = std::move(touches);
        engine.RunFrame();
        input.touches.clear();
    }

    void Tap(Vec2 point) {
        Fingers({{0, TouchPhase::Began, point}});
        Fingers({{0, TouchPhase::Ended, point}});
    }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        // The last step lands exactly on `to`. With two frames, a drag from 200 to 100 passes
        // through 150.
        Fingers({{0, TouchPhase::Began, from}});
        for (int i = 1; i <= frames; ++i) {
            Fingers({{0, TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames)}});
        }
    }

    void Lift(Vec2 point) { Fingers({{0, TouchPhase::Ended, point}}); }

    void Move(Vec2 direction, int frames = 1) {
        navigation.move = direction;
        engine.RunFrames(frames);
        // The extra frame in neutral ends the hold, so the next Move is a new press and not a
        // repeat.
        navigation.move = {};
        engine.RunFrame();
    }

    void Submit() {
        navigation.submit = true;
        engine.RunFrame();
        navigation.submit = false;
    }

    // The engine has to stay first: the members below are initialised after it and are fetched
    // from it or built in it.
    Engine engine;
    Owner owner;
    Node& root = Canvas::Create("Canvas").GetNode();
    RawInput& input = Engine::Get<RawInput>();
    NavigationInput& navigation = Engine::Get<NavigationInput>();
};

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

inline testing::AssertionResult Covers(const UiRect& rect, Vec2 min, Vec2 size) {
    // Measured on the screen, so offsets of the parents are included.
    const Rect actual = rect.ScreenRect();
    if (IsNear(actual.min, min) && IsNear(actual.Size(), size)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.Size().x << " x " << actual.Size().y
                                       << " at (" << actual.min.x << ", " << actual.min.y << ")";
}

}  // namespace dravelin
