// GameField: the first-game tutorial overlay and the tip to start another game.

#include <algorithm>

#include "core/game_data.h"
#include "core/utils_scene.h"
#include "engine/log.h"
#include "engine/node.h"
#include "match/game_field.h"
#include "match/tutorial_script.h"
#include "services/ads_helper.h"

namespace match {

namespace {

// Real games of the list: rows with an id above 0 that are not tutorial games.
int realGames(const GameField::GameList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& row) {
        return row != nullptr && row->id > 0 && !row->isTutorial;
    }));
}

}  // namespace

TutorialScript* GameField::makeTutorial() {
    if (TutorialScript* existing = _tutorial.get()) return existing;
    engine::Node* canvas = find("Canvas");
    if (canvas == nullptr || !tutorialTemplate.valid()) return nullptr;
    engine::Node* overlay = core::QX::Utils::AddFromTemplate(canvas, tutorialTemplate, "Tutorial");
    if (overlay == nullptr) return nullptr;
    // Below the popup layer, so that an alert or a result stays above the dimming and can be
    // answered; the effects stay drawn above the overlay.
    if (engine::Node* popups = canvas->childNamed("Popups Layer"))
        overlay->setSiblingIndex(popups->siblingIndex());
    core::QX::Utils::ScaleAndStretch(overlay);
    auto* tutorial = overlay->get<TutorialScript>();
    if (tutorial == nullptr) {
        engine::logError("GameField: the tutorial template has no TutorialScript");
        core::QX::Utils::DestroyObject(overlay);
        return nullptr;
    }
    tutorial->Init(*this, diceList);
    if (engine::Node* effects = _effectsObj.get())
        effects->setSiblingIndex(overlay->siblingIndex() + 1);
    _tutorial = tutorial;
    return tutorial;
}

void GameField::UpdateTutorial() {
    if (!game || gamesList.empty() || realGames(gamesList) != 0) return;
    TutorialScript* tutorial = makeTutorial();
    if (tutorial != nullptr && !tutorial->preventLoopHack) tutorial->setGame(*game);
}

void GameField::HideTutorial() {
    engine::logInfo("GameField HideTutorial");
    TutorialScript* tutorial = _tutorial.get();
    if (tutorial == nullptr) return;
    tutorial->BringAllBack();
    core::QX::Utils::DestroyObject(&tutorial->node());
    _tutorial.reset();
}

bool GameField::isTutorial() const {
    return _tutorial && !_isTutorialFinished;
}

void GameField::onTutotialFinished() {
    _isTutorialFinished = true;
    if (services::AdsHelper* ads = services::AdsHelper::Instance()) ads->OnTutotialFinished();
}

void GameField::ShowStartAnotherGameIfNeeded(bool* shown) {
    if (shown != nullptr) *shown = false;
    if (!game || realGames(gamesList) != 1 || game->moves() != 1) return;
    TutorialScript* tutorial = makeTutorial();
    if (tutorial == nullptr) return;
    tutorial->setExternalState(TutorialScript::FINAL_STEP);
    if (shown != nullptr) *shown = true;
}

}  // namespace match
