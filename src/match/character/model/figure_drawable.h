#pragma once

#include "data/definitions/figure_appearance.h"
#include "match/character/model/skeleton.h"
#include "platform/render/drawables/skinned_drawable.h"

namespace dravelin {

/// A figure's mesh: a few hundred triangles, and a finer one while it is large in the picture.
class FigureDrawable : public SkinnedDrawable {
public:
    /// The skeleton must be in its bind pose below `model`.
    FigureDrawable(FigureAppearance appearance, const Node& model, const Skeleton& skeleton);

    void PrepareMesh(const Camera& camera) override;

private:
    FigureAppearance appearance_;
    MeshRef farMesh_;
    /// Made when it is first needed.
    MeshRef nearMesh_;
};

}  // namespace dravelin
