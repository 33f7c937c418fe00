/*
 * Decides on the processor what one camera draws and in which order. The constructor notes shadow
 * casters before it culls against the camera's frustum, fits the shadow maps, and then turns what
 * was seen into surfaces, whose lighting features depend on the fitted cascades. ForEachSurface is
 * the path shared by the picture and the shadow maps; AddSurfaces puts distance, light and fog on
 * top for the picture. CastersOf works later from the casters and cascades that the constructor
 * left behind.
 */
#include "platform/render/gl/view.h"

#include <tuple>

#include "platform/render/drawables/skinned_drawable.h"
#include "platform/scene/node.h"

namespace dravelin::gl {
namespace {

const Sun* SunOf(const Camera& camera) {
    for (const Sun* sun : AllRunning<Sun>()) {
        if (sun->litLayers & camera.visibleLayers) return sun;
    }
    return nullptr;
}

SkyLook CurrentSky() {
    const auto& skies = AllRunning<Sky>();
    return skies.empty() ? SkyLook() : static_cast<const SkyLook&>(*skies.front());
}

/// Visits the sections that have something to show, with the features that decide their outline.
template <class Visit>
void ForEachSurface(Drawable& drawable, const Camera& camera, Visit visit) {
    drawable.PrepareMesh(camera);
    if (!drawable.mesh) return;
    const bool skinned = !drawable.mesh->skin.empty() && dynamic_cast<SkinnedDrawable*>(&drawable);
    // The smaller count wins: with three sections and two materials, the third section is not
    // drawn.
    const std::size_t count = std::min(drawable.mesh->SectionCount(), drawable.materials.size());
    for (std::size_t section = 0; section < count; ++section) {
        const Material* material = drawable.materials[section].get();
        if (!material || drawable.mesh->Section(section).empty()) continue;
        // Alpha hides just what blends; an opaque surface with alpha 0 is still visited.
        if (material->blend != Blend::Opaque && material->color.a * drawable.tint.a <= 0) continue;
        Surface surface{&drawable, section, material};
        if (skinned) surface.features |= kSkinned;
        // Set here and not in AddSurfaces alone, because casters skip that step and their shadows
        // need the texture for the holes.
        if (material->texture && material->alphaCutoff > 0) surface.features |= kTextured | kCutOut;
        visit(surface);
    }
}

void SortByState(std::vector<Surface>& surfaces) {
    // Order outranks the rest, and decals follow other surfaces because false sorts before true.
    // Equal features and materials then become neighbours, nearest first. Casters all have
    // distance 0, so there ties keep the order of visiting.
    std::ranges::stable_sort(surfaces, {}, [](const Surface& surface) {
        return std::tuple(surface.material->order, surface.material->decal, surface.features,
                          surface.material, surface.distance);
    });
}

void SortFarToNear(std::vector<Surface>& surfaces) {
    // The minus sign puts far before near: distances 3 and 10 become -3 and -10, and -10 sorts
    // first.
    std::ranges::stable_sort(surfaces, {}, [](const Surface& surface) {
        return std::pair(surface.material->order, -surface.distance);
    });
}

}  // namespace

// Members are set up in the order of their declaration, so `camera` and `aspect` must stay
// declared ahead of what is computed from them. The camera is held by reference and must outlive
// the view. `eyePlane` is the third row of the world-to-view matrix, hence its product with a
// position is the depth in view space.
View::View(const Camera& viewer, float aspectRatio)
    : camera(viewer),
      aspect(aspectRatio),
      worldToClip(camera.Projection(aspect) * camera.WorldToView()),
      eyePlane(glm::transpose(camera.WorldToView())[2]),
      sun(SunOf(camera)),
      sky(CurrentSky()),
      settings_(Engine::Get<GraphicsSettings>()) {
    const Frustum frustum(worldToClip);
    std::vector<Placed> seen;
    Bounds casting;
    Bounds receiving;
    for (Drawable* drawable : AllRunning<Drawable>()) {
        if (!camera.Shows(drawable->GetNode().layer)) continue;
        const Placed placed{drawable, drawable->WorldBounds()};
        // Comes before the frustum test, since a thing outside the picture can still throw its
        // shadow into it.
        if (drawable->castsShadows) {
            casters_.push_back(placed);
            casting.Include(placed.bounds);
        }
        if (!frustum.Touches(placed.bounds)) continue;
        seen.push_back(placed);
        if (drawable->receivesShadows) receiving.Include(placed.bounds);
    }

    // Without a sun the quality is Off, so `sun` is not null inside.
    if (ShadowQuality() != Shadows::Off) {
        shadows =
            FitShadows(camera, aspect, sun->GetNode().Rotation(), casting, receiving, settings_);
    }
    for (const Placed& placed : seen) AddSurfaces(placed);
    SortByState(opaque);
    SortFarToNear(blended);
}

std::vector<Surface> View::CastersOf(const ShadowLayout::Cascade& cascade) const {
    const Frustum frustum(shadows.WorldToClip(cascade));
    std::vector<Surface> surfaces;
    for (const Placed& caster : casters_) {
        if (!frustum.Touches(caster.bounds)) continue;
        ForEachSurface(*caster.drawable, camera,
                       [&](Surface surface) { surfaces.push_back(surface); });
    }
    SortByState(surfaces);
    return surfaces;
}

bool View::SeesSky() const {
    // Heights across the picture lie between those of its corners, so four corners are enough to
    // test.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const float height = camera.ViewportToWorld({corner, 1}, aspect).y;
        if (height > camera.GetNode().Position().y) return true;
    }
    return false;
}

Shadows View::ShadowQuality() const {
    // Relies on the enumerators running from Off to Soft: a Soft sun under a Hard setting gives
    // Hard.
    return sun ? std::min(sun->shadows, settings_.shadows) : Shadows::Off;
}

void View::AddSurfaces(const Placed& placed) {
    const float distance = glm::dot(eyePlane, Vec4(placed.bounds.Center(), 1));
    // Adds the box's half extent along the view direction. Looking along z, a box 30 deep centred
    // at 190 reaches 205 and gets fog that starts at 200, though its centre does not.
    const float farthest = distance + glm::dot(glm::abs(Vec3(eyePlane)), placed.bounds.Size()) / 2;
    const bool reachesFog = sky.fog && farthest > sky.fogStart;
    ForEachSurface(*placed.drawable, camera, [&](Surface surface) {
        const Material& material = *surface.material;
        const bool isBlended = material.blend != Blend::Opaque;
        surface.distance = distance;
        surface.features |= LightingFeatures(material, placed.drawable->receivesShadows);
        if (material.texture) surface.features |= kTextured;
        if (material.fog && reachesFog) surface.features |= kFoggy;
        if (isBlended) surface.features |= kBlended;
        (isBlended ? blended : opaque).push_back(surface);
    });
}

Features View::LightingFeatures(const Material& material, bool receivesShadows) const {
    const int detail = settings_.DetailOf(material.shader);
    if (material.shader != Shader::Lit || detail < GraphicsSettings::kLightingDetail) return 0;
    Features features = kLit;
    if (detail < GraphicsSettings::kFullDetail) return features;
    if (material.gloss > 0) features |= kGlossy;
    // The cascades are empty unless shadows were fitted, so no surface then asks for a shadow map.
    if (receivesShadows && !shadows.cascades.empty()) {
        features |= kShadowed;
        if (shadows.cascades.size() > 1) features |= kCascaded;
        if (ShadowQuality() == Shadows::Soft) features |= kSoftShadows;
    }
    return features;
}

}  // namespace dravelin::gl
