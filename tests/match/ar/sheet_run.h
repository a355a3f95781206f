#pragma once
// The score sheet over a match screen controller in a small run (field_test::FieldRun): the
// board's score table from its template below "GameField/GameField Container/Fixed Container/
// Table Section", and the sheet from its template at "3D World/Paper/Canvas/AR GameField", as a
// host of the score-sheet mode would place it. Games come from the scripted server's "loadGame"
// answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../games/field_fixture.h"
#include "core/game.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/node.h"
#include "engine/text.h"
#include "match/ar_mode.h"
#include "match/game_field.h"
#include "match/paper_3d.h"

namespace sheet_test {

using field_test::kPlayerId;

// A game record as "loadGame" carries it; the cells are JSON objects of category id to a score
// or to {"score", "bonus"}, the dice a JSON array of face texts.
struct Record {
    int type = core::Game::GAME_TYPE_STANDARD;
    int playerId = kPlayerId;
    int nextTurn = kPlayerId;
    int state = core::Game::STATE_RUNNING;
    std::string userName = "Robin";
    std::string rivalName = "Marta";
    std::string dice = "[]";
    std::string userCells = "{}";
    std::string rivalCells = "{}";

    std::string json(int id) const {
        const int tries = dice == "[]" ? 0 : 1;
        return R"({"game":{"id":)" + std::to_string(id) + R"(,"userId":)" +
               std::to_string(playerId) + R"(,"rivalId":5,"nextTurn":)" + std::to_string(nextTurn) +
               R"(,"state":)" + std::to_string(state) + R"(,"type":)" + std::to_string(type) +
               R"(,"userName":")" + userName + R"(","rivalName":")" + rivalName +
               R"(","roll":{"try":)" + std::to_string(tries) + R"(,"dice":)" + dice +
               R"(},"userCells":)" + userCells + R"(,"rivalCells":)" + rivalCells + "}}";
    }
};

class SheetRun {
public:
    explicit SheetRun(bool tablet = false) : run_(field_test::FieldOptions{tablet}) {
        engine::registerEngineContent(registry_);
        match::GameField::registerContent(registry_);
        engine::ContentOptions options;
        options.tablet = tablet;
        content_ = std::make_unique<engine::Content>(run_.app().resources(), registry_, options);

        engine::Node* section = &run_.root();
        for (const char* name : {"GameField Container", "Fixed Container", "Table Section"}) {
            section = section->addChild(name);
            section->rect().stretch();
        }
        section->addChild(content_->instantiate("templates/score_table.xml"));

        engine::Node* canvas = run_.world().addRoot("3D World");
        canvas->rect().stretch();
        for (const char* name : {"Paper", "Canvas"}) {
            canvas = canvas->addChild(name);
            canvas->rect().stretch();
        }
        canvas->parent()->add<match::Paper3D>();
        engine::Node* sheet =
            canvas->addChild(content_->instantiate("templates/match/ar_sheet.xml"));
        sheet_ = sheet->get<match::ARGameField>();
        run_.frames(1);
    }

    field_test::FieldRun& run() { return run_; }
    match::GameField& field() { return run_.field(); }
    match::ARGameField& sheet() { return *sheet_; }
    const core::Game& game() { return *run_.field().game; }

    // Loads the game through the server, as the match screen does, and draws it on the sheet.
    void load(const Record& record) {
        const int id = ++lastId_;
        field().LoadGame(
            id, [](bool) {}, false);
        run_.answer("loadGame", record.json(id));
        run_.answer("getProfileStats", R"({"stats":{}})");
        ASSERT_NE(field().game, nullptr);
        ASSERT_EQ(field().game->id, id);
        sheet_->UpdateFromGame(game());
    }

    // An object of the sheet, below "AR GameField".
    engine::Node& at(const std::string& path) {
        engine::Node* node = sheet_->node().find(path);
        if (node == nullptr) ADD_FAILURE() << "no " << path << " on the sheet";
        return node != nullptr ? *node : sheet_->node();
    }
    std::string text(const std::string& path) {
        engine::Text* text = at(path).get<engine::Text>();
        if (text == nullptr) ADD_FAILURE() << "no text at " << path;
        return text != nullptr ? text->text() : std::string();
    }
    bool shown(const std::string& path) { return at(path).activeInHierarchy(); }
    float x(const std::string& path) { return at(path).rect().anchoredPosition().x; }

    // A tap on a category row of the sheet, through the input path.
    void tapRow(const std::string& id) { run_.tap(at("AR Table/" + id)); }

    // The board's "Player Points/Score" of the category.
    engine::Node* boardScore(const std::string& id) {
        return run_.world().find("Table Section/Grid/" + id + "/Player Points/Score");
    }
    std::string boardText(const std::string& id) {
        engine::Node* score = boardScore(id);
        return score == nullptr ? "(none)" : score->get<engine::Text>()->text();
    }

private:
    // In this order: the registry outlives the content, and both the run that holds the trees.
    engine::ContentRegistry registry_;
    std::unique_ptr<engine::Content> content_;
    field_test::FieldRun run_;
    match::ARGameField* sheet_ = nullptr;
    int lastId_ = 0;
};

}  // namespace sheet_test
