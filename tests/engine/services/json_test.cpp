/*
 * Checks the Json type in three respects: lenient reading, strict parsing, and building and
 * writing. Reads never fail: a value of the wrong kind or out of range gives a zero, false or
 * empty result. Parsing refuses malformed, oversized or too deeply nested text and gives a reason.
 * Values are handles to shared data, so a change through one holder is seen by the others, and
 * clone() is the way to a separate copy. Most tests go through one helper that parses text and
 * records a failure if that does not work.
 */
#include "engine/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/log_watch.h"

using engine::Json;

namespace {

// On a parse error the failure is recorded with the text and the reason, and a default Json is
// returned so that the rest of the test can still run.
Json parsed(std::string_view text) {
    std::string error;
    auto v = Json::parse(text, &error);
    EXPECT_TRUE(v.has_value()) << text << ": " << error;
    return v.value_or(Json());
}

// A server answer in the shapes the game meets.
constexpr std::string_view kAnswer = R"({
    "nothing": null, "one": "1", "zero": "0", "shout": "TRUE", "quiet": "fAlSe", "empty": "",
    "word": "chips", "yes": true, "no": false, "answer": 42, "answerText": "42",
    "minus": "-12", "plus": "+12", "padded": " 12", "fraction": 12.5, "whole": 12.0,
    "fractionText": "2.25", "chips": 9007199254740993, "chipsText": "-9223372036854775808",
    "tooBig": 18446744073709551615, "wide": 3000000000, "list": [1, "a"], "map": {"k": 1}
})";

// What each getter must return for the same key, whatever type the stored value has.
struct ReadCase {
    const char* key;
    std::string text;
    int i;
    std::int64_t i64;
    double d;
    bool b;
};

