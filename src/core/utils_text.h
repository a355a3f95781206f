#pragma once
// Text helpers of QX::Utils: player names in Latin letters, upper-casing of localised texts, and
// the log hook that the run does not use.
//
// Transliterate renders Cyrillic names letter by letter from a fixed table of the 33 Russian
// letters (lower case, then upper case) unless the interface language is Russian. The table is
// constant. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace core::QX::Utils {

// The text with every letter of the table replaced by its Latin rendering (the hard and soft
// signs dropped) and every other character kept; unchanged while the current language is "ru".
// Bytes that are not UTF-8 are kept as they are.
std::string Transliterate(std::string_view text);
// The text with each letter in its upper-case form (simple one-to-one mapping of the Latin,
// Greek and Cyrillic scripts; characters without one stay). Bytes that are not UTF-8 are kept.
std::string ToUpper(std::string_view text);

// Orders texts as people of the device's language read them (culture-aware, case-sensitive):
// "é" sorts with "e", "B" after "a", lower case before upper case; texts the collation holds
// equal fall back to code points. An absent text sorts before any text. Negative, zero
// or positive, for an ascending sort.
int sortCompareStrings(std::optional<std::string_view> a, std::optional<std::string_view> b);

// Subscribes LogToDevice to the run's log for the rest of the run (a second call replaces the
// first subscription). Nothing in the system calls it.
void setupLogToDeviceHandler();
// Receives every line of the run's log once set up; it does nothing.
void LogToDevice(const std::string& logString, const std::string& stackTrace,
                 engine::LogLevel type);

}  // namespace core::QX::Utils
