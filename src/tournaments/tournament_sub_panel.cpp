/*
 * Gives the sub-panels their visibility and their helpers for finding, filling and restyling
 * parts. Visibility goes through one canvas group, which group() finds or adds on first use and
 * keeps in a handle; setVisible, setAlpha and awake all go through it. The part helpers take paths
 * relative to the sub-panel's own object and tolerate missing objects, with only setPartText
 * logging them.
 */
#include "tournaments/tournament_sub_panel.h"

#include "core/localization.h"
#include "core/platform.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "ui/popup_style.h"

namespace tournaments {

// Looks for an existing group before adding one, so that a template's own group is reused and the
// object does not end up with two.
engine::CanvasGroup& TournamentSubPanel::group() {
    if (!_group) {
        engine::CanvasGroup* found = node().get<engine::CanvasGroup>();
        _group = found != nullptr ? found : node().add<engine::CanvasGroup>();
    }
    return *_group;
}

void TournamentSubPanel::awake() {
    group();
}

void TournamentSubPanel::setVisible(bool visible) {
    // Records the wanted state. setAlpha leaves it alone, so during a fade visible() can differ
    // from what the transparency suggests.
    _visible = visible;
    engine::CanvasGroup& g = group();
    g.setAlpha(visible ? 1.0f : 0.0f);
    g.setBlocksRaycasts(visible);
    g.setInteractable(visible);
}

float TournamentSubPanel::alpha() const {
    // Being const, this only looks for the group and does not add one; without a group the
    // sub-panel counts as opaque.
    const engine::CanvasGroup* g = _group ? _group.get() : node().get<engine::CanvasGroup>();
    return g != nullptr ? g->alpha() : 1.0f;
}

void TournamentSubPanel::setAlpha(float alpha) {
    group().setAlpha(alpha);
}

engine::Node* TournamentSubPanel::part(std::string_view relative) const {
    return node().find(relative);
}

engine::Text* TournamentSubPanel::textAt(std::string_view relative) const {
    engine::Node* n = part(relative);
    return n != nullptr ? n->getInChildren<engine::Text>() : nullptr;
}

void TournamentSubPanel::setPartText(std::string_view relative, const std::string& text) const {
    if (engine::Text* t = textAt(relative)) {
        t->setText(text);
    } else {
        engine::logWarning("Unable to find text: {}/{}", node().path(), relative);
    }
}

void TournamentSubPanel::localizeText(std::string_view relative, std::string_view key) const {
    core::Localization* loc = core::Localization::Instance();
    engine::Text* t = textAt(relative);
    if (loc != nullptr && t != nullptr) loc->localizeText(*t, key, true);
}

void TournamentSubPanel::localizeButton(std::string_view relative, std::string_view key) const {
    engine::Node* button = part(relative);
    // The label is the child named "Text" itself, unlike textAt, which accepts a text further
    // down.
    engine::Node* label = button != nullptr ? button->find("Text") : nullptr;
    engine::Text* t = label != nullptr ? label->get<engine::Text>() : nullptr;
    core::Localization* loc = core::Localization::Instance();
    if (loc != nullptr && t != nullptr) loc->localizeText(*t, key, true);
}

void TournamentSubPanel::setImageOn(std::string_view relative, bool on) const {
    engine::Node* n = part(relative);
    auto* image = n != nullptr ? n->get<engine::Image>() : nullptr;
    if (image == nullptr) return;
    // Switching off disables just the image: the object stays active, and so do its children.
    image->setEnabled(on);
    // The edition's twins wait inactive in the templates.
    if (on) n->setActive(true);
}

void TournamentSubPanel::tint(std::string_view relative, engine::Color color) const {
    ui::popup_style::tint(node(), relative, color);
}

void TournamentSubPanel::bookText(std::string_view relative, float larger, bool editionFont) const {
    ui::popup_style::quillmoorText(node(), relative, larger, editionFont);
}

void TournamentSubPanel::spin(engine::Node* spinner, bool on) {
    if (spinner == nullptr) return;
    engine::Tweens& tweens = engine::Tweens::of(*spinner);
    // Ends the earlier turn before a new one, so repeated starts do not stack. It ends every tween
    // on the spinner, not just the rotation, and leaves the angle where it stopped.
    tweens.killAll(*spinner);
    if (!on) return;
    // One full turn takes 360 / 240 = 1.5 seconds. Linear easing avoids a slowdown at each lap,
    // and incremental loops continue from the reached angle instead of jumping back.
    tweens.rotate(*spinner, spinner->rect().rotation() - 360, 360 / kSpinDegreesPerSecond)
        .ease(engine::Ease::Linear)
        .loops(-1, engine::Loop::Incremental);
}

bool TournamentSubPanel::phone() {
    core::Platform* platform = core::Platform::Detected();
    // An undetected platform is treated as not a phone.
    return platform != nullptr && platform->IsMobile();
}

}  // namespace tournaments
