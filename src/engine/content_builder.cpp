// Making objects from a parsed content file: device and edition forms, styles, templates placed
// by <use>, repeats, and the scenes and templates built from them.

#include "engine/content_internal.h"
#include "engine/node.h"
#include "engine/world.h"

namespace engine {

using namespace content_detail;

// Builds objects from one document for one load. The scope holds the parameters and repeat
// variables that expressions can read. The deferred list belongs to the caller and is shared with
// the builders of nested templates, so their functions also wait until the whole tree exists.
struct Content::Builder {
    Content& content;
    const Document& doc;
    Scope scope;
    std::vector<std::function<void()>>* deferred;

    // Turns an expression's error into a ContentError that names the element it stands on.
    std::string expand(const pugi::xml_node& at, std::string_view text) const {
        try {
            return expandExpressions(text, scope);
        } catch (const std::exception& e) {
            throw ContentError(doc.where(at), e.what());
        }
    }

    // On a phone with edition "blue", the values "phone" and "blue" keep the element; any other
    // text leaves it out without an error.
    bool wanted(const pugi::xml_node& el) const {
        auto only = el.attribute("only");
        if (!only) return true;
        // A template's parameter may choose: only="{where}".
        std::string v = expand(el, only.value());
        const auto& o = content.options();
        return v == (o.tablet ? "tablet" : "phone") || v == o.edition;
    }

    // The plain name of an attribute and how strongly it speaks for this run (4 demo, 3 edition
    // and device, 2 edition, 1 device, 0 plain), or nothing when it is for another device or
    // edition or for the demo in another run. "with:" names a template parameter (rank -1).
    std::optional<std::pair<std::string, int>> resolve(const std::string& raw,
                                                       const std::string& where) const {
        // On a tablet with edition "blue", "x" gives rank 0, "tablet:x" rank 1 and "blue:x" rank
        // 2, while "phone:x" gives nothing.
        auto colon = raw.find(':');
        if (colon == std::string::npos) return std::pair{raw, 0};
        std::string prefix = raw.substr(0, colon), name = raw.substr(colon + 1);
        if (prefix == "with") return std::pair{name, -1};
        const auto& o = content.options();
        if (prefix == "demo") return o.demo ? std::optional(std::pair{name, 4}) : std::nullopt;
        auto known = [](const auto& list, const std::string& p) {
            return std::find(std::begin(list), std::end(list), p) != std::end(list);
        };
        // "quillmoor-tablet": an edition on one device.
        if (auto dash = prefix.find('-'); dash != std::string::npos) {
            std::string edition = prefix.substr(0, dash), device = prefix.substr(dash + 1);
            // Both halves are checked before they are compared with this run, so a misspelt prefix
            // fails on every device and not just where it would apply.
            if (!known(kEditionPrefixes, edition) || !known(kDevicePrefixes, device))
                throw ContentError(where, "unknown prefix '" + prefix + ":'");
            if (edition != o.edition || device != (o.tablet ? "tablet" : "phone"))
                return std::nullopt;
            return std::pair{name, 3};
        }
        bool device = known(kDevicePrefixes, prefix);
        bool edition = known(kEditionPrefixes, prefix);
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
            // Styles also pass no params, so a "with:" inside a style ends here.
            if (params == nullptr) throw ContentError(where, "'with:' belongs on <use>");
            (*params)[name] = std::move(value);
            return;
        }
        auto it = into.find(name);
        // Rank decides, not the order of writing: x="10" with phone:x="5" gives 5 on a phone
        // either way round. At equal rank the later one wins.
        if (it == into.end() || it->second.first <= rank) into[name] = {rank, std::move(value)};
    }

