/*
 * Builds the promotion popups from the shop configuration and the offer records, keeps their
 * countdowns running and turns a tap into a purchase. At start a popup fills its texts, localises
 * them and only then adjusts fonts and positions, because the later steps work on the results of
 * the earlier ones. A purchase goes from the tap to Buy, whose callback calls the popup's Grant;
 * that passes its options to GrantGoods and closes the popup. Callbacks hold engine handles and
 * not bare pointers, since a popup can be gone when they run. The offer_ui helpers skip texts that
 * a layout does not have.
 */
#include "shop/promo_popups.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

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
#include "engine/sprites.h"
#include "engine/text.h"
#include "shop/offer_popups.h"
#include "shop/offers.h"
#include "shop/shop_item.h"

namespace shop {

namespace U = core::QX::Utils;
using core::Loc;

// --- offer_ui

namespace offer_ui {

// Gives nullptr both for an unknown path and for an object without a text, so one null check
// covers layouts that leave an element out.
engine::Text* textAt(const engine::Node& root, std::string_view path) {
    engine::Node* n = root.find(path);
    return n ? n->getInChildren<engine::Text>() : nullptr;
}

void setTextAt(const engine::Node& root, std::string_view path, const std::string& text) {
    if (engine::Text* t = textAt(root, path)) t->setText(text);
}

void localizeText(const engine::Node& root, std::string_view path, std::string_view key) {
    // The localiser is given a path from the scene root, so the popup's own full path goes in
    // front of the relative one.
    if (auto* loc = core::Localization::Instance())
        loc->localizeText(U::fullPathToObject(&root) + "/" + std::string(path), key, true);
}

void localizeButton(const engine::Node& root, std::string_view path, std::string_view key) {
    if (auto* loc = core::Localization::Instance())
        loc->localizeButton(U::fullPathToObject(&root) + "/" + std::string(path), key, true);
}

bool isPhone() {
    core::Platform* platform = core::Platform::Detected();
    // With no platform detected the answer is false, so the wider desktop texts are used.
    return platform != nullptr && platform->IsMobile();
}

bool isQuillmoor() {
    return core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
}

bool spriteExists(const std::string& name) {
    engine::App* app = engine::App::current();
    return !name.empty() && app != nullptr && app->sprites().exists(name);
}

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Adds to the current size and does not set an absolute one: a second call would enlarge the same
// text again, and localising a text afterwards would replace the enlarged size.
void growFonts(const engine::Node& root,
               std::initializer_list<std::pair<const char*, float>> growth) {
    if (!isQuillmoor()) return;
    for (auto [path, units] : growth)
        if (engine::Text* text = textAt(root, path)) text->setFontSize(text->fontSize() + units);
}

void optimizeLayout(const engine::Node& root,
                    std::initializer_list<std::pair<const char*, float>> positions) {
    core::Platform* platform = core::Platform::Detected();
    if (platform == nullptr || !platform->NeedOptimizeLayout()) return;
    for (auto [path, y] : positions) U::setY(root.find(path), y);
}

}  // namespace offer_ui

using namespace offer_ui;

namespace {

// The countdowns show whole seconds, so a shorter interval would only repeat the same text.
constexpr auto kRefresh = std::chrono::seconds(1);

// The localisation key of a pack's title: its "name", else the bonus rolls' own word.
std::string titleKey(const engine::Json& item) {
    std::string name = item.getText("name");
    return name.empty() ? "shop_bonus_rolls" : name;
}

// "12 rolls": the number and its plural form.
std::string rollsText(std::int64_t amount) {
    // When the language gives no plural form for the amount, the plain word is used, so the number
    // never stands alone.
    return std::to_string(amount) + " " +
           Loc::strWithCase("shop_pieces_rolls", amount, true)
               .value_or(Loc::str("shop_pieces_rolls", true));
}

std::string price(const engine::Json& item, const char* field, bool shorter) {
    core::Platform* platform = core::Platform::Detected();
    // Without a platform the price is an empty text; the popup still opens.
    return platform != nullptr ? platform->GetPriceString(item, field, shorter) : std::string();
}

// Whether the pay groups of the item let the player buy it: no "groups", or groups naming the
// player's current one.
bool forPayGroup(const engine::Json& item) {
    // A missing or null "groups" means everyone may buy. Any other value that is not an array
    // hides the pack from everyone, as does an empty array, and a player without a current group
    // sees only packs that have no "groups".
    engine::Json groups = item.get("groups");
    if (groups.absent() || groups.isNull()) return true;
    if (!groups.isArray()) return false;
    const core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr || !profile->curPayGroup) return false;
    for (const engine::Json& group : groups.items())
        if (group.isString() && group.asText() == *profile->curPayGroup) return true;
    return false;
}

// The title of a cell on two lines where the edition's cells are narrow, else on one.
std::string cellTitle(std::string title) {
    // The break replaces the last space, so "Big bonus rolls" becomes "Big bonus" over "rolls"; a
    // title without a space stays whole. Quillmoor breaks the title only on a phone in a language
    // other than English, and a missing localisation counts as English.
    bool quillmoor = isQuillmoor();
    core::Localization* loc = core::Localization::Instance();
    bool english = loc == nullptr || loc->currentLang == "en";
    if (!quillmoor || (isPhone() && !english)) {
        std::size_t space = title.rfind(' ');
        if (space != std::string::npos && space > 0) title[space] = '\n';
        return title;
    }
    return oneLine(std::move(title));
}

// The line that crosses out an old value spans its text.
void fitStrikeLine(engine::Node* line, const engine::Text* text) {
    if (line == nullptr || text == nullptr) return;
    // The line is 10 units wider than the text and keeps its own height. The width is measured
    // from the text's present content, so the text must be set before this call.
    line->rect().setSizeDelta({text->preferredWidth() + 10, line->rect().sizeDelta().y});
}

}  // namespace

