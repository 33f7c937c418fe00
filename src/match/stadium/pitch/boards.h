#pragma once

#include "platform/render/material.h"
#include "platform/scene/node.h"

namespace dravelin {

/// A perimeter board, whose texture of three by two adverts rolls in a random direction now and
/// then.
class Bande : public Component {
public:
    enum class ScrollDirection { Up, Down, Left, Right };

    /// Seconds for the texture's whole width or height.
    float scrollTime = 1;
    float timeUntilScroll = 1;
    float offsetX = 0, offsetY = 0;
    float targetX = 0, targetY = 0.5f;
    bool scroll = false;
    ScrollDirection scrollDirection = ScrollDirection::Down;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ChooseNextScroll();

    MaterialRef material_;
};

/// Cuts from one part of its texture to the next.
class AdvertBanner : public Component {
public:
    int materialIndex = 0;
    int rows = 1;
    int columns = 1;
    float timeBetweenScroll = 3;
    int parts = 1;
    int currentPart = 0;

    void Scroll() { ShowPart((currentPart + 1) % parts); }
    void ShowPart(int part);

    void OnFirstFrame() override;

private:
    MaterialRef material_;
};

/// The boards round the pitch, with a gap for the dugouts and the tunnel.
void BuildBoards(Node& stadium);

}  // namespace dravelin
