/*
 * Queued faces leave in the order they came, and the seeded generator advances only when none is
 * queued.
 */
#include "server/dice.h"

namespace server {

void DiceSource::queue(const std::vector<int>& faces) {
    for (int f : faces)
        if (f >= 1 && f <= 6) queued_.push_back(f);
}

int DiceSource::next() {
    if (!queued_.empty()) {
        int f = queued_.front();
        queued_.pop_front();
        return f;
    }
    return std::uniform_int_distribution<int>(1, 6)(random_);
}

}  // namespace server
