// One row of the season rewards: the level and its free and pass reward cells.

#include <string>

#include "core/config.h"
#include "core/utils_scene.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "shop/season_rewards.h"

namespace shop {

namespace U = core::QX::Utils;

namespace {

constexpr float kPulseSeconds = 1.2f;
constexpr float kLockFadeSeconds = 0.5f;
constexpr float kDisabledTextAlpha = 0.45f;

// A part the row lacks counts as not shown, and only the node's own active flag is read, so a
// hidden parent does not change the answer.
bool shown(const engine::Handle<engine::Node>& node) {
    return node && node->activeSelf();
}

}  // namespace

void SeasonRewardItemScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<SeasonRewardItemScript>();
}

void SeasonRewardItemScript::awake() {
    findParts();
}

// Runs from awake and again at the head of the setters, so a setter may be called before awake has
// run. The flag is set before the search, so the tree is searched once even when parts are
// missing.
void SeasonRewardItemScript::findParts() {
    if (_found) return;
    _found = true;
    engine::Node& root = node();
    engine::Node* levelNode = root.find("Level");
    _level = levelNode ? levelNode->getInChildren<engine::Text>() : nullptr;
    _levelBkgNormal = root.find("Level Bkg Normal");
    _levelBkgHighlight = root.find("Level Bkg Highlight");
    _noLevel = root.find("No Level");
    for (bool isPass : {false, true}) {
        Cell& c = cell(isPass);
        c.root = root.find(isPass ? "Pass Reward" : "Free Reward");
        engine::Node* r = c.root.get();
        if (r == nullptr) continue;
        c.lockedIcon = r->find("Locked Icon");
        c.receivedIcon = r->find("Received Icon");
        c.highlight = r->find("Highlight");
        c.br = r->find("Br");
        c.chips = r->find("Chips");
        engine::Node* amount = r->find("Amount");
        c.amount = amount ? amount->getInChildren<engine::Text>() : nullptr;
    }
    // Up to eight nodes can carry twins: the two level backgrounds, and "Bkg", "Br" and "Chips" in
    // each of the two cells. Nodes that were not found stay in the list as null and are skipped
    // below.
    std::vector<engine::Node*> twins = {_levelBkgNormal.get(), _levelBkgHighlight.get()};
    for (bool isPass : {false, true}) {
        engine::Node* r = cell(isPass).root.get();
        if (r == nullptr) continue;
        for (const char* part : {"Bkg", "Br", "Chips"}) twins.push_back(r->find(part));
    }
    for (engine::Node* twin : twins) {
        if (twin == nullptr) continue;
        // The two lists are filled independently, so a node with only one of the twins is allowed.
        // Index i in one list need not match index i in the other.
        if (engine::Node* n = twin->find("Normal")) _normal.emplace_back(n);
        if (engine::Node* n = twin->find("Locked")) _locked.emplace_back(n);
    }
}

// Uses the handles as they are, without calling findParts, so it relies on awake or a setter
// having found the parts.
void SeasonRewardItemScript::start() {
    if (core::Config::ReskinVersion() != core::ReskinVersion::Green) return;
    if (engine::Node* n = _noLevel.get())
        if (auto* image = n->getInChildren<engine::Image>())
            image->setColor(core::Config::CommonTextColor);
    if (engine::Text* t = _level.get()) t->setColor(core::Config::CommonTextColor);
    for (bool isPass : {false, true})
        if (engine::Text* t = cell(isPass).amount.get()) t->setColor(core::Config::CommonTextColor);
}

// The row does not judge the tap; its subscriber decides whether the cell can be claimed.
void SeasonRewardItemScript::RewardClick(const std::string& type) {
    OnRewardClick(*this, type);
}

void SeasonRewardItemScript::SetLevel(int lvl) {
    findParts();
    level = lvl;
    if (engine::Text* t = _level.get()) {
        t->setText(std::to_string(lvl));
        U::setActive(&t->node(), lvl != 0);
    }
    // Level 10 is highlighted and level 7 is not. Level 0 also passes the test, so it has the
    // highlighted background together with the "No Level" mark and a hidden number.
    bool highlighted = lvl % 5 == 0;
    U::setActive(_levelBkgHighlight.get(), highlighted);
    U::setActive(_levelBkgNormal.get(), !highlighted);
    U::setActive(_noLevel.get(), lvl == 0);
}

