/*
 * Checks components of which one instance exists at a time and which are created on first request.
 * Instance looks for one in the scene, otherwise builds one from a registered template or from the
 * defaults, and gives nothing once the engine is shutting down. Keeper has a template and outlives
 * scenes, while Mascot is marked to go with its scene.
 */
#include "framework/core/singleton.h"

#include "framework_test_base.h"
#include "platform/scene/scene_loader.h"

namespace dravelin {
namespace {

struct Keeper : GameEngineSingleton<Keeper> {
    static constexpr TemplateAttribute kTemplate{"KeeperTemplate"};
    int gloves = 2;
    Keeper* foundWhileCreated = nullptr;

    // Asks for the instance in the middle of its own creation, which has to give this object and
    // must not start a second creation.
    void OnCreate() override { foundWhileCreated = Instance(); }
};

struct Mascot : GameEngineSingleton<Mascot> {
    static constexpr SceneLoadShouldDestroyInstance kSceneLoad{};
};

using Singleton = FrameworkTest;

TEST_F(Singleton, IsCreatedBeforeTheRequestReturnsAndFindsItselfMeanwhile) {
    // The first pass runs without a template and gets the default of 2, the second gets 3 from the
    // template.
    for (const Template& fill :
         {Template(), Template([](Node& node) { node.Add<Keeper>().gloves = 3; })}) {
        if (fill) RegisterTemplate("KeeperTemplate", fill);
        EXPECT_FALSE(Keeper::IsAwake());
        Build([&] {
            Keeper* keeper = Keeper::Instance();
            EXPECT_EQ(keeper->foundWhileCreated, keeper);
            EXPECT_EQ(keeper->gloves, fill ? 3 : 2);
        });
        EXPECT_TRUE(Keeper::IsAwake());
        EXPECT_EQ(FindComponents<Keeper>().size(), 1u);
        // Ends the life of this Keeper, so that the next pass starts with none awake.
        Restart();
    }
}

TEST_F(Singleton, OneThatTheSceneIsBuildingIsCreatedByTheRequestAndOnlyThen) {
    Build([] {
        Keeper& placed = CreateNode("Placed").Add<Keeper>();
        // The placed component has not been created yet while the scene is being built, so the
        // request has to do it. The pointer is then cleared, and it would be set again if the end
        // of the build ran OnCreate a second time.
        EXPECT_EQ(Keeper::Instance()->foundWhileCreated, &placed);
        placed.foundWhileCreated = nullptr;
    });
    EXPECT_EQ(Keeper::Instance()->foundWhileCreated, nullptr);
}

TEST_F(Singleton, FallsBackToItsDefaultsWhenTheTemplateBreaks) {
    RegisterTemplate("KeeperTemplate", [](Node& node) {
        node.Add<Keeper>().gloves = 3;
        // Thrown after a Keeper with 3 gloves was added; the half-built node must not remain,
        // which the count of one below confirms.
        throw std::runtime_error("broken");
    });
    EXPECT_EQ(Keeper::Instance()->gloves, 2);
    EXPECT_EQ(FindComponents<Keeper>().size(), 1u);
}

TEST_F(Singleton, AdoptsWhatTheSceneHoldsButNotTwo) {
    // The node has no Keeper on it and is taken over because of its name, so the component is
    // added there instead of on a new node.
    Node& clone = CreateNode("Keeper(Clone)");
    EXPECT_EQ(&Keeper::Instance()->GetNode(), &clone);

    Mascot& first = CreateNode("a").Add<Mascot>();
    Mascot& second = CreateNode("b").Add<Mascot>();
    EXPECT_THROW(Mascot::Instance(), TooManyManagers);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Singleton: there are 2 of Mascot"});
    second.Destroy();
    EXPECT_EQ(Mascot::Instance(), &first);
}

TEST_F(Singleton, OutlivesASceneUnlessMarked) {
    Keeper::Initialize();
    Mascot::Initialize();
    Engine::Get<SceneLoader>().Register("Next", {.build = [] {}});
    Engine::Get<SceneLoader>().Load("Next");
    // The load takes effect in the frame and not in the call to Load.
    engine->RunFrame();
    EXPECT_TRUE(Keeper::IsAwake());
    EXPECT_FALSE(Mascot::IsAwake());
}

TEST_F(Singleton, IsNotMadeAgainDuringShutdown) {
    struct Straggler : Component {
        void OnDestroy() override { EXPECT_EQ(Keeper::Instance(), nullptr); }
    };
    CreateNode("Straggler").Add<Straggler>().GetNode().KeepAcrossScenes();
    Keeper::Initialize();
    engine.reset();
    // Also proves that OnDestroy ran; without it the expectation inside would never have been
    // checked.
    EXPECT_TRUE(log.Contains("GameEngineSingleton: requested Instance while terminating Keeper"));
}

}  // namespace
}  // namespace dravelin
