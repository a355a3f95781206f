// Counters, time left, prices and letter-spaced headings.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "match_fixture.h"

namespace {

namespace utils = core::QX::Utils;
using namespace std::chrono_literals;

using Formatting = match_test::MatchTest;

// "1 234" with the six-per-em space between groups.
std::string g(std::string_view text) {
    // Every space is swapped, so only pure digit groups may go through here. Texts such as "1 MLN"
    // keep an ordinary space before the unit and are written out directly.
    std::string out;
    for (char c : text) {
        if (c == ' ') {
            out += utils::kGroupSeparator;
        } else {
            out += c;
        }
    }
    return out;
}

TEST_F(Formatting, CompactNumbers) {
    struct Case {
        std::int64_t number;
        bool shortenTenThousands;
        std::string text;
    };
    // Fractions are cut, not rounded: 10570 gives 10.5K and 1999999 gives 1.99 MLN. Thousands keep
    // one decimal, millions and billions two, and a whole number of units shows none. The flag
    // matters from 10000 up to 99999, where it picks between 10K and the grouped form; negative
    // numbers stay plain.
    const Case cases[] = {
        {9999, false, "9999"},
        {-50000, false, "-50000"},
        {10000, false, g("10 000")},
        {12005, false, g("12 005")},
        {10000, true, "10K"},
        {10570, true, "10.5K"},
        {99999, false, g("99 999")},
        {123456, false, "123.4K"},
        {150000, true, "150K"},
        {1000000, false, "1 MLN"},
        {1050000, false, "1.05 MLN"},
        {1500000, false, "1.50 MLN"},
        {1999999, true, "1.99 MLN"},
        {2500000000, false, "2.50 BLN"},
        {std::numeric_limits<std::int64_t>::max(), false, "9223372036.85 BLN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utils::CompactNumberString(c.number, c.shortenTenThousands), c.text) << c.number;
}

TEST_F(Formatting, NumbersUpToALimitAreWrittenInFull) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t number;
        bool grouping;
        std::int64_t longest;
        std::string text;
    };
    // A number above the limit falls back to the compact form, so 99999 is written in full and
    // 100000 becomes 100K. A limit of 0 means no limit, except that the largest value then reads
    // MAX. The smallest value has no positive counterpart in 64 bits, so grouping must not simply
    // negate it, and no separator may follow the minus sign.
    const Case cases[] = {
        {123, true, 99999, "123"},
        {1000, true, 99999, g("1 000")},
        {99999, true, 99999, g("99 999")},
        {99999, false, 99999, "99999"},
        {100000, true, 99999, "100K"},
        {1234567, true, 999999999, g("1 234 567")},
        {-1234567, true, 999999999, g("-1 234 567")},
        {-123, true, 99999, "-123"},
        {1234, false, 0, "1234"},
        {1234, true, 0, g("1 234")},
        {3200000, false, 99999, "3.20 MLN"},
        {kMax, true, 0, "MAX"},
        {kMax, true, kMax, g("9 223 372 036 854 775 807")},
        {kMin, true, 0, g("-9 223 372 036 854 775 808")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utils::GetNumberString(c.number, c.grouping, c.longest), c.text) << c.number;
}

TEST_F(Formatting, TimeLeftUntilAnEnd) {
    // The function is given only the end and reads the time itself, so these exact texts hold only
    // while the clock stands still between this line and the checks.
    const core::DateTime now = utils::LocalNow();
    struct Case {
        core::DateTimeNullable end;
        const char* text;
    };
    // Only two neighbouring units are shown and the rest is dropped: 25h 30min gives 1d 1h, and
    // 1500ms gives 0m 1s. An end in the past or no end at all reads as zero.
    const Case cases[] = {
        {now + 25h + 30min, "1d 1h"},
        {now + 24h, "1d 0h"},
        {now + 23h + 59min + 59s, "23h 59m"},
        {now + 1h + 5min + 30s, "1h 05m"},  // the pattern pads the minutes
        {now + 59min + 59s, "59m 59s"},
        {now + 1500ms, "0m 1s"},
        {now + 500ms, "0m 0s"},
        {now, "0m 0s"},
        {now - 3h, "0m 0s"},
        {{}, "0m 0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(utils::GetTimeLeftString(c.end), c.text);
}

TEST_F(Formatting, FormatItemsOfLocalisedPatterns) {
    struct Case {
        const char* pattern;
        // This is only a view of an array that lives as long as the table below. A copy of a case
        // kept beyond that would point at freed arguments.
        std::initializer_list<std::string_view> args;
        const char* text;
    };
    // Doubled braces stand for a literal one. Padding counts digits without the sign, so -5
    // becomes -05, and a value that is not whole passes through unpadded. An item with no matching
    // argument, no closing brace or no number stays in the text as written.
    const Case cases[] = {
        {"{0}K", {"1.5"}, "1.5K"},
        {"{1} of {0}", {"a", "b"}, "b of a"},
        {"{0} and {0}", {"x"}, "x and x"},
        {"{{0}} {0}", {"x"}, "{0} x"},
        {"{0:00}:{1:00}", {"5", "12"}, "05:12"},
        {"{0:D3}", {"7"}, "007"},
        {"{0:00}", {"-5"}, "-05"},
        {"{0:00}", {"1.5"}, "1.5"},
        {"{2}", {"x"}, "{2}"},
        {"{0", {"x"}, "{0"},
        {"a}b", {}, "a}b"},
        {"{x}", {"x"}, "{x}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utils::FormatPattern(c.pattern, c.args), c.text) << c.pattern;
}

TEST_F(Formatting, CurrencySymbols) {
    const std::pair<const char*, const char*> known[] = {
        {"USD", "$"}, {"GBP", "£"}, {"EUR", "€"}, {"RUB", "руб."}};
    for (auto [code, sign] : known) {
        std::optional<std::string> symbol;
        EXPECT_TRUE(utils::TryGetCurrencySymbol(code, symbol)) << code;
        EXPECT_EQ(symbol, sign);
    }
    for (const char* code : {"usd", "JPY", "", "USD "}) {
        // Starts filled, so the check shows that a failed lookup clears the result. Codes must
        // match exactly, including case and trailing spaces.
        std::optional<std::string> symbol = "stale";
        EXPECT_FALSE(utils::TryGetCurrencySymbol(code, symbol)) << code;
        EXPECT_FALSE(symbol) << code;
    }
}

TEST_F(Formatting, LetterSpacing) {
    EXPECT_EQ(utils::addSpaces("abc"), "a b c");
    EXPECT_EQ(utils::addSpaces("a"), "a");
    EXPECT_EQ(utils::addSpaces(""), "");
    EXPECT_EQ(utils::addSpaces("Вин"), "В и н") << "characters, not bytes";
    EXPECT_EQ(utils::addSpaces("a\U0001F3B2"), "a \U0001F3B2") << "a die emoji stays whole";
    // The expected text is split after each separator because b and c are hex digits and would
    // otherwise be read as part of the escape before them.
    EXPECT_EQ(utils::ThinOut("abc", "\xE2\x80\x89"),
              "a\xE2\x80\x89"
              "b\xE2\x80\x89"
              "c");
    EXPECT_EQ(utils::ThinOut("ab", ""), "ab");
}

}  // namespace
