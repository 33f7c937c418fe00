/*
 * Animates the crowd by moving a texture window over sprite sheets, and tints flags in the home
 * team's colour. The base class sets the window's size and a random start; on each frame a
 * subclass asks Advance for the due cell and hands its column and row to Show. Instances instead
 * pick a material once and shift their block.
 */
#include "match/stadium/crowd/spectators.h"

#include "data/definitions/team_definition.h"
#include "match/stadium/crowd/crowd_block.h"
#include "match/stadium/decoration.h"
#include "platform/render/drawables/drawable.h"

namespace dravelin {
namespace {

/// How far a crowd sheet or block stands off its place, either way, in world units.
constexpr float kJitter = 0.25f;

/// The teams may be selected just after the scene has begun.
constexpr float kColorRetrySeconds = 0.1f;

// Answers whether a home team was known; if not, the material keeps its colour.
bool PaintInHomeColor(Material& material) {
    const TeamDefinition* home = HomeTeam();
    if (home) material.color = home->teamColor;
    return home;
}

}  // namespace

void SpriteSheetAnimation::OnCreate() {
    material = GetNode().Get<Drawable>()->SharedMaterial();
    // The width comes from the material and the height from the row count: 10 rows make a window
    // 0.1 high.
    size = material->textureScale = {material->textureScale.x, 1.0f / rowCount};
    timer = DecorRandom().Range(0.0f, 999.0f);
}

int SpriteSheetAnimation::Advance() {
    timer += Time::Delta(TimeBase::Unscaled) * DecorRandom().Range(0.8f, 1.2f);
    // At 20 cells a second, a timer of 2.6 gives 52, which wraps to cell 2 of 50.
    return static_cast<int>(timer * fps) % totalCells;
}

void SpriteSheetAnimation::Show(int column, int row) {
    // Texture v counts from the bottom while rows count from the top: with 10 rows, row 0 starts
    // at 0.9 and row 9 at 0.
    material->textureOffset = {size.x * column, 1 - size.y - size.y * row};
}

void Spectators::OnCreate() {
    SpriteSheetAnimation::OnCreate();
    Node& node = GetNode();
    node.SetPosition(node.Position() + node.Right() * DecorRandom().Range(-kJitter, kJitter));
}

void SpectatorsFlag::OnCreate() {
    SpriteSheetAnimation::OnCreate();
    // Must follow the base's OnCreate, which takes the full material width as the cell's.
    size.x = material->textureScale.x = 1.0f / colCount;
}

void SpectatorsFlag::OnFirstFrame() {
    SetColor();
    After(kColorRetrySeconds, [this] { SetColor(); });
}

void SpectatorsFlag::OnFrame() {
    const int cell = Advance();
    // With five columns, cell 13 lies three columns and two rows past the first cell.
    Show(colNumber + cell % colCount, rowNumber + cell / colCount);
}

void SpectatorsFlag::SetColor() { PaintInHomeColor(*material); }

void SpectatorsFlagColor::OnFirstFrame() {
    const MaterialRef material = GetNode().Get<Drawable>()->SharedMaterial();
    if (PaintInHomeColor(*material)) return;
    After(kColorRetrySeconds, [material] { PaintInHomeColor(*material); });
}

void SpectatorsInstance::OnCreate() {
    // The list must hold at least one material.
    GetNode().Get<Drawable>()->SetMaterial(DecorChoice(originals));
    if (auto* block = GetNode().Get<CrowdBlock>()) {
        // The cards hold world positions, so they are moved themselves.
        block->Shift(along * DecorRandom().Range(-kJitter, kJitter));
    }
}

}  // namespace dravelin
