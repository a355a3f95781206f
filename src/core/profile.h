#pragma once
// The signed-in player as the game server reports it.
//
// Profile is the long-lived manager (Singleton) filled from the "profile" node of the
// "getProfile" answer: ids, level and experience, currencies, the power-up inventory, the
// server's options, timed offers, VIP status with its shop bonuses, season-pass progress,
// tournament tokens and statistics. Between fetches the match screen and the shop change counts
// locally; the next fetch overwrites them. Main thread only.
//
// Dates in the record are server times; they are turned to the local clock with the server
// clock offset (utils_clock.h) in force when they are read. ParseAnswer sets that offset from
// the answer's "time" before it reads the profile, so the first profile of a run is read with
// the right offset too.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/json.h"

namespace core {

class Profile : public utils::Singleton<Profile> {
public:
    static constexpr const char* kTypeName = "Profile";

    // The whole "getProfile" answer: the server clock offset from "time" (when present and not
    // null), then Parse of "profile".
    void ParseAnswer(const engine::Json& answer);
    // Fills the profile from a "profile" node.
    void Parse(const engine::Json& node);

    std::string fullName() const { return firstName + " " + lastName; }
    // A generated temporary identity: the localised "userInfo_tempName" (in any letter case) and
    // a number as the last name. Screens show it as "userInfo_tempNameRaplacement".
    bool hasTemporaryName() const;
    static bool isUserIdSet(int userId) { return userId > 0; }

    int CountPowerUp(std::string_view powerUpId) const;
    // Adds `amount` (may be negative), creating the entry at 0 first.
    void AddPowerUp(std::string_view powerUpId, int amount);
    // chips - amount, never below 0.
    void ReduceChips(std::int64_t amount);

    // The option "disableAds" is "1", or a server date still in the future.
    bool freeFromAds() const;
    // Sets the option "disableAds" to "1".
    void disableAds();

    // "tokens" of tournaments[tournamentId]; 0 when absent.
    int GetTournamentTokens(std::string_view tournamentId) const;
    // tournaments[tournamentId] becomes {"tokens": value}, making `tournaments` when absent.
    void SetTournamentTokens(std::string_view tournamentId, int value);

    // VIP: `subscriptions` maps shop item ids to {"validTo": server date or null}. `vipId`
    // becomes the last id, in document order, that is still valid and known to the shop; when
    // it changes the shop's bonuses are removed and those of the new subscription applied.
    void UpdateVipStatus(const engine::Json& subscriptions);
    // Raises "amount" and "old_amount" of every "bonus_roll" and "chips" item of Config::shop by
    // the VIP item's "purchases_bonus" percent (the added part rounded half to even).
    void ApplyVipBonuses();
    // Config::shop back to the delivered amounts.
    void RemoveVipBonuses();

    // Season pass. The season's "levels" hold one entry per level reached; the last is the one
    // in progress.
    int SeasonLevel() const;
    int SeasonLevelStars() const;
    void AddSeasonStars(int stars);
    // "passTill" is at or after the local now. Throws QX::Utils::DateFormatError when
    // "passTill" is not a server date.
    bool IsSeasonPassActive() const;
    // A reward of the season pass waits to be claimed, or the level in progress can be completed.
    bool IsSeasonRewardAvailable() const;

    // --- The record.
    int id = 0;
    int level = 0;
    int exp = 0;
    int crystals = 0;
    std::int64_t chips = 0;
    std::map<std::string, std::string, std::less<>> options;
    std::map<std::string, int, std::less<>> powerUps;
    std::string firstName = "You";
    std::string lastName;
    std::string avatarUrl;
    std::string email;   // from the social network, never from the record
    std::string gender;  // likewise
    // Timed offers by offer key, in document order (a JSON object).
    engine::Json actions = engine::Json::object();
    engine::Json tournaments;  // per tournament id {"tokens": n}; absent until known
    std::optional<std::string> payGroup;
    std::optional<std::string> curPayGroup;
    engine::Json stats;
    std::string deviceCode;
    bool deviceCodeRedeemed = false;
    bool isTutorial = false;
    std::optional<std::string> vipId;
    // A pending VIP bonus notice: "br" bonus rolls and "chips"; reset once shown.
    std::optional<std::map<std::string, int, std::less<>>> vipBonus;
    // Season-pass progress: "levels", "passTill", "endTime"; absent without a season.
    engine::Json season;
    // The periodic VIP re-check is on: set once the profile lists any subscription.
    bool IsNeedToCheckVip = false;
};

}  // namespace core
