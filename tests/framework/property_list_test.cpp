/*
 * Checks a dictionary of typed values that is read from and written to XML property lists,
 * optionally enciphered. The tests move from access in memory, with case-blind keys, conversions
 * and slash-separated paths, to reading, where repeated keys merge and a fault stops the load but
 * keeps the entries before it. The last ones cover round trips through a file, failed saves and
 * damaged input. Loads go into the shared fixture list, so tests that load repeatedly clear it in
 * between.
 */
#include "framework/storage/property_list.h"

#include "damaged_copies.h"
#include "framework/helpers/iso_date.h"
#include "framework_test_base.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

class PropertyList : public FrameworkTest {
protected:
    GameEnginePropertyList list;
};

TEST_F(PropertyList, KeysIgnoreCaseAndKeepTheirFirstSpelling) {
    list.setInt("Größe_é", 3);
    // The lookup ignores case beyond ASCII too: it finds the 3 stored as Größe_é, and the
    // resulting 4 goes back under that first spelling rather than into a second entry.
    list.setInt("GRÖßE_É", list.getInt("größe_É", 0) + 1);
    ASSERT_TRUE(list.SaveToFile(folder / "plain"));
    EXPECT_TRUE(Read(folder / "plain")
                    .ends_with("<dict><key>Größe_é</key><integer>4</integer></dict></plist>"));
}

TEST_F(PropertyList, GettersConvertOrAnswerTheDefault) {
    struct Case {
        PropertyValue value;
        std::string text;
        int number;
        bool flag;
    };
    // The number -7 and the flag false are the defaults passed below, so they show up where a
    // value does not convert. Text counts as true for YES but not for true. Halves round to the
    // even neighbour, 2.5 to 2 and 3.5 to 4, and 1e30 exceeds an int but is still a true flag.
    for (const Case& c : {Case{{"YES"}, "YES", -7, true},
                          {{"true"}, "true", -7, false},
                          {{"12"}, "12", 12, false},
                          {{2}, "2", 2, true},
                          {{2.5f}, "2.5", 2, true},
                          {{3.5}, "3.5", 4, true},
                          {{1e30}, "1e+30", -7, true},
                          {{false}, "False", 0, false},
                          {{kStart}, "2025-06-02T12:00:00.0000000Z", -7, false}}) {
        list.Set("k", c.value);
        EXPECT_EQ(list.getString("k", ""), c.text);
        EXPECT_EQ(list.getInt("k", -7), c.number) << c.text;
        EXPECT_EQ(list.getBool("k", false), c.flag) << c.text;
    }
}

TEST_F(PropertyList, AddingWrapsAndLeavesOtherKindsAlone) {
    // A missing key counts as 0, so the first sum is INT32_MAX itself; one more wraps to
    // INT32_MIN.
    EXPECT_EQ(list.addInt("n", INT32_MAX), INT32_MAX);
    EXPECT_EQ(list.addInt("n", 1), INT32_MIN);
    list.setString("n", "5");
    // The text 5 would convert to a number when read with getInt, but addInt leaves a value of
    // another kind as it is.
    list.addInt("n", 1);
    EXPECT_EQ(list.getString("n", ""), "5");
}

TEST_F(PropertyList, PathsWalkOnlyThroughDictionaries) {
    ASSERT_TRUE(
        list.LoadFromString(Plist("<key>A</key><dict><key>B</key><integer>1</integer></"
                                  "dict><key>T</key><string>x</string>")));
    EXPECT_EQ(list.getInt("a/b", 0), 1);
    // In order: a missing key, a step through a string, an empty step in the middle, at the end
    // and at the start, and a step through an integer. None of them may fall back to the nearest
    // match.
    for (const char* path : {"A/C", "T/B", "A//B", "A/B/", "/A", "A/B/C"}) {
        EXPECT_EQ(list.GetValue(path), nullptr) << path;
    }
    // The returned dictionary is the stored one and not a copy, so a write to it shows up under
    // the path.
    list.getPropertyList("A")->setInt("B", 2);
    EXPECT_EQ(list.getInt("A/B", 0), 2);
}

