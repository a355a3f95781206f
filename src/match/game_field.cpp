/*
 * Drives the match screen's periodic work from the frame loop and gives the other parts their
 * object lookup and server requests. Each frame, update checks several independent clocks and
 * starts whatever is due; resuming from a pause refreshes the games and the VIP status without
 * waiting for those clocks. Requests go out through send, and their answers come back later as
 * callbacks.
 */
#include "match/game_field.h"

#include "core/config.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "lobby/game_list_script.h"
#include "services/ads_helper.h"
#include "ui/popups.h"

namespace match {

GameField* GameField::getInstance() {
    engine::App* app = engine::App::current();
    if (app == nullptr) return nullptr;
    engine::Node* camera = app->world().find("Main Camera");
    return camera == nullptr ? nullptr : camera->get<GameField>();
}

std::string GameField::editionFont() const {
    return core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor ? BriselFont
                                                                           : std::string();
}

engine::Node* GameField::find(std::string_view path) const {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : app->world().find(path);
}

// An undetected platform counts as a phone.
bool GameField::isPhone() const {
    core::Platform* platform = core::Platform::Detected();
    return platform == nullptr || platform->IsMobile();
}

void GameField::send(std::string command, core::net::Parameters parameters,
                     std::function<void(const core::net::ServerResponse&)> onAnswer) {
    core::net::ServerMessenger* messenger = core::net::ServerMessenger::Instance();
    // With no messenger the request is dropped and onAnswer never runs, so callers must not count
    // on an answer.
    if (messenger == nullptr) return;
    auto rq = core::net::ServerRequest::make(std::move(command), std::move(parameters));
    if (onAnswer) {
        rq->setCallback(*this,
                        [onAnswer = std::move(onAnswer)](const core::net::ServerRequestPtr& done) {
                            // One empty response stands in when none was parsed, so handlers can
                            // take a reference and need no null check.
                            static const core::net::ServerResponse refused;
                            onAnswer(done->response ? *done->response : refused);
                        });
    }
    messenger->addRequest(rq);
}

// --- Steps of the engine.

void GameField::update(float /*dt*/) {
    // Tried every frame until the flag is set.
    if (!_topCountersAligned) AlignTopCounters();

    if (_timer.isRunning() && _timer.elapsedSeconds() >= TICK_SECS) {
        // The clock restarts from now, so lateness is not made up: a tick at 1.4 s is one tick,
        // and the next comes at least a second later.
        _timer.restart();
        updatePromoTimer();
        if (game) {
            if (isSolo(*game))
                UpdateLvlAndExp();
            else
                UpdateGameTimer();
        }
    }

    // At most one list refresh starts per frame, and the full one goes first when both are due.
    if (fullUpdateTimer.isRunning() &&
        fullUpdateTimer.elapsedSeconds() >= core::Config::GAME_LIST_REFRESH_SECS) {
        RefreshGames();
    } else if (activeUpdateTimer.isRunning() &&
               activeUpdateTimer.elapsedSeconds() >= core::Config::ACTIVE_GAME_LIST_REFRESH_SECS) {
        RefreshActiveGames();
    }

    RefreshCurrentGameIfNeeded();

    engine::App* app = engine::App::current();
    std::int64_t nowSecs = app == nullptr ? 0 : app->clock().wallSeconds();
    // The stored time starts at 0, so the first frame with a loaded two-player game passes the
    // interval at once; later ones wait it out.
    if (!_isGameLoading && game && !isSolo(*game) &&
        nowSecs - _lastChatUpDateTime > core::Config::CHAT_COUNTER_REFRESH_SECS) {
        UpdateChatCounter();
        _lastChatUpDateTime = nowSecs;
    }

    CheckVipStatus(false);

    bool fullscreen = app != nullptr && app->backend().fullscreen();
    // The counters are realigned only when the mode changes, not on every frame.
    if (fullscreen != _isFullscreen) {
        _isFullscreen = fullscreen;
        AlignTopCounters();
    }
}

void GameField::onPause(bool paused) {
    if (paused) return;
    // Back from a rewarded video: its loading overlay goes.
    if (services::AdsHelper* ads = services::AdsHelper::Instance(); ads && ads->IsShowingVideo()) {
        ui::Popups::HideLoading("GameField OnApplicationPause");
        ads->ResetShowingVideo();
    }
    core::Profile* profile = core::Profile::Instance();
    int id = profile == nullptr ? 0 : profile->id;
    engine::logInfo("GameField, resume, Profile.id = {}", id);
    // This check comes after the video overlay is taken down, so the overlay goes even when there
    // is no profile yet.
    if (id <= 0) {
        engine::log().info("GameField, resume, no profile yet: the refresh is skipped");
        return;
    }
    engine::log().info("GameField, resume, refreshing the games");
    RefreshGames();
    // Forced, so neither the profile's flag nor the interval holds the request back.
    CheckVipStatus(true);
}

void GameField::RestartAllUpdateTimers() {
    fullUpdateTimer.restart();
    activeUpdateTimer.restart();
    currentGameUpdateTimer.restart();
}

void GameField::CheckVipStatus(bool force) {
    engine::App* app = engine::App::current();
    std::int64_t now = app == nullptr ? 0 : app->clock().wallSeconds();
    core::Profile* profile = core::Profile::Instance();
    // Unforced checks need both the profile's flag and 15 * 60 = 900 seconds since the last
    // request. The stored time starts at 0, so the first one is due at once.
    bool due = profile != nullptr && profile->IsNeedToCheckVip &&
               now - _lastVipStatusCheck >= VIP_CHECK_SECS;
    if (!force && !due) return;
    send("getProfileInfo", {}, [](const core::net::ServerResponse& answer) {
        engine::Json subscriptions = answer.dict.get("subscriptions");
        // An answer without subscriptions leaves the VIP status as it was.
        if (subscriptions.absent() || subscriptions.isNull()) return;
        // The profile is looked up again because the answer arrives later, when the one seen at
        // sending may be gone.
        if (core::Profile* p = core::Profile::Instance()) p->UpdateVipStatus(subscriptions);
    });
    // Stamped at sending rather than on the answer; otherwise update would send a new request
    // every frame until the answer came.
    _lastVipStatusCheck = now;
}

void GameField::UpdateChatCounter() {
    // Keeps the chat button hidden; no count is requested here.
    if (_chatBtn) _chatBtn->setActive(false);
}

void GameField::SetChatCounter(int value) {
    if (!isGameFieldActive()) return;
    const char* base = "GameField/GameField Container/Fixed Container/Players Section/Chat Button";
    engine::Node* counter = find(std::string(base) + "/Counter");
    engine::Node* image = find(std::string(base) + "/Image");
    bool show = value > 0;
    if (counter != nullptr) {
        if (auto* text = counter->get<engine::Text>()) {
            text->setEnabled(show);
            // Two-digit counts become a star: 9 shows "9", 10 shows "*". At zero or below the text
            // is only disabled and keeps its old content.
            if (show) text->setText(value > 9 ? "*" : std::to_string(value));
        }
    }
    if (image != nullptr) {
        if (auto* picture = image->get<engine::Graphic>()) picture->setEnabled(show);
    }
}

void GameField::initGamesStrip() {
    engine::Node* node = find("Canvas/Games List");
    auto* strip = node == nullptr ? nullptr : node->get<lobby::GameListScript>();
    if (strip == nullptr) return;
    strip->Init(false);
    // The strip keeps this callback, so it holds a handle instead of a bare pointer: a tap after
    // the controller is gone does nothing.
    engine::Handle<GameField> self(this);
    strip->onSelectGame = [self](const core::GameData& row) {
        if (self) self->OnGameSelect(row);
    };
}

}  // namespace match
