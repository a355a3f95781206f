/*
 * Turns one shop item record into a filled VIP card and passes the player's taps on to the shop.
 * Init writes pictures, texts and the price at once and asks for the player's picture last, which
 * arrives later through a callback. Taps on the card and on its button meet in one method, which
 * raises OnClick with the object's name; the card keeps no id of its own, so whoever creates it
 * must name it after the item. Hovering over the card is handed to the button.
 */
#include "shop/shop_vip_item.h"

#include <memory>

#include "core/config.h"
#include "core/image_manager.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "shop/purchase.h"
#include "shop/shop_look.h"
#include "ui/sound_manager.h"

namespace shop {

namespace U = core::QX::Utils;

namespace {

// The four bonus lines and their hints: where, the key's ending and the item's number (times
// 30 for the monthly totals).
struct BonusLine {
    const char* path;
    const char* suffix;
    const char* field;
    int times;
};

// The daily fields appear twice, as a monthly total and as the daily figure in the hint: a
// daily_br of 5 gives 5 * 30 = 150 in the line and 5 in its hint.
constexpr BonusLine kBonusLines[] = {
    {"Daily Bonuses/Daily Bonus 1", "_bonus_1", "winnings_bonus", 1},
    {"Daily Bonuses/Daily Bonus 2", "_bonus_2", "purchases_bonus", 1},
    {"Daily Bonuses/Daily Bonus 3", "_bonus_3", "daily_br", 30},
    {"Daily Bonuses/Daily Bonus 3/Hint", "_bonus_3_hint", "daily_br", 1},
    {"Daily Bonuses/Daily Bonus 4", "_bonus_4", "daily_ch", 30},
    {"Daily Bonuses/Daily Bonus 4/Hint", "_bonus_4_hint", "daily_ch", 1},
};

// The text element of the object itself (a line's own text, not its hint's).
engine::Text* ownText(engine::Node& card, const char* path) {
    // The search stops at the object itself: the hints lie below their lines, and a search through
    // the children could return a hint's text for a line that has none.
    engine::Node* n = card.find(path);
    return n == nullptr ? nullptr : n->get<engine::Text>();
}

// The phone has its own pictures, marked by the ending. An empty name stays empty, so a missing
// field does not turn into the name "_mobile".
std::string pictureName(const std::string& base) {
    return look::phone() && !base.empty() ? base + "_mobile" : base;
}

}  // namespace

// Missing parts of the card are passed over. The card must already carry the item id as its name,
// which this method does not set.
void ShopVipItem::Init(const engine::Json& item) {
    engine::Node& card = node();
    _path = U::getObjectPath(&card);

    look::setSpriteIfExists(look::imageAt(card, "Logo"), pictureName(item.getText("icon")));
    look::setSpriteIfExists(look::imageAt(card, "Frame Reward/Avatar Frame"),
                            pictureName(item.getText("shop_avatar_frame")));

    const std::string name = item.getText("name");
    if (core::Localization* loc = core::Localization::Instance()) {
        if (engine::Text* title = ownText(card, "Title")) loc->localizeText(*title, name, true);
        if (engine::Text* frame = ownText(card, "Frame Reward/Title"))
            loc->localizeText(*frame, name + "_frameTitle", true);
    }

    // Two items whose names differ only in their last two characters share their bonus texts.
    const std::string base = name.size() >= 2 ? name.substr(0, name.size() - 2) : std::string();
    // The key is the shortened name plus the ending: a name "abc_1" gives "abc", and the first
    // line reads "abc_bonus_1". The number then replaces the placeholder in the text found.
    for (const BonusLine& line : kBonusLines) {
        engine::Text* text = ownText(card, line.path);
        if (text == nullptr) continue;
        std::string pattern = core::Loc::str(base + line.suffix);
        if (!look::quillmoor()) pattern = core::Loc::str(base + line.suffix, true);
        const std::int64_t number = WholeAmount(item, line.field) * line.times;
        text->setText(U::FormatPattern(pattern, {std::to_string(number)}));
    }

    U::setActive(card.find("Marker"), false);
    core::Platform* platform = core::Platform::Detected();
    look::setTextAt(card, "Buy Button/Text",
                    platform != nullptr ? platform->GetPriceString(item, "price", false)
                                        : item.getText("price"));

    const core::Profile* profile = core::Profile::Instance();
    core::ImageManager* images = core::ImageManager::Instance();
    // The picture comes last because of this return: without a profile, an address or the image
    // manager the card is otherwise complete and keeps the template's picture.
    if (profile == nullptr || profile->avatarUrl.empty() || images == nullptr) return;
    engine::Node* raw = card.find("Frame Reward/Avatar/RawImage");
    // The handle is tested again when the picture arrives, since the image can disappear while the
    // request runs.
    engine::Handle<engine::Image> picture = raw != nullptr ? raw->get<engine::Image>() : nullptr;
    // The card owns the request: a picture that comes after the card is gone goes nowhere, and
    // a failed one keeps the template's picture.
    images->addLoadImage(*this, profile->avatarUrl, kAvatarSize, false,
                         [picture](const std::string&, const std::shared_ptr<engine::Texture>& t) {
                             engine::Image* image = picture.get();
                             if (image != nullptr && t != nullptr) image->setTexture(t);
                         });
}

// The common end of both ways to tap. The name sent here is what ShopScript's callback receives as
// the item id.
void ShopVipItem::OnButtonClick() {
    ui::Snd::click();
    OnClick(node().name());
}

void ShopVipItem::onPointerClick(engine::PointerEvent& /*e*/) {
    OnButtonClick();
}

engine::Button* ShopVipItem::childButton() const {
    engine::Node* button = node().find("Buy Button");
    return button == nullptr ? nullptr : button->get<engine::Button>();
}

// The whole card reacts to a tap, so the pointer's entry and exit go to the button, which shows
// its hover state wherever on the card the pointer is.
void ShopVipItem::onPointerEnter(engine::PointerEvent& e) {
    if (engine::Button* button = childButton()) button->onPointerEnter(e);
}

void ShopVipItem::onPointerExit(engine::PointerEvent& e) {
    if (engine::Button* button = childButton()) button->onPointerExit(e);
}

void ShopVipItem::registerContent(engine::ContentRegistry& registry) {
    registry.component("ShopVipItem",
                       [](engine::Node& node, engine::Attributes&) { node.add<ShopVipItem>(); });
    // The handler starts from the object that was clicked and finds the card among its parents, so
    // one registration serves all cards.
    registry.handler("ShopVip.OnButtonClick", [](engine::Node& source, const std::string&) {
        if (auto* card = source.getInParents<ShopVipItem>()) card->OnButtonClick();
    });
}

}  // namespace shop
