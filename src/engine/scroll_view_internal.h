#pragma once
// Per-axis access to vectors and rectangles, shared by the scroll view's sources: axis 0 is
// horizontal, axis 1 vertical.

#include "engine/geometry.h"

namespace engine {

namespace scroll_view_detail {

inline float& axisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float minOf(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
inline float sizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.w : r.h;
}

}  // namespace scroll_view_detail

}  // namespace engine
