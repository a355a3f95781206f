// The synthesiser: reading definitions, lengths, pitch, determinism and even loudness.

#include "engine/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/resources.h"
#include "support/log_watch.h"

namespace {

using engine::parseSound;
using engine::Pcm;

Pcm renderText(const std::string& xml) {
    return engine::render(parseSound(xml));
}

// Root mean square of one channel, 0 for left and 1 for right, between two times in seconds. The
// end is cut to the length of the sound, and an empty range gives 0 instead of dividing by zero.
float rms(const Pcm& pcm, double from, double to, int channel) {
    auto a = static_cast<std::size_t>(from * pcm.sampleRate);
    auto b = std::min(pcm.frames(), static_cast<std::size_t>(to * pcm.sampleRate));
    double sum = 0;
    for (std::size_t f = a; f < b; ++f) sum += std::pow(pcm.samples[2 * f + channel], 2);
    return b > a ? static_cast<float>(std::sqrt(sum / (b - a))) : 0.0f;
}

TEST(Synth, RendersTheSameSamplesEveryTime) {
    testing_support::LogWatch watch;
    // Noise, jitter, vary and scatter are all in use, so the equality below covers the random
    // parts as well as the plain waves.
    const std::string xml = R"(<sound seed="4">
        <layer wave="noise" length="0.05" repeat="6" every="0.04" jitter="0.02" vary="0.5"
               scatter="1"><filter type="lowpass" from="3000" to="500"/></layer>
        <sequence wave="saw" step="0.05"><note pitch="C5"/><note pitch="G5" to="C6"/></sequence>
        <echo delay="0.05"/></sound>)";
    Pcm a = renderText(xml), b = renderText(xml);
    // Two empty renders would also compare equal, so emptiness is ruled out first.
    ASSERT_GT(a.frames(), 0u);
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_GT(engine::peak(a), 0.1f);
    // The seed drives the noise and the spread, so another seed is another sound.
    std::string other = xml;
    // The 8 is the length of the text seed="4" with its quotes, so nothing else in the definition
    // changes.
    other.replace(other.find("seed=\"4\""), 8, "seed=\"5\"");
    EXPECT_NE(renderText(other).samples, a.samples);
}

TEST(Synth, LengthsFollowTheDefinition) {
    testing_support::LogWatch watch;
    struct Case {
        const char* xml;
        double seconds;
    };
    // A sound ends when its last part has been released. The first case is 0.2 + 0.1. The repeats
    // start last at 0.4 and add 0.05 + 0.05. The last note starts at 0.4 and adds 0.1 + 0.05. The
    // fourth is cut by the length of the sound itself. The echo case is 0.05 + 0.01 plus a delay
    // of 0.2.
    const Case cases[] = {
        {R"(<sound><layer length="0.2"><envelope release="0.1"/></layer></sound>)", 0.3},
        // Four repeats 0.1 apart from 0.1, each held 0.05 and released over 0.05.
        {R"(<sound><layer at="0.1" length="0.05" repeat="4" every="0.1">
            <envelope release="0.05"/></layer></sound>)",
         0.5},
        // Notes at 0, 0.1 and, after a rest, 0.4.
        {R"(<sound><sequence step="0.1" length="0.1"><envelope release="0.05"/>
            <note pitch="C5"/><note pitch="D5"/><rest time="0.2"/><note pitch="E5"/>
            </sequence></sound>)",
         0.55},
        {R"(<sound length="0.05"><layer length="1"/></sound>)", 0.05},
        {R"(<sound><layer length="0.05"><envelope release="0.01"/></layer>
            <echo delay="0.2" feedback="0" mix="0.5"/></sound>)",
         0.26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        auto def = parseSound(c.xml);
        EXPECT_NEAR(engine::soundLength(def), c.seconds, 1e-6);
        Pcm pcm = engine::render(def);
        // The product is rounded, not truncated: a length such as 0.55 has no exact double, and
        // its 24255 frames could otherwise come out one short.
        EXPECT_EQ(pcm.frames(), static_cast<std::size_t>(std::llround(c.seconds * 44100)));
    }
}