// --- PromoListPopup

const PromoListPopup::Kind Promo1PopupScript::kKind = {Promo1PopupScript::kOffer, "powerups_promo1",
                                                       "promo_title", "promo1_description", false};
// The popups keep a reference to their Kind and no copy, so these objects must have static
// lifetime.
const PromoListPopup::Kind Promo3PopupScript::kKind = {Promo3PopupScript::kOffer, "powerups_promo3",
                                                       "promo3_title", "promo3_description", true};

void PromoListPopup::readTemplates(PromoListPopup& popup, engine::Attributes& attributes) {
    engine::Content& content = attributes.content();
    if (auto file = attributes.get("item")) popup.shopItemTemplate = content.templ(*file);
    if (auto file = attributes.get("qmItem")) popup.qmShopItemTemplate = content.templ(*file);
    // With only "item" given, both editions use the same cell. With neither given, both templates
    // stay invalid and fillList reports it.
    if (!popup.qmShopItemTemplate.valid()) popup.qmShopItemTemplate = popup.shopItemTemplate;
}

void Promo1PopupScript::fromContent(engine::Node& node, engine::Attributes& attributes) {
    readTemplates(*node.add<Promo1PopupScript>(), attributes);
}

void Promo3PopupScript::fromContent(engine::Node& node, engine::Attributes& attributes) {
    readTemplates(*node.add<Promo3PopupScript>(), attributes);
}

void PromoListPopup::Init(ui::PopupParams&) {
    TrackInappEvent("show_inapp", "popup");
}

void PromoListPopup::start() {
    engine::Node& root = node();
    _timerText = textAt(root, "Time Left");
    if (engine::Text* timer = _timerText.get())
        timer->setText(Loc::str("promo_timeLeft", false) +
                       OfferTimeString(_kind.offer, false, false));
    // The countdown has just been written, so the first refresh in update waits a full second.
    _timer = U::LocalNow();

    // The cells are built before the texts around them; a missing list or template only leaves the
    // list empty and does not stop the rest of the popup.
    fillList();

    localizeText(root, "Title", _kind.titleKey);
    localizeText(root, "Description", _kind.descriptionKey);
    localizeButton(root, "Close Button", "button_ok");
    std::string noAds = Loc::str("shop_noads", false);
    setTextAt(root, "No Ads Info", isQuillmoor() ? noAds : oneLine(noAds));
    // Must follow localizeButton, which sets the font size that this call enlarges.
    growFonts(root, {{"Close Button/Text", 5}});

    // Kept for Grant, which hides the line after a purchase. A player who is already free from ads
    // does not see it at all.
    _adsText = root.find("No Ads Info");
    const core::Profile* profile = core::Profile::Instance();
    if (profile != nullptr && profile->freeFromAds()) U::setActive(_adsText.get(), false);
}

