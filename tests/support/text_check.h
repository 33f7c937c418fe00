#pragma once

#include <string>
#include <vector>

namespace dravelin {

/// A text on the screen that cannot be read as it stands.
struct TextFault {
    std::string text;
    /// Of the node, from the canvas down.
    std::string path;
    /// What is wrong, as "13 units high".
    std::string fault;
};

/// Every text that is shown now and is smaller than `smallest` canvas units, cut short with an
/// ellipsis, cut by the edge of the screen or of what clips it, or upside down. Texts that are
/// hidden, transparent or wholly clipped away are not shown.
std::vector<TextFault> FindTextFaults(float smallest);

std::string Describe(const TextFault& fault);

}  // namespace dravelin
