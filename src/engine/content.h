#pragma once
// Screens as XML. A file holds a scene (objects put at the top of the world) or a template
// (an object tree made on demand). Elements:
//   <node name=".." anchors=".." pivot=".." pos="x y" x=".." y=".." size="w h" width=".."
//         height=".." offsets="l b r t" scale=".." rotation=".." active="false" only="tablet">
//     <Image .../> <Text .../>   capitalised tags are components, made by the registry
//     <node .../>                children
//     <use template="templates/row.xml" name="Row 1" x=".." with:label="ONES"/>
//                                a template's tree, placed here; "{label}" in the template's
//                                attributes reads the parameter
//     <repeat count="5" var="i"> ... {i} {i+1} {i*140-280} ... </repeat>
//   </node>
//   <style name="title" font="bold" size="40"/>   defaults for elements that say style="title"
//   <styles file="styles/common.xml"/>            the styles of another file
// Any attribute may be given per device or edition beside its plain form: phone:x, tablet:x,
// blue:sprite, green:sprite, quillmoor:sprite, and an edition on one device, quillmoor-tablet:x
// (edition on a device over edition over device over plain), in styles too; demo:x speaks over all
// of them in a run that records the promotional demo. An unknown tag, attribute, behaviour, handler
// or sprite is a ContentError naming the file and line.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;
class Resources;
class World;

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& where, const std::string& what)
        : std::runtime_error(where + ": " + what) {}
};

// A handler that content names, with the object that raised it and the text in parentheses
// after the name ("Shop.Open(bonus_rolls)" passes "bonus_rolls").
using Handler = std::function<void(Node& source, const std::string& argument)>;

class Attributes;
using ComponentFactory = std::function<void(Node& node, Attributes& attributes)>;

// What content may name: component tags and handlers.
class ContentRegistry {
public:
    void component(std::string tag, ComponentFactory factory);
    void handler(std::string name, Handler handler);
    const ComponentFactory* findComponent(std::string_view tag) const;
    const Handler* findHandler(std::string_view name) const;

private:
    std::map<std::string, ComponentFactory, std::less<>> components_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

struct ContentOptions {
    bool tablet = false;
    std::string edition = "blue";
    bool demo = false;  // the promotional demo's run: "demo:" attributes apply
    // The least width and height of a control to the touch, in canvas units (a TouchArea on
    // every button, toggle and slider; an element's `touch` attribute sets its own); 0: as drawn.
    float touchSize = 0;
};

class Content;

// The attributes of one element as a factory reads them. Every attribute must be read; one that
// no one reads is reported as unknown.
class Attributes {
public:
    bool has(std::string_view name) const;
    std::optional<std::string> get(std::string_view name);
    std::string text(std::string_view name, std::string fallback = {});
    float number(std::string_view name, float fallback = 0);
    int integer(std::string_view name, int fallback = 0);
    bool flag(std::string_view name, bool fallback = false);
    Vec2 vec2(std::string_view name, Vec2 fallback = {});
    Color color(std::string_view name, Color fallback = {});
    // One of the given words.
    template <class E>
    E choice(std::string_view name, std::initializer_list<std::pair<const char*, E>> words,
             E fallback) {
        auto v = get(name);
        if (!v) return fallback;
        for (auto& [word, value] : words)
            if (*v == word) return value;
        fail("'" + *v + "' is not a valid " + std::string(name));
    }
    // The named handler bound to nothing yet; empty when the attribute is absent.
    std::function<void(Node& source)> handler(std::string_view name);
    // A sprite name that must exist in the content folder.
    std::optional<std::string> sprite(std::string_view name);

    // The child elements with this tag (a component's own parts, like an animator's clips).
    std::vector<Attributes*> children(std::string_view tag);
    // Runs `fn` once the whole tree of the file is built, before it joins the world: the place to
    // resolve paths to other objects of the tree.
    void defer(std::function<void()> fn);

    [[noreturn]] void fail(const std::string& message) const;
    const std::string& where() const { return where_; }
    const std::string& tag() const { return tag_; }
    Content& content() const { return content_; }

private:
    friend class Content;
    Attributes(Content& content, std::string where, std::string tag)
        : content_(content), where_(std::move(where)), tag_(std::move(tag)) {}
    // Every attribute and child element was read.
    void checkUsed() const;
    struct Value {
        std::string text;
        bool used = false;
    };
    struct Child {
        std::unique_ptr<Attributes> attributes;
        bool used = false;
    };
    Content& content_;
    std::string where_;
    std::string tag_;
    std::map<std::string, Value, std::less<>> values_;
    std::vector<Child> children_;
    std::vector<std::function<void()>>* deferred_ = nullptr;
};

// A template, ready to be made any number of times.
class Template {
public:
    Template() = default;
    bool valid() const { return content_ != nullptr; }
    const std::string& file() const { return file_; }
    // A new detached object tree; throws ContentError when the file is broken.
    std::unique_ptr<Node> instantiate() const;

private:
    friend class Content;
    Content* content_ = nullptr;
    std::string file_;
};

class Content {
public:
    Content(Resources& resources, const ContentRegistry& registry, ContentOptions options);
    ~Content();

    // Builds the scene file's objects at the top of the world.
    void loadScene(World& world, std::string_view file);
    // A template by file name ("templates/popup.xml"); the file is read on first use.
    Template templ(std::string_view file);
    std::unique_ptr<Node> instantiate(std::string_view file);

    const ContentOptions& options() const { return options_; }
    Resources& resources() const { return resources_; }
    const ContentRegistry& registry() const { return registry_; }

private:
    friend class Attributes;
    struct Document;
    struct Builder;
    const Document& document(std::string_view file);

    Resources& resources_;
    const ContentRegistry& registry_;
    ContentOptions options_;
    std::map<std::string, std::unique_ptr<Document>, std::less<>> documents_;
    std::vector<std::string>
        reading_;  // files being read now, to refuse a file that imports itself
};

}  // namespace engine
