// Filling a tab of the shop: the header texts and where they stand, then the list of the
// configuration's items for the tab, with their delimiters, texts, icons and markers.

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "shop/promo_popups.h"
#include "shop/shop_item.h"
#include "shop/shop_look.h"
#include "shop/shop_screen.h"
#include "shop/shop_vip_item.h"

namespace shop {

namespace U = core::QX::Utils;
using core::Config;
using core::Loc;

namespace {

// Where the header parts and the list stand, by the state of promotion and ads.
struct HeaderPlace {
    // Larger numbers stand higher: a list top at -250 lies above one at -270.
    float phoneAds;     // the phone's ads line
    float phoneTop;     // the phone's info band bottom and list top
    float tabletPromo;  // the tablet's countdown
    float tabletAds;    // the tablet's ads line
    float tabletList;   // the tablet's list (150 lower without chips)
};

// With no line showing the list rises highest, with both it sits lowest. The last row serves the
// two cases with a single line, the countdown alone or the ads line alone, which is why the
// tablet's two lines share the height -45 there.
HeaderPlace headerPlace(bool promotion, bool adFree) {
    if (adFree && !promotion) return {-206, -104, -30, -73, 295};
    if (promotion && !adFree) return {-206, -270, -30, -73, 250};
    return {-158, -250, -45, -45, 270};
}

// The row of the phone's tabs under the menu: the header and the list start this much lower.
constexpr float kPhoneTabsRow = 72;

// The cell texts by good: the phone's title, the tablet's title and the tablet's unit.
struct CellKeys {
    // An empty string, never null, means that the good has no such text: withCase and fillCell
    // read the first character without a null test.
    const char* phoneTitle;
    const char* tabletTitle;
    const char* unit;
};

// The tablet's title is fetched without a number, so bonus rolls name a separate key for it; on
// the phone the title takes its grammatical form from the amount. An unknown good gets empty keys
// and so a blank title.
CellKeys cellKeys(const std::string& good) {
    if (good == "bonus_roll")
        return {"shop_bonus_rolls", "shop_bonus_rolls_case_many", "shop_pieces_rolls"};
    if (good == "chips") return {"shop_chips", "shop_chips", "shop_pieces_chips"};
    return {"", "", ""};
}

// Gives the key's text in the form that fits the number n. An empty key, or a key for which no
// such form is found, gives an empty string, so callers can set the result without a check.
std::string withCase(const char* key, std::int64_t n) {
    if (*key == '\0') return {};
    return Loc::strWithCase(key, n, true).value_or(std::string());
}

// Decides whether the player may see the item. An item without "groups" is for everybody; one with
// "groups" needs a profile whose pay group is in the list, so an empty list hides it from all
// players.
bool listsFor(const engine::Json& item) {
    engine::Json groups = item.get("groups");
    if (groups.absent()) return true;
    const core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr || !profile->curPayGroup) return false;
    for (const engine::Json& group : groups.items())
        if (group.asText() == *profile->curPayGroup) return true;
    return false;
}

// Without a detected platform the raw text of the configuration's field stands in for the price
// string.
std::string price(const engine::Json& item, const char* field, bool shorter) {
    core::Platform* platform = core::Platform::Detected();
    return platform == nullptr ? item.getText(field)
                               : platform->GetPriceString(item, field, shorter);
}

}  // namespace

// The node that receives the items. The phone's list lies inside a scroll, the tablet's directly
// in the container; if neither is found there, the scroll path is tried from the shop's own node.
// The result can be null, and ShowTab checks for it.
engine::Node* ShopScript::listParent() const {
    engine::Node* box = container();
    engine::Node* list = nullptr;
    if (box != nullptr) list = box->find(look::phone() ? "Items Scroll/Items" : "Items");
    if (list == nullptr) list = node().find("Items Scroll/Items");
    return list;
}