TEST(Synth, PitchAndEchoAreWhereTheDefinitionPutsThem) {
    testing_support::LogWatch watch;
    // A held A4, panned hard left: 440 rising zero crossings a second, nothing on the right.
    Pcm tone = renderText(R"(<sound><layer length="1" pan="-1"><pitch from="A4"/>
        <envelope attack="0" decay="0" sustain="1" release="0"/></layer></sound>)");
    int rising = 0;
    // Starts at the second frame because each step compares a sample with the one before it. A
    // crossing counts when the left channel goes from below zero to zero or above.
    for (std::size_t f = 1; f < tone.frames(); ++f)
        rising += tone.samples[2 * (f - 1)] < 0 && tone.samples[2 * f] >= 0;
    // The tone lasts one second, so the count is the frequency itself. The tolerance covers
    // crossings at either end.
    EXPECT_NEAR(rising, 440, 2);
    EXPECT_LT(rms(tone, 0, 1, 1), 1e-6f);

    // The echo comes back on the other side, at half the level.
    Pcm echo = renderText(R"(<sound><layer length="0.05" pan="-1">
        <envelope attack="0" decay="0" sustain="1" release="0.01"/></layer>
        <echo delay="0.2" feedback="0" mix="0.5"/></sound>)");
    // The direct sound ends at 0.05 + 0.01 = 0.06 and its echo starts at 0.2, so this window lies
    // in the silence between them on both sides.
    EXPECT_LT(rms(echo, 0.07, 0.19, 0) + rms(echo, 0.07, 0.19, 1), 1e-6f);
    // Dividing by the level of the direct sound cancels whatever gain the renderer applied to the
    // whole, leaving just the mix of 0.5.
    EXPECT_NEAR(rms(echo, 0.2, 0.25, 1) / rms(echo, 0, 0.05, 0), 0.5f, 0.01f);
    EXPECT_LT(rms(echo, 0.2, 0.25, 0), 1e-6f);
}

TEST(Synth, ReadsNoteNames) {
    struct Case {
        const char* text;
        float hz;
    };
    // Notes count in semitones from A4 = 440 Hz: C4 is nine below, 440 * 2^(-9/12) = 261.626.
    // Octaves change at C and may be negative, and a bare number is taken as hertz.
    for (Case c : {Case{"A4", 440}, Case{"C4", 261.626f}, Case{"C#5", 554.365f},
                   Case{"Eb3", 155.563f}, Case{"B-1", 15.434f}, Case{"1000", 1000}}) {
        EXPECT_NEAR(engine::parsePitch(c.text), c.hz, 0.01f) << c.text;
    }
    // Among the refused forms are a letter past G, a missing octave, an octave of two digits, a
    // lower-case letter and trailing text.
    for (const char* bad : {"", "H4", "A", "C#", "A10", "a4", "4A", "C5x"})
        EXPECT_THROW(engine::parsePitch(bad), std::invalid_argument) << bad;
}

