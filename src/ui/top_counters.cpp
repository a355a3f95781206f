/*
 * Looks the counter objects up once, in the constructor, then writes, measures and moves them
 * through the kept pointers, so the menu's objects must outlive this one. A missing object or text
 * counts as width 0. Widths follow the texts' present content, so write() belongs before
 * fitsPhoneSlots(), width() and place().
 */
#include "ui/top_counters.h"

#include <algorithm>

#include "core/config.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "engine/node.h"
#include "engine/text.h"

namespace ui {

namespace {

float widthOf(const engine::Node* node) {
    return node == nullptr ? 0 : node->rect().size().x;
}

engine::Text* textIn(engine::Node* node) {
    return node == nullptr ? nullptr : node->getInChildren<engine::Text>();
}

float preferredWidthOf(engine::Node* node) {
    engine::Text* text = textIn(node);
    return text == nullptr ? 0 : text->preferredWidth();
}

float parentWidth(const engine::Node& node) {
    return node.parent() == nullptr ? 0 : node.parent()->rect().size().x;
}

}  // namespace

TopCounters::TopCounters(engine::Node& menu)
    : brIcon_(menu.find("Br Icon")), brAmount_(menu.find("Br Amount")) {
    if (core::Config::IsChipsEnabled()) {
        chIcon_ = menu.find("Ch Icon");
        chAmount_ = menu.find("Ch Amount");
    }
}

void TopCounters::write() const {
    const core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return;
    if (engine::Text* br = textIn(brAmount_))
        br->setText(
            core::QX::Utils::GetNumberString(profile->CountPowerUp("bonus_roll"), true, 99999));
    if (engine::Text* ch = textIn(chAmount_))
        ch->setText("$ " + core::QX::Utils::GetNumberString(profile->chips, true, 99999));
}

bool TopCounters::fitsPhoneSlots() const {
    // Without chips chAmount_ is null and measures 0, so the bonus rolls alone decide.
    return preferredWidthOf(brAmount_) <= kPhoneSlot &&
           preferredWidthOf(chAmount_) <= kPhoneChipsFit;
}

float TopCounters::width(float slot) const {
    // The -5 and +5 of place() cancel out, so this matches the row's real end: icons of 40, slot
    // 105 and a chips amount of 60 give 40 + 105 + 40 + 60 = 245.
    return widthOf(brIcon_) + std::max(slot, preferredWidthOf(brAmount_) + 10) + widthOf(chIcon_) +
           preferredWidthOf(chAmount_);
}

void TopCounters::place(float left, float slot) const {
    if (brIcon_ == nullptr || brAmount_ == nullptr) return;
    placeLeft(*brIcon_, left);
    placeLeft(*brAmount_, leftOf(*brIcon_) + widthOf(brIcon_) - 5);
    if (chIcon_ == nullptr || chAmount_ == nullptr) return;
    placeLeft(*chIcon_, leftOf(*brAmount_) + std::max(slot, preferredWidthOf(brAmount_) + 10));
    placeLeft(*chAmount_, leftOf(*chIcon_) + widthOf(chIcon_) + 5);
}

void TopCounters::alignRightOrCentred(float menuWidth) const {
    if (menuWidth <= 0) return;
    const float row = width(kPhoneSlot);
    // In a menu of 700 a row of 500 starts at 180 and ends at 680; without chips it starts at 100.
    place(chIcon_ != nullptr ? menuWidth - row - 20 : (menuWidth - row) / 2, kPhoneSlot);
}

float TopCounters::leftOf(const engine::Node& node) {
    const engine::RectTransform& r = node.rect();
    return r.anchorMin().x * parentWidth(node) + r.anchoredPosition().x - r.pivot().x * r.size().x;
}

void TopCounters::placeLeft(engine::Node& node, float left) {
    engine::RectTransform& r = node.rect();
    // Solves leftOf() for the anchored x: parent 400 wide, anchor and pivot 0.5, own width 40,
    // left 190 give 190 - 200 + 20 = 10.
    r.setX(left - r.anchorMin().x * parentWidth(node) + r.pivot().x * r.size().x);
}

}  // namespace ui
