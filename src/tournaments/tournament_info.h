#pragma once
// TournamentInfoScript: the information card of a tournament panel. A panel holds two, one for
// each scoring type ("sum" and "best"), and feeds the one in use every tournament answer without
// a result. The card shows the five prize rows (bonus-roll prizes with the VIP bonus), the
// player's place and score (for "best" also the scores of the two tries that count), the price of
// the next try and the play buttons. Hosts read the price of the next try and whether entering is
// possible from it; the panel reads its seconds left. Main thread only.

#include <map>
#include <string>

#include "core/date_time_nullable.h"
#include "engine/json.h"
#include "engine/object.h"
#include "tournaments/tournament_sub_panel.h"

namespace engine {
class Button;
class ContentRegistry;
class Image;
}  // namespace engine

namespace tournaments {

class TournamentInfoScript : public TournamentSubPanel {
public:
    // Stores the id, localises and restyles the card, hides the spinner and finds the play
    // buttons. The panel sets it once, when it picks the card.
    void setType(const std::string& type);
    const std::string& type() const { return _type; }

    // Stores the configuration id, the end time and the player's "userInfo", then fills the
    // prize rows, the own place and score, the price and the play buttons. The free button
    // reads "continue" while a game of the tournament runs, and its own label otherwise; the
    // token Get button is live only while the player holds a whole token set of the tournament.
    // `topTable` is not read.
    void UpdateData(const std::string& configId, core::DateTimeNullable endTime,
                    const engine::Json& userInfo, const engine::Json& topTable = {});
    // Fills the own place and score (and the two counted games for "best").
    void UpdateUserScore(const engine::Json& userInfo);

    // The price of the next try: {"free": tries left}, {"paid": price}, or empty.
    std::map<std::string, int> GetTournamentPrice() const;

    bool enterEnabled() const;
    void setEnterEnabled(bool enabled);
    bool getTokenPrizeEnabled() const;
    void setGetTokenPrizeEnabled(bool enabled);

    // Whole seconds from now to the end time, truncated; 0 without an end time.
    int timeLeft() const;
    const engine::Json& userInfo() const { return _userInfo; }
    const std::string& configId() const { return _configId; }
    const core::DateTimeNullable& endTime() const { return _endTime; }

    // The spinner of a leaderboard refresh: shown and turning, or hidden and still.
    void ShowLoading();
    void HideLoading();

    static void registerContent(engine::ContentRegistry& registry);
    const char* typeName() const override { return "TournamentInfoScript"; }

private:
    void localize();
    void Reskin();
    void updatePrizes(const engine::Json& entry);
    void updateButtons();
    void updateTokenPrize();
    void AlignPrice();
    engine::Json entry() const;

    std::string _type;
    engine::Handle<engine::Image> _loadingImage;
    engine::Handle<engine::Button> _playFreeButton;
    engine::Handle<engine::Button> _playPriceButton;
    std::string _configId;
    core::DateTimeNullable _endTime;
    engine::Json _userInfo;
};

// The VIP bonus of a prize of `bonusRolls` for a VIP item that adds `winningsBonus` percent:
// the product in 32 bits, divided by 100 in single precision, rounded half to even.
int vipBonusRolls(int winningsBonus, int bonusRolls);

}  // namespace tournaments
