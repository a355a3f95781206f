#pragma once
// What the content loader's sources share: a parsed file, the builder that makes objects from
// it, and the names of anchor presets and attribute prefixes.

#include <algorithm>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/content_expression.h"

namespace engine {

using Style = std::map<std::string, std::string, std::less<>>;

struct Content::Document {
    std::string file;
    std::string source;
    pugi::xml_document xml;
    std::map<std::string, Style, std::less<>> styles;

    std::string where(const pugi::xml_node& n) const {
        auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(n.offset_debug(), 0));
        auto line =
            1 + std::count(source.begin(), source.begin() + std::min(offset, source.size()), '\n');
        return file + ":" + std::to_string(line);
    }
};

namespace content_detail {

inline bool isComponentTag(std::string_view tag) {
    return !tag.empty() && tag[0] >= 'A' && tag[0] <= 'Z';
}

inline const char* const kDevicePrefixes[] = {"phone", "tablet"};
inline const char* const kEditionPrefixes[] = {"blue", "green", "quillmoor"};

struct Point {
    const char* name;
    Vec2 value;
};
inline const Point kPoints[] = {
    {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
    {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
    {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}},
};
struct Span {
    const char* name;
    Vec2 min, max;
};
inline const Span kSpans[] = {
    {"stretch", {0, 0}, {1, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
};

// The numbers of a text, separated by spaces or commas; empty when any part is no number.
std::vector<float> numbers(const std::string& text);

}  // namespace content_detail

}  // namespace engine
