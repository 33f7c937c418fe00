// The figure by itself, in a studio: its looks, its clips, its effects and a fall.

#include "data/definitions/enum_names.h"
#include "data/profile/game_profile.h"
#include "match/character/figure_animator.h"
#include "match/character/figure_effects.h"
#include "match/character/referee_cards.h"
#include "platform/animation/clip_file.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawables/drawable.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"
#include "shots.h"

namespace dravelin {
namespace {

using Character = GameEngineAnimatedCharacter;

// The distance between rows in world units. Row n has its feet at y = -3n, and the camera, the
// floors, the poses and the ground of the fall all count on that.
constexpr float kRowHeight = 3;
// Yaws in degrees for Pose: the first shows a figure nearly in profile, the second nearly facing
// the camera.
constexpr float kSideView = 100;
constexpr float kFrontView = 160;

/// A new stage with a camera that shows `rows` rows of figures, the first at the top.
void OpenStudio(float rows) {
    // Cameras already in the scene would draw as well, so they go before the studio's own is made.
    for (Camera* camera : FindComponents<Camera>()) camera->GetNode().Destroy();
    Node& eye = CreateNode("Camera");
    // Centres the view on the rows, 0.2 lower to leave a margin under the last feet. With 4 rows
    // the camera sits at y = -3.2 and sees 6 units up and down, from 2.8 to -9.2, while the feet
    // stand at 0, -3, -6 and -9. The count is a float so that halving 3 rows gives 1.5.
    eye.SetPosition({0, kRowHeight * (1 - rows / 2) - 0.2f, -20});
    auto& camera = eye.Add<Camera>();
    camera.orthographicSize = rows * kRowHeight / 2;
    camera.background = Camera::Background::Color;
    camera.backgroundColor = Color::Hex(0x47AE45);
    Node& sun = CreateNode("Sun");
    sun.SetRotation(FromEuler(45, 30, 0));
    sun.Add<Sun>();
    Engine::Get<GraphicsSettings>().SetLevel(2);

    MeshBuilder floors;
    for (int row = 0; row < rows; ++row) floors.Box({0, -row * kRowHeight, 2}, {99, 0.03f, 1});
    CreateNode("Floors").Add<Drawable>(floors.Build(), MakeMaterial());
}

/// Stripes on the shirt, so that its wrap shows.
MaterialRef StudioKit(Pixel color = {255, 79, 94, 255}) {
    constexpr Pixel kPlain{255, 255, 255, 255};
    Picture picture({256, 256}, color);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // In the upper half of the texture, the shift by 8 makes the first band half as wide:
            // x from 0 to 7 is white, 8 to 23 coloured, 24 to 39 white, and so on. From y = 176
            // down, the left half is white throughout and the right half only as far as y = 189.
            const bool stripe = y < 128 && (x + 8) / 16 % 2 == 0;
            if (stripe || (y >= 176 && (x < 128 || y < 190))) picture.At(x, y) = kPlain;
        }
    }
    return MakeMaterial({.texture = std::make_shared<Texture>(std::move(picture))});
}

/// It will be `seconds` into the state after the next frame.
Character& Pose(FigureAppearance look, Vec2 place, float yaw, const std::string& state,
                float seconds) {
    // The look is a copy, so the default kit does not reach the caller's list.
    if (!look.kit) look.kit = StudioKit();
    Node& figure = CreateNode("Figure");
    // The two parts of the place have different units: x is in world units, y is a row number
    // counted downwards.
    figure.SetPosition({place.x, -place.y * kRowHeight, 0});
    Animator& animator = AddFigureAnimator(figure);
    Character& model = Character::InstantiateCharacter(look, figure, nullptr, figure.Position(),
                                                       FromEuler(0, yaw, 0), &animator);
    animator.Play(state);
    // One frame at this speed covers the whole way into the clip: for 0.17 seconds the speed is
    // 0.17 / kFrameSeconds, and a step of kFrameSeconds brings it back to 0.17. Zero holds the
    // clip at its start. The pose is right for just one frame, as a second would carry it twice as
    // far.
    animator.speed = seconds / kFrameSeconds;
    // The card is no part of the clip. The listener adds it when the clip raises the event, so
    // only poses that have passed that moment show one.
    animator.OnEvent(model, kShowCardEvent, [&model] {
        AddRefereeCard(model, CardColor::Red).SetActive(true);
        model.bonePelvis->SetActive(true);
    });
    return model;
}

// Centres the columns on x = 0: with 11 of them the first lies at -5 spacings and the last at +5,
// with 8 at -3.5 and +3.5.
float Column(int column, int columns, float spacing) {
    return (column - (columns - 1) / 2.0f) * spacing;
}