void PromoListPopup::fillList() {
    engine::Node* items = node().find("Items");
    if (items == nullptr) return;
    // Clears what the layout placed in the list, even when no cell can be built afterwards.
    U::DeleteAllChildren(items);
    const core::Config* config = core::Config::Instance();
    if (config == nullptr) return;
    const engine::Template& templ =
        isQuillmoor() && qmShopItemTemplate.valid() ? qmShopItemTemplate : shopItemTemplate;
    if (!templ.valid()) {
        engine::logWarning("{}, no pack cell to list the packs with", typeName());
        return;
    }
    // Counts the cells built, not the shop entries: skipped items and failed cells do not advance
    // it, so icons and markers follow what the player sees.
    int k = 0;
    for (const engine::Json& item : config->shop) {
        if (item.getText("tab") != _kind.tab || item.getText("good") != "bonus_roll") continue;
        if (!forPayGroup(item)) continue;
        // The cell is named after the item's id, and ItemClick finds the item in the shop by that
        // id.
        engine::Node* cell = U::AddFromTemplate(items, templ, item.getText("id"));
        if (cell == nullptr) continue;
        if (auto* script = cell->get<ShopItemScript>()) {
            // The handle gives nullptr once the popup is destroyed, so a late click does nothing.
            engine::Handle<PromoListPopup> self(this);
            script->OnClick.add(*this, [self](const std::string& name) {
                if (PromoListPopup* popup = self.get()) popup->ItemClick(name);
            });
        }
        // Runs 1, 2, 3, 4, 1, 2 and so on. It never returns to 0, which keeps 5 - k in fillCell
        // between 1 and 4.
        k = k == 4 ? 1 : k + 1;
        fillCell(*cell, item, k);
    }
}

// Finds the cell's texts by the names of their objects, so the cell's layout may nest them freely.
// A role that the layout lacks gives nullptr, which `set` and fitStrikeLine ignore; this lets one
// method serve both kinds of cell.
void PromoListPopup::fillCell(engine::Node& cell, const engine::Json& item, int k) {
    // The last text of each role wins.
    std::map<std::string, engine::Text*, std::less<>> texts;
    std::vector<engine::Text*> all;
    cell.collect(all);
    for (engine::Text* text : all) texts[text->node().name()] = text;
    auto role = [&](std::string_view name) -> engine::Text* {
        auto it = texts.find(name);
        return it == texts.end() ? nullptr : it->second;
    };
    auto set = [](engine::Text* text, const std::string& value) {
        if (text != nullptr) text->setText(value);
    };

    // On a phone the count is the bare number, and the title takes the plural form that goes with
    // it. Elsewhere the count carries the word itself, as in "12 rolls", and the title stays in
    // its basic form.
    bool phone = isPhone();
    std::int64_t amount = WholeAmount(item, "amount");
    std::string key = titleKey(item);
    set(role("Title"),
        cellTitle(phone ? Loc::strWithCase(key, amount, true).value_or(Loc::str(key, true))
                        : Loc::str(key, true)));
    set(role("Count"), phone ? std::to_string(amount) : rollsText(amount));

    if (_kind.byPrice) {
        set(role("Old Price"), price(item, "old_price", true));
        set(role("New Price"), price(item, "price", true));
        // In a price cell the strike line lies under "Button"; in an amount cell it is looked up
        // from the cell itself. Both are fitted after their text is set, as the fit measures it.
        fitStrikeLine(U::findChild(U::findChild(&cell, "Button"), "Strike Line"),
                      role("Old Price"));
    } else {
        std::int64_t oldAmount = WholeAmount(item, "old_amount");
        set(role("Prev Count"), phone ? std::to_string(oldAmount) : rollsText(oldAmount));
        fitStrikeLine(U::findChild(&cell, "Strike Line"), role("Prev Count"));
        std::string text = price(item, "price", false);
        if (engine::Text* priceText = role("Text")) {
            priceText->setText(text);
            // Only a price on two lines is moved; a one-line price keeps the position given by the
            // template.
            if (text.find('\n') != std::string::npos)
                priceText->node().rect().setAnchoredPosition({0, 4});
        }
    }

    // The number falls as the list goes on: icon "rolls" in the second cell gives "rolls_3", or
    // "qm_rolls_3" in Quillmoor. If the item names no icon or the sprite does not exist, the
    // template's picture stays.
    std::string icon =
        (isQuillmoor() ? "qm_" : "") + item.getText("icon") + "_" + std::to_string(5 - k);
    engine::Node* iconNode = cell.find("Icon");
    if (auto* image = iconNode ? iconNode->get<engine::Image>() : nullptr)
        if (!item.getText("icon").empty() && spriteExists(icon)) image->setSprite(icon);

    engine::Text* marker = role("Marker");
    // Cells 1 and 5 both have k = 1 and read "shop_best_value"; cell 3 reads "shop_most_popular".
    // For the other cells the text is set too, but it is hidden together with its background.
    bool shown = k == 1 || k == 3;
    if (marker != nullptr) {
        marker->setText(Loc::str(k == 1 ? "shop_best_value" : "shop_most_popular", true));
        U::setActive(&marker->node(), shown);
        U::setActive(U::findChild(marker->node().parent(), "Marker Bkg"), shown);
    }
}

