#pragma once
// The score-sheet mode: a second view of the current game's score table, drawn as a sheet of
// paper, and the button that switches the mode on and off. Three components make it up:
//
//   ARButton           on the match screen's "AR Button": the close mark while the mode is on,
//                      the icon moved aside to make room for it.
//   ARGameField        on the sheet "3D World/Paper/Canvas/AR GameField" (the template
//                      templates/match/ar_sheet.xml): both players' categories, the previews of
//                      the chosen category and the sums, by the score board's rules. A category
//                      picked on the sheet is picked on the match board too.
//   ARTableRowCollider on each category row of the sheet, named after its category: passes a tap
//                      on the row to the sheet with the game on the screen.
//
// Nothing in the client opens the mode: a host places the sheet, calls UpdateFromGame after
// every change of the game and switches the button. Every part is looked up below the
// component's own object, shown or hidden; a part that is missing is logged with the object's
// path and skipped. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "engine/component.h"
#include "engine/input.h"

namespace engine {
class Attributes;
class Image;
class Node;
class Text;
}  // namespace engine

namespace match {

class ARButton : public engine::Component {
public:
    bool IsARMode() const { return _isARMode; }
    // Shows the close mark while on and moves the icon beside it.
    void setIsARMode(bool value);
    // The edition's look: the text in the palette's button text colour.
    void Reskin();

    // <ARButton/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    const char* typeName() const override { return "ARButton"; }

private:
    engine::Handle<engine::Node> _icon;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Image> _closeIcon;
    std::string _path;
    bool _isARMode = false;
};

class ARGameField : public engine::Component {
public:
    // The path of the sheet, where the rows' colliders look for it.
    static constexpr const char* PATH = "3D World/Paper/Canvas/AR GameField";

    // The title, the rows' and the sums' labels in the current language.
    void LocalizeUI();
    // Redraws the whole sheet from the game: labels, names, both sides of every category, the
    // preview of the category chosen on the match board, and the sums.
    void UpdateFromGame(const core::Game& game);
    void UpdateTotals(const core::Game& game);
    // The player picks a category on the sheet: its preview shows and the match board chooses
    // it too. Nothing happens before the turn's first roll, on a filled category or when it is
    // not the player's turn.
    void CellClick(const std::string& cellName, const core::Game& game);
    // Draws one side of a category. The sheet draws no cell background: `hideBkg` changes
    // nothing.
    void UpdateCell(const std::string& cellName, bool isSingle, bool isRival, bool showScore,
                    bool hideBkg, int score, int bonus, bool animate, bool isPreview);
    // Chooses the category on the match board.
    void UpdateNormalGameField(const std::string& cellName);

    // The category whose preview the sheet shows, if any.
    const std::optional<std::string>& selectedCell() const { return _selectedCell; }

    // <ARGameField/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    const char* typeName() const override { return "ARGameField"; }

private:
    // The object at the path below the sheet; logged when missing.
    engine::Node* part(std::string_view relative) const;
    engine::Text* textAt(std::string_view relative) const;
    // The player's cell shows what the dice on the table would give in the category.
    void showPreview(const std::string& cellName, const core::Game& game);

    engine::Handle<engine::Text> _title, _playerName, _rivalName;
    engine::Handle<engine::Image> _playersLine;
    std::string _path;
    std::optional<std::string> _selectedCell;
};

class ARTableRowCollider : public engine::Component, public engine::PointerHandler {
public:
    // Picks this row's category on the sheet for the game.
    void OnClick(const core::Game& game);

    // <ARTableRowCollider/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void start() override;
    // A tap on the row, with the game on the match screen.
    void onPointerClick(engine::PointerEvent& e) override;
    const char* typeName() const override { return "ARTableRowCollider"; }

private:
    engine::Handle<ARGameField> _gameField;
};

}  // namespace match