TEST(JsonReads, FollowTheServerRules) {
    testing_support::LogWatch watch;
    Json doc = parsed(kAnswer);
    // Integers are read only from plain digits with an optional minus: "+12", " 12" and 12.0 all
    // give 0. Out of range gives 0 too, not the nearest limit: 3000000000 is 0 as int but whole as
    // int64. 9007199254740993 is 2^53 + 1, which a double cannot hold, so it reads as ...992. As a
    // bool even "0" and null are true; absent, empty and "false" in any case are false.
    const ReadCase cases[] = {
        {"absent", "", 0, 0, 0, false},
        {"nothing", "null", 0, 0, 0, true},
        {"one", "1", 1, 1, 1, true},
        {"zero", "0", 0, 0, 0, true},
        {"shout", "TRUE", 0, 0, 0, true},
        {"quiet", "fAlSe", 0, 0, 0, false},
        {"empty", "", 0, 0, 0, false},
        {"word", "chips", 0, 0, 0, true},
        {"yes", "true", 0, 0, 0, true},
        {"no", "false", 0, 0, 0, false},
        {"answer", "42", 42, 42, 42, true},
        {"answerText", "42", 42, 42, 42, true},
        {"minus", "-12", -12, -12, -12, true},
        {"plus", "+12", 0, 0, 0, true},
        {"padded", " 12", 0, 0, 0, true},
        {"fraction", "12.5", 0, 0, 12.5, true},
        {"whole", "12.0", 0, 0, 12, true},
        {"fractionText", "2.25", 0, 0, 2.25, true},
        {"chips", "9007199254740993", 0, 9007199254740993LL, 9007199254740992.0, true},
        {"chipsText", "-9223372036854775808", 0, std::numeric_limits<std::int64_t>::min(),
         -9223372036854775808.0, true},
        {"tooBig", "18446744073709551615", 0, 0, 18446744073709551615.0, true},
        {"wide", "3000000000", 0, 3000000000LL, 3e9, true},
        {"list", R"([1,"a"])", 0, 0, 0, true},
        {"map", R"({"k":1})", 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(doc.getText(c.key), c.text);
        EXPECT_EQ(doc.getInt(c.key), c.i);
        EXPECT_EQ(doc.getInt64(c.key), c.i64);
        EXPECT_DOUBLE_EQ(doc.getDouble(c.key), c.d);
        EXPECT_EQ(doc.getBool(c.key), c.b);
        // The string_view makes this compare characters; two const char pointers would compare
        // addresses. A member holding null still counts as present.
        EXPECT_EQ(doc.has(c.key), c.key != std::string_view("absent"));
    }
    EXPECT_FLOAT_EQ(doc.getFloat("fractionText"), 2.25f);
    // Reads through values that are not objects or arrays find nothing, and do not fail.
    EXPECT_TRUE(doc["word"]["x"].absent());
    // The list has two elements, so index 7 is past the end and yields an absent value.
    EXPECT_TRUE(doc["list"][7].absent());
    EXPECT_EQ(doc["list"][1].asText(), "a");
    EXPECT_EQ(doc["map"].getInt("k"), 1);
    EXPECT_EQ(doc["nothing"].size(), 0u);
}

TEST(JsonParse, RefusesBadInput) {
    testing_support::LogWatch watch;
    // Gives depth opening brackets and as many closing ones: nested(3) is "[[[]]]".
    auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    // The limit itself is still accepted; one level more is refused below.
    EXPECT_EQ(parsed(nested(Json::kMaxDepth)).size(), 1u);

    // A 1 followed by spaces is valid JSON, so only the size, one byte over the limit, can be the
    // reason to refuse it.
    std::string huge(Json::kMaxBytes + 1, ' ');
    huge[0] = '1';
    const std::pair<std::string, const char*> bad[] = {
        {nested(Json::kMaxDepth + 1), "nesting"},
        {std::string(100000, '[') + "1", "nesting"},
        {huge, "limit"},
        {"\"\xff\"", "UTF-8"},
        {"\"\xc0\xaf\"", "UTF-8"},      // an overlong "/"
        {"\"\xed\xa0\x80\"", "UTF-8"},  // a surrogate written out as UTF-8
        {"\"\xe2\x82\"", "UTF-8"},      // cut inside a character
        {R"(["\ud800"])", "surrogate"},
        {R"({"a": )", ""},
        {R"({"a": 1} x)", ""},
        {"[1,]", ""},
        {"", ""},
        {"nul", ""},
    };
    for (const auto& [text, reason] : bad) {
        // Cut to 40 characters, since some of the inputs are very long.
        SCOPED_TRACE(text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(JsonParse, LargeDocumentsKeepOrderAndTheLastDuplicate) {
    testing_support::LogWatch watch;
    std::string text = "{";
    // Each member ends in a comma; the text added after the loop supplies the last members and the
    // closing brace.
    for (int i = 0; i < 50000; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("k7":"again","k0":"first?"})";
    Json doc = parsed(text);
    // The repeated k7 and k0 replace their earlier values and add no members.
    ASSERT_EQ(doc.size(), 50000u);
    EXPECT_EQ(doc.getText("k7"), "again");
    EXPECT_EQ(doc.getInt("k49999"), 49999);
    auto members = doc.members();
    EXPECT_EQ(members[0].first, "k0");  // a repeated key keeps its first place
    EXPECT_EQ(members[0].second.asText(), "first?");
    EXPECT_EQ(members[49999].first, "k49999");
    // Removing a member shifts the ones behind it, so lookups by key must follow.
    EXPECT_TRUE(doc.remove("k3"));
    EXPECT_FALSE(doc.has("k3"));
    EXPECT_EQ(doc.getInt("k4"), 4);  // found again after the index moved
    EXPECT_EQ(doc.size(), 49999u);
}

TEST(JsonValues, AreSharedByTheirHolders) {
    testing_support::LogWatch watch;
    Json player;
    Json items;
    {
        // The document lives only in this block; player and items must keep their parts of it
        // alive afterwards.
        Json doc = parsed(R"({"player": {"name": "Ann", "chips": "7"}, "items": [1, 2]})");
        player = doc["player"];
        items = doc["items"];
        doc.set("player", "replaced");  // the old member lives on in its holder
        EXPECT_EQ(doc.getText("player"), "replaced");
    }
    EXPECT_EQ(player.getText("name"), "Ann");
    EXPECT_EQ(player.getInt64("chips"), 7);

    Json first = items[0];
    for (int i = 0; i < 1000; ++i) items.push(i);  // the array grows; held elements stay valid
    EXPECT_EQ(first.asInt(), 1);

    // Copying a Json copies the handle, not the data, so the change made through alias shows in
    // player.
    Json alias = player;
    alias.set("chips", 8);
    EXPECT_EQ(player.getInt("chips"), 8);
    EXPECT_TRUE(alias.sameAs(player));

    Json copy = player.clone();
    copy.set("chips", 9);
    EXPECT_EQ(player.getInt("chips"), 8);
    // Equality compares contents, while sameAs() above asks whether two handles share one value.
    // The copy is equal again once its chips are back to 8, though it remains a separate object.
    EXPECT_FALSE(copy == player);
    copy.set("chips", 8);
    EXPECT_TRUE(copy == player);
}

TEST(JsonBuild, WritesWhatItReadsBack) {
    testing_support::LogWatch watch;
    Json request = Json::object();
    request.set("user", "Ann \"A\" Lee\n\t\x01/é")
        .set("chips", std::int64_t{9007199254740993})
        .set("level", 3u)
        .set("ratio", 0.1)
        .set("scale", 1.5f)
        .set("whole", 2.0)
        .set("sound", true)
        .set("gone", Json())
        .set("nan", std::nan(""))
        .set("dice", Json::array().push(1).push(6).push(Json::object()));
    request.set("user", "Bo");  // in place: keeps its position
    // 2.0 keeps its ".0", so it is read back as a fraction and not as an integer. A NaN has no
    // JSON form and is written as null.
    EXPECT_EQ(request.dump(),
              R"({"user":"Bo","chips":9007199254740993,"level":3,"ratio":0.1,"scale":1.5,)"
              R"("whole":2.0,"sound":true,"gone":null,"nan":null,"dice":[1,6,{}]})");
    // An empty array stays on one line even when indentation is asked for.
    EXPECT_EQ(Json::array().dump(2), "[]");
    EXPECT_EQ(parsed(R"({"a":[1,{"b":null}],"c":{}})").dump(2),
              "{\n  \"a\": [\n    1,\n    {\n      \"b\": null\n    }\n  ],\n  \"c\": {}\n}");

    Json text("quote \" back \\ nl \n ctl \x1f é 中");
    EXPECT_EQ(text.dump(), R"("quote \" back \\ nl \n ctl \u001f é 中")");
    EXPECT_EQ(parsed(text.dump()).asText(), text.asText());
    // A byte that is not valid UTF-8 is replaced by U+FFFD, the bytes EF BF BD, so the output
    // remains valid text.
    EXPECT_EQ(Json(std::string("bad \xff byte")).dump(), "\"bad \xef\xbf\xbd byte\"");

    Json back = parsed(request.dump());
    EXPECT_TRUE(back == request);
    EXPECT_FLOAT_EQ(back.getFloat("scale"), 1.5f);
    EXPECT_EQ(back["dice"].items().size(), 3u);
}

TEST(JsonBuild, RefusesMisuseWithoutHarm) {
    testing_support::LogWatch watch;
    watch.expectError("JSON:");
    Json outer = Json::object();
    Json inner = Json::array();
    // outer now shares inner, so pushing outer into inner would close a loop that neither dump()
    // nor reference counting could finish with.
    outer.set("inner", inner);
    inner.push(outer);  // would make a cycle
    outer.set("self", outer);
    EXPECT_EQ(inner.size(), 0u);
    EXPECT_FALSE(outer.has("self"));
    // A number has no members or elements; set() and push() must leave it as it was.
    Json number(5);
    number.set("x", 1);
    number.push(2);
    EXPECT_EQ(number.dump(), "5");
    EXPECT_EQ(outer.dump(), R"({"inner":[]})");
    EXPECT_TRUE(watch.contains("cycle") || watch.contains("itself"));
}

}  // namespace