void PromoListPopup::update(float) {
    // Without a countdown text there is nothing to refresh, so the clock is not read either.
    if (!_timerText) return;
    core::DateTime now = U::LocalNow();
    if (_timer && now - *_timer < kRefresh) return;
    refresh();
    _timer = now;
}

void PromoListPopup::refresh() {
    if (engine::Text* timer = _timerText.get())
        timer->setText(Loc::str("promo_timeLeft", false) +
                       OfferTimeString(_kind.offer, false, false));
}

void PromoListPopup::ItemClick(const std::string& name) {
    const core::Config* config = core::Config::Instance();
    // The item is looked up again by id at the tap, so the click handler needs to carry only a
    // name.
    engine::Json item = config != nullptr ? config->getShopItem(name) : engine::Json();
    if (!item.isObject()) {
        engine::logWarning("{}, no shop item {}", typeName(), name);
        return;
    }
    // Buy gets a callback that owns its copy of `item` and only a handle to the popup, so Grant is
    // called only on a popup that still exists.
    engine::Handle<PromoListPopup> self(this);
    Buy(item, "popup", std::string(_kind.offer),
        [self, item](const BuyItemInfo& info, const PayGroups& groups) {
            if (PromoListPopup* popup = self.get()) popup->Grant(item, info, groups);
        });
}

void PromoListPopup::Grant(const engine::Json& item, const BuyItemInfo& info,
                           const PayGroups& groups) {
    GrantOptions how;
    how.popup = "popup";
    how.offer = _kind.offer;
    how.groups = groups;
    // Any purchase here frees the player from ads, so the line that promises it goes before the
    // popup closes.
    U::setActive(_adsText.get(), false);
    GrantGoods(item, info, how);
    // Closing comes last, after the goods are granted, because the popup's members are still read
    // above.
    OnClose();
}

// --- Promo2PopupScript

engine::Json Promo2PopupScript::Pack() {
    const core::Config* config = core::Config::Instance();
    if (config == nullptr) return {};
    engine::Json record = OfferRecord(kOffer);
    // The default pack is used only when there is no record at all. A record whose "shopItemId" is
    // empty gives no pack, and the popup then hides its sale elements.
    std::string id = record.isObject() ? record.getText("shopItemId") : std::string(kDefaultItem);
    if (id.empty()) return {};
    return config->getShopItem(id);
}

void Promo2PopupScript::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<Promo2PopupScript>();
}

void Promo2PopupScript::Init(ui::PopupParams&) {
    TrackInappEvent("show_inapp", "popup", kOffer);
}

void Promo2PopupScript::start() {
    engine::Node& root = node();
    _timerText = textAt(root, "Timer");
    if (engine::Text* timer = _timerText.get()) timer->setText(GetTimeString());

    engine::Json pack = Pack();
    if (pack.isObject()) {
        std::int64_t amount = WholeAmount(pack, "amount");
        setTextAt(root, "Amount", rollsText(amount));
        setTextAt(root, "For Text", Loc::str("promo2_for_text", true));
        setTextAt(root, "Old Price", oneLine(price(pack, "old_price", false)));
        setTextAt(root, "New Price", oneLine(price(pack, "price", false)));
    } else {
        // Nothing to sell: the offer names no pack of the shop.
        engine::logWarning("Promo2Popup, no shop item for the offer");
        // Hides everything that belongs to the sale, the strike line included; the title, the
        // countdown and "Close Button" stay, so the player can still leave.
        for (const char* path :
             {"Amount", "For Text", "Old Price", "Line", "New Price", "Buy Button"})
            U::setActive(root.find(path), false);
    }

    setTextAt(root, "Ribbon/Text", U::ThinOut(Loc::str("promo2_title", true), " "));
    localizeText(root, "Items Name", "bonus_rolls");
    localizeButton(root, "Close Button", "later");
    localizeButton(root, "Buy Button", "buy");
    // Comes after the texts are localised and before centrePrices: the widths measured there must
    // be those of the enlarged fonts, or the prices would sit off centre and the line would be too
    // short.
    growFonts(root, {{"Ribbon/Text", 15},
                     {"Timer", 5},
                     {"Items Name", 5},
                     {"Amount", 5},
                     {"For Text", 5},
                     {"Old Price", 5},
                     {"Buy Button/Text", 7},
                     {"New Price", 5}});
    // Without a pack these texts are hidden and hold no price, so there is nothing to centre.
    if (pack.isObject()) centrePrices();

    // Changes only heights, so the horizontal positions set by centrePrices remain.
    optimizeLayout(root, {{"Image", 25},
                          {"Items Name", -153},
                          {"Amount", -200},
                          {"For Text", -245},
                          {"Old Price", -245},
                          {"Line", -243},
                          {"New Price", -298},
                          {"Buy Button", -380}});
    core::Platform* platform = core::Platform::Detected();
    // The Quillmoor picture is moved and shrunk to 70 % only when all three hold: a layout that
    // needs optimising, that edition and a phone.
    if (platform != nullptr && platform->NeedOptimizeLayout() && isQuillmoor() && isPhone())
        if (engine::Node* image = root.find("QM Image")) {
            image->rect().setAnchoredPosition({0, 30});
            image->rect().setScale({0.7f, 0.7f});
        }
}

