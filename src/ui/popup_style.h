#pragma once
// Small restyling steps shared by the popups' edition looks.

#include <string_view>

#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace ui::popup_style {

// Colours the drawing element of the object at `path` below `root` (`path` empty: the root's
// own); a missing object does nothing.
void tint(engine::Node& root, std::string_view path, engine::Color color);
// The Quillmoor look of the text at `path` below `root`: `larger` units bigger and, with
// `editionFont`, the hub's edition font (when it names one). A missing text does nothing.
void quillmoorText(engine::Node& root, std::string_view path, float larger, bool editionFont);

}  // namespace ui::popup_style
