// The levels of rendered sound, loudness and peak; normalising a sound to a loudness under a
// peak ceiling with a limiter; and writing samples out as a WAV file.

#include "engine/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// Scales the samples so that no peak passes `ceiling`; the gain falls ahead of a peak and
// recovers after it, so nothing is clipped.
void limit(Pcm& pcm, float ceiling) {
    std::size_t n = pcm.frames();
    std::vector<float> gain(n, 1.0f);
    bool any = false;
    for (std::size_t f = 0; f < n; ++f) {
        float p = std::max(std::abs(pcm.samples[2 * f]), std::abs(pcm.samples[2 * f + 1]));
        if (p > ceiling) {
            gain[f] = ceiling / p;
            any = true;
        }
    }
    if (!any) return;
    float attack = 1 - std::exp(-1.0f / (0.0015f * pcm.sampleRate));
    float release = 1 - std::exp(-1.0f / (0.04f * pcm.sampleRate));
    for (std::size_t f = n - 1; f-- > 0;)
        gain[f] = std::min(gain[f], gain[f + 1] + (1 - gain[f + 1]) * attack);
    for (std::size_t f = 1; f < n; ++f)
        gain[f] = std::min(gain[f], gain[f - 1] + (1 - gain[f - 1]) * release);
    for (std::size_t f = 0; f < n; ++f) {
        pcm.samples[2 * f] = std::clamp(pcm.samples[2 * f] * gain[f], -ceiling, ceiling);
        pcm.samples[2 * f + 1] = std::clamp(pcm.samples[2 * f + 1] * gain[f], -ceiling, ceiling);
    }
}

float dbToGain(float db) {
    return std::pow(10.0f, db / 20);
}

}  // namespace

float loudness(const Pcm& pcm) {
    std::size_t window = std::max(1, pcm.sampleRate / 100);
    std::vector<double> power;
    for (std::size_t start = 0; start < pcm.frames(); start += window) {
        std::size_t end = std::min(pcm.frames(), start + window);
        double sum = 0;
        for (std::size_t i = 2 * start; i < 2 * end; ++i) sum += pcm.samples[i] * pcm.samples[i];
        power.push_back(sum / (2 * (end - start)));
    }
    if (power.empty()) return 0;
    double gate = *std::max_element(power.begin(), power.end()) * std::pow(10.0, -15.0 / 10);
    double sum = 0;
    int count = 0;
    for (double p : power) {
        if (p >= gate) {
            sum += p;
            ++count;
        }
    }
    return static_cast<float>(std::sqrt(sum / count));
}

float peak(const Pcm& pcm) {
    float p = 0;
    for (float s : pcm.samples) p = std::max(p, std::abs(s));
    return p;
}

void normalise(Pcm& pcm, float loudnessDb, float peakDb) {
    float target = dbToGain(loudnessDb), ceiling = dbToGain(peakDb);
    // The limiter takes a little of the loudness of peaky sounds; a few rounds make it up.
    for (int round = 0; round < 6; ++round) {
        float level = loudness(pcm);
        if (level <= 0) return;
        float gain = target / level;
        if (std::abs(gain - 1) < 0.005f && peak(pcm) <= ceiling) return;
        for (float& s : pcm.samples) s *= gain;
        limit(pcm, ceiling);
    }
}

std::string toWav(const Pcm& pcm) {
    std::string out;
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    out += "RIFF";
    put(36 + data, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // integer PCM
    put(2, 2);
    put(static_cast<std::uint32_t>(pcm.sampleRate), 4);
    put(static_cast<std::uint32_t>(pcm.sampleRate) * 4, 4);
    put(4, 2);
    put(16, 2);
    out += "data";
    put(data, 4);
    for (float s : pcm.samples) {
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        put(static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

}  // namespace engine
