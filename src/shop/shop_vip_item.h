#pragma once
// ShopVipItem: the card of one VIP subscription in the shop's "vip" list: the subscription's
// logo and title, the avatar frame it brings around the player's own picture, four bonus lines
// (winnings, purchases, and the daily bonus rolls and chips over 30 days with their daily hints)
// and the buy button with the price. A tap on the card or its button plays the click and raises
// OnClick with the card's object name, which the shop sets to the item id. Parts are looked up
// below the card by path. Main thread only.

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/json.h"

namespace engine {
class ContentRegistry;
class Button;
}  // namespace engine

namespace shop {

class ShopVipItem : public engine::Component, public engine::PointerHandler {
public:
    engine::Event<const std::string&> OnClick;

    // Fills the card from a shop item record; missing pictures keep the template's.
    void Init(const engine::Json& item);
    // The buy button's handler ("ShopVip.OnButtonClick"), and a click on the card.
    void OnButtonClick();

    void onPointerClick(engine::PointerEvent& e) override;
    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    const char* typeName() const override { return "ShopVipItem"; }

    static void registerContent(engine::ContentRegistry& registry);

    // The size the player's picture is asked for.
    static constexpr int kAvatarSize = 128;

private:
    engine::Button* childButton() const;

    std::string _path;
};

}  // namespace shop