void SeasonRewardItemScript::SetLocked(bool isPass, bool isLocked) {
    findParts();
    engine::Node* icon = cell(isPass).lockedIcon.get();
    // Cleared before the early return and before the fade is stopped, so from here on IsLocked
    // goes by the icon alone.
    cell(isPass).unlocking = false;
    if (icon == nullptr) return;
    // A lock that was fading out comes back whole.
    engine::Tweens::of(*icon).killAll(*icon);
    U::SetAlpha(icon, 1);
    U::setActive(icon, isLocked);
}

void SeasonRewardItemScript::SetReceived(bool isPass, bool isReceived) {
    findParts();
    U::setActive(cell(isPass).receivedIcon.get(), isReceived);
}

void SeasonRewardItemScript::SetHighlighted(bool isPass, bool isHighlighted) {
    findParts();
    engine::Node* highlight = cell(isPass).highlight.get();
    if (highlight == nullptr) return;
    engine::Tweens& tweens = engine::Tweens::of(*highlight);
    // A pulse may already be running. Stopping it first keeps repeated calls from stacking tweens,
    // and the alpha is then restored because the pulse can stop at any point of its fade.
    tweens.killAll(*highlight);
    U::SetAlpha(highlight, 1);
    U::setActive(highlight, isHighlighted);
    if (!isHighlighted) return;
    if (auto* image = highlight->get<engine::Image>())
        tweens.fade(*image, 0, kPulseSeconds)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::Loop::Yoyo);
}

void SeasonRewardItemScript::SetRewardType(bool isPass, const std::string& type) {
    findParts();
    // The type must match exactly; any other text hides both icons.
    U::setActive(cell(isPass).br.get(), type == "br");
    U::setActive(cell(isPass).chips.get(), type == "chips");
}

void SeasonRewardItemScript::SetAmount(bool isPass, long long amount) {
    findParts();
    if (engine::Text* t = cell(isPass).amount.get()) t->setText(std::to_string(amount));
}

// The disabled state is not kept in a field: IsDisabled reads it back from the twins switched
// here.
void SeasonRewardItemScript::SetDisabled(bool isDisabled) {
    findParts();
    for (auto& n : _normal) U::setActive(n.get(), !isDisabled);
    for (auto& n : _locked) U::setActive(n.get(), isDisabled);
    // The texts fade with the row.
    const float alpha = isDisabled ? kDisabledTextAlpha : 1;
    if (engine::Text* t = _level.get()) t->setFadeAlpha(alpha);
    for (bool isPass : {false, true})
        if (engine::Text* t = cell(isPass).amount.get()) t->setFadeAlpha(alpha);
}

void SeasonRewardItemScript::LockedFadeOut(bool isPass) {
    findParts();
    engine::Node* icon = cell(isPass).lockedIcon.get();
    if (icon == nullptr || !icon->activeSelf()) return;
    // Set at once, so IsLocked already answers false while the icon is still visible and fading,
    // and a tap in that half second is not turned away as locked.
    cell(isPass).unlocking = true;
    engine::Tweens& tweens = engine::Tweens::of(*icon);
    tweens.killAll(*icon);
    tweens.sequence(*icon)
        .append(tweens.fadeTree(*icon, 0, kLockFadeSeconds))
        .appendCallback([self = engine::Handle<SeasonRewardItemScript>(this), isPass] {
            // The row can be destroyed during the fade, for instance when the list is rebuilt,
            // hence the handle instead of a bare pointer.
            if (!self) return;
            Cell& c = self->cell(isPass);
            c.unlocking = false;
            if (engine::Node* n = c.lockedIcon.get()) {
                // Hidden first and made opaque second, so the icon does not flash back and is
                // whole the next time it is shown.
                U::setActive(n, false);
                U::SetAlpha(n, 1);
            }
        });
}

bool SeasonRewardItemScript::IsLocked(bool isPass) const {
    return shown(cell(isPass).lockedIcon) && !cell(isPass).unlocking;
}

bool SeasonRewardItemScript::IsDisabled() const {
    // The free cell's background tells, as every "Locked" twin follows it.
    if (engine::Node* r = _free.root.get())
        if (engine::Node* locked = r->find("Bkg/Locked")) return locked->activeSelf();
    // Without a free cell or its "Locked" background the row counts as enabled.
    return false;
}

// The icon is the row's only record of a received reward, so hiding it by other means would make
// the reward look unclaimed.
bool SeasonRewardItemScript::IsReceived(bool isPass) const {
    return shown(cell(isPass).receivedIcon);
}

bool SeasonRewardItemScript::IsHighlighted(bool isPass) const {
    return shown(cell(isPass).highlight);
}

}  // namespace shop
