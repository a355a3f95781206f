#include "engine/content.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/content_expression.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace engine {

void ContentRegistry::component(std::string tag, ComponentFactory factory) {
    components_[std::move(tag)] = std::move(factory);
}
void ContentRegistry::handler(std::string name, Handler handler) {
    handlers_[std::move(name)] = std::move(handler);
}
const ComponentFactory* ContentRegistry::findComponent(std::string_view tag) const {
    auto it = components_.find(tag);
    return it == components_.end() ? nullptr : &it->second;
}
const Handler* ContentRegistry::findHandler(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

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

namespace {

bool isComponentTag(std::string_view tag) {
    return !tag.empty() && tag[0] >= 'A' && tag[0] <= 'Z';
}

const char* const kDevicePrefixes[] = {"phone", "tablet"};
const char* const kEditionPrefixes[] = {"blue", "green", "quillmoor"};

struct Point {
    const char* name;
    Vec2 value;
};
const Point kPoints[] = {
    {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
    {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
    {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}},
};
struct Span {
    const char* name;
    Vec2 min, max;
};
const Span kSpans[] = {
    {"stretch", {0, 0}, {1, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
};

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

}  // namespace

bool Attributes::has(std::string_view name) const {
    return values_.count(name) > 0;
}

std::optional<std::string> Attributes::get(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    it->second.used = true;
    return it->second.text;
}

std::string Attributes::text(std::string_view name, std::string fallback) {
    auto v = get(name);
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
    return static_cast<int>(std::lround(number(name, static_cast<float>(fallback))));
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
    for (auto& p : kPoints)
        if (*v == p.name) return p.value;
    auto n = numbers(*v);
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

std::function<void(Node&)> Attributes::handler(std::string_view name) {
    auto v = get(name);
    if (!v || v->empty()) return {};
    std::string key = *v, argument;
    if (auto open = key.find('('); open != std::string::npos && key.back() == ')') {
        argument = key.substr(open + 1, key.size() - open - 2);
        key.resize(open);
    }
    const Handler* h = content_.registry().findHandler(key);
    if (h == nullptr) fail("unknown handler '" + key + "'");
    Handler fn = *h;
    return [fn, argument](Node& source) { fn(source, argument); };
}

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

std::vector<Attributes*> Attributes::children(std::string_view tag) {
    std::vector<Attributes*> out;
    for (auto& c : children_)
        if (c.attributes->tag_ == tag) {
            c.used = true;
            out.push_back(c.attributes.get());
        }
    return out;
}

void Attributes::defer(std::function<void()> fn) {
    if (deferred_ != nullptr) deferred_->push_back(std::move(fn));
}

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
struct Content::Builder {
    Content& content;
    const Document& doc;
    Scope scope;
    std::vector<std::function<void()>>* deferred;

    std::string expand(const pugi::xml_node& at, std::string_view text) const {
        try {
            return expandExpressions(text, scope);
        } catch (const std::exception& e) {
            throw ContentError(doc.where(at), e.what());
        }
    }

    bool wanted(const pugi::xml_node& el) const {
        auto only = el.attribute("only");
        if (!only) return true;
        std::string v = only.value();
        const auto& o = content.options();
        return v == (o.tablet ? "tablet" : "phone") || v == o.edition;
    }

    // The element's attributes with device and edition forms resolved and styles filled in.
    // The plain name of an attribute and how strongly it speaks for this run (2 edition, 1
    // device, 0 plain), or nothing when it is for another device or edition. "with:" names a
    // template parameter (rank -1).
    std::optional<std::pair<std::string, int>> resolve(const std::string& raw,
                                                       const std::string& where) const {
        auto colon = raw.find(':');
        if (colon == std::string::npos) return std::pair{raw, 0};
        std::string prefix = raw.substr(0, colon), name = raw.substr(colon + 1);
        if (prefix == "with") return std::pair{name, -1};
        const auto& o = content.options();
        bool device = std::find(std::begin(kDevicePrefixes), std::end(kDevicePrefixes), prefix) !=
                      std::end(kDevicePrefixes);
        bool edition = std::find(std::begin(kEditionPrefixes), std::end(kEditionPrefixes),
                                 prefix) != std::end(kEditionPrefixes);
        if (!device && !edition) throw ContentError(where, "unknown prefix '" + prefix + ":'");
        if (device && prefix != (o.tablet ? "tablet" : "phone")) return std::nullopt;
        if (edition && prefix != o.edition) return std::nullopt;
        return std::pair{name, device ? 1 : 2};
    }

    using Resolved = std::map<std::string, std::pair<int, std::string>, std::less<>>;

    // Keeps the strongest form of each attribute.
    void take(Resolved& into, const std::string& raw, std::string value, const std::string& where,
              Scope* params) const {
        auto r = resolve(raw, where);
        if (!r) return;
        auto& [name, rank] = *r;
        if (rank < 0) {
            if (params == nullptr) throw ContentError(where, "'with:' belongs on <use>");
            (*params)[name] = std::move(value);
            return;
        }
        auto it = into.find(name);
        if (it == into.end() || it->second.first <= rank) into[name] = {rank, std::move(value)};
    }

    // The element's attributes with device and edition forms resolved and styles filled in.
    Attributes attributes(const pugi::xml_node& el, Scope* params = nullptr) const {
        Attributes a(content, doc.where(el), el.name());
        a.deferred_ = deferred;
        Resolved best;
        for (auto attr : el.attributes()) {
            std::string name = attr.name();
            if (name == "only") continue;
            take(best, name, expand(el, attr.value()), a.where(), params);
        }
        if (auto styles = best.find("style"); styles != best.end()) {
            std::string list = styles->second.second;
            best.erase(styles);
            // Later styles win over earlier ones; the element's own attributes over all.
            Resolved fromStyles;
            for (std::size_t i = 0; i < list.size();) {
                auto j = list.find(' ', i);
                if (j == std::string::npos) j = list.size();
                if (j > i) {
                    std::string styleName = list.substr(i, j - i);
                    auto st = doc.styles.find(styleName);
                    if (st == doc.styles.end())
                        throw ContentError(a.where(), "unknown style '" + styleName + "'");
                    Resolved one;
                    for (auto& [k, v] : st->second) take(one, k, expand(el, v), a.where(), nullptr);
                    for (auto& [k, v] : one) fromStyles[k] = v;
                }
                i = j + 1;
            }
            for (auto& [k, v] : fromStyles)
                if (!best.count(k)) best[k] = v;
        }
        for (auto& [k, v] : best) a.values_[k] = {v.second, false};
        return a;
    }

    // A component's element with its own child elements, to any depth.
    std::unique_ptr<Attributes> componentAttributes(const pugi::xml_node& el) const {
        auto a = std::make_unique<Attributes>(attributes(el));
        for (auto child : el.children())
            if (child.type() == pugi::node_element && wanted(child))
                a->children_.push_back({componentAttributes(child), false});
        return a;
    }

    static void applyRect(Node& node, Attributes& a) {
        RectTransform& r = node.rect();
        if (auto v = a.get("anchors")) {
            bool done = false;
            for (auto& s : kSpans)
                if (*v == s.name) {
                    r.setAnchors(s.min, s.max);
                    done = true;
                }
            for (auto& p : kPoints)
                if (*v == p.name) {
                    r.setAnchors(p.value, p.value);
                    done = true;
                }
            if (!done) {
                auto n = numbers(*v);
                if (n.size() != 4) a.fail("'" + *v + "' is not an anchor preset or four numbers");
                r.setAnchors({n[0], n[1]}, {n[2], n[3]});
            }
        }
        r.setPivot(a.vec2("pivot", r.pivot()));
        r.setSizeDelta(a.vec2("size", r.sizeDelta()));
        if (a.has("width")) r.setSizeDelta({a.number("width"), r.sizeDelta().y});
        if (a.has("height")) r.setSizeDelta({r.sizeDelta().x, a.number("height")});
        r.setAnchoredPosition(a.vec2("pos", r.anchoredPosition()));
        if (a.has("x")) r.setX(a.number("x"));
        if (a.has("y")) r.setY(a.number("y"));
        if (auto v = a.get("offsets")) {
            auto n = numbers(*v);
            if (n.size() != 4) a.fail("offsets are four numbers: left bottom right top");
            r.setOffsetMin({n[0], n[1]});
            r.setOffsetMax({-n[2], -n[3]});
        }
        if (a.has("scale")) r.setScale(a.vec2("scale"));
        r.setRotation(a.number("rotation", r.rotation()));
        node.setActive(a.flag("active", true));
    }

    std::unique_ptr<Node> buildNode(const pugi::xml_node& el) {
        Attributes a = attributes(el);
        auto node = std::make_unique<Node>(a.text("name", "Node"));
        node->rect().setSizeDelta({0, 0});
        applyRect(*node, a);
        a.checkUsed();
        buildChildren(*node, el);
        return node;
    }

    std::unique_ptr<Node> buildUse(const pugi::xml_node& el) {
        Scope params;
        Attributes a = attributes(el, &params);
        auto file = a.get("template");
        if (!file) a.fail("<use> needs a template");
        std::unique_ptr<Node> node;
        {
            Builder inner{content, content.document(*file), std::move(params), deferred};
            auto root = inner.doc.xml.document_element();
            auto first = root.child("node");
            if (!first) throw ContentError(inner.doc.where(root), "a template holds one <node>");
            node = inner.buildNode(first);
        }
        if (auto name = a.get("name")) node->setName(*name);
        applyRect(*node, a);
        a.checkUsed();
        buildChildren(*node, el);
        return node;
    }

    void buildChildren(Node& parent, const pugi::xml_node& el) {
        for (auto child : el.children()) {
            if (child.type() != pugi::node_element) continue;
            if (!wanted(child)) continue;
            std::string_view tag = child.name();
            if (tag == "node") {
                parent.addChild(buildNode(child));
            } else if (tag == "use") {
                parent.addChild(buildUse(child));
            } else if (tag == "repeat") {
                buildRepeat(parent, child);
            } else if (isComponentTag(tag)) {
                const ComponentFactory* f = content.registry().findComponent(tag);
                if (f == nullptr)
                    throw ContentError(doc.where(child),
                                       "unknown behaviour <" + std::string(tag) + ">");
                auto a = componentAttributes(child);
                (*f)(parent, *a);
                a->checkUsed();
            } else {
                throw ContentError(doc.where(child), "unknown tag <" + std::string(tag) + ">");
            }
        }
    }

    void buildRepeat(Node& parent, const pugi::xml_node& el) {
        Attributes a = attributes(el);
        int count = a.integer("count", -1);
        if (count < 0 || count > 10000) a.fail("<repeat> needs a count from 0 to 10000");
        std::string var = a.text("var", "i");
        a.checkUsed();
        Scope saved = scope;
        for (int i = 0; i < count; ++i) {
            scope[var] = std::to_string(i);
            buildChildren(parent, el);
        }
        scope = saved;
    }
};

Content::Content(Resources& resources, const ContentRegistry& registry, ContentOptions options)
    : resources_(resources), registry_(registry), options_(std::move(options)) {}

Content::~Content() = default;

const Content::Document& Content::document(std::string_view file) {
    if (auto it = documents_.find(file); it != documents_.end()) return *it->second;
    auto doc = std::make_unique<Document>();
    doc->file = std::string(file);
    auto bytes = resources_.read(file);
    if (!bytes) throw ContentError(doc->file, "no such content file");
    doc->source = *bytes;
    auto result = doc->xml.load_buffer(doc->source.data(), doc->source.size(),
                                       pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        auto line = 1 + std::count(doc->source.begin(),
                                   doc->source.begin() +
                                       std::min<std::size_t>(result.offset, doc->source.size()),
                                   '\n');
        throw ContentError(doc->file + ":" + std::to_string(line), result.description());
    }
    auto root = doc->xml.document_element();
    std::string_view kind = root.name();
    if (kind != "scene" && kind != "template" && kind != "styles")
        throw ContentError(doc->where(root), "a content file is a <scene>, <template> or <styles>");
    // Styles first, so that elements anywhere in the file can use them.
    for (auto el : root.children()) {
        std::string_view tag = el.name();
        if (tag == "styles") {
            std::string other = el.attribute("file").value();
            const Document& imported = document(other);
            for (auto& [k, v] : imported.styles) doc->styles[k] = v;
        } else if (tag == "style") {
            std::string name = el.attribute("name").value();
            if (name.empty()) throw ContentError(doc->where(el), "a <style> needs a name");
            Style s;
            if (auto base = el.attribute("base")) {
                auto b = doc->styles.find(base.value());
                if (b == doc->styles.end())
                    throw ContentError(doc->where(el),
                                       std::string("unknown style '") + base.value() + "'");
                s = b->second;
            }
            for (auto attr : el.attributes()) {
                std::string_view n = attr.name();
                if (n != "name" && n != "base") s[std::string(n)] = attr.value();
            }
            doc->styles[name] = std::move(s);
        }
    }
    auto* raw = doc.get();
    documents_[raw->file] = std::move(doc);
    return *raw;
}

void Content::loadScene(World& world, std::string_view file) {
    const Document& doc = document(file);
    auto root = doc.xml.document_element();
    if (std::string_view(root.name()) != "scene")
        throw ContentError(doc.where(root), "not a <scene>");
    std::vector<std::function<void()>> deferred;
    Builder b{*this, doc, {}, &deferred};
    std::vector<std::unique_ptr<Node>> built;
    for (auto el : root.children()) {
        std::string_view tag = el.name();
        if (el.type() != pugi::node_element || tag == "style" || tag == "styles" || !b.wanted(el))
            continue;
        if (tag == "node") {
            built.push_back(b.buildNode(el));
        } else if (tag == "use") {
            built.push_back(b.buildUse(el));
        } else {
            throw ContentError(doc.where(el), "a scene holds <node>, <use> and <style> elements");
        }
    }
    for (auto& fn : deferred) fn();
    // Attach only once everything is built, so that creation steps find their parts.
    for (auto& n : built) world.addRoot(std::move(n));
}

Template Content::templ(std::string_view file) {
    document(file);
    Template t;
    t.content_ = this;
    t.file_ = std::string(file);
    return t;
}

std::unique_ptr<Node> Content::instantiate(std::string_view file) {
    const Document& doc = document(file);
    auto root = doc.xml.document_element();
    if (std::string_view(root.name()) != "template")
        throw ContentError(doc.where(root), "not a <template>");
    auto first = root.child("node");
    if (!first) throw ContentError(doc.where(root), "a template holds one <node>");
    std::vector<std::function<void()>> deferred;
    Builder b{*this, doc, {}, &deferred};
    auto node = b.buildNode(first);
    for (auto& fn : deferred) fn();
    return node;
}

std::unique_ptr<Node> Template::instantiate() const {
    if (content_ == nullptr) return nullptr;
    return content_->instantiate(file_);
}

}  // namespace engine