// Rebuilds the whole tab: clears the list, decides which header lines show, places the header and
// then appends the matching items in the order of the configuration. The header must come before
// the items only in the sense that it reads the lines' visibility, which is set just above it.
void ShopScript::ShowTab(const std::string& tab) {
    UpdateTopCounters();
    UpdateTabButtons(tab);

    const bool phone = look::phone();
    engine::Node* list = listParent();
    if (list == nullptr) {
        engine::logError("ShopScript.ShowTab: no list in the panel");
        return;
    }
    // The cells of the previous tab go first, since addItem appends to the list and counts its
    // positions from the top again.
    U::DeleteAllChildren(list);
    // A new list starts at its top.
    if (phone) list->rect().setY(0);

    const bool promotion = Promo1PopupScript::isActive() || Promo3PopupScript::isActive();
    const core::Profile* profile = core::Profile::Instance();
    // Without a profile the player counts as one who sees ads, so the ads line shows.
    const bool adFree = profile != nullptr && profile->freeFromAds();
    // On the tablet the grid arranges the cells by these settings; on the phone addItem sets the
    // positions itself.
    if (!phone)
        if (auto* grid = list->get<engine::GridLayout>()) {
            // The grid's cells: Quillmoor's book pages, or the plain panel's; a VIP card is
            // larger than a pack and centred.
            const bool vip = tab == "vip";
            const bool qm = look::quillmoor();
            engine::Vec2 cell = qm ? engine::Vec2{235, 300} : engine::Vec2{170, 236};
            if (vip) cell = qm ? engine::Vec2{314, 531} : engine::Vec2{300, 470};
            grid->setCellSize(cell);
            engine::Alignment align =
                qm ? engine::Alignment::UpperLeft : engine::Alignment::UpperCenter;
            if (vip) align = engine::Alignment::MiddleCenter;
            grid->setChildAlignment(align);
        }

    // The visibility of both lines has to be settled before placeHeader, which picks its places
    // from what is active and not from the promotion or the profile.
    U::setActive(_promo1Text.get(), promotion);
    if (promotion) UpdateTimerString();
    U::setActive(_adsText.get(), !adFree);
    const Config* config = Config::Instance();
    if (profile != nullptr && profile->vipId && config != nullptr) {
        // This runs after the ads line was switched off for an ad-free player, so that the VIP's
        // line is not hidden again. A VIP id that the configuration no longer holds leaves the
        // header as it is.
        engine::Json vip = config->getShopItem(*profile->vipId);
        if (!vip.absent()) showVipLine(vip);
    }
    placeHeader(list);

    // The "vip" tab keeps its own list during a promotion. Any other tab shows the power-ups, and
    // if both promotions are active the first one wins.
    std::string listName = "powerups";
    if (tab == "vip")
        listName = "vip";
    else if (Promo1PopupScript::isActive())
        listName = "powerups_promo1";
    else if (Promo3PopupScript::isActive())
        listName = "powerups_promo3";

    // The running depth of the phone's list, counted downwards from its top; Quillmoor's look
    // leaves 40 free above the first entry.
    float y = look::quillmoor() ? 40 : 0;
    // The position in a cycle of four cells, from which fillCell takes the icon and the marker.
    int k = 0;
    std::string previousGood;
    if (config != nullptr)
        for (const engine::Json& item : config->shop) {
            // With chips switched off their items are skipped before addItem sees them, so no
            // chips delimiter appears either.
            if (!Config::IsChipsEnabled() && item.getText("good") == "chips") continue;
            if (!listsFor(item) || item.getText("tab") != listName) continue;
            addItem(*list, item, listName, y, k, previousGood);
        }
    // On the phone this is the depth below the last entry. On the tablet addItem does not advance
    // y, so the starting value stays.
    lastItemsSize = y;
    // A later tab fills the list again: its height follows, so a longer list still scrolls.
    if (_started) fitListHeight();
}

