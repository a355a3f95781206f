#pragma once
// The three timed promotions of the game server, each an offer record of Profile.actions:
// "action1" (bonus-roll packs with more rolls), "action2" (one pack for less), "action3"
// (packs for less). Each class answers for the whole client whether its offer runs and how long,
// and is the behaviour of its popup.
//
// Promo1PopupScript and Promo3PopupScript list the bonus-roll packs of their shop tab that the
// player's pay group may buy, each cell with its icon, title, new and crossed-out old amount (1)
// or price (3) and a marker on the first, third and fifth; a countdown runs above them and a
// line tells that any purchase turns the ads off. Promo2PopupScript sells its one pack with the
// old and the new price. A tap on a pack (or BUY) grants it at once through the one grant step;
// the popup then closes. Every refresh reads the offer record anew, so a countdown follows the
// newest record and shows zeros once it is gone.
//
// Main thread only.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/date_time_nullable.h"
#include "engine/component.h"
#include "engine/content.h"
#include "engine/event.h"
#include "engine/json.h"
#include "engine/object.h"
#include "shop/purchase.h"
#include "ui/ipopup.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
class Text;
}  // namespace engine

namespace shop {

// What the two list popups share.
class PromoListPopup : public engine::Component, public ui::IPopup, public ui::IPopupInit {
public:
    // What tells the two list popups apart.
    struct Kind {
        const char* offer;           // the offer record and the funnel events' "p2"
        const char* tab;             // the shop tab listed
        const char* titleKey;        // "Title"
        const char* descriptionKey;  // "Description"
        bool byPrice;                // old and new price ("Old Price", "New Price") in place of
                                     // the old amount and the price ("Prev Count", "Text")
    };

    // The pack cell (a ShopItemScript), and the one of the Quillmoor edition (the first when
    // not given).
    engine::Template shopItemTemplate;
    engine::Template qmShopItemTemplate;

    // Sends "show_inapp".
    void Init(ui::PopupParams& parameters) override;
    // Buys the first shop item whose "id" is `name`; an unknown one does nothing.
    void ItemClick(const std::string& name);
    // The grant step: the goods, the ad-free option and its line hidden, then OnClose.
    void Grant(const engine::Json& item, const BuyItemInfo& info, const PayGroups& groups);
    void close() { OnClose(); }

    void start() override;
    void update(float dt) override;

protected:
    explicit PromoListPopup(const Kind& kind) : _kind(kind) {}
    static void readTemplates(PromoListPopup& popup, engine::Attributes& attributes);

private:
    void fillList();
    void fillCell(engine::Node& cell, const engine::Json& item, int k);
    void refresh();

    const Kind& _kind;
    engine::Handle<engine::Text> _timerText;
    core::DateTimeNullable _timer;  // restarted at every refresh
    engine::Handle<engine::Node> _adsText;
};

class Promo1PopupScript : public PromoListPopup {
public:
    static constexpr const char* kOffer = "action1";
    static const Kind kKind;
    static bool isActive();
    // "time_hms": 23:59:59 above a day, the time left below, 0:00:00 when over or absent.
    static std::string GetTimeString();

    Promo1PopupScript() : PromoListPopup(kKind) {}
    // <Promo1PopupScript item="..." qmItem="..."/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    const char* typeName() const override { return "Promo1PopupScript"; }
};

class Promo2PopupScript : public engine::Component, public ui::IPopup, public ui::IPopupInit {
public:
    static constexpr const char* kOffer = "action2";
    // The pack sold when there is no "action2" record.
    static constexpr const char* kDefaultItem = "action2_bonus_rolls_1";
    static bool isActive();
    // As Promo1's, from a whole day on 23:59:59, and minutes and seconds ("time_ms") under an
    // hour.
    static std::string GetTimeString();
    // The shop item named by the record's "shopItemId" (kDefaultItem without a record); absent
    // when no item matches.
    static engine::Json Pack();

    // Sends "show_inapp".
    void Init(ui::PopupParams& parameters) override;
    // Buys the pack; without one nothing happens.
    void OnBuyClick();
    // The grant step: bonus rolls only; the record goes when it ends on purchase; then OnClose.
    void Grant(const engine::Json& item, const BuyItemInfo& info, const PayGroups& groups);
    void close() { OnClose(); }

    // <Promo2PopupScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return "Promo2PopupScript"; }

private:
    void centrePrices();
    void refresh();

    engine::Handle<engine::Text> _timerText;
    core::DateTimeNullable _lastTimeUpdate;  // none: the first frame refreshes
};

class Promo3PopupScript : public PromoListPopup {
public:
    static constexpr const char* kOffer = "action3";
    static const Kind kKind;
    static bool isActive();
    static std::string GetTimeString();

    Promo3PopupScript() : PromoListPopup(kKind) {}
    // <Promo3PopupScript item="..." qmItem="..."/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    const char* typeName() const override { return "Promo3PopupScript"; }
};

// The pieces that the offer popups share.
namespace offer_ui {
// The text at or below `path` under `root`, or nullptr.
engine::Text* textAt(const engine::Node& root, std::string_view path);
void setTextAt(const engine::Node& root, std::string_view path, const std::string& text);
// Localises the text at `path` below the popup (upper case): text, font size, edition font.
void localizeText(const engine::Node& root, std::string_view path, std::string_view key);
// Localises the child "Text" of the button at `path` (upper case).
void localizeButton(const engine::Node& root, std::string_view path, std::string_view key);
bool isPhone();
bool isQuillmoor();
bool spriteExists(const std::string& name);
// The text with every line break made a space.
std::string oneLine(std::string text);
// In the Quillmoor edition, enlarges the font of each text found by its number of units.
void growFonts(const engine::Node& root,
               std::initializer_list<std::pair<const char*, float>> growth);
// Sets the y positions of the objects found, on a phone too short for the standard layout.
void optimizeLayout(const engine::Node& root,
                    std::initializer_list<std::pair<const char*, float>> positions);
}  // namespace offer_ui

// Registers the three popups, the starter pack and VIP offer popups and their
// handlers.
void registerPromoContent(engine::ContentRegistry& registry);

}  // namespace shop
