#include "match/hud/figure_pointers.h"

#include <limits>

#include "data/profile/game_profile.h"
#include "match/control/joypad.h"
#include "match/figure/stick.h"
#include "match/hud/broadcast_style.h"
#include "match/rules/game.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/ui_rect.h"
#include "platform/render/camera.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

/// Below this a faded control hides nothing.
constexpr float kSeenAlpha = 0.05f;
/// A point behind the camera is taken this far out the other way.
constexpr float kFarBehind = 1000;

bool IsInside(const Rect& rect, Vec2 point) {
    return point.x > rect.min.x && point.x < rect.max.x && point.y > rect.min.y &&
           point.y < rect.max.y;
}

bool IsBlocked(Vec2 point, std::span<const Rect> blocked) {
    return std::ranges::any_of(blocked, [&](const Rect& rect) { return IsInside(rect, point); });
}

Rect Grown(const Rect& rect, float grow) { return {rect.min - Vec2(grow), rect.max + Vec2(grow)}; }

bool IsSeen(const Node& node) {
    const CanvasGroup* fade = node.Get<CanvasGroup>();
    return node.IsActive() && (!fade || fade->alpha > kSeenAlpha);
}

// The cut-aways show the live pitch too.
const Camera* LiveCamera(const Game& game) {
    for (const Camera* camera :
         {game.mainCamera, game.cameraCloseUp, game.cameraFoul, game.cameraCenter}) {
        if (camera && camera->IsEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace

Vec2 FigurePointers::Place(Vec2 figure, const Rect& edge, std::span<const Rect> blocked) {
    const Vec2 nearest = glm::clamp(figure, edge.min, edge.max);
    // Every way out of the blocked rectangles runs along one of their sides.
    std::vector<float> xs{nearest.x}, ys{nearest.y};
    for (const Rect& rect : blocked) {
        xs.insert(xs.end(), {rect.min.x, rect.max.x});
        ys.insert(ys.end(), {rect.min.y, rect.max.y});
    }
    Vec2 best = nearest;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 place = glm::clamp(Vec2(x, y), edge.min, edge.max);
            const float distance = glm::distance(place, nearest);
            if (distance < bestDistance && !IsBlocked(place, blocked)) {
                best = place;
                bestDistance = distance;
            }
        }
    }
    return best;
}

void FigurePointers::OnLateFrame() {
    const Camera* camera = LiveCamera(*game);
    for (int slot = 0; slot < kPlayers; ++slot) Point(*pointers[slot], slot, camera);
}

std::vector<Rect> FigurePointers::Covered(float grow) const {
    std::vector<Rect> covered;
    for (const UiRect* rect : keepClearOf) {
        if (IsSeen(rect->GetNode()))
            covered.push_back(Grown(DrawnScreenRect(rect->GetNode()), grow));
    }
    return covered;
}

void FigurePointers::Point(Image& pointer, int slot, const Camera* camera) const {
    const GameProfile& profile = *game->pp;
    const int who =
        slot < profile.players && IsSet(profile.playersTeam[slot]) ? game->hasCtrl[slot] : kNobody;
    // It points wherever the ring would be seen, were it not hidden.
    const bool ringed = who != kNobody && game->stick[who]->control->IsActiveSelf();
    const Vec2 screen(Engine::Get<Screen>().size);
    std::optional<Vec2> hidden;
    if (ringed && camera) {
        // The ring tells whom the player steers, so it is the ring that must be seen.
        const Vec3 feet = game->stick[who]->pos3d;
        const Vec3 seen = camera->WorldToScreen(Vec3(feet.x, 0, feet.z));
        const Vec2 middle = screen / 2.0f;
        // Behind the camera the projection is mirrored.
        const Vec2 figure = seen.z > 0 ? Vec2(seen) : middle - (Vec2(seen) - middle) * kFarBehind;
        const bool inPicture = Rect{Vec2(0), screen}.Contains(figure);
        if (!inPicture || IsBlocked(figure, Covered(0))) hidden = figure;
    }
    if (pointer.GetNode().IsActiveSelf() != hidden.has_value()) {
        pointer.GetNode().SetActive(hidden.has_value());
    }
    if (!hidden) return;

    const float unit = Canvas::PixelsPerUnit();
    const Rect edge{Vec2(kInset * unit), screen - Vec2(kInset * unit)};
    const Vec2 place = Place(*hidden, edge, Covered(kClearance * unit));
    const Vec2 way = *hidden - place;
    pointer.GetRect().SetAnchoredPosition(place / unit);
    pointer.GetNode().SetLocalRotation(
        FromEuler(0, 0, std::atan2(way.y, way.x) * kDegreesPerRadian));
    pointer.SetColor(PlayerColor(slot, profile.players));
}

FigurePointers& BuildFigurePointers(Node& hud, Game& game) {
    FigurePointers& pointers = hud.Add<FigurePointers>();
    pointers.game = &game;
    for (Image*& pointer : pointers.pointers) {
        pointer =
            &broadcast::Art(hud, "FigurePointer", "hud/edge_pointer", Align::BottomLeft, {72, 48});
        pointer->GetRect().SetPivot(Vec2(0.5f));
        pointer->GetNode().SetActive(false);
    }
    return pointers;
}

}  // namespace dravelin
