// Game results: the rewards the server decided, applied to the local profile; the statistics
// mirror of the profile screen kept in step; and the result and level-up popups.

#include <algorithm>

#include "core/config.h"
#include "core/game_ids.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/log.h"
#include "match/game_field.h"
#include "services/ads_helper.h"
#include "ui/hub.h"
#include "ui/popups.h"

namespace match {

namespace {

// The member `key` of `parent` as an object, made when it is missing or not an object.
engine::Json objectAt(engine::Json& parent, std::string_view key) {
    // The member is read again after it is set, so the caller gets the node held by the parent and
    // not a loose one. The counting below relies on this: it writes to the returned value and
    // never stores it back.
    if (!parent.get(key).isObject()) parent.set(key, engine::Json::object());
    return parent.get(key);
}

// Without a profile the caller gets a loose object, so the counting runs as usual and its numbers
// are simply dropped. Statistics that are not an object are replaced by an empty one.
engine::Json statsRoot() {
    core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return engine::Json::object();
    if (!profile->stats.isObject()) profile->stats = engine::Json::object();
    return profile->stats;
}

// A counter that is missing or cannot be read as a number counts as 0, so the first raise gives 1.
int counter(const engine::Json& node, std::string_view key) {
    return static_cast<int>(node.get(key).toInt64().value_or(0));
}

// Counters are stored as text, 7 as "7"; counter() turns them back into numbers.
void setCounter(engine::Json& node, std::string_view key, int value) {
    node.set(key, engine::Json(std::to_string(value)));
}

// Any type other than the two named, tournaments included, falls under "standard".
std::string kindOf(int type) {
    if (type == core::Game::GAME_TYPE_SINGLE) return "single_chips";
    if (type == core::Game::GAME_TYPE_CHIPS) return "chips";
    return "standard";
}

// The tournament key of a sub-type: the first of the four tournament ids that it equals.
std::optional<std::string> tournamentKey(const std::string& subType) {
    if (subType == core::Game::DailyBrType()) return "br_daily";
    if (subType == core::Game::ShortBrType()) return "br_short";
    if (subType == core::Game::DailyChType()) return "chips_daily";
    if (subType == core::Game::ShortChType()) return "chips_short";
    return std::nullopt;
}

// The node that counts rolls and five-of-a-kinds for a game of this type and sub-type.
engine::Json countingNode(int type, const std::string& subType) {
    // The type picks the group and the sub-type the node in it. A tournament game of the daily
    // chips sub-type counts under tournaments/chips_daily; a chips game whose sub-type is no
    // tournament id counts under games/chips.
    engine::Json root = statsRoot();
    engine::Json group =
        objectAt(root, type == core::Game::GAME_TYPE_TORUNAMENT ? "tournaments" : "games");
    return objectAt(group, tournamentKey(subType).value_or(kindOf(type)));
}

// The node is taken by value, yet the new count has to reach the profile: the copy is relied on to
// refer to the same node.
void raise(engine::Json node, std::string_view key) {
    setCounter(node, key, counter(node, key) + 1);
}

}  // namespace

void GameField::CountGameResult(int type, int result, int score, int chips) {
    engine::Json root = statsRoot();
    engine::Json games = objectAt(root, "games");
    engine::Json kind = objectAt(games, kindOf(type));
    // 0 is a loss, 2 a draw, and any other value counts as a win.
    raise(kind, result == 0 ? "lost" : result == 2 ? "draw" : "win");
    // Chips are added up in the "chips" node whatever the kind of game. A single game that brings
    // 50 chips raises its win under "single_chips" but the 50 go to "chips". For a chips game both
    // names lead to the same node.
    engine::Json chipsNode = objectAt(games, "chips");
    setCounter(chipsNode, "chips", counter(chipsNode, "chips") + chips);
    setCounter(kind, "max_game_score", std::max(counter(kind, "max_game_score"), score));
}

void GameField::CountMaxInTournaments(const std::string& subType, int score) {
    engine::Json root = statsRoot();
    engine::Json tournaments = objectAt(root, "tournaments");
    // A sub-type that matches no tournament id counts as the daily bonus-roll tournament.
    engine::Json node = objectAt(tournaments, tournamentKey(subType).value_or("br_daily"));
    setCounter(node, "max_game_score", std::max(counter(node, "max_game_score"), score));
}

void GameField::CountRolls(int type, const std::string& subType) {
    raise(countingNode(type, subType), "rolls");
}

void GameField::Count5OfKind(int type, const std::string& subType) {
    // The combination is kept inside the node that also holds the roll count, so both figures
    // describe the same kind of game.
    engine::Json node = countingNode(type, subType);
    raise(objectAt(node, "combinations"), "5_of_kind");
}

void GameField::GetGameResult(int id, GetGameResultCallback callback) {
    send("processGameResult", {{"gameId", std::to_string(id)}},
         [this, id, callback](const core::net::ServerResponse& answer) {
             // The player may have opened another game while the request ran. Everything below
             // writes to the current game, so an answer for a different one must be dropped here.
             if (!isShowing(id)) return;
             if (!answer.ok) {
                 // Nothing is applied; the player may ask again.
                 engine::logError("GameField GetGameResult {} refused: {}", id, answer.responseStr);
                 ui::Popups::HideLoading("GetGameResult");
                 // The alert waits for the player, so the retry holds a handle and checks again
                 // that the screen exists and still shows this game.
                 engine::Handle<GameField> self(this);
                 ui::Popups::ShowNetworkAlert([self, id, callback] {
                     if (self && self->isShowing(id)) self->GetGameResult(id, callback);
                 });
                 return;
             }
             core::Profile* profile = core::Profile::Instance();
             engine::Json result = answer.dict.get("game_result");
             // Cleared only once the server has accepted, so after a refusal the result is still
             // due.
             game->userNeedShowResult = false;
             // Must be set before the counting and the popups, which read the score from the game.
             game->userSum = result.getInt("score");
             const int xp = result.getInt("xp");
             const int xpBonus = result.getInt("xp_bonus");
             // Compared before any popup is queued, because levelUpBehind raises the profile's
             // level. At level 7 an answer of 8 is a level-up and an answer of 7 is not. Without a
             // profile it is never one.
             const bool levelUp = result.has("level_up") && profile != nullptr &&
                                  result.getInt("level_up") > profile->level;
             const int stars = result.getInt("stars");
             if (profile != nullptr) profile->AddSeasonStars(stars);

             if (game->type == core::Game::GAME_TYPE_TORUNAMENT) {
                 engine::Json info = answer.dict.get("tournamentInfo");
                 const int rank = info.getInt("rank");
                 const int score = info.getInt("score");
                 engine::Json scores = info.get("data").get("scores");
                 // The maximum is taken from this game's score; the score in the tournament info
                 // goes to the popup only.
                 CountMaxInTournaments(game->subType, game->userSum);
                 const std::string subType = game->subType;
                 // Worked out now and captured, since another game may be on the screen when the
                 // popup closes.
                 bool chipsTournament =
                     subType == core::Game::ShortChType() || subType == core::Game::DailyChType();
                 TournamentResultCloseDelegate onClose = [this, chipsTournament] {
                     if (!isPhone()) OnTournamentsClick(chipsTournament ? "chips" : "classic");
                 };
                 ShowTournamentResultPopup(rank, score, xp, xpBonus, stars, scores, levelUp,
                                           onClose);
             } else {
                 const int outcome = result.getInt("result");
                 // Missing chips count as 0 in the statistics, but the popup gets -1 for them,
                 // which differs from a true 0.
                 CountGameResult(game->type, outcome, game->userSum,
                                 result.has("chips") ? result.getInt("chips") : 0);
                 const int chips = result.has("chips") ? result.getInt("chips") : -1;
                 const int chipsBonus = result.getInt("chips_bonus");
                 if (profile != nullptr) {
                     // Only gains are added: 100 chips and a bonus of 20 raise the profile by 120,
                     // while the -1 for missing chips changes nothing.
                     if (chips > 0) profile->chips += chips;
                     if (chipsBonus > 0) profile->chips += chipsBonus;
                 }
                 if (game->type == core::Game::GAME_TYPE_SINGLE) {
                     ShowSingleResultPopup(outcome, xp, chips, xpBonus, chipsBonus, stars,
                                           game->singleGameGoal.getInt("goalScore"), levelUp);
                 } else {
                     // Stored first because ShowResultPopup reads the rival's score from the game.
                     game->rivalSum = result.getInt("rivalScore");
                     engine::Json timeout = result.get("timeout");
                     // The flag counts as set for the text "1" or a true boolean; a missing one or
                     // anything else means no timeout.
                     const bool timedOut =
                         !timeout.absent() &&
                         (timeout.asText() == "1" || (timeout.isBool() && timeout.asBool()));
                     ShowResultPopup(outcome, xp, chips, xpBonus, chipsBonus, stars, timedOut,
                                     levelUp);
                 }
             }
             // The list and the counters are redrawn last, when the scores, chips, stars and level
             // have their new values.
             UpdateGameDataInList(*game);
             UpdateGamesList();
             UpdateTopCounters();
             if (callback) callback();
         });
}

namespace {

void showAfterGameAd() {
    if (services::AdsHelper* ads = services::AdsHelper::Instance())
        ads->ShowInterstitial("afterGame");
}

ui::PopupParamsRef commonRewards(int exp, int chips, int expBonus, int chipsBonus, int stars) {
    auto p = std::make_shared<ui::PopupParams>();
    (*p)["exp"] = std::to_string(exp);
    (*p)["chips"] = std::to_string(chips);
    (*p)["exp_bonus"] = std::to_string(expBonus);
    (*p)["chips_bonus"] = std::to_string(chipsBonus);
    (*p)["stars"] = std::to_string(stars);
    return p;
}

}  // namespace

// The result popup is added first and the level-up popup after it, so the player sees them in that
// order. Each gets its own closing step, and both steps check that the screen still exists.
void GameField::queueResultPopup(const engine::Template& popup, ui::PopupParamsRef parameters,
                                 bool won, bool levelup) {
    engine::Handle<GameField> self(this);
    // A won game without a level-up may ask for a rating; otherwise, or when it does not, the
    // interstitial after a game may come.
    ui::Popups::Add(popup, std::move(parameters), [self, won, levelup] {
        // The tests stop early, so ShowRatePopup is called only for a won game without a level-up.
        // When it returns true, no interstitial follows.
        if (self && (!won || levelup || !self->ShowRatePopup())) showAfterGameAd();
    });
    if (levelup) {
        // With a level-up, the question about a rating moves to the closing of the level-up popup.
        levelUpBehind([self, won] {
            if (!self) return;
            if (!won || !self->ShowRatePopup()) showAfterGameAd();
            self->UpdateTopCounters();
        });
    }
    // Comes after levelUpBehind so that the redraw shows the new level together with the new
    // experience.
    UpdateLvlAndExp();
}

void GameField::ShowResultPopup(int result, int exp, int chips, int expBonus, int chipsBonus,
                                int stars, bool timeout, bool levelup) {
    if (!game) return;
    core::Profile* profile = core::Profile::Instance();
    // The experience must be added before the popup is queued, as queueResultPopup redraws it.
    if (profile != nullptr) profile->exp += exp;
    ui::PopupParamsRef p = commonRewards(exp, chips, expBonus, chipsBonus, stars);
    (*p)["result"] = result;
    (*p)["rivalName"] = game->rivalName;
    (*p)["rivalLevel"] = std::to_string(game->rivalLevel);
    (*p)["rivalAvatar"] = game->rivalUrl;
    (*p)["playerScore"] = std::to_string(game->userSum);
    (*p)["rivalScore"] = std::to_string(game->rivalSum);
    (*p)["timeout"] = timeout;
    // Only a win counts as won; a draw takes the same path as a loss and asks for no rating.
    queueResultPopup(popupTemplates.gameResultPopupTemplate, p, result == core::Game::RESULT_WIN,
                     levelup);
}

void GameField::ShowSingleResultPopup(int result, int exp, int chips, int expBonus, int chipsBonus,
                                      int stars, int goal, bool levelup) {
    if (!game) return;
    core::Profile* profile = core::Profile::Instance();
    if (profile != nullptr) profile->exp += exp;
    ui::PopupParamsRef p = commonRewards(exp, chips, expBonus, chipsBonus, stars);
    (*p)["result"] = result;
    (*p)["playerScore"] = std::to_string(game->userSum);
    (*p)["goal"] = std::to_string(goal);
    // Shares the closing steps of a game against a rival; only the template and the popup's data
    // differ.
    queueResultPopup(popupTemplates.singleGameResultPopupTemplate, p,
                     result == core::Game::RESULT_WIN, levelup);
}

// Tournament results have their own closing steps: no rating is asked for, and `onClose` must run
// once, after the last popup of the chain.
void GameField::ShowTournamentResultPopup(int rank, int score, int exp, int expBonus, int stars,
                                          const engine::Json& games, bool levelup,
                                          TournamentResultCloseDelegate onClose) {
    if (!game) return;
    core::Profile* profile = core::Profile::Instance();
    if (profile != nullptr) profile->exp += exp;
    auto p = std::make_shared<ui::PopupParams>();
    (*p)["type"] = game->subType;
    (*p)["gameScore"] = std::to_string(game->userSum);
    (*p)["tournamentPlace"] = rank;
    (*p)["tournamentScore"] = score;
    // Absent scores are left out altogether, so the popup finds no key instead of an empty value.
    if (!games.absent()) (*p)["tournamentGames"] = games;
    (*p)["exp"] = std::to_string(exp);
    (*p)["exp_bonus"] = std::to_string(expBonus);
    (*p)["stars"] = std::to_string(stars);
    std::string locKey;
    if (core::Config* config = core::Config::Instance())
        locKey = config->data.get("tournaments").get(game->configId).getText("locKey");
    // A configuration entry without a title key has the general one, as the tournament panels.
    (*p)["title"] = core::Loc::str(locKey.empty() ? "tournament_generalTitle" : locKey, true);
    engine::Handle<GameField> self(this);
    ui::Popups::Add(tournamentGameResultPopupTemplate, p, [onClose, levelup] {
        // With a level-up the chain is not finished yet: the closing of the level-up popup shows
        // the interstitial and runs `onClose` instead.
        if (levelup) return;
        showAfterGameAd();
        if (onClose) onClose();
    });
    if (levelup) {
        // levelUpBehind drops this step when there is no profile. GetGameResult reports a level-up
        // only with a profile, so `onClose` is not lost that way.
        levelUpBehind([self, onClose] {
            if (!self) return;
            showAfterGameAd();
            self->UpdateTopCounters();
            if (onClose) onClose();
        });
    }
    UpdateLvlAndExp();
}

// Raises the level by one, pays the reward and queues the popup, in that order, so that both the
// counters and the popup show the new values. Without a profile nothing happens and `onClosed` is
// not run.
void GameField::levelUpBehind(SimpleCallback onClosed) {
    core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return;
    profile->level += 1;
    const core::Config* config = core::Config::Instance();
    // Without a configuration, or without this entry, the reward is 0 bonus rolls.
    profile->AddPowerUp("bonus_roll",
                        config == nullptr ? 0 : config->getGlobalsInt("levelUpReward", 0));
    UpdateTopCounters();
    showLevelup(profile->level, std::move(onClosed));
}

// Only queues the popup; the level and the reward have been applied by levelUpBehind before.
void GameField::showLevelup(int level, SimpleCallback onClose) {
    auto p = std::make_shared<ui::PopupParams>();
    (*p)["level"] = std::to_string(level);
    ui::Popups::Add(popupTemplates.levelUpPopupTemplate, p, std::move(onClose));
}

}  // namespace match
