#include "engine/synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <pugixml.hpp>

namespace engine {
namespace {

int lineAt(std::string_view source, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    auto end = source.begin() + std::min<std::size_t>(offset, source.size());
    return 1 + static_cast<int>(std::count(source.begin(), end, '\n'));
}

bool toFloat(std::string_view text, float& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// Reads the elements of one definition, with the line of each fault.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) const {
        throw SynthError(lineAt(source_, node.offset_debug()), message);
    }

    void allow(const pugi::xml_node& node, std::initializer_list<std::string_view> names) const {
        for (const auto& a : node.attributes()) {
            if (std::find(names.begin(), names.end(), a.name()) == names.end())
                fail(node, fmt::format("<{}> has no attribute '{}'", node.name(), a.name()));
        }
    }

    float number(const pugi::xml_node& node, const char* name, float fallback, float lo,
                 float hi) const {
        auto a = node.attribute(name);
        if (!a) return fallback;
        float v = 0;
        if (!toFloat(a.value(), v))
            fail(node, fmt::format("<{}> {}=\"{}\" is not a number", node.name(), name, a.value()));
        if (v < lo || v > hi)
            fail(node, fmt::format("<{}> {}={} is out of range ({} to {})", node.name(), name, v,
                                   lo, hi));
        return v;
    }

    float pitch(const pugi::xml_node& node, const char* name, float fallback) const {
        auto a = node.attribute(name);
        if (!a) return fallback;
        float hz = 0;
        try {
            hz = parsePitch(a.value());
        } catch (const std::invalid_argument&) {
            fail(node, fmt::format("<{}> {}=\"{}\" is not a pitch", node.name(), name, a.value()));
        }
        if (hz < 1 || hz > 20000)
            fail(node, fmt::format("<{}> {}={} Hz is out of range", node.name(), name, hz));
        return hz;
    }

    std::string_view text(const pugi::xml_node& node, const char* name,
                          std::string_view fallback) const {
        auto a = node.attribute(name);
        return a ? std::string_view(a.value()) : fallback;
    }

    Wave wave(const pugi::xml_node& node) const {
        std::string_view w = text(node, "wave", "sine");
        if (w == "sine") return Wave::Sine;
        if (w == "triangle") return Wave::Triangle;
        if (w == "square") return Wave::Square;
        if (w == "saw") return Wave::Saw;
        if (w == "noise") return Wave::Noise;
        fail(node, fmt::format("unknown wave '{}'", w));
    }

    // The attributes that a layer and a sequence share.
    void noteAttributes(const pugi::xml_node& node, LayerDef& layer) const {
        layer.wave = wave(node);
        layer.at = number(node, "at", 0, 0, 30);
        layer.length = number(node, "length", layer.length, 0, 10);
        layer.gain = number(node, "gain", 1, 0, 4);
        layer.pan = number(node, "pan", 0, -1, 1);
        layer.duty = number(node, "duty", 0.5f, 0.01f, 0.99f);
    }

    // <envelope>, <filter> and <vibrato>; false for any other element.
    bool shape(const pugi::xml_node& node, LayerDef& layer) const {
        std::string_view tag = node.name();
        if (tag == "envelope") {
            allow(node, {"attack", "decay", "sustain", "release"});
            Envelope& e = layer.envelope;
            e.attack = number(node, "attack", e.attack, 0, 10);
            e.decay = number(node, "decay", e.decay, 0, 10);
            e.sustain = number(node, "sustain", e.sustain, 0, 1);
            e.release = number(node, "release", e.release, 0, 10);
        } else if (tag == "filter") {
            allow(node, {"type", "from", "to", "q"});
            FilterDef f;
            std::string_view type = text(node, "type", "lowpass");
            if (type == "highpass") {
                f.type = FilterDef::Type::Highpass;
            } else if (type != "lowpass") {
                fail(node, fmt::format("unknown filter type '{}'", type));
            }
            if (!node.attribute("from")) fail(node, "<filter> needs from=\"HZ\"");
            f.from = number(node, "from", 0, 10, 22000);
            f.to = number(node, "to", f.from, 10, 22000);
            f.q = number(node, "q", f.q, 0.1f, 20);
            layer.filters.push_back(f);
        } else if (tag == "vibrato") {
            allow(node, {"rate", "depth"});
            layer.vibratoRate = number(node, "rate", 5, 0, 50);
            layer.vibratoDepth = number(node, "depth", 0.01f, 0, 1);
        } else {
            return false;
        }
        return true;
    }