// Centres "For Text" and the old price as one row around x = 0, with a gap of 10 between them.
// With widths 100 and 80 the row is 190 wide: x0 = -95, and the old price starts at -95 + 10 + 100
// = 15, each x being a left edge.
void Promo2PopupScript::centrePrices() {
    engine::Node& root = node();
    engine::Text* forText = textAt(root, "For Text");
    engine::Text* oldPrice = textAt(root, "Old Price");
    if (forText == nullptr || oldPrice == nullptr) return;
    float w1 = forText->preferredWidth();
    float w2 = oldPrice->preferredWidth();
    float x0 = -(w1 + 10 + w2) / 2;
    forText->node().rect().setX(x0);
    oldPrice->node().rect().setX(x0 + 10 + w1);
    // The line is 10 wider than the price and starts 5 before it, so it sticks out by 5 on both
    // sides: for a price 80 wide at x = 15 it is 90 wide at x = 10. It reads the price's position,
    // so the price must be placed first.
    if (engine::Node* line = root.find("Line")) {
        line->rect().setSizeDelta({w2 + 10, line->rect().sizeDelta().y});
        line->rect().setX(oldPrice->node().rect().anchoredPosition().x - 5);
    }
}

void Promo2PopupScript::update(float) {
    core::DateTime now = U::LocalNow();
    // Each refresh parses the record's end time again, so it runs at most once a second and not on
    // every frame.
    if (_lastTimeUpdate && now - *_lastTimeUpdate < kRefresh) return;
    refresh();
    _lastTimeUpdate = now;
}

void Promo2PopupScript::refresh() {
    if (engine::Text* timer = _timerText.get()) timer->setText(GetTimeString());
}

void Promo2PopupScript::OnBuyClick() {
    engine::Json pack = Pack();
    // The pack is read again at the tap, since the record may have changed after start showed the
    // button.
    if (!pack.isObject()) return;
    engine::Handle<Promo2PopupScript> self(this);
    Buy(pack, "popup", std::string(kOffer),
        [self, pack](const BuyItemInfo& info, const PayGroups& groups) {
            if (Promo2PopupScript* popup = self.get()) popup->Grant(pack, info, groups);
        });
}

void Promo2PopupScript::Grant(const engine::Json& item, const BuyItemInfo& info,
                              const PayGroups& groups) {
    GrantOptions how;
    how.popup = "popup";
    how.offer = kOffer;
    how.groups = groups;
    // This option and endsOffer are what differ from the list popups' Grant: the pack gives no
    // chips, and the purchase names "action2" as the offer it may end.
    how.chipsGranted = false;
    how.endsOffer = kOffer;
    GrantGoods(item, info, how);
    OnClose();
}

// --- Registration

void registerPromoContent(engine::ContentRegistry& registry) {
    registry.component("Promo1PopupScript", Promo1PopupScript::fromContent);
    registry.component("Promo2PopupScript", Promo2PopupScript::fromContent);
    registry.component("Promo3PopupScript", Promo3PopupScript::fromContent);
    // One close handler serves four popups: the lookup of PromoListPopup covers promotions 1 and
    // 3, and the other two lines cover promotion 2 and the starter pack. A lookup that finds no
    // such popup above the button is skipped.
    registry.handler("Promo.Close", [](engine::Node& source, const std::string&) {
        if (auto* popup = source.getInParents<PromoListPopup>()) popup->close();
        if (auto* popup = source.getInParents<Promo2PopupScript>()) popup->close();
        if (auto* popup = source.getInParents<StarterPackPopup>()) popup->close();
    });
    registry.handler("Promo2.Buy", [](engine::Node& source, const std::string&) {
        if (auto* popup = source.getInParents<Promo2PopupScript>()) popup->OnBuyClick();
    });
    // Registered from here so that one call makes all the offer popups available to the content.
    registerOfferPopupContent(registry);
}

}  // namespace shop
