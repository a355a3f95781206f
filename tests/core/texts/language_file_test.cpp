// The language file format: keys, key lists, values with commas and quotes, line endings.

#include <gtest/gtest.h>

#include <map>

#include "core/localization_file.h"
#include "support/log_watch.h"

namespace {

// Runs core::parseLanguageFile on short literal texts and compares complete maps, so an unexpected
// key fails a case as much as a missing one. The parse helper copies the unordered result into a
// std::map, which prints in a fixed order on failure.
std::map<std::string, std::string> parse(const std::string& text) {
    std::unordered_map<std::string, std::string> strings;
    core::parseLanguageFile(text, strings);
    return {strings.begin(), strings.end()};
}

using Strings = std::map<std::string, std::string>;

TEST(LanguageFile, ReadsEachFormOfLine) {
    testing_support::LogWatch watch;
    // Quotes come off a value only as a matching pair, so the lone and mixed rows keep theirs, and
    // blanks inside the pair survive. In the raw row, \\n is a backslash and an n, not a line
    // break.
    struct Case {
        const char* text;
        Strings expected;
    } cases[] = {
        {"title,Hello", {{"title", "Hello"}}},
        {"  title  ,  Hello there  ", {{"title", "Hello there"}}},
        {"msg,one, two, three", {{"msg", "one, two, three"}}},
        {"\"a, b\",Hi, you", {{"a", "Hi, you"}, {"b", "Hi, you"}}},
        {"\"a,b\" ignored,Hi", {{"a", "Hi"}, {"b", "Hi"}}},
        {"quoted,\"  padded  \"", {{"quoted", "  padded  "}}},
        {"single,'it'", {{"single", "it"}}},
        {"lone,\"", {{"lone", "\""}}},
        {"mixed,\"half'", {{"mixed", "\"half'"}}},
        {"empty,", {{"empty", ""}}},
        {"no comma here", {}},
        {"\"unclosed,Hi", {}},
        {"\"only keys\"", {}},
        {"raw,a==b\\nc ''x'' \"\"y\"\"", {{"raw", "a==b\\nc ''x'' \"\"y\"\""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.text), c.expected) << c.text;
}

TEST(LanguageFile, SplitsAtEveryLineEndingAndLaterLinesWin) {
    testing_support::LogWatch watch;
    EXPECT_EQ(parse("a,1\nb,2\r\nc,3\rd,4\n\n\r\ne,5"),
              (Strings{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}}));
    // The list on the second line sets both a and b; the third line then replaces only b.
    EXPECT_EQ(parse("a,first\n\"a,b\",second\nb,third"),
              (Strings{{"a", "second"}, {"b", "third"}}));
}

}  // namespace
