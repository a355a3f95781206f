/*
 * Shows the running game as a score sheet and passes picks made on it back to the normal board.
 * UpdateFromGame redraws the sheet from a core::Game: labels, both columns, the preview of the
 * chosen category and the four sum rows. A click runs from ARTableRowCollider through
 * ARGameField::CellClick, which checks it, moves the preview and then clicks the matching cell of
 * the GameField. Sheet and board are tied together by category ids, which serve as row names,
 * board cell names, localization keys and keys of the score maps, so an id has to match in all of
 * them. ARButton stands apart and only displays whether the mode is on.
 */
#include "match/ar_mode.h"

#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/scoring.h"
#include "core/utils_scene.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "match/board_parts.h"
#include "match/game_field.h"

namespace match {

namespace {

using core::QX::Utils::setActive;
using core::QX::Utils::setX;

// The icon's x with the mode off and on, per layout.
constexpr float kIconOffPhone = 25.3f, kIconOnPhone = 13.8f;
constexpr float kIconOffTablet = 0, kIconOnTablet = -9;

// The player's column: alone in the middle of both columns in a solo game, else beside the
// rival's; a score moves left to make room for its bonus mark.
constexpr float kSoloPlayerX = 142.5f, kPlayerX = 75.1f, kScoreWithBonusX = -37;

// The names on the sheet keep at most this many characters, cut to kNameKept.
constexpr std::size_t kNameLongest = 10, kNameKept = 9;

// Path from the board's node to its cells; a category id and the score's path are appended to it.
constexpr const char* kBoardGrid =
    "GameField/GameField Container/Fixed Container/Table Section/Grid/";

// The four sum rows below the categories and the labels' keys.
constexpr const char* kUpperRow = "AR Table/Upper Subtotal";
constexpr const char* kBonusRow = "AR Table/Bonus";
constexpr const char* kLowerRow = "AR Table/Lower Subtotal";
constexpr const char* kTotalRow = "AR Table/Total";

// Counts characters, not bytes, so accented letters count once. A name of 10 characters stays
// whole; one of 11 is cut to its first 9.
std::string cutName(const std::string& name) {
    return engine::utf8Length(name) > kNameLongest ? firstChars(name, kNameKept) : name;
}

// A name with a blank shows its first word, cut; one without shows whole.
std::string playerLabel(const std::string& name) {
    // A 12-letter first word followed by a blank is cut to 9 letters, while a 12-letter name
    // without a blank stays whole. The rival's name does not come through here: it goes to cutName
    // with its blanks.
    const std::size_t blank = name.find(' ');
    return blank == std::string::npos ? name : cutName(name.substr(0, blank));
}

// An open category reads as 0, just like one scored with 0. Code that must tell them apart asks
// the map with contains.
int valueOf(const core::Game::CellMap& cells, const std::string& id) {
    auto it = cells.find(id);
    return it == cells.end() ? 0 : it->second;
}

int sumOf(const std::vector<std::string>& ids, const core::Game::CellMap& cells) {
    int sum = 0;
    for (const std::string& id : ids) sum += valueOf(cells, id);
    return sum;
}

// Accepts only ids the board lists, so any other name is turned away before it is used to build a
// row path.
bool isCategory(const GameField& field, const std::string& id) {
    for (const std::string& name : field.cellNames)
        if (name == id) return true;
    return false;
}

void writeText(engine::Node* node, const std::string& value) {
    if (node == nullptr) return;
    if (auto* text = node->get<engine::Text>()) text->setText(value);
}

}  // namespace

// --- ARButton.

void ARButton::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<ARButton>();
}

void ARButton::awake() {
    engine::Node& self = node();
    _path = core::QX::Utils::getObjectPath(&self);
    _icon = self.find("Icon");
    if (engine::Node* text = self.find("Icon/Text")) _text = text->get<engine::Text>();
    if (engine::Node* close = self.find("Image")) _closeIcon = close->get<engine::Image>();
    // A missing part is logged but not fatal: the methods below test each part before using it.
    if (!_icon || !_text || !_closeIcon)
        engine::logError("ARButton {}: needs Icon, Icon/Text and Image", _path);
    if (_closeIcon) setActive(&_closeIcon->node(), false);
    Reskin();
}

