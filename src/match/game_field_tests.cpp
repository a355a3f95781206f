// Test popups with canned parameters: each one opens a popup of the game as the game would, with
// fixed numbers, so that a developer can look at it without playing up to it. Nothing in the game
// calls them; test scenes bind them to buttons and the developers' tools call them.

#include "match/game_field_tests.h"

#include <string>

#include "core/config.h"
#include "engine/content.h"
#include "engine/json.h"
#include "engine/node.h"
#include "match/game_field.h"
#include "ui/popups.h"
#include "ui/rate_popup.h"

namespace match {

void GameField::TestRatePopup() {
    auto parameters = std::make_shared<ui::PopupParams>();
    (*parameters)["rateCallback"] = ui::RatePopupScript::OnRateDelegate([](int) {});
    const bool quillmoor = core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
    ui::Popups::Add(quillmoor ? qmRatePopupTemplate : ratePopupTemplate, parameters, [] {});
}

void GameField::TestTournamentResultPopup() {
    auto parameters = std::make_shared<ui::PopupParams>();
    (*parameters)["type"] = std::string("short");
    (*parameters)["gameScore"] = std::string("300");
    (*parameters)["tournamentPlace"] = 1;
    (*parameters)["tournamentScore"] = 500;
    (*parameters)["tournamentGames"] = engine::Json::parse("[300, 200]").value_or(engine::Json());
    (*parameters)["exp"] = std::string("300");
    (*parameters)["title"] = std::string("Short Tournament");
    ui::Popups::Add(tournamentGameResultPopupTemplate, parameters, [] {});
}

void GameField::TestSingleResultPopup(int result) {
    auto parameters = std::make_shared<ui::PopupParams>();
    (*parameters)["result"] = result;
    (*parameters)["playerScore"] = std::string("300");
    (*parameters)["exp"] = std::string("300");
    (*parameters)["chips"] = std::string("1000");
    (*parameters)["goal"] = std::string("270");
    ui::Popups::Add(popupTemplates.singleGameResultPopupTemplate, parameters, [] {});
}

void GameField::showInputTest() {
    ui::Popups::Add(inputTestTemplate);
}

void registerTestPopupHandlers(engine::ContentRegistry& registry) {
    auto add = [&registry](const char* name, void (*op)(GameField&, const std::string&)) {
        registry.handler(name, [op](engine::Node&, const std::string& argument) {
            if (GameField* field = GameField::getInstance()) op(*field, argument);
        });
    };
    add("GameField.TestRatePopup", [](GameField& f, const std::string&) { f.TestRatePopup(); });
    add("GameField.TestTournamentResultPopup",
        [](GameField& f, const std::string&) { f.TestTournamentResultPopup(); });
    // "GameField.TestSingleResultPopup(1)": 0 lost, 1 won, 2 draw; anything else is lost.
    add("GameField.TestSingleResultPopup", [](GameField& f, const std::string& result) {
        f.TestSingleResultPopup(result == "1" ? 1 : result == "2" ? 2 : 0);
    });
    add("GameField.showInputTest", [](GameField& f, const std::string&) { f.showInputTest(); });
    add("GameField.TestPopups", [](GameField& f, const std::string&) { f.TestPopups(); });
}

}  // namespace match
