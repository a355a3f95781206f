#pragma once
// The language file format. The text is split into lines at every line feed and carriage return
// (empty lines dropped). A line that begins with a double quote lists its keys up to the next
// double quote, separated by commas, and its value starts after the first comma behind that
// quote; any other line has one key, the text before its first comma, and a line without a comma
// holds nothing. The value is the rest of the line, trimmed of blanks, with one outer pair of
// double or single quotes removed when it has more than one character. Keys are trimmed; a later
// line with the same key replaces the earlier value. Values are kept raw: line breaks and doubled
// quotes are resolved when they are looked up.

#include <string>
#include <string_view>
#include <unordered_map>

namespace core {

void parseLanguageFile(std::string_view text,
                       std::unordered_map<std::string, std::string>& strings);

// The text without blanks (spaces, tabs) at either end.
std::string_view trimBlanks(std::string_view text);

}  // namespace core
