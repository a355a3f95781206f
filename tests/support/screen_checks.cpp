#include "support/screen_checks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/config_palette.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/selectable.h"
#include "engine/text.h"
#include "engine/world.h"
#include "support/contrast.h"
#include "support/harness.h"

namespace testing_support {
namespace {

// A label of a control that is switched off for the moment.
bool onIdleControl(const engine::Node& node) {
    for (const engine::Node* n = &node; n != nullptr; n = n->parent())
        if (const auto* button = n->get<engine::Button>()) return !button->isInteractable();
    return false;
}

bool large(const engine::Text& text, bool tablet) {
    // Canvas units to a point: the phone's canvas is 750 units across a 375-point screen, the
    // tablet's at least 940 across a 1024-point one.
    const double unitsPerPoint = tablet ? 940.0 / 1024.0 : 2.0;
    const double points = text.shownFontSize() / unitsPerPoint;
    return points >= 24 || (text.font() == "bold" && points >= 18.66);
}

// A preview that the design draws faint on purpose (a free category's score at 15%).
bool faintByDesign(engine::Color c) {
    return c.a <= 0.2f;
}

// Texts whose colour and ground the design both fixes in code, where no ground of ours could lift
// them: the Green and Quillmoor menus' back and close labels (the palette's dark green on the
// menu's translucent palette band) and the Blue bet panels' tip (the palette's bet-tip purple).
bool fixedByDesign(const engine::Text& text) {
    struct Fixed {
        const char* pathEnd;
        engine::Color color;
    };
    static const Fixed fixed[] = {
        {"Menu Section/Back Button/Text", core::ConfigPalette::DarkGreenColor},
        {"Menu Section/Close Button/Text", core::ConfigPalette::DarkGreenColor},
        {"Bet Panel/Requirement Text", core::ConfigPalette::ChipsGameScreenBetTipNormalColor},
    };
    const std::string path = text.node().path();
    const engine::Color c = text.color();
    for (const Fixed& f : fixed) {
        const std::string end = f.pathEnd;
        if (path.size() >= end.size() &&
            path.compare(path.size() - end.size(), end.size(), end) == 0 &&
            std::abs(c.r - f.color.r) + std::abs(c.g - f.color.g) + std::abs(c.b - f.color.b) <
                0.01f)
            return true;
    }
    return false;
}

struct Shown {
    engine::Text* text;
    engine::Color color;  // as drawn, the groups' alpha included
    engine::Color original;
    engine::Color tint;
};

}  // namespace

float groupAlpha(const engine::Node& node) {
    float alpha = 1;
    for (const engine::Node* n = &node; n != nullptr; n = n->parent())
        if (const auto* group = n->get<engine::CanvasGroup>()) alpha *= group->alpha();
    return alpha;
}

std::vector<LowContrast> lowContrastTexts(Harness& h, engine::Node& root, bool tablet) {
    engine::Vec2 canvas = h.app().world().canvasSize();
    const engine::Rect screen{0, 0, canvas.x, canvas.y};
    std::vector<engine::Text*> all;
    root.collect(all);
    std::vector<Shown> shown;
    for (engine::Text* t : all) {
        if (!t->isActiveAndEnabled() || t->text().empty() || onIdleControl(t->node()) ||
            faintByDesign(t->color()) || fixedByDesign(*t))
            continue;
        engine::Color c = t->drawColor();
        c.a *= groupAlpha(t->node());
        if (c.a <= 0.05f || t->node().canvasRect().intersect(screen).w <= 0) continue;
        c.a = engine::Text::blendAlpha(c);
        shown.push_back({t, c, t->color(), t->tint()});
    }
    if (shown.empty()) return {};

    // The ground, drawn without the texts, and the letters' coverage, from the texts drawn in
    // black and in white: a pixel that a letter covers changes between the two, one that
    // something else hides does not.
    for (Shown& s : shown) s.text->setTint(s.tint.withAlpha(0));
    const engine::Pixels ground = h.picture();
    for (Shown& s : shown) {
        s.text->setTint({1, 1, 1, 1});
        s.text->setColor({0, 0, 0, 1});
    }
    const engine::Pixels black = h.picture();
    for (Shown& s : shown) s.text->setColor({1, 1, 1, 1});
    const engine::Pixels white = h.picture();
    for (Shown& s : shown) {
        s.text->setColor(s.original);
        s.text->setTint(s.tint);
    }

    // A text's place on the screen in pixels: x0, y0, x1, y1.
    auto pixelBox = [&](const engine::Text& text) {
        engine::Rect r = text.node().canvasRect().intersect(screen);
        engine::Vec2 a = h.toPixels(r.min()), b = h.toPixels(r.max());
        return std::array<int, 4>{
            std::max(0, static_cast<int>(std::min(a.x, b.x))),
            std::max(0, static_cast<int>(std::min(a.y, b.y))),
            std::min(ground.width, static_cast<int>(std::ceil(std::max(a.x, b.x)))),
            std::min(ground.height, static_cast<int>(std::ceil(std::max(a.y, b.y))))};
    };
    std::vector<std::array<int, 4>> boxes;
    for (const Shown& s : shown) boxes.push_back(pixelBox(*s.text));

    std::vector<LowContrast> low;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const Shown& s = shown[k];
        const auto [x0, y0, x1, y1] = boxes[k];
        // A text drawn later over this one's box owns the pixels there.
        std::vector<std::array<int, 4>> above;
        for (std::size_t j = k + 1; j < shown.size(); ++j)
            if (boxes[j][0] < x1 && boxes[j][2] > x0 && boxes[j][1] < y1 && boxes[j][3] > y0)
                above.push_back(boxes[j]);
        auto covered = [&](int x, int y) {
            for (const auto& o : above)
                if (x >= o[0] && x < o[2] && y >= o[1] && y < o[3]) return true;
            return false;
        };
        std::vector<double> ratios;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * ground.width + x) * 4;
                const std::uint8_t* g = &ground.rgba[i];
                int coverage = (white.rgba[i] - black.rgba[i] + white.rgba[i + 1] -
                                black.rgba[i + 1] + white.rgba[i + 2] - black.rgba[i + 2]) /
                               3;
                if (coverage < 128 || covered(x, y)) continue;  // not under its letters
                auto over = [&](float c, std::uint8_t behind) {
                    return s.color.a * c + (1 - s.color.a) * behind / 255.0;
                };
                double fore =
                    luminance(over(s.color.r, g[0]), over(s.color.g, g[1]), over(s.color.b, g[2]));
                ratios.push_back(
                    contrastRatio(fore, luminance(g[0] / 255.0, g[1] / 255.0, g[2] / 255.0)));
            }
        // Too few letters in sight to judge: hidden by a mask or under something else.
        if (ratios.size() < 12) continue;
        std::sort(ratios.begin(), ratios.end());
        double ratio = ratios[ratios.size() / 5];
        double needed = large(*s.text, tablet) ? 3.0 : 4.5;
        if (ratio < needed) low.push_back({s.text->node().path(), s.text->text(), ratio, needed});
    }
    return low;
}

