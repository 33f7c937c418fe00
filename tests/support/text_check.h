#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace dravelin {

/// A text on the screen that cannot be read as it stands.
struct TextFault {
    std::string text;
    /// Of the node, from the canvas down.
    std::string path;
    /// What is wrong, as "capitals 9.6 pixels high, less than 10.7".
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

/// Of the text's node, from the canvas down, as "Canvas/MenuHeader/Name".
std::string PathOf(const Text& text);

/// The size that the text is drawn at, after shrinking and with the scale of its node, in pixels.
float DrawnPixels(Text& text);

/// Every text that is shown now and is cut short with an ellipsis, cut by the edge of the screen or
/// of what clips it, upside down, or drawn with lower capitals than a text `smallest` units large
/// has on a screen of the reference size. That is the least on every shape of screen, whatever a
/// unit comes to there; only a screen smaller than the reference both ways may show it smaller, in
/// step with its nearer side. Texts that are hidden, transparent or wholly clipped away are not
/// shown.
std::vector<TextFault> FindTextFaults(float smallest);

std::string Describe(const TextFault& fault);

/// What keeps a button from saying `word` as it stands, one fault a line: it is not shown, shows
/// no such word, its word stands outside its face, or on another text shown, or is a fault as
/// `FindTextFaults` finds them. Empty when the word reads on the button.
std::string FaultsOfTheWord(Node& button, std::string_view word);

}  // namespace dravelin
