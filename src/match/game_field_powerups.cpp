// GameField: the fifth roll, the turn reset and the roll earned by watching a video.

#include "engine/scheduler.h"
#include "match/game_field.h"

namespace match {

void GameField::FifthRollClick() {}
void GameField::ResetTurnClick() {}
void GameField::WatchVideoForBr() {}

void GameField::waitForSeconds(float time, WaitCallback callback) {
    engine::Scheduler::of(*this).after(*this, time, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace match
