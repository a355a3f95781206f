#include "engine/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/log.h"

namespace engine {

namespace {

using Ordered = nlohmann::ordered_json;

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Objects this large look keys up through an index rather than by walking their members.
constexpr std::size_t kIndexFrom = 16;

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

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

struct Json::Node {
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

Json::Json(std::nullptr_t) : node_(std::make_shared<Node>()) {}

Json::Json(bool value) : node_(std::make_shared<Node>()) {
    node_->type = Type::Bool;
    node_->boolean = value;
}

Json::Json(NumberTag, std::string text) : node_(std::make_shared<Node>()) {
    node_->type = Type::Number;
    node_->text = std::move(text);
}

namespace {
// The shortest text that reads back as the same value, marked as a fraction ("1.0", not "1").
template <class F>
std::string floatText(F value) {
    std::string text = fmt::format("{}", value);
    if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
    return text;
}
}  // namespace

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
    std::int64_t v = asInt64();
    return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : 0;
}

namespace {
template <class F>
std::optional<F> decimal(const std::string& t) {
    F value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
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
    return type() == Type::Object && node_->find(key) != nullptr;
}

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

std::vector<std::pair<std::string, Json>> Json::members() const {
    if (type() != Type::Object) return {};
    return node_->members;
}

std::vector<Json> Json::items() const {
    if (type() != Type::Array) return {};
    return node_->items;
}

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
    node_->members.erase(node_->members.begin() + static_cast<std::ptrdiff_t>(i));
    node_->index.clear();  // positions moved
    return true;
}

void Json::clear() {
    if (!node_) return;
    node_->items.clear();
    node_->members.clear();
    node_->index.clear();
}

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
    if (a.sameAs(b) || a.absent()) return true;
    const Json::Node& x = *a.node_;
    const Json::Node& y = *b.node_;
    switch (x.type) {
        case Json::Type::Bool: return x.boolean == y.boolean;
        case Json::Type::Number:
        case Json::Type::String: return x.text == y.text;
        case Json::Type::Array: return x.items == y.items;
        case Json::Type::Object: return x.members == y.members;
        default: return true;
    }
}

// ---- Writing ----

namespace {

void writeString(std::string& out, const std::string& s) {
    out += Ordered(s).dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

void write(std::string& out, const Json& v, int indent, int depth) {
    auto newline = [&](int level) {
        if (indent <= 0) return;
        out += '\n';
        out.append(static_cast<std::size_t>(indent * level), ' ');
    };
    switch (v.type()) {
        case Json::Type::Absent:
        case Json::Type::Null: out += "null"; return;
        case Json::Type::Bool:
        case Json::Type::Number: out += v.asText(); return;
        case Json::Type::String: writeString(out, v.asText()); return;
        case Json::Type::Array: {
            auto items = v.items();
            out += '[';
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i > 0) out += ',';
                newline(depth + 1);
                write(out, items[i], indent, depth + 1);
            }
            if (!items.empty()) newline(depth);
            out += ']';
            return;
        }
        case Json::Type::Object: {
            auto members = v.members();
            out += '{';
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (i > 0) out += ',';
                newline(depth + 1);
                writeString(out, members[i].first);
                out += indent > 0 ? ": " : ":";
                write(out, members[i].second, indent, depth + 1);
            }
            if (!members.empty()) newline(depth);
            out += '}';
            return;
        }
    }
}

}  // namespace

std::string Json::dump(int indent) const {
    std::string out;
    write(out, *this, indent, 0);
    return out;
}

// ---- Parsing ----

// Receives the parser's events and builds our values, refusing to nest deeper than the limit.
class JsonBuilder {
public:
    std::optional<Json> root;
    std::string error;

    bool null() { return add(Json(nullptr)); }
    bool boolean(bool b) { return add(Json(b)); }
    bool number_integer(Ordered::number_integer_t n) { return add(Json(n)); }
    bool number_unsigned(Ordered::number_unsigned_t n) { return add(Json(n)); }
    bool number_float(Ordered::number_float_t, const std::string& text) {
        return add(Json(Json::NumberTag{}, text));
    }
    bool string(std::string& s) { return add(Json(std::move(s))); }
    bool binary(Ordered::binary_t&) { return fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool key(std::string& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const Ordered::exception& e) {
        std::string_view what = e.what();
        if (auto end = what.find("] "); what.starts_with("[json.exception") && end != what.npos)
            what.remove_prefix(end + 2);
        return fail(std::string(what));
    }

private:
    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    bool add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().isArray()) {
            open_.back().node_->items.push_back(std::move(value));
        } else {
            open_.back().node_->put(key_, std::move(value));
        }
        return true;
    }
    bool open(Json container) {
        if (open_.size() >= Json::kMaxDepth)
            return fail(fmt::format("nesting deeper than {} levels", Json::kMaxDepth));
        add(container);
        open_.push_back(std::move(container));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json> open_;
    std::string key_;
};

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    auto failed = [&](std::string why) -> std::optional<Json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > kMaxBytes)
        return failed(
            fmt::format("JSON text of {} bytes is over the limit of {}", text.size(), kMaxBytes));
    JsonBuilder builder;
    bool ok = false;
    try {
        ok = Ordered::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {  // the parser reports through the builder; to be sure
        return failed(e.what());
    }
    if (!ok || !builder.root) return failed(builder.error.empty() ? "bad JSON" : builder.error);
    if (error) error->clear();
    return std::move(builder.root);
}

}  // namespace engine
