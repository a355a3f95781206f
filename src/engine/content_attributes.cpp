// The attributes of one content element, as component factories read them.

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/content_internal.h"
#include "engine/node.h"
#include "engine/resources.h"

namespace engine {

using namespace content_detail;

namespace content_detail {

// Reads numbers parted by spaces or commas: "1, 2" gives {1, 2}. Text that does not parse to its
// end gives an empty list, as "12px" does, so callers need only check the count.
std::vector<float> numbers(const std::string& text) {
    std::vector<float> out;
    const char* p = text.c_str();
    char* end = nullptr;
    while (*p != 0) {
        float v = std::strtof(p, &end);
        if (end == p) return {};
        out.push_back(v);
        p = end;
        while (*p == ' ' || *p == ',') ++p;
    }
    return out;
}

}  // namespace content_detail

// Does not count as reading: an attribute that is only tested here still fails checkUsed.
bool Attributes::has(std::string_view name) const {
    return values_.count(name) > 0;
}

// Marks the attribute as used, which is what checkUsed looks for. The other typed readers all come
// through here.
std::optional<std::string> Attributes::get(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    it->second.used = true;
    return it->second.text;
}

std::string Attributes::text(std::string_view name, std::string fallback) {
    auto v = get(name);
    // The fallback stands in for an absent attribute only; an empty one gives an empty string.
    return v ? *v : std::move(fallback);
}

float Attributes::number(std::string_view name, float fallback) {
    auto v = get(name);
    if (!v) return fallback;
    auto n = numbers(*v);
    if (n.size() != 1) fail("'" + *v + "' is not a number for " + std::string(name));
    return n[0];
}

int Attributes::integer(std::string_view name, int fallback) {
    auto v = get(name);
    if (!v) return fallback;
    // Whole numbers are read exactly: a float holds integers only up to 2^24.
    int whole = 0;
    const char* end = v->data() + v->size();
    // The whole text must be consumed: "7.5" stops at the point and goes on to the float path,
    // which rounds it to 8, while "16777217" is returned exactly.
    if (auto [at, ec] = std::from_chars(v->data(), end, whole); ec == std::errc() && at == end)
        return whole;
    auto n = numbers(*v);
    if (n.size() != 1) fail("'" + *v + "' is not a number for " + std::string(name));
    return static_cast<int>(std::lround(n[0]));
}

bool Attributes::flag(std::string_view name, bool fallback) {
    auto v = get(name);
    if (!v) return fallback;
    if (*v == "true") return true;
    if (*v == "false") return false;
    fail("'" + *v + "' is not true or false for " + std::string(name));
}

Vec2 Attributes::vec2(std::string_view name, Vec2 fallback) {
    auto v = get(name);
    if (!v) return fallback;
    // Preset names are tried before numbers.
    for (auto& p : kPoints)
        if (*v == p.name) return p.value;
    auto n = numbers(*v);
    // One number serves both axes: "2" gives {2, 2}.
    if (n.size() == 1) return {n[0], n[0]};
    if (n.size() != 2) fail("'" + *v + "' is not two numbers for " + std::string(name));
    return {n[0], n[1]};
}

Color Attributes::color(std::string_view name, Color fallback) {
    auto v = get(name);
    if (!v) return fallback;
    Color c;
    if (!Color::parse(v->c_str(), c)) fail("'" + *v + "' is not a colour (#rrggbb or #rrggbbaa)");
    return c;
}

// Looks the name up while the content is being built, so a wrong name fails then and not when the
// event is raised.
std::function<void(Node&)> Attributes::handler(std::string_view name) {
    auto v = get(name);
    if (!v || v->empty()) return {};
    std::string key = *v, argument;
    if (auto open = key.find('('); open != std::string::npos && key.back() == ')') {
        // For "Open(5)" the parenthesis is at 4 and the length is 7, so one character, "5", is
        // taken and the key shrinks to "Open".
        argument = key.substr(open + 1, key.size() - open - 2);
        key.resize(open);
    }
    const Handler* h = content_.registry().findHandler(key);
    if (h == nullptr) fail("unknown handler '" + key + "'");
    // Copied into the closure, so the result does not depend on the registry's entry afterwards.
    Handler fn = *h;
    return [fn, argument](Node& source) { fn(source, argument); };
}

// Gives the name back without an extension once a file with one of the three exists. An empty
// value counts as absent.
std::optional<std::string> Attributes::sprite(std::string_view name) {
    auto v = get(name);
    if (!v || v->empty()) return std::nullopt;
    for (const char* ext : {".svg", ".png", ".jpg"})
        if (content_.resources().exists("sprites/" + *v + ext)) return v;
    fail("unknown sprite '" + *v + "'");
}

void Attributes::fail(const std::string& message) const {
    throw ContentError(where_, message);
}

// The pointers belong to this object and go with it. Asking for a tag marks its elements as used,
// but their own attributes must still be read.
std::vector<Attributes*> Attributes::children(std::string_view tag) {
    std::vector<Attributes*> out;
    for (auto& c : children_)
        if (c.attributes->tag_ == tag) {
            c.used = true;
            out.push_back(c.attributes.get());
        }
    return out;
}

// By the time fn runs, the builder has freed the component's Attributes, so fn must capture values
// and not a reference to them.
void Attributes::defer(std::function<void()> fn) {
    if (deferred_ != nullptr) deferred_->push_back(std::move(fn));
}

// Goes down through the child elements too; one that was never asked for is reported at its own
// place in the file.
void Attributes::checkUsed() const {
    for (auto& [k, v] : values_)
        if (!v.used) fail("unknown attribute '" + k + "' on <" + tag_ + ">");
    for (auto& c : children_) {
        if (!c.used)
            c.attributes->fail("unknown element <" + c.attributes->tag_ + "> in <" + tag_ + ">");
        c.attributes->checkUsed();
    }
}

// Walks one document's elements and makes objects.

}  // namespace engine