float touchHeight(Harness& h, engine::Node& target) {
    const engine::Selectable* button = target.getInParents<engine::Button>();
    if (button == nullptr) return 0;
    // A press goes to the nearest control at or above the element that it hits: this button,
    // another control, or none.
    enum class Reach { This, Other, None };
    auto reaches = [&](engine::Vec2 p) {
        const engine::Graphic* hit = h.app().renderer().raycast(p);
        const engine::Selectable* control =
            hit ? hit->node().getInParents<engine::Selectable>() : nullptr;
        if (control == nullptr) return Reach::None;
        return control == button ? Reach::This : Reach::Other;
    };
    const engine::Vec2 centre = h.centreOf(target);
    if (reaches(centre) != Reach::This) return 0;
    // The screen's edge and a neighbouring control are where the layout leaves no more room:
    // they count as reaching the control.
    const float top = h.app().world().canvasSize().y;
    auto extent = [&](float direction) {
        const float step = 2, reach = 100;
        float d = 0;
        while (d < reach) {
            float y = centre.y + direction * (d + step);
            if (y < 0 || y > top) return reach;
            Reach r = reaches({centre.x, y});
            if (r == Reach::Other) return reach;
            if (r == Reach::None) break;
            d += step;
        }
        return d;
    };
    return extent(-1) + extent(1);
}

}  // namespace testing_support
