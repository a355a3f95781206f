// JSON text: writing a value out, compact or indented, and reading one in through the parser's
// events, within the limits on size and nesting.

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/json_internal.h"

namespace engine {

// ---- Writing ----

namespace {

using Ordered = nlohmann::ordered_json;

// The JSON library does the quoting and escaping. The false leaves non-ASCII characters as UTF-8,
// and the replace handler puts U+FFFD where bytes are not valid UTF-8; the default handler would
// throw there.
void writeString(std::string& out, const std::string& s) {
    out += Ordered(s).dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

// Calls itself for nested values, so the stack grows with nesting. depth is the level of v itself:
// children go at depth + 1 and the closing bracket back at depth.
void write(std::string& out, const Json& v, int indent, int depth) {
    // With indent 2, level 3 starts a line with six spaces; an indent of zero or less adds
    // nothing, which gives the compact form.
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
            // An empty array stays [] even when indented.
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
    // Keeps the number's source text instead of the parsed double, so its digits are not rounded.
    // The parser also sends integers too large for 64 bits here.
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
    // Drops the library's bracketed tag, so "[json.exception.parse_error.101] parse error ..."
    // becomes "parse error ...".
    bool parse_error(std::size_t, const std::string&, const Ordered::exception& e) {
        std::string_view what = e.what();
        if (auto end = what.find("] "); what.starts_with("[json.exception") && end != what.npos)
            what.remove_prefix(end + 2);
        return fail(std::string(what));
    }

private:
    // The first reason is kept; returning false makes the parser stop.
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
            // A repeated key replaces the earlier value in its old place: {"a":1,"b":2,"a":3}
            // gives a=3, then b=2.
            open_.back().node_->put(key_, std::move(value));
        }
        return true;
    }
    bool open(Json container) {
        // open_ holds the containers around the new one, so exactly kMaxDepth levels pass and one
        // more fails.
        if (open_.size() >= Json::kMaxDepth)
            return fail(fmt::format("nesting deeper than {} levels", Json::kMaxDepth));
        // The copy put into the parent shares its node with the handle kept in open_, so values
        // added later show up in both. Attaching at the start also uses key_ before the
        // container's own keys overwrite it.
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
        // The parser is strict by default, so text left over after the value is an error.
        ok = Ordered::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {  // the parser reports through the builder; to be sure
        return failed(e.what());
    }
    if (!ok || !builder.root) return failed(builder.error.empty() ? "bad JSON" : builder.error);
    if (error) error->clear();
    return std::move(builder.root);
}

}  // namespace engine
