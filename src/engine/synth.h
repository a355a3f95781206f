#pragma once
// The synthesiser. Sounds are not recorded: each is a small XML definition of layers of
// oscillators, rendered once into float PCM (interleaved stereo) and normalised so that every
// sound of the game is of the same loudness.
//
//   <sound loudness="-18" peak="-1" length="0.6" seed="7">
//     <layer wave="noise" at="0" length="0.02" gain="0.8" pan="0" repeat="10" every="0.05"
//            jitter="0.01" vary="0.3" detune="0.1" scatter="0.4" fade="0.9">
//       <pitch from="1200" to="600" time="0.03" curve="exp"/>
//       <envelope attack="0.001" decay="0.015" sustain="0" release="0.01"/>
//       <filter type="lowpass" from="6000" to="2000" q="0.7"/>
//       <vibrato rate="6" depth="0.01"/>
//     </layer>
//     <sequence wave="triangle" at="0.1" step="0.08" length="0.1" gain="0.7">
//       <envelope attack="0.002" decay="0.1" sustain="0.4" release="0.2"/>
//       <note pitch="C5"/> <note pitch="E5" to="G5" sweep="0.05" gain="0.8"/>
//       <rest time="0.1"/> <note pitch="C6" length="0.3"/>
//     </sequence>
//     <echo delay="0.11" feedback="0.3" mix="0.25"/>
//   </sound>
//
// <sound>: `loudness` is the RMS of the loud part in dBFS (default -18); `peak` the ceiling in
//   dBFS that a limiter holds (default -1); `length` in seconds cuts the sound (with a short fade)
//   or pads it, by default it lasts until its last layer and echo end; `seed` drives the noise
//   and the random spread of repeats (default 1), so a definition always renders the same.
// <layer>: one note of one oscillator. `wave` is sine, triangle, square, saw or noise (default
//   sine); `at` its start in seconds; `length` how long it is held before its release (0.1);
//   `gain` a linear factor (1); `pan` from -1 (left) to 1 (right); `duty` the high part of a
//   square (0.5). It sounds `repeat` times (1), `every` seconds apart; each repeat is shifted by
//   up to ±`jitter` seconds, loses up to `vary` (0..1) of its gain, is detuned by up to ±`detune`
//   (a ratio) and panned by up to ±`scatter`, at random; `fade` multiplies the gain from one
//   repeat to the next (1).
// <pitch>: `from` and `to` in Hz or as note names (A4 is 440 Hz; C#5, Eb3), default 440 and
//   `from`; the sweep takes `time` seconds (default: the layer's length), `curve` exp (even
//   steps of pitch, the default) or linear. Noise has no pitch: colour it with filters.
// <envelope>: `attack` and `decay` in seconds, `sustain` a level from 0 to 1, `release` in
//   seconds (defaults 0.005, 0.05, 0.7, 0.05).
// <filter>: `type` lowpass or highpass, a two-pole filter whose cutoff moves from `from` to `to`
//   Hz (default `from`) over the whole layer; `q` its resonance (0.707). Filters apply in order.
// <vibrato>: `rate` in Hz, `depth` a ratio of the pitch.
// <sequence>: notes of one kind, `step` seconds apart (0.1) from `at`. It takes the attributes
//   of a layer (`repeat` and its spread excepted) and its children; each <note> gives a `pitch`
//   and may give `to` and `sweep` (a pitch sweep and its time), `gain` (a factor on the
//   sequence's), `length` and `pan`; a <rest> adds `time` seconds before the next note.
// <echo>: a repeat of the whole sound `delay` seconds later, alternating sides, each repeat
//   `feedback` (0..0.9) times the one before, the first `mix` (0..1) times the sound.
//
// Unknown elements or attributes and values out of range are errors, so that typing mistakes
// show at once.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Interleaved stereo float samples.
struct Pcm {
    int sampleRate = 44100;
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / 2; }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

struct PitchSweep {
    float from = 440;
    float to = 440;
    float time = -1;  // seconds; negative: the layer's length
    bool exponential = true;
};

struct FilterDef {
    enum class Type { Lowpass, Highpass };
    Type type = Type::Lowpass;
    float from = 1000;
    float to = 1000;
    float q = 0.707f;
};

struct LayerDef {
    Wave wave = Wave::Sine;
    float at = 0;
    float length = 0.1f;
    float gain = 1;
    float pan = 0;
    float duty = 0.5f;
    PitchSweep pitch;
    Envelope envelope;
    std::vector<FilterDef> filters;
    float vibratoRate = 0;
    float vibratoDepth = 0;
    int repeat = 1;
    float every = 0;
    float jitter = 0;
    float vary = 0;
    float detune = 0;
    float scatter = 0;
    float fade = 1;
};

struct EchoDef {
    float delay = 0;
    float feedback = 0;
    float mix = 0;
};

// A parsed definition; sequences are already unrolled into layers.
struct SoundDef {
    std::vector<LayerDef> layers;
    float loudnessDb = -18;
    float peakDb = -1;
    float length = -1;  // seconds; negative: until the last layer and the echo end
    std::uint32_t seed = 1;
    EchoDef echo;
};

// A definition that cannot be read; `line` counts from 1.
class SynthError : public std::runtime_error {
public:
    SynthError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Reads a definition; throws SynthError naming the line of the first fault.
SoundDef parseSound(std::string_view xml);

// A note name ("A4", "C#5", "Eb3") or a number, in Hz; throws std::invalid_argument.
float parsePitch(std::string_view text);

// The rendered length in seconds.
double soundLength(const SoundDef& def);

// Renders and normalises; the same definition always gives the same samples.
Pcm render(const SoundDef& def, int sampleRate = 44100);
// Renders without normalising (the layers' own levels).
Pcm renderRaw(const SoundDef& def, int sampleRate = 44100);

// The RMS of the loud part: of the 10 ms windows within 15 dB of the loudest one.
float loudness(const Pcm& pcm);
float peak(const Pcm& pcm);
// Scales to `loudnessDb` (RMS of the loud part) while a limiter holds peaks under `peakDb`.
void normalise(Pcm& pcm, float loudnessDb, float peakDb);

// The samples as a 16-bit WAV file, for listening to a definition outside the game.
std::string toWav(const Pcm& pcm);

}  // namespace engine
