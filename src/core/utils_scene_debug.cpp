// Screen fitting and the diagnostics of QX::Utils.

#include <fmt/format.h>

#include "core/platform.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/grid_layout.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"

namespace core::QX::Utils {
namespace {

// Renders a vector as "(x, y)", the form that both Dump and debugLogVectorArray write.
std::string vec(engine::Vec2 v) {
    return fmt::format("({}, {})", v.x, v.y);
}

}  // namespace

void ProcessScreenResolution(engine::Node* screen, std::string_view screenName) {
    // The detection check comes before Instance(), so an undetected platform leaves the screen at
    // its template's size, just as a mobile one does below.
    if (screen == nullptr || !Platform::isDetected()) return;
    Platform* platform = Platform::Instance();
    if (platform == nullptr || platform->IsMobile()) return;
    screen->rect().setSizeDelta(
        {static_cast<float>(platform->screenWidth), static_cast<float>(platform->screenHeight)});
    if (platform->screenScale != 1)
        screen->rect().setScale({platform->screenScale, platform->screenScale});
    if (screenName != "shop") return;
    if (auto* grid = screen->getInChildren<engine::GridLayout>()) {
        // The padding is read, changed on two sides and written back, so the top and bottom values
        // of the template stay.
        engine::Padding padding = grid->padding();
        // What is left beside 940 units is split evenly: a screen width of 1280 gives (1280 - 940)
        // / 2 = 170 on the left and on the right.
        padding.left = padding.right = static_cast<float>((platform->screenWidth - 940) / 2);
        grid->setPadding(padding);
    }
}

void Dump(const engine::Node* object) {
    if (object == nullptr) {
        engine::logInfo("Dump, obj == null");
        return;
    }
    const engine::RectTransform& r = object->rect();
    engine::logInfo("name = {}", object->name());
    engine::logInfo("activeSelf = {}", object->activeSelf());
    engine::logInfo("activeInHierarchy = {}", object->activeInHierarchy());
    engine::logInfo("childCount = {}", object->childCount());
    engine::logInfo("anchorMin = {}", vec(r.anchorMin()));
    engine::logInfo("anchorMax = {}", vec(r.anchorMax()));
    engine::logInfo("pivot = {}", vec(r.pivot()));
    engine::logInfo("anchoredPosition = {}", vec(r.anchoredPosition()));
    engine::logInfo("sizeDelta = {}", vec(r.sizeDelta()));
    engine::logInfo("scale = {}", vec(r.scale()));
    engine::logInfo("rotation = {}", r.rotation());
}

void dumpChildren(const engine::Node* object) {
    if (object == nullptr) {
        engine::logInfo("dumpChildren, obj == null");
        return;
    }
    engine::logInfo("dumpChildren, obj.name = {}, childCount = {}", object->name(),
                    object->childCount());
    // The index is tested before it is decremented, so the unsigned counter never wraps inside the
    // body: three children give 2, 1, 0, and an object without children logs no child line.
    for (std::size_t i = object->childCount(); i-- > 0;)
        engine::logInfo("child[{}] = {}", i, object->child(i)->name());
}

void debugLogVectorArray(const std::vector<engine::Vec2>& vectors) {
    std::string line = "[";
    // The separator goes before every item but the first, so (1, 2) and (3, 4) give "[(1, 2), (3,
    // 4)]" and an empty list gives "[]". The closing bracket comes from the log format below.
    for (std::size_t i = 0; i < vectors.size(); ++i) line += (i ? ", " : "") + vec(vectors[i]);
    engine::logInfo("{}]", line);
}

// The object at the path, active or not: its first name anywhere in the tree, the rest below.
static engine::Node* findAny(engine::Node& node, std::string_view first, std::string_view rest) {
    if (node.name() == first) {
        // A node with the right name but without the rest of the path below it does not end the
        // search; another node of that name deeper down or further on may still match.
        if (engine::Node* found = rest.empty() ? &node : node.find(rest)) return found;
    }
    // Depth first and in child order, so of several matches the one met first on the way down
    // wins.
    for (std::size_t i = 0; i < node.childCount(); ++i)
        if (engine::Node* found = findAny(*node.child(i), first, rest)) return found;
    return nullptr;
}

void debugCheckPath(std::string_view path) {
    engine::App* app = engine::App::current();
    // Leading slashes are dropped, so a path as getObjectPath writes it and one as
    // fullPathToObject writes it find the same object. The log lines still show the path as it was
    // given.
    std::string_view trimmed = path;
    while (!trimmed.empty() && trimmed.front() == '/') trimmed.remove_prefix(1);
    // "Canvas/Popup/Title" splits into first "Canvas" and rest "Popup/Title". Without a slash the
    // whole text is the first name and the rest is empty, which findAny takes as a match on the
    // name alone.
    std::size_t slash = trimmed.find('/');
    std::string_view first = trimmed.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : trimmed.substr(slash + 1);
    engine::Node* node = nullptr;
    // The roots are tried in order until one yields a node. Without a current run the loop does
    // not start and the path is reported as not found.
    for (std::size_t i = 0; app != nullptr && node == nullptr && i < app->world().rootCount(); ++i)
        node = findAny(*app->world().root(i), first, rest);
    if (node == nullptr) {
        engine::logInfo("{}: NOT FOUND", path);
    } else {
        engine::logInfo("{}: FOUND, {}", path, node->activeInHierarchy() ? "active" : "inactive");
    }
}

void ToggleConsole(const engine::Template& consoleTemplate, const std::string& logMessages) {
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    // An existing console is destroyed and the call ends there, which is what makes a second call
    // undo the first.
    if (engine::Node* console = app->world().find("Debug Console")) {
        DestroyObject(console);
        return;
    }
    // The name given here must equal the one looked up above, or the next call would add another
    // console instead of removing this one. Without a "Canvas" the parent is nullptr and the
    // console goes to the top of the world.
    engine::Node* console =
        AddFromTemplate(app->world().find("Canvas"), consoleTemplate, "Debug Console");
    if (console == nullptr) return;
    ScaleAndStretch(console);
    if (auto* text = console->getInChildren<engine::Text>()) text->setText(logMessages);
}

}  // namespace core::QX::Utils
