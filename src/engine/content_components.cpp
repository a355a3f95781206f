/*
 * Turns the attributes of content tags into configured Image, Text, CanvasGroup, RectMask and
 * Animator components. registerEngineContent pairs each tag name with a maker, which adds the
 * component to the node and copies attributes onto it, with a fallback for those left out. Image
 * and Text share readGraphic for their common part. Work that needs the finished tree, such as
 * starting an animation, is queued with Attributes::defer instead of being done in the maker.
 */
#include "engine/content_components.h"

#include "engine/animator.h"
#include "engine/content.h"
#include "engine/content_bind.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"

namespace engine {
namespace {

// Color and alpha fall back to what the fresh component already holds, so leaving them out keeps
// its own defaults. The raycast default comes from the caller: makeImage passes true and makeText
// false, so a text must ask for raycasts with raycast="true".
void readGraphic(Graphic& g, Attributes& a, bool raycastByDefault) {
    g.setColor(a.color("color", g.color()));
    g.setFadeAlpha(a.number("alpha", g.fadeAlpha()));
    g.setRaycastTarget(a.flag("raycast", raycastByDefault));
}

void makeImage(Node& node, Attributes& a) {
    auto* img = node.add<Image>();
    readGraphic(*img, a, true);
    // Without a sprite attribute the setter is not called and the image keeps its initial state.
    if (auto sprite = a.sprite("sprite")) img->setSprite(*sprite);
    img->setType(a.choice("type",
                          {{"simple", Image::Type::Simple},
                           {"sliced", Image::Type::Sliced},
                           {"filled", Image::Type::Filled}},
                          Image::Type::Simple));
    img->setPreserveAspect(a.flag("preserveAspect", false));
    img->setPixelsPerUnitMultiplier(a.number("pixelsPerUnit", 1));
    img->setFillMethod(a.choice("fill",
                                {{"horizontal", Image::FillMethod::Horizontal},
                                 {"vertical", Image::FillMethod::Vertical},
                                 {"radial", Image::FillMethod::Radial360}},
                                Image::FillMethod::Horizontal));
    img->setFillOrigin(a.choice("origin",
                                {{"bottom", Image::FillOrigin::Bottom},
                                 {"right", Image::FillOrigin::Right},
                                 {"top", Image::FillOrigin::Top},
                                 {"left", Image::FillOrigin::Left}},
                                Image::FillOrigin::Left));
    img->setFillAmount(a.number("amount", 1));
    img->setFillClockwise(a.flag("clockwise", true));
    img->setCircleMask(a.flag("circle", false));
    // The from and to colors are read just when a gradient is named, so they have no effect on
    // their own.
    if (a.has("gradient")) {
        auto dir = a.choice(
            "gradient",
            {{"vertical", Image::Gradient::Vertical}, {"horizontal", Image::Gradient::Horizontal}},
            Image::Gradient::None);
        img->setGradient(dir, a.color("from"), a.color("to"));
    }
    // Comes last so that the sprite, type and pixels-per-unit multiplier are already in place when
    // the size is taken.
    if (a.flag("nativeSize", false)) img->setNativeSize();
}

void makeText(Node& node, Attributes& a) {
    auto* t = node.add<Text>();
    readGraphic(*t, a, false);
    t->setFont(a.text("font", "regular"));
    t->setFontSize(a.number("size", t->fontSize()));
    HAlign h = a.choice(
        "align", {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}},
        HAlign::Left);
    VAlign v = a.choice(
        "valign", {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}},
        VAlign::Middle);
    t->setAlignment(h, v);
    t->setWrap(a.flag("wrap", false));
    t->setLineSpacing(a.number("lineSpacing", 1));
    t->setLetterSpacing(a.number("letterSpacing", 0));
    // Shrinking is the default; shrink="false" lets the text overflow. minSize, read next, falls
    // back to the component's own minimum.
    t->setOverflow(a.flag("shrink", true) ? Text::Overflow::Shrink : Text::Overflow::Overflow);
    t->setMinFontSize(a.number("minSize", t->minFontSize()));
    t->setText(a.text("text"));
}

