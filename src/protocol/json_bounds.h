#pragma once

#include <cstddef>
#include <string_view>

namespace dravelin {

/// How large a JSON text from outside may be, beyond its bytes. Building a value takes memory for
/// each of its values, copying and writing one recurse once a level, and an ordered object looks
/// at each member before it to add one, comparing keys; so each of these is bounded before the
/// parser starts. The defaults are those of the server's answers as the game reads them: the
/// largest holds some thousands of values, 500 members in an object and keys of 100 bytes.
struct JsonBounds {
    std::size_t maxBytes = 16u << 20;
    /// Objects and arrays inside one another.
    int maxDepth = 64;
    /// Values at every level, objects and arrays among them but not keys. An empty object or
    /// array counts twice, as it takes memory of its own besides its place.
    std::size_t maxValues = 1u << 18;
    std::size_t maxMembers = 4096;
    /// Members looked at over all objects to add the ones after them: one object as wide as
    /// `maxMembers`, or many narrower ones.
    std::size_t maxMemberLooks = 8u << 20;
    std::size_t maxKeyBytes = 256;
};

/// False when a parse of `text` would pass `bounds`. One pass over the bytes, which splits them
/// into strings, comments and the rest as the parser does (a comment is skipped whether or not the
/// parser allows one, as one that it does not allow ends the parse). A text that is no JSON at all
/// may pass: the parser then refuses it.
bool IsJsonWithin(std::string_view text, const JsonBounds& bounds = {});

}  // namespace dravelin
