/*
 * Turns the raw text of a language file into dictionary entries: the text is cut into lines, then
 * each line gives one or more keys and one value. The pieces are views into the caller's text
 * until key and value are copied into the map, so the text has to live only as long as the call.
 */
#include "core/localization_file.h"

#include <vector>

namespace core {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The loop goes one step past the last character, so a last line without a line break is still
    // added.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            // Dropping empty lines is also what makes line.front() legal in parseLanguageFile.
            if (i > start) lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

std::string_view unquote(std::string_view value) {
    // The size check keeps a lone quote from counting as both its opening and its closing quote.
    if (value.size() > 1 && ((value.front() == '"' && value.back() == '"') ||
                             (value.front() == '\'' && value.back() == '\'')))
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

void parseLanguageFile(std::string_view text,
                       std::unordered_map<std::string, std::string>& strings) {
    for (std::string_view line : splitLines(text)) {
        std::vector<std::string_view> keys;
        std::size_t comma = std::string_view::npos;
        if (line.front() == '"') {
            std::size_t close = line.find('"', 1);
            if (close == std::string_view::npos) continue;
            comma = line.find(',', close + 1);
            std::string_view list = line.substr(1, close - 1);
            for (std::size_t start = 0;;) {
                std::size_t next = list.find(',', start);
                // For the last key next is npos, and the huge length simply takes the rest of the
                // list.
                keys.push_back(list.substr(start, next - start));
                if (next == std::string_view::npos) break;
                start = next + 1;
            }
        } else {
            comma = line.find(',');
            keys.push_back(line.substr(0, comma));
        }
        // Without this check comma + 1 would wrap to 0 and the whole line would be stored as the
        // value.
        if (comma == std::string_view::npos) continue;
        std::string value(unquote(trimBlanks(line.substr(comma + 1))));
        for (std::string_view key : keys) strings[std::string(trimBlanks(key))] = value;
    }
}

}  // namespace core
