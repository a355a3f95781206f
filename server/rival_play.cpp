#include "server/rival_play.h"

#include <algorithm>

namespace server {
namespace {

// What a category usually yields in a game, in board order; writing less than this there is a
// loss.
constexpr std::array<double, 13> kPar{3, 6, 9, 12, 15, 18, 17, 9, 15, 19, 14, 7, 22};

// The state of the rival's board that every weighing needs, worked out once a decision.
struct Board {
    std::array<bool, 13> free{};
    int upper = 0;
    bool scoredFive = false;

    explicit Board(const Cells& own) : upper(upperSum(own)) {
        for (std::size_t i = 0; i < 13; ++i) free[i] = !own.contains(kCategories[i]);
        auto five = own.find("5_of_kind");
        scoredFive = five != own.end() && five->second.score > 0;
    }

    double weigh(std::size_t i, int score, bool fiveOfKind) const {
        double value = score - kPar[i];
        if (fiveOfKind && scoredFive && i != 11) value += kRepeatFiveBonus;
        if (i < 6 && upper < kUpperThreshold && upper + score >= kUpperThreshold)
            value += 0.8 * kUpperBonus;
        return value;
    }

    // The weight of the best free category and its position.
    std::pair<double, std::size_t> best(const Dice& dice) const {
        auto scores = allScores(dice);
        bool five = isFiveOfKind(dice);
        std::pair<double, std::size_t> out{-1e9, 0};
        for (std::size_t i = 0; i < 13; ++i) {
            if (!free[i]) continue;
            double w = weigh(i, scores[i], five);
            if (w > out.first) out = {w, i};
        }
        return out;
    }
};

}  // namespace

std::string chooseCategory(const Dice& dice, const Cells& own) {
    return std::string(kCategories[Board(own).best(dice).second]);
}

Holds chooseHolds(const Dice& dice, const Cells& own, int rollsLeft, std::mt19937_64& planning) {
    constexpr int kSamples = 40;
    Board board(own);
    std::uniform_int_distribution<int> face(1, 6);
    Holds best{true, true, true, true, true};
    double bestExpected = board.best(dice).first;
    for (int mask = 0; mask < 31; ++mask) {
        double sum = 0;
        for (int s = 0; s < kSamples; ++s) {
            Dice d = dice;
            for (std::size_t i = 0; i < 5; ++i)
                if (!(mask & (1 << i))) d[i] = face(planning);
            // With a second roll to come the outcome can only improve: a small allowance.
            sum += board.best(d).first + (rollsLeft > 1 ? 2.0 : 0.0);
        }
        double expected = sum / kSamples;
        if (expected > bestExpected) {
            bestExpected = expected;
            for (std::size_t i = 0; i < 5; ++i) best[i] = (mask & (1 << i)) != 0;
        }
    }
    return best;
}

}  // namespace server
