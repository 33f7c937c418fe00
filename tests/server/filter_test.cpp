/*
 * Checks a small filter language in two steps: which texts parse at all, then what a parsed filter
 * answers for given values. Parsing yields an optional, empty for a refused text, and the filter
 * then asks a lookup function for each key's integer. Both tests run over tables, so a new rule is
 * one more row.
 */
#include "server/relay/filter.h"

#include <gtest/gtest.h>

namespace dravelin::server {
namespace {

TEST(LobbyFilter, ReadsOnlyItsGrammar) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // Naming the type on the first row fixes the list's element type, so later rows can be bare
    // braces.
    for (const Case c : {Case{"(C0 >= 3 AND C0 <= 7)", true},
                         {"", true},
                         {"C0=3", true},
                         {"C0 <> -2 or (C1 < 1 AND (C2 > 0))", true},
                         {"((((C0 = 1))))", true},
                         {"C0 >= 3 AND", false},
                         {"C0 >= '3'", false},
                         {"C0 == 3", false},
                         {"C0 >= 3; DROP TABLE players", false},
                         {"C0 >= 3 -- comment", false},
                         {"C0 IN (1, 2)", false},
                         {"(C0 = 1", false},
                         {"C0 = 1)", false},
                         {"AND = 1", false},
                         {"C0 = 3.5", false},
                         {"C0 = 99999999999999999999", false},
                         {"1 = C0", false}}) {
        EXPECT_EQ(Filter::Parse(c.text).has_value(), c.accepted) << c.text;
    }
    // Balanced, so only the nesting can refuse it: four levels pass above, twenty do not.
    EXPECT_FALSE(Filter::Parse(std::string(20, '(') + "C0 = 1" + std::string(20, ')')))
        << "too deep";
}

TEST(LobbyFilter, ComparesListedIntegersWithAndBindingCloserThanOr) {
    // Knows C0 alone; any other key comes back empty, as for a value that was never set.
    const auto rank = [](std::int64_t c0) {
        return [c0](std::string_view key) -> std::optional<std::int64_t> {
            if (key == "C0") return c0;
            return std::nullopt;
        };
    };
    struct Case {
        const char* text;
        std::int64_t c0;
        bool passes;
    };
    // At 5, the row without brackets passes because AND groups first: C0 = 5 is enough. Bracketed,
    // it also needs the absent C1 and fails. An absent key fails even <>, while an empty filter
    // passes.
    for (const Case c : {Case{"(C0 >= 3 AND C0 <= 7)", 3, true},
                         {"(C0 >= 3 AND C0 <= 7)", 7, true},
                         {"(C0 >= 3 AND C0 <= 7)", 2, false},
                         {"(C0 >= 3 AND C0 <= 7)", 8, false},
                         {"C0 = 5 OR C0 = 9 AND C1 = 1", 5, true},
                         {"(C0 = 5 OR C0 = 9) AND C1 = 1", 5, false},
                         {"C0 <> 4", 4, false},
                         {"C0 < 4 OR C0 > 4", 4, false},
                         {"C1 <> 4", 4, false},
                         {"", 4, true}}) {
        EXPECT_EQ(Filter::Parse(c.text)->Passes(rank(c.c0)), c.passes) << c.text << " at " << c.c0;
    }
}

}  // namespace
}  // namespace dravelin::server
