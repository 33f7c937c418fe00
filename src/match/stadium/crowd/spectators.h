#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/node.h"

/// The behaviours that animate and colour the crowd. Each works on the shared material of its
/// node's drawable, so one of them serves all blocks that have this material.
namespace dravelin {

/// Steps through the cells of a sprite sheet, from the top down. It runs at an uneven pace from a
/// random start, so that copies never move in step, and goes on while the match is paused.
class SpriteSheetAnimation : public Component {
public:
    int rowCount;
    int totalCells;
    float fps;
    float timer = 0;
    /// Of a cell, as a share of the texture.
    Vec2 size{1};
    MaterialRef material;

    void OnCreate() override;

protected:
    SpriteSheetAnimation(int rows, int cells, float cellsPerSecond)
        : rowCount(rows), totalCells(cells), fps(cellsPerSecond) {}

    /// Lets a frame pass, and answers the cell that is due.
    int Advance();
    void Show(int column, int row);
};

/// Each cell is a whole row of the sheet.
class Spectators : public SpriteSheetAnimation {
public:
    Spectators() : SpriteSheetAnimation(30, 30, 30) {}

    void OnCreate() override;
    void OnFrame() override { Show(0, Advance()); }
};

/// A waving flag in the home team's colour.
class SpectatorsFlag : public SpriteSheetAnimation {
public:
    SpectatorsFlag() : SpriteSheetAnimation(10, 50, 20) {}

    int colCount = 5;
    /// The animation's first cell.
    int rowNumber = 0, colNumber = 0;

    void SetColor();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Gives a still banner the home team's colour.
class SpectatorsFlagColor : public Component {
public:
    void OnFirstFrame() override;
};

/// Takes one of several materials, so that neighbouring blocks differ, and stands a little to one
/// side, so that copies of a block never line up.
class SpectatorsInstance : public Component {
public:
    std::vector<MaterialRef> originals;
    /// The way along the rows, in the world.
    Vec3 along{1, 0, 0};

    void OnCreate() override;
};

class SpectatorsFlagInstance : public SpectatorsInstance {};

}  // namespace dravelin