void makeCanvasGroup(Node& node, Attributes& a) {
    auto* g = node.add<CanvasGroup>();
    g->setAlpha(a.number("alpha", 1));
    g->setInteractable(a.flag("interactable", true));
    g->setBlocksRaycasts(a.flag("blocksRaycasts", true));
}

// <Animator state="Idle" onEnd="..."><clip name="Idle" length="1" loop="true">
//   <track path="Face" property="rotation" keys="0:0 1:360"/> <event time="0.5" name="half"/>
// </clip></Animator>; string tracks take "0:die_1 0.1:die_2".
void makeAnimator(Node& node, Attributes& a) {
    auto* anim = node.add<Animator>();
    // Registers how string values reach a node for the property "sprite". A target without an
    // Image is skipped silently. The name must match the one tested below when the keys are
    // parsed.
    anim->setStringProperty("sprite", [](Node& target, const std::string& value) {
        if (auto* img = target.get<Image>()) img->setSprite(value);
    });
    for (Attributes* c : a.children("clip")) {
        AnimationClip clip;
        clip.name = c->text("name");
        // The name is what play() is given to pick a clip, so a nameless clip is reported at its
        // own tag.
        if (clip.name.empty()) c->fail("a clip needs a name");
        clip.length = c->number("length", 0);
        clip.loop = c->flag("loop", false);
        for (Attributes* t : c->children("track")) {
            AnimationTrack track;
            track.path = t->text("path");
            track.property = t->text("property");
            std::string keys = t->text("keys");
            // Decides which list the keys go to: "sprite" tracks fill stringKeys, and every other
            // property is parsed as floats into keys.
            bool numeric = track.property != "sprite";
            // Cuts the text at spaces. For "0:0 1:360" the first pass takes "0:0" and moves i to
            // 4; the second finds no space, so j becomes 9, takes "1:360" and sets i to 10, which
            // ends the loop.
            for (std::size_t i = 0; i < keys.size();) {
                auto j = keys.find(' ', i);
                if (j == std::string::npos) j = keys.size();
                std::string key = keys.substr(i, j - i);
                i = j + 1;
                // Doubled or leading spaces produce an empty piece, which is no error.
                if (key.empty()) continue;
                // Splits at the first colon, so a string value may itself contain colons but no
                // spaces. "0.1:die_2" gives time 0.1 and value "die_2".
                auto colon = key.find(':');
                if (colon == std::string::npos) t->fail("a key is time:value, not '" + key + "'");
                float time = std::strtof(key.substr(0, colon).c_str(), nullptr);
                std::string value = key.substr(colon + 1);
                if (numeric) {
                    track.keys.push_back({time, std::strtof(value.c_str(), nullptr)});
                } else {
                    track.stringKeys.push_back({time, value});
                }
            }
            clip.tracks.push_back(std::move(track));
        }
        for (Attributes* e : c->children("event"))
            clip.events.push_back({e->number("time"), e->text("name")});
        anim->addClip(std::move(clip));
    }
    bindHandler(anim->onEnd, *anim, a.handler("onEnd"));
    bindHandler(anim->onEvent, *anim, a.handler("onEvent"));
    // The start is deferred so that the nodes named by track paths exist by then. The closure
    // holds a handle and its own copy of the name, and does nothing if the animator is gone.
    // Without a state attribute, no clip is started here.
    if (auto state = a.get("state")) {
        Handle<Animator> h(anim);
        std::string s = *state;
        a.defer([h, s] {
            if (auto* x = h.get()) x->play(s);
        });
    }
}

}  // namespace

// Defined in content_widgets.cpp and declared here by hand, so the two signatures must be kept the
// same.
void registerWidgetContent(ContentRegistry& registry);

void registerEngineContent(ContentRegistry& registry) {
    // These strings are the tags content files use; renaming one breaks the files that contain it.
    registry.component("Image", makeImage);
    registry.component("Text", makeText);
    registry.component("CanvasGroup", makeCanvasGroup);
    registry.component("RectMask", [](Node& node, Attributes&) { node.add<RectMask>(); });
    registry.component("Animator", makeAnimator);
    registerWidgetContent(registry);
}

}  // namespace engine
