#pragma once

#include <array>

#include "platform/canvas/graphics/graphic.h"

namespace dravelin {

/// The base of graphics that build their own triangles. It draws nothing.
class GameEngineUIShape : public Graphic {
public:
    /// Null draws plain colour.
    TextureRef Sprite;

protected:
    void BuildMesh(CanvasMesh& mesh) override { mesh.texture = Sprite; }
};

/// A line between the origins of two rectangles, which follows them. Between two images it stops at
/// the circles that fit into them.
class GameEngineUILineConnection : public GameEngineUIShape {
public:
    Handle<UiRect> from, to;
    float Width = 3;
    /// The ends as last drawn, in this node's space.
    std::array<Vec2, 2> positions{};

    GameEngineUILineConnection() { catchesPointer = false; }

    void OnFrame() override { MarkMeshDirty(); }

protected:
    void BuildMesh(CanvasMesh& mesh) override;
    virtual bool IsTargetShown() const { return to->GetNode().IsActive(); }
};

/// Also reaches for a target whose parent is hidden.
class GameEngineUILineConnectionForCircle : public GameEngineUILineConnection {
protected:
    bool IsTargetShown() const override { return to->GetNode().IsActiveSelf(); }
};

}  // namespace dravelin
