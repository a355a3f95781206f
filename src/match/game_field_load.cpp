// Loading the game on the screen from the server and redrawing the screen from it, and the poll
// that watches the rival while the game waits for them.

#include "core/config.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_scene.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "match/game_field.h"
#include "ui/popups.h"

namespace match {

// Fetches a game, makes it the one on the screen and redraws everything from it. LoadGame replaces
// the record, asks for the rival's or the tournament's details and only then runs its callback,
// normally OnLoadGame. UpdateGame repeats this for the current id. While the player waits,
// RefreshCurrentGameIfNeeded decides when to poll, and CheckGameStatus reloads the game once the
// turn comes back or the game has ended. Late answers are recognised by the load serial, the
// record's pointer or the game id, so they do not overwrite a newer game.
void GameField::LoadGame(int id, LoadGameCallback callback, bool showLoadingIndicator) {
    engine::logInfo("GameField LoadGame gameId = {}", id);
    if (showLoadingIndicator) ui::Popups::ShowLoading("LoadGame");
    _isGameLoading = true;
    // Each load takes a new number. If load 7 is followed by load 8, the answer to 7 is dropped
    // whenever it arrives, and the loading flag is left for load 8 to clear.
    const unsigned serial = ++_loadSerial;
    send(
        "loadGame", {{"gameId", std::to_string(id)}},
        [this, id, serial, callback,
         showLoadingIndicator](const core::net::ServerResponse& answer) {
            // A later load has been asked for: this answer is out of date.
            if (serial != _loadSerial) return;
            // Parsed into a fresh record, so an answer that fails halfway does not damage the game
            // being shown.
            auto loaded = std::make_shared<core::Game>();
            if (!answer.ok || !loaded->Parse(answer.dict.get("game"))) {
                // The screen keeps the game it shows; the player may try again.
                engine::logError("GameField LoadGame {} refused: {}", id, answer.responseStr);
                _isGameLoading = false;
                ui::Popups::HideLoading("LoadGame");
                // The alert may outlast the screen, so the retry goes through a handle. It repeats
                // the same request under a new serial.
                engine::Handle<GameField> self(this);
                ui::Popups::ShowNetworkAlert([self, id, callback, showLoadingIndicator] {
                    if (self) self->LoadGame(id, callback, showLoadingIndicator);
                });
                return;
            }
            // The id and the record change together, and only after a successful parse.
            gameId = id;
            game = loaded;
            if (!loaded->isTutorial) {
                if (core::Profile* profile = core::Profile::Instance()) profile->isTutorial = false;
            }
            // A game opened from elsewhere may not be in the list yet. Empty rows are skipped, and
            // a known game is not added twice.
            bool known = false;
            for (const auto& row : gamesList)
                if (row && row->id == loaded->id) known = true;
            if (!known) {
                gamesList.push_back(
                    std::make_shared<core::GameData>(core::GameData::CreateFromGame(*loaded)));
                UpdateGamesList();
                // The list is drawn at once with the new row, and again when the clean-up reports
                // back.
                CleanUpGamesList([this] { UpdateGamesList(); });
            }
            // Cleared before the follow-up answers, so a false flag does not mean that the screen
            // has been redrawn.
            _isGameLoading = false;

            // The follow-up completes this record only; a game opened meanwhile is left alone.
            auto followUp = [this, loaded, callback,
                             showLoadingIndicator](const core::net::ServerResponse& extra) {
                // Compares records, not ids: reloading the same game also makes a new record, and
                // this older follow-up then stops.
                if (game != loaded) return;
                if (loaded->type == core::Game::GAME_TYPE_TORUNAMENT) {
                    loaded->configId = extra.dict.getText("configId");
                } else if (extra.dict.has("stats")) {
                    loaded->rivalStats = extra.dict.get("stats");
                    loaded->rivalChips = extra.dict.getInt64("chips");
                    loaded->rivalLevel = extra.dict.getInt("level");
                    loaded->rivalLastName = extra.dict.getText("rivalLastName");
                    // -1 marks experience the server did not send, which keeps it apart from a
                    // real 0.
                    loaded->rivalExp =
                        extra.dict.has("rivalExp") ? extra.dict.getInt("rivalExp") : -1;
                }
                // Runs even when the follow-up brought no details, so the board is still drawn
                // without them.
                if (callback) callback(showLoadingIndicator);
            };
            if (loaded->type == core::Game::GAME_TYPE_TORUNAMENT)
                send("getTournament", {{"tournamentId", loaded->subType}}, followUp);
            else
                send("getProfileStats", {{"profileId", std::to_string(loaded->rivalId)}}, followUp);
        });
}

// Drops the dice selection straight away, without waiting for the answer, then reloads the current
// game with no loading overlay.
void GameField::UpdateGame() {
    UnselectAllDice();
    LoadGame(
        gameId, [this](bool showLoadingIndicator) { OnLoadGame(showLoadingIndicator); }, false);
}

void GameField::updateLastMoveMarkers() {
    if (!game) return;
    for (const std::string& id : cellNames) {
        std::string_view mark = "none";
        // On the player's move the last cell was filled by the rival, otherwise by the player. All
        // other cells get "none", which wipes the previous mark, and a finished game shows no
        // mark.
        if (!game->isOver() && id == game->lastMoveCellName)
            mark = game->isOurMove() ? "rival" : "player";
        SetCellLastMove(id, mark);
    }
}

// Redraws the whole screen from the current record and sends no load of its own. When the match
// screen is hidden or no game is set, it only ends the overlay, and the update timers are not
// restarted.
void GameField::OnLoadGame(bool showLoadingIndicator) {
    engine::logInfo("GameField OnLoadGame");
    if (!isGameFieldActive()) {
        engine::logInfo("GameField OnLoadGame !gameField.activeSelf");
        ui::Popups::HideLoading("OnLoadGame");
        return;
    }
    if (!game) {
        ui::Popups::HideLoading("OnLoadGame");
        return;
    }
    UnselectAllDice();
    updateLastMoveMarkers();
    const bool solo = isSolo(*game);
    for (const std::string& id : cellNames) {
        if (engine::Text* title = core::QX::Utils::findText("Table Section/Grid/" + id + "/Title"))
            title->setText(core::Loc::str(id, true));
        // Presence in the map decides whether a cell is filled, not its value: a cell scored with
        // 0 is still drawn as filled. A missing bonus entry counts as 0.
        auto user = game->userCells.find(id);
        if (user != game->userCells.end()) {
            auto bonus = game->userCellBonuses.find(id);
            UpdateCell(id, solo, false, true, true, user->second,
                       bonus == game->userCellBonuses.end() ? 0 : bonus->second, false, false);
        } else {
            UpdateCell(id, solo, false, false, false, 0, 0, false, false);
        }
        auto rival = game->rivalCells.find(id);
        if (rival != game->rivalCells.end()) {
            auto bonus = game->rivalCellBonuses.find(id);
            UpdateCell(id, solo, true, true, true, rival->second,
                       bonus == game->rivalCellBonuses.end() ? 0 : bonus->second, false, false);
        } else {
            UpdateCell(id, solo, true, false, true, 0, 0, false, false);
        }
    }
    UpdateAllCells();
    UpdateInfoSection(!showLoadingIndicator);
    UpdateScore();
    UpdateNames();
    UpdateLvlAndExp();
    UpdateMovesProgress();
    UpdateTopCounters();
    UpdateGameTimer();
    UpdateChatCounter();

    // Dice and buttons are prepared only for a running game on the player's move.
    if (game->state == core::Game::STATE_RUNNING && !game->isOver() && game->isOurMove()) {
        UpdateDice(false, false, nullptr);
        UpdatePlayButton();
        UpdateRollButton(false);
        ui::Popups::HideLoading("OnLoadGame");
        RestartAllUpdateTimers();
    } else if (game->userNeedShowResult) {
        // Here the overlay and the timers wait for the result to arrive; the steps after this
        // chain do not.
        GetGameResult(game->id, [this] {
            ui::Popups::HideLoading("OnLoadGame");
            RestartAllUpdateTimers();
        });
    } else {
        ui::Popups::HideLoading("OnLoadGame");
        RestartAllUpdateTimers();
    }

    UpdateTutorial();
    UpdateStars();
    // The row takes the fresh data before the list is redrawn from it.
    UpdateGameDataInList(*game);
    UpdateGamesList();
    UpdateGameListVisible();
    CheckAndShowDailyBonus();
    _justShownVideo = false;
    engine::logInfo("isVideoBotEnabled = {}, game.id = {}", _isVideoBotEnabled, game->id);
    startVideoBotIfDemoGame();
}

// --- Polling the game on the screen.

void GameField::RefreshCurrentGameIfNeeded() {
    if (!game) return;
    if (game->state != core::Game::STATE_RUNNING && game->state != core::Game::STATE_INVITATION)
        return;
    double interval = 0;
    switch (game->type) {
        case core::Game::GAME_TYPE_SINGLE: return;
        case core::Game::GAME_TYPE_STANDARD:
            if (game->isOurMove()) return;
            interval = core::Config::STANDARD_GAME_CHECK_TIME_SECS;
            break;
        default: {
            // Tournament and chips games run out: on the player's move they are polled once
            // their end time has passed.
            bool expired = !game->endTime() || !(core::QX::Utils::LocalNow() < *game->endTime());
            if (game->isOurMove() && !expired) return;
            interval = 1;
            break;
        }
    }
    // A stopped timer means that a request is still out, so a slow answer does not lead to a
    // second poll.
    if (currentGameUpdateTimer.isRunning() && currentGameUpdateTimer.elapsedSeconds() >= interval)
        CheckGameStatus();
}

void GameField::CheckGameStatus() {
    if (!game) return;
    // Stopped until the answer comes; the interval is then counted from the answer, not from the
    // request.
    currentGameUpdateTimer.stop();
    const int sentFor = game->id;
    send("getGameStatus", {{"gameId", std::to_string(sentFor)}},
         [this, sentFor](const core::net::ServerResponse& answer) {
             if (isShowing(sentFor) && answer.dict.has("gameInfo")) {
                 engine::Json info = answer.dict.get("gameInfo");
                 core::Profile* profile = core::Profile::Instance();
                 if (info.getInt("state") == core::Game::STATE_OVER) {
                     // Noted locally at once, which also ends the polling, since
                     // RefreshCurrentGameIfNeeded passes over finished games.
                     game->state = core::Game::STATE_OVER;
                     game->winnerId = info.getInt("winnerId");
                     if (game->isTutorial)
                         UpdateInfoSection(false);
                     else
                         GetGameResult(sentFor, [this, sentFor] {
                             // The player may have opened another game while the result was being
                             // fetched.
                             if (isShowing(sentFor)) UpdateGame();
                         });
                 } else if (profile != nullptr && info.getInt("nextTurn") == profile->id &&
                            !game->isOurMove()) {
                     // Reached only when the server gives the player the turn and the local record
                     // does not yet, so an unchanged turn causes no reload.
                     UpdateGame();
                 }
             }
             // Restarted after every answer, also a failed one or one for a game no longer shown;
             // otherwise polling would stop for good.
             currentGameUpdateTimer.restart();
         });
}

}  // namespace match
