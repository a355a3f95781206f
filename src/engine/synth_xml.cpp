// Reading sound definitions: the XML elements of a sound, its layers, sequences, shapes and
// echo, checked as they are read and reported with the line of each fault; and pitch names.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/synth.h"

namespace engine {
namespace {

// Turns XML text into a SoundDef, or throws SynthError at the first fault. parseSound lets pugixml
// build the tree and gives the root to Reader::sound, which hands children to layer or sequence;
// both use shape for the elements they share. Values go through number and pitch, which supply
// defaults and check ranges. The renderer relies on those ranges, for instance when it divides by
// a cutoff or a resonance. Reader holds only a view of the source, used to turn node offsets into
// lines, so the text must outlive it.
int lineAt(std::string_view source, std::ptrdiff_t offset) {
    // A negative offset means the position is unknown; 0 cannot be mistaken for a line, since they
    // count from 1.
    if (offset < 0) return 0;
    auto end = source.begin() + std::min<std::size_t>(offset, source.size());
    return 1 + static_cast<int>(std::count(source.begin(), end, '\n'));
}

bool toFloat(std::string_view text, float& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be a number: "0.5s" and empty text fail. from_chars also reads "inf" and
    // "nan", which isfinite turns away. After a failure `out` may still have been changed.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// Reads the elements of one definition, with the line of each fault.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    // Being noreturn, it can end functions such as wave that have no value left to give. The line
    // is that of the element, even when one attribute is at fault.
    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) const {
        throw SynthError(lineAt(source_, node.offset_debug()), message);
    }

    // Callers run this before reading an element, because number, pitch and text treat an absent
    // attribute as a default: a misspelt "gian" would otherwise just leave the gain at 1.
    void allow(const pugi::xml_node& node, std::initializer_list<std::string_view> names) const {
        for (const auto& a : node.attributes()) {
            if (std::find(names.begin(), names.end(), a.name()) == names.end())
                fail(node, fmt::format("<{}> has no attribute '{}'", node.name(), a.name()));
        }
    }

    float number(const pugi::xml_node& node, const char* name, float fallback, float lo,
                 float hi) const {
        auto a = node.attribute(name);
        // The fallback skips the range check. Callers use this to pass -1 for "not given" where
        // the range starts at 0, so writing -1 in the file is still an error.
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
        // parsePitch takes plain numbers of any size, even 0 or negative ones. pitchAt divides by
        // the start pitch and raises the ratio to a power, so both ends must be positive.
        if (hz < 1 || hz > 20000)
            fail(node, fmt::format("<{}> {}={} Hz is out of range", node.name(), name, hz));
        return hz;
    }

    std::string_view text(const pugi::xml_node& node, const char* name,
                          std::string_view fallback) const {
        auto a = node.attribute(name);
        // The view points into the pugixml document or at the fallback, so it must not be kept
        // beyond either.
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
        // The fallback is the length already in the layer; both callers pass a fresh LayerDef, so
        // it is 0.1.
        layer.length = number(node, "length", layer.length, 0, 10);
        layer.gain = number(node, "gain", 1, 0, 4);
        layer.pan = number(node, "pan", 0, -1, 1);
        // The limits stop short of 0 and 1, so a square always has a high and a low part.
        layer.duty = number(node, "duty", 0.5f, 0.01f, 0.99f);
    }

