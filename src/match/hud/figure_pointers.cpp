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
#include "platform/scene/time.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

/// Below this a faded control hides nothing.
constexpr float kSeenAlpha = 0.05f;
/// A point behind the camera is taken this far out the other way.
constexpr float kFarBehind = 1000;
/// The ring's radius on the lawn.
constexpr float kRingRadius = 1.5f;
constexpr int kRingPoints = 8, kBodyPoints = 5;
/// Less of the ring or of the body than this in sight, and the figure is hard to see: a ring half
/// off the screen no longer tells whom one steers, nor half a body where he runs.
constexpr float kMuchHidden = 0.5f;
/// Once it points, the arrow stays until this much of the ring and of the body are in sight again,
/// so that a figure that sways at the edge of what hides it does not make it blink.
constexpr float kEnoughInSight = 0.75f;
/// The arrow points once the figure has been hard to see this long, so that a figure only
/// glimpsed beyond the edge or under the display, as it runs into the picture, as a switch lands on
/// it or as the camera catches up after a cut, brings no flash.
constexpr float kHiddenSeconds = 0.2f;
/// A part of the figure this near the screen's edge, or to what the display draws, in canvas
/// units, is taken as out of sight.
constexpr float kSightMargin = 8;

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

// Whether the way from `from` to `to` passes through `rect`.
bool Crosses(Vec2 from, Vec2 to, const Rect& rect) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float way = to[axis] - from[axis];
        if (way == 0) {
            if (from[axis] <= rect.min[axis] || from[axis] >= rect.max[axis]) return false;
            continue;
        }
        float near = (rect.min[axis] - from[axis]) / way, far = (rect.max[axis] - from[axis]) / way;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter < leave;
}

std::array<Vec3, kRingPoints + 1> RingPoints(Vec3 feet) {
    std::array<Vec3, kRingPoints + 1> points{};
    points.back() = feet;
    for (int i = 0; i < kRingPoints; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRingPoints;
        points[i] = feet + kRingRadius * Vec3(std::cos(angle), 0, std::sin(angle));
    }
    return points;
}

std::array<Vec3, kBodyPoints> BodyPoints(Vec3 feet) {
    std::array<Vec3, kBodyPoints> points{};
    for (int i = 0; i < kBodyPoints; ++i) {
        points[i] = feet + Vec3(0, Game::HEADY * static_cast<float>(i) / (kBodyPoints - 1), 0);
    }
    return points;
}

// Of the points, the share that is on the screen and clear of everything in `covered`, by
// `margin` pixels from the screen's edge.
float ShareInSight(const Camera& camera, std::span<const Vec3> points,
                   std::span<const Rect> covered, float margin) {
    const Vec2 screen(Engine::Get<Screen>().size);
    const Rect seen{Vec2(margin), screen - Vec2(margin)};
    const auto inSight = std::ranges::count_if(points, [&](const Vec3& point) {
        const Vec3 at = camera.WorldToScreen(point);
        return at.z > 0 && seen.Contains(Vec2(at)) && !IsBlocked(Vec2(at), covered);
    });
    return static_cast<float>(inSight) / static_cast<float>(points.size());
}

// Only the view of open play lets the player find his figure: a close-up, a booking or a replay
// shows figures larger than life or in a moment gone by, and nobody steers through them.
const Camera* LiveCamera(const Game& game) {
    const Camera* camera = game.mainCamera;
    return camera && camera->IsEnabled() && !Game::playbackModeActive() ? camera : nullptr;
}

}  // namespace

Vec2 FigurePointers::Place(Vec2 figure, const Rect& edge, std::span<const Rect> blocked,
                           std::span<const Rect> inTheWay) {
    const Vec2 nearest = glm::clamp(figure, edge.min, edge.max);
    // Every way out of the blocked rectangles runs along one of their sides.
    std::vector<float> xs{nearest.x}, ys{nearest.y};
    for (const Rect& rect : blocked) {
        xs.insert(xs.end(), {rect.min.x, rect.max.x});
        ys.insert(ys.end(), {rect.min.y, rect.max.y});
    }
    // What the figure is under cannot be pointed past.
    const auto isInTheWay = [&](Vec2 place) {
        return std::ranges::any_of(inTheWay, [&](const Rect& rect) {
            return !rect.Contains(figure) && Crosses(place, figure, rect);
        });
    };
    Vec2 best = nearest;
    // Clear ways first, then by distance.
    std::pair bestRank{true, std::numeric_limits<float>::infinity()};
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 place = glm::clamp(Vec2(x, y), edge.min, edge.max);
            if (IsBlocked(place, blocked)) continue;
            const std::pair rank{isInTheWay(place), glm::distance(place, nearest)};
            if (rank < bestRank) {
                best = place;
                bestRank = rank;
            }
        }
    }
    return best;
}

