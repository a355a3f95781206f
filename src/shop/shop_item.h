#pragma once
// The shop's cell and tab button widgets.
//
// ShopItemScript: one pack cell. Its object is named by the item id; a click on the cell (or on
// its "Button", whose handler "ShopItem.Click" is bound in the template) plays the click and
// raises OnClick with that name. The pointer over the cell is passed to the child button, so
// it shows its hover look.
//
// ShopTabButtonScript: a tab button whose label ("Background/Label" below it) turns to
// `highlightColor` when it is on and `normalColor` when off, over 0.1 s; switching it on raises
// TurnOn with its object's name.
//
// Main thread only.

#include <string>

#include "core/config_palette.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/object.h"

namespace engine {
class ContentRegistry;
class Button;
class Text;
}  // namespace engine

namespace shop {

class ShopItemScript : public engine::Component, public engine::PointerHandler {
public:
    engine::Event<const std::string&> OnClick;

    // The click sound, then OnClick(own object name).
    void Click();

    void onPointerClick(engine::PointerEvent& e) override;
    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    const char* typeName() const override { return "ShopItemScript"; }

    // The component and the "ShopItem.Click" handler.
    static void registerContent(engine::ContentRegistry& registry);

private:
    engine::Button* childButton() const;
};

class ShopTabButtonScript : public engine::Component {
public:
    engine::Color highlightColor = core::rgba(30, 210, 255, 255);
    engine::Color normalColor = core::rgba(102, 93, 178, 255);
    engine::Event<const std::string&> TurnOn;

    bool isOn() const { return _isOn; }
    void setIsOn(bool on);

    void awake() override;
    const char* typeName() const override { return "ShopTabButtonScript"; }

    static void registerContent(engine::ContentRegistry& registry);

private:
    bool _isOn = false;
    engine::Handle<engine::Text> _label;
};

}  // namespace shop