// Places Quillmoor's header on the phone when the tabs are hidden or absent; in the other cases
// the layout is left untouched.
void ShopScript::placeQuillmoorHeader() {
    // With the tabs the parchment holds both lines in fixed places.
    engine::Node* box = container();
    engine::Node* tabs = box != nullptr ? box->find("Tabs") : nullptr;
    if (box == nullptr || !look::phone() || (tabs != nullptr && tabs->activeSelf())) return;
    // Without them the parchment under the menu (which ends at -104) holds the lines that show:
    // one centred, or the countdown over the ads line; the wooden line and the list follow.
    const bool promotion = _promo1Text.get() != nullptr && _promo1Text.get()->activeSelf();
    const bool adsLine = _adsText.get() != nullptr && _adsText.get()->activeSelf();
    const bool both = promotion && adsLine;
    // The lower edge of the header, from which the mask, the list's top and the parchment's height
    // follow. With two lines it is -212, with one or none -182.
    const float line = both ? -212 : -182;
    U::setY(_promo1Text.get(), both ? -126 : -143);
    U::setY(_adsText.get(), both ? -172 : -143);
    U::setY(box->find("QM Top Line"), line);
    // The mask and the scroll's top share one height, 3 below the line (-215 or -185), so they
    // have to be changed together.
    U::setY(box->find("Top Mask"), line - 3);
    if (engine::Node* scroll = box->find("Items Scroll"))
        scroll->rect().setOffsetMax({0, line - 3});
    // The parchment ends at the line.
    if (engine::Node* parchment = box->find("QM Header"))
        parchment->rect().setSize({parchment->rect().size().x, -104 - line});
}

// Expects the visibility of the countdown and the ads line to be final. Quillmoor's look has its
// own placing and takes none of the numbers of headerPlace.
void ShopScript::placeHeader(engine::Node* list) {
    if (look::quillmoor()) {
        placeQuillmoorHeader();
        return;
    }
    // The lines that show choose the places: the ads line counts as ad-free when hidden, and a
    // VIP's line, which shows for a player free of ads, counts as the ads line, so that the list
    // never covers it.
    const bool promotion = _promo1Text.get() != nullptr && _promo1Text.get()->activeSelf();
    const bool adsLine = _adsText.get() != nullptr && _adsText.get()->activeSelf();
    // For example, a countdown alone gives headerPlace(true, true), the last row, and the phone's
    // list top is -250. With both lines it is headerPlace(true, false) and -270.
    const HeaderPlace place = headerPlace(promotion, !adsLine);
    engine::Node* box = container();
    if (look::phone()) {
        engine::Node* tabs = box != nullptr ? box->find("Tabs") : nullptr;
        // The same shift goes to the lines, the band and the scroll, which keeps them aligned: a
        // list top of -250 becomes -322 under the row of tabs.
        const float down = tabs != nullptr && tabs->activeSelf() ? kPhoneTabsRow : 0;
        if (engine::Node* promo = _promo1Text.get())
            promo->rect().setAnchoredPosition({0, -140 - down});
        if (engine::Node* ads = _adsText.get())
            ads->rect().setAnchoredPosition({0, place.phoneAds - down});
        // The band's bottom and the scroll's top take the same value, so the list begins exactly
        // where the band ends.
        if (engine::Node* band = node().find("Info Background"))
            band->rect().setOffsetMin({0, place.phoneTop - down});
        if (engine::Node* scroll = box != nullptr ? box->find("Items Scroll") : nullptr)
            scroll->rect().setOffsetMax({0, place.phoneTop - down});
        return;
    }
    U::setY(_promo1Text.get(), place.tabletPromo);
    U::setY(_adsText.get(), place.tabletAds);
    // Without chips the list stands at 270 - 150 = 120 when one line shows.
    U::setY(list, Config::IsChipsEnabled() ? place.tabletList : place.tabletList - 150);
}

