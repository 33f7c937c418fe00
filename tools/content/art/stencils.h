#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace dravelin::art {

/// What fills the blanks of a stencil, by the blank's name.
using Values = std::map<std::string, std::string, std::less<>>;

/// Pieces of SVG with blanks, which draw one another; docs/content.md describes them. Everything
/// throws `std::runtime_error` with the reason when it fails.
class Stencils {
public:
    /// Takes in the stencils of one file's text.
    void Add(std::string_view xml);

    /// The stencil as a whole SVG document, with the origin in the middle.
    std::string Draw(std::string_view name, const Values& values) const;

private:
    class Drawing;

    pugi::xml_node Find(std::string_view name) const;

    std::vector<std::unique_ptr<pugi::xml_document>> files_;
    std::map<std::string, pugi::xml_node, std::less<>> stencils_;
};

}  // namespace dravelin::art
