#pragma once
// TournamentTopScript: the leaderboard of a tournament panel. It asks the server for the table
// ("getTournamentTable"), keeps the answer as its cache and draws up to ten rows: the top of the
// table and, when the server sends them, the rows around the player after a "Dots" separator;
// the player's rows are highlighted. Only rows the server sent are drawn: the separator and the
// lower rows follow the last top row. The panel refreshes it when the player opens it (with the
// loading panel) and every 10 s in the background for the card's place and score. One stamp,
// shared by every leaderboard of the run, keeps the requests 30 s apart while a cache can answer.
// Main thread only.

#include <functional>

#include "core/date_time_nullable.h"
#include "engine/json.h"
#include "engine/object.h"
#include "tournaments/tournament_sub_panel.h"

namespace engine {
class ContentRegistry;
class Node;
}  // namespace engine

namespace tournaments {

class TournamentTopScript : public TournamentSubPanel {
public:
    static constexpr int kLines = 11;  // ten rows and the separator's slot
    static constexpr int kMaxRows = 10;
    static constexpr int kCacheSeconds = 30;
    static constexpr std::size_t kMaxTopNameLength = 19;

    // Top rows, lower rows and "userInfo"; each may be absent.
    using UpdateDelegate =
        std::function<void(const engine::Json&, const engine::Json&, const engine::Json&)>;

    // The tournament's current id; the panel sets it.
    std::string type;

    // Draws the table from the cache while it is fresh, else asks the server; the callback (if
    // any) gets the cached rows and "userInfo" once the table is drawn. The callback is dropped
    // when the leaderboard is destroyed before the answer.
    void UpdateRanks(bool showLoading, UpdateDelegate callback = {});
    // Forgets the cached rows (the cached "userInfo" stays).
    void ClearCache();
    void ShowLoading();
    void HideLoading();

    const engine::Json& serverTop() const { return _serverTop; }
    const engine::Json& serverLower() const { return _serverLower; }
    const engine::Json& userInfo() const { return _userInfo; }

    // The time of the last request of any leaderboard of the run.
    static core::DateTime lastUpdate();

    static void registerContent(engine::ContentRegistry& registry);
    void awake() override;
    const char* typeName() const override { return "TournamentTopScript"; }

private:
    void Reskin();
    void UpdateTable();
    void SetLineColor(engine::Node* line, bool highlighted);
    void fillLine(engine::Node* line, const engine::Json& row, bool cutName);
    engine::Node* line(int number) const;
    void answered(const engine::Json& answer, bool showLoading, const UpdateDelegate& callback);

    engine::Json _serverTop;
    engine::Json _serverLower;
    engine::Json _userInfo;
    engine::Handle<engine::Node> _loadingPanel;
    engine::Handle<engine::Node> _table;
};

}  // namespace tournaments
