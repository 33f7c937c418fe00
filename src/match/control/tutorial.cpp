/*
 * Keeps the controls picture readable without letting it cover the play. UpdateController loads an
 * attack and a defence texture for the device, and SetMode hands one of them to the renderer. Late
 * in each frame OnLateFrame compares screen rectangles: SeenBounds projects parts of the pitch,
 * HidesPlay tests them against a corner, StandLeft moves the picture and FadeTowards thins it over
 * a figure. All of this goes through spriteRenderer, which BuildTutorial fills in, and left_ must
 * agree with the corner where the picture is pinned.
 */
#include "match/control/tutorial.h"

#include <algorithm>
#include <vector>

#include "data/profile/game_profile.h"
#include "framework/input/input.h"
#include "match/ball/ball.h"
#include "match/control/tutorial_lessons.h"
#include "match/figure/stick.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

// Gives the shared start of two texture paths, to which UpdateController appends "_offense" and
// "_defense". A name that passes neither test gets the pad_offset pair.
std::string PicturesFor(std::string_view controller) {
    if (controller == "Keyboard") return "controls/keyboard";
    // This kind has its sticks side by side.
    if (controller.find("Shield") != std::string_view::npos) return "controls/pad_level";
    return "controls/pad_offset";
}

const Game* CurrentGame() {
    const Global* global = Global::global();
    return global ? global->game : nullptr;
}

/// The side of the player who learns.
Team LearnersSide(const Game& game) {
    // A demo has no player's side (see ToggleDemo), so Team1 stands in and AttackSign still gets a
    // real team.
    const Team side = game.pp->playersTeam[0];
    return IsSet(side) ? side : Team::Team1;
}

/// The screen's bounds of what the camera sees of those points; empty when it sees none.
Rect SeenBounds(const Camera& camera, std::initializer_list<Vec3> points) {
    // The bounds start inside out, so the first visible point replaces both corners. If none is
    // visible they stay so, and Overlap then finds no match.
    Rect bounds{Vec2(std::numeric_limits<float>::max()),
                Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& point : points) {
        const Vec3 seen = camera.WorldToScreen(point);
        // A point that is not in front of the camera has no sensible place on the screen and would
        // stretch the bounds.
        if (seen.z <= 0) continue;
        bounds.min = glm::min(bounds.min, Vec2(seen));
        bounds.max = glm::max(bounds.max, Vec2(seen));
    }
    return bounds;
}

