// Json values: construction, the lenient typed reads, and the structure of arrays and objects
// (look-ups, building, removal, deep copies and comparison).

#include "engine/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include "engine/json_internal.h"
#include "engine/log.h"

namespace engine {

namespace {

const char* typeName(Json::Type t) {
    switch (t) {
        case Json::Type::Absent: return "absent";
        case Json::Type::Null: return "null";
        case Json::Type::Bool: return "boolean";
        case Json::Type::Number: return "number";
        case Json::Type::String: return "string";
        case Json::Type::Array: return "array";
        case Json::Type::Object: return "object";
    }
    return "?";
}

// The four-iterator form also compares lengths, so "falsehood" is not "false". Only A to Z are
// folded.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

// Null is a value with a node of its own; absent is the lack of one.
Json::Json(std::nullptr_t) : node_(std::make_shared<Node>()) {}

Json::Json(bool value) : node_(std::make_shared<Node>()) {
    node_->type = Type::Bool;
    node_->boolean = value;
}

// Numbers are kept as text, so a long integer keeps every digit and "12.0" stays apart from "12".
Json::Json(NumberTag, std::string text) : node_(std::make_shared<Node>()) {
    node_->type = Type::Number;
    node_->text = std::move(text);
}

namespace {
// The shortest text that reads back as the same value, marked as a fraction ("1.0", not "1").
template <class F>
std::string floatText(F value) {
    std::string text = fmt::format("{}", value);
    // -3 becomes "-3.0"; 1e+20 holds other characters and stays as it is.
    if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
    return text;
}
}  // namespace

// JSON has no text for infinity or NaN, so these become null.
Json::Json(float value)
    : Json(std::isfinite(value) ? Json(NumberTag{}, floatText(value)) : Json(nullptr)) {}

Json::Json(double value)
    : Json(std::isfinite(value) ? Json(NumberTag{}, floatText(value)) : Json(nullptr)) {}

Json::Json(std::string value) : node_(std::make_shared<Node>()) {
    node_->type = Type::String;
    node_->text = std::move(value);
}

Json Json::object() {
    auto node = std::make_shared<Node>();
    node->type = Type::Object;
    return Json(std::move(node));
}

Json Json::array() {
    auto node = std::make_shared<Node>();
    node->type = Type::Array;
    return Json(std::move(node));
}

Json::Type Json::type() const {
    return node_ ? node_->type : Type::Absent;
}

// ---- Reads ----

std::string Json::asText() const {
    switch (type()) {
        case Type::Absent: return {};
        case Type::Null: return "null";
        case Type::Bool: return node_->boolean ? "true" : "false";
        case Type::Number:
        case Type::String: return node_->text;
        case Type::Array:
        case Type::Object: return dump();
    }
    return {};
}

// The whole text must be a number: "12.0" stops at the point and fails, as do "+12" and " 12",
// which from_chars does not accept. Overflow fails too. Booleans have no number here, so asInt64()
// reads true as 0.
std::optional<std::int64_t> Json::toInt64() const {
    if (type() != Type::Number && type() != Type::String) return std::nullopt;
    const std::string& t = node_->text;
    if (t.empty() || t == "-") return std::nullopt;  // from_chars takes "-" alone as no number
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::int64_t Json::asInt64() const {
    return toInt64().value_or(0);
}

int Json::asInt() const {
    // Read in 64 bits first, so that 3000000000 gives 0 and not a wrapped value.
    std::int64_t v = asInt64();
    return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : 0;
}

namespace {
template <class F>
std::optional<F> decimal(const std::string& t) {
    F value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars also takes "inf" and "nan", which the finite test refuses; "1e3" is read as 1000.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
}  // namespace

std::optional<double> Json::toDouble() const {
    if (type() != Type::Number && type() != Type::String) return std::nullopt;
    return decimal<double>(node_->text);
}

double Json::asDouble() const {
    return toDouble().value_or(0);
}

float Json::asFloat() const {
    // Read as a float directly: a float's shortest text then reads back as the same float.
    if (type() != Type::Number && type() != Type::String) return 0;
    // A value such as 1e39 is beyond a float and gives 0, though asDouble() reads it.
    return decimal<float>(node_->text).value_or(0);
}

bool Json::asBool() const {
    if (type() == Type::Bool) return node_->boolean;
    std::string t = asText();
    if (t.empty() || equalsIgnoringCase(t, "false")) return false;
    return true;  // "true", and any other text
}

// ---- Structure ----

bool Json::has(std::string_view key) const {
    // A member that holds null counts as present.
    return type() == Type::Object && node_->find(key) != nullptr;
}

// The result shares the member's node, so a change made through it shows in this object. Absent
// has no members either, so chained look-ups need no checks between them.
Json Json::get(std::string_view key) const {
    if (type() != Type::Object) return {};
    const Json* v = node_->find(key);
    return v ? *v : Json();
}

Json Json::at(std::size_t index) const {
    if (type() != Type::Array || index >= node_->items.size()) return {};
    return node_->items[index];
}

std::size_t Json::size() const {
    if (type() == Type::Array) return node_->items.size();
    if (type() == Type::Object) return node_->members.size();
    return 0;
}

// The list is a copy, but its values are still shared: editing a child changes it here as well.
std::vector<std::pair<std::string, Json>> Json::members() const {
    if (type() != Type::Object) return {};
    return node_->members;
}

std::vector<Json> Json::items() const {
    if (type() != Type::Array) return {};
    return node_->items;
}

// Guards set() and push(): a cycle would keep its shared nodes alive for ever and send clone()
// into endless recursion. The walk goes down from the new value, so its cost grows with that
// value's size.
bool Json::inside(const Json& value) const {
    // Walk the value's containers, each once, looking for this one.
    std::vector<const Node*> stack{value.node_.get()};
    std::unordered_set<const Node*> seen;
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (n == nullptr || !seen.insert(n).second) continue;
        if (n == node_.get()) return true;
        for (const auto& item : n->items) stack.push_back(item.node_.get());
        for (const auto& member : n->members) stack.push_back(member.second.node_.get());
    }
    return false;
}

Json& Json::set(std::string_view key, Json value) {
    // Also catches an absent value, which has no node to write to.
    if (type() != Type::Object) {
        logError("JSON: cannot set \"{}\" on a {} value", key, typeName(type()));
        return *this;
    }
    if (inside(value)) {
        logError("JSON: \"{}\" would hold the object itself", key);
        return *this;
    }
    node_->put(key, value.absent() ? Json(nullptr) : std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    if (type() != Type::Array) {
        logError("JSON: cannot append to a {} value", typeName(type()));
        return *this;
    }
    if (inside(value)) {
        logError("JSON: an array cannot hold itself");
        return *this;
    }
    node_->items.push_back(value.absent() ? Json(nullptr) : std::move(value));
    return *this;
}

bool Json::remove(std::string_view key) {
    if (type() != Type::Object) return false;
    std::size_t i = node_->position(key);
    if (i == Node::kNone) return false;
    // Erasing position 1 of 4 moves positions 2 and 3 down by one, so the old index would name the
    // wrong members.
    node_->members.erase(node_->members.begin() + static_cast<std::ptrdiff_t>(i));
    node_->index.clear();  // positions moved
    return true;
}

// The type stays, so an emptied array still takes push(). Every handle to this value sees it
// emptied; the text of a string or number is untouched.
void Json::clear() {
    if (!node_) return;
    node_->items.clear();
    node_->members.clear();
    node_->index.clear();
}

// Goes down one call per level. A child held in two places becomes two separate copies, and the
// look-up index is not copied, being rebuilt when needed.
Json Json::clone() const {
    if (!node_) return {};
    auto copy = std::make_shared<Node>();
    copy->type = node_->type;
    copy->boolean = node_->boolean;
    copy->text = node_->text;
    for (const auto& item : node_->items) copy->items.push_back(item.clone());
    for (const auto& [k, v] : node_->members) copy->members.emplace_back(k, v.clone());
    return Json(std::move(copy));
}

bool operator==(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    // The types match by now, so if one is absent both are; past this line both nodes exist.
    if (a.sameAs(b) || a.absent()) return true;
    const Json::Node& x = *a.node_;
    const Json::Node& y = *b.node_;
    switch (x.type) {
        case Json::Type::Bool: return x.boolean == y.boolean;
        case Json::Type::Number:
        case Json::Type::String: return x.text == y.text;
        case Json::Type::Array: return x.items == y.items;
        // Members compare in order: the same keys and values in another order are not equal.
        case Json::Type::Object: return x.members == y.members;
        default: return true;
    }
}

}  // namespace engine