void ARButton::Reskin() {
    if (_text) _text->setColor(core::Config::ARButtonTextColor);
}

void ARButton::setIsARMode(bool value) {
    _isARMode = value;
    if (_closeIcon) setActive(&_closeIcon->node(), value);
    const core::Platform* platform = core::Platform::Detected();
    // An undetected platform counts as a phone.
    const bool phone = platform == nullptr || platform->IsMobile();
    // Turning the mode on moves the icon left while the close image shows: from 25.3 to 13.8 on a
    // phone, from 0 to -9 on a tablet.
    if (_icon)
        _icon->rect().setX(phone ? (value ? kIconOnPhone : kIconOffPhone)
                                 : (value ? kIconOnTablet : kIconOffTablet));
}

// --- ARGameField.

void ARGameField::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<ARGameField>();
}

void ARGameField::awake() {
    // Comes first because part() and textAt() put the path into their error messages.
    _path = core::QX::Utils::getObjectPath(&node());
    _title = textAt("AR Players Section/Title");
    _playerName = textAt("AR Players Section/Player Name");
    _rivalName = textAt("AR Players Section/Rival Name");
    if (engine::Node* line = part("AR Table/Players Line"))
        _playersLine = line->get<engine::Image>();
}

// Logs every miss, so it suits parts the sheet must have. UpdateCell looks up the nodes inside a
// row with plain find, which adds no message here.
engine::Node* ARGameField::part(std::string_view relative) const {
    engine::Node* found = node().find(relative);
    if (found == nullptr) engine::logError("ARGameField {}: no {}", _path, relative);
    return found;
}

engine::Text* ARGameField::textAt(std::string_view relative) const {
    engine::Node* found = part(relative);
    engine::Text* text = found == nullptr ? nullptr : found->get<engine::Text>();
    // Logs only a node of the wrong type; a missing node was already reported by part(), so one
    // miss gives one message.
    if (found != nullptr && text == nullptr)
        engine::logError("ARGameField {}: {} is not a text", _path, relative);
    return text;
}

void ARGameField::LocalizeUI() {
    // The title is two localized strings joined by a space.
    if (_title)
        _title->setText(core::Loc::str("newGame_title1_qm", true) + " " +
                        core::Loc::str("newGame_title2_qm", true));
    // For a category the id is both the row's name and the localization key.
    if (const GameField* field = GameField::getInstance())
        for (const std::string& id : field->cellNames)
            if (engine::Text* text = textAt("AR Table/" + id + "/Title"))
                text->setText(core::Loc::str(id, true));
    // The sum rows need this table because their node names differ from their keys.
    const std::pair<const char*, const char*> sums[] = {{kUpperRow, "upperSection"},
                                                        {kLowerRow, "lowerSection"},
                                                        {kBonusRow, "bonus"},
                                                        {kTotalRow, "total"}};
    for (const auto& [row, key] : sums)
        if (engine::Text* text = textAt(std::string(row) + "/Title"))
            text->setText(core::Loc::str(key, true));
}

