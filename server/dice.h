#pragma once
// Where the faces of every roll come from: faces queued by a test first, else the seeded
// generator. The server holds one, under its lock.

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace server {

class DiceSource {
public:
    explicit DiceSource(std::uint64_t seed)
        : random_(seed), planning_(seed ^ 0x9e3779b97f4a7c15ull) {}

    // Faces (1 to 6) for the next dice thrown, one die each, whoever throws.
    void queue(const std::vector<int>& faces);
    bool hasQueued() const { return !queued_.empty(); }
    int next();

    // Draws for everything else that is left to chance (which rival, which picture).
    std::mt19937_64& random() { return random_; }
    // Draws that the rivals' planning uses, apart so that thinking never moves the dice.
    std::mt19937_64& planning() { return planning_; }

private:
    std::deque<int> queued_;
    std::mt19937_64 random_;
    std::mt19937_64 planning_;
};

}  // namespace server