void FigurePointers::OnLateFrame() {
    const Camera* camera = LiveCamera(*game);
    for (int slot = 0; slot < kPlayers; ++slot) Point(*pointers[slot], slot, camera);
}

std::vector<Rect> FigurePointers::Covered(float grow, bool evenFaded) const {
    std::vector<Rect> covered;
    for (const UiRect* rect : keepClearOf) {
        const Node& node = rect->GetNode();
        if (evenFaded ? node.IsActive() : IsSeen(node))
            covered.push_back(Grown(DrawnScreenRect(rect->GetNode()), grow));
    }
    return covered;
}

void FigurePointers::Point(Image& pointer, int slot, const Camera* camera) {
    const GameProfile& profile = *game->pp;
    const int who =
        slot < profile.players && IsSet(profile.playersTeam[slot]) ? game->hasCtrl[slot] : kNobody;
    // It points wherever the ring would be seen, were it not hidden.
    const bool ringed = who != kNobody && game->stick[who]->control->IsActiveSelf();
    const float unit = Canvas::PixelsPerUnit();
    const bool pointing = pointer.GetNode().IsActiveSelf();
    const bool atThisOne = pointing && pointedAt_[slot] == who;
    const std::optional<Hidden> hidden =
        ringed && camera
            ? HiddenPart(*game->stick[who], *camera, atThisOne ? kEnoughInSight : kMuchHidden)
            : std::nullopt;
    // A switch to another figure starts afresh.
    const bool sameOne = hidden && hiddenAt_[slot] == who;
    hiddenFor_[slot] = sameOne ? hiddenFor_[slot] + Time::Delta() : 0;
    hiddenAt_[slot] = hidden ? who : kNobody;
    const bool shows = hidden && (atThisOne || hiddenFor_[slot] >= kHiddenSeconds);
    if (pointing != shows) pointer.GetNode().SetActive(shows);
    pointedAt_[slot] = shows ? who : kNobody;
    if (!shows) return;

    const Vec2 screen(Engine::Get<Screen>().size);
    const Rect edge{Vec2(kInset * unit), screen - Vec2(kInset * unit)};
    // Beside what hides the figure, and never over any part of it, hidden or not: the head above
    // a name plate is all that shows of a figure whose feet are under it. Nor where a touch
    // control has faded for play beneath it, as it comes back once play has left.
    std::vector<Rect> blocked = Covered(kClearance * unit, true);
    blocked.push_back(Grown(hidden->extent.value_or(Rect{hidden->aim, hidden->aim}),
                            (kClearance + kSightMargin) * unit));
    const Vec2 place = Place(hidden->aim, edge, blocked, Covered(0, true));
    const Vec2 way = hidden->aim - place;
    pointer.GetRect().SetAnchoredPosition(place / unit);
    pointer.GetNode().SetLocalRotation(
        FromEuler(0, 0, std::atan2(way.y, way.x) * kDegreesPerRadian));
    pointer.SetColor(PlayerColor(slot, profile.players));
}

std::optional<FigurePointers::Hidden> FigurePointers::HiddenPart(const Stick& figure,
                                                                 const Camera& camera,
                                                                 float enough) const {
    // The ring tells whom the player steers, and the body where he stands and runs.
    const Vec3 feet(figure.pos3d.x, 0, figure.pos3d.z);
    const float margin = kSightMargin * Canvas::PixelsPerUnit();
    const std::vector<Rect> covered = Covered(margin);
    const auto ring = RingPoints(feet);
    const auto body = BodyPoints(feet);
    Vec3 aim;
    if (ShareInSight(camera, ring, covered, margin) < enough) {
        aim = feet;
    } else if (ShareInSight(camera, body, covered, margin) < enough) {
        aim = feet + Vec3(0, Game::HEADY / 2, 0);
    } else {
        return std::nullopt;
    }
    Hidden hidden;
    const auto spread = [&](std::span<const Vec3> points) {
        for (const Vec3& point : points) {
            const Vec3 at = camera.WorldToScreen(point);
            if (at.z <= 0) continue;
            hidden.extent = hidden.extent ? Rect{glm::min(hidden.extent->min, Vec2(at)),
                                                 glm::max(hidden.extent->max, Vec2(at))}
                                          : Rect{Vec2(at), Vec2(at)};
        }
    };
    spread(ring);
    spread(body);
    spread(std::array{feet + Vec3(0, Game::HEADY + Game::HEAD_R, 0)});
    const Vec3 seen = camera.WorldToScreen(aim);
    const Vec2 middle = Vec2(Engine::Get<Screen>().size) / 2.0f;
    // Behind the camera the projection is mirrored.
    hidden.aim = seen.z > 0 ? Vec2(seen) : middle - (Vec2(seen) - middle) * kFarBehind;
    return hidden;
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
