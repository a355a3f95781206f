/*
 * Keeps one tournament in step with the server and pays out its rewards. A refresh asks for the
 * tournament under the legacy id first when there is one, then under the current id; the answer
 * leads to the prize screen if a result waits, or to the information card if not. A busy answer
 * starts the round again after a wait, with updating_ still set, and a refresh ends only in
 * finishRefresh, which clears the flag and runs the waiting callbacks. Claims credit the profile
 * and then start a new refresh. Between refreshes, update redraws the countdown and polls the
 * leaderboard.
 */
#include "tournaments/tournament_panel.h"

#include <chrono>
#include <cstdint>
#include <utility>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/text.h"
#include "tournaments/tournament_info.h"
#include "tournaments/tournament_panel_parts.h"
#include "tournaments/tournament_prize.h"
#include "tournaments/tournament_top.h"

namespace tournaments {

namespace {

constexpr float kBusyRetrySeconds = 5;
// The spinner stays this long after the leaderboard has answered, so a quick answer does not make
// it flicker.
constexpr float kTopHoldSeconds = 1;
constexpr auto kTopRefreshEvery = std::chrono::seconds(10);

// Sends `command`; `onAnswer` hears the answer's fields (none for a failed transfer) while
// `owner` lives. No answer is tested for "ok": an error reads as an answer without fields.
void send(const engine::Object& owner, std::string command, core::net::Parameters parameters,
          std::function<void(const engine::Json&)> onAnswer) {
    auto* messenger = core::net::ServerMessenger::Instance();
    if (messenger == nullptr) return;
    auto rq = core::net::ServerRequest::make(std::move(command), std::move(parameters));
    // The answer comes later, so the handler is moved into the callback; a reference to it would
    // dangle by then.
    rq->setCallback(owner, [onAnswer = std::move(onAnswer)](const core::net::ServerRequestPtr& r) {
        static const engine::Json none = engine::Json::object();
        onAnswer(r->response ? r->response->dict : none);
    });
    messenger->addRequest(rq);
}

// The owner of requests whose answer must be heard even when the panel has gone: the messenger
// lives as long as the run.
const engine::Object* runOwner() {
    return core::net::ServerMessenger::Instance();
}

// Grants a claimed reward to the player: bonus rolls and the tokens of `tournamentId`.
void grant(int bonusRolls, int tokens, const std::string& tournamentId) {
    core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return;
    // Zero amounts are skipped, so a reward of one kind leaves the other counter alone.
    if (bonusRolls != 0) profile->AddPowerUp("bonus_roll", bonusRolls);
    // The setter takes a total, so the reward is added to the balance first: 3 held and 2 won
    // stores 5.
    if (tokens != 0)
        profile->SetTournamentTokens(tournamentId,
                                     profile->GetTournamentTokens(tournamentId) + tokens);
}

// The player's statistics after a claim; a present "stats" replaces the profile's.
void refreshProfileStats() {
    const engine::Object* owner = runOwner();
    core::Profile* profile = core::Profile::Instance();
    if (owner == nullptr || profile == nullptr) return;
    send(*owner, "getProfileStats", {{"profileId", std::to_string(profile->id)}},
         [](const engine::Json& answer) {
             // Looked up again, because the profile tested above may be gone when the answer
             // arrives.
             core::Profile* p = core::Profile::Instance();
             const engine::Json stats = answer.get("stats");
             if (p != nullptr && !stats.absent()) p->stats = stats;
         });
}

// Fills the pattern of `key` with numbers. Three values fill three places; for another count the
// first two are read, so a caller must pass at least two.
std::string timeText(const char* key, std::initializer_list<std::int64_t> values) {
    std::vector<std::string> texts;
    for (std::int64_t v : values) texts.push_back(std::to_string(v));
    const std::string pattern = core::Loc::str(key);
    if (texts.size() == 3)
        return core::QX::Utils::FormatPattern(pattern, {texts[0], texts[1], texts[2]});
    return core::QX::Utils::FormatPattern(pattern, {texts[0], texts[1]});
}

}  // namespace

// Both are defined here because the header only declares Parts: making and deleting it through the
// unique_ptr needs the full type.
TournamentPanelScript::TournamentPanelScript() : parts_(std::make_unique<Parts>()) {}
TournamentPanelScript::~TournamentPanelScript() = default;

// --- Refresh.

void TournamentPanelScript::UpdateFromServer(UpdateFromServerCallback callback) {
    // A request during a refresh is heard when that refresh ends.
    if (updating_) {
        if (callback) callbacks_.push_back(std::move(callback));
        return;
    }
    if (needToGetPrize_) {
        if (callback) callback();
        return;
    }
    // Queued before the request goes out, so that finishRefresh finds it however soon the answer
    // comes.
    if (callback) callbacks_.push_back(std::move(callback));
    refresh();
}

// Starts a round without testing updating_: UpdateFromServer has tested it already, and retryLater
// comes here with it still set.
void TournamentPanelScript::refresh() {
    updating_ = true;
    sendGetTournament(oldType_.empty() ? Request::Current : Request::Legacy);
}

void TournamentPanelScript::sendGetTournament(Request request) {
    const std::string& id = request == Request::Legacy ? oldType_ : type_;
    engine::Handle<TournamentPanelScript> self(this);
    // The request kind travels with the callback, so each answer reaches the handler of the id it
    // was asked under.
    send(*this, "getTournament", {{"tournamentId", id}}, [self, request](const engine::Json& a) {
        if (!self) return;
        if (request == Request::Legacy)
            self->onLegacyAnswer(a);
        else
            self->onCurrentAnswer(a);
    });
}

void TournamentPanelScript::retryLater() {
    // Still updating through the wait; the restart asks the legacy id first again.
    waitForSeconds(kBusyRetrySeconds, [this] { refresh(); });
}

// Only looks for an unclaimed result under the legacy id. `data` and `configId` are left alone,
// since they belong to the current id.
void TournamentPanelScript::onLegacyAnswer(const engine::Json& answer) {
    if (answer.getInt("state") == 1) {
        retryLater();
        return;
    }
    setTitle(answer.getText("configId"));
    const engine::Json result = answer.get("tournamentResult");
    // No result here is the usual case: the same refresh goes on with the current id, whose answer
    // sets the title again.
    if (!result.isObject()) {
        sendGetTournament(Request::Current);
        return;
    }
    // Makes GetPrize claim under the legacy id. It is set only together with needToGetPrize_,
    // which holds back further refreshes until onPrizeClaimed clears both.
    isOldPrize_ = true;
    showResult(result, oldType_);
    finishRefresh();
}

void TournamentPanelScript::onCurrentAnswer(const engine::Json& answer) {
    // Done before the busy test, so a busy answer empties the leaderboard's cache too.
    if (TournamentTopScript* top = topTable()) top->ClearCache();
    if (answer.getInt("state") == 1) {
        retryLater();
        return;
    }
    // Stored before the steps below, which read them back: chooseCard looks up the scoring type by
    // configId, and endTime() parses `data`.
    data = answer;
    configId = answer.getText("configId");
    setTitle(configId);
    const engine::Json result = answer.get("tournamentResult");
    if (result.isObject()) {
        showResult(result, type_);
        finishRefresh();
        return;
    }
    const engine::Json endTimeNode = answer.get("endTime");
    serverEndTimeStr_ = endTimeNode.absent() ? std::string() : endTimeNode.asText();
    needToGetPrize_ = false;
    // The card is picked once. After an unknown scoring type cardChosen stays false, so the next
    // answer tries again.
    if (!parts_->cardChosen) chooseCard();
    if (TournamentInfoScript* card = tournamentInfo()) {
        card->UpdateData(configId, endTime(), answer.get("userInfo"));
        ShowPanel(card);
    }
    // Redraws at once, so the new end time does not wait for the next tick of update.
    UpdateTimeLeft();
    // GetPrize turns this button off when it sends a claim; it is made ready here for the next
    // result.
    if (TournamentPrizeScript* prizeScreen = prize()) prizeScreen->setGetEnabled(true);
    finishRefresh();
}

void TournamentPanelScript::finishRefresh() {
    // Cleared before the callbacks run. Were it still set, a callback that asks for a refresh
    // would only be queued, with no refresh under way to serve it.
    updating_ = false;
    // Callbacks may start the next refresh; those asked for from here wait for that one.
    auto waiting = std::exchange(callbacks_, {});
    engine::Handle<TournamentPanelScript> self(this);
    for (auto& callback : waiting) {
        callback();
        // A callback may destroy the panel. The list is a local, so leaving here touches no
        // member, and the callbacks left over are dropped.
        if (!self) return;
    }
}

// The title comes from the configuration's "locKey". Without a configuration id, a config or that
// key, the general title is shown.
void TournamentPanelScript::setTitle(const std::string& answerConfigId) {
    std::string key = "tournament_generalTitle";
    if (!answerConfigId.empty()) {
        if (const core::Config* config = core::Config::Instance()) {
            const std::string locKey =
                config->data.get("tournaments").get(answerConfigId).getText("locKey");
            if (!locKey.empty()) key = locKey;
        }
    }
    engine::Text* title = parts_->title.get();
    if (title == nullptr) return;
    const std::string text = core::Loc::str(key, true);
    title->setText(text);
    // Long titles get a smaller size (counted in characters, not bytes).
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped: "é" is C3 A9, where C3 counts
    // and A9 does not, so it adds one character.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++characters;
    if (characters >= 18) {
        const core::Platform* platform = core::Platform::Detected();
        title->setFontSize(platform != nullptr && platform->IsMobile() ? 32.0f : 16.0f);
    }
}

void TournamentPanelScript::showResult(const engine::Json& result, const std::string& id) {
    // Set even without a prize screen, so the panel reports the waiting result to its host in
    // either case.
    needToGetPrize_ = true;
    if (TournamentPrizeScript* prizeScreen = prize()) {
        // `id` is the one the result was found under, legacy or current.
        prizeScreen->setType(id);
        prizeScreen->UpdateResult(result);
        ShowPanel(prizeScreen);
    }
    if (engine::Text* timer = parts_->timer.get())
        timer->setText(core::Loc::str("tournament_prize", true));
}

void TournamentPanelScript::chooseCard() {
    // Both cards are switched off first, so that at most the chosen one is active afterwards.
    if (parts_->sumInfo) parts_->sumInfo->node().setActive(false);
    if (parts_->bestInfo) parts_->bestInfo->node().setActive(false);
    std::string scoringType;
    if (const core::Config* config = core::Config::Instance())
        scoringType = config->data.get("tournaments").get(configId).getText("scoringType");
    TournamentInfoScript* card = nullptr;
    // An empty scoring type, as from a missing config, matches neither name and leaves the card
    // null.
    if (scoringType == "sum") card = parts_->sumInfo.get();
    if (scoringType == "best") card = parts_->bestInfo.get();
    if (card == nullptr) {
        // Neither card can show this tournament: it reads as unavailable, with nothing to enter,
        // until an answer names a scoring type that a card shows.
        unavailable_ = true;
        engine::logWarning("TournamentPanel: no card for the scoring type \"{}\" of \"{}\"",
                           scoringType, configId);
        return;
    }
    unavailable_ = false;
    parts_->cardChosen = true;
    parts_->info = card;
    card->node().setActive(true);
    card->setType(type_);
}

// --- Countdown.

core::DateTimeNullable TournamentPanelScript::endTime() const {
    const engine::Json node = data.get("endTime");
    if (node.absent() || node.isNull()) return {};
    // A date that cannot be parsed reads as no end time. The countdown calls this every second, so
    // an exception must not escape.
    try {
        return core::QX::Utils::ParseDateWithDeltaNullable(node.asText());
    } catch (const std::exception&) {
        return {};
    }
}

std::string TournamentPanelScript::GetTimeLeftString(const core::DateTimeNullable& endTime) {
    using namespace std::chrono;
    if (endTime) {
        const core::TimeSpan r = *endTime - core::QX::Utils::LocalNow();
        // A day or more is shown as a fixed 23:59:59; the clock starts to move once less than a
        // day is left.
        if (r >= days(1)) return timeText("short_time_hms", {23, 59, 59});
        // Each division drops the remainder: 3665 seconds give 1 hour, 65 seconds left over give 1
        // minute, and then 5 seconds.
        if (r >= hours(1))
            return timeText("short_time_hms", {r / hours(1), (r % hours(1)) / minutes(1),
                                               (r % minutes(1)) / seconds(1)});
        // Under an hour the text has two values. Less than a second left already reads 0 and 0, as
        // an end time that is past or absent does below.
        if (r > core::TimeSpan::zero())
            return timeText("short_time_ms", {r / minutes(1), (r % minutes(1)) / seconds(1)});
    }
    return timeText("short_time_ms", {0, 0});
}

void TournamentPanelScript::UpdateTimeLeft() {
    engine::Text* timer = parts_->timer.get();
    if (timer == nullptr) return;
    const core::DateTimeNullable end = endTime();
    // Tested first, since a tournament without a card may still have a running end time. A missing
    // end time falls to the last branch, like one that has passed.
    if (unavailable_) {
        timer->setText(core::Loc::str("tournament_unavailable", true));
    } else if (end && *end > core::QX::Utils::LocalNow()) {
        timer->setText(GetTimeLeftString(end));
    } else {
        timer->setText(
            core::Loc::str(needToGetPrize_ ? "tournament_prize" : "tournament_finished", true));
    }
}

int TournamentPanelScript::timeLeft() const {
    TournamentInfoScript* card = tournamentInfo();
    // The card returns 0 without an end time; the 1 keeps a panel that has no card yet from
    // looking like one whose time is up.
    return card == nullptr ? 1 : card->timeLeft();
}

void TournamentPanelScript::update(float /*dt*/) {
    // On phones the layout is tried each frame until layoutTopCounters finds its objects and a
    // menu width, and sets the flag itself.
    if (!countersLaidOut_) {
        const core::Platform* platform = core::Platform::Detected();
        if (platform != nullptr && platform->IsMobile())
            layoutTopCounters();
        else
            countersLaidOut_ = true;
    }
    const core::DateTime now = core::QX::Utils::LocalNow();
    // The stamp is set to now and not moved on by one second, so a long pause is followed by one
    // redraw, not a burst.
    if (!parts_->timerStamp || now - *parts_->timerStamp >= std::chrono::seconds(1)) {
        parts_->timerStamp = now;
        UpdateTimeLeft();
    }
    if (!parts_->topStamp || now - *parts_->topStamp > kTopRefreshEvery) {
        // Stamped even when UpdateTop returns early, so a panel without a card tries again only
        // after the full interval. With no stamp yet, the first frame asks at once.
        parts_->topStamp = now;
        UpdateTop();
    }
}

// --- Leaderboard for the card.

void TournamentPanelScript::UpdateTop() {
    TournamentInfoScript* card = tournamentInfo();
    TournamentTopScript* top = topTable();
    // One request at a time: topUpdating_ stays set through the answer and the hold after it.
    if (topUpdating_ || card == nullptr || top == nullptr) return;
    topUpdating_ = true;
    card->ShowLoading();
    engine::Handle<TournamentPanelScript> self(this);
    top->UpdateRanks(
        false, [self](const engine::Json&, const engine::Json&, const engine::Json& userInfo) {
            if (!self) return;
            self->waitForSeconds(kTopHoldSeconds, [self, userInfo] {
                if (!self) return;
                // The card is fetched again, as it may have gone during the wait. The flag below
                // is cleared either way, or no later poll could start.
                if (TournamentInfoScript* info = self->tournamentInfo()) {
                    info->HideLoading();
                    info->UpdateUserScore(userInfo);
                }
                self->topUpdating_ = false;
            });
        });
}

// --- Claims.

void TournamentPanelScript::GetPrize() {
    TournamentPrizeScript* prizeScreen = prize();
    // Off before the claim is sent, so a second click cannot send another.
    if (prizeScreen != nullptr) prizeScreen->setGetEnabled(false);
    const engine::Object* owner = runOwner();
    if (owner == nullptr) return;
    // Copied now, because the answer may come after the panel has gone. The claim names the id
    // that holds the result, while tokens are credited to the current id even for a legacy prize.
    const std::string claimedId = isOldPrize_ ? oldType_ : type_;
    const std::string tokensId = type_;
    engine::Handle<TournamentPanelScript> self(this);
    // Heard by the run, not the panel: a claim answered after the screen closed is credited.
    send(*owner, "processTournamentResult", {{"tournamentId", claimedId}, {"processTokens", "1"}},
         [self, tokensId](const engine::Json& answer) {
             const engine::Json result = answer.get("tournamentResult");
             if (!result.isObject()) {
                 // Refused: the result still waits, and the player may try again.
                 if (self)
                     if (TournamentPrizeScript* p = self->prize()) p->setGetEnabled(true);
                 return;
             }
             const engine::Json reward = result.get("reward");
             // The two roll amounts are paid as one: 50 and a bonus of 5 add 55.
             grant(reward.getInt("bonusRolls") + reward.getInt("bonusRollsBonus"),
                   reward.getInt("tokens"), tokensId);
             refreshProfileStats();
             // Comes after the credit, so the counters redrawn there already show the reward.
             if (self) self->onPrizeClaimed(answer);
         });
}

void TournamentPanelScript::onPrizeClaimed(const engine::Json& /*answer*/) {
    // Must be cleared before the refresh below, which would otherwise stop at the waiting result
    // and send nothing.
    needToGetPrize_ = false;
    isOldPrize_ = false;
    if (UpdateTopCounters) UpdateTopCounters();
    const core::Platform* platform = core::Platform::Detected();
    if (platform != nullptr && platform->IsMobile()) UpdateTopCountersMobile();
    UpdateFromServer();
}

void TournamentPanelScript::GetTokenPrize() {
    if (TournamentInfoScript* card = tournamentInfo()) card->setGetTokenPrizeEnabled(false);
    engine::Handle<TournamentPanelScript> self(this);
    const std::string id = type_;
    send(*this, "processTournamentTokens", {{"tournamentId", id}},
         [self, id](const engine::Json& answer) {
             // An answer without "tokens", such as an error, grants nothing and starts no refresh.
             if (!answer.has("tokens")) return;
             // grant adds this to the balance, so "tokens" is read as a change and not as a new
             // total.
             grant(answer.getInt("bonusRolls"), answer.getInt("tokens"), id);
             if (self) self->UpdateFromServer();
         });
}

// --- Enter and the card's state.

void TournamentPanelScript::OnEnterClick() {
    // The flag is tested here as well as shown on the button, so a click that arrives while
    // entering is off does nothing.
    if (!OnEnter || !enterEnabled()) return;
    engine::logInfo("TournamentPanel: OnEnter");
    OnEnter(*this);
}

bool TournamentPanelScript::enterEnabled() const {
    TournamentInfoScript* card = tournamentInfo();
    // Entering needs a chosen card, a tournament that can be shown and the card's own flag, which
    // UpdateData and the host control.
    return card != nullptr && !unavailable_ && card->enterEnabled();
}

void TournamentPanelScript::setEnterEnabled(bool enabled) {
    if (TournamentInfoScript* card = tournamentInfo()) card->setEnterEnabled(enabled);
}

std::map<std::string, int> TournamentPanelScript::GetTournamentPrice() const {
    TournamentInfoScript* card = tournamentInfo();
    if (card == nullptr) return {};
    return card->GetTournamentPrice();
}

void TournamentPanelScript::waitForSeconds(float seconds, WaitCallback callback) {
    engine::Scheduler::of(node()).after(*this, seconds, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace tournaments
