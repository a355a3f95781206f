/*
 * Computes easing curves and converts between them and their names. ease() splits a curve's enum
 * value into a family and a direction, evaluates the family's "in" shape and mirrors it for the
 * other two directions. parseEase() goes the other way, reducing a name to lower-case letters and
 * digits, splitting off the direction and building the enum value from the two parts. All of this
 * relies on Ease, Family and Direction keeping the same order.
 */
#include "engine/ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>

namespace engine {
namespace {

// The curves come in families of three (in, out, in-out) after Linear, in the enum's order.
enum Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce, kFamilies };
enum Direction { In, Out, InOut };

// Four parabolas that meet at 1. As n equals d squared, the first reaches 1 at t = 1 / d; the
// second is centred on 1.5 / d, so half a step of 1 / d to either side it gives 0.25 + 0.75 = 1.
// The later, shallower bounces work the same way.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The "in" shape of a family; "out" and "in-out" are derived from it by symmetry.
float easeIn(Family family, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (family) {
        case Quad: return t * t;
        case Cubic: return t * t * t;
        case Quart: return t * t * t * t;
        case Quint: return t * t * t * t * t;
        case Sine: return 1 - std::cos(t * pi / 2);
        // At 0 the formula gives 2 to the power -10, about 0.001, so the exact 0 is set by hand.
        case Expo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Circ: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Back: {
            constexpr float c1 = 1.70158f;
            // Negative until t is about 0.63, which is the pull back before the motion goes
            // forward.
            return (c1 + 1) * t * t * t - c1 * t * t;
        }
        case Elastic:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * pi / 3));
        case Bounce: return 1 - outBounce(1 - t);
        case kFamilies: break;
    }
    return t;
}

std::string normalized(std::string_view name) {
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool parseFamily(std::string_view word, Family& out) {
    struct Alias {
        const char* word;
        Family family;
    };
    static constexpr Alias kAliases[] = {
        {"quad", Quad},     {"quadratic", Quad},  {"cubic", Cubic},   {"quart", Quart},
        {"quartic", Quart}, {"quint", Quint},     {"quintic", Quint}, {"sine", Sine},
        {"sin", Sine},      {"sinusoidal", Sine}, {"expo", Expo},     {"exponential", Expo},
        {"circ", Circ},     {"circular", Circ},   {"back", Back},     {"elastic", Elastic},
        {"bounce", Bounce},
    };
    for (const auto& a : kAliases) {
        if (word == a.word) {
            out = a.family;
            return true;
        }
    }
    return false;
}

}  // namespace

float ease(Ease curve, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (curve == Ease::Linear) return t;
    // Linear takes value 0, so the families start at 1: OutCubic is 5, its index 4, which gives
    // family 1 (Cubic) and direction 1 (Out).
    int index = static_cast<int>(curve) - 1;
    auto family = static_cast<Family>(index / 3);
    switch (static_cast<Direction>(index % 3)) {
        case In: return easeIn(family, t);
        case Out: return 1 - easeIn(family, 1 - t);
        // Each half runs the "in" shape at double speed and half height: InOutQuad gives 0.125 at
        // t = 0.25 and 0.875 at 0.75.
        case InOut: return t < 0.5f ? easeIn(family, 2 * t) / 2 : 1 - easeIn(family, 2 - 2 * t) / 2;
    }
    return t;
}

bool parseEase(std::string_view name, Ease& out) {
    std::string s = normalized(name);
    if (s.starts_with("ease") && s.size() > 4) s.erase(0, 4);  // "easeOutQuad"
    if (s == "linear" || s == "none") {
        out = Ease::Linear;
        return true;
    }
    // The direction may come first ("OutQuad") or last ("quintic in-out").
    static constexpr std::pair<const char*, Direction> kDirections[] = {
        {"inout", InOut}, {"out", Out}, {"in", In}};
    std::string_view text = s;
    for (bool prefix : {true, false}) {
        for (const auto& [word, direction] : kDirections) {
            std::string_view w = word;
            bool match = prefix ? text.starts_with(w) : text.ends_with(w);
            if (!match || text.size() == w.size()) continue;
            std::string_view rest =
                prefix ? text.substr(w.size()) : text.substr(0, text.size() - w.size());
            Family family;
            if (!parseFamily(rest, family)) continue;
            // "quintic in-out" arrives as "quinticinout"; the suffix pass leaves "quintic", so the
            // value is 1 + 3 * 3 + 2 = 12, InOutQuint.
            out = static_cast<Ease>(1 + family * 3 + direction);
            return true;
        }
    }
    return false;
}

const char* toString(Ease curve) {
    static constexpr const char* kNames[] = {
        "Linear",      "InQuad",    "OutQuad",    "InOutQuad",    "InCubic",  "OutCubic",
        "InOutCubic",  "InQuart",   "OutQuart",   "InOutQuart",   "InQuint",  "OutQuint",
        "InOutQuint",  "InSine",    "OutSine",    "InOutSine",    "InExpo",   "OutExpo",
        "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
        "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
        "InOutBounce",
    };
    // A family added to the enum without its three names here fails to compile.
    static_assert(std::size(kNames) == 1 + kFamilies * 3);
    auto index = static_cast<std::size_t>(curve);
    return index < std::size(kNames) ? kNames[index] : "?";
}

}  // namespace engine
