// The player's turn: holding dice, asking the server for a roll, previewing the free categories
// and writing the throw into one of them. The server rolls and scores; the screen keeps its copy
// of the game in step until the next load. A refused roll or pick re-synchronises everything
// through the start-up chain.

#include <algorithm>

#include "core/game_ids.h"
#include "core/profile.h"
#include "core/scoring.h"
#include "core/utils_clock.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/selectable.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "match/game_field.h"
#include "services/ads_helper.h"
#include "ui/popups.h"
#include "ui/sound_manager.h"

namespace match {

namespace {

// The same string is the key of the player's stock in the profile and the power-up name sent with
// a roll, so both uses have to stay on one value.
constexpr const char* BONUS_ROLL = "bonus_roll";

// Five faces of 1 to 6: the only throw the screen accepts from a roll answer.
bool isThrow(const engine::Json& dice) {
    // A missing or malformed "dice" value ends here as false, which MakeRoll treats like a refused
    // roll. The length is settled before any element is read.
    if (!dice.isArray() || dice.size() != 5) return false;
    for (std::size_t i = 0; i < 5; ++i) {
        // A value that does not convert to an integer rejects the throw just as a face out of
        // range does: [3, 3, 6, 1, 0] fails on its last element.
        std::optional<std::int64_t> face = dice.at(i).toInt64();
        if (!face || *face < 1 || *face > 6) return false;
    }
    return true;
}

// Null stands both for an empty handle and for a die without a toggle, so callers need one check.
engine::Toggle* toggleOf(const engine::Handle<engine::Node>& die) {
    return die ? die->get<engine::Toggle>() : nullptr;
}

}  // namespace

// Flips the held mark of the die whose number follows the first four characters of the node's
// name. Numbers run from 1 and diceState from 0, so number 3 flips diceState[2]. The entry is
// inverted without looking at the toggle, so each call must stand for exactly one change of the
// die.
void GameField::DieClick(engine::Node& die) {
    const std::string& name = die.name();
    if (name.size() <= 4) return;
    int n = 0;
    try {
        n = std::stoi(name.substr(4));
    } catch (const std::exception&) {
        // std::stoi throws when no number follows the prefix or when it does not fit an int; such
        // a node is ignored and no mark changes.
        return;
    }
    if (n < 1 || n > 5) return;
    diceState[static_cast<std::size_t>(n - 1)] = !diceState[static_cast<std::size_t>(n - 1)];
    UpdateTutorial();
}

// Sets a die's held mark from code, with index counted from 0. A die already showing v is left
// alone, along with its diceState entry.
void GameField::toggleDieByIndex(int index, bool v) {
    if (index < 0 || index >= static_cast<int>(diceList.size())) return;
    engine::Toggle* toggle = toggleOf(diceList[static_cast<std::size_t>(index)]);
    if (toggle == nullptr || toggle->isOn() == v) return;
    // The toggle changes silently because diceState is written directly below. A notification that
    // ended in DieClick would invert the entry as well.
    toggle->setIsOnWithoutNotify(v);
    diceState[static_cast<std::size_t>(index)] = v;
}

void GameField::UnselectAllDice() {
    for (const auto& die : diceList)
        if (engine::Toggle* toggle = toggleOf(die)) toggle->setIsOnWithoutNotify(false);
    std::fill(diceState.begin(), diceState.end(), false);
}

// A true entry in diceState means the die is held, so the false ones are rolled: with dice 0, 1
// and 4 held the result is 2 and 3.
std::vector<int> GameField::getDiceToRollIndices() const {
    std::vector<int> indices;
    for (std::size_t i = 0; i < diceState.size(); ++i)
        if (!diceState[i]) indices.push_back(static_cast<int>(i));
    return indices;
}

std::vector<int> GameField::getTargetDiceValues() const {
    return game ? game->roll.dice : std::vector<int>();
}

// Decides whether a click may roll at all; MakeRoll does the rolling. The tries counter holds the
// rolls already asked for this turn: at 0 to 2 the click rolls freely, at 3 it needs a bonus roll,
// and above 3 it is refused.
void GameField::RollButtonClick() {
    engine::logInfo("Roll Button Click");
    onClickSomewhereInGameField();
    if (!game || _isRollInProgress) return;
    if (engine::Node* button = _rollButton.get()) {
        auto* selectable = button->get<engine::Selectable>();
        if (selectable != nullptr && !selectable->interactable()) return;
    }
    core::Profile* profile = core::Profile::Instance();
    // Without a profile the stock counts as zero, so a fourth roll leads to the shop.
    const int bonusRolls = profile == nullptr ? 0 : profile->CountPowerUp(BONUS_ROLL);
    const int tries = game->roll.tries;
    if (tries > 3) {
        engine::logInfo("Exceeded roll limit.");
        return;
    }
    if (tries == 3 && bonusRolls <= 0) {
        ShowShop("bonus_rolls");
        return;
    }
    MakeRoll(false);
}

// Counts the try and starts the dice before the server answers, then takes the faces from the
// answer. It does not check the limit on tries or whether a roll is running; RollButtonClick does
// that for clicks.
void GameField::MakeRoll(bool forVideo) {
    if (!game) return;
    // Taken before the counter goes up below, so 3 here means that this request is the fourth
    // roll.
    const int tries = game->roll.tries;
    std::string indices;
    for (int index : getDiceToRollIndices()) {
        if (!indices.empty()) indices += "_";
        indices += std::to_string(index);
    }
    // With all five dice held there is nothing to roll, and leaving here costs neither a try nor a
    // bonus roll. Otherwise the indices are joined by underscores, such as "2_3".
    if (indices.empty()) return;

    core::net::Parameters parameters{{"gameId", std::to_string(gameId)}, {"indices", indices}};
    if (forVideo) parameters.set("forVideo", "1");
    if (tries == 3) {
        parameters.set("powerups", BONUS_ROLL);
        core::Profile* profile = core::Profile::Instance();
        // A roll granted for a video names the power-up to the server too, but leaves the local
        // stock as it is.
        if (!forVideo && profile != nullptr) {
            auto it = profile->powerUps.find(BONUS_ROLL);
            if (it != profile->powerUps.end()) it->second -= 1;
        }
    }

    game->roll.tries += 1;
    UpdateRollButton(true);
    // From here until the answer has been handled, RollButtonClick and CellClick turn away, so no
    // second roll or choice can start against the old dice.
    _isRollInProgress = true;
    UpdateDice(true, false, nullptr);
    CountRolls(game->type, game->subType);

    // The game on screen may change before the answer comes, so the id is kept by value and
    // compared then.
    const int sentFor = game->id;
    send("roll", std::move(parameters),
         [this, sentFor, forVideo](const core::net::ServerResponse& answer) {
             if (!isShowing(sentFor)) {
                 // Another game was opened meanwhile; its own redraw set the buttons.
                 _isRollInProgress = false;
                 return;
             }
             // The order matters: UpdateFromRoll changes the roll only after the answer is known
             // to be good and to hold a valid throw.
             if (!answer.ok || !isThrow(answer.dict.get("dice")) ||
                 !game->roll.UpdateFromRoll(answer.dict)) {
                 _isRollInProgress = false;
                 UpdateRollButton(false);
                 engine::logError("Error sending roll request.");
                 ui::Popups::ShowLoading("MakeRoll");
                 // The try and perhaps a bonus roll were already counted locally, so the state is
                 // loaded again instead of being undone step by step.
                 Initialize(true);
                 return;
             }
             // Submit reads this to skip the interstitial after a video roll. Each accepted roll
             // overwrites it, so the last one before the pick decides.
             _justShownVideo = forVideo;
             ui::SoundManager::inst().playRoll();
             UpdateDice(false, true, [this, sentFor] {
                 // Released before the check below, or leaving the game during the animation would
                 // keep the lock on for the next one.
                 _isRollInProgress = false;
                 if (!isShowing(sentFor)) return;
                 UpdateAllCells();
                 UpdateRollButton(false);
             });
             UpdateTopCounters();
             UpdateTutorial();
         });
}

// The category id is the name of the cell's grandparent: for "Grid/large_straight/Player
// Points/Score" it is "large_straight". A node with fewer than two ancestors gives an empty
// string, which CellClick and Submit take as no category.
std::string GameField::getCellName(const engine::Node* cell) {
    if (cell == nullptr || cell->parent() == nullptr || cell->parent()->parent() == nullptr)
        return {};
    return cell->parent()->parent()->name();
}

std::optional<std::string> GameField::getSelectedCellName() const {
    if (!selectedCell) return std::nullopt;
    return getCellName(selectedCell.get());
}

// A category written with 0 points is present in the map but does not count here; only a positive
// score does.
bool GameField::cellsHave5OfKind(const core::Game::CellMap& cells) {
    auto it = cells.find("5_of_kind");
    return it != cells.end() && it->second > 0;
}

// Only marks the choice; nothing is sent until Submit. A choice needs a throw on the table, a free
// category and the player's own turn in a game that is not over.
void GameField::CellClick(engine::Node* cell) {
    onClickSomewhereInGameField();
    if (_isRollInProgress) return;
    ui::Snd::click();
    if (!game || cell == nullptr || game->roll.dice.empty()) return;
    const std::string id = getCellName(cell);
    // Presence in userCells is what makes a category taken, so one written with 0 points cannot be
    // chosen again.
    if (id.empty() || game->userCells.count(id) != 0) return;
    if (!game->isOurMove() || game->isOver()) return;
    selectedCell = cell;
    UpdateAllCells();
    UpdatePlayButton();
    UpdateTutorial();
}

// Works out what the current throw would bring in one category. Before the first roll there are no
// dice, and score and bonus stay 0.
void GameField::UpdateSomeCell(const std::string& id, const core::Game::CellMap& cells,
                               bool isPreview) {
    if (!game) return;
    int score = 0;
    int bonus = 0;
    if (!game->roll.dice.empty())
        core::QX::Utils::CalcScoreForCell(id, game->roll.dice, cellsHave5OfKind(cells), score,
                                          bonus);
    UpdateCell(id, isSolo(*game), false, true, false, score, bonus, false, isPreview);
}

void GameField::Submit() {
    if (!game || !selectedCell) return;
    const std::string id = getCellName(selectedCell.get());
    if (id.empty()) return;
    core::net::Parameters parameters{{"gameId", std::to_string(gameId)}, {"cellName", id}};
    // The id was copied above, so the selection can go at once; a second press of the button then
    // finds no cell and sends nothing.
    selectedCell.reset();
    UpdatePlayButton();
    // An empty throw also makes CellClick refuse new choices while the pick is on its way.
    game->roll.dice.clear();
    _watchingVideoForGameId = -1;
    if (engine::Node* button = _rollButton.get())
        if (auto* selectable = button->get<engine::Selectable>())
            selectable->setInteractable(false);

    const int sentFor = game->id;
    send("pickCell", std::move(parameters),
         [this, sentFor, id](const core::net::ServerResponse& answer) {
             if (!isShowing(sentFor)) return;
             if (!answer.ok) {
                 UpdatePlayButton();
                 ui::Popups::ShowLoading("Submit");
                 Initialize(true);
                 return;
             }
             // The points written to the board are the server's, not those of the preview.
             const int score = answer.dict.getInt("score");
             const int bonus = answer.dict.getInt("bonus");
             const bool solo = isSolo(*game);
             UpdateAllCells();
             UpdateCell(id, solo, false, true, true, score, bonus, true, false);
             game->userCells[id] = score;
             game->userCellBonuses[id] = bonus;
             game->lastMoveCellName = id;
             selectedCell.reset();
             // A solo game has no rival to wait for, so the turn stays with the player and the
             // tries start again from 0.
             if (solo) {
                 game->nextTurn = game->userId;
                 game->roll.tries = 0;
             } else {
                 game->nextTurn = game->rivalId;
             }

             if (answer.dict.has("isOver") && answer.dict.getBool("isOver")) {
                 game->state = core::Game::STATE_OVER;
                 game->winnerId = answer.dict.getInt("winnerId");
                 // The rival may have written their last category in the same moment (a
                 // server-side rival plays at once): a quiet reload after the result shows the
                 // board as the server closed it.
                 GetGameResult(sentFor, [this, sentFor] {
                     if (!isShowing(sentFor)) return;
                     UpdateInfoSection(false);
                     UpdateGame();
                 });
                 UpdateGamesList();
                 CleanUpGamesList([this] { UpdateGamesList(); });
             } else {
                 // The next turn starts with no die held, so its first roll sends "0_1_2_3_4".
                 UnselectAllDice();
                 SendDiceFlyingTo(id, [this, sentFor] {
                     if (!isShowing(sentFor)) return;
                     UpdatePlayButton();
                     UpdateRollButton(false);
                     UpdateDice(false, false, nullptr);
                     UpdateInfoSection(true);
                 });
             }
             UpdateMovesProgress();
             UpdateScore();
             UpdateStars();

             engine::Json endTime = answer.dict.get("endTime");
             // An end time that is absent, null or the text "null" leaves the game's present one
             // in place.
             if (!endTime.absent() && !endTime.isNull() && endTime.asText() != "null") {
                 try {
                     // Parsing comes before the assignment, so a malformed date is logged and the
                     // former end time stays.
                     game->setEndTime(core::QX::Utils::ParseDateWithDeltaNullable(
                         std::optional<std::string_view>(endTime.asText())));
                 } catch (const core::QX::Utils::DateFormatError& e) {
                     engine::logError("GameField Submit, endTime: {}", e.what());
                 }
             }
             UpdateGameTimer();
             updateLastMoveMarkers();
             // The list is updated from this game object, so this has to follow the changes to
             // turn, state and end time above.
             UpdateGameDataInList(*game);
             UpdateGamesList();
             UpdateGameListVisible();
             if (id == "5_of_kind") Count5OfKind(game->type, game->subType);

             bool tipShown = false;
             ShowStartAnotherGameIfNeeded(&tipShown);
             // At most one thing interrupts the player after a pick: the tip comes first, then an
             // offer, then an ad. The short-circuit keeps ShowOfferIfAvailable from being called
             // after a tip or in a tutorial game.
             if (!tipShown && !game->isTutorial && !ShowOfferIfAvailable(answer.dict)) {
                 core::Profile* profile = core::Profile::Instance();
                 services::AdsHelper* ads = services::AdsHelper::Instance();
                 if (ads != nullptr && profile != nullptr && !profile->freeFromAds() &&
                     !_justShownVideo && game->type != core::Game::GAME_TYPE_CHIPS)
                     ads->ShowInterstitial("inGame");
             }
             _justShownVideo = false;
             UpdateTutorial();
         });
}

// Writes the sum of score and bonus as one number, so 50 and 100 read "150", or clears the text
// when fix is false. The text is set even when the cell has no row above it.
void GameField::FixCell(engine::Node* cell, int score, int bonus, bool fix) {
    if (cell == nullptr) return;
    if (auto* text = cell->get<engine::Text>())
        text->setText(fix ? std::to_string(score + bonus) : "");
    engine::Node* row = cell->parent() == nullptr ? nullptr : cell->parent()->parent();
    if (row == nullptr) return;
    if (engine::Node* background = row->find("Player Points/Background"))
        background->setActive(!fix);
    if (engine::Node* badge = row->childNamed("Player Bonus")) badge->setActive(true);
}

// The node itself stays active; only its toggle stops responding and the three named children are
// hidden. Children that do not exist are passed over.
void GameField::SetPowerupEnabled(std::string_view path, bool enabled) {
    engine::Node* node = find(path);
    if (node == nullptr) return;
    if (auto* toggle = node->get<engine::Toggle>()) toggle->setInteractable(enabled);
    for (const char* child : {"Counter Background 2d", "Counter", "Icon"})
        if (engine::Node* part = node->childNamed(child)) part->setActive(enabled);
}

}  // namespace match
