#pragma once
// The parameters of one request (query and form fields together), as outside input: the whole
// set is bounded in count and size, and each reader bounds what it takes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using Fields = std::vector<std::pair<std::string, std::string>>;

class Params {
public:
    static constexpr std::size_t kMaxFields = 64;
    static constexpr std::size_t kMaxKey = 64;
    static constexpr std::size_t kMaxValue = 2048;
    static constexpr std::size_t kMaxTotal = 16 * 1024;

    explicit Params(Fields fields) : fields_(std::move(fields)) {}

    // Whether the set keeps within the bounds above.
    bool withinBounds() const;

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The first value of a key; empty when absent.
    std::string text(std::string_view key) const;
    // A strict decimal integer within [lo, hi]; nothing when absent, malformed or out of range.
    std::optional<std::int64_t> integer(std::string_view key, std::int64_t lo,
                                        std::int64_t hi) const;
    // Text for display: invalid UTF-8 repaired, control characters dropped, cut to `maxChars`
    // code points, surrounding blanks removed.
    std::string name(std::string_view key, std::size_t maxChars) const;

    // What tells a resend from a new request: the command and every field but the session's own
    // two, in a canonical order.
    std::string resendKey(std::string_view command) const;

    const Fields& fields() const { return fields_; }

private:
    const std::string* find(std::string_view key) const;
    Fields fields_;
};

}  // namespace server
