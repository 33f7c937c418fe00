#include "match/camera/top_players.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/definitions/character_definition.h"
#include "match/figure/stick.h"
#include "match/rules/game.h"
#include "platform/canvas/text/text_mesh.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/scene/scene.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

const Vec2 kCardSize{8, 15};
/// From one card's middle to the next one's on the same side.
constexpr float kCardStep = 8.5f;
/// From the middle of a side's first card to the middle of the other side's first.
constexpr float kSidesApart = 10.4f;
const Quat kFacingUp = FromEuler(90, 0, 0);
// Of what must be in view on every screen.
const Vec2 kStageHalfSize{27, 15};
/// Dims the lawn under the cards, which still shows through as their floor: the players are
/// presented on the pitch they are about to play on.
constexpr float kShadeAlpha = 0.7f;

class FitStage : public Component {
    void OnLateFrame() override {
        const float aspect = Engine::Get<Screen>().Aspect();
        GetNode().Get<Camera>()->orthographicSize =
            std::max(kStageHalfSize.y, kStageHalfSize.x / aspect);
    }
};

Node& AddLying(Node& parent, std::string name, Vec3 place) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(place);
    node.SetLocalRotation(kFacingUp);
    return node;
}

// It shrinks to stay within `width`.
void AddLabel(Node& parent, std::string_view text, float size, float width, float z) {
    TextStyle style{.face = FontFace::BoldItalic, .size = size, .colorTags = false};
    style.size *= std::min(1.0f, width / MeasureText(ParseText(text, false), style, 0).x);
    const WorldText label = MakeWorldText(text, style);
    AddLying(parent, "Label", {0, 0.4f, z})
        .Add<Drawable>(label.mesh, MakeMaterial({.shader = Shader::Unlit,
                                                 .texture = label.texture,
                                                 .blend = Blend::Alpha,
                                                 .order = 1}));
}

Node& AddPanel(Node& stage, std::string name, Vec3 place, std::string_view picture, Vec2 size) {
    Node& panel = stage.AddChild(std::move(name));
    panel.SetLocalPosition(place);
    AddLying(panel, "Back", Vec3(0)).Add<WorldSprite>(LoadTexture(picture), size);
    return panel;
}

}  // namespace

void BuildTopPlayers(Game& game) {
    Node& eye = CreateNode("CameraTopPlayers");
    eye.SetPosition({0, 24, 0});
    eye.SetRotation(kFacingUp);
    game.cameraTopPlayers = &eye.Add<Camera>();
    game.cameraTopPlayers->SetEnabled(false);
    eye.Add<FitStage>();

    Node& stage = CreateNode("TopPlayers");
    game.topPlayersTransform = &stage;
    WorldSprite& shade = AddLying(stage, "Shade", {0, 1, 0}).Add<WorldSprite>(nullptr, Vec2(100));
    shade.tint = Color::Hex(0x0A1430, kShadeAlpha);
    shade.materials[0]->order = -1;

    game.cardsTitle = &AddPanel(stage, "TitleBack", {0, 2, 9.9f}, "intro/title", {24, 3.6f});
    AddLabel(*game.cardsTitle, "TOP PLAYERS", 2.4f, 20, 0);
    for (int i = 0; i < std::ssize(game.cards); ++i) {
        const bool left = i < kCardsPerTeam;
        const int rank = i % kCardsPerTeam;
        const Vec3 place((left ? -1 : 1) * (kSidesApart / 2 + kCardStep * rank), 2, -0.4f);
        game.cards[i] = &AddPanel(stage, fmt::format("Card{}{}", left ? "Left" : "Right", rank + 1),
                                  place, left ? "intro/card_home" : "intro/card_away", kCardSize);
    }
}

std::array<float, 2 * kCardsPerTeam> TopPlayerCardsAcross(int home, int away) {
    home = std::clamp(home, 0, kCardsPerTeam);
    away = std::clamp(away, 0, kCardsPerTeam);
    std::array<float, 2 * kCardsPerTeam> across{};
    // First laid out from the home side's first card, then moved so that the row of those shown
    // has its middle at the stage's.
    for (int rank = 0; rank < kCardsPerTeam; ++rank) {
        across[rank] = -kCardStep * static_cast<float>(rank);
        across[kCardsPerTeam + rank] = kSidesApart + kCardStep * static_cast<float>(rank);
    }
    const float first = home > 0 ? across[home - 1] : across[kCardsPerTeam];
    const float last = away > 0 ? across[kCardsPerTeam + away - 1] : across[0];
    const float middle = (first + last) / 2;
    for (float& x : across) x -= middle;
    return across;
}

void FillTopPlayerCard(Node& card, const Stick& figure) {
    if (const TextureRef& portrait = figure.characterDefinition->itemSprite) {
        AddLying(card, "Portrait", {-2.3f, 0.2f, 5.8f}).Add<WorldSprite>(portrait, Vec2(2.4f));
    }
    AddLabel(card, figure.playerName, 1.2f, kCardSize.x - 1.2f, -5.9f);
}

}  // namespace dravelin
