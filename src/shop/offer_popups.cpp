/*
 * Fills and drives two offer popups, one advertising VIP and one selling the starter pack. Content
 * handlers registered at the end attach the components to nodes and lead button presses back to
 * them. The VIP popup takes its item from the popup parameters and only forwards to the shop,
 * while the starter pack reads its item from the configuration, refreshes a countdown and runs the
 * purchase itself. When the item is missing, both hide the parts that depend on it and stay open.
 * Callbacks that may arrive late hold a handle to the popup and do nothing once it is gone.
 */
#include "shop/offer_popups.h"

#include <chrono>

#include "core/config.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "shop/offers.h"
#include "shop/promo_popups.h"

namespace shop {

namespace U = core::QX::Utils;
using core::Loc;
using namespace offer_ui;

namespace {

// A missing node, a node without an image or an unknown sprite leaves the picture as the template
// has it.
void showSprite(const engine::Node& root, std::string_view path, const std::string& sprite) {
    engine::Node* n = root.find(path);
    auto* image = n ? n->get<engine::Image>() : nullptr;
    if (image != nullptr && spriteExists(sprite)) image->setSprite(sprite);
}

// Asks for the wording that fits the count first and falls back to the plain string of the same
// key when there is none.
std::string plural(std::string_view key, std::int64_t count) {
    return Loc::strWithCase(key, count, true).value_or(Loc::str(key, true));
}

}  // namespace

// --- VipPromoPopup

void VipPromoPopup::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<VipPromoPopup>();
}

void VipPromoPopup::Init(ui::PopupParams& parameters) {
    engine::Node& root = node();
    localizeText(root, "Title", "vip_offer_title");
    localizeText(root, "Bonus 1", "vip_offer_bonus_1");
    localizeText(root, "Br Icon/Bonus 2 Text", "vip_offer_bonus_2");
    localizeText(root, "Bonus 3/Right", "vip_offer_bonus_3");
    localizeButton(root, "Shop Button", "topMenu_shop");
    if (auto callback = ui::param<ui::Popups::CloseCallback>(parameters, "onShopButton"))
        _onShopCallback = *callback;

    // A missing parameter becomes an empty Json, which fails the object test below, so absent and
    // malformed items take the same path.
    engine::Json item = ui::param<engine::Json>(parameters, "item").value_or(engine::Json());
    if (!item.isObject()) {
        // Nothing to advertise: the bonuses stay out, SHOP still leads to the shop.
        engine::logWarning("VipPromoPopup, no shop item");
        for (const char* path : {"Br Icon", "Bonus 3", "Bonus 4", "Bonus 5", "Logo Bkg/Title"})
            U::setActive(root.find(path), false);
    } else {
        // The item stores a daily amount, and the popup shows the total over kDays days. The chips
        // on the next line are worked out the same way.
        setTextAt(root, "Br Icon/Bonus 2 Text/Bonus 2 Amount",
                  std::to_string(WholeAmount(item, "daily_br") * kDays));
        setTextAt(root, "Bonus 3", std::to_string(WholeAmount(item, "daily_ch") * kDays));
        // One name serves two localization keys: an item named "vip" would use "vip_frameTitle"
        // for the frame's title and "vip" for the logo's.
        std::string name = item.getText("name");
        setTextAt(root, "Bonus 4", Loc::str(name + "_frameTitle", true));
        setTextAt(root, "Bonus 5",
                  U::FormatPattern(Loc::str("vip_offer_bonus_5", true),
                                   {std::to_string(WholeAmount(item, "purchases_bonus"))}));
        setTextAt(root, "Logo Bkg/Title", Loc::str(name, true));
        showSprite(root, "Logo Bkg/Logo", item.getText("icon"));
        std::string frame = item.getText("shop_avatar_frame");
        // The phone variant is a separate sprite: "gold" becomes "gold_mobile". If the resulting
        // name does not exist, the template's frame stays; there is no second try without the
        // suffix.
        if (!frame.empty()) showSprite(root, "Avatar Frame", frame + (isPhone() ? "_mobile" : ""));
    }

    // Runs with or without a shop item, since the player's own picture does not depend on the
    // offer.
    const core::Profile* profile = core::Profile::Instance();
    if (profile != nullptr && !profile->avatarUrl.empty())
        if (core::ImageManager* images = core::ImageManager::Instance()) {
            // The picture may arrive after the popup has closed, so the callback goes through a
            // handle and not through a bare `this`.
            engine::Handle<VipPromoPopup> self(this);
            images->addLoadImage(
                *this, profile->avatarUrl, kAvatarSize, false,
                [self](const std::string& url, const std::shared_ptr<engine::Texture>& texture) {
                    if (VipPromoPopup* popup = self.get())
                        popup->OnPlayerAvatarLoaded(url, texture);
                });
        }
}

void VipPromoPopup::OnPlayerAvatarLoaded(const std::string&,
                                         const std::shared_ptr<engine::Texture>& texture) {
    engine::Node* holder = node().find("Avatar/RawImage");
    if (auto* image = holder ? holder->get<engine::Image>() : nullptr) image->setTexture(texture);
}

void VipPromoPopup::OnShopClick() {
    ui::Popups::CloseCallback shop = _onShopCallback;  // closing may end this popup
    OnClose();
    // Runs after the close and touches only the local copy, never a member.
    if (shop) shop();
}

// --- StarterPackPopup

