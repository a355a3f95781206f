#pragma once
// The shop: a full screen that slides in from the right over the screen the player is on and
// lists the configuration's packs and VIP subscriptions. One shop at a time.
//
// The panel (made from the template it is given, "templates/shop/shop.xml") holds a ShopScript,
// which loads the cell, delimiter and VIP card templates itself. The header shows the player's
// bonus rolls and chips, the running promotion's countdown and a line about ads or the VIP
// bonus; below it the list of the tab: on phones a scrolling column with a delimiter before
// each kind of pack, on tablets a grid. The Quillmoor edition uses the panel's "ContainerQM",
// the others its "Container"; each has two tabs, the packs and the VIP subscriptions (on Google
// Play the Quillmoor edition hides them).
//
// A tap on a cell or VIP card buys at once (shop::Buy), then the grant step adds the goods
// (shop::GrantGoods) and refreshes the shop's counters and its ads line. The close button and
// the back key close the shop once, whatever mix asks for it (ui::SlideInScreen); the opener's
// callback runs as the slide-out begins. Main thread only.

#include <functional>
#include <string>

#include "core/date_time_nullable.h"
#include "engine/component.h"
#include "engine/content.h"
#include "engine/event.h"
#include "engine/json.h"
#include "engine/object.h"
#include "shop/purchase.h"

namespace engine {
class ContentRegistry;
class Node;
class Text;
class Toggle;
}  // namespace engine

namespace shop {

class ShopScript : public engine::Component {
public:
    using ShopCloseDelegate = std::function<void()>;

    static constexpr const char* kPanelName = "Shop";
    static constexpr const char* kItemTemplate = "templates/shop/shop_item.xml";
    static constexpr const char* kItemPromo1Template = "templates/shop/shop_item_promo1.xml";
    static constexpr const char* kItemPromo3Template = "templates/shop/shop_item_promo3.xml";
    static constexpr const char* kDelimTemplate = "templates/shop/shop_delim.xml";
    static constexpr const char* kVipTemplate = "templates/shop/shop_vip_card.xml";

    // Opens the shop from `shopTemplate` on `tab` ("vip", else the packs) over `toHide`, which
    // slides out to the left; `callback` runs when the shop starts closing. `hideGamesList` is
    // ignored. Nothing while a shop is open.
    static void Show(const engine::Template& shopTemplate, const std::string& tab,
                     engine::Node* toHide, bool hideGamesList, ShopCloseDelegate callback);
    // Whether a shop is open (also while it slides out).
    static bool IsOpen();
    // The open shop's panel, or nullptr.
    static engine::Node* Panel();
    // The shop is made from its template alone: answers false at once and never calls back.
    static bool loadShop(const std::function<void(bool)>& callback);

    // Rebuilds the header texts and the list for `tab`.
    void ShowTab(const std::string& tab);
    // The tab buttons' handler: the click, then ShowTab.
    void OnTabClick(const std::string& tab);
    // The developers' spot in the upper right corner: a test interstitial at placement "cheat",
    // unless the player is free from ads; the ads controller's own rules still apply.
    void UpperRightClick();
    // A buy tap on the cell or card of item `id`; an id the configuration lacks does nothing.
    void ItemClick(const std::string& id);
    // The header counters, written and laid out.
    void UpdateTopCounters();
    // The grant steps: the packs and VIP subscriptions, and the legacy crystals.
    void GrantItem(const engine::Json& item, const BuyItemInfo& info);
    void GrantCrystals(const engine::Json& item);

    // Raised after every grant, and after a crystals grant.
    engine::Event<> OnPowerUpsChange;
    engine::Event<> OnCrystalsChange;

    // The cells, delimiters and VIP card; the "_QM" ones are the Quillmoor edition's.
    engine::Template shopItemTemplate;
    engine::Template shopItemPromo1Template;
    engine::Template shopItemPromo3Template;
    engine::Template delimTemplate;
    engine::Template shopItemTemplate_QM;
    engine::Template shopItemPromo1Template_QM;
    engine::Template shopItemPromo3Template_QM;
    engine::Template delimTemplate_QM;
    engine::Template vipTemplate_QM;

    // "/Container", or "/ContainerQM" in the Quillmoor edition.
    std::string itemsContainerName = "/Container";
    // The filled height of the phone's list; -1 before the first fill.
    float lastItemsSize = -1;

    // Its component and the tab and cell handlers.
    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return "ShopScript"; }

private:
    engine::Node* container() const;
    engine::Node* menu() const;
    void loadTemplates();
    void restyle();
    void AlignTopCounters();
    void UpdateTimerString();
    void UpdateTabButtons(const std::string& tab);
    // The list's parent: the phone's column or the tablet's grid, else the panel's own.
    engine::Node* listParent() const;
    // Places the header lines and the list by the lines that show.
    void placeHeader(engine::Node* list);
    // Quillmoor's phone header without the tabs (Google Play): the parchment fits its lines.
    void placeQuillmoorHeader();
    // The line under the header tells the purchase bonus of the VIP item.
    void showVipLine(const engine::Json& vipItem);
    void fitListHeight();
    // One record of the list: its delimiter (phones), its cell or card, its place.
    void addItem(engine::Node& list, const engine::Json& item, const std::string& listName,
                 float& y, int& k, std::string& previousGood);
    void fillCell(engine::Node& cell, const engine::Json& item, const std::string& listName, int k);

    float _topMenuWidth = 0;
    core::DateTimeNullable _lastTimer;
    engine::Handle<engine::Node> _promo1Text;
    engine::Handle<engine::Node> _adsText;
    // The tabs of the active container.
    engine::Handle<engine::Toggle> _brButton;
    engine::Handle<engine::Toggle> _vipButton;
    // The pay groups as they were at the tap, for the purchase event of the grant.
    PayGroups _payGroups;
    bool _started = false;
};

}  // namespace shop
