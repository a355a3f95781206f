#pragma once
// Number, time and currency texts of QX::Utils.
//
// Counters are written with GetNumberString or CompactNumberString: digits grouped in threes
// with the six-per-em space U+2006 (kGroupSeparator), "." as the decimal point whatever the
// language, and above a limit the localised thousand, million and billion patterns
// ("number_string_thousand" ... with the amount in {0}, upper-cased). Compact amounts are
// truncated, never rounded: thousands keep one fraction digit (123,456 is 123.4), millions and
// billions two (1,500,000 is 1.50); a zero fraction is left out. Time left is written with the
// localised "time_dh", "short_time_hms" and "time_ms" patterns. The currency table is constant.
// Main thread only (the patterns come from the run's Localization).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time_nullable.h"

namespace core::QX::Utils {

// U+2006 SIX-PER-EM SPACE, in UTF-8.
inline constexpr std::string_view kGroupSeparator = "\xE2\x80\x86";

// The pattern with each format item "{i}" replaced by args[i]; "{i:00}" or "{i:D2}" pad a
// whole number with zeros to that many digits. "{{" and "}}" write a brace; an item with no
// such argument, or that is not closed, stays as written.
std::string FormatPattern(std::string_view pattern, std::initializer_list<std::string_view> args);

// The upper-case localised text of `key` with `number` in decimal for its "{0}".
std::string FormatUpperWithNumber(std::string_view key, std::int64_t number);

// A counter that must stay short: in full below 10,000 (negative numbers too); from 10,000 the
// thousands, U+2006 and the last three digits ("12 005"), or the thousand pattern when
// `shortenTenToursands`; from 100,000 the thousand, million and billion patterns.
std::string CompactNumberString(std::int64_t number, bool shortenTenToursands);
// A number up to `longestNumber` in full, grouped in threes when `useGrouping`. Above it: the
// "number_string_max" text for the largest 64-bit value, else the billion, million and thousand
// patterns from 100,000 up; a number below 100,000 is still written in full.
std::string GetNumberString(std::int64_t number, bool useGrouping, std::int64_t longestNumber);

// The time left from the device's local now until `endTime` (a local moment): "time_dh" with
// days and hours from a whole day, "short_time_hms" with hours and minutes from an hour,
// "time_ms" with minutes and seconds below it, and "time_ms" with 0 and 0 when the end has
// passed or there is none. The components are truncated.
std::string GetTimeLeftString(const DateTimeNullable& endTime);

// The symbol shown in prices for an ISO 4217 code (RUB, USD, EUR, GBP; exact, case-sensitive):
// true and the symbol, or false and none.
bool TryGetCurrencySymbol(std::string_view code, std::optional<std::string>& symbol);

// The text with one blank between every two characters.
std::string addSpaces(std::string_view text);
// The text with `delimiter` between every two characters. Characters are whole code points, so
// a character outside the Basic Multilingual Plane is never split; an invalid byte counts as
// one character and is kept as it is.
std::string ThinOut(std::string_view text, std::string_view delimiter);

}  // namespace core::QX::Utils
