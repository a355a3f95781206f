#pragma once
// The node that Json handles share: what a value holds, with the key look-up of objects. The
// value code and the parser both build on it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json.h"

namespace engine {

struct Json::Node {
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    // Objects this large look keys up through an index rather than by walking their members.
    static constexpr std::size_t kIndexFrom = 16;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    Type type = Type::Null;
    bool boolean = false;
    std::string text;  // a string, or a number's JSON text
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;
    // Key to position, built on demand for large objects; cleared when positions move.
    mutable std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index;

    std::size_t position(std::string_view key) const {
        if (members.size() < kIndexFrom) {
            for (std::size_t i = 0; i < members.size(); ++i)
                if (members[i].first == key) return i;
            return kNone;
        }
        if (index.empty())
            for (std::size_t i = 0; i < members.size(); ++i) index[members[i].first] = i;
        auto it = index.find(key);
        return it == index.end() ? kNone : it->second;
    }

    const Json* find(std::string_view key) const {
        std::size_t i = position(key);
        return i == kNone ? nullptr : &members[i].second;
    }

    void put(std::string_view key, Json value) {
        if (std::size_t i = position(key); i != kNone) {
            members[i].second = std::move(value);
            return;
        }
        members.emplace_back(std::string(key), std::move(value));
        if (!index.empty()) index.emplace(members.back().first, members.size() - 1);
    }
};

}  // namespace engine