    // The element's attributes with device and edition forms resolved and styles filled in.
    Attributes attributes(const pugi::xml_node& el, Scope* params = nullptr) const {
        Attributes a(content, doc.where(el), el.name());
        a.deferred_ = deferred;
        Resolved best;
        for (auto attr : el.attributes()) {
            std::string name = attr.name();
            // Already settled by wanted(); passed on, it would be reported as an unknown
            // attribute.
            if (name == "only") continue;
            take(best, name, expand(el, attr.value()), a.where(), params);
        }
        if (auto styles = best.find("style"); styles != best.end()) {
            std::string list = styles->second.second;
            // Used up here, so that checkUsed does not report it.
            best.erase(styles);
            // Later styles win over earlier ones; the element's own attributes over all.
            Resolved fromStyles;
            for (std::size_t i = 0; i < list.size();) {
                auto j = list.find(' ', i);
                if (j == std::string::npos) j = list.size();
                // Skips the empty pieces that repeated spaces leave.
                if (j > i) {
                    std::string styleName = list.substr(i, j - i);
                    auto st = doc.styles.find(styleName);
                    if (st == doc.styles.end())
                        throw ContentError(a.where(), "unknown style '" + styleName + "'");
                    // Ranks compete only within one style. A later style's plain size therefore
                    // replaces an earlier style's phone:size.
                    Resolved one;
                    // A style's expressions are expanded for the element that uses it, so inside a
                    // repeat they can read its variable.
                    for (auto& [k, v] : st->second) take(one, k, expand(el, v), a.where(), nullptr);
                    for (auto& [k, v] : one) fromStyles[k] = v;
                }
                i = j + 1;
            }
            // An element's own plain value beats even a prefixed form from a style.
            for (auto& [k, v] : fromStyles)
                if (!best.count(k)) best[k] = v;
        }
        // Ranks have done their work; each value starts as unread.
        for (auto& [k, v] : best) a.values_[k] = {v.second, false};
        return a;
    }

    // A component's element with its own child elements, to any depth.
    std::unique_ptr<Attributes> componentAttributes(const pugi::xml_node& el) const {
        auto a = std::make_unique<Attributes>(attributes(el));
        // Text between the elements is ignored, and children meant for another device or edition
        // are dropped before the factory could see them.
        for (auto child : el.children())
            if (child.type() == pugi::node_element && wanted(child))
                a->children_.push_back({componentAttributes(child), false});
        return a;
    }