void ARGameField::UpdateFromGame(const core::Game& game) {
    LocalizeUI();
    const bool solo = isSoloGame(game);
    // A solo game has no rival, so the line is hidden and both names are emptied.
    if (_playersLine) setActive(&_playersLine->node(), !solo);
    if (_playerName) _playerName->setText(solo ? std::string() : playerLabel(game.userName));
    if (_rivalName) _rivalName->setText(solo ? std::string() : cutName(game.rivalName));

    const GameField* field = GameField::getInstance();
    // The board supplies the list of categories, so without it the refresh ends after the title,
    // sum labels and names.
    if (field == nullptr) return;
    for (const std::string& id : field->cellNames) {
        // Whether a score shows depends on the entry being there, not on its value: a category
        // scored with 0 shows "0", an open one stays blank.
        const bool mine = game.userCells.contains(id);
        UpdateCell(id, solo, false, mine, false, valueOf(game.userCells, id),
                   valueOf(game.userCellBonuses, id), false, false);
        const bool theirs = game.rivalCells.contains(id);
        UpdateCell(id, solo, true, theirs, false, valueOf(game.rivalCells, id),
                   valueOf(game.rivalCellBonuses, id), false, false);
    }

    // The pick is read afresh from the board, so one that was scored or dropped since the last
    // refresh does not linger. Its old preview is already gone, as the loop above rewrote every
    // cell.
    _selectedCell.reset();
    const std::optional<std::string> chosen = field->getSelectedCellName();
    if (chosen && isCategory(*field, *chosen) && !game.userCells.contains(*chosen)) {
        _selectedCell = chosen;
        // Has to follow the loop, which would blank the preview again because the category is
        // still open.
        showPreview(*chosen, game);
    }
    // Sums come from the game's stored cells, so a previewed score is not counted.
    UpdateTotals(game);
}

void ARGameField::showPreview(const std::string& cellName, const core::Game& game) {
    // CalcScoreForCell fills both values. When it refuses the dice, the cell stays as it was.
    int score = 0;
    int bonus = 0;
    // Dice that are not a throw (none before the turn's first roll) preview nothing.
    if (!core::QX::Utils::CalcScoreForCell(
            cellName, game.roll.dice, GameField::cellsHave5OfKind(game.userCells), score, bonus))
        return;
    // Drawn like a stored score, with isPreview false, so a throw worth nothing in this category
    // shows "0" instead of a blank.
    UpdateCell(cellName, isSoloGame(game), false, true, false, score, bonus, false, false);
}

// Writes one side's score in a category row, but sets the layout of the whole row on each call.
// Callers therefore have to pass the same isSingle for both sides.
void ARGameField::UpdateCell(const std::string& cellName, bool isSingle, bool isRival,
                             bool showScore, bool /*hideBkg*/, int score, int bonus, bool animate,
                             bool isPreview) {
    engine::Node* row = part("AR Table/" + cellName);
    if (row == nullptr) return;
    const std::string side = isRival ? "Rival" : "Player";
    engine::Node* scoreObj = row->find(side + "/Score");
    engine::Node* mark = row->find(side + "/Bonus");
    if (showScore) {
        // Only the player's own preview of 0 or less is blanked; a stored 0 is written out.
        const bool blank = !isRival && isPreview && score <= 0;
        writeText(scoreObj, blank ? std::string() : std::to_string(score));
        const bool withBonus = bonus > 0;
        // The mark shows that there is a bonus, not how much. With a bonus of 50 it is on and the
        // score moves to x -37; with 0 it is off and the score returns to x 0.
        setActive(mark, withBonus);
        setX(scoreObj, withBonus ? kScoreWithBonusX : 0);
        if (!isRival && animate && scoreObj != nullptr) pulseScore(*scoreObj);
    } else {
        // The score's x is left alone, since an empty text has nothing to show and the next
        // visible score sets it again.
        writeText(scoreObj, "");
        setActive(mark, false);
    }
    // Runs for blank cells too, so an open row has its columns in the same place as a filled one.
    setActive(row->find("Rival"), !isSingle);
    setX(row->find("Player"), isSingle ? kSoloPlayerX : kPlayerX);
}