    // <envelope>, <filter> and <vibrato>; false for any other element.
    bool shape(const pugi::xml_node& node, LayerDef& layer) const {
        std::string_view tag = node.name();
        if (tag == "envelope") {
            allow(node, {"attack", "decay", "sustain", "release"});
            Envelope& e = layer.envelope;
            // Each fallback is the current value, so a second <envelope> changes only the
            // attributes it names, while each <filter> adds one more to the chain.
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
            // There is no sensible default cutoff, so the 0 passed as fallback on the next line is
            // never used.
            if (!node.attribute("from")) fail(node, "<filter> needs from=\"HZ\"");
            f.from = number(node, "from", 0, 10, 22000);
            f.to = number(node, "to", f.from, 10, 22000);
            f.q = number(node, "q", f.q, 0.1f, 20);
            layer.filters.push_back(f);
        } else if (tag == "vibrato") {
            allow(node, {"rate", "depth"});
            // These defaults apply once the element is present. Without it the depth stays 0 and
            // renderInstance skips the vibrato.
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
        // Read as a float to share number's checks; 2.5 is refused here rather than cut to 2.
        if (repeat != std::floor(repeat)) fail(node, "<layer> repeat must be a whole number");
        layer.repeat = static_cast<int>(repeat);
        layer.every = number(node, "every", 0, 0, 10);
        layer.jitter = number(node, "jitter", 0, 0, 10);
        layer.vary = number(node, "vary", 0, 0, 1);
        // Below 1, so that the pitch factor 1 ± detune in expand stays above 0.
        layer.detune = number(node, "detune", 0, 0, 0.9f);
        // Up to 2, enough to throw a layer panned fully to one side across to the other; expand
        // clamps the result.
        layer.scatter = number(node, "scatter", 0, 0, 2);
        layer.fade = number(node, "fade", 1, 0, 2);
        for (const auto& child : node.children()) {
            // Text between the elements also appears as child nodes and is passed over.
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "pitch") {
                allow(child, {"from", "to", "time", "curve"});
                PitchSweep& p = layer.pitch;
                p.from = pitch(child, "from", 440);
                // Needs `from` read first: without `to` the pitch stays level.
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
        // Two passes: shapes are gathered into `base` first, so an <envelope> or <filter> written
        // after the notes still applies to all of them. This pass also refuses unknown elements,
        // so the second can ignore what it does not know.
        for (const auto& child : node.children()) {
            if (child.type() == pugi::node_element && !shape(child, base)) {
                std::string_view tag = child.name();
                if (tag != "note" && tag != "rest")
                    fail(child, fmt::format("<sequence> cannot hold <{}>", tag));
            }
        }
        // The start of the next note. With at 0.1 and step 0.08, two notes start at 0.1 and 0.18;
        // a rest of 0.1 then moves the next one from 0.26 to 0.36.
        float at = base.at;
        for (const auto& child : node.children()) {
            std::string_view tag = child.name();
            if (tag == "rest") {
                allow(child, {"time"});
                at += number(child, "time", step, 0, 10);
            } else if (tag == "note") {
                allow(child, {"pitch", "to", "sweep", "gain", "length", "pan"});
                if (!child.attribute("pitch")) fail(child, "<note> needs pitch=\"NOTE\"");
                // Copies wave, duty, envelope, filters and vibrato; the lines below set what is
                // the note's own.
                LayerDef note = base;
                note.at = at;
                note.pitch.from = pitch(child, "pitch", 440);
                note.pitch.to = pitch(child, "to", note.pitch.from);
                note.pitch.time = number(child, "sweep", -1, 0, 10);
                // Gain multiplies, 0.7 * 0.8 = 0.56, whereas length and pan replace the sequence's
                // values.
                note.gain = base.gain * number(child, "gain", 1, 0, 4);
                note.length = number(child, "length", base.length, 0, 10);
                note.pan = number(child, "pan", base.pan, -1, 1);
                out.push_back(std::move(note));
                // Moves on by the step whatever the note's length, so long notes overlap the ones
                // after them.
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
        // A float holds every whole number up to a million exactly, so no two whole seeds merge; a
        // fraction is dropped.
        def.seed = static_cast<std::uint32_t>(number(root, "seed", 1, 0, 1e6f));
        bool echo = false;
        for (const auto& child : root.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view tag = child.name();
            if (tag == "layer") {
                // Layers keep the order of the document. expand draws from one generator in that
                // order, so inserting a repeat or layer changes the random spread of those after
                // it.
                def.layers.push_back(layer(child));
            } else if (tag == "sequence") {
                // Once one <echo> has been read, a second falls through to the error below.
                sequence(child, def.layers);
            } else if (tag == "echo" && !echo) {
                echo = true;
                allow(child, {"delay", "feedback", "mix"});
                // A bare <echo/> is audible with these defaults; without the element, mix stays 0
                // and there is no echo.
                def.echo.delay = number(child, "delay", 0.1f, 0.001f, 2);
                def.echo.feedback = number(child, "feedback", 0.3f, 0, 0.9f);
                def.echo.mix = number(child, "mix", 0.3f, 0, 1);
            } else {
                fail(child, fmt::format("<sound> cannot hold <{}>", tag));
            }
        }
        // A sequence holding only rests adds no layers, so it ends here too.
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
    // Semitones above C, because octave numbers change at C: B3 is followed by C4.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The length check also makes reading text[1] below valid.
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
    // "C#" leaves nothing for the octave and "A4x" leaves something after it; both are refused.
    if (i >= text.size() || ec != std::errc() || ptr != text.data() + text.size() || octave < -1 ||
        octave > 9)
        throw std::invalid_argument("pitch");
    // C5 gives 0 - 9 + 12 = 3 semitones above A4, about 523.25 Hz. Cb4 has semitone -1 and comes
    // out right as B3, 10 below A4.
    int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0f * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

SoundDef parseSound(std::string_view xml) {
    pugi::xml_document doc;
    // pugixml parses its own copy, so `xml` stays unchanged for counting lines.
    auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) throw SynthError(lineAt(xml, result.offset), result.description());
    // The SoundDef owns its values and keeps no view into `doc`, which ends with this function.
    return Reader(xml).sound(doc.document_element());
}

}  // namespace engine
