#pragma once
// TournamentPanelScript: one server-run tournament on a screen. It keeps the tournament in step
// with the server ("getTournament", under the legacy id first for the classic kinds), counts
// down to its end, claims a finished tournament's prize and token rewards and raises the enter
// event that its host turns into a join (TournamentEntry). Four sub-panels cross-fade inside it:
// the information card of the tournament's scoring type, the leaderboard and the prize screen.
// Its GetTimeLeftString is the countdown text of every tournament clock.
//
// Templates bind buttons to the panel by the handlers "TournamentPanel.OnEnterClick",
// ".OnRanksClick", ".OnShowInfoClick", ".OnBackClick", ".GetPrize" and ".GetTokenPrize"; each
// reaches the panel above the button. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/date_time_nullable.h"
#include "engine/component.h"
#include "engine/json.h"
#include "engine/object.h"

namespace engine {
class ContentRegistry;
class Node;
class Text;
}  // namespace engine

namespace tournaments {

class TournamentInfoScript;
class TournamentTopScript;
class TournamentPrizeScript;
class TournamentSubPanel;

class TournamentPanelScript : public engine::Component {
public:
    using OnEnterDelegate = std::function<void(TournamentPanelScript& panel)>;
    using UpdateTopCountersDelegate = std::function<void()>;
    using OnBackClickDelegate = std::function<void()>;
    using UpdateFromServerCallback = std::function<void()>;
    using ShowPanelDelegate = std::function<void()>;
    using WaitCallback = std::function<void()>;

    TournamentPanelScript();
    ~TournamentPanelScript() override;

    // The host's handlers: the enter click (receives the panel), the redraw of the host's own
    // counters after a claim, the panel's back button. Each may be unset.
    OnEnterDelegate OnEnter;
    UpdateTopCountersDelegate UpdateTopCounters;
    OnBackClickDelegate OnBack;

    // The last answer to "getTournament" under the current id that was not busy; absent until
    // then.
    engine::Json data;
    // The "configId" of that answer; empty until then.
    std::string configId;

    // The current tournament id; setting it configures the panel for that kind. Hosts set it
    // once, right after making the panel.
    const std::string& type() const { return type_; }
    void setType(const std::string& id);
    // "short" or "daily" for the classic kinds, empty for the chips kinds.
    const std::string& oldType() const { return oldType_; }

    // Starts a refresh; `callback` runs once when it ends. While a result waits to be claimed it
    // runs at once and nothing is sent. A call during another refresh is kept and called when
    // that refresh ends.
    void UpdateFromServer(UpdateFromServerCallback callback = {});
    // Refreshes the card's own place and score from the leaderboard.
    void UpdateTop();

    // "endTime" of `data` on the local clock; absent while there is none (or "null").
    core::DateTimeNullable endTime() const;
    // The end time exactly as the server last sent it.
    const std::string& ServerEndTimeStr() const { return serverEndTimeStr_; }
    // The card's seconds to the end; 1 while the panel has no card.
    int timeLeft() const;
    // The card's enter flag; false and ignored without a card.
    bool enterEnabled() const;
    void setEnterEnabled(bool enabled);
    // The price of the next try: "free" (tries left) or "paid" (price), or empty.
    std::map<std::string, int> GetTournamentPrice() const;
    // Whether a finished tournament's result waits to be claimed.
    bool needToGetPrize() const { return needToGetPrize_; }
    // Whether the tournament could not be shown (an unknown scoring type): entering is off.
    bool unavailable() const { return unavailable_; }

    // Transparency 1 or 0, input and interaction on or off together.
    bool visible() const;
    void setVisible(bool visible);

    // Writes the phone counters of the menu section and lays them out.
    void UpdateTopCountersMobile();
    // Redraws the countdown.
    void UpdateTimeLeft();

    // The countdown text of a tournament ending at `endTime`.
    static std::string GetTimeLeftString(const core::DateTimeNullable& endTime);

    // Button handlers of the template.
    void OnEnterClick();
    void OnRanksClick();
    void OnShowInfoClick();
    void OnBackClick();
    void GetPrize();
    void GetTokenPrize();

    // The sub-panels, found under the panel's own object.
    TournamentInfoScript* tournamentInfo() const;
    TournamentTopScript* topTable() const;
    TournamentPrizeScript* prize() const;

    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    void update(float dt) override;
    const char* typeName() const override { return "TournamentPanelScript"; }

private:
    struct Parts;
    enum class Request { Legacy, Current };

    void refresh();
    void sendGetTournament(Request request);
    void onLegacyAnswer(const engine::Json& answer);
    void onCurrentAnswer(const engine::Json& answer);
    void retryLater();
    void finishRefresh();
    void setTitle(const std::string& answerConfigId);
    void showResult(const engine::Json& result, const std::string& id);
    void chooseCard();
    void onPrizeClaimed(const engine::Json& answer);
    void ShowPanel(TournamentSubPanel* target, ShowPanelDelegate done = {});
    void waitForSeconds(float seconds, WaitCallback callback);
    void layoutTopCounters();
    void Reskin();

    std::unique_ptr<Parts> parts_;
    // The callbacks of the refresh under way: the first request's and those asked for meanwhile.
    std::vector<UpdateFromServerCallback> callbacks_;
    std::string type_;
    std::string oldType_;
    std::string serverEndTimeStr_;
    bool updating_ = false;
    bool needToGetPrize_ = false;
    bool isOldPrize_ = false;
    bool unavailable_ = false;
    bool topUpdating_ = false;
    bool countersLaidOut_ = false;
};

}  // namespace tournaments
