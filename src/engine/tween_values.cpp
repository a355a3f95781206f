/*
 * Adds hop arcs to an eased line, and fades a set of Graphics from their own start alphas. For the
 * fade, prepare() stores the set and render() walks only that list.
 */
#include "engine/tween_values.h"

namespace engine::detail {

Vec2 JumpStep::valueAt(double t, double length, int cycle) {
    Vec2 line = ValueStep<Vec2>::valueAt(t, length, cycle);
    double linear = length > kTimeEpsilon ? t / length : 1.0;
    double hop = linear * jumps;
    // With 2 jumps, a quarter of the time gives hop 0.5, so u is 0.5 and the arc peaks at exactly
    // height.
    double u = linear >= 1.0 ? 0.0 : hop - std::floor(hop);
    line.y += static_cast<float>(4.0 * u * (1.0 - u)) * height;
    return line;
}

bool FadeTreeStep::setFrom(float value) {
    from = value;
    if (!started() && alive())
        for (Graphic* g : gather()) g->setFadeAlpha(value);
    return true;
}

void FadeTreeStep::prepare() {
    for (Graphic* g : gather()) parts_.push_back({g, from ? *from : g->fadeAlpha()});
}

double FadeTreeStep::distance() {
    double most = 0;
    // Once started, the captured alphas count, since rendering has been changing the live ones.
    if (started()) {
        for (auto& p : parts_) most = std::max(most, distanceBetween(p.start, to));
    } else {
        for (Graphic* g : gather())
            most = std::max(most, distanceBetween(from ? *from : g->fadeAlpha(), to));
    }
    return most;
}

void FadeTreeStep::render(double t, double length, int cycle, bool) {
    float k = progress(t, length, cycle);
    for (auto& p : parts_)
        if (Graphic* g = p.graphic.get()) g->setFadeAlpha(lerp(p.start, to, k));
}

std::vector<Graphic*> FadeTreeStep::gather() const {
    std::vector<Graphic*> all;
    if (Node* n = root.get()) n->collect(all);
    std::erase_if(all, [](Graphic* g) { return g->node().name() == "Checkmark"; });
    return all;
}

}  // namespace engine::detail
