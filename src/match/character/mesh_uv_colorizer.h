#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/drawables/drawable.h"

namespace dravelin {

/// Recolours a model whose texture is a repeating palette: a column for each part, a row for each
/// colour, and the model as made pointing into the top row. Indices out of range are ignored.
class GameEngineAnimatedCharacterMeshUVColorizer : public Component {
public:
    Handle<Drawable> meshRenderer;
    std::vector<std::string> parts;
    /// The width of a column and the height of a row, as shares of the texture.
    float partsSizeNormalized = 0.2f;
    float colorsSizeNormalized = 0.2f;
    int colorsCount = 4;

    /// Gives the renderer a fresh copy of the mesh that it had at first.
    void CreateResetMesh();
    /// Shows the part in the row `colorIndex`, counted from the top.
    void Colorize(int part, int colorIndex);
    /// -1 when there is no such part.
    int GetPartIndex(std::string_view part) const;
    /// Paints a cell of the palette, which shows from the next `ApplyTexture` on.
    void ModifyColor(int part, int colorIndex, Color color, bool applyTexture);
    void ApplyTexture();

private:
    struct PaintedCell {
        int part;
        int colorIndex;
        Color color;
    };

    bool IsCell(int part, int colorIndex) const;

    MeshRef newMesh_;
    MeshRef originalMesh_;
    std::vector<PaintedCell> unapplied_;
};

}  // namespace dravelin
