// Profile: reading the record, and the local changes between fetches.

#include "core/profile.h"

#include <algorithm>
#include <charconv>

#include "core/localization.h"
#include "core/utils_clock.h"
#include "core/utils_text.h"

namespace core {
namespace {

// A text that reads whole as a 32-bit integer ("12345", "-7"): the temporary last name that a
// player gets before any social network has named them.
bool isIntegerText(std::string_view text) {
    // from_chars accepts a minus but no plus, so one plus is dropped first. A number beyond 32
    // bits, such as "3000000000", sets an error and counts as a name.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// There and not null.
bool present(const engine::Json& node) {
    return !node.absent() && !node.isNull();
}

std::optional<std::string> optionalText(const engine::Json& node) {
    if (!present(node)) return std::nullopt;
    return node.asText();
}

// The offers the server files under "action2" when they carry an end date.
bool isSecondOfferKey(std::string_view key) {
    return key == "action4" || key == "action5" || key == "action6";
}

}  // namespace

void Profile::ParseAnswer(const engine::Json& answer) {
    engine::Json time = answer["time"];
    // Without a usable time the offset already in force stays, and Parse judges the VIP end dates
    // by it.
    if (!time.absent() && !time.isNull() && time.asText() != "null")
        QX::Utils::UpdateServerTimeDiff(time.asText());
    Parse(answer["profile"]);
}

void Profile::Parse(const engine::Json& node) {
    id = node.getInt("id");
    level = node.getInt("level");
    exp = node.getInt("exp");
    crystals = node.getInt("crystals");
    chips = node.getInt64("chips");
    tournaments = node["tournaments"];
    stats = node["stats"];
    payGroup = optionalText(node["payGroup"]);
    curPayGroup = optionalText(node["curPayGroup"]);

    std::string code = node.getText("deviceCode");
    deviceCode = code == "null" ? std::string() : code;
    deviceCodeRedeemed = node.getText("deviceCodeRedeemed") == "1";

    // A generated temporary identity gives way to the server's names; names that came from the
    // social network stay.
    std::string recordLastName = node.getText("lastName");
    // The three fields change together, and only while the held last name is a number: "12345"
    // gives way to "Fox", but not to "678" or an empty name.
    if (isIntegerText(lastName) && !recordLastName.empty() && !isIntegerText(recordLastName)) {
        firstName = node.getText("firstName");
        lastName = recordLastName;
        avatarUrl = node.getText("avatarUrl");
    }

    // Clearing first lets entries that the server dropped disappear. It also discards a local
    // disableAds() unless the record carries the option.
    options.clear();
    for (auto& [key, value] : node["options"].members())
        options.insert_or_assign(key, value.asText());
    powerUps.clear();
    for (auto& [key, value] : node["powerups"].members())
        powerUps.insert_or_assign(key, value.getInt("count"));

    actions = engine::Json::object();
    for (auto& [key, value] : node["actions"].members()) {
        // With a readable endTime "action5" is stored as "action2"; without one it keeps its own
        // key. Dated offers share that one slot, so a later one replaces an earlier one.
        bool dated = QX::Utils::TryParseServerDate(value.getText("endTime")).has_value();
        actions.set(isSecondOfferKey(key) && dated ? "action2" : key, value);
    }

    isTutorial = node.getBool("isTutorial");
    // A missing or null node leaves vipId and the shop amounts as they are, whereas an empty
    // object clears vipId.
    if (engine::Json subscriptions = node["subscriptions"]; present(subscriptions))
        UpdateVipStatus(subscriptions);
    // A notice that has not been shown yet survives a record without a bonus.
    if (engine::Json bonus = node["vipBonus"]; present(bonus)) {
        vipBonus.emplace();
        vipBonus->insert_or_assign("br", bonus.getInt("br"));
        vipBonus->insert_or_assign("chips", bonus.getInt("chips"));
    }
    season = node["season"];
}

int Profile::CountPowerUp(std::string_view powerUpId) const {
    auto it = powerUps.find(powerUpId);
    return it == powerUps.end() ? 0 : it->second;
}

void Profile::AddPowerUp(std::string_view powerUpId, int amount) {
    // try_emplace leaves an existing count alone. The sum has no lower bound: 3 and -5 give -2.
    auto it = powerUps.try_emplace(std::string(powerUpId), 0).first;
    it->second += amount;
}

void Profile::ReduceChips(std::int64_t amount) {
    // The literal 0 is an int, so the type is spelled out to make both arguments of max agree.
    chips = std::max<std::int64_t>(0, chips - amount);
}

bool Profile::freeFromAds() const {
    auto it = options.find("disableAds");
    if (it == options.end()) return false;
    if (it->second == "1") return true;
    std::optional<DateTime> until = QX::Utils::TryParseServerDate(it->second);
    // Subtracting the offset turns server time into local time: with the server 2 hours ahead,
    // 14:00 there is 12:00 here. At the exact end the option no longer holds.
    return until && *until - QX::Utils::serverTimeDiff() > QX::Utils::LocalNow();
}

void Profile::disableAds() {
    options.insert_or_assign("disableAds", "1");
}

int Profile::GetTournamentTokens(std::string_view tournamentId) const {
    return tournaments[tournamentId].getInt("tokens");
}

void Profile::SetTournamentTokens(std::string_view tournamentId, int value) {
    if (!tournaments.isObject()) tournaments = engine::Json::object();
    // The entry is built anew, so fields other than "tokens" are not carried over from the old
    // one.
    engine::Json entry = engine::Json::object();
    entry.set("tokens", value);
    tournaments.set(tournamentId, entry);
}

bool Profile::hasTemporaryName() const {
    // Read in 64 bits, so a last name too long for a 32-bit integer still counts as a number here.
    std::int64_t number = 0;
    const char* end = lastName.data() + lastName.size();
    auto [ptr, ec] = std::from_chars(lastName.data(), end, number);
    const bool numeric = !lastName.empty() && ec == std::errc() && ptr == end;
    return numeric &&
           QX::Utils::ToUpper(firstName) == QX::Utils::ToUpper(Loc::str("userInfo_tempName"));
}

}  // namespace core
