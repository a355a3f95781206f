/*
 * Creates, finds, changes and measures scene nodes in the running App's world. Lookups by path and
 * the adding of root nodes get that world through currentWorld, which is null when no App runs,
 * and then yield null. Null node pointers are accepted: most calls then do nothing, while
 * AddFromTemplate takes a null parent as a request for a root node.
 */
#include "core/utils_scene.h"

#include "core/platform.h"
#include "core/screen_metrics.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"

namespace core::QX::Utils {
namespace {

engine::World* currentWorld() {
    engine::App* app = engine::App::current();
    return app ? &app->world() : nullptr;
}

// The platform's screen scale; 1 before detection.
float screenScale() {
    if (!Platform::isDetected()) return 1;
    Platform* platform = Platform::Instance();
    return platform ? platform->screenScale : 1;
}

void fadeGraphics(engine::Node& node, float alpha) {
    // A node with this name keeps its own alpha, yet its children are still visited and faded.
    if (node.name() != "Checkmark") {
        for (const auto& component : node.components())
            if (auto* graphic = dynamic_cast<engine::Graphic*>(component.get());
                graphic != nullptr && graphic->alive())
                graphic->setFadeAlpha(alpha);
    }
    // Inactive children are skipped with their whole subtree, so one activated later still has its
    // earlier alpha; the starting node itself is not tested.
    for (std::size_t i = 0; i < node.childCount(); ++i)
        if (node.child(i)->activeSelf()) fadeGraphics(*node.child(i), alpha);
}

}  // namespace

engine::Node* AddFromTemplate(engine::Node* parent, const engine::Template& templ,
                              std::optional<std::string_view> name) {
    std::unique_ptr<engine::Node> copy;
    try {
        copy = templ.instantiate();
    } catch (const std::exception& e) {
        engine::logError("QX.Utils.AddFromTemplate: the template cannot be made, error = {}",
                         e.what());
        return nullptr;
    }
    if (!copy) return nullptr;
    if (name) copy->setName(std::string(*name));
    if (parent != nullptr) {
        // Under a parent the copy's own position, rotation and scale are reset; a copy added as a
        // root keeps those of the template.
        engine::Node* made = parent->addChild(std::move(copy));
        made->rect().setAnchoredPosition({0, 0});
        made->rect().setRotation(0);
        made->rect().setScale({1, 1});
        return made;
    }
    engine::World* world = currentWorld();
    return world ? world->addRoot(std::move(copy)) : nullptr;
}

void ScaleAndStretch(engine::Node* object) {
    if (object == nullptr) return;
    float scale = screenScale();
    engine::RectTransform& rect = object->rect();
    if (scale != 1) rect.setScale({scale, scale});
    rect.stretch();
}

void DestroyObject(engine::Node* object) {
    if (object == nullptr || !object->alive()) return;
    object->destroy();
}

void DeleteAllChildren(engine::Node* object) {
    // The loop takes child 0 until none is left, so it depends on destroy removing the node from
    // its parent at once.
    if (object == nullptr) return;
    while (object->childCount() > 0) DestroyObject(object->child(0));
}

engine::Node* findChild(const engine::Node* object, std::string_view name) {
    if (object == nullptr || !object->alive()) return nullptr;
    // Runs from the last child to the first, so the later of two children with the same name wins;
    // grandchildren are not searched.
    for (std::size_t i = object->childCount(); i-- > 0;)
        if (object->child(i)->name() == name) return object->child(i);
    return nullptr;
}

engine::Text* findText(std::string_view path) {
    engine::World* world = currentWorld();
    engine::Node* node = world ? world->find(path) : nullptr;
    return node ? node->get<engine::Text>() : nullptr;
}

void setText(std::string_view path, const std::string& text) {
    if (engine::Text* element = findText(path)) {
        element->setText(text);
    } else {
        engine::logWarning("Unable to find text: {}", path);
    }
}

void setActive(engine::Node* object, bool active, engine::Node* parent) {
    if (object == nullptr) return;
    // A Deactivator on the node takes over the switch; parent matters only in that case.
    if (auto* deactivator = object->get<Deactivator>()) {
        deactivator->activate(active, parent);
    } else {
        object->setActive(active);
    }
}

void setX(engine::Node* object, float x) {
    if (object != nullptr) SetAnchoredPositionX(object->rect(), x);
}

void setY(engine::Node* object, float y) {
    if (object != nullptr) SetAnchoredPositionY(object->rect(), y);
}

void SetAnchoredPositionX(engine::RectTransform& rect, float x) {
    rect.setX(x);
}
void SetAnchoredPositionY(engine::RectTransform& rect, float y) {
    rect.setY(y);
}

void SetAlpha(engine::Node* object, float alpha) {
    if (object != nullptr) fadeGraphics(*object, alpha);
}

engine::Color colorFromInt(std::uint32_t value) {
    return engine::Color::fromInt(value);
}

std::string getObjectPath(const engine::Node* object) {
    return object ? object->path() : std::string();
}

std::string GetObjectPath(const engine::Node* object) {
    return getObjectPath(object);
}

std::string fullPathToObject(const engine::Node* object) {
    std::string path = getObjectPath(object);
    // An empty path is returned as is because substr(1) on it would throw std::out_of_range.
    return path.empty() ? path : path.substr(1);
}

engine::Rect calcObjRectInTopObj(const engine::Node* object, const engine::Node* top) {
    std::vector<const engine::RectTransform*> chain;
    // Collects rects from the object up to top, which is left out; if top is null or no ancestor,
    // the walk goes on to the root. The layout below runs in reverse because each rect needs its
    // parent's frame first.
    for (const engine::Node* n = object; n != nullptr && n != top; n = n->parent())
        chain.push_back(&n->rect());
    engine::Rect frame;
    engine::World* world = currentWorld();
    if (engine::Node* container = world ? world->find("GameField Container") : nullptr) {
        engine::Vec2 size = container->rect().size();
        // The upper edge lies at y = 0 and y grows upward: a 400 by 300 container spans y from
        // -300 to 0.
        frame = {0, -size.y, size.x, size.y};
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const engine::RectTransform& r = **it;
        // Anchors are fractions of the frame, to which offsets are added: in a frame at x = 0 with
        // width 200, anchors of 0.5 and offsets of -10 and 10 give 90 and 110, a width of 20.
        // Scale and rotation are not counted.
        float x1 = frame.x + r.anchorMin().x * frame.w + r.offsetMin().x;
        float y1 = frame.y + r.anchorMin().y * frame.h + r.offsetMin().y;
        float x2 = frame.x + r.anchorMax().x * frame.w + r.offsetMax().x;
        float y2 = frame.y + r.anchorMax().y * frame.h + r.offsetMax().y;
        frame = {x1, y1, x2 - x1, y2 - y1};
    }
    return frame;
}

}  // namespace core::QX::Utils
