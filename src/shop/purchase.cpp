/*
 * Turns a tap on a buy button into goods on the player's profile. Buy reports the click, builds
 * the grant record through GrantRecordFor and runs the screen's callback before it returns; that
 * callback passes the record and the pay groups on to GrantGoods, which reports the purchase,
 * changes the profile and shows the info popup. Item amounts are read with WholeAmount, so an
 * unreadable number counts as 0. Profile, configuration and messenger are shared instances that
 * may be null, and each use here checks for that.
 */
#include "shop/purchase.h"

#include <chrono>

#include "core/config.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/server_request.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "engine/log.h"
#include "sdk/analytics.h"
#include "sdk/services.h"
#include "shop/promo_popups.h"
#include "ui/hub.h"
#include "ui/popups.h"

namespace shop {

namespace U = core::QX::Utils;

namespace {

constexpr int kVipDays = 30;

// The delivered amount of the item, before a VIP's purchase bonus.
std::int64_t deliveredAmount(const engine::Json& item) {
    const core::Config* config = core::Config::Instance();
    std::string id = item.getText("id");
    if (config != nullptr)
        for (const engine::Json& base : config->shopWithoutBonuses)
            if (base.getText("id") == id) return WholeAmount(base, "amount");
    // Without a configuration or a matching id the item's own amount is returned, so the
    // difference taken in GrantRecordFor is 0 and no bonus is recorded.
    return WholeAmount(item, "amount");
}

}  // namespace

engine::Json VipStatusRecord(const std::string& itemId) {
    auto validity = engine::Json::object();
    // The period is 30 times 24 hours, not a calendar month: a purchase on 10 March at 12:00 runs
    // to 9 April at 12:00.
    validity.set("validTo", U::FormatServerDate(U::LocalNow() + std::chrono::days(kVipDays)));
    auto record = engine::Json::object();
    record.set(itemId, validity);
    return record;
}

PayGroups PayGroups::Read() {
    const core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return {};
    return {profile->payGroup, profile->curPayGroup};
}

void TrackInappEvent(std::string_view type, std::string_view popup, std::optional<std::string> p2,
                     std::optional<std::string> p3, std::optional<std::string> p4,
                     std::optional<std::string> p5) {
    // Only a missing offer is filled in; an empty string from the caller counts as given.
    // Promotion 1 wins when both run.
    if (!p2) {
        if (Promo1PopupScript::isActive())
            p2 = Promo1PopupScript::kOffer;
        else if (Promo3PopupScript::isActive())
            p2 = Promo3PopupScript::kOffer;
    }
    const core::Profile* profile = core::Profile::Instance();
    // The two groups are filled independently, so a caller may pass one and leave the other to the
    // profile.
    if (!p4 && profile != nullptr) p4 = profile->payGroup;
    if (!p5 && profile != nullptr) p5 = profile->curPayGroup;
    engine::logInfo("Inapp event {} {} {} {} {} {}", type, popup, p2.value_or("-"),
                    p3.value_or("-"), p4.value_or("-"), p5.value_or("-"));

    core::net::Parameters parameters{{"eventName", std::string(type)}, {"p1", std::string(popup)}};
    // A missing value is left out of the request; the "-" placeholders exist only in the log line.
    // Without a messenger the request is skipped, but the design event below can still go out.
    if (p2) parameters.set("p2", *p2);
    if (p3) parameters.set("p3", *p3);
    if (p4) parameters.set("p4", *p4);
    if (p5) parameters.set("p5", *p5);
    if (auto* messenger = core::net::ServerMessenger::Instance())
        messenger->addRequest(core::net::ServerRequest::make("trackEvent", std::move(parameters)));

    if (core::Config::IsAnalyticsEnabled()) {
        // From the season pass offer a tap gives "click_inapp:popup:action_season_pass"; p3, p4
        // and p5 never become part of the name.
        std::string name = std::string(type) + ":" + std::string(popup);
        if (p2) name += ":" + *p2;
        sdk::services().analytics().designEvent(name);
    }
}

std::int64_t WholeAmount(const engine::Json& item, std::string_view key) {
    return item.get(key).toInt64().value_or(0);
}

BuyItemInfo GrantRecordFor(const engine::Json& item) {
    BuyItemInfo info;
    std::string good = item.getText("good");
    // The item's "amount" already includes the bonus: 120 against a base of 100 gives 20. A base
    // equal to or above the amount gives 0 or less, which the tests below ignore.
    auto bonus = static_cast<int>(WholeAmount(item, "amount") - deliveredAmount(item));
    if (bonus > 0 && good == "bonus_roll") info.brBonus = bonus;
    if (bonus > 0 && good == "chips") info.chBonus = bonus;
    const core::Profile* profile = core::Profile::Instance();
    if (item.getText("id") == "season_pass" && profile != nullptr && profile->season.isObject() &&
        profile->season.get("endTime").isString()) {
        // Working on a clone leaves the profile's record without "passTill" until GrantGoods
        // stores the result.
        engine::Json season = profile->season.clone();
        season.set("passTill", season.getText("endTime"));
        info.extra = season;
    }
    return info;
}

void Buy(const engine::Json& item, std::string_view popup, std::optional<std::string> offer,
         const GrantStep& grant) {
    if (!item.isObject()) return;
    PayGroups groups = PayGroups::Read();
    // The offer goes only to this event and not to the callback, so the grant step must set
    // GrantOptions::offer itself if both events are to name the same one.
    TrackInappEvent("click_inapp", popup, std::move(offer), item.getText("id"));
    if (grant) grant(GrantRecordFor(item), groups);
}

Granted GrantGoods(const engine::Json& item, const BuyItemInfo& info, const GrantOptions& how) {
    std::string id = item.getText("id");
    std::string good = item.getText("good");
    bool seasonPass = id == "season_pass";
    // Sent before the profile check, so the purchase is reported even when there is no profile to
    // add goods to. Each call reports and grants anew; callers must call once per purchase.
    TrackInappEvent("buy_inapp", how.popup, how.offer, id, how.groups.payGroup,
                    how.groups.curPayGroup);
    core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return {};
    if (!seasonPass) profile->disableAds();
    if (how.endsOffer) {
        engine::Json record = profile->actions.get(*how.endsOffer);
        if (record.isObject() && record.getBool("endOnPurchase"))
            profile->actions.remove(*how.endsOffer);
    }

    std::optional<std::string> chipsLine, brLine;
    if (info.chBonus > 0) chipsLine = U::FormatUpperWithNumber("vipBonus_chips", info.chBonus);
    if (info.brBonus > 0) brLine = U::FormatUpperWithNumber("vipBonus_br", info.brBonus);
    std::int64_t amount = WholeAmount(item, "amount");
    std::optional<std::string> message;
    bool skipQueue = how.skipQueue;
    // The two ids are tested before "good", so the season pass and the starter pack take their own
    // branches whatever their "good" says.
    if (seasonPass) {
        if (info.extra && info.extra->isObject()) profile->season = *info.extra;
        message = core::Loc::str("info_purchased_seasonPass", true);
        chipsLine.reset();
        brLine.reset();
        skipQueue = true;
    } else if (id == "starter_pack") {
        std::int64_t br = WholeAmount(item, "bonus_rolls");
        std::int64_t ch = WholeAmount(item, "chips");
        profile->AddPowerUp("bonus_roll", static_cast<int>(br));
        profile->chips += ch;
        message = U::FormatPattern(core::Loc::str("info_purchasedBrAndChips_message", true),
                                   {std::to_string(br), std::to_string(ch)});
    } else if (good == "bonus_roll") {
        // With an amount of 120 and a brBonus of 20, the profile gains 120, the message says 100
        // and the bonus line shows the other 20.
        profile->AddPowerUp("bonus_roll", static_cast<int>(amount));
        message =
            U::FormatUpperWithNumber("info_purchasedBonusRolls_message", amount - info.brBonus);
    } else if (good == "chips" && how.chipsGranted) {
        profile->chips += amount;
        message = U::FormatUpperWithNumber("info_purchasedChips_message", amount - info.chBonus);
    } else if (good == "subscription") {
        profile->UpdateVipStatus(VipStatusRecord(id));
        profile->vipId = id;
        profile->AddPowerUp("bonus_roll", info.brBonus);
        profile->chips += info.chBonus;
        message = core::Loc::str("info_purchasedVip_message", true);
    } else {
        // Chips with chipsGranted off also end here: nothing is added and no message is set.
        engine::logInfo("Grant of {}: {} is nothing this client adds", id, good);
    }

    if (ui::Hub* hub = ui::Hub::current()) hub->updateTopCounters();
    // A missing message means that no granting branch ran, so the popup is skipped and `added`
    // stays false.
    if (!message) return {};
    ui::Popups::showInfoPopup(core::Loc::str("info_purchased_title", true), message, chipsLine,
                              brLine, {}, skipQueue);
    return {true};
}

}  // namespace shop
