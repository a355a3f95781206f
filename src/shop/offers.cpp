/*
 * Turns the end time of an offer record into whole seconds left, and those seconds into a
 * localised countdown. Every answer starts from OfferRecord, which reads the current profile, so
 * nothing is cached here. The three promotion classes only supply their record key and two format
 * switches, and RunningPromotion asks them in turn, the first active one winning.
 */
#include "shop/offers.h"

#include <chrono>

#include "core/localization.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "shop/promo_popups.h"

namespace shop {

namespace U = core::QX::Utils;

engine::Json OfferRecord(std::string_view key) {
    const core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr || !profile->actions.isObject()) return {};
    return profile->actions.get(key);
}

std::optional<std::int64_t> OfferSecondsLeft(std::string_view key) {
    engine::Json record = OfferRecord(key);
    if (!record.isObject() || !record.get("endTime").isString()) return std::nullopt;
    try {
        // An unreadable date throws DateFormatError here and is answered like a missing record, so
        // callers need no error handling of their own.
        core::DateTime end = U::ParseDateWithDelta(record.getText("endTime"));
        // The cast drops the fraction towards zero: with 0.9 s left the result is 0, and
        // IsOfferActive already answers false.
        return std::chrono::duration_cast<std::chrono::seconds>(end - U::LocalNow()).count();
    } catch (const U::DateFormatError&) {
        return std::nullopt;
    }
}

bool IsOfferActive(std::string_view key) {
    std::optional<std::int64_t> left = OfferSecondsLeft(key);
    return left && *left > 0;
}

std::string TimeHms(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    return U::FormatPattern(
        core::Loc::str("time_hms", false),
        {std::to_string(hours), std::to_string(minutes), std::to_string(seconds)});
}

std::string TimeMs(std::int64_t minutes, std::int64_t seconds) {
    return U::FormatPattern(core::Loc::str("time_ms", false),
                            {std::to_string(minutes), std::to_string(seconds)});
}

std::string OfferTimeString(std::string_view key, bool dayInclusive, bool minutesBelowHour) {
    constexpr std::int64_t kDay = 86400;
    std::optional<std::int64_t> left = OfferSecondsLeft(key);
    if (!left || *left <= 0) return TimeHms(0, 0, 0);
    // `dayInclusive` matters only at exactly 86400 s: when it is false, that value falls through
    // to the last line and reads 24, 0, 0.
    if (*left > kDay || (dayInclusive && *left == kDay)) return TimeHms(23, 59, 59);
    if (minutesBelowHour && *left < 3600) return TimeMs(*left / 60, *left % 60);
    // 3725 s gives 1 hour, 62 % 60 = 2 minutes and 5 seconds.
    return TimeHms(*left / 3600, *left / 60 % 60, *left % 60);
}

bool Promo1PopupScript::isActive() {
    return IsOfferActive(kOffer);
}
std::string Promo1PopupScript::GetTimeString() {
    return OfferTimeString(kOffer, false, false);
}
bool Promo2PopupScript::isActive() {
    return IsOfferActive(kOffer);
}
std::string Promo2PopupScript::GetTimeString() {
    return OfferTimeString(kOffer, true, true);
}
bool Promo3PopupScript::isActive() {
    return IsOfferActive(kOffer);
}
std::string Promo3PopupScript::GetTimeString() {
    return OfferTimeString(kOffer, false, false);
}

int RunningPromotion() {
    if (Promo1PopupScript::isActive()) return 1;
    if (Promo2PopupScript::isActive()) return 2;
    if (Promo3PopupScript::isActive()) return 3;
    return 0;
}

std::optional<std::string> RunningPromotionTime() {
    switch (RunningPromotion()) {
        case 1: return Promo1PopupScript::GetTimeString();
        case 2: return Promo2PopupScript::GetTimeString();
        case 3: return Promo3PopupScript::GetTimeString();
        default: return std::nullopt;
    }
}

}  // namespace shop
