// The score board of the match screen: one side of a category row (score, preview, bonus badge,
// background, last-move marker and the columns of a solo or a two-player game), the previews of
// the free categories, the sums, the players' labels, the two stars and the moves progress. Every
// operation redraws from the game and finds its objects each time, so a redraw can be repeated.

#include <charconv>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_scene.h"
#include "core/utils_text.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/utf8.h"
#include "match/board_parts.h"
#include "match/game_field.h"

namespace match {

namespace {

using core::QX::Utils::setActive;

// The anchored positions of a row's parts, per edition and layout (Green takes Blue's).
struct CellOffsets {
    // Heights of the score and the last-move marker in a row without a bonus badge. The
    // initialisers below are positional, so inserting or reordering a field here shifts the values
    // of all four tables.
    float scoreY, markerY;
    // Heights used when a badge is shown and the background is hidden. On the Blue phone the badge
    // drops to -20 while the score rises from 2 to 24, which makes room for it.
    float badgeY, scoreWithBonusY, markerWithBonusY;
    float backgroundY, backgroundWithBonusY;
    // Heights used when the badge and the visible background are shown together.
    float badgeOverBackgroundY, scoreOverBackgroundY, backgroundOverBackgroundY;
    // Columns by x. A solo game uses the first pair, a two-player game the other four. Marker and
    // score share a column, so there is no separate x for the marker.
    float soloPointsX, soloBadgeX, pointsX, badgeX, rivalX, rivalBadgeX;
};

// Returns a reference to one of four tables with static storage, so callers may keep it for as
// long as they like.
const CellOffsets& cellOffsets(bool phone) {
    static constexpr CellOffsets bluePhone{2,  1,  -20,  24,   23,   0,    22,  -34,
                                           20, 18, -130, -130, -196, -196, -75, -75};
    // On tablets the badge has a column of its own instead of sharing the score's: -49 against 171
    // in a solo game here, while the Blue phone uses -130 for both.
    static constexpr CellOffsets blueTablet{2, 1, -9,  11,  10,  0,       9,   -12,
                                            8, 6, -49, 171, -71, 148.95f, -28, 192};
    static constexpr CellOffsets qmPhone{0,  -3, -19.1f, 19.1f, 20.1f, -3,      0,       -33,
                                         17, 17, -180,   -180,  -226,  -227.5f, -126.7f, -127};
    static constexpr CellOffsets qmTablet{-5, -3, -11, 2,   1,   -3,      0,   -14,
                                          4,  6,  -74, 146, -96, 123.95f, -58, 172};
    if (isQuillmoor()) return phone ? qmPhone : qmTablet;
    return phone ? bluePhone : blueTablet;
}

// The sum columns: x of a solo game, of the player's and the rival's two-player columns, and y.
struct SumOffsets {
    // The y is shared by both sides' columns. The tablet x values follow the badge columns of the
    // rows, for example 171 in a solo Blue game.
    float soloX, playerX, rivalX, y;
};

SumOffsets sumOffsets(bool phone) {
    if (isQuillmoor())
        return phone ? SumOffsets{-180, -226, -126.7f, 0} : SumOffsets{146, 123, -58, -1};
    return phone ? SumOffsets{-130, -196, -75, 2.3f} : SumOffsets{171, 148, -28, 2.3f};
}

// Ignores a null node, so a row that lacks a part can still be drawn; callers pass lookup results
// unchecked. The same holds for setX, textOf and writeText.
void setY(engine::Node* node, float y) {
    if (node != nullptr) node->rect().setY(y);
}
void setX(engine::Node* node, float x) {
    if (node != nullptr) node->rect().setX(x);
}

engine::Text* textOf(engine::Node* node) {
    return node == nullptr ? nullptr : node->get<engine::Text>();
}

void writeText(engine::Node* node, const std::string& value) {
    if (engine::Text* text = textOf(node)) text->setText(value);
}

// Adds the values of the listed ids. An id without an entry adds nothing, and entries outside the
// list are ignored, so ids {a, b} over cells {a: 5, c: 9} give 5.
int sumOf(const std::vector<std::string>& ids, const core::Game::CellMap& cells) {
    int sum = 0;
    for (const std::string& id : ids)
        if (auto it = cells.find(id); it != cells.end()) sum += it->second;
    return sum;
}

constexpr const char* kPlayerName =
    "GameField/GameField Container/Fixed Container/Players Section/Player Info/Player Name";
constexpr const char* kRivalName =
    "GameField/GameField Container/Fixed Container/Players Section/Rival Info/Rival Name";

}  // namespace

// Works in two passes. The first fills one side, chosen by isRival, and leaves the other side's
// texts alone; the second places the columns for both sides. A two-player row therefore takes one
// call per side. The hideBkg, animate and isPreview arguments affect the player's side and are not
// read for the rival.
void GameField::UpdateCell(const std::string& cellName, bool isSingle, bool isRival, bool showScore,
                           bool hideBkg, int score, int bonus, bool animate, bool isPreview) {
    engine::Node* row = findCategoryRow(cellName);
    if (row == nullptr) {
        engine::logWarning("GameField UpdateCell, no row for {}", cellName);
        return;
    }
    const bool phone = isPhone();
    const CellOffsets& at = cellOffsets(phone);
    engine::Node* points = row->find("Player Points");
    engine::Node* scoreObj = row->find("Player Points/Score");
    engine::Node* background = row->find("Player Points/Background");
    engine::Node* badge = row->find("Player Bonus");
    engine::Node* marker = row->find("Player Last Move");
    engine::Node* rivalScore = row->find("Rival Score");
    engine::Node* rivalBadge = row->find("Rival Bonus");
    engine::Node* rivalMarker = row->find("Rival Last Move");

    // The rival's side has no background, so the badge alone decides the heights: with a bonus of
    // 1 or more the score and marker move to their raised positions, otherwise they return to the
    // plain ones.
    if (isRival) {
        if (showScore) {
            writeText(rivalScore, std::to_string(score));
            const bool withBonus = bonus >= 1;
            setActive(rivalBadge, withBonus);
            if (withBonus) setY(rivalBadge, at.badgeY);
            setY(rivalScore, withBonus ? at.scoreWithBonusY : at.scoreY);
            setY(rivalMarker, withBonus ? at.markerWithBonusY : at.markerY);
        } else {
            writeText(rivalScore, "");
            setActive(rivalBadge, false);
        }
    } else {
        setActive(background, !hideBkg);
        // Puts the background back at its plain height first, because an earlier draw may have
        // raised it for a badge. The bonus case below overrides this when it applies.
        if (!hideBkg) setY(background, at.backgroundY);
        if (showScore) {
            if (engine::Text* text = textOf(scoreObj)) {
                // A written zero must be seen, while a preview of zero is left blank: score 0
                // gives "0" for a written category and "" for a preview. The colour is set with
                // every number, so a faded preview does not stay faded once the category is
                // written.
                if (score > 0 || !isPreview) {
                    text->setText(std::to_string(score));
                    text->setColor(isPreview ? editionColor(core::rgba(128, 209, 255, 38),
                                                            core::Config::FadedCellScoreColor)
                                             : editionColor(core::rgba(128, 209, 255, 255),
                                                            core::Config::CellPlayerScoreColor));
                } else {
                    text->setText("");
                }
            }
            // A preview shows no badge even when a bonus is passed in. Heights are reset here too,
            // since the row may have been drawn with a badge before.
            if (bonus < 1 || isPreview) {
                setActive(badge, false);
                setY(scoreObj, at.scoreY);
                setY(marker, at.markerY);
            } else {
                setActive(badge, true);
                if (hideBkg) {
                    setY(badge, at.badgeY);
                    setY(scoreObj, at.scoreWithBonusY);
                    setY(marker, at.markerWithBonusY);
                    setY(background, at.backgroundWithBonusY);
                } else {
                    setY(badge, at.badgeOverBackgroundY);
                    setY(scoreObj, at.scoreOverBackgroundY);
                    setY(background, at.backgroundOverBackgroundY);
                }
            }
            // Runs after the text and heights are set, and just for a shown score of the player; a
            // cleared cell does not pulse.
            if (animate && scoreObj != nullptr) pulseScore(*scoreObj);
        } else {
            writeText(scoreObj, "");
            setActive(badge, false);
        }
    }

    // Must stay after the content pass: in a solo game it hides the rival's badge even if the
    // branch above has just shown it.
    if (isSingle) {
        setActive(rivalScore, false);
        setActive(rivalBadge, false);
        setActive(rivalMarker, false);
        setX(points, at.soloPointsX);
        setX(marker, at.soloPointsX);
        setX(badge, at.soloBadgeX);
    } else {
        // The rival's badge is not switched on here, because whether it shows depends on the
        // bonus, which the rival's own call decides.
        setActive(rivalScore, true);
        setActive(rivalMarker, true);
        setX(points, at.pointsX);
        setX(marker, at.pointsX);
        setX(badge, at.badgeX);
        setX(rivalScore, at.rivalX);
        setX(rivalMarker, at.rivalX);
        setX(rivalBadge, at.rivalBadgeX);
    }
    // Either of these two rows moves both stars, so they stay in one column whichever row is drawn
    // last. Only the phone layout does this.
    if (phone && (cellName == "5_of_kind" || cellName == "large_straight")) {
        const engine::Vec2 star{isSingle ? 160.0f : 88.0f, 0};
        for (engine::Node* s : {_fiveOfKindStarRT.get(), _largeStraightStarRT.get()})
            if (s != nullptr) s->rect().setAnchoredPosition(star);
    }
}

// Redraws the categories the player has not written yet; written ones are skipped so that their
// final score is not replaced by a preview.
void GameField::UpdateAllCells() {
    if (!game) return;
    const std::optional<std::string> chosen = getSelectedCellName();
    for (const std::string& id : cellNames) {
        if (game->userCells.contains(id)) continue;
        // The last argument is false for the chosen category and true for the others. With nothing
        // chosen it is true for each free category.
        UpdateSomeCell(id, game->userCells, !(chosen && *chosen == id));
    }
}

// Changes the one row it is given, so the previous row has to be cleared by its own call. A type
// other than "player" or "rival", such as an empty one, turns both markers off.
void GameField::SetCellLastMove(const std::string& cellName, std::string_view type) {
    if (!isGameFieldActive()) return;
    engine::Node* row = findGridRow(cellName);
    if (row == nullptr) return;
    // The marker's picture is switched, not its object: the column layout shows and hides the
    // objects (a solo game has no rival column), which would otherwise mark every row.
    auto mark = [row](const char* name, bool on) {
        engine::Node* marker = row->find(name);
        if (marker == nullptr) return;
        if (auto* picture = marker->get<engine::Graphic>()) picture->setEnabled(on);
    };
    mark("Player Last Move", type == "player");
    mark("Rival Last Move", type == "rival");
}

// Computes both sides with the same steps. With upper scores 60, upper bonuses 10, lower scores
// 100 and lower bonuses 5, the subtotal shows 70, the lower total 105 and the grand total 175 plus
// the threshold award, which is tested against 60, not 70.
void GameField::UpdateScore() {
    if (!game) return;
    struct Side {
        // References into the game's own maps, valid here because the list lives no longer than
        // this call.
        const core::Game::CellMap& cells;
        const core::Game::CellMap& bonuses;
        const char* prefix;
        const char* total;
    };
    const Side sides[] = {
        {game->userCells, game->userCellBonuses, "1_", "Players Section/Player Score"},
        {game->rivalCells, game->rivalCellBonuses, "2_", "Players Section/Rival Score"}};
    for (const Side& side : sides) {
        const int upper = sumOf(upperNames, side.cells);
        const int upperBonuses = sumOf(upperNames, side.bonuses);
        // The threshold counts the scores alone, never the per-category bonuses.
        const int bonus = upper >= core::Config::BONUS_THRESHOLD ? core::Config::BONUS_POINTS : 0;
        const int lower = sumOf(lowerNames, side.cells);
        const int lowerBonuses = sumOf(lowerNames, side.bonuses);
        const std::string prefix = side.prefix;
        const std::pair<std::string, int> texts[] = {
            {prefix + "upper_subtotal", upper + upperBonuses},
            {prefix + "bonus", bonus},
            {prefix + "lower_total", lower + lowerBonuses},
            {side.total, bonus + upperBonuses + upper + lowerBonuses + lower}};
        for (const auto& [path, value] : texts) {
            core::QX::Utils::setText(path, std::to_string(value));
            if (isQuillmoor() && !BriselFont.empty())
                if (engine::Text* text = core::QX::Utils::findText(path)) text->setFont(BriselFont);
        }
    }
    // The rival's texts are written in a solo game as well; this call then disables them and
    // places the columns.
    AlignScoreFields();
}

void GameField::AlignScoreFields() {
    // Without a game the two-player layout is used.
    const bool solo = game && isSoloGame(*game);
    const SumOffsets at = sumOffsets(isPhone());
    for (const char* path :
         {"2_upper_subtotal", "2_lower_total", "2_bonus", "Players Section/Rival Score"})
        if (engine::Text* text = core::QX::Utils::findText(path)) text->setEnabled(!solo);
    auto place = [](const char* path, float x, float y) {
        if (engine::Text* text = core::QX::Utils::findText(path))
            text->node().rect().setAnchoredPosition({x, y});
    };
    for (const char* path : {"1_upper_subtotal", "1_lower_total", "1_bonus"})
        place(path, solo ? at.soloX : at.playerX, at.y);
    if (!solo)
        for (const char* path : {"2_upper_subtotal", "2_lower_total", "2_bonus"})
            place(path, at.rivalX, at.y);
    if (engine::Text* total = core::QX::Utils::findText("Players Section/Player Score")) {
        engine::RectTransform& rect = total->node().rect();
        // In a solo game the total is centred on 0. Otherwise its pivot is the right edge, held at
        // -50, so a longer number grows to the left.
        rect.setPivot(solo ? engine::Vec2{0.5f, 0.5f} : engine::Vec2{1, 0.5f});
        rect.setX(solo ? 0 : -50);
    }
}

// Picks both names by game type, shortens them for the phone, then sets size, colour and position.
// The order matters: shortening comes before the capitals, and the Quillmoor enlargement comes
// last because it adds to the size set just before.
void GameField::UpdateNames() {
    if (!isGameFieldActive() || !game) return;
    const bool phone = isPhone();
    const bool quillmoor = isQuillmoor();
    core::Profile* profile = core::Profile::Instance();
    // Stays empty when there is no profile, which leaves the player's label blank.
    std::string player;
    if (profile != nullptr) {
        if (profile->hasTemporaryName()) {
            // A generated temporary identity reads as the replacement text.
            player = core::Loc::str("userInfo_tempNameRaplacement");
        } else if (phone && game->type != core::Game::GAME_TYPE_TORUNAMENT) {
            player = profile->firstName;
        } else {
            player = profile->fullName();
        }
    }
    std::string rival;
    if (game->type == core::Game::GAME_TYPE_SINGLE) {
        rival = core::Loc::str("newGame_freeGameTitle");
        if (phone) player = firstChars(player, 18);
    } else if (game->type == core::Game::GAME_TYPE_TORUNAMENT) {
        core::Config* config = core::Config::Instance();
        std::string key = config == nullptr
                              ? std::string()
                              : config->data["tournaments"][game->configId].getText("locKey");
        // A tournament the configuration does not name is called a tournament.
        rival = core::Loc::str(key.empty() ? "tournament" : key);
        if (phone) player = firstChars(player, 18);
    } else {
        // Transliterated before measuring, so the limits below apply to the letters that are
        // shown.
        rival = core::QX::Utils::Transliterate(game->rivalName);
        if (phone) {
            player = firstChars(player, 10);
            const std::size_t longest = quillmoor ? 11 : 7;
            const std::size_t kept = quillmoor ? 9 : 6;
            // The limit is higher than the number of letters kept, so a name just over it is not
            // cut for nothing. Outside Quillmoor 7 letters stay whole and 8 become 6 plus ".."; in
            // Quillmoor 11 stay whole and 12 become 9 plus "..".
            if (engine::utf8Length(rival) > longest) rival = firstChars(rival, kept) + "..";
        }
    }
    if (!quillmoor) {
        player = core::QX::Utils::ToUpper(player);
        rival = core::QX::Utils::ToUpper(rival);
    }
    core::QX::Utils::setText(kPlayerName, player);
    core::QX::Utils::setText(kRivalName, rival);
    engine::Text* playerText = core::QX::Utils::findText(kPlayerName);
    engine::Text* rivalText = core::QX::Utils::findText(kRivalName);

    if (isSoloGame(*game)) {
        core::Platform* platform = core::Platform::Detected();
        const float x = platform != nullptr && platform->NeedOptimizeLayout() ? 65 : 80;
        // The two labels sit symmetrically about the centre, closer together than the 157 of a
        // two-player game.
        setX(_playerInfo.get(), -x);
        setX(_rivalInfo.get(), x);
        const float size = phone ? 24 : 18;
        if (playerText != nullptr) playerText->setFontSize(size);
        if (rivalText != nullptr) {
            // On the phone a title of 18 or more characters drops from 24 to 22; the tablet size
            // of 18 is kept for any length.
            rivalText->setFontSize(phone && engine::utf8Length(rival) > 17 ? 22 : size);
            rivalText->setColor(
                editionColor(core::rgba(0, 194, 243, 255), core::Config::PlayerScoreColor));
        }
    } else {
        const float size = phone ? 30 : 18;
        if (playerText != nullptr) playerText->setFontSize(size);
        if (rivalText != nullptr) {
            rivalText->setFontSize(size);
            rivalText->setColor(
                editionColor(core::rgba(255, 255, 255, 255), core::Config::RivalNameColor));
        }
        setX(_playerInfo.get(), -157);
        setX(_rivalInfo.get(), 157);
    }
    if (quillmoor) {
        for (engine::Text* text : {playerText, rivalText}) {
            if (text == nullptr) continue;
            if (!BriselFont.empty()) text->setFont(BriselFont);
            // Relative to the current size, yet safe to repeat, because both branches above first
            // set an absolute one: a two-player phone label goes from 30 to 40 on each call rather
            // than growing.
            text->setFontSize(text->fontSize() + (phone ? 10 : 5));
        }
    }
}

void GameField::UpdateStars() {
    if (!game) return;
    auto light = [this](const char* id, engine::Node* normal, engine::Node* active) {
        auto it = game->userCells.find(id);
        // A category written with zero counts as not achieved, so its star stays in the normal
        // state, as it does for one not written yet.
        const bool lit = it != game->userCells.end() && it->second > 0;
        setActive(active, lit);
        setActive(normal, !lit);
    };
    light("5_of_kind", _fiveOfKindStarNormal.get(), _fiveOfKindStarActive.get());
    light("large_straight", _largeStraightStarNormal.get(), _largeStraightStarActive.get());
}

void GameField::UpdateMovesProgress() {
    if (!game) return;
    engine::Node* bar = find("Moves Progress");
    engine::Slider* slider = bar == nullptr ? nullptr : bar->get<engine::Slider>();
    // Without the bar, or without a slider on it, there is nothing to update. Otherwise 7 moves
    // set 14 in a solo game and 7 in a two-player one.
    if (slider == nullptr) return;
    // Both players' written categories; a solo game counts twice so that the bar still ends at 26.
    slider->setValue(static_cast<float>(game->moves() * (isSoloGame(*game) ? 2 : 1)));
}

}  // namespace match
