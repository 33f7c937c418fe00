#pragma once

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace dravelin {

/// A text on the screen that cannot be read as it stands.
struct TextFault {
    std::string text;
    /// Of the node, from the canvas down.
    std::string path;
    /// What is wrong, as "13 units high".
    std::string fault;
};

class Text;

/// A text that the screen shows now, and where its glyphs stand, roughly, in pixels.
struct ShownText {
    Text* text = nullptr;
    Rect glyphs;
};

/// Every text that is shown now: not hidden, transparent or wholly clipped away.
std::vector<ShownText> FindShownTexts();

class Node;

/// The part of the screen, in pixels, where what the node draws can show, as the clippers above
/// and on it allow.
Rect VisibleArea(const Node& node);

/// Every text that is shown now and is smaller than `smallest` canvas units, cut short with an
/// ellipsis, cut by the edge of the screen or of what clips it, or upside down. Texts that are
/// hidden, transparent or wholly clipped away are not shown.
std::vector<TextFault> FindTextFaults(float smallest);

std::string Describe(const TextFault& fault);

}  // namespace dravelin
