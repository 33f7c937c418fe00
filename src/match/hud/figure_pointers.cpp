#include "match/hud/figure_pointers.h"

#include <limits>

#include "data/profile/game_profile.h"
#include "match/control/joypad.h"
#include "match/figure/stick.h"
#include "match/hud/broadcast_style.h"
#include "match/rules/game.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Also under the top bar, which hides a figure at the far touchline.
bool IsOutOfSight(Vec3 point, Vec2 screen) {
    const float top = screen.y - FigurePointers::kTopInset * Canvas::PixelsPerUnit();
    return point.z <= 0 || point.x < 0 || point.y < 0 || point.x > screen.x || point.y > top;
}

// Where the line from the middle of the screen towards `way` leaves the box between the corners.
Vec2 OnEdge(Vec2 middle, Vec2 way, Vec2 lowest, Vec2 highest) {
    const auto reach = [&](int axis) {
        if (way[axis] > 0) return (highest[axis] - middle[axis]) / way[axis];
        if (way[axis] < 0) return (lowest[axis] - middle[axis]) / way[axis];
        return kUnbounded;
    };
    return middle + way * std::max(std::min(reach(0), reach(1)), 0.0f);
}

}  // namespace

void FigurePointers::OnLateFrame() {
    for (int slot = 0; slot < kPlayers; ++slot) Point(*pointers[slot], slot);
}

void FigurePointers::Point(Image& pointer, int slot) const {
    const GameProfile& profile = *game->pp;
    const int who =
        slot < profile.players && IsSet(profile.playersTeam[slot]) ? game->hasCtrl[slot] : kNobody;
    const Camera* camera = game->mainCamera;
    // The ring is drawn only while play goes on and the picture is the match's own.
    const bool ringed = who != kNobody && game->stick[who]->control->IsActiveSelf();
    const Vec2 screen(Engine::Get<Screen>().size);
    const Vec3 seen = ringed && camera && camera->IsEnabled()
                          ? camera->WorldToScreen(game->stick[who]->pos3d + Vec3(0, 1, 0))
                          : Vec3(screen / 2.0f, 1);
    const bool shown = IsOutOfSight(seen, screen);
    if (pointer.GetNode().IsActiveSelf() != shown) pointer.GetNode().SetActive(shown);
    if (!shown) return;

    const float unit = Canvas::PixelsPerUnit();
    const Vec2 middle = screen / (2 * unit);
    // Behind the camera the projection is mirrored.
    const Vec2 way = (Vec2(seen) / unit - middle) * (seen.z > 0 ? 1.0f : -1.0f);
    const Vec2 lowest(kInset), highest = 2.0f * middle - Vec2(kInset, kTopInset);
    pointer.GetRect().SetAnchoredPosition(OnEdge(middle, way, lowest, highest));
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
