// Game: reading the game record of the "loadGame" answer.

#include <utility>

#include "core/game.h"
#include "core/game_reads.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "engine/log.h"

namespace core {
namespace {

using game_reads::text;

// "userCells" / "rivalCells": category id to a score, or to {"score", "bonus"}.
void readCells(const engine::Json& node, Game::CellMap& cells, Game::CellMap& bonuses) {
    // The maps passed in still hold the previous record's entries, as Parse works on a copy of the
    // game. Without the clearing, a category missing from the new record would keep its old score.
    cells.clear();
    bonuses.clear();
    for (const auto& [key, value] : node.members()) {
        // A category given as {"score": 25, "bonus": 100} stores 25 and 100; a plain 25 stores 25
        // with a bonus of 0. Both maps therefore end up with the same keys.
        bool detailed = value.isObject();
        cells.insert_or_assign(key, detailed ? value.getInt("score") : value.asInt());
        bonuses.insert_or_assign(key, detailed ? value.getInt("bonus") : 0);
    }
}

Game::TextMap readTexts(const engine::Json& node) {
    Game::TextMap out;
    for (const auto& [key, value] : node.members()) out.insert_or_assign(key, value.asText());
    return out;
}

}  // namespace

// Fills the copy field by field, turns it to the local player's point of view, and only then moves
// it over this game. A die that is not an integer, or a date that does not parse, returns false.
// Members the record does not cover keep their present values, because the copy starts from them.
bool Game::Parse(const engine::Json& node) {
    // Read into a copy so that a record that fails leaves this game whole.
    Game g = *this;
    try {
        g.id = node.getInt("id");
        g.userId = node.getInt("userId");
        g.rivalId = node.getInt("rivalId");
        g.created = game_reads::date(node["created"]);
        g.lastMoveTime = game_reads::date(node["lastMoveTime"]);
        g.nextTurn = node.getInt("nextTurn");
        // Roll::Parse keeps the present count when "try" is "null", so it has to start from a new
        // Roll: reading into g.roll would carry over the tries of an earlier turn.
        Roll fresh;
        std::string rollError;
        if (!fresh.Parse(node["roll"], &rollError)) {
            engine::logError("Game.Parse: the record cannot be read, id = {}, error = {}", g.id,
                             rollError);
            return false;
        }
        g.roll = std::move(fresh);
        readCells(node["userCells"], g.userCells, g.userCellBonuses);
        readCells(node["rivalCells"], g.rivalCells, g.rivalCellBonuses);
        g.userPowerupsAvailable.clear();
        for (const engine::Json& item : node["userPowerupsAvailable"].items())
            g.userPowerupsAvailable.push_back(item.asText());
        g.userPowerupsApplied = readTexts(node["userPowerupsApplied"]);
        g.rivalPowerupsApplied = readTexts(node["rivalPowerupsApplied"]);
        g.state = node.getInt("state");
        g.rivalUrl = text(node["rivalAvatar"]);
        g.rivalName = text(node["rivalName"]);
        g.userUrl = text(node["userAvatar"]);
        g.userName = text(node["userName"]);
        g.userSum = node.getInt("userSum");
        g.rivalSum = node.getInt("rivalSum");
        g.userNeedShowResult = node.getBool("userNeedShowResult");
        g.rivalNeedShowResult = node.getBool("rivalNeedShowResult");
        g.winnerId = node.getInt("winnerId");
        engine::logInfo("game id = {}, winnerId = {}", g.id, g.winnerId);
        g.userLevel = node.getInt("userLevel");
        g.rivalLevel = node.getInt("rivalLevel");
        g.isTutorial = node.getBool("isTutorial");
        g.lastMoveCellName = text(node["lastMoveCellName"]);
        g.type = node.getInt("type");
        g.subType = text(node["subType"]);
        // The copy still carries the previous end time, so it is emptied before setEndTime is
        // given the new one.
        g.endTime_ = {};
        g.setEndTime(game_reads::date(node["endTime"]));
        // The flag is accepted both as a boolean and as the text "1".
        g.rematchAvailable =
            node.getBool("rematchAvailable") || node.getText("rematchAvailable") == "1";
        g.singleGameGoal = node["singleGameGoal"];
        g.userFifthRollCount = node.getInt("userFifthRollCount");
        g.rivalFifthRollCount = node.getInt("rivalFifthRollCount");
        g.userResetTurnCount = node.getInt("userResetTurnCount");
        g.rivalResetTurnCount = node.getInt("rivalResetTurnCount");
        g.rivalVipId = game_reads::optionalText(node["rivalVipId"]);
    } catch (const QX::Utils::DateFormatError& e) {
        engine::logError("Game.Parse: the record cannot be read, id = {}, error = {}", g.id,
                         e.what());
        return false;
    }

    Profile* profile = Profile::Instance();
    // With a local profile id of 7, a record with userId 3 and rivalId 7 becomes userId 7 and
    // rivalId 3, so the "user" fields describe the local player. Without a profile the record's
    // own sides stay.
    if (profile != nullptr && profile->id == g.rivalId) g.swapSides();
    // This must follow the swap, or the local player's own name could be the one cut. "Anna Maria"
    // becomes "Anna".
    g.rivalName = game_reads::firstWord(g.rivalName);
    *this = std::move(g);
    return true;
}

// Exchanges the paired fields, scores together with their bonuses. A new user/rival pair has to be
// added here too, or it would show the wrong player's value after a swap.
void Game::swapSides() {
    using std::swap;
    swap(userId, rivalId);
    swap(userCells, rivalCells);
    swap(userCellBonuses, rivalCellBonuses);
    swap(userPowerupsApplied, rivalPowerupsApplied);
    swap(userName, rivalName);
    swap(userUrl, rivalUrl);
    swap(userSum, rivalSum);
    swap(userNeedShowResult, rivalNeedShowResult);
    swap(userLevel, rivalLevel);
    swap(userFifthRollCount, rivalFifthRollCount);
    swap(userResetTurnCount, rivalResetTurnCount);
    // Parse does not read this flag from the record, so without the reset the copy's earlier value
    // would survive the swap.
    isOurInvitation = false;
}

}  // namespace core