// Appends one item, with a delimiter before it where the good changes. y, k and previousGood carry
// the state from one call to the next, so ShowTab must pass the same three variables through the
// whole list.
void ShopScript::addItem(engine::Node& list, const engine::Json& item, const std::string& listName,
                         float& y, int& k, std::string& previousGood) {
    const bool phone = look::phone();
    const bool qm = look::quillmoor();
    const std::string good = item.getText("good");
    const std::string id = item.getText("id");
    // previousGood starts empty, so the first item gets a delimiter too. Items of one good have to
    // stand together in the configuration, or its delimiter repeats.
    if (phone && listName != "vip" && good != previousGood) {
        engine::Node* delim = U::AddFromTemplate(&list, qm ? delimTemplate_QM : delimTemplate);
        if (delim != nullptr) {
            // Depth grows downwards in y while positions grow upwards, hence the minus sign.
            delim->rect().setAnchoredPosition({0, -y});
            look::setTextAt(*delim, "Text", Loc::str("shop_delim_" + good, true));
            if (look::green()) {
                look::tintText(*delim, "Text", Config::LightYellowColor);
                look::tintImage(*delim, "Bkg", Config::EvenDarkerGreenColor);
            }
            if (qm) {
                U::setActive(delim->find("Br Bkg"), good == "bonus_roll");
                U::setActive(delim->find("Ch Bkg"), good == "chips");
            }
            y += delim->rect().size().y;
        }
    }
    previousGood = good;

    // The callbacks hold a handle instead of a plain pointer, so a click that arrives after the
    // shop is gone does nothing.
    engine::Handle<ShopScript> self(this);
    auto buy = [self](const std::string& itemId) {
        if (ShopScript* shop = self.get()) shop->ItemClick(itemId);
    };
    // The card uses the same template in both looks. It is named after the item id because a click
    // reports the object's name as the id to buy.
    if (listName == "vip") {
        engine::Node* card = U::AddFromTemplate(&list, vipTemplate_QM, id);
        if (card == nullptr) return;
        if (auto* vip = card->get<ShopVipItem>()) {
            vip->Init(item);
            vip->OnClick.add(*this, buy);
        }
        if (phone) {
            card->rect().setAnchoredPosition({0, -y});
            y += card->rect().size().y + 35;
        }
        return;
    }

    // The list's name chooses the template, so a promotion's cells bring the parts for the former
    // amount or price that fillCell looks for.
    const engine::Template& templ =
        listName == "powerups_promo1"   ? (qm ? shopItemPromo1Template_QM : shopItemPromo1Template)
        : listName == "powerups_promo3" ? (qm ? shopItemPromo3Template_QM : shopItemPromo3Template)
                                        : (qm ? shopItemTemplate_QM : shopItemTemplate);
    engine::Node* cell = U::AddFromTemplate(&list, templ, id);
    if (cell == nullptr) return;
    if (auto* script = cell->get<ShopItemScript>()) script->OnClick.add(*this, buy);
    fillCell(*cell, item, listName, k);
    // The count is not restarted when the good changes: a good whose cells are not a multiple of
    // four shifts the icons and markers of the goods after it.
    k = (k + 1) % 4;
    if (phone) {
        engine::RectTransform& r = cell->rect();
        r.setAnchoredPosition({0, -y});
        // Quillmoor's cells keep 25 free on the left and right; the vertical offsets are written
        // back unchanged, so the height added to y below stays the template's.
        if (qm) {
            r.setOffsetMin({25, r.offsetMin().y});
            r.setOffsetMax({-25, r.offsetMax().y});
        }
        y += r.size().y;
    }
}

