/*
 * Switches the roll button's parts between its plain, bonus and rolling looks. awake collects the
 * child objects and starts with the bonus and spinner parts hidden; the setters then work on the
 * same handles and skip a part that does not exist. setBonusRoll stores the flag that setCount
 * reads, so the two have an order: look first, count second.
 */
#include "match/roll_button.h"

#include "core/config.h"
#include "core/platform.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/selectable.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "match/board_parts.h"
#include "match/game_field.h"

namespace match {

void RollButton::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<RollButton>();
}

void RollButton::awake() {
    engine::Node& self = node();
    _button = self.get<engine::Button>();
    _countText = self.find("Count");
    if (_countText) _count = _countText->getInChildren<engine::Text>();
    _rollTitle = self.find("Roll Title");
    _bonusTitle = self.find("Bonus Title");
    _rollProgressIndicator = self.find("Roll Progress Indicator");
    if (engine::Node* highlight = engine::findDescendant(self, "Bonus Highlight"))
        _bonusRollHighlight = highlight->get<engine::Image>();

    if (_bonusTitle) {
        // The text is switched on while its object is hidden, so that setBonusRoll only has to
        // activate the object to show the caption.
        if (auto* text = _bonusTitle->getInChildren<engine::Text>()) text->setEnabled(true);
        _bonusTitle->setActive(false);
    }
    if (_bonusRollHighlight) {
        _bonusRollHighlight->setEnabled(false);
        _bonusRollHighlight->setFadeAlpha(1);
    }
    if (_rollProgressIndicator) {
        _rollProgressIndicator->setActive(false);
        engine::Tweens& tweens = engine::Tweens::of(*_rollProgressIndicator);
        _spin = tweens.rotate(*_rollProgressIndicator, 360, 360)
                    .speedBased()
                    .ease(engine::Ease::Linear)
                    .loops(-1)
                    .unscaled();
        // The turn loops for ever, so one tween is made here and kept; it waits until
        // UpdateProgressIndicator plays it.
        _spin.pause();
    }
    Reskin();
}

bool RollButton::interactable() const {
    return _button && _button->interactable();
}

void RollButton::setInteractable(bool on) {
    if (_button) _button->setInteractable(on);
}

void RollButton::setBonusRoll(bool on) {
    _bonusRoll = on;
    if (_bonusRollHighlight) _bonusRollHighlight->setEnabled(on);
    core::QX::Utils::setActive(_bonusTitle.get(), on);
    core::QX::Utils::setActive(_rollTitle.get(), !on);
}

void RollButton::setCount(int value) {
    if (_count) {
        _count->setText(value >= 1000 ? "999+" : std::to_string(value));
        core::Platform* platform = core::Platform::Detected();
        // An undetected platform counts as a phone, so the fixed sizes apply.
        const bool phone = platform == nullptr || platform->IsMobile();
        const float scale = platform == nullptr ? 1 : platform->screenScale;
        // Phones take fixed sizes; tablets scale theirs with the screen, in whole units.
        auto size = [&](float onPhone, float onTablet) {
            return phone ? onPhone : static_cast<float>(static_cast<int>(onTablet * scale));
        };
        // Longer numbers get a smaller font. At a tablet scale of 1.3, 7 is written at 31 (24 *
        // 1.3 = 31.2, cut), 250 at 28 and "999+" at 23; a phone uses 42, 33 and 28.
        _count->setFontSize(value < 100    ? size(42, 24)
                            : value < 1000 ? size(33, 22)
                                           : size(28, 18));
    }
    // Puts the highlight out when no bonus rolls are left, though the bonus caption stays.
    // setBonusRoll(true) lights it again whatever the count, so the count has to be written after
    // it.
    if (_bonusRoll && value <= 0 && _bonusRollHighlight) _bonusRollHighlight->setEnabled(false);
}

void RollButton::UpdateProgressIndicator(bool showProgress) {
    core::QX::Utils::setActive(_rollProgressIndicator.get(), showProgress);
    core::QX::Utils::setActive(_countText.get(), !showProgress);
    if (showProgress)
        _spin.play();
    else
        _spin.pause();
}

void RollButton::Reskin() {
    if (core::Config::ReskinVersion() == core::ReskinVersion::Blue) return;
    if (_count) _count->setColor(core::Config::RollButtonCounterColor);
    // Either title may be absent, and each is checked in turn. The colour applies outside the Blue
    // edition; the font changes in Quillmoor alone, and only if a GameField exists that names one.
    for (engine::Node* title : {_rollTitle.get(), _bonusTitle.get()}) {
        engine::Text* text = title == nullptr ? nullptr : title->getInChildren<engine::Text>();
        if (text == nullptr) continue;
        text->setColor(core::Config::RollButtonTextColor);
        if (!isQuillmoor()) continue;
        if (GameField* field = GameField::getInstance();
            field != nullptr && !field->BriselFont.empty())
            text->setFont(field->BriselFont);
    }
}

}  // namespace match
