#include "content/art/stencils.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "content/art/paint.h"

namespace dravelin::art {
namespace {

constexpr Paint kNight{10, 20, 48};
constexpr Paint kWhite{255, 255, 255};
constexpr int kDeepestNesting = 24;

std::vector<std::string> Letters(std::string_view utf8) {
    std::vector<std::string> letters;
    for (const char byte : utf8) {
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues || letters.empty()) letters.emplace_back();
        letters.back() += byte;
    }
    return letters;
}

std::string Modified(const std::string& value, std::string_view how) {
    if (how == "fit") {
        constexpr float kRoomForLetters = 7;
        return fmt::format("{:.3f}", std::min(1.f, kRoomForLetters / Letters(value).size()));
    }
    const Paint paint = ParsePaint(value);
    if (how == "light") return ToText(Mix(paint, kWhite, 0.45f));
    if (how == "shade") return ToText(Mix(paint, kNight, 0.22f));
    if (how == "dark") return ToText(Mix(paint, kNight, 0.55f));
    if (how == "ink") return ToText(Brightness(paint) > 0.58f ? kNight : kWhite);
    throw std::runtime_error(fmt::format("a blank cannot end in \".{}\"", how));
}

std::string ValueOf(std::string_view blank, const Values& values) {
    if (const auto dot = blank.rfind('.'); dot != blank.npos) {
        return Modified(ValueOf(blank.substr(0, dot), values), blank.substr(dot + 1));
    }
    const auto found = values.find(blank);
    if (found == values.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", blank));
    return found->second;
}

std::string Filled(std::string_view text, const Values& values) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error(fmt::format("\"{}\" lacks a }}", text));
        result += text.substr(0, open);
        result += ValueOf(text.substr(open + 1, close - open - 1), values);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// In the order written, so that one default may build on another.
Values WithDefaults(Values values, pugi::xml_node stencil) {
    for (const pugi::xml_attribute attribute : stencil.attributes()) {
        if (!values.contains(attribute.name())) {
            values.emplace(attribute.name(), Filled(attribute.value(), values));
        }
    }
    return values;
}

pugi::xml_node AppendGroup(pugi::xml_node parent, const std::string& transform) {
    if (transform.empty()) return parent;
    pugi::xml_node group = parent.append_child("g");
    group.append_attribute("transform") = transform.c_str();
    return group;
}

}  // namespace

/// Copies stencils into one document.
class Stencils::Drawing {
public:
    explicit Drawing(const Stencils& stencils) : stencils_(stencils) {}

    void AppendStencil(pugi::xml_node target, pugi::xml_node stencil, Values values) {
        if (++depth_ > kDeepestNesting) throw std::runtime_error("a stencil draws itself");
        values["id"] = fmt::format("id{}", ++stencilsDrawn_);
        AppendChildren(target, stencil, WithDefaults(std::move(values), stencil));
        --depth_;
    }

private:
    void AppendChildren(pugi::xml_node target, pugi::xml_node source, const Values& values) {
        for (const pugi::xml_node child : source) {
            const std::string_view name = child.name();
            if (child.type() == pugi::node_pcdata) {
                target.append_child(pugi::node_pcdata)
                    .set_value(Filled(child.value(), values).c_str());
            } else if (name == "draw") {
                AppendDraw(target, child, values);
            } else if (name == "repeat") {
                AppendCopies(target, child, values, std::stoi(Read(child, "count", values)),
                             Read(child, "transform", values));
            } else if (name == "mirror") {
                AppendCopies(target, child, values, 2, "scale(-1 1)");
            } else if (name == "arc") {
                AppendArc(target, child, values);
            } else {
                AppendElement(target, child, values);
            }
        }
    }

    void AppendDraw(pugi::xml_node target, pugi::xml_node draw, const Values& values) {
        Values passed = values;
        for (const pugi::xml_attribute attribute : draw.attributes()) {
            passed[attribute.name()] = Filled(attribute.value(), values);
        }
        AppendStencil(AppendGroup(target, Read(draw, "transform", values)),
                      stencils_.Find(Read(draw, "stencil", values)), std::move(passed));
    }

    void AppendCopies(pugi::xml_node target, pugi::xml_node source, const Values& values, int count,
                      const std::string& step) {
        std::string transform;
        for (int i = 0; i < count; ++i) {
            AppendChildren(AppendGroup(target, transform), source, values);
            transform += step + ' ';
        }
    }

    void AppendArc(pugi::xml_node target, pugi::xml_node arc, Values values) {
        const std::vector<std::string> letters = Letters(Read(arc, "text", values));
        const float step = std::stof(Read(arc, "step", values));
        float angle = -step * (letters.size() - 1.f) / 2;
        for (const std::string& letter : letters) {
            values["letter"] = letter;
            AppendChildren(AppendGroup(target, fmt::format("rotate({})", angle)), arc, values);
            angle += step;
        }
    }

    void AppendElement(pugi::xml_node target, pugi::xml_node source, const Values& values) {
        pugi::xml_node copy = target.append_child(source.name());
        for (const pugi::xml_attribute attribute : source.attributes()) {
            copy.append_attribute(attribute.name()) = Filled(attribute.value(), values).c_str();
        }
        AppendChildren(copy, source, values);
    }

    static std::string Read(pugi::xml_node element, const char* attribute, const Values& values) {
        return Filled(element.attribute(attribute).value(), values);
    }

    const Stencils& stencils_;
    int stencilsDrawn_ = 0;
    int depth_ = 0;
};

void Stencils::Add(std::string_view xml) {
    pugi::xml_document& file = *files_.emplace_back(std::make_unique<pugi::xml_document>());
    if (const auto parsed = file.load_buffer(xml.data(), xml.size()); !parsed) {
        throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    for (const pugi::xml_node stencil : file.document_element().children("stencil")) {
        const std::string name = stencil.attribute("name").value();
        if (!stencils_.emplace(name, stencil).second) {
            throw std::runtime_error(fmt::format("there are two stencils \"{}\"", name));
        }
    }
}

std::string Stencils::Draw(std::string_view name, const Values& values) const {
    const pugi::xml_node stencil = Find(name);
    const float width = stencil.attribute("width").as_float();
    const float height = stencil.attribute("height").as_float();

    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", -width / 2, -height / 2, width, height).c_str();
    svg.append_attribute("stroke-linecap") = "round";
    svg.append_attribute("stroke-linejoin") = "round";
    Drawing(*this).AppendStencil(svg, stencil, values);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

pugi::xml_node Stencils::Find(std::string_view name) const {
    const auto found = stencils_.find(name);
    if (found == stencils_.end()) {
        throw std::runtime_error(fmt::format("there is no stencil \"{}\"", name));
    }
    return found->second;
}

}  // namespace dravelin::art