    LayerDef layer(const pugi::xml_node& node) const {
        allow(node, {"wave", "at", "length", "gain", "pan", "duty", "repeat", "every", "jitter",
                     "vary", "detune", "scatter", "fade"});
        LayerDef layer;
        noteAttributes(node, layer);
        float repeat = number(node, "repeat", 1, 1, 200);
        if (repeat != std::floor(repeat)) fail(node, "<layer> repeat must be a whole number");
        layer.repeat = static_cast<int>(repeat);
        layer.every = number(node, "every", 0, 0, 10);
        layer.jitter = number(node, "jitter", 0, 0, 10);
        layer.vary = number(node, "vary", 0, 0, 1);
        layer.detune = number(node, "detune", 0, 0, 0.9f);
        layer.scatter = number(node, "scatter", 0, 0, 2);
        layer.fade = number(node, "fade", 1, 0, 2);
        for (const auto& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "pitch") {
                allow(child, {"from", "to", "time", "curve"});
                PitchSweep& p = layer.pitch;
                p.from = pitch(child, "from", 440);
                p.to = pitch(child, "to", p.from);
                p.time = number(child, "time", -1, 0, 10);
                std::string_view curve = text(child, "curve", "exp");
                if (curve != "exp" && curve != "linear")
                    fail(child, fmt::format("unknown curve '{}'", curve));
                p.exponential = curve == "exp";
            } else if (!shape(child, layer)) {
                fail(child, fmt::format("<layer> cannot hold <{}>", child.name()));
            }
        }
        return layer;
    }

    void sequence(const pugi::xml_node& node, std::vector<LayerDef>& out) const {
        allow(node, {"wave", "at", "length", "gain", "pan", "duty", "step"});
        LayerDef base;
        noteAttributes(node, base);
        float step = number(node, "step", 0.1f, 0, 10);
        for (const auto& child : node.children()) {
            if (child.type() == pugi::node_element && !shape(child, base)) {
                std::string_view tag = child.name();
                if (tag != "note" && tag != "rest")
                    fail(child, fmt::format("<sequence> cannot hold <{}>", tag));
            }
        }
        float at = base.at;
        for (const auto& child : node.children()) {
            std::string_view tag = child.name();
            if (tag == "rest") {
                allow(child, {"time"});
                at += number(child, "time", step, 0, 10);
            } else if (tag == "note") {
                allow(child, {"pitch", "to", "sweep", "gain", "length", "pan"});
                if (!child.attribute("pitch")) fail(child, "<note> needs pitch=\"NOTE\"");
                LayerDef note = base;
                note.at = at;
                note.pitch.from = pitch(child, "pitch", 440);
                note.pitch.to = pitch(child, "to", note.pitch.from);
                note.pitch.time = number(child, "sweep", -1, 0, 10);
                note.gain = base.gain * number(child, "gain", 1, 0, 4);
                note.length = number(child, "length", base.length, 0, 10);
                note.pan = number(child, "pan", base.pan, -1, 1);
                out.push_back(std::move(note));
                at += step;
            }
        }
    }

    SoundDef sound(const pugi::xml_node& root) const {
        if (std::string_view(root.name()) != "sound")
            fail(root, fmt::format("expected <sound>, found <{}>", root.name()));
        allow(root, {"loudness", "peak", "length", "seed"});
        SoundDef def;
        def.loudnessDb = number(root, "loudness", def.loudnessDb, -60, 0);
        def.peakDb = number(root, "peak", def.peakDb, -30, 0);
        def.length = number(root, "length", -1, 0.001f, 30);
        def.seed = static_cast<std::uint32_t>(number(root, "seed", 1, 0, 1e6f));
        bool echo = false;
        for (const auto& child : root.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "layer") {
                def.layers.push_back(layer(child));
            } else if (tag == "sequence") {
                sequence(child, def.layers);
            } else if (tag == "echo" && !echo) {
                echo = true;
                allow(child, {"delay", "feedback", "mix"});
                def.echo.delay = number(child, "delay", 0.1f, 0.001f, 2);
                def.echo.feedback = number(child, "feedback", 0.3f, 0, 0.9f);
                def.echo.mix = number(child, "mix", 0.3f, 0, 1);
            } else {
                fail(child, fmt::format("<sound> cannot hold <{}>", tag));
            }
        }
        if (def.layers.empty()) fail(root, "<sound> has no layer");
        return def;
    }