TEST_F(PropertyList, RepeatedKeysMerge) {
    ASSERT_TRUE(list.LoadFromString(Plist(R"(
        <key>Feeds</key> <array> <integer>1</integer> </array>
        <key>D</key>     <dict> <key>a</key> <true/> </dict>
        <key>Count</key> <integer>1</integer>
        <key>Feeds</key> <array> <data>AA==</data> </array>
        <key>D</key>     <dict> <key>b</key> <true/> </dict>
        <key>Count</key> <string>many</string>
        <key>WithoutPartner</key>)")));
    // Arrays under a repeated key are joined in document order and dictionaries are united, while
    // for other kinds the later value replaces the earlier one and the log names new value, old
    // value and key.
    const PropertyArray& feeds = *list.GetValue("Feeds")->As<PropertyArray>();
    ASSERT_EQ(feeds.size(), 2u);
    EXPECT_EQ(feeds[1].ToText(), "AA==");
    EXPECT_EQ(list.getPropertyList("D")->Count(), 2);
    EXPECT_EQ(list.getString("Count", ""), "many");
    EXPECT_TRUE(log.Contains("(will replace old value with new one): many, 1, Count"));
    // Feeds, D and Count; the last key has no value after it and is dropped without failing the
    // load.
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(PropertyList, AFaultEndsTheReadingAndKeepsWhatCameBefore) {
    struct Case {
        std::string rest;
        std::string error;
    };
    std::string deep = "<key>k</key>";
    // Nesting this deep has to be refused whether or not the arrays are closed; a reader that
    // recursed once per level could exhaust the stack.
    for (int i = 0; i < 200'000; ++i) deep += "<array>";
    std::string closed = deep;
    for (int i = 0; i < 200'000; ++i) closed += "</array>";

    // An empty error means that the load fails without logging a line. 2147483648 is one more than
    // INT32_MAX, and 30 February has the form of a date but is none. In the last case one bad
    // element costs the whole array, since k must not be stored.
    for (const Case& c : {Case{"<key>k</key><integer>12a</integer>", ""},
                          {"<key>k</key><integer>2147483648</integer>", ""},
                          {"<key>k</key><real>1,5</real>", ""},
                          {"<key>k</key><date>2024-02-30T00:00:00Z</date>", ""},
                          {"<key>k</key><integer>12</int", ""},
                          {deep, ""},
                          {closed, ""},
                          {"<key></key><true/>", "with null objects."},
                          {"<string>k</string><true/>", "may be corrupt."},
                          {"<key>k</key><array><what/></array>", "non value type node"}}) {
        // Cuts the text, as two of the cases run to over a million characters.
        SCOPED_TRACE(c.rest.substr(0, 50));
        LogCapture own;
        list.Clear();
        EXPECT_FALSE(list.LoadFromString(Plist("<key>first</key><true/>" + c.rest)));
        EXPECT_TRUE(list.getBool("first", false));
        EXPECT_EQ(list.Count(), 1);
        EXPECT_TRUE(c.error.empty() ? own.lines.empty() : own.Contains(c.error));
    }
}

TEST_F(PropertyList, RefusesADocumentOfAnotherShape) {
    for (const char* text : {"", "<plist/>", "<html/>", "<plist><array/></plist>"}) {
        EXPECT_FALSE(list.LoadFromString(text)) << text;
    }
    // Four documents are refused but two errors are logged. Comparing the whole vector also fixes
    // their order and rules out further errors.
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              "GameEnginePropertyList: plist file missing <plist> nodes. (text)",
                              "GameEnginePropertyList: missing root dict from plist from text"}));
}

TEST_F(PropertyList, DatesAreReadInTheirZoneOrElseAsLocalTime) {
    // All four name the same moment. Without a zone the text is local time, here two hours ahead
    // of UTC, so 14:00 is 12:00Z; 06:30 at -05:30 is 12:00Z as well.
    for (const char* text : {"2025-06-02T12:00:00Z", "2025-06-02T14:00:00", "2025-06-02T14:00",
                             "2025-06-02T06:30:00.000-05:30"}) {
        EXPECT_EQ(ParseIsoDate(text), kStart) << text;
    }
    EXPECT_EQ(ParseIsoDate(ToIsoDate(kEarliestTime)), kEarliestTime);
    // The largest representable time does not come back as itself but is limited to kLatestTime.
    EXPECT_EQ(ParseIsoDate(ToIsoDate(UtcTime::max())), kLatestTime);
}

TEST_F(PropertyList, EveryKindOfValueSurvivesTheFile) {
    const auto nested = std::make_shared<GameEnginePropertyList>();
    nested->Set("list", {PropertyArray{{1}, {"two"}, {PropertyArray{}}}});
    list.Set("nested", {nested});
    const std::vector<PropertyValue> values{{""},        {" "},   {"<a & \"b\">\r\n\tü"},
                                            {INT32_MIN}, {0.1f},  {-3.4e38f},
                                            {true},      {false}, {kStart + 123456us}};
    for (std::size_t i = 0; i < values.size(); ++i) list.Set(std::to_string(i), values[i]);
    list.setDouble("!beyond a float", 1e300);
    // A document with an empty key element fails to load, so the successful load below also shows
    // that this entry is not written as one.
    list.setInt("", 1);
    ASSERT_TRUE(list.SaveToFile(folder / "plain"));
    // An XML parser turns a raw carriage return and line feed into a single line feed, so the line
    // break in the third value survives only if it is written in escaped form.
    EXPECT_EQ(Read(folder / "plain").find_first_of("\r\n"), std::string::npos);

    GameEnginePropertyList loaded;
    ASSERT_TRUE(loaded.LoadFromFile(folder / "plain"));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const PropertyValue& value = *loaded.GetValue(std::to_string(i));
        // Equal text is not enough: the variant index shows that, for instance, a float has not
        // come back as a double or a string.
        EXPECT_EQ(value.val.index(), values[i].val.index()) << i;
        EXPECT_EQ(value.ToText(), values[i].ToText());
    }
    EXPECT_EQ(loaded.GetValue("nested/list")->As<PropertyArray>()->at(1).ToText(), "two");
}

TEST_F(PropertyList, SavingAnswersWhetherTheFileWasWritten) {
    EXPECT_FALSE(list.SaveToFile(folder / "no such folder/file"));
    Write(folder / "file", "old");
    EXPECT_FALSE(list.SaveToFile(folder / "file", "a key of the wrong length"));
    EXPECT_EQ(log.Count("GameEngineStorage: failed to save "), 2);
    // A dictionary value that holds no list makes the save fail, and the file on disk must keep
    // its former content.
    list.Set("nothing", {PropertyValue::Dictionary()});
    EXPECT_FALSE(list.SaveToFile(folder / "file"));
    EXPECT_EQ(Read(folder / "file"), "old");
}

TEST_F(PropertyList, WhateverIsReadFromADamagedDocumentIsHarmless) {
    const std::string document = Plist(
        "<key>a</key><dict><key>b</key><array><real>1.5e3</real><string>&#x41;&amp;</string></"
        "array>"
        "</dict><key>d</key><date>2024-03-01T17:05:09.1234560+01:00</date>"
        "<key>i</key><integer>-2147483648</integer><key>a</key><dict><key>b</key><true/></dict>");
    int loaded = 0;
    for (const std::string& copy : DamagedCopies(document, 3000)) {
        // Without this, entries of the previous copy would remain and mix with those of the next
        // one.
        list.Clear();
        loaded += list.LoadFromString(copy);
        for (const GameEnginePropertyList::Entry& entry : list.Entries()) {
            // The results do not matter; the calls show that a value from a damaged document can
            // still be converted without a crash.
            entry.value.ToText();
            entry.value.ToInt();
        }
    }
    // Some of the damage has to get past the XML parser to test anything behind it.
    EXPECT_GT(loaded, 50);
}

}  // namespace
}  // namespace dravelin
