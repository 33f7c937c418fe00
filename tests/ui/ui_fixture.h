#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/input/input.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/scene/scene_loader.h"
#include "support/game_driver.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

/// The real game, in a scene that holds nothing but a menu canvas.
class UiTest : public testing::Test {
protected:
    static constexpr const char* kScene = "Empty";

    explicit UiTest(DriverOptions options = {}) : game(std::move(options)) {
        Engine::Get<SceneLoader>().Register(kScene, {.build = [] { CreateMenuCanvas(); }});
        Engine::Get<SceneLoader>().Load(kScene);
        game.RunFrames();
    }

    static MenuManager& menus() {
        return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
    }
    static Node& canvas() { return MenuCanvas(menus()); }

    template <class T = Menu>
    static T& NewMenu(std::string name, MenuMotion motion = MenuMotion::Page) {
        return *Instantiate([&](Node& node) { MakeMenu<T>(node, motion); }, name, &canvas())
                    .template Get<T>();
    }

    /// A button that shows its child "Focus" and follows its own links.
    static Button& NewButton(Node& parent, std::string name, Vec2 position = {}) {
        const auto fill = [&](Node& node) {
            UiRect::Of(node).Pin(Align::Center, {100, 50}, position);
            node.Add<Graphic>();
            node.Add<Button>();
            AddWidget<Graphic>(node, "Focus");
            auto& focusable = node.Add<GameEngineFocusable>();
            focusable.activateFocusObject = focusable.overideStandardNavigation = true;
        };
        return *Instantiate(fill, std::move(name), &parent).Get<Button>();
    }

    static GameEngineFocusable& FocusableOf(const Component& control) {
        return *control.GetNode().Get<GameEngineFocusable>();
    }

    static std::string Focused() {
        const Node* node = GameEngineInput::Instance()->selectedObject();
        return node ? node->name : "";
    }

    /// Longer than any menu's animation.
    void Settle() { game.RunFrames(20); }
    void ShowAndSettle(GameEngineMenu& menu) {
        menus().ShowMenu(&menu);
        Settle();
    }

    GameDriver game;
};

}  // namespace dravelin
