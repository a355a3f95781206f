#pragma once
// Two offer popups that present one shop item each.
//
// VipPromoPopup advertises a VIP subscription: its daily bonus rolls and chips over a month, its
// avatar frame around the player's own picture and its purchase bonus; SHOP closes it and opens
// the shop's VIP tab through the opener's "onShopButton". It is filled once, from the parameter
// "item"; the picture may arrive after it has closed.
//
// StarterPackPopup sells the shop item "starter_pack", a bundle of bonus rolls and chips, with
// the countdown of the "starter_pack" offer record. BUY grants it at once through the one grant
// step (the record goes when it ends on purchase), then the popup closes; LATER only closes it.
// Without the item it offers nothing to buy.
//
// Main thread only.

#include <memory>
#include <string>

#include "core/date_time_nullable.h"
#include "engine/component.h"
#include "engine/json.h"
#include "engine/object.h"
#include "shop/purchase.h"
#include "ui/ipopup.h"
#include "ui/popups.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
class Text;
class Texture;
}  // namespace engine

namespace shop {

class VipPromoPopup : public engine::Component, public ui::IPopup, public ui::IPopupInit {
public:
    // The bonuses are shown for this many days.
    static constexpr int kDays = 30;
    static constexpr int kAvatarSize = 128;

    // Fills the popup from "item" (a shop item) and keeps "onShopButton".
    void Init(ui::PopupParams& parameters) override;
    // Closes the popup, then runs the "onShopButton" callback when there is one.
    void OnShopClick();
    void OnPlayerAvatarLoaded(const std::string& url,
                              const std::shared_ptr<engine::Texture>& texture);

    // <VipPromoPopup/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    const char* typeName() const override { return "VipPromoPopup"; }

private:
    ui::Popups::CloseCallback _onShopCallback;
};

class StarterPackPopup : public engine::Component, public ui::IPopup, public ui::IPopupInit {
public:
    static constexpr const char* kItem = "starter_pack";

    // The time left of the "starter_pack" offer: empty without a record, else as promotion 2's
    // (23:59:59 from a day, minutes and seconds under an hour, 0:00:00 once over).
    static std::string GetTimeString();
    // The first shop item "starter_pack"; absent when there is none.
    static engine::Json Pack();

    // Sends "show_inapp"; the opener's "item" is not read.
    void Init(ui::PopupParams& parameters) override;
    // Buys the pack; without one nothing happens.
    void OnBuyClick();
    // The grant step: the bundle's bonus rolls and chips, the record gone when it ends on
    // purchase, then OnClose.
    void Grant(const engine::Json& item, const BuyItemInfo& info, const PayGroups& groups);
    void close() { OnClose(); }

    // <StarterPackPopup/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return "StarterPackPopup"; }

private:
    engine::Handle<engine::Text> _timerText;
    core::DateTimeNullable _lastTimeUpdate;  // none: the first frame refreshes
};

// Registers the two popups and their buttons' handlers.
void registerOfferPopupContent(engine::ContentRegistry& registry);

}  // namespace shop
