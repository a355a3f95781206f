/*
 * Tells which edition and device the run has, and finds and restyles nodes below a root. Paths are
 * resolved in one place, the lookups fetch a component from the result, and the setters act only
 * on a hit, so callers can name elements that a template lacks. The string helpers change and
 * return their own copy of the text.
 */
#include "shop/shop_look.h"

#include <algorithm>

#include "core/config.h"
#include "core/platform.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/sprites.h"
#include "engine/text.h"
#include "ui/hub.h"

namespace shop::look {

bool green() {
    return core::Config::ReskinVersion() == core::ReskinVersion::Green;
}

bool quillmoor() {
    return core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
}

bool phone() {
    const core::Platform* platform = core::Platform::Detected();
    return platform == nullptr || platform->IsMobile();
}

engine::Text* textIn(engine::Node* node) {
    return node == nullptr ? nullptr : node->getInChildren<engine::Text>();
}

engine::Node* findNamed(engine::Node& root, std::string_view name) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        engine::Node* child = root.child(i);
        // A child's whole subtree is searched before its next sibling: with children A and X,
        // where A holds another X, the one inside A wins. The root's own name is not tested.
        if (child->name() == name) return child;
        if (engine::Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

namespace {

engine::Node* at(engine::Node& root, std::string_view path) {
    return path.empty() ? &root : root.find(path);
}

}  // namespace

engine::Text* textAt(engine::Node& root, std::string_view path) {
    return textIn(at(root, path));
}

void setTextAt(engine::Node& root, std::string_view path, const std::string& text) {
    if (engine::Text* t = textAt(root, path)) t->setText(text);
}

void tintText(engine::Node& root, std::string_view path, engine::Color color) {
    if (engine::Text* t = textAt(root, path)) t->setColor(color);
}

engine::Image* imageAt(engine::Node& root, std::string_view path) {
    engine::Node* n = at(root, path);
    return n == nullptr ? nullptr : n->get<engine::Image>();
}

void tintImage(engine::Node& root, std::string_view path, engine::Color color) {
    if (engine::Image* image = imageAt(root, path)) image->setColor(color);
}

void imageOff(engine::Node& root, std::string_view path) {
    // Only the picture goes; the node itself is not deactivated.
    if (engine::Image* image = imageAt(root, path)) image->setEnabled(false);
}

bool setSpriteIfExists(engine::Image* image, const std::string& sprite) {
    engine::App* app = engine::App::current();
    if (image == nullptr || sprite.empty() || app == nullptr || !app->sprites().exists(sprite))
        return false;
    image->setSprite(sprite);
    return true;
}

void editionFont(engine::Node& root, std::string_view path) {
    ui::Hub* hub = ui::Hub::current();
    // No hub and a hub without a font come to the same: the text keeps the font it has.
    const std::string font = hub == nullptr ? std::string() : hub->editionFont();
    if (font.empty()) return;
    if (engine::Text* t = textAt(root, path)) t->setFont(font);
}

std::string joinLines(std::string text) {
    if (!quillmoor()) std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string spacesToBreaks(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '\n');
    return text;
}

std::string lastSpaceToBreak(std::string text) {
    // "one two three" breaks before "three"; a text without a space comes back unchanged.
    const std::size_t last = text.rfind(' ');
    if (last != std::string::npos) text[last] = '\n';
    return text;
}

}  // namespace shop::look