std::string StarterPackPopup::GetTimeString() {
    // Without an offer record the timer text is empty, so the time formatter is never asked about
    // an offer that does not exist.
    if (!OfferRecord(kItem).isObject()) return {};
    return OfferTimeString(kItem, true, true);
}

// Looks the item up afresh on each call. An absent configuration gives an empty Json, so callers
// need only the isObject() test.
engine::Json StarterPackPopup::Pack() {
    const core::Config* config = core::Config::Instance();
    return config != nullptr ? config->getShopItem(kItem) : engine::Json();
}

void StarterPackPopup::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<StarterPackPopup>();
}

// Only reports that the popup was shown. The parameters are not used; start() fills the content
// from the configuration.
void StarterPackPopup::Init(ui::PopupParams&) {
    TrackInappEvent("show_inapp", "popup", std::string("action2"));
}

void StarterPackPopup::start() {
    engine::Node& root = node();
    // The timer's text is kept as a handle, so update() need not search the tree and copes with
    // the text being gone.
    _timerText = textAt(root, "Timer");
    if (engine::Text* timer = _timerText.get()) timer->setText(GetTimeString());

    engine::Json pack = Pack();
    if (pack.isObject()) {
        std::int64_t br = WholeAmount(pack, "bonus_rolls");
        std::int64_t ch = WholeAmount(pack, "chips");
        // The label takes its wording from the amount, while the number itself goes into the child
        // node "Amount".
        setTextAt(root, "Br Text", plural("shop_bonus_rolls", br));
        setTextAt(root, "Br Text/Amount", std::to_string(br));
        setTextAt(root, "Ch Text", plural("shop_chips", ch));
        setTextAt(root, "Ch Text/Amount", std::to_string(ch));
        // The price text comes from the platform; when none is detected, the template's text
        // stays.
        if (core::Platform* platform = core::Platform::Detected())
            setTextAt(root, "Price", platform->GetPriceString(pack, "price", false));
    } else {
        // Nothing to sell: the configuration has no starter pack.
        engine::logWarning("StarterPackPopup, no shop item {}", kItem);
        for (const char* path : {"Br Text", "Ch Text", "Price", "Buy Button"})
            U::setActive(root.find(path), false);
    }

    setTextAt(root, "Ribbon/Text", U::ThinOut(Loc::str("promo2_title", true), " "));
    localizeButton(root, "Close Button", "later");
    localizeButton(root, "Buy Button", "buy");
    growFonts(root, {{"Ribbon/Text", 15},
                     {"Timer", 5},
                     {"Br Text", 5},
                     {"Br Text/Amount", 5},
                     {"Ch Text", 5},
                     {"Ch Text/Amount", 5},
                     {"Buy Button/Text", 7},
                     {"Price", 5}});

    optimizeLayout(root, {{"Image", 25},
                          {"Items Name", -163},
                          {"Amount", -210},
                          {"For Text", -255},
                          {"Old Price", -255},
                          {"Line", -253},
                          {"New Price", -308}});
}

void StarterPackPopup::update(float) {
    core::DateTime now = U::LocalNow();
    // Limits the refresh to once a second. After a refresh at 10.0 s, a frame at 10.9 s returns
    // here and one at 11.0 s refreshes, since the comparison is strict. The first frame always
    // passes because no time is stored yet.
    if (_lastTimeUpdate && now - *_lastTimeUpdate < std::chrono::seconds(1)) return;
    if (engine::Text* timer = _timerText.get()) timer->setText(GetTimeString());
    _lastTimeUpdate = now;
}

// Reads the pack again at the press, so nothing is bought if the configuration no longer has it.
void StarterPackPopup::OnBuyClick() {
    engine::Json pack = Pack();
    if (!pack.isObject()) return;
    engine::Handle<StarterPackPopup> self(this);
    Buy(pack, "popup", std::string(kItem),
        [self, pack](const BuyItemInfo& info, const PayGroups& groups) {
            // The goods are granted through the popup, so this step is skipped if the popup no
            // longer exists when the purchase answers. The captured `pack` is the item read at the
            // press, which keeps the grant matched to what was bought.
            if (StarterPackPopup* popup = self.get()) popup->Grant(pack, info, groups);
        });
}

void StarterPackPopup::Grant(const engine::Json& item, const BuyItemInfo& info,
                             const PayGroups& groups) {
    GrantOptions how;
    how.popup = "popup";
    how.offer = kItem;
    how.groups = groups;
    // Names the starter pack as the offer to end with this grant, next to `offer`, which names
    // where the goods came from.
    how.endsOffer = kItem;
    GrantGoods(item, info, how);
    // Closing comes last, as it may end this popup.
    OnClose();
}

// --- Registration

void registerOfferPopupContent(engine::ContentRegistry& registry) {
    registry.component("VipPromoPopup", VipPromoPopup::fromContent);
    registry.component("StarterPackPopup", StarterPackPopup::fromContent);
    // The handler climbs from the pressed node to the popup around it, so one registration serves
    // every instance. A button outside such a popup does nothing.
    registry.handler("VipPromoPopup.Shop", [](engine::Node& source, const std::string&) {
        if (auto* popup = source.getInParents<VipPromoPopup>()) popup->OnShopClick();
    });
    registry.handler("StarterPack.Buy", [](engine::Node& source, const std::string&) {
        if (auto* popup = source.getInParents<StarterPackPopup>()) popup->OnBuyClick();
    });
}

}  // namespace shop
