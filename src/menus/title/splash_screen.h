#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/random.h"
#include "platform/scene/node.h"
#include "platform/scene/task.h"

namespace dravelin {

class Image;
class Text;
struct SceneLoad;

/// The first scene's only object: a turning ball and hints while the menus load.
class SplashScreen : public Component {
public:
    static constexpr const char* kSceneName = "Splash";

    std::string sceneToLoad = "Menu";
    Handle<Image> imageLoading;
    Handle<Text> labelLoading, labelHints;
    std::vector<std::string> hints;
    /// Seconds between two hints.
    float hintTime = 2;
    float nextHint = 0;
    std::shared_ptr<SceneLoad> asyncLoad;

    void OnCreate() override;
    void OnFrame() override;

private:
    Task LoadMenus();
    void ShowAnotherHint();

    /// Degrees.
    float turned_ = 0;
    /// Decoration draws from a generator of its own, so that it cannot change a match.
    RandomGenerator random_{7};
};

/// The first scene's nodes.
void BuildSplashScene();

}  // namespace dravelin