// Poses made with Pose are due after a single frame, so the picture follows at once.
Picture NextFrame(GameDriver& game) {
    game.RunFrames();
    return game.Screenshot();
}

/// Each look standing and running.
Picture LineUp(GameDriver& game, const std::vector<FigureAppearance>& looks, int rows) {
    OpenStudio(rows);
    // Rounds up, so that a last, partly filled row still fits: 6 looks in 2 rows give 3 columns, 7
    // looks in 3 rows also 3.
    const int columns = (std::ssize(looks) + rows - 1) / rows;
    // Spreads the columns over 1.75 times the height in view. For 3 columns in 2 rows that is 6 *
    // 1.75 / 3 = 3.5 units each.
    const float spacing = rows * kRowHeight * 1.75f / columns;
    for (int i = 0; i < std::ssize(looks); ++i) {
        const Vec2 place(Column(i % columns, columns, spacing), i / columns);
        // The pair stands a quarter of the spacing to either side of the column's middle, which
        // leaves equal gaps between all figures of a row.
        Pose(looks[i], place - Vec2(spacing / 4, 0), kFrontView, "Idle0", 0);
        Pose(looks[i], place + Vec2(spacing / 4, 0), 55, "Run", 0.17f);
    }
    return NextFrame(game);
}

/// One figure for every value of `field` but the first.
template <class Enum>
void AddEach(std::vector<FigureAppearance>& looks, Enum FigureAppearance::*field) {
    // The table of names sets the count, so a named value added to the enum gets its figure
    // without a change here. This relies on the values running from 0 without gaps.
    for (std::size_t value = 1; value < kEnumNames<Enum>.size(); ++value) {
        FigureAppearance& look = looks.emplace_back(
            FigureAppearance{.hairColor = Color::Hex(0xE8A23A), .hatColor = Color::Hex(0x35B4FF)});
        look.*field = static_cast<Enum>(value);
    }
}

// Each field points to a member of its own enum type, and the fold calls AddEach for them in the
// order given. With hair and face, all the hair comes first, then the faces. The lambda captures
// by value, because it runs long after this function has returned.
template <class... Fields>
Shot Wardrobe(const std::string& name, int rows, Fields... fields) {
    return {"figure-" + name, [=](GameDriver& game) {
                std::vector<FigureAppearance> looks;
                (AddEach(looks, fields), ...);
                return LineUp(game, looks, rows);
            }};
}

Picture Kinds(GameDriver& game) {
    return LineUp(
        game,
        {{},
         {.outfit = FigureOutfit::Keeper, .kit = StudioKit({255, 160, 20, 255})},
         {.build = FigureBuild::Woman, .hair = FigureHair::Ponytail},
         {.outfit = FigureOutfit::Referee, .kit = StudioKit({30, 30, 40, 255})},
         {.build = FigureBuild::Round, .outfit = FigureOutfit::Trunks},
         {.build = FigureBuild::Muscular, .hat = FigureHat::Viking, .face = FigureFace::Beard}},
        2);
}

/// The special characters of a category, in one club's colours.
Shot Specials(const std::string& name, const std::string& category) {
    return {"figure-" + name, [=](GameDriver& game) {
                GameProfile& profile = *GameProfile::Instance();
                TeamDefinition& club = *profile.teamDefinitions.front();
                club.LoadDressTextures();
                std::vector<FigureAppearance> looks;
                for (const auto* character : profile.GetSpecialCharacters(category)) {
                    // A copy of the character's template, so that dressing it leaves the profile
                    // as it was. Characters with a kit of their own keep it; the others wear the
                    // club's first dress.
                    auto& look = looks.emplace_back(*character->animatedCharacterTemplate);
                    if (!look.kit) look.kit = club.materialDresses.front();
                }
                return LineUp(game, looks, 3);
            }};
}

/// The home kits of the first league.
Picture Kits(GameDriver& game) {
    std::vector<FigureAppearance> looks;
    for (TeamDefinition* team : GameProfile::Instance()->GetLeagueDefinitions().front()->teams) {
        // The textures are asked for before the dress is read, team by team, so only the teams in
        // the picture load theirs.
        team->LoadDressTextures();
        looks.push_back({.kit = team->materialDresses.front()});
    }
    return LineUp(game, looks, 3);
}

