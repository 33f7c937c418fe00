#pragma once

#include "data/definitions/figure_appearance.h"
#include "match/character/model/sculptor.h"

namespace dravelin {

/// Skinned to the skeleton in its bind pose. Section 0 wears the kit; section 1 has vertex colours.
MeshRef BuildFigureMesh(const FigureAppearance& appearance, FigureDetail detail);

// The pieces of a figure. Those of the head are modelled round a ball of radius 1 at the origin.

void SculptHair(Sculptor& sculptor, FigureHair hair, Color color);
void SculptHat(Sculptor& sculptor, FigureHat hat, Color color);
void SculptFace(Sculptor& sculptor, const FigureAppearance& appearance);
/// A shell over the head, reaching `degrees` down from its top, which is tipped back by `tilt`.
void SculptDome(Sculptor& sculptor, float radius, float degrees, float tilt);
/// `back` is how far the shirt stands out behind the spine.
void SculptAccessory(Sculptor& sculptor, FigureAccessory accessory, Color color, float back);

}  // namespace dravelin
