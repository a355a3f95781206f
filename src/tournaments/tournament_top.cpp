/*
 * Loads, caches and draws a leaderboard. UpdateRanks either redraws from the cached table or sends
 * a request, whose answer goes through answered into the cache and then to UpdateTable; both ways
 * end by handing the cached data to the callback. The cached rows belong to each
 * TournamentTopScript, but the time of the last request is shared by all of them through the app's
 * state. The loading panel and the table take turns: ShowLoading and HideLoading switch both
 * together.
 */
#include "tournaments/tournament_top.h"

#include <algorithm>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/server_request.h"
#include "core/server_response.h"
#include "core/utils_clock.h"
#include "core/utils_scene.h"
#include "core/utils_text.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/utf8.h"
#include "ui/hub.h"

namespace tournaments {

namespace U = core::QX::Utils;
using core::Config;

namespace {

constexpr engine::Color kBlueNormal{1, 1, 1, 1};
constexpr engine::Color kBlueHighlight = core::rgba(60, 209, 255, 255);

// The time of the last table request of any leaderboard of the run.
struct TopStamp {
    // The minimum stands for "no request yet" and is tested for explicitly in UpdateRanks.
    core::DateTime lastUpdate = core::DateTime::min();
};

// Null when no app is running; callers then behave as if no request had been made.
TopStamp* stamp() {
    engine::App* app = engine::App::current();
    return app != nullptr ? &app->classState<TopStamp>() : nullptr;
}

bool edition(core::ReskinVersion version) {
    return Config::ReskinVersion() == version;
}

// A table field: absent when missing or sent as the text "null".
engine::Json field(const engine::Json& answer, const char* key) {
    engine::Json value = answer.get(key);
    if (value.isNull() || (value.isString() && value.asText() == "null")) return {};
    return value;
}

// The first `units` UTF-16 units of the text, never splitting a character.
std::string firstUnits(const std::string& text, std::size_t units) {
    std::string out;
    std::size_t pos = 0;
    std::size_t taken = 0;
    while (pos < text.size()) {
        const char32_t ch = engine::utf8Next(text, pos);
        // UTF-16 stores characters above 0xFFFF as a pair of units. With a limit of 3, two letters
        // followed by an emoji give just the letters, since the emoji would raise the count to 4.
        const std::size_t width = ch > 0xFFFF ? 2 : 1;
        if (taken + width > units) break;
        taken += width;
        engine::utf8Append(out, ch);
    }
    return out;
}

}  // namespace

core::DateTime TournamentTopScript::lastUpdate() {
    TopStamp* s = stamp();
    return s != nullptr ? s->lastUpdate : core::DateTime::min();
}

void TournamentTopScript::registerContent(engine::ContentRegistry& registry) {
    registry.component("TournamentTopScript", [](engine::Node& node, engine::Attributes&) {
        node.add<TournamentTopScript>();
    });
}

void TournamentTopScript::awake() {
    TournamentSubPanel::awake();
    // Both handles have to be set before HideLoading below, which switches these objects.
    _loadingPanel = part("Loading Panel");
    _table = part("Table");
    localizeText("Loading Panel/Text", "loading");
    localizeText("Table/No Results", "tournament_noResultsYet");
    localizeButton("Back To Info", "newGame_back");
    Reskin();
    HideLoading();
}

engine::Node* TournamentTopScript::line(int number) const {
    return part("Table/Line " + std::to_string(number));
}

void TournamentTopScript::UpdateRanks(bool showLoading, UpdateDelegate callback) {
    TopStamp* s = stamp();
    const core::DateTime now = U::LocalNow();
    const bool fresh = s != nullptr && s->lastUpdate != core::DateTime::min() &&
                       now - s->lastUpdate <= std::chrono::seconds(kCacheSeconds);
    // Both conditions are needed: the time is shared between leaderboards but the rows are not, so
    // one without rows of its own asks the server even if another has just done so.
    if (!_serverTop.absent() && fresh) {
        UpdateTable();
        if (callback) callback(_serverTop, _serverLower, _userInfo);
        return;
    }
    // Stamped when the request is sent, not when it is answered, so the cache period includes the
    // waiting time.
    if (s != nullptr) s->lastUpdate = now;
    if (showLoading) ShowLoading();
    core::net::ServerMessenger* messenger = core::net::ServerMessenger::Instance();
    if (messenger == nullptr) return;
    auto rq = core::net::ServerRequest::make("getTournamentTable", {{"tournamentId", type}});
    rq->setCallback(*this, [this, showLoading, callback = std::move(callback)](
                               const core::net::ServerRequestPtr& done) {
        // Without a response an empty object is passed on, which has no "configId" and therefore
        // leaves the cache as it was.
        answered(done->response ? done->response->dict : engine::Json(), showLoading, callback);
    });
    messenger->addRequest(rq);
}

void TournamentTopScript::answered(const engine::Json& answer, bool showLoading,
                                   const UpdateDelegate& callback) {
    // An answer without "configId" (an error) carries no new table: the cache stays.
    if (answer.has("configId")) {
        _serverTop = field(answer, "tableTop");
        _serverLower = field(answer, "tableLower");
        _userInfo = field(answer, "userInfo");
    }
    // Undoes ShowLoading just for the request that asked for it; a silent refresh leaves the
    // panels alone.
    if (showLoading) HideLoading();
    // Also runs after a failed request: the older rows are drawn again, or the "no results" text
    // if there are none.
    UpdateTable();
    if (callback) callback(_serverTop, _serverLower, _userInfo);
}

// With the top rows absent, the next UpdateRanks sends a request however recent the last one was.
void TournamentTopScript::ClearCache() {
    _serverTop = {};
    _serverLower = {};
}

void TournamentTopScript::ShowLoading() {
    U::setActive(_table.get(), false);
    U::setActive(_loadingPanel.get(), true);
    spin(part("Loading Panel/Image"), true);
}

void TournamentTopScript::HideLoading() {
    // Stops the turn as the panel goes away, so no endless tween is left running on a hidden
    // spinner.
    spin(part("Loading Panel/Image"), false);
    U::setActive(_loadingPanel.get(), false);
    U::setActive(_table.get(), true);
}

void TournamentTopScript::UpdateTable() {
    // Everything is hidden first, so a table shorter than the previous one leaves no old rows
    // behind.
    for (int i = 1; i <= kLines; ++i) U::setActive(line(i), false);
    engine::Node* dots = part("Table/Dots");
    U::setActive(dots, false);
    U::setActive(part("Table/No Results"), false);
    const int top = _serverTop.isArray() ? static_cast<int>(_serverTop.size()) : 0;
    if (top == 0) {
        U::setActive(part("Table/No Results"), true);
        return;
    }
    // Absent lower rows mean a plain list of top rows, without a separator.
    const bool lowerRows = !_serverLower.absent();
    const int lower = _serverLower.isArray() ? static_cast<int>(_serverLower.size()) : 0;
    // Only rows the server sent are drawn: with fewer top rows than there is room for, the
    // separator and the lower rows follow the last top row.
    const int k = lowerRows ? std::clamp(std::min(kMaxRows - lower, top), 0, kMaxRows)
                            : std::min(top, kMaxRows);
    // Lower rows get their room first and top rows share what is left of kMaxRows: 3 lower rows
    // leave kMaxRows - 3 for the top. The clamp gives 0 when the lower rows alone fill the table.
    for (int i = 1; i <= k; ++i)
        fillLine(line(i), _serverTop.at(static_cast<std::size_t>(i - 1)), true);
    if (!lowerRows) return;
    engine::Node* first = line(1);
    engine::Node* second = line(2);
    if (dots != nullptr && first != nullptr && second != nullptr) {
        const float y1 = first->rect().anchoredPosition().y;
        const float y2 = second->rect().anchoredPosition().y;
        U::setActive(dots, true);
        U::setY(dots, y1 + (y2 - y1) * static_cast<float>(k));
    }
    for (int j = 0; j < lower && k + 2 + j <= kLines; ++j)
        fillLine(line(k + 2 + j), _serverLower.at(static_cast<std::size_t>(j)), false);
}

void TournamentTopScript::fillLine(engine::Node* line, const engine::Json& row, bool cutName) {
    if (line == nullptr) return;
    U::setActive(line, true);
    // A child that is missing or has no text is skipped, and the rest of the line is still
    // written.
    auto write = [line](const char* child, const std::string& text) {
        engine::Node* n = line->find(child);
        if (auto* t = n != nullptr ? n->get<engine::Text>() : nullptr) t->setText(text);
    };
    std::string name =
        row.has("name") ? core::QX::Utils::Transliterate(row.getText("name")) : "?????";
    // Measured after transliteration, which can change the length. The limit counts UTF-16 units,
    // as firstUnits does, and applies to top rows only.
    if (cutName && engine::utf16Length(name) > kMaxTopNameLength)
        name = firstUnits(name, kMaxTopNameLength);
    write("Place", row.getText("rank"));
    write("Full Name", name);
    write("Score", row.getText("score"));
    core::Profile* profile = core::Profile::Instance();
    // Highlights the player's own row; without a profile no row is highlighted.
    SetLineColor(line, profile != nullptr && row.getInt("user_id") == profile->id);
}

void TournamentTopScript::SetLineColor(engine::Node* line, bool highlighted) {
    // Blue takes its two line colours from the constants above, the other editions from Config.
    const bool blue = edition(core::ReskinVersion::Blue);
    const engine::Color color = blue ? (highlighted ? kBlueHighlight : kBlueNormal)
                                     : (highlighted ? Config::TournamentTopHighlightedLineColor
                                                    : Config::TournamentTopNormalLineColor);
    const bool qm = edition(core::ReskinVersion::Quillmoor);
    ui::Hub* hub = qm ? ui::Hub::current() : nullptr;
    const std::string font = hub != nullptr ? hub->editionFont() : std::string();
    for (const char* child : {"Place", "Full Name", "Score"}) {
        engine::Node* n = line->find(child);
        auto* t = n != nullptr ? n->get<engine::Text>() : nullptr;
        if (t == nullptr) continue;
        t->setColor(color);
        if (!qm) continue;
        // Without a hub or an edition font the text keeps the font it has.
        if (!font.empty()) t->setFont(font);
        // The size is absolute because lines are restyled on every redraw; a relative increase
        // would add up.
        t->setFontSize(phone() ? 37.0f : 19.0f);
    }
}

void TournamentTopScript::Reskin() {
    // Blue keeps the template's colours. Table lines are not handled here, since SetLineColor
    // styles them as they are filled.
    if (edition(core::ReskinVersion::Blue)) return;
    tint("Loading Panel/Text", Config::TournamentLoadingColor);
    tint("Table/No Results", Config::TournamentLoadingColor);
    tint("Back To Info/Text", Config::CommonTextColor);
    if (!edition(core::ReskinVersion::Quillmoor)) return;
    bookText("Loading Panel/Text", 5, false);
    bookText("Table/No Results", 5, false);
}

}  // namespace tournaments
