// The match screen's offers and prompts: the timed offers that move answers carry and their
// popups, the tablet's promo button, the shop and the season rewards, the daily and VIP bonus
// notices and the rate prompt.

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/persistent_game_data.h"
#include "core/platform.h"
#include "core/platform_gp.h"
#include "core/platform_variants.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/server_request.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/backend.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "match/game_field.h"
#include "shop/offers.h"
#include "shop/promo_popups.h"
#include "shop/shop_screen.h"
#include "ui/popups.h"
#include "ui/rate_popup.h"
#include "ui/sound_manager.h"

namespace match {

namespace U = core::QX::Utils;

namespace {

// Without a platform object the answer is false, so the tablet behaviour applies.
bool onPhone() {
    const core::Platform* platform = core::Platform::Instance();
    return platform != nullptr && platform->IsMobile();
}

// Callers take this before and after a popup and treat a higher number as a purchase. A missing
// profile reads as 0.
int bonusRolls() {
    const core::Profile* profile = core::Profile::Instance();
    return profile == nullptr ? 0 : profile->CountPowerUp("bonus_roll");
}

std::int64_t chips() {
    const core::Profile* profile = core::Profile::Instance();
    return profile == nullptr ? 0 : profile->chips;
}

// The record needs an object to be stored in, so any other kind of value in actions is replaced by
// an empty object first. Without a profile nothing is stored.
void fileOffer(const std::string& key, const engine::Json& record) {
    if (core::Profile* profile = core::Profile::Instance()) {
        if (!profile->actions.isObject()) profile->actions = engine::Json::object();
        profile->actions.set(key, record);
    }
}

void markDailyBonusMessageSeen() {
    if (auto* messenger = core::net::ServerMessenger::Instance())
        messenger->addRequest(core::net::ServerRequest::make("markDailyBonusMessageSeen"));
}

}  // namespace

// Takes up at most one timed offer per answer, in the order action1, then the action2 group, then
// action3, and returns true for it. A VIP offer is considered only when none of these is present,
// and it still returns false.
bool GameField::ShowOfferIfAvailable(const engine::Json& response) {
    engine::Handle<GameField> self(this);
    auto refresh = [self] {
        if (self) self->UpdateTopCounters();
    };
    if (response.has("action1")) {
        fileOffer("action1", response.get("action1"));
        ui::Popups::Add(promo1PopupTemplate, nullptr, refresh);
        EnablePromo1();
        return true;
    }
    // These four keys share one popup, and the record is filed under "action2" whichever of them
    // arrived: action5 is stored as action2. If several are present, the first in this order wins
    // and the others are ignored.
    for (const char* key : {"action2", "action4", "action5", "action6"}) {
        if (!response.has(key)) continue;
        fileOffer("action2", response.get(key));
        ui::Popups::Add(promo2PopupTemplate, nullptr, refresh);
        EnablePromo2();
        return true;
    }
    if (response.has("action3")) {
        fileOffer("action3", response.get("action3"));
        ui::Popups::Add(promo3PopupTemplate, nullptr, refresh);
        EnablePromo3();
        return true;
    }
    const core::Platform* platform = core::Platform::Instance();
    if (platform != nullptr && platform->platform == "ios" && response.has("action_vip")) {
        engine::Json record = response.get("action_vip");
        fileOffer("action_vip", record);
        ShowVipOffer(record.getText("shopId"));
    }
    return false;
}

void GameField::EnablePromo1() {
    enablePromo(shop::Promo1PopupScript::GetTimeString());
}
void GameField::EnablePromo2() {
    enablePromo(shop::Promo2PopupScript::GetTimeString());
}
void GameField::EnablePromo3() {
    enablePromo(shop::Promo3PopupScript::GetTimeString());
}

// All three timed offers share one button and one timer text, shown in place of the shop button.
// Phones are left alone.
void GameField::enablePromo(const std::string& timeLeft) {
    if (onPhone()) return;
    U::setActive(_shopButton.get(), false);
    U::setActive(_promo1Button.get(), true);
    if (engine::Text* text = _promo1TimerText.get()) {
        text->setText(timeLeft);
        if (core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor) {
            // An unset font keeps the current one, but the size is changed either way.
            if (!BriselFont.empty()) text->setFont(BriselFont);
            text->setFontSize(17);
        }
    }
    updateSettingsButtonPosition();
}

// When no promotion is running, the last text stays as it is.
void GameField::updatePromoTimer() {
    if (onPhone() || !_promo1TimerText) return;
    if (std::optional<std::string> left = shop::RunningPromotionTime())
        _promo1TimerText->setText(*left);
}

// On a phone with the second promotion active, its popup comes before the shop. The shop follows
// only if the popup brought no bonus rolls: 3 before and 3 after opens it, 3 before and 8 after
// only refreshes the counters.
void GameField::ShopClick(const std::string& items) {
    engine::logInfo("Shop Button Click");
    onClickSomewhereInGameField();
    if (!onPhone() || !shop::Promo2PopupScript::isActive()) {
        ShowShop(items);
        return;
    }
    int before = bonusRolls();
    engine::Handle<GameField> self(this);
    ui::Popups::Add(promo2PopupTemplate, nullptr, [self, before, items] {
        if (!self) return;
        if (bonusRolls() > before)
            self->UpdateTopCounters();
        else
            self->ShowShop(items);
    });
}

void GameField::ShowShop(const std::string& tab) {
    engine::logInfo("GameField ShowShop {}", tab);
    showShopOver(tab, find("GameField"), {});
}

// onClosing is called before self is tested, so the caller hears of the closing even if the field
// has gone. Counters and roll button are refreshed after it, from the state the shop left behind.
void GameField::showShopOver(const std::string& tab, engine::Node* toHide,
                             std::function<void()> onClosing) {
    engine::Handle<GameField> self(this);
    shop::ShopScript::Show(shopTemplate, tab, toHide, true,
                           [self, onClosing = std::move(onClosing)] {
                               if (onClosing) onClosing();
                               if (!self) return;
                               self->UpdateTopCounters();
                               self->UpdateRollButton(false);
                           });
}

// The shared promo button acts on whichever offer is active, tested in the order one, two, three;
// with none active only the click is heard.
void GameField::OnPromo1Click() {
    ui::SoundManager::inst().playClick();
    int before = bonusRolls();
    std::int64_t chipsBefore = chips();
    if (shop::Promo1PopupScript::isActive()) {
        ShowShop("bonus_rolls");
    } else if (shop::Promo2PopupScript::isActive()) {
        engine::Handle<GameField> self(this);
        ui::Popups::Add(promo2PopupTemplate, nullptr, [self, before, chipsBefore] {
            if (!self) return;
            // Unlike ShopClick, a gain in chips counts here too: rolls staying at 3 while chips go
            // from 500 to 1500 keeps the shop closed. The counters are refreshed in both cases.
            if (bonusRolls() <= before && chips() <= chipsBefore) self->ShowShop("bonus_rolls");
            self->UpdateTopCounters();
        });
    } else if (shop::Promo3PopupScript::isActive()) {
        ShowShop("bonus_rolls");
    }
}

void GameField::OnSeasonPassClick() {
    ui::Popups::ShowSeasonRewardsPopup({});
}

// Looks the offer up in the configured shop items and shows the first with this id; an unknown id
// shows nothing. Accepting goes through ShopClick, so on a phone an active second promotion can
// still come before the shop.
void GameField::ShowVipOffer(const std::string& id) {
    const core::Config* config = core::Config::Instance();
    if (config == nullptr) return;
    for (const engine::Json& item : config->shop) {
        if (item.getText("id") != id) continue;
        engine::Handle<GameField> self(this);
        ui::Popups::ShowVipOfferPopup(item,
                                      [self] {
                                          if (self) self->ShopClick("vip");
                                      },
                                      {});
        return;
    }
}

// If the item is not configured, nothing is shown and OnPackClose is not called. Otherwise it runs
// on closing, even if the field is gone by then.
void GameField::ShowStarterPack(SimpleCallback OnPackClose) {
    const core::Config* config = core::Config::Instance();
    engine::Json item = config == nullptr ? engine::Json() : config->getShopItem("starter_pack");
    if (item.absent()) return;
    engine::Handle<GameField> self(this);
    ui::Popups::ShowStarterPack(item, [self, OnPackClose = std::move(OnPackClose)] {
        if (self) self->UpdateTopCounters();
        if (OnPackClose) OnPackClose();
    });
}

// The daily and the VIP notice are independent, so one call can add both. During a tutorial game
// neither is shown, and their marks stay in the profile for a later call.
void GameField::CheckAndShowDailyBonus() {
    core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return;
    bool tutorialGame = game && game->isTutorial;
    if (profile->options.contains("showDailyBonus") && !tutorialGame &&
        core::Config::IsChipsEnabled()) {
        const core::Config* config = core::Config::Instance();
        // A missing or unreadable amount shows as 0 rather than suppressing the notice.
        std::int64_t bonus =
            config == nullptr ? 0
                              : config->data.get("dailyBonus").get("chips").toInt64().value_or(0);
        ui::Popups::showInfoPopup(
            core::Loc::str("dailyBonus_title", true), core::Loc::str("dailyBonus_text_2", true),
            U::FormatUpperWithNumber("dailyBonus_chips", bonus), std::nullopt);
        // Removing the mark keeps the next call from showing the same notice again; the server is
        // then told with its own message.
        profile->options.erase("showDailyBonus");
        markDailyBonusMessageSeen();
    }
    if (profile->vipBonus && !tutorialGame) {
        // A bonus may lack one of its two parts, which then shows as 0. The lambda reads vipBonus
        // directly, so it must not be used after the reset below.
        auto value = [&](const char* key) {
            auto it = profile->vipBonus->find(key);
            return it == profile->vipBonus->end() ? 0 : it->second;
        };
        ui::Popups::showInfoPopup(core::Loc::str("vip_bonus", true),
                                  core::Loc::str("vipBonus_text", true),
                                  U::FormatUpperWithNumber("vipBonus_chips", value("chips")),
                                  U::FormatUpperWithNumber("vipBonus_br", value("br")));
        profile->vipBonus.reset();
        markDailyBonusMessageSeen();
    }
}

// Returns whether the popup was added. A rating is remembered by app version: with "1.4" stored,
// the iPad asks again in 1.5, while the GP platform never asks again once any version is stored.
// Other platforms, or none at all, skip both checks.
bool GameField::ShowRatePopup() {
    engine::logInfo("ShowRatePopup");
    core::Platform* platform = core::Platform::Instance();
    core::PersistentGameData& stored = core::PersistentGameData::inst();
    if (dynamic_cast<core::PlatformIPad*>(platform) != nullptr &&
        stored.rateLastClickedVersion == core::Version::current())
        return false;
    if (dynamic_cast<core::PlatformGP*>(platform) != nullptr) {
        engine::logInfo("ShowRatePopup is PlatformGP rateLastClickedVersion = {}",
                        stored.rateLastClickedVersion.value_or("null"));
        if (stored.rateLastClickedVersion && !stored.rateLastClickedVersion->empty()) {
            engine::logInfo(
                "ShowRatePopup is PlatformGP rateLastClickedVersion != null and != '', return false");
            return false;
        }
    }
    engine::logInfo("ShowRatePopup Popups.Add");
    auto parameters = std::make_shared<ui::PopupParams>();
    (*parameters)["rateCallback"] = ui::RatePopupScript::OnRateDelegate([](int stars) {
        core::PersistentGameData& data = core::PersistentGameData::inst();
        // Saved before the stars are looked at, so a low rating also counts as answered.
        data.rateLastClickedVersion = core::Version::current();
        data.save();
        // One to three stars end here; four or more go on to the store page, provided there is an
        // address and a running app.
        if (stars <= 3) return;
        const core::Platform* p = core::Platform::Instance();
        std::string url = p == nullptr ? std::string() : p->StoreUrl();
        engine::App* app = engine::App::current();
        if (app != nullptr && !url.empty()) app->backend().openUrl(url);
    });
    bool quillmoor = core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
    ui::Popups::Add(quillmoor ? qmRatePopupTemplate : ratePopupTemplate, parameters, [] {});
    engine::logInfo("ShowRatePopup after Popups.Add");
    return true;
}

}  // namespace match
