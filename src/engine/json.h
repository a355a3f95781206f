#pragma once
// JSON values: a lenient reader for what the server sends, and a builder for what we write
// (requests, preferences).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A JSON value, or nothing ("absent": what a missing key or index reads as). A Json is a shared
// handle: copies refer to the same value, a change through one is seen through all, and a child
// handed out lives as long as anyone holds it, whatever becomes of its parent. clone() gives an
// independent deep copy. A value, and everything reachable from it, is used by one thread at a
// time (look-ups in large objects build an index on first use).
//
// The typed reads never fail; they follow the server's loose habits:
// - asText(): a string as itself, numbers and booleans as their JSON text, "null" for null, the
//   compact JSON text of an array or object, "" when absent;
// - asInt()/asInt64(): the text read as a decimal integer ("12", "-12", 12), else 0 (also when
//   out of range, or for "12.0");
// - asDouble()/asFloat(): the text read as a decimal number, else 0;
// - asBool(): true/false for JSON booleans and for the texts "true"/"false" in any letter case;
//   true for any other non-empty text ("1", "0", "null" included); false when absent or empty.
// The keyed forms (getText("name") ...) read a member of an object.
class Json {
public:
    enum class Type { Absent, Null, Bool, Number, String, Array, Object };

    // Limits on parsed text.
    static constexpr std::size_t kMaxDepth = 128;
    static constexpr std::size_t kMaxBytes = 8u << 20;

    Json() = default;  // absent
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T value) : Json(integerText(value)) {}
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json object();
    static Json array();

    // The value of `text`, which must be one complete JSON text; nothing on bad input, with the
    // reason in *error when given: truncated text, trailing garbage, invalid UTF-8, nesting
    // deeper than kMaxDepth or more than kMaxBytes. Duplicate keys: the last one counts.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
    // Compact JSON text, or indented by `indent` spaces when it is positive. Absent writes null;
    // invalid UTF-8 in a string is written as U+FFFD.
    std::string dump(int indent = -1) const;

    Type type() const;
    bool absent() const { return type() == Type::Absent; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    std::string asText() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const;
    bool asBool() const;
    // The number, when the text is one (the strict forms of asInt64() and asDouble()).
    std::optional<std::int64_t> toInt64() const;
    std::optional<double> toDouble() const;

    // Members of an object (absent when missing or when this is not an object).
    bool has(std::string_view key) const;
    Json get(std::string_view key) const;
    Json operator[](std::string_view key) const { return get(key); }
    std::string getText(std::string_view key) const { return get(key).asText(); }
    int getInt(std::string_view key) const { return get(key).asInt(); }
    std::int64_t getInt64(std::string_view key) const { return get(key).asInt64(); }
    double getDouble(std::string_view key) const { return get(key).asDouble(); }
    float getFloat(std::string_view key) const { return get(key).asFloat(); }
    bool getBool(std::string_view key) const { return get(key).asBool(); }

    // Elements of an array (absent past the end or when this is not an array).
    Json at(std::size_t index) const;
    Json operator[](std::size_t index) const { return at(index); }
    // Elements of an array or members of an object; 0 for anything else.
    std::size_t size() const;

    // Snapshots, in document order: later changes to this value do not affect them.
    std::vector<std::pair<std::string, Json>> members() const;
    std::vector<Json> items() const;

    // Building. set() replaces a member in place or appends it; push() appends to an array.
    // They do nothing on other types, or when the value holds this one (a cycle); both are
    // logged as errors. An absent value is stored as null.
    Json& set(std::string_view key, Json value);
    Json& push(Json value);
    bool remove(std::string_view key);
    void clear();  // no members or elements

    Json clone() const;
    // The same JSON (equal dumps); numbers compare by text.
    friend bool operator==(const Json& a, const Json& b);

    // Two handles to one value.
    bool sameAs(const Json& other) const { return node_ == other.node_; }

    struct Node;

private:
    struct NumberTag {};
    Json(NumberTag, std::string text);
    explicit Json(std::shared_ptr<Node> node) : node_(std::move(node)) {}
    // Whether this value is `value` or lies within it.
    bool inside(const Json& value) const;
    template <class T>
    static Json integerText(T value) {
        return Json(NumberTag{}, std::to_string(value));
    }
    friend class JsonBuilder;

    std::shared_ptr<Node> node_;
};

}  // namespace engine
