/*
 * Photographs the football ground without players, from a fixed table of viewpoints. StadiumShots
 * turns each row into a shot whose callback runs LookFrom, which loads a scene that OpenStadium
 * builds for the row's moment, then puts up a camera of its own and lets time pass before the
 * picture. The moment reaches OpenStadium through the scene's build function, so the ground is
 * dressed as part of building it.
 */
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "match/stadium/effects/confetti.h"
#include "match/stadium/stadium.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "shots.h"

namespace dravelin {
namespace {

// Intro shows the hidden parts, the top spectators and the clouds; Victory hides them and adds
// confetti; Play only hides them.
enum class Moment { Intro, Play, Victory };

struct Viewpoint {
    const char* name;
    Vec3 position;
    float pitch, yaw, lens;
    Moment moment = Moment::Play;
    /// Pictures of a strip, a second apart; 0 for one picture.
    int strip = 0;
};

const Viewpoint kViewpoints[] = {
    {"centre", {0, 92, -132}, 35, 0, 12},
    {"far-corner", {44, 92, -104}, 35, 0, 12},
    {"near-corner", {-44, 92, -166}, 35, 0, 12},
    {"far-throw", {0, 60, -120}, 25, 0, 12},
    {"near-throw", {5, 60, -140}, 25, 0, 12},
    {"close-up", {30, 2, 2}, 0, 0, 40},
    {"touchline", {-20, 2, 22}, 0, 0, 40},
    {"goal", {36, 5, -12}, 2, 60, 45},
    {"dugouts", {-14, 4, -18}, -2, 160, 55},
    {"confetti", {0, 3, -20}, 0, 0, 40, Moment::Victory},
    {"inside", {-45, 22, -35}, 4, 55, 60, Moment::Intro},
    {"outside", {-130, 95, -170}, 18, 38, 50, Moment::Intro},
    // The blimp going round, the balls bobbing on the roof, the mast lights and the props.
    {"effects", {-150, 110, -190}, 20, 38, 42, Moment::Intro, 6},
    {"roof", {-40, 60, -70}, 8, 55, 40, Moment::Play, 6},
};

void OpenStadium(Moment moment) {
    auto& profile = *GameProfile::Instance();
    // The teams are chosen before the scenery is built, and the first one's colour is read again
    // below for the confetti.
    profile.selectedTeam1 = TeamManager::Instance()->GetTeamByUniqueId("ESP");
    profile.selectedTeam2 = TeamManager::Instance()->GetTeamByUniqueId("BRA");
    profile.homeMatch = true;

    Stadium& stadium = BuildScenery();
    stadium.ShowHiddenParts(moment == Moment::Intro);
    for (const char* name : {"SpectatorsTop", "Clouds"}) {
        FindNode(name)->SetActive(moment == Moment::Intro);
    }
    if (moment != Moment::Victory) return;
    RainOnWinners(stadium.GetNode(), profile.selectedTeam1->teamColor);
    SprinkleScreen(stadium.GetNode());
}

/// Without players, and without a menu in the way.
Picture LookFrom(const Viewpoint& view, GameDriver& driver) {
    Engine::Get<SceneLoader>().Register("Scenery",
                                        {.build = [&view] { OpenStadium(view.moment); }});
    Engine::Get<SceneLoader>().Load("Scenery");
    driver.RunFrames();
    Node& node = CreateNode("Viewpoint");
    node.SetPosition(view.position);
    node.SetRotation(FromEuler(view.pitch, view.yaw, 0));
    auto& camera = node.Add<Camera>();
    camera.fieldOfView = view.lens;
    // A quarter of the camera's height, but at least 1: at height 92 the near plane lies at 23, at
    // height 2 it stays at 1. Pushing it out from high viewpoints leaves more depth precision for
    // the distant ground.
    camera.nearPlane = std::max(view.position.y / 4, 1.0f);
    camera.order = 100;
    driver.RunSeconds(4);
    // A strip of 6 is filmed 60 frames apart and laid out in 3 columns, so it fills two rows.
    if (view.strip > 0) return ContactSheet(driver.Film(view.strip, 60), 3);
    return driver.Screenshot();
}

}  // namespace

Shots StadiumShots() {
    Shots shots;
    for (const Viewpoint& view : kViewpoints) {
        // Holding the row by reference is sound because kViewpoints lives as long as the program,
        // while this function returns before a shot is taken.
        shots.push_back({std::string("stadium-") + view.name,
                         [&view](GameDriver& driver) { return LookFrom(view, driver); }});
    }
    return shots;
}

}  // namespace dravelin
