/*
 * Runs one shop panel from opening to purchase: it prepares the header and templates, keeps the
 * counters and the promotion's countdown current, and turns a tap on a pack into a grant. Show has
 * the panel created, which runs awake, and only then asks for a tab, so the templates and header
 * handles are ready by that time. The open panel is remembered in state kept by the app, which
 * Show, IsOpen and Panel share. A pack goes from ItemClick through Buy to GrantItem, which uses
 * the pay groups stored just before it.
 */
#include "shop/shop_screen.h"

#include <algorithm>
#include <chrono>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "services/ads_helper.h"
#include "shop/promo_popups.h"
#include "shop/shop_item.h"
#include "shop/shop_look.h"
#include "shop/shop_vip_item.h"
#include "ui/hub.h"
#include "ui/popups.h"
#include "ui/slide_in_screen.h"
#include "ui/sound_manager.h"
#include "ui/top_counters.h"

namespace shop {

namespace U = core::QX::Utils;
using core::Config;

namespace {

// The open shop of the run.
struct OpenShop {
    // Nothing here clears this handle: it stops giving a panel once the node is gone, and from
    // then on Show can open a shop again.
    engine::Handle<engine::Node> panel;
};

OpenShop* openShop() {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : &app->classState<OpenShop>();
}

// The tabs' labels in the edition: the one that is on, and the other.
struct TabColors {
    engine::Color on;
    engine::Color off;
};

TabColors tabColors() {
    if (look::quillmoor()) return {core::rgba(255, 255, 255, 255), core::rgba(188, 142, 88, 255)};
    // The label that is off stays quiet but readable on the panel's ground.
    if (look::green()) return {Config::LightYellowColor, core::rgba(154, 216, 171, 255)};
    return {core::rgba(30, 210, 255, 255), core::rgba(170, 163, 224, 255)};
}

}  // namespace

// --- Opening and closing.

void ShopScript::Show(const engine::Template& shopTemplate, const std::string& tab,
                      engine::Node* toHide, bool /*hideGamesList*/, ShopCloseDelegate callback) {
    OpenShop* open = openShop();
    // Tested before the event is tracked, so a call refused because a shop is open is not counted
    // as a showing.
    if (open == nullptr || open->panel) return;
    TrackInappEvent("show_inapp", "shop");
    // The slide-in makes the panel (its creation step runs), stretches it, slides both and
    // binds the close button and the back key; the callback runs as the close begins.
    engine::Node* panel = ui::SlideInScreen::Show(shopTemplate, toHide, {kPanelName, true, true},
                                                  std::move(callback));
    if (panel == nullptr) return;
    open->panel = panel;
    if (ui::Hub* hub = ui::Hub::current()) {
        engine::RectTransform& r = panel->rect();
        // Lowers the top edge by the safe area: a safeTop of 40 gives an upper offset of -40,
        // while x is kept. It has to follow the slide-in's Show, which stretches the panel and
        // would otherwise have the last word on its offsets.
        r.setOffsetMax({r.offsetMax().x, -hub->safeTop()});
    }
    if (auto* self = panel->get<ShopScript>())
        self->ShowTab(tab);
    else
        engine::logError("ShopScript.Show: the template {} has no ShopScript", shopTemplate.file());
}

bool ShopScript::IsOpen() {
    return Panel() != nullptr;
}

engine::Node* ShopScript::Panel() {
    OpenShop* open = openShop();
    return open == nullptr ? nullptr : open->panel.get();
}

bool ShopScript::loadShop(const std::function<void(bool)>& /*callback*/) {
    return false;
}

// --- Creation.

engine::Node* ShopScript::container() const {
    // Drops the leading slash, as the lookup starts at the panel: "/ContainerQM" is searched as
    // "ContainerQM". The name must never be empty, or substr throws.
    return node().find(itemsContainerName.substr(1));
}

engine::Node* ShopScript::menu() const {
    return node().find("Menu Section");
}

void ShopScript::loadTemplates() {
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    engine::Content& content = app->content();
    shopItemTemplate = content.templ(kItemTemplate);
    shopItemPromo1Template = content.templ(kItemPromo1Template);
    shopItemPromo3Template = content.templ(kItemPromo3Template);
    delimTemplate = content.templ(kDelimTemplate);
    // One file serves every edition: its edition attributes give the Quillmoor look.
    shopItemTemplate_QM = shopItemTemplate;
    shopItemPromo1Template_QM = shopItemPromo1Template;
    shopItemPromo3Template_QM = shopItemPromo3Template;
    delimTemplate_QM = delimTemplate;
    vipTemplate_QM = content.templ(kVipTemplate);
}

void ShopScript::awake() {
    loadTemplates();
    engine::Node& panel = node();
    const bool qm = look::quillmoor();
    // Must be set before container() is called below, because that lookup reads this name.
    itemsContainerName = qm ? "/ContainerQM" : "/Container";
    U::setActive(panel.find("Container"), !qm);
    U::setActive(panel.find("ContainerQM"), qm);
    engine::Node* box = container();
    if (box == nullptr) {
        engine::logError("ShopScript: no {} in the panel", itemsContainerName);
        return;
    }

    const core::Platform* platform = core::Platform::Detected();
    const bool phone = look::phone();
    if (qm && platform != nullptr && platform->platform == "gp") {
        // Google Play sells no VIP: no tabs, and the phone's header moves up in their place
        // (placeHeader sets it by the lines that show).
        U::setActive(box->find("Tabs"), false);
    }

    // On phones outside Quillmoor the two header lines sit inside "TopGroup", so the path is
    // "TopGroup/Promo1 Timer"; in the other layouts they lie directly in the container.
    const std::string header = phone && !qm ? "TopGroup/" : "";
    _promo1Text = box->find(header + "Promo1 Timer");
    _adsText = box->find(header + "No Ads Info");
    U::setActive(_promo1Text.get(), false);
    engine::Node* br = box->find("Tabs/BR Tab");
    engine::Node* vip = box->find("Tabs/VIP Tab");
    // A tab missing from the template leaves its handle empty, which UpdateTabButtons allows for.
    _brButton = br != nullptr ? br->get<engine::Toggle>() : nullptr;
    _vipButton = vip != nullptr ? vip->get<engine::Toggle>() : nullptr;

    if (core::Localization* loc = core::Localization::Instance()) {
        loc->localizeButton(panel.path() + "/Menu Section/Close Button", "button_back", true);
        if (engine::Text* ads = look::textIn(_adsText.get()))
            ads->setText(look::joinLines(core::Loc::str("shop_noads")));
        // Upper case like the other titles; Quillmoor keeps the case (its labels are meant so).
        look::setTextAt(*box, "Tabs/BR Tab/Label", core::Loc::str("shop_vip_tab_br", !qm));
        look::setTextAt(*box, "Tabs/VIP Tab/Label", core::Loc::str("shop_vip_tab", !qm));
    }

    // Without chips, in every edition, the chips counter goes.
    if (!Config::IsChipsEnabled()) {
        U::setActive(panel.find("Menu Section/Ch Icon"), false);
        U::setActive(panel.find("Menu Section/Ch Amount"), false);
    }
    // Comes after the lookups, since it colours the promotion and ads lines through the handles
    // stored above.
    restyle();
}

void ShopScript::restyle() {
    // Other editions keep the colours of the template.
    if (!look::green() && !look::quillmoor()) return;
    const bool qm = look::quillmoor();
    engine::Node& panel = node();
    // The empty path means the panel's own image.
    look::tintImage(panel, "", Config::BkgColorGreen);
    look::tintImage(panel, "Menu Section", Config::MenuBkgColor);
    look::imageOff(panel, "Menu Section/Purple Thing");
    look::tintImage(panel, "Menu Section/Close Button/Icon", Config::TopMenuIcoColor);
    look::tintText(panel, "Menu Section/Close Button/Text", Config::TopMenuTextColor);
    look::tintText(panel, "Menu Section/Br Amount", Config::TopMenuBrAndChipsColor);
    look::tintText(panel, "Menu Section/Ch Amount", Config::TopMenuBrAndChipsColor);
    look::tintImage(panel, "Info Background", Config::BkgColorGreen);
    engine::Text* promo = look::textIn(_promo1Text.get());
    engine::Text* ads = look::textIn(_adsText.get());
    if (promo != nullptr) promo->setColor(qm ? core::rgba(223, 14, 0, 255) : Config::YellowColor);
    if (ads != nullptr) ads->setColor(qm ? core::rgba(122, 30, 0, 255) : Config::BrightGreenColor);
    // What follows is Quillmoor's alone: its close icon, its font on the counters and, on tablets,
    // its background and book.
    if (!qm) return;
    U::setActive(panel.find("Menu Section/Close Button/Icon"), false);
    U::setActive(panel.find("Menu Section/Close Button/QM Icon"), true);
    look::editionFont(panel, "Menu Section/Br Amount");
    look::editionFont(panel, "Menu Section/Ch Amount");
    if (!look::phone()) {
        look::imageOff(panel, "Background/Center");
        U::setActive(panel.find("Background/Center"), false);
        U::setActive(panel.find("Background/QM Center"), true);
        U::setActive(panel.find("Book Image"), true);
    }
}

void ShopScript::start() {
    _started = true;
    UpdateTopCounters();
    fitListHeight();
}

void ShopScript::fitListHeight() {
    if (!look::phone()) return;
    engine::Node* box = container();
    engine::Node* scroll = box != nullptr ? box->find("Items Scroll") : nullptr;
    engine::Node* items = scroll != nullptr ? scroll->find("Items") : nullptr;
    if (items == nullptr) return;
    // The column is never shorter than its viewport: with a scroll area of 900, a list of 1400
    // gives 1400 and one of 300 gives 900. Before the first fill lastItemsSize is -1, so the
    // viewport's height is taken.
    const float height = std::max(scroll->rect().size().y, lastItemsSize);
    items->rect().setSize({items->rect().size().x, height});
}

// --- Every frame: the promotion's countdown.

void ShopScript::update(float /*dt*/) {
    const core::DateTime now = U::LocalNow();
    // The first frame has no earlier time and passes at once; after that the text is rebuilt at
    // most once a second. The next second counts from the frame that passed: after 10.0 a frame at
    // 10.9 is skipped, one at 11.1 passes, and the next must wait for 12.1.
    if (_lastTimer && now < *_lastTimer + std::chrono::seconds(1)) return;
    _lastTimer = now;
    UpdateTimerString();
}

void ShopScript::UpdateTimerString() {
    engine::Text* text = look::textIn(_promo1Text.get());
    if (text == nullptr) return;
    std::string left;
    // When both promotions are active the first one's time is shown. With neither active the
    // method returns and the line keeps its last text; hiding the line is not done here.
    if (Promo1PopupScript::isActive())
        left = Promo1PopupScript::GetTimeString();
    else if (Promo3PopupScript::isActive())
        left = Promo3PopupScript::GetTimeString();
    else
        return;
    // Nothing is put between label and time, so the translation must bring its own separator.
    // Outside Quillmoor a line break at its end becomes a space: "Left:" with a break, then
    // "01:20", reads "Left: 01:20".
    text->setText(look::joinLines(core::Loc::str("promo_timeLeftLong")) + left);
}

// --- The header counters.

void ShopScript::UpdateTopCounters() {
    engine::Node* section = menu();
    if (section == nullptr) return;
    // The amounts are written first because the layout below measures the counters' width.
    ui::TopCounters(*section).write();
    AlignTopCounters();
}

void ShopScript::AlignTopCounters() {
    engine::Node* section = menu();
    if (section == nullptr) return;
    const float width = section->rect().size().x;
    // Each new width of the section is laid out once. A width of zero or less can't be used for
    // placing and is not remembered, so a later call tries again; the width handled last time
    // returns early.
    if (width <= 0 || width == _topMenuWidth) return;
    ui::TopCounters counters(*section);
    if (look::phone()) {
        // Counters that fit the phone's slots are left where they are, but the width is still
        // remembered so that the test isn't repeated.
        if (counters.fitsPhoneSlots()) {
            _topMenuWidth = width;
            return;
        }
        const float slot = ui::TopCounters::kPhoneSlot;
        // Sets the counters against the right with a margin of 20: a section of 640 and counters
        // of 200 give 420.
        counters.place(width - counters.width(slot) - 20, slot);
    } else {
        const float slot = ui::TopCounters::kTabletSlot;
        // Centres the counters: a section of 1000 and counters of 300 give 500 - 150 = 350.
        counters.place(width / 2 - counters.width(slot) / 2, slot);
    }
    _topMenuWidth = width;
}

// --- Tabs.

void ShopScript::OnTabClick(const std::string& tab) {
    ui::Snd::click();
    ShowTab(tab);
}

void ShopScript::UpdateTabButtons(const std::string& tab) {
    engine::Toggle* br = _brButton.get();
    engine::Toggle* vip = _vipButton.get();
    const bool vipShown = vip != nullptr && vip->node().activeSelf();
    // Set quietly: the toggles' own change event is the player's tap. The tab marked is the
    // list shown: any tab but "vip" shows the packs.
    engine::Toggle* on = nullptr;
    if (tab != "vip")
        on = br;
    else if (vipShown)
        on = vip;
    // No toggle is chosen when the wanted one is missing, or when "vip" is asked for while its tab
    // is inactive. Both toggles then keep their state and only the labels are coloured again.
    if (on != nullptr) on->setIsOnWithoutNotify(true);
    const TabColors colors = tabColors();
    for (engine::Toggle* toggle : {br, vip}) {
        if (toggle == nullptr) continue;
        if (toggle != on && on != nullptr) toggle->setIsOnWithoutNotify(false);
        // The colour follows the toggle's real state, not the tab's name, so label and toggle
        // agree even when nothing was switched.
        look::tintText(toggle->node(), "Label", toggle->isOn() ? colors.on : colors.off);
    }
    // On tablets the packs' tab stands at 2 with the VIP tab beside it, and moves to 55 when it is
    // alone.
    if (!look::phone() && br != nullptr) U::setX(&br->node(), vipShown ? 2 : 55);
}

void ShopScript::UpperRightClick() {
    engine::logInfo("Upper Right Click");
    const core::Profile* profile = core::Profile::Instance();
    // Only a profile that is free from ads stops here; without a profile the request goes on.
    if (profile != nullptr && profile->freeFromAds()) return;
    if (services::AdsHelper* ads = services::AdsHelper::Instance()) ads->ShowInterstitial("cheat");
}

// --- Buying.

void ShopScript::ItemClick(const std::string& id) {
    const Config* config = Config::Instance();
    if (config == nullptr) return;
    auto found = std::find_if(config->shop.begin(), config->shop.end(),
                              [&](const engine::Json& item) { return item.getText("id") == id; });
    if (found == config->shop.end()) return;
    // A copy, because the purchase callback captures the record and must not depend on an iterator
    // into the configuration's list.
    engine::Json item = *found;
    if (item.getText("good") == "crystals") {
        GrantCrystals(item);
        return;
    }
    // The callback holds a handle instead of this: if the shop is destroyed before it runs, get()
    // answers null and no member is touched.
    engine::Handle<ShopScript> self(this);
    Buy(item, "shop", std::nullopt, [self, item](const BuyItemInfo& info, const PayGroups& groups) {
        ShopScript* shop = self.get();
        if (shop == nullptr) return;
        // Stored before the grant, which reads the groups from the member and not from an
        // argument.
        shop->_payGroups = groups;
        shop->GrantItem(item, info);
    });
}

void ShopScript::GrantItem(const engine::Json& item, const BuyItemInfo& info) {
    GrantOptions how;
    how.popup = "shop";
    how.groups = _payGroups;
    GrantGoods(item, info, how);
    // A subscription turns the ads line into the VIP bonus line; any other good that comes this
    // way hides it.
    if (item.getText("good") == "subscription") {
        showVipLine(item);
        // A player already free of ads had no line: the list makes room for the VIP's.
        placeHeader(listParent());
    } else {
        U::setActive(_adsText.get(), false);
    }
    // Follows GrantGoods so that the counters are written after the goods are added, and comes
    // before the event so that its listeners find the header already refreshed.
    UpdateTopCounters();
    OnPowerUpsChange();
}

void ShopScript::showVipLine(const engine::Json& vipItem) {
    // An earlier pack may have hidden the line, so it is switched on before it gets its text.
    U::setActive(_adsText.get(), true);
    if (engine::Text* ads = look::textIn(_adsText.get()))
        ads->setText(U::FormatUpperWithNumber("vip_purchases_increased",
                                              WholeAmount(vipItem, "purchases_bonus")));
}

void ShopScript::GrantCrystals(const engine::Json& item) {
    const std::int64_t amount = WholeAmount(item, "amount");
    if (core::Profile* profile = core::Profile::Instance())
        profile->crystals += static_cast<int>(amount);
    // The legacy good keeps its own fixed texts.
    ui::Popups::showInfoPopup("ПОКУПКА", "ВЫ КУПИЛИ " + std::to_string(amount) + " РУБИНОВ!",
                              std::nullopt, std::nullopt, {}, false);
    // This path raises only the crystals event; OnPowerUpsChange belongs to GrantItem.
    OnCrystalsChange();
}

// --- Content.

void ShopScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("ShopScript",
                       [](engine::Node& node, engine::Attributes&) { node.add<ShopScript>(); });
    // A tab's toggle names its tab; only the switch on counts.
    registry.handler("Shop.OnTabClick", [](engine::Node& source, const std::string& tab) {
        auto* toggle = source.get<engine::Toggle>();
        // Changing tabs switches one toggle on and another off. Without this test the one going
        // off could ask for its own tab again. A source that has no toggle is let through as a
        // plain tap.
        if (toggle != nullptr && !toggle->isOn()) return;
        if (auto* shop = source.getInParents<ShopScript>()) shop->OnTabClick(tab);
    });
    registry.handler("Shop.UpperRightClick", [](engine::Node& source, const std::string&) {
        if (auto* shop = source.getInParents<ShopScript>()) shop->UpperRightClick();
    });
    // The cells, tab buttons and VIP cards are registered along with the screen, so one call makes
    // all of the shop's components known to the registry.
    ShopItemScript::registerContent(registry);
    ShopTabButtonScript::registerContent(registry);
    ShopVipItem::registerContent(registry);
}

}  // namespace shop