TEST(Synth, FaultsNameTheirLine) {
    struct Case {
        const char* xml;
        int line;
        const char* message;
    };
    // The expected line is where the faulty element stands, so blank lines before it count. The
    // pitch fault shows that a bad note name, which parsePitch reports without any line, reaches
    // the caller here as a SynthError that has one.
    const Case cases[] = {
        {"<sound>\n  <layer wave=\"sinus\"/>\n</sound>", 2, "unknown wave 'sinus'"},
        {"<sound>\n<layer gian=\"1\"/>\n</sound>", 2, "no attribute 'gian'"},
        {"<sound>\n<layer>\n\n<pitch from=\"Q4\"/></layer>\n</sound>", 4, "not a pitch"},
        {"<sound>\n<layer>\n<envelope sustain=\"2\"/></layer></sound>", 3, "out of range"},
        {"<sound>\n<layer length=\"long\"/></sound>", 2, "not a number"},
        {"<sound>\n<layer repeat=\"2.5\"/></sound>", 2, "whole number"},
        {"<sound>\n<sequence>\n\n<note/>\n</sequence></sound>", 4, "needs pitch"},
        {"<sound>\n<chord/>\n</sound>", 2, "cannot hold <chord>"},
        {"<sound>\n<layer><filter type=\"bandpass\" from=\"1\"/></layer></sound>", 2,
         "unknown filter type"},
        {"<sound/>", 1, "no layer"},
        {"<noise/>", 1, "expected <sound>"},
        {"<sound>\n<layer>\n</sound>", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            parseSound(c.xml);
            // Reached only if parseSound returns without throwing.
            ADD_FAILURE() << "no error";
        } catch (const engine::SynthError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Synth, NormalisingEvensLoudnessUnderThePeakCeiling) {
    testing_support::LogWatch watch;
    // A faint tone, a loud buzz, and a hard knock over a quiet hum (a peak the limiter holds).
    const char* defs[] = {
        R"(<sound><layer length="0.3" gain="0.05"/></sound>)",
        R"(<sound><layer wave="saw" length="0.3" gain="3"/></sound>)",
        R"(<sound><layer wave="square" length="0.01" gain="4">
           <envelope attack="0" decay="0.01" sustain="0"/></layer>
           <layer at="0.01" length="0.5" gain="0.2"/></sound>)",
    };
    for (const char* xml : defs) {
        SCOPED_TRACE(xml);
        auto def = parseSound(xml);
        Pcm pcm = engine::render(def);
        // loudness() gives a linear level, while the definition states its target in decibels,
        // hence 20 * log10. All three defs must land within 0.25 dB of it, although their gains
        // run from 0.05 to 4.
        EXPECT_NEAR(20 * std::log10(engine::loudness(pcm)), def.loudnessDb, 0.25);
        // The ceiling goes the other way, from decibels to a linear peak: -6 dB would be
        // 10^(-6/20), about 0.501.
        EXPECT_LE(engine::peak(pcm), std::pow(10.0f, def.peakDb / 20) + 1e-6f);
    }
}

TEST(Synth, GameSoundsAreShortAndOfEvenLoudness) {
    testing_support::LogWatch watch;
    engine::Resources content(VANTOR_TEST_CONTENT_DIR);
    struct Case {
        const char* name;
        double shortest, longest;
    };
    const Case cases[] = {{"click", 0.03, 0.06},
                          {"roll", 0.5, 0.7},
                          {"collect", 0.3, 0.4},
                          {"vantor", 1.3, 1.7},
                          {"straight", 0.8, 1.2}};
    // The extremes start at opposite ends, so that the first sound measured replaces both.
    float quietest = 1, loudest = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = content.read(std::string("sounds/") + c.name + ".xml");
        ASSERT_TRUE(text.has_value());
        auto def = parseSound(*text);
        Pcm pcm = engine::render(def);
        EXPECT_GE(pcm.seconds(), c.shortest);
        EXPECT_LE(pcm.seconds(), c.longest);
        EXPECT_LE(engine::peak(pcm), std::pow(10.0f, def.peakDb / 20) + 1e-6f);
        quietest = std::min(quietest, engine::loudness(pcm));
        loudest = std::max(loudest, engine::loudness(pcm));
        // The whole sound is rendered: it ends quietly, not cut off in full voice.
        EXPECT_LT(rms(pcm, pcm.seconds() - 0.01, pcm.seconds(), 0), engine::loudness(pcm) / 2);
    }
    // A ratio of 1.03 between the loudest and the quietest sound is about 0.26 dB.
    EXPECT_LT(loudest / quietest, 1.03f);
}

TEST(Synth, WritesWavFiles) {
    Pcm pcm;
    // Four samples are two stereo frames. At 16 bits each they fill 8 bytes after the 44-byte
    // header. The rate is left at the default of Pcm, which the header check below expects to be
    // 44100.
    pcm.samples = {0, 0.5f, -1, 2};
    std::string wav = engine::toWav(pcm);
    ASSERT_EQ(wav.size(), 44u + 8);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    std::uint32_t rate = 0, data = 0;
    // Copied out bytewise, as the string gives no alignment for integers. Offset 24 holds the
    // sample rate and 40 the size of the data. WAV fields are little-endian, so reading them this
    // way relies on a little-endian host.
    std::memcpy(&rate, wav.data() + 24, 4);
    std::memcpy(&data, wav.data() + 40, 4);
    EXPECT_EQ(rate, 44100u);
    EXPECT_EQ(data, 8u);
    std::int16_t s[4];
    std::memcpy(s, wav.data() + 44, 8);
    EXPECT_EQ(s[0], 0);
    // Full scale is 32767 in both directions: 0.5 gives 16383.5, rounded up to 16384, and -1 gives
    // -32767 rather than -32768.
    EXPECT_EQ(s[1], 16384);
    EXPECT_EQ(s[2], -32767);
    EXPECT_EQ(s[3], 32767);  // clamped
}

}  // namespace
