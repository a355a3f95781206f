#pragma once
// The ladder of bets a chips game or a single game is staked from: the rungs of a configuration
// section ("game_for_chips" or "single_game_chips"), each a bet and the lowest level allowed to
// play it, from the smallest bet up; a 1-based position on it; and the bet remembered on the
// device under a preference key, restored the next time. The phone's panels and the tablet's
// screens of both modes draw one of these.
//
// A stored bet that cannot be read counts as absent. An empty ladder has no position (0) and
// allows nothing. Main thread only.

#include <string>
#include <vector>

#include "core/bet_info.h"
#include "engine/json.h"

namespace lobby {

class BetLadder {
public:
    // The rungs of `section`."bets"; missing values read as 0.
    BetLadder(const engine::Json& section, std::string preferenceKey);

    bool empty() const { return rungs_.empty(); }
    int size() const { return static_cast<int>(rungs_.size()); }
    // The position, 1 to size(); 0 on an empty ladder.
    int index() const { return index_; }
    // The bet and its lowest level at the position; 0 on an empty ladder.
    int value() const;
    int requiredLevel() const;
    const std::vector<core::BetInfo>& rungs() const { return rungs_; }

    // Clamps `position` into the ladder and remembers the bet there.
    void setIndex(int position);
    // The last rung whose bet is at most `bet`, else the first.
    void setValue(int bet);
    // The remembered bet, or the first rung's when none (or none readable) is stored.
    void restore();
    // One rung up or down; false at either end.
    bool step(bool up);
    // The bet at the position may be played at `level`: false on an empty ladder.
    bool allows(int level) const;

    // "$ 999", "$ 1K", "$ 2K" (thousands without the remainder).
    static std::string betText(int bet);

private:
    std::vector<core::BetInfo> rungs_;
    std::string preferenceKey_;
    int index_ = 0;
};

}  // namespace lobby