void ARGameField::UpdateTotals(const core::Game& game) {
    const GameField* field = GameField::getInstance();
    if (field == nullptr) return;
    const bool solo = isSoloGame(game);
    // Holds references into the game's maps, so it must not outlive this call.
    struct Side {
        const core::Game::CellMap& cells;
        const core::Game::CellMap& bonuses;
        const char* column;
        bool rival;
    };
    const Side sides[] = {{game.userCells, game.userCellBonuses, "Player", false},
                          {game.rivalCells, game.rivalCellBonuses, "Rival", true}};
    for (const Side& side : sides) {
        // Two sums are kept apart on purpose: with 60 in scores and 100 in category bonuses the
        // row shows 160, but it is 60 that is held against the threshold.
        const int upper = sumOf(field->upperNames, side.cells);
        const int upperTotal = upper + sumOf(field->upperNames, side.bonuses);
        // The threshold counts the scores alone, never the per-category bonuses.
        const int bonus = upper >= core::Config::BONUS_THRESHOLD ? core::Config::BONUS_POINTS : 0;
        const int lowerTotal =
            sumOf(field->lowerNames, side.cells) + sumOf(field->lowerNames, side.bonuses);
        // The total adds up the three rows above it, so the four numbers on the sheet agree with
        // each other.
        const std::pair<const char*, int> values[] = {{kUpperRow, upperTotal},
                                                      {kBonusRow, bonus},
                                                      {kLowerRow, lowerTotal},
                                                      {kTotalRow, upperTotal + bonus + lowerTotal}};
        for (const auto& [row, value] : values) {
            engine::Node* score = part(std::string(row) + "/" + side.column + "/Score");
            writeText(score, std::to_string(value));
            // In a solo game the rival's sums are still written, then hidden.
            if (side.rival) setActive(score, !solo);
        }
    }
    // Sum rows do not pass through UpdateCell, so their player column is moved here, to 142.5 in a
    // solo game and 75.1 otherwise.
    for (const char* row : {kUpperRow, kBonusRow, kLowerRow, kTotalRow})
        setX(part(std::string(row) + "/Player"), solo ? kSoloPlayerX : kPlayerX);
}

void ARGameField::CellClick(const std::string& cellName, const core::Game& game) {
    const GameField* field = GameField::getInstance();
    if (field == nullptr || !isCategory(*field, cellName)) return;
    // The board's own rule: a pick needs a throw, a free category and the player's turn.
    if (game.roll.dice.empty() || game.userCells.contains(cellName)) return;
    // Checked before anything is drawn, so a refused click leaves the earlier pick and its preview
    // as they were.
    if (!game.isOurMove() || game.isOver()) return;
    const bool solo = isSoloGame(game);
    // Blanks the earlier preview. Picking the same category again blanks it and draws it anew just
    // below.
    if (_selectedCell) UpdateCell(*_selectedCell, solo, false, false, false, 0, 0, false, false);
    _selectedCell = cellName;
    showPreview(cellName, game);
    // The board is clicked last, when the sheet already holds the new pick and its preview.
    UpdateNormalGameField(cellName);
}

void ARGameField::UpdateNormalGameField(const std::string& cellName) {
    GameField* field = GameField::getInstance();
    if (field == nullptr) return;
    // The board's CellClick takes the cell's score node, not an id, so the node is found first.
    engine::Node* score = field->find(kBoardGrid + cellName + "/Player Points/Score");
    if (score == nullptr) {
        engine::logWarning("ARGameField: no board cell for {}", cellName);
        return;
    }
    field->CellClick(score);
}

// --- ARTableRowCollider.

void ARTableRowCollider::fromContent(engine::Node& node, engine::Attributes&) {
    node.add<ARTableRowCollider>();
}

// Looks the sheet up once, by its path in the world. Without a sheet the error is logged and
// clicks on this row do nothing.
void ARTableRowCollider::start() {
    engine::Node* sheet = world().find(ARGameField::PATH);
    _gameField = sheet == nullptr ? nullptr : sheet->get<ARGameField>();
    if (!_gameField) engine::logError("ARTableRowCollider: no sheet at {}", ARGameField::PATH);
}

void ARTableRowCollider::OnClick(const core::Game& game) {
    // The node's own name is the category, so a collider must sit on a node named exactly like a
    // category id; CellClick ignores other names.
    if (ARGameField* sheet = _gameField.get()) sheet->CellClick(node().name(), game);
}

// The click's position does not matter, only which row received it. The game comes from the board,
// and without a running game the click is ignored.
void ARTableRowCollider::onPointerClick(engine::PointerEvent&) {
    const GameField* field = GameField::getInstance();
    if (field != nullptr && field->game) OnClick(*field->game);
}

}  // namespace match
