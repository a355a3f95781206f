// The table of what content may name, and the content files, parsed once each.

#include "engine/content_internal.h"
#include "engine/node.h"
#include "engine/resources.h"

namespace engine {

// Registering a tag again replaces its earlier factory.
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

// Serves a file from the cache, or reads it, parses it and collects its styles. A failure throws
// before the cache is filled, so a later call tries again. The reference outlasts later loads, as
// each document sits behind its own pointer.
const Content::Document& Content::document(std::string_view file) {
    if (auto it = documents_.find(file); it != documents_.end()) return *it->second;
    // If a.xml imports b.xml and b.xml imports a.xml, the list holds both names when a.xml is
    // asked for again, and the recursion stops here.
    if (std::find(reading_.begin(), reading_.end(), file) != reading_.end())
        throw ContentError(std::string(file), "the file imports itself through its styles");
    reading_.emplace_back(file);
    // Pops on every way out, throws included. Nested imports push and pop in pairs, so the last
    // name is then this file's own.
    struct Done {
        std::vector<std::string>& list;
        ~Done() { list.pop_back(); }
    } done{reading_};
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
            // Imported styles arrive with their own imports already merged in. For equal names,
            // the one further down the file wins.
            for (auto& [k, v] : imported.styles) doc->styles[k] = v;
        } else if (tag == "style") {
            std::string name = el.attribute("name").value();
            if (name.empty()) throw ContentError(doc->where(el), "a <style> needs a name");
            Style s;
            if (auto base = el.attribute("base")) {
                // A base must stand earlier in the file or come from an earlier import, since
                // styles are read from top to bottom.
                auto b = doc->styles.find(base.value());
                if (b == doc->styles.end())
                    throw ContentError(doc->where(el),
                                       std::string("unknown style '") + base.value() + "'");
                // A copy, so redefining the base later leaves this style as it was.
                s = b->second;
            }
            for (auto attr : el.attributes()) {
                std::string_view n = attr.name();
                // Own values replace the base's: a base size of 40 and an own size of 50 give 50.
                // Prefixed names are kept raw here and resolved when an element uses the style.
                if (n != "name" && n != "base") s[std::string(n)] = attr.value();
            }
            doc->styles[name] = std::move(s);
        }
    }
    auto* raw = doc.get();
    documents_[raw->file] = std::move(doc);
    return *raw;
}

// Loads the file now, so a missing or malformed one throws here; that its root is a <template> is
// checked only on instantiate. The result points back to this Content, which must outlive it.
Template Content::templ(std::string_view file) {
    document(file);
    Template t;
    t.content_ = this;
    t.file_ = std::string(file);
    return t;
}

std::unique_ptr<Node> Template::instantiate() const {
    if (content_ == nullptr) return nullptr;
    return content_->instantiate(file_);
}

}  // namespace engine