    // Writes placement attributes onto a node. Absent rect attributes keep the current value,
    // which lets buildUse call this a second time over a template's root and change only what the
    // <use> states.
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
                // Four numbers are the minimum corner, then the maximum: "0 0 1 0.5" gives {0, 0}
                // and {1, 0.5}.
                auto n = numbers(*v);
                if (n.size() != 4) a.fail("'" + *v + "' is not an anchor preset or four numbers");
                r.setAnchors({n[0], n[1]}, {n[2], n[3]});
            }
        }
        r.setPivot(a.vec2("pivot", r.pivot()));
        r.setSizeDelta(a.vec2("size", r.sizeDelta()));
        // Comes after size so that one axis can be overridden: size="100 40" with width="60" gives
        // 60 by 40. The same order holds for pos before x and y.
        if (a.has("width")) r.setSizeDelta({a.number("width"), r.sizeDelta().y});
        if (a.has("height")) r.setSizeDelta({r.sizeDelta().x, a.number("height")});
        r.setAnchoredPosition(a.vec2("pos", r.anchoredPosition()));
        if (a.has("x")) r.setX(a.number("x"));
        if (a.has("y")) r.setY(a.number("y"));
        if (auto v = a.get("offsets")) {
            auto n = numbers(*v);
            if (n.size() != 4) a.fail("offsets are four numbers: left bottom right top");
            r.setOffsetMin({n[0], n[1]});
            // Right and top are written as insets and negated: "10 20 30 40" gives a minimum of
            // {10, 20} and a maximum of {-30, -40}.
            r.setOffsetMax({-n[2], -n[3]});
        }
        if (a.has("scale")) r.setScale(a.vec2("scale"));
        r.setRotation(a.number("rotation", r.rotation()));
        node.setActive(a.flag("active", true));
    }

    std::unique_ptr<Node> buildNode(const pugi::xml_node& el) {
        Attributes a = attributes(el);
        auto node = std::make_unique<Node>(a.text("name", "Node"));
        // Must precede applyRect, which falls back on the current size: an element that gives none
        // ends up with 0 by 0.
        node->rect().setSizeDelta({0, 0});
        applyRect(*node, a);
        // Checked before the children are built, so a mistake on this element is reported ahead of
        // any inside it.
        a.checkUsed();
        buildChildren(*node, el);
        return node;
    }

    // Builds the template's root, then lays the <use> element's own name, placement and children
    // over it. Its "with:" attributes go into params instead.
    std::unique_ptr<Node> buildUse(const pugi::xml_node& el) {
        Scope params;
        Attributes a = attributes(el, &params);
        auto file = a.get("template");
        if (!file) a.fail("<use> needs a template");
        std::unique_ptr<Node> node;
        {
            // The template sees only its parameters, not the caller's variables. Their values were
            // already expanded in the caller's scope, so with:n="{i}" is how a repeat's index gets
            // in.
            Builder inner{content, content.document(*file), std::move(params), deferred};
            auto root = inner.doc.xml.document_element();
            auto first = root.child("node");
            if (!first) throw ContentError(inner.doc.where(root), "a template holds one <node>");
            node = inner.buildNode(first);
        }
        if (auto name = a.get("name")) node->setName(*name);
        // Runs after the template's own placement and so wins: a template width of 100 and a width
        // of 60 here give 60, with the height kept.
        applyRect(*node, a);
        a.checkUsed();
        // These children are read in the caller's document and scope, and are added after the
        // template's own.
        buildChildren(*node, el);
        return node;
    }

    // Handles child elements in document order. Components are made on the parent itself, so a
    // factory runs before the siblings below it exist; links to those belong in defer.
    void buildChildren(Node& parent, const pugi::xml_node& el) {
        for (auto child : el.children()) {
            if (child.type() != pugi::node_element) continue;
            // Tested before the tag, so an element left out of this run is not checked any
            // further.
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
                // Possible only after the factory has run, as its reads are what mark attributes
                // as known.
                a->checkUsed();
            } else {
                throw ContentError(doc.where(child), "unknown tag <" + std::string(tag) + ">");
            }
        }
    }

    // Builds its children straight into the parent, with no node of its own. A count of 3 runs
    // them with 0, 1 and 2; a count of 0 builds nothing.
    void buildRepeat(Node& parent, const pugi::xml_node& el) {
        Attributes a = attributes(el);
        // The fallback of -1 makes a missing count fail the range check below.
        int count = a.integer("count", -1);
        if (count < 0 || count > 10000) a.fail("<repeat> needs a count from 0 to 10000");
        std::string var = a.text("var", "i");
        a.checkUsed();
        // Restored after the loop, so the variable ends with it and an outer one of the same name
        // gets its value back.
        Scope saved = scope;
        for (int i = 0; i < count; ++i) {
            scope[var] = std::to_string(i);
            buildChildren(parent, el);
        }
        scope = saved;
    }
};

// Keeps references to the resources and the registry, so both must outlive this object.
Content::Content(Resources& resources, const ContentRegistry& registry, ContentOptions options)
    : resources_(resources), registry_(registry), options_(std::move(options)) {}

// Defined here because freeing the documents needs the full Document type, which the header only
// declares.
Content::~Content() = default;

// Builds all the objects detached and hands them to the world at the end. An error while building
// or in a deferred function therefore leaves the world untouched, and the finished nodes are
// freed.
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
        // Styles are passed over because document() has already collected them.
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
    // Runs once every root is built, so a function can reach any object of the scene, but none is
    // in the world yet.
    for (auto& fn : deferred) fn();
    // Attach only once everything is built, so that creation steps find their parts.
    for (auto& n : built) world.addRoot(std::move(n));
}

// Makes a new tree on each call from the cached document. The scope starts empty, as parameters
// come only through <use>.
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
    // Run before returning, so the caller receives a tree whose links are already resolved.
    for (auto& fn : deferred) fn();
    return node;
}

}  // namespace engine
