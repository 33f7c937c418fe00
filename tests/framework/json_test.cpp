/*
 * Checks how records, times and dictionaries turn into JSON and back. `Tie` is the sample record:
 * its `Fields` names each member once, and the same list serves writing and reading. Writing is
 * compared as exact text, while reading is tried with loosely typed input, with input that must be
 * refused and with single lookups.
 */
#include "framework/helpers/json.h"

#include <fmt/core.h>

#include "framework_test_base.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using namespace GameEngineJson;
using Records = FrameworkTest;

struct Tie {
    int goals = 1;
    float share = 0.1f;
    std::string name;
    std::optional<bool> won;
    std::vector<Tie> legs;

    // The order of these calls is the order in the written text. The members' initial values are
    // what a reader keeps when a field is absent or null.
    void Fields(auto&& field) {
        field("Goals", goals);
        field("Share", share);
        field("Name", name);
        field("Won", won);
        field("Legs", legs);
    }
};

TEST_F(Records, AreWrittenOnOneLineWithoutNulls) {
    EXPECT_EQ(SerializeObject(Tie{.legs = {{.won = true}}}),
              R"({"Goals":1,"Share":0.1,"Name":"","Legs":[)"
              R"({"Goals":1,"Share":0.1,"Name":"","Won":true,"Legs":[]}]})");
    // A fraction of a second appears only where there is one, without trailing zeros.
    EXPECT_EQ(SerializeObject(std::vector<UtcTime>{kStart, kStart + 120ms}),
              R"(["2025-06-02T12:00:00Z","2025-06-02T12:00:00.12Z"])");
    EXPECT_EQ(SerializeObject(1500ms), "1.5");
    EXPECT_EQ(DeserializeObject<std::chrono::milliseconds>("1.5"), 1500ms);
}

TEST_F(Records, AreReadLenientlyAndKeepMemberOrderWhereAsked) {
    // Names match in any case, "3" becomes 3, null keeps the default 0.1, and the unknown "Other"
    // is skipped.
    const auto tie = DeserializeObject<Tie>(
        R"({"goals": "3", "Share": null, "Name": 12, "Won": "TRUE", "Other": [], "Legs": [{}]})");
    // `Tie` has no equality operator, so the two are compared as text.
    EXPECT_EQ(SerializeObject(tie), SerializeObject(Tie{3, 0.1f, "12", true, {Tie{}}}));

    using Prices = std::vector<std::pair<std::string, int>>;
    // A sorted map would put CA first; the vector of pairs keeps the order of the text.
    EXPECT_EQ(DeserializeObject<Prices>(R"({"CN":5,"CA":1})"), (Prices{{"CN", 5}, {"CA", 1}}));
    EXPECT_EQ(SerializeObject(std::map<int, bool>{{2, true}}), R"({"2":true})");
}

TEST_F(Records, WhatDoesNotFitIsAnError) {
    // Members of one object, each new one compared with all before it.
    const auto members = [](int count) {
        std::string object = R"({"Other":{)";
        for (int i = 0; i < count; ++i) object += fmt::format(R"({}"{}":0)", i ? "," : "", i);
        return object + "}}";
    };
    // Objects in an array, as many as fit: read as quickly as numbers.
    const auto objects = [](int count) {
        std::string array = R"({"Other":[{})";
        for (int i = 1; i < count; ++i) array += ",{}";
        return array + "]}";
    };
    EXPECT_NO_THROW(DeserializeObject<Tie>(members(4096)));
    EXPECT_NO_THROW(DeserializeObject<Tie>(objects(131'000)));
    // 2147483648 is one more than an int holds. The deep nesting and the large counts sit under
    // the unknown "Other", so skipped parts have limits too, and must end in an `Error` and not in
    // an exhausted stack.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[]", R"({"Goals":2147483648})", R"({"Goals":"x"})", R"({"Legs":{}})",
             R"({"Other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
             members(200'000), objects(200'000)}) {
        EXPECT_THROW(DeserializeObject<Tie>(text), Error) << text.substr(0, 30);
    }
}

TEST_F(Records, LookingUpAValueConvertsItOrAnswersFalse) {
    using GameEngineDictionaryExtensions::TryGetValue;
    const Json dict = Parse(R"({"n": 12, "nothing": null, "list": []})");
    std::string text;
    EXPECT_TRUE(TryGetValue(dict, "n", text));
    EXPECT_EQ(text, "12");
    // Unlike record fields, a lookup is strict about case: "N" does not find "n".
    for (const char* key : {"nothing", "list", "N"}) EXPECT_FALSE(TryGetValue(dict, key, text));
    EXPECT_FALSE(TryGetValue(Json(), "n", text));
    // A failed lookup empties the output, which held "12" before.
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace dravelin
