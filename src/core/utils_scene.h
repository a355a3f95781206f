#pragma once
// Screen-object helpers of QX::Utils: making objects from templates and removing them, finding
// children and texts, showing and hiding, positions and colours, hierarchy paths, the rectangle
// of an object in the match screen's frame, sort comparers, set-if-changed helpers, shuffling,
// screen fitting and a few diagnostics for the run log.
//
// Every helper takes absent objects (nullptr) quietly unless it says otherwise. Objects are those
// of the run current on this thread. Main thread only.

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/date_time_nullable.h"
#include "engine/geometry.h"

namespace engine {
class Node;
class RectTransform;
class Template;
class Text;
}  // namespace engine

namespace core {
struct Friend;
}

namespace core::QX::Utils {

// --- Creation and removal.

// A new object made from the template. With a parent it becomes the parent's last child at
// position zero, without rotation and at scale one; without one it goes to the top of the world
// as the template made it. A given name replaces the template's. A broken template is logged
// and gives nullptr.
engine::Node* AddFromTemplate(engine::Node* parent, const engine::Template& templ,
                              std::optional<std::string_view> name = std::nullopt);
// Stretches the object over its whole parent; scales it by the platform's screenScale first
// when that is not 1.
void ScaleAndStretch(engine::Node* object);
// Takes the object out of its parent at once and destroys it; an object already destroyed is
// left alone.
void DestroyObject(engine::Node* object);
void DeleteAllChildren(engine::Node* object);

// --- Lookup and text.

// The last direct child with exactly this name, or nullptr.
engine::Node* findChild(const engine::Node* object, std::string_view name);
// The text element of the active object at this path (or with this name), or nullptr.
engine::Text* findText(std::string_view path);
// Sets that text; logs "Unable to find text: " + path when there is none.
void setText(std::string_view path, const std::string& text);
// Shows or hides the object; one that carries a Deactivator is detached when hidden and shown
// again under `parent`.
void setActive(engine::Node* object, bool active, engine::Node* parent = nullptr);

// --- Position and colour.

void setX(engine::Node* object, float x);
void setY(engine::Node* object, float y);
void SetAnchoredPositionX(engine::RectTransform& rect, float x);
void SetAnchoredPositionY(engine::RectTransform& rect, float y);
// Sets the fade alpha of every drawing element of the object and its active descendants, except
// elements of objects named "Checkmark".
void SetAlpha(engine::Node* object, float alpha);
// 0xRRGGBBAA.
engine::Color colorFromInt(std::uint32_t value);

// --- Paths.

// "/" + the names from the top of the tree down to the object, joined by "/".
std::string getObjectPath(const engine::Node* object);
std::string GetObjectPath(const engine::Node* object);
// The same without the leading "/".
std::string fullPathToObject(const engine::Node* object);

// The rectangle (x, y, width, height) the object takes in the frame of "GameField Container",
// from the layout values of the object and its parents below `top` (the object itself or one of
// its ancestors). Nothing found by that name: an empty frame is the start.
engine::Rect calcObjRectInTopObj(const engine::Node* object, const engine::Node* top);

// --- Sort comparers: negative, zero or positive, for an ascending sort.

int sortCompareInts(int a, int b);
int sortCompareDates(const DateTime& a, const DateTime& b);
// Absent dates sort first; two absent dates are equal.
int sortCompareDatesNullable(const DateTimeNullable& a, const DateTimeNullable& b);
// 0 when both friends are registered (a positive id) or neither is; otherwise -1 with a
// probability of one in four, else 1. No list is sorted with it.
int CompareForInvite(const Friend& a, const Friend& b);

// --- Set-if-changed, shuffle, swap.

// Stores `value` and returns true unless both are absent or they are equal.
template <class T>
bool SetClass(std::optional<T>& current, std::optional<T> value) {
    if (!current && !value) return false;
    if (current && value && *current == *value) return false;
    current = std::move(value);
    return true;
}
template <class T>
bool SetStruct(T& current, T value) {
    if (current == value) return false;
    current = std::move(value);
    return true;
}
// Compares the four channels exactly.
bool SetColor(engine::Color& current, engine::Color value);

// The seed of a shuffle: a new generator for each call, drawn from the run's random source.
std::uint64_t shuffleSeed();
// A new list with the same items in random order; the given list is not changed.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> copy = list;
    std::vector<T> result;
    result.reserve(copy.size());
    std::mt19937_64 generator(shuffleSeed());
    while (!copy.empty()) {
        std::size_t index =
            std::uniform_int_distribution<std::size_t>(0, copy.size() - 1)(generator);
        result.push_back(std::move(copy[index]));
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}
template <class T>
void swap(T& a, T& b) {
    std::swap(a, b);
}

// --- Screen fitting (no screen calls it).

// On tablets: sizes the screen to the platform's screen width and height and applies the screen
// scale; for "shop" also pads the first grid inside by (screen width - 940) / 2 on each side.
void ProcessScreenResolution(engine::Node* screen, std::string_view screenName);

// --- Diagnostics (none is called by the running system; they write to the run log).

// One line for each property of the object.
void Dump(const engine::Node* object);
// "dumpChildren, obj.name = N, childCount = C", then "child[i] = name" from the last child down.
void dumpChildren(const engine::Node* object);
// "[" + the vectors joined by ", " + "]".
void debugLogVectorArray(const std::vector<engine::Vec2>& vectors);
// Whether the object at the path exists and is active: "NOT FOUND" or "FOUND, active" /
// "FOUND, inactive".
void debugCheckPath(std::string_view path);
// Removes the object "Debug Console", or makes it from the template under "Canvas", stretched,
// with `logMessages` (the log lines the caller kept) in its first text.
void ToggleConsole(const engine::Template& consoleTemplate, const std::string& logMessages);

}  // namespace core::QX::Utils
