#pragma once
// The run's source of randomness; seeded so that a run can be replayed.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    // An integer in [lo, hi].
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    // A float in [lo, hi).
    float range(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(engine_);
    }
    double unit() { return std::uniform_real_distribution<double>(0, 1)(engine_); }
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
