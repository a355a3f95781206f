// Rendering a sound definition to samples: each layer expanded into its soundings, the
// oscillators, envelopes and sweeping filters that make them, and the echo.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/synth.h"

namespace engine {
namespace {

// Builds a sound by summing its soundings into one stereo buffer. soundLength sizes the buffer,
// expand turns layers into instances with their random spread decided, renderInstance mixes each
// one in, addEcho repeats the mix, and render normalises the result last. Without a fixed length,
// expand runs once for the size and again for the samples, and both runs must draw the same
// numbers or the buffer would not fit. Instances point into the definition's layers, so the
// definition must stay in place while they are used.
constexpr double kTwoPi = 6.283185307179586;

// A small counter-based generator: the same seed gives the same numbers on every machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next() {
        // The state only advances by a constant and the lines below scramble a copy of it, so the
        // nth number depends on just the seed and n. Unsigned wrap-around is intended.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // 24 bits fit a float exactly, so the result can be 0 but never rounds up to 1.
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    float symmetric() { return unit() * 2 - 1; }

private:
    std::uint64_t state_;
};

// One sounding of a layer, its random spread decided.
struct Instance {
    const LayerDef* layer;
    double at;
    float gain;
    float pitch;
    float pan;
    std::uint64_t seed;
    double end() const { return at + layer->length + layer->envelope.release; }
};

std::vector<Instance> expand(const SoundDef& def) {
    std::vector<Instance> out;
    Noise random(def.seed * 7919ull + 17);
    for (const LayerDef& layer : def.layers) {
        for (int r = 0; r < layer.repeat; ++r) {
            // Five draws for every repeat, used or not, so one attribute never moves another.
            float shift = random.symmetric(), drop = random.unit(), tune = random.symmetric();
            float side = random.symmetric();
            std::uint64_t seed = random.next();
            Instance i{&layer, 0, 0, 0, 0, seed};
            // Jitter could move an early sounding before 0, and renderInstance turns the time into
            // an unsigned frame index.
            i.at = std::max(0.0, layer.at + r * static_cast<double>(layer.every) +
                                     shift * static_cast<double>(layer.jitter));
            // With gain 0.8, fade 0.5 and vary 0, the third sounding (r = 2) gets 0.8 * 0.25 =
            // 0.2.
            i.gain =
                layer.gain * std::pow(layer.fade, static_cast<float>(r)) * (1 - layer.vary * drop);
            i.pitch = 1 + layer.detune * tune;
            i.pan = std::clamp(layer.pan + layer.scatter * side, -1.0f, 1.0f);
            out.push_back(i);
        }
    }
    return out;
}

int echoTaps(const EchoDef& echo) {
    if (echo.mix <= 0) return 0;
    int taps = 1;
    // Counts repeats until one would fall to a thousandth or less, 32 at most. Mix 0.25 and
    // feedback 0.3 give 0.25, 0.075, 0.0225, 0.00675 and 0.002025, so 5 taps. soundLength and
    // addEcho both use this count, which keeps the tail and the buffer in step.
    for (float g = echo.mix * echo.feedback; g > 0.001f && taps < 32; g *= echo.feedback) ++taps;
    return taps;
}

float envelopeAt(const Envelope& e, double t, double gate) {
    auto held = [&e](double u) {
        if (u < e.attack) return static_cast<float>(u / e.attack);
        u -= e.attack;
        if (u < e.decay) {
            float x = 1 - static_cast<float>(u / e.decay);
            // The decay is a curve, fast at first: halfway down to a sustain of 0.4 the level is
            // 0.4 + 0.6 * 0.25 = 0.55.
            return e.sustain + (1 - e.sustain) * x * x;
        }
        return e.sustain;
    };
    if (t < gate) return held(t);
    if (e.release <= 0) return 0;
    float x = 1 - static_cast<float>((t - gate) / e.release);
    // The release starts from the level reached at the gate, not from sustain. A note let go
    // halfway through its attack falls from 0.5, without a jump.
    return x <= 0 ? 0 : held(gate) * x * x;
}

// Band-limits the jumps of the saw and square waves.
double polyBlep(double t, double dt) {
    // `t` is the phase and `dt` its step per sample; only samples within one step of the wrap are
    // corrected. For the saw both sides of the jump are drawn towards 0 instead of leaping from 1
    // to -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// A two-pole filter whose cutoff sweeps from one frequency to another.
class Biquad {
public:
    Biquad(const FilterDef& def, int rate) : def_(def), rate_(rate) {}
    float process(float x, double progress) {
        // Tunes on the first sample, then on every sixteenth call if the cutoff moves, which
        // spares a pow, sin and cos per sample. The sample history carries over a retuning.
        if (counter_++ == 0 || (def_.from != def_.to && (counter_ & 15) == 0)) tune(progress);
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    void tune(double progress) {
        // Moves in even ratios: from 6000 to 2000 Hz, halfway is about 3464 Hz. Both ends must be
        // above 0.
        double f = def_.from * std::pow(static_cast<double>(def_.to) / def_.from, progress);
        // Staying below half the sample rate keeps sin(w), and so alpha, positive.
        f = std::min(f, rate_ * 0.45);
        double w = kTwoPi * f / rate_, cosw = std::cos(w), alpha = std::sin(w) / (2 * def_.q);
        double a0 = 1 + alpha;
        bool low = def_.type == FilterDef::Type::Lowpass;
        b0_ = (low ? (1 - cosw) / 2 : (1 + cosw) / 2) / a0;
        b1_ = (low ? 1 - cosw : -(1 + cosw)) / a0;
        b2_ = b0_;
        a1_ = -2 * cosw / a0;
        a2_ = (1 - alpha) / a0;
    }
    FilterDef def_;
    double rate_;
    unsigned counter_ = 0;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double pitchAt(const PitchSweep& p, double t, double length) {
    double time = p.time < 0 ? length : p.time;
    // A time of 0 goes straight to `to` and avoids dividing by zero; after the sweep the pitch
    // stays at `to`. Halfway from 1200 to 600 Hz, exp gives about 849 Hz and linear 900.
    double x = time <= 0 ? 1 : std::min(1.0, t / time);
    if (p.exponential) return p.from * std::pow(static_cast<double>(p.to) / p.from, x);
    return p.from + (p.to - p.from) * x;
}

void renderInstance(const Instance& in, int rate, Pcm& out) {
    const LayerDef& l = *in.layer;
    auto first = static_cast<std::size_t>(std::llround(in.at * rate));
    std::size_t frames = out.frames();
    // A fixed length can end before this sounding starts; returning here also keeps the unsigned
    // `frames - first` from wrapping.
    if (first >= frames) return;
    auto count =
        std::min(static_cast<std::size_t>(std::ceil((in.end() - in.at) * rate)), frames - first);
    std::vector<Biquad> filters;
    for (const FilterDef& f : l.filters) filters.emplace_back(f, rate);
    Noise noise(in.seed);
    // Pan -1, 0 and 1 become 0, an eighth and a quarter of a turn, so the centre gives each side
    // about 0.707.
    double angle = (in.pan + 1) * kTwoPi / 8;  // equal power
    float left = static_cast<float>(std::cos(angle)) * in.gain;
    float right = static_cast<float>(std::sin(angle)) * in.gain;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        double hz = pitchAt(l.pitch, t, l.length) * in.pitch;
        if (l.vibratoDepth > 0) hz *= 1 + l.vibratoDepth * std::sin(kTwoPi * l.vibratoRate * t);
        // At half a cycle per sample at most, one subtraction is enough to wrap the phase.
        double dt = std::min(hz / rate, 0.5);
        double v = 0;
        switch (l.wave) {
            case Wave::Sine: v = std::sin(kTwoPi * phase); break;
            case Wave::Triangle: v = 1 - 4 * std::abs(phase - 0.5); break;
            case Wave::Saw: v = 2 * phase - 1 - polyBlep(phase, dt); break;
            case Wave::Square:
                // A square jumps twice per cycle: up at phase 0 and down at `duty`. The second
                // correction uses a phase shifted to be 0 at `duty`.
                v = (phase < l.duty ? 1 : -1) + polyBlep(phase, dt) -
                    polyBlep(std::fmod(phase + 1 - l.duty, 1.0), dt);
                break;
            case Wave::Noise: v = noise.symmetric(); break;
        }
        // Summing steps, rather than computing the phase from `t`, keeps the wave continuous while
        // sweep and vibrato change the pitch.
        phase += dt;
        if (phase >= 1) phase -= 1;
        auto s = static_cast<float>(v) * envelopeAt(l.envelope, t, l.length);
        double progress = static_cast<double>(i) / count;
        for (Biquad& f : filters) s = f.process(s, progress);
        out.samples[2 * (first + i)] += s * left;
        out.samples[2 * (first + i) + 1] += s * right;
    }
}

void addEcho(const EchoDef& echo, Pcm& pcm) {
    // Taps read this copy, so an echo already added is not echoed again by the next tap.
    const std::vector<float> dry = pcm.samples;
    auto delay = static_cast<std::size_t>(std::llround(echo.delay * pcm.sampleRate));
    float gain = echo.mix;
    for (int tap = 1, taps = echoTaps(echo); tap <= taps; ++tap, gain *= echo.feedback) {
        std::size_t offset = delay * tap;
        bool swap = tap % 2 == 1;
        for (std::size_t f = 0; f + offset < pcm.frames(); ++f) {
            pcm.samples[2 * (f + offset)] += gain * dry[2 * f + (swap ? 1 : 0)];
            pcm.samples[2 * (f + offset) + 1] += gain * dry[2 * f + (swap ? 0 : 1)];
        }
    }
}

}  // namespace

double soundLength(const SoundDef& def) {
    if (def.length > 0) return def.length;
    double end = 0;
    for (const Instance& i : expand(def)) end = std::max(end, i.end());
    return end + echoTaps(def.echo) * static_cast<double>(def.echo.delay);
}

Pcm renderRaw(const SoundDef& def, int sampleRate) {
    Pcm pcm;
    pcm.sampleRate = sampleRate;
    pcm.samples.assign(2 * static_cast<std::size_t>(std::llround(soundLength(def) * sampleRate)),
                       0.0f);
    for (const Instance& i : expand(def)) renderInstance(i, sampleRate, pcm);
    if (def.echo.mix > 0) addEcho(def.echo, pcm);
    // A sound cut short fades out rather than click.
    std::size_t fade = std::min<std::size_t>(pcm.frames(), sampleRate / 200);
    // Runs backwards from the last frame, which becomes exactly 0. At 44100 Hz it covers 220
    // frames, and it comes after the echo so that a cut tail is faded too.
    for (std::size_t k = 0; k < fade; ++k) {
        float g = static_cast<float>(k) / fade;
        std::size_t f = pcm.frames() - 1 - k;
        pcm.samples[2 * f] *= g;
        pcm.samples[2 * f + 1] *= g;
    }
    return pcm;
}

Pcm render(const SoundDef& def, int sampleRate) {
    Pcm pcm = renderRaw(def, sampleRate);
    // Measured on the finished mix, so layer gains set the balance between layers more than the
    // final level.
    normalise(pcm, def.loudnessDb, def.peakDb);
    return pcm;
}

}  // namespace engine
