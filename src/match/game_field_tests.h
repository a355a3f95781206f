#pragma once
// The content handlers of the match screen's test popups: "GameField.TestRatePopup",
// "GameField.TestTournamentResultPopup", "GameField.TestSingleResultPopup(0|1|2)",
// "GameField.showInputTest" and "GameField.TestPopups", for the buttons of a test scene.

namespace engine {
class ContentRegistry;
}

namespace match {

void registerTestPopupHandlers(engine::ContentRegistry& registry);

}  // namespace match
