/*
 * Packs values with the JSON library, or writes the bytes by hand, and gives them to
 * ReadMessagePack. What fits the bounds comes back equal to what went in; what breaks a bound or
 * the format gives a result that tests false.
 */
#include "protocol/message_pack.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace dravelin {
namespace {

std::string Packed(const Json& value) {
    std::string bytes;
    Json::to_msgpack(value, bytes);
    return bytes;
}

/// `levels` arrays, each holding the next, around a nil.
std::string Nested(int levels) { return std::string(levels, '\x91') + '\xc0'; }

// Starts from an object, so that zero members give an empty map and not null.
Json MapOf(int members) {
    Json map = Json::object();
    for (int i = 0; i < members; ++i) map[std::to_string(i)] = i;
    return map;
}

/// `count` maps of `members` each, in an array.
Json MapsOf(int count, int members) { return Json(std::vector<Json>(count, MapOf(members))); }

TEST(MessagePack, ReadsWhatFitsTheBoundsAndRefusesDepthWidthAndLengthsBeyond) {
    // The bin and the negative fraction are there because both must keep their type on the way
    // back.
    const Json message{{"op", "Rpc"}, {"Args", Json::binary({1, 2, 3})}, {"T", -1.5}};
    EXPECT_EQ(ReadMessagePack(Packed(message)), message);
    EXPECT_EQ(ReadMessagePack(Nested(16)),
              Json::parse(std::string(16, '[') + "null" + std::string(16, ']')));
    EXPECT_TRUE(ReadMessagePack(Packed(MapOf(128))));
    // 8,128 member looks each, of the 16,384 of a frame.
    EXPECT_TRUE(ReadMessagePack(Packed(MapsOf(2, 128))));
    EXPECT_TRUE(ReadMessagePack(Packed(Json::array({Json(std::vector<int>(8000, 1))}))));

    struct Case {
        std::string bytes;
        const char* why;
    };
    // One map of 129 takes 129 * 128 / 2 = 8,256 looks, well inside a frame's 16,384, so its width
    // alone refuses it; three of 110 take 3 * 5,995 and fail on the sum. Lengths of ff ff ff ff
    // declare 4,294,967,295 elements or bytes with at most three bytes behind them.
    const Case refused[] = {
        {Nested(17), "one level too deep"},
        {Nested(60'000), "deep enough to overflow a recursive reader"},
        {Packed(MapOf(129)), "a map too wide"},
        {Packed(MapsOf(3, 110)), "maps each within the members but not in all (17,985 looks)"},
        {Packed(MapsOf(7, 512)), "seven maps as wide as a frame of the server's may hold"},
        {Packed(Json(std::vector<int>(8192, 1))), "too many values"},
        {"\xdd\xff\xff\xff\xff\xc0", "an array that declares more values than bytes"},
        {"\xdb\xff\xff\xff\xff" + std::string("abc"), "a text longer than the bytes"},
        {"\xc6\x00\x00\x10\x00" + std::string("abc"), "a bin longer than the bytes"},
        {"\xc9\xff\xff\xff\xff\x01", "an extension longer than the bytes"},
        {"\x81\x01\x02", "a key that is no text"},
        {Packed(message) + '\xc0', "bytes after the value"},
        {"\xc1", "the unused type"},
        {"", "nothing"},
    };
    for (const Case& c : refused) EXPECT_FALSE(ReadMessagePack(c.bytes)) << c.why;
}

}  // namespace
}  // namespace dravelin
