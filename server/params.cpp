/*
 * Reads request fields by a linear search in which the first match wins, so later values of a
 * repeated key are ignored. The readers text, integer and name all go through find and turn a
 * missing key into an empty result; none of them calls withinBounds, which is a separate check.
 */
#include "server/params.h"

#include <algorithm>
#include <charconv>

#include "engine/utf8.h"

namespace server {

// Sizes are bytes and the limits inclusive. Eight values of 2048 bytes already make 16384, the
// whole total, so a single key byte more fails.
bool Params::withinBounds() const {
    if (fields_.size() > kMaxFields) return false;
    std::size_t total = 0;
    for (const auto& [k, v] : fields_) {
        if (k.size() > kMaxKey || v.size() > kMaxValue) return false;
        total += k.size() + v.size();
    }
    return total <= kMaxTotal;
}

const std::string* Params::find(std::string_view key) const {
    for (const auto& [k, v] : fields_)
        if (k == key) return &v;
    return nullptr;
}

std::string Params::text(std::string_view key) const {
    const auto* v = find(key);
    return v ? *v : std::string();
}

std::optional<std::int64_t> Params::integer(std::string_view key, std::int64_t lo,
                                            std::int64_t hi) const {
    const auto* v = find(key);
    if (v == nullptr || v->empty()) return std::nullopt;
    std::int64_t out = 0;
    const char* end = v->data() + v->size();
    auto [p, ec] = std::from_chars(v->data(), end, out);
    // from_chars stops at the first character that is no digit: "12x" reads 12 but leaves p before
    // end and is refused. Overflow shows in ec.
    if (ec != std::errc() || p != end || out < lo || out > hi) return std::nullopt;
    return out;
}

std::string Params::name(std::string_view key, std::size_t maxChars) const {
    std::string clean = engine::utf8Sanitize(text(key));
    std::string out;
    std::size_t pos = 0, count = 0;
    while (pos < clean.size() && count < maxChars) {
        char32_t c = engine::utf8Next(clean, pos);
        // Dropped characters do not use up maxChars, but blanks do, as trimming follows the cut:
        // two blanks and "Ann" with a limit of 4 give "An".
        if (c < 0x20 || c == 0x7F) continue;
        engine::utf8Append(out, c);
        ++count;
    }
    auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string Params::resendKey(std::string_view command) const {
    Fields kept;
    for (const auto& f : fields_)
        if (f.first != "sessionToken" && f.first != "requestId") kept.push_back(f);
    // Sorting makes the key independent of the order the fields arrived in.
    std::sort(kept.begin(), kept.end());
    std::string key(command);
    for (const auto& [k, v] : kept) {
        key += '\n';
        key += k;
        key += '=';
        key += v;
    }
    return key;
}

}  // namespace server