// The ball, the figure that the player steers from its feet to its head, and the goal's frame.
std::vector<Rect> PlayOnScreen(const Game& game, const Camera& camera) {
    std::vector<Rect> play;
    const Vec3 ball = game.ball->Position();
    // One point makes a rectangle without area; it can still match, as Overlap counts touching
    // edges.
    play.push_back(SeenBounds(camera, {ball}));
    if (const int steered = game.hasCtrl[0]; steered != kNobody) {
        const Vec3 feet = game.stick[steered]->pos3d;
        play.push_back(SeenBounds(camera, {feet, feet + Vec3(0, Game::HEADY + Game::HEAD_R, 0)}));
    }
    // The sign picks the end of the pitch: at -1 the line lies at -HALFX and the back of the net
    // at -HALFX - GOALX.
    const float sign = game.AttackSign(LearnersSide(game));
    const float line = sign * Game::HALFX, back = line + sign * Game::GOALX;
    play.push_back(SeenBounds(camera, {{line, 0, -Game::GOALZ},
                                       {line, 0, Game::GOALZ},
                                       {line, Game::GOALY, -Game::GOALZ},
                                       {line, Game::GOALY, Game::GOALZ},
                                       {back, 0, -Game::GOALZ},
                                       {back, 0, Game::GOALZ}}));
    return play;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

void Tutorial::UpdateController() {
    const auto controller = GameEngineInput::Instance()->ExplainedControllerName();
    spriteRenderer->SetEnabled(controller.has_value());
    if (!controller) return;
    spriteOffense = LoadTexture(PicturesFor(*controller) + "_offense");
    spriteDefense = LoadTexture(PicturesFor(*controller) + "_defense");
    // Loading alone changes nothing on the screen; setting the current mode again swaps in the new
    // device's texture.
    SetMode(offense_);
}

void Tutorial::SetMode(bool offense) {
    offense_ = offense;
    spriteRenderer->SetTexture(offense ? spriteOffense : spriteDefense);
}

void Tutorial::OnEnable() {
    const Game* game = CurrentGame();
    StandLeft(!game || game->AttackSign(LearnersSide(*game)) > 0);
}

void Tutorial::OnLateFrame() {
    // Once the training is over, nobody steers any more.
    if (const Game* game = CurrentGame(); game && game->endMatch) return GetNode().SetActive(false);
    // It moves only if the other corner is free. With play at both corners it stays put instead of
    // jumping across every frame.
    if (HidesPlay(left_) && !HidesPlay(!left_)) StandLeft(!left_);
    // Judged after the move, so that the fade fits the corner where the picture now stands.
    FadeTowards(HidesAFigure() ? kSeeThrough : 1);
}

bool Tutorial::HidesAFigure() const {
    const Game* game = CurrentGame();
    const Camera* camera = game ? game->mainCamera : nullptr;
    if (!camera || !camera->IsEnabled()) return false;
    const Rect place = spriteRenderer->GetRect().ScreenRect();
    return std::ranges::any_of(game->stick, [&](const Stick* figure) {
        if (!figure || !figure->active) return false;
        const Vec3 feet = figure->pos3d;
        const Rect seen =
            SeenBounds(*camera, {feet, feet + Vec3(0, Game::HEADY + Game::HEAD_R, 0)});
        return Overlap(place, seen);
    });
}

void Tutorial::FadeTowards(float opacity) {
    Color color = spriteRenderer->GetColor();
    // The step is in units of opacity, and the clamp stops it at the target: from 1 down to 0.45
    // takes 0.55 / 4, about 0.14 seconds.
    const float step = kFadePerSecond * Time::Delta();
    color.a =
        color.a < opacity ? std::min(color.a + step, opacity) : std::max(color.a - step, opacity);
    spriteRenderer->SetColor(color);
}

void Tutorial::StandLeft(bool left) {
    left_ = left;
    spriteRenderer->GetRect().Pin(left ? Align::TopLeft : Align::TopRight,
                                  spriteRenderer->GetRect().Size(),
                                  {left ? kInset.x : -kInset.x, -kInset.y});
}

bool Tutorial::HidesPlay(bool left) const {
    const Game* game = CurrentGame();
    const Camera* camera = game ? game->mainCamera : nullptr;
    if (!camera || !camera->IsEnabled()) return false;
    const UiRect& picture = spriteRenderer->GetRect();
    // Where it would stand: the same size at the other corner of the screen.
    Rect place = picture.ScreenRect();
    // Only x differs between the corners. On a screen 1000 pixels wide, at one pixel per unit, a
    // picture 330 wide would stand on the right from 1000 - 24 - 330 = 646 to 976.
    if (left != left_) {
        const float width = place.Size().x;
        const float screen = static_cast<float>(Engine::Get<Screen>().size.x);
        const float inset = kInset.x * Canvas::PixelsPerUnit();
        place.min.x = left ? inset : screen - inset - width;
        place.max.x = place.min.x + width;
    }
    // Widening the place on all sides makes the picture give way before play touches it.
    const float clearance = kClearance * Canvas::PixelsPerUnit();
    place.min -= Vec2(clearance);
    place.max += Vec2(clearance);
    return std::ranges::any_of(PlayOnScreen(*game, *camera),
                               [&](const Rect& play) { return Overlap(place, play); });
}

Tutorial& BuildTutorial(Node& parent) {
    Image& picture = AddWidget<Image>(parent, "Tutorial", nullptr, Image::Fit::Contain);
    // The right corner matches left_, which starts as false; HidesPlay works out the other corner
    // from that flag.
    picture.GetRect().Pin(Align::TopRight, {330, 160}, {-Tutorial::kInset.x, -Tutorial::kInset.y});
    picture.catchesPointer = false;
    Tutorial& tutorial = picture.GetNode().Add<Tutorial>();
    tutorial.spriteRenderer = &picture;
    tutorial.lessons = &BuildTutorialLessons(parent);
    return tutorial;
}

}  // namespace dravelin
