/*
 * Turns taps on a shop cell into an event that carries the cell's object name, and fades a tab
 * button's label as the tab goes on or off. A tap on the cell itself and the template's handler
 * both end in Click, so the sound and the event stay paired. The tab finds its label in awake;
 * without a label, setIsOn still stores the state and raises the event, just with no fade.
 */
#include "shop/shop_item.h"

#include "engine/button.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "ui/sound_manager.h"

namespace shop {

// --- ShopItemScript

void ShopItemScript::Click() {
    ui::Snd::click();
    OnClick(node().name());
}

void ShopItemScript::onPointerClick(engine::PointerEvent& /*e*/) {
    Click();
}

engine::Button* ShopItemScript::childButton() const {
    // Looks at direct children only, in order; with no button among them the hover events go
    // nowhere.
    for (std::size_t i = 0; i < node().childCount(); ++i)
        if (auto* button = node().child(i)->get<engine::Button>()) return button;
    return nullptr;
}

void ShopItemScript::onPointerEnter(engine::PointerEvent& e) {
    if (engine::Button* button = childButton()) button->onPointerEnter(e);
}

void ShopItemScript::onPointerExit(engine::PointerEvent& e) {
    if (engine::Button* button = childButton()) button->onPointerExit(e);
}

void ShopItemScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("ShopItemScript",
                       [](engine::Node& node, engine::Attributes&) { node.add<ShopItemScript>(); });
    registry.handler("ShopItem.Click", [](engine::Node& source, const std::string&) {
        if (auto* cell = source.getInParents<ShopItemScript>()) cell->Click();
    });
}

// --- ShopTabButtonScript

void ShopTabButtonScript::awake() {
    engine::Node* label = node().find("Background/Label");
    _label = label != nullptr ? label->get<engine::Text>() : nullptr;
}

void ShopTabButtonScript::setIsOn(bool on) {
    _isOn = on;
    if (engine::Text* label = _label.get()) {
        engine::Tweens& tweens = engine::Tweens::of(*this);
        tweens.color(*label, on ? highlightColor : normalColor, 0.1f);
    }
    // The old state is not compared, so setting a tab on twice raises TurnOn twice; setting it off
    // raises nothing.
    if (on) TurnOn(node().name());
}

void ShopTabButtonScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("ShopTabButtonScript", [](engine::Node& node, engine::Attributes& a) {
        auto* tab = node.add<ShopTabButtonScript>();
        tab->highlightColor = a.color("highlightColor", tab->highlightColor);
        tab->normalColor = a.color("normalColor", tab->normalColor);
    });
}

}  // namespace shop