private:
    std::string_view source_;
};

}  // namespace

float parsePitch(std::string_view text) {
    float hz = 0;
    if (toFloat(text, hz)) return hz;
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') throw std::invalid_argument("pitch");
    int semitone = kSemitones[text[0] - 'A'];
    std::size_t i = 1;
    if (text[i] == '#') {
        ++semitone;
        ++i;
    } else if (text[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = 0;
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
    if (i >= text.size() || ec != std::errc() || ptr != text.data() + text.size() || octave < -1 ||
        octave > 9)
        throw std::invalid_argument("pitch");
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0f * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

SoundDef parseSound(std::string_view xml) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) throw SynthError(lineAt(xml, result.offset), result.description());
    return Reader(xml).sound(doc.document_element());
}

}  // namespace engine

// Rendering.

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// A small counter-based generator: the same seed gives the same numbers on every machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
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
            i.at = std::max(0.0, layer.at + r * static_cast<double>(layer.every) +
                                     shift * static_cast<double>(layer.jitter));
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
    for (float g = echo.mix * echo.feedback; g > 0.001f && taps < 32; g *= echo.feedback) ++taps;
    return taps;
}

float envelopeAt(const Envelope& e, double t, double gate) {
    auto held = [&e](double u) {
        if (u < e.attack) return static_cast<float>(u / e.attack);
        u -= e.attack;
        if (u < e.decay) {
            float x = 1 - static_cast<float>(u / e.decay);
            return e.sustain + (1 - e.sustain) * x * x;
        }
        return e.sustain;
    };
    if (t < gate) return held(t);
    if (e.release <= 0) return 0;
    float x = 1 - static_cast<float>((t - gate) / e.release);
    return x <= 0 ? 0 : held(gate) * x * x;
}

// Band-limits the jumps of the saw and square waves.
double polyBlep(double t, double dt) {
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
        double f = def_.from * std::pow(static_cast<double>(def_.to) / def_.from, progress);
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
    double x = time <= 0 ? 1 : std::min(1.0, t / time);
    if (p.exponential) return p.from * std::pow(static_cast<double>(p.to) / p.from, x);
    return p.from + (p.to - p.from) * x;
}

void renderInstance(const Instance& in, int rate, Pcm& out) {
    const LayerDef& l = *in.layer;
    auto first = static_cast<std::size_t>(std::llround(in.at * rate));
    std::size_t frames = out.frames();
    if (first >= frames) return;
    auto count =
        std::min(static_cast<std::size_t>(std::ceil((in.end() - in.at) * rate)), frames - first);
    std::vector<Biquad> filters;
    for (const FilterDef& f : l.filters) filters.emplace_back(f, rate);
    Noise noise(in.seed);
    double angle = (in.pan + 1) * kTwoPi / 8;  // equal power
    float left = static_cast<float>(std::cos(angle)) * in.gain;
    float right = static_cast<float>(std::sin(angle)) * in.gain;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        double hz = pitchAt(l.pitch, t, l.length) * in.pitch;
        if (l.vibratoDepth > 0) hz *= 1 + l.vibratoDepth * std::sin(kTwoPi * l.vibratoRate * t);
        double dt = std::min(hz / rate, 0.5);
        double v = 0;
        switch (l.wave) {
            case Wave::Sine: v = std::sin(kTwoPi * phase); break;
            case Wave::Triangle: v = 1 - 4 * std::abs(phase - 0.5); break;
            case Wave::Saw: v = 2 * phase - 1 - polyBlep(phase, dt); break;
            case Wave::Square:
                v = (phase < l.duty ? 1 : -1) + polyBlep(phase, dt) -
                    polyBlep(std::fmod(phase + 1 - l.duty, 1.0), dt);
                break;
            case Wave::Noise: v = noise.symmetric(); break;
        }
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
    normalise(pcm, def.loudnessDb, def.peakDb);
    return pcm;
}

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