// Fills whichever parts the template has. The parts differ between the templates, so each lookup
// may give null and is tested before its use.
void ShopScript::fillCell(engine::Node& cell, const engine::Json& item, const std::string& listName,
                          int k) {
    const bool phone = look::phone();
    const bool qm = look::quillmoor();
    const std::string good = item.getText("good");
    const CellKeys keys = cellKeys(good);
    const std::int64_t n = WholeAmount(item, "amount");

    engine::Text* title = look::textIn(look::findNamed(cell, "Title"));
    engine::Text* count = look::textIn(look::findNamed(cell, "Count"));
    engine::Node* priceNode = look::findNamed(cell, "Text");
    // Some templates call the price "Text", others "New Price"; the first name is preferred.
    if (priceNode == nullptr) priceNode = look::findNamed(cell, "New Price");
    engine::Text* priceText = look::textIn(priceNode);
    engine::Text* oldPrice = look::textIn(look::findNamed(cell, "Old Price"));
    engine::Text* prevCount = look::textIn(look::findNamed(cell, "Prev Count"));
    engine::Node* marker = look::findNamed(cell, "Marker");

    // The phone's title agrees with the amount and breaks at its last space; the tablet's title is
    // fixed, as its number stands with the unit in the count.
    std::string titleText = phone ? look::lastSpaceToBreak(withCase(keys.phoneTitle, n))
                                  : (*keys.tabletTitle ? Loc::str(keys.tabletTitle, true) : "");
    if (!qm) titleText = look::spacesToBreaks(titleText);
    if (title != nullptr) title->setText(titleText);
    if (count != nullptr)
        count->setText(phone ? std::to_string(n)
                             : std::to_string(n) + " " + withCase(keys.unit, n));
    // The first promotion compares amounts and the third compares prices, so each fills a
    // different former figure.
    if (listName == "powerups_promo1" && prevCount != nullptr) {
        const std::int64_t old = WholeAmount(item, "old_amount");
        prevCount->setText(phone ? std::to_string(old)
                                 : std::to_string(old) + " " + withCase(keys.unit, old));
    }
    if (listName == "powerups_promo3" && oldPrice != nullptr)
        oldPrice->setText(price(item, "old_price", true));
    if (priceText != nullptr) priceText->setText(price(item, "price", false));
    // The strike line crosses out the former figure from end to end, whatever its length.
    engine::Text* struck = listName == "powerups_promo1"   ? prevCount
                           : listName == "powerups_promo3" ? oldPrice
                                                           : nullptr;
    engine::Node* strikeLine = cell.find("Strike Line");
    if (strikeLine == nullptr) strikeLine = cell.find("Button/Strike Line");
    // This must follow the setting of the texts, as the width is measured from them. The preferred
    // width is scaled to the size really shown, plus 8: a width of 100 at font size 40, shown at
    // 20, gives 100 * 20 / 40 + 8 = 58.
    if (struck != nullptr && strikeLine != nullptr)
        strikeLine->rect().setSize(
            {struck->preferredWidth() * struck->shownFontSize() / struck->fontSize() + 8,
             strikeLine->rect().size().y});

    // The picture's number falls as k rises: k = 0, 1, 2, 3 gives the endings _5, _4, _3, _2.
    // Quillmoor's pictures put "qm_" in front, so an icon "a" at k = 1 becomes "qm_a_4".
    std::string icon = item.getText("icon") + "_" + std::to_string(5 - k);
    if (qm) icon = "qm_" + icon;
    if (engine::Node* iconNode = look::findNamed(cell, "Icon"))
        look::setSpriteIfExists(iconNode->get<engine::Image>(), icon);

    const char* markerKey = nullptr;
    // Markers go to the first and third cell of the cycle, the ones with pictures 5 and 3, and to
    // bonus rolls alone; other cells have the marker hidden.
    if (good == "bonus_roll" && k == 0) markerKey = "shop_best_value";
    if (good == "bonus_roll" && k == 2) markerKey = "shop_most_popular";
    U::setActive(marker, markerKey != nullptr);
    if (markerKey != nullptr && marker != nullptr)
        if (engine::Text* text = look::textIn(marker)) text->setText(Loc::str(markerKey, true));

    if (look::green()) {
        if (title != nullptr) title->setColor(Config::LightYellowColor);
        if (priceText != nullptr) priceText->setColor(Config::LightYellowColor);
        if (count != nullptr) count->setColor(Config::BrightGreenColor);
        if (engine::Text* m = look::textIn(marker)) m->setColor(Config::YellowColor);
        // Where a former figure exists, it takes the green and the current one turns yellow. These
        // lines override the colours set just above, so they have to come after them.
        if (oldPrice != nullptr) {
            oldPrice->setColor(Config::BrightGreenColor);
            if (priceText != nullptr) priceText->setColor(Config::YellowColor);
        }
        if (prevCount != nullptr) {
            prevCount->setColor(Config::BrightGreenColor);
            if (count != nullptr) count->setColor(Config::YellowColor);
        }
    }
    // Quillmoor's look recolours the strike line as well, though it keeps the template's text
    // colours.
    if (look::green() || qm) {
        engine::Node* strike = cell.find("Strike Line");
        if (strike == nullptr) strike = cell.find("Button/Strike Line");
        if (strike != nullptr)
            if (auto* image = strike->get<engine::Image>())
                image->setColor(Config::BrightGreenColor);
    }
}

}  // namespace shop
