/*
 * Renders counters, remaining time and currency symbols as display text. The counter functions
 * first pick a size band, then either write the digits or let compact truncate the amount to a
 * larger unit. Compact amounts and time parts reach their localised pattern through FormatPattern,
 * which substitutes and pads the arguments. ThinOut stands apart from the number formatting and
 * walks any text by code points.
 */
#include "core/utils_format.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <limits>
#include <utility>
#include <vector>

#include "core/localization.h"
#include "core/utils_clock.h"
#include "engine/utf8.h"

namespace core::QX::Utils {
namespace {

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kTenThousand = 10'000;
constexpr std::int64_t kHundredThousand = 100'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kBillion = 1'000'000'000;

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSymbolsByCode = {{
    {"RUB", "руб."},
    {"USD", "$"},
    {"EUR", "€"},
    {"GBP", "£"},
}};

// The zero-padding width a format such as "00" or "D2" asks for; 0 for any other format.
std::size_t padWidth(std::string_view format) {
    if (format.size() > 1 && (format[0] == 'D' || format[0] == 'd')) {
        std::size_t width = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return 0;
            width = width * 10 + static_cast<std::size_t>(c - '0');
        }
        // The cap bounds the zeros a pattern can request: "D500" pads to 64 digits.
        return std::min<std::size_t>(width, 64);
    }
    if (format.empty() || format.find_first_not_of('0') != std::string_view::npos) return 0;
    return format.size();
}

std::string padNumber(std::string_view value, std::size_t width) {
    // The sign is set aside so that zeros go behind it: "-5" at width 2 becomes "-05".
    std::string_view sign = !value.empty() && value[0] == '-' ? value.substr(0, 1) : "";
    std::string_view digits = value.substr(sign.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::string(value);
    std::string out(sign);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
    return out;
}

// The amount in units of `unit` with its fraction rule, put into the localised pattern `key`.
std::string compact(std::int64_t number, std::int64_t unit, const char* key) {
    // Callers pass at least 10,000, so no sign reaches the remainders. 123,456 in thousands gives
    // 123 and 456 / 100 = 4, hence 123.4.
    std::string amount = std::to_string(number / unit);
    if (unit == kThousand) {
        if (std::int64_t tenths = (number % unit) / 100) amount += "." + std::to_string(tenths);
    } else if (std::int64_t hundredths = (number % unit) / (unit / 100)) {
        // Two digits are forced because 1,050,000 has 5 hundredths and must read 1.05, not 1.5.
        amount += fmt::format(".{:02}", hundredths);
    }
    return FormatPattern(Loc::str(key, true), {amount});
}

std::string thousands(std::int64_t n) {
    return compact(n, kThousand, "number_string_thousand");
}

// The billion, million and thousand patterns of a number of 100,000 or more; none below.
std::optional<std::string> large(std::int64_t number) {
    // Tested from the largest unit down, so the first match is the right one; negative numbers
    // match none.
    if (number >= kBillion) return compact(number, kBillion, "number_string_billion");
    if (number >= kMillion) return compact(number, kMillion, "number_string_million");
    if (number >= kHundredThousand) return thousands(number);
    return std::nullopt;
}

std::string grouped(std::int64_t number) {
    std::string text = std::to_string(number);
    // Working on the decimal text avoids negating the number, which would overflow for the
    // smallest 64-bit value.
    std::size_t first = number < 0 ? 1 : 0;
    std::string out = text.substr(0, first);
    std::size_t digits = text.size() - first;
    for (std::size_t i = 0; i < digits; ++i) {
        // A separator precedes a digit when a multiple of three digits remains: in 1234567 that is
        // at i = 1 and i = 4, giving groups 1, 234 and 567.
        if (i > 0 && (digits - i) % 3 == 0) out += kGroupSeparator;
        out += text[first + i];
    }
    return out;
}

std::string timePattern(const char* key, std::int64_t a, std::int64_t b) {
    return FormatPattern(Loc::str(key), {std::to_string(a), std::to_string(b)});
}

}  // namespace

std::string FormatUpperWithNumber(std::string_view key, std::int64_t number) {
    return FormatPattern(Loc::str(key, true), {std::to_string(number)});
}

std::string FormatPattern(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces are taken before items, so "{{0}}" comes out as "{0}" and is not
        // replaced.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            ++i;
            continue;
        }
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        std::string_view format;
        if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        std::size_t index = 0;
        // At most three digits are accepted, so a valid index cannot overflow. For an invalid item
        // the loop below yields a meaningless index, which the valid test discards.
        bool valid = !item.empty() && item.size() < 4 &&
                     item.find_first_not_of("0123456789") == std::string_view::npos;
        for (char d : item) index = index * 10 + static_cast<std::size_t>(d - '0');
        if (!valid || index >= values.size()) {
            out += pattern.substr(i, close - i + 1);
        } else {
            // Inserted text is not scanned again, so an argument containing "{1}" stays literal.
            out += padNumber(values[index], padWidth(format));
        }
        i = close + 1;
    }
    return out;
}

std::string CompactNumberString(std::int64_t number, bool shortenTenToursands) {
    if (std::optional<std::string> text = large(number)) return *text;
    if (number >= kTenThousand) {
        if (shortenTenToursands) return thousands(number);
        // Only 10,000 to 99,999 gets here; {:03} keeps the inner zeros, so 12005 splits into 12
        // and 005.
        return fmt::format("{}{}{:03}", number / kThousand, kGroupSeparator, number % kThousand);
    }
    return std::to_string(number);
}

std::string GetNumberString(std::int64_t number, bool useGrouping, std::int64_t longestNumber) {
    // With longestNumber at the 64-bit maximum no number passes this test, so even the maximum is
    // written in digits.
    if (number > longestNumber) {
        if (number == std::numeric_limits<std::int64_t>::max())
            return Loc::str("number_string_max", true);
        if (std::optional<std::string> text = large(number)) return *text;
    }
    return useGrouping ? grouped(number) : std::to_string(number);
}

std::string GetTimeLeftString(const DateTimeNullable& endTime) {
    using namespace std::chrono;
    if (!endTime) return timePattern("time_ms", 0, 0);
    TimeSpan span = *endTime - LocalNow();
    // The remainder drops smaller units: 1 day, 5 hours and 59 minutes shows 1 and 5.
    if (span >= days(1)) return timePattern("time_dh", span / days(1), (span % days(1)) / hours(1));
    if (span >= hours(1))
        return timePattern("short_time_hms", span / hours(1), (span % hours(1)) / minutes(1));
    if (span > TimeSpan::zero())
        return timePattern("time_ms", span / minutes(1), (span % minutes(1)) / seconds(1));
    return timePattern("time_ms", 0, 0);
}

bool TryGetCurrencySymbol(std::string_view code, std::optional<std::string>& symbol) {
    for (const auto& [known, sign] : kSymbolsByCode) {
        if (known == code) {
            symbol = std::string(sign);
            return true;
        }
    }
    symbol.reset();
    return false;
}

std::string addSpaces(std::string_view text) {
    return ThinOut(text, " ");
}

std::string ThinOut(std::string_view text, std::string_view delimiter) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        // The loop relies on utf8Next moving pos past the character. The delimiter goes before
        // each character but the first, so "abc" with "-" gives "a-b-c".
        engine::utf8Next(text, pos);
        if (start > 0) out += delimiter;
        out += text.substr(start, pos - start);
    }
    return out;
}

}  // namespace core::QX::Utils
