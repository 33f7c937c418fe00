/*
 * Checks what IsJsonWithin lets through. The first test builds each shape from a size and compares
 * the largest size that is read with the next one, which is refused. The second gives whole texts
 * and the default bounds, to show that strings, escapes, comments and zero bytes are told apart
 * from structure.
 */
#include "protocol/json_bounds.h"

#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace dravelin {
namespace {

std::string Joined(std::string_view item, std::size_t count) {
    std::string text;
    text.reserve(count * (item.size() + 1));
    for (std::size_t i = 0; i < count; ++i) (text += i ? "," : "") += item;
    return text;
}

std::string Nested(std::string_view open, std::string_view inner, std::string_view close,
                   std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += inner;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

// The members are named by their index, so no two share a key and the object is as wide as asked.
std::string WideObject(std::size_t members) {
    std::string text = "{";
    for (std::size_t i = 0; i < members; ++i) text += fmt::format(R"({}"{}":0)", i ? "," : "", i);
    return text + "}";
}

// Each shape is read at its bound and refused one past it, before anything is built.
TEST(JsonBounds, RefusesEachHostileShapeJustPastItsBound) {
    const JsonBounds bounds;
    struct Case {
        const char* shape;
        std::string (*make)(std::size_t);
        std::size_t most;
    };
    // An array of n numbers makes n values, one for its bracket and n - 1 for its commas, and may
    // reach maxValues - 1. With n empty objects inside it is 1 + n + (n - 1) = 2n, hence the half.
    const Case cases[] = {
        // Values count each object or array opened and each comma.
        {"objects in an array", [](std::size_t n) { return "[" + Joined("{}", n) + "]"; },
         (bounds.maxValues - 1) / 2},
        {"objects in an object's array",
         [](std::size_t n) { return R"({"a":[)" + Joined("{}", n) + "]}"; },
         (bounds.maxValues - 2) / 2},
        {"arrays in an array", [](std::size_t n) { return "[" + Joined("[]", n) + "]"; },
         (bounds.maxValues - 1) / 2},
        {"numbers in an array", [](std::size_t n) { return "[" + Joined("0", n) + "]"; },
         bounds.maxValues - 1},
        {"nested arrays", [](std::size_t n) { return Nested("[", "", "]", n); }, 64},
        {"nested objects", [](std::size_t n) { return Nested(R"({"a":)", "0", "}", n); }, 64},
        {"members of an object", WideObject, bounds.maxMembers},
        // 2,048 members take 2,096,128 looks; four such objects fit into the looks.
        {"wide objects", [](std::size_t n) { return "[" + Joined(WideObject(2048), n) + "]"; }, 4},
        {"a key's bytes", [](std::size_t n) { return R"({")" + std::string(n, 'k') + R"(":0})"; },
         bounds.maxKeyBytes},
        {"a text's bytes", [](std::size_t n) { return '"' + std::string(n - 2, 's') + '"'; },
         bounds.maxBytes},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsJsonWithin(c.make(c.most), bounds)) << c.shape;
        EXPECT_FALSE(IsJsonWithin(c.make(c.most + 1), bounds)) << c.shape;
    }
}

// Brackets in a string or a comment are no structure, unless the parser would read them as such.
TEST(JsonBounds, FindsStructureWhereTheParserDoes) {
    const std::string deep = std::string(65, '[');
    const std::string longKey = std::string(257, 'k');
    struct Case {
        std::string text;
        bool within;
    };
    const Case cases[] = {
        {R"([")" + deep + R"("])", true},
        {R"(["\")" + deep + R"("])", true},
        {R"(["\\")" + deep, false},
        {"// " + deep + "\n[]", true},
        {"/* " + deep + " */[]", true},
        {"/*/ " + deep + " */[]", true},
        {std::string("[// x\0", 6) + deep, false},
        {std::string("[]\0", 3) + deep, true},
        {R"({"a":")" + longKey + R"("})", true},
        {R"([")" + longKey + R"("])", true},
        {R"({"a":{},")" + longKey + R"(":0})", false},
        {R"({"a":[0,")" + longKey + R"("]})", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsJsonWithin(c.text), c.within) << c.text.substr(0, 12);
}

}  // namespace
}  // namespace dravelin
