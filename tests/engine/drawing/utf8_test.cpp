// UTF-8 decoding of arbitrary bytes.

#include "engine/utf8.h"

#include <gtest/gtest.h>

#include "support/log_watch.h"

namespace {

struct Case {
    std::string bytes;
    std::u32string decoded;
    // Speaks of the input bytes, not of the result: a replacement character that was properly
    // encoded in the input is valid.
    bool valid;
};

TEST(Utf8, DecodesAndReplacesMaximalInvalidSubsequences) {
    testing_support::LogWatch log;
    const char32_t R = engine::kReplacementChar;
    // Some literals are split because a hex escape would otherwise take the following letter as
    // another digit. E4 BD is a correct beginning, so it becomes one replacement. E0 80 is not,
    // since E0 needs A0 to BF next, so each of its bytes is replaced by itself.
    const Case cases[] = {
        {"", U"", true},
        {"abc", U"abc", true},
        {"\xC3\xA9", U"\u00E9", true},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", U"\u4F60\u597D", true},
        {"\xF0\x9F\x8E\xB2", U"\U0001F3B2", true},
        {"\xEF\xBF\xBD", {R}, true},
        {"a\xFF"
         "b",
         {U'a', R, U'b'},
         false},
        {"\xC3", {R}, false},      // cut short
        {"\xE4\xBD", {R}, false},  // cut short, one replacement
        {"\xE4\xBD"
         "a",
         {R, U'a'},
         false},
        {"\xC0\xAF", {R, R}, false},                // overlong
        {"\xE0\x80\xAF", {R, R, R}, false},         // overlong
        {"\xED\xA0\x80", {R, R, R}, false},         // surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}, false},  // past U+10FFFF
        {"\x80\x80", {R, R}, false},                // stray continuations
        {std::string("a\0b", 3), {U'a', 0, U'b'}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::utf8Decode(c.bytes), c.decoded) << c.bytes;
        EXPECT_EQ(engine::utf8Valid(c.bytes), c.valid) << c.bytes;
        // Sanitizing must yield valid bytes with the same decoded characters, and the length
        // counts replacements, so the functions agree even on broken input.
        std::string clean = engine::utf8Sanitize(c.bytes);
        EXPECT_TRUE(engine::utf8Valid(clean));
        EXPECT_EQ(engine::utf8Decode(clean), c.decoded);
        EXPECT_EQ(engine::utf8Length(c.bytes), c.decoded.size());
    }
}

TEST(Utf8, EncodesAndCountsUtf16Units) {
    testing_support::LogWatch log;
    EXPECT_EQ(engine::utf8Encode(U"a\u00E9\u4F60\U0001F3B2"),
              "a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x8E\xB2");
    // A lone surrogate and a value past U+10FFFF cannot be encoded; each becomes EF BF BD.
    EXPECT_EQ(engine::utf8Encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(engine::utf16Length("a\u00E9\u4F60"), 3u);
    // Characters above U+FFFF take a surrogate pair, so this one counts as two.
    EXPECT_EQ(engine::utf16Length("\xF0\x9F\x8E\xB2"), 2u);
    EXPECT_EQ(engine::utf16Length("\xFF"), 1u);
}

}  // namespace
