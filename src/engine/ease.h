#pragma once
// Easing curves: they map the linear progress of an animation (0 to 1) to the shape of its motion.
// Every curve starts at exactly 0 and ends at exactly 1; back and elastic overshoot in between.

#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The ease of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for linear progress `t`; t is clamped to [0, 1].
float ease(Ease curve, float t);

// Reads a curve's name as content writes it, in any case and with or without separators:
// "OutQuad", "out-quad", "InOutQuint", "quintic in-out", "linear". False for an unknown name.
bool parseEase(std::string_view name, Ease& out);

// "OutQuad" and so on.
const char* toString(Ease curve);

}  // namespace engine
