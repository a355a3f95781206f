#pragma once
// Input as the backend delivers it, in pixels of the drawing surface (origin top left).

#include <string>

#include "engine/geometry.h"

namespace engine {

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,  // delta: wheel steps, y positive away from the user
        Back,
        Text,   // text: typed UTF-8
        Key,    // key: Backspace, Enter, Left, Right, Home, End, Delete
        Pause,  // to the background
        Resume,
        Resize,
        Quit,
    };
    Type type = Type::PointerMove;
    Vec2 position;
    Vec2 delta;
    std::string text;
    std::string key;
};

}  // namespace engine