/// A row for each clip, from its first moment to its last.
Shot Strips(const std::string& name, const std::string& file, std::vector<std::string> states,
            float yaw, int columns = 11) {
    // The studio has 4 rows whatever the number of states, so strips share one scale and a fifth
    // state would fall below the picture.
    return {"figure-" + name, [=](GameDriver& game) {
                OpenStudio(4);
                for (int row = 0; row < std::ssize(states); ++row) {
                    // The state's name is also the clip's name in the file, so the two have to
                    // match.
                    const float length = LoadClips("figure/" + file).Get(states[row])->Duration();
                    for (int column = 0; column < columns; ++column) {
                        // Samples the middle of equal slices: a clip of 2.2 seconds in 11 columns
                        // is shown at 0.1, 0.3 and so on up to 2.1. Neither end is hit exactly,
                        // which keeps a looping clip from showing the same pose twice.
                        Pose({}, {Column(column, columns, 20.6f / columns), row}, yaw, states[row],
                             length * (column + 0.5f) / columns);
                    }
                }
                return NextFrame(game);
            }};
}

Picture Effects(GameDriver& game) {
    constexpr int kFrames = 36;
    OpenStudio(4);
    std::vector<Node*> movers;
    // Skips the enum's first value, hence the i + 1 here and in the cast.
    for (int i = 0; i + 1 < std::ssize(kEnumNames<FigureEffect>); ++i) {
        const auto effect = static_cast<FigureEffect>(i + 1);
        Node& mover = *movers.emplace_back(&CreateNode("Mover"));
        // Two effects to a row, starting at x = -9 and x = 1. Each mover travels 36 * 0.2 = 7.2
        // units, so the left one ends at -1.8, short of where its neighbour began. Four rows hold
        // eight effects.
        mover.SetPosition({i % 2 * 10 - 9, -(i / 2) * kRowHeight, 0});
        InstantiateRunEffect(effect, mover);
        InstantiateKickEffect(effect, mover).GetNode().SetLocalPosition({0, 1.4f, 0});
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        // Moved a little before every frame, not in one jump, so that the effects are drawn out
        // along the way.
        for (Node* mover : movers) mover->SetPosition(mover->Position() + kRight * 0.2f);
        game.RunFrames();
    }
    return game.Screenshot();
}

Picture Fall(GameDriver& game) {
    OpenStudio(2);
    Engine::Get<PhysicsWorld>().SetGravity({0, -33, 0});
    // Its top is at -kRowHeight, the floor of the second row, where the figure is placed.
    CreateNode("Ground").Add<BoxCollider>(Vec3(99, 2, 99), Vec3(0, -kRowHeight - 1, 0));
    Character& model = Pose({}, {-3.5f, 1}, kSideView, "Run", 0.17f);
    model.GetNode().SetLocalScale(Vec3(1.45f));
    // The running pose has to be reached before the ragdoll takes over from it, and only then can
    // the pelvis be thrown up and to the right.
    game.RunFrames();
    model.EnableRagdoll();
    model.bodyPelvis->SetVelocity({30, 60, 0});
    return ContactSheet(game.Film(16, 6), 4, 0.35f);
}

}  // namespace

// The states given to Strips are rows from top to bottom, and the last number, where present,
// replaces the usual 11 columns.
Shots FigureShots() {
    using Look = FigureAppearance;
    return {
        {"figure-kinds", Kinds},
        Wardrobe("hats", 3, &Look::hat),
        Wardrobe("hair", 3, &Look::hair, &Look::face),
        Wardrobe("builds", 3, &Look::build, &Look::accessory),
        Specials("keepers", "Goal"),
        Specials("midfielders", "Midfield"),
        Specials("strikers", "Strike"),
        {"figure-kits", Kits},
        Strips("gaits", "gaits", {"Run", "Walk", "JogBackward"}, 90),
        Strips("ball", "ball", {"Kick", "Header", "FallRueck", "ThrowIn"}, kSideView),
        Strips("dive", "ball", {"BodyBlock"}, 180, 8),
        Strips("trips", "falls", {"Tackle", "Stumble", "StandUpBack", "StandUpFront"}, kSideView,
               9),
        Strips("slide", "falls", {"Slide"}, kSideView - 70),
        Strips("referee", "referee", {"RefWhistle", "RefShowCard"}, kFrontView),
        Strips("celebrations", "celebrations", {"ChearJump", "Dancing1", "Dancing2", "Dancing3"},
               kFrontView),
        Strips("idles-a", "idles", {"Idle0", "Idle1", "Idle2", "Idle3"}, kFrontView),
        Strips("idles-b", "idles", {"Idle4", "Idle5", "Idle8", "Idle9"}, kFrontView),
        Strips("emotions-a", "emotions", {"Emotion1", "Emotion2", "Emotion3", "Emotion4"},
               kFrontView),
        Strips("emotions-b", "emotions", {"Emotion5", "Emotion6", "Emotion7", "Emotion8"},
               kFrontView),
        Strips("emotions-c", "emotions", {"Emotion9", "Emotion10", "Emotion11", "Emotion12"},
               kFrontView),
        {"figure-effects", Effects},
        {"figure-fall", Fall},
    };
}

}  // namespace dravelin
