#pragma once
// The lenient reads shared by the game record and the games-list entry. A text read treats the
// text "null" (what a JSON null reads as) as absent; dates are server times turned to the local
// clock and throw QX::Utils::DateFormatError for a text that is not one.

#include <optional>
#include <string>
#include <string_view>

#include "core/date_time_nullable.h"
#include "core/utils_clock.h"
#include "engine/json.h"

namespace core::game_reads {

// The value's text; empty when absent or "null".
inline std::string text(const engine::Json& node) {
    std::string value = node.asText();
    return value == "null" ? std::string() : value;
}

// The value's text; none when absent or "null".
inline std::optional<std::string> optionalText(const engine::Json& node) {
    if (node.absent()) return std::nullopt;
    std::string value = node.asText();
    if (value == "null") return std::nullopt;
    return value;
}

// A server date on the local clock; none when absent or "null". Throws DateFormatError.
inline DateTimeNullable date(const engine::Json& node) {
    return QX::Utils::ParseDateFromJson(node, true);
}

// The text up to its first blank; the whole text when it has none.
inline std::string firstWord(std::string_view text) {
    return std::string(text.substr(0, text.find(' ')));
}

}  // namespace core::game_reads
