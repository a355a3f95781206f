// The player and mixer, over a stand-in for the sound device that the test pulls samples from.

#include "engine/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/backend.h"
#include "engine/resources.h"
#include "support/log_watch.h"

namespace {

using engine::Sound;

// Hands the mixer's fill to the test; the test plays the audio thread.
class FakeAudio final : public engine::AudioOut {
public:
    explicit FakeAudio(bool works = true) : works_(works) {}
    // The rate is noted even when the start is refused. In that case fill_ stays null and pull()
    // never calls into the mixer.
    bool start(int sampleRate, Fill fill, void* user) override {
        rate = sampleRate;
        if (!works_) return false;
        fill_ = fill;
        user_ = user;
        return true;
    }
    void stop() override { fill_ = nullptr; }
    // Only counts, since the test runs on a single thread. A lock without its unlock leaves the
    // count above zero, which pull() reports.
    void lock() override { ++locks; }
    void unlock() override { --locks; }

    std::vector<float> pull(int frames) {
        EXPECT_EQ(locks, 0) << "the main thread still holds the lock";
        // Each frame is a left and a right sample, side by side. The buffer starts at 9, far
        // outside the range of a mix, so a sample that the mixer fails to write stands out.
        std::vector<float> out(2 * static_cast<std::size_t>(frames), 9.0f);
        if (fill_ != nullptr) fill_(user_, out.data(), frames);
        return out;
    }

    int rate = 0;
    int locks = 0;

private:
    bool works_;
    Fill fill_ = nullptr;
    void* user_ = nullptr;
};

// Gives each test its own content folder with five short tones, tone0 to tone4, which differ only
// in pitch. Expected output can therefore be computed from the loaded samples.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        const char* pitches[] = {"A3", "E4", "A4", "E5", "A5"};
        for (int i = 0; i < 5; ++i)
            write("tone" + std::to_string(i),
                  std::string(R"(<sound><layer length="0.05"><pitch from=")") + pitches[i] +
                      R"("/></layer></sound>)");
    }
    ~SoundTest() override { std::filesystem::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "sounds" / (name + ".xml")) << text;
    }

    // Static, because it runs as the initialiser of dir_, before the rest of the fixture exists.
    static std::filesystem::path makeFolder() {
        auto dir = std::filesystem::temp_directory_path() /
                   ("vantor-sound-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "sounds");
        return dir;
    }

    testing_support::LogWatch watch_;
    // The order of these two members matters: the folder must exist before resources_ is built on
    // it. Both are ready before the constructor body writes the tones.
    std::filesystem::path dir_ = makeFolder();
    engine::Resources resources_{dir_};
};

// The start is an index into the samples, not a frame number, so callers double a frame count.
float maxAbs(const std::vector<float>& v, std::size_t from = 0) {
    float m = 0;
    for (std::size_t i = from; i < v.size(); ++i) m = std::max(m, std::abs(v[i]));
    return m;
}

TEST_F(SoundTest, MixesVoicesAcrossBuffers) {
    FakeAudio audio;
    Sound sound(audio, resources_);
    EXPECT_FALSE(sound.silent());
    EXPECT_EQ(audio.rate, 44100);
    auto low = sound.load("tone0"), high = sound.load("tone3");
    ASSERT_TRUE(low && high);
    sound.play("tone0", 0.5f);
    sound.play("tone3", 0.25f);
    EXPECT_EQ(sound.voices(), 2);
    // The first buffer ends at frame 300, in the middle of both tones, so each voice has to resume
    // in the second at exactly the next sample.
    std::vector<float> out = audio.pull(300), more = audio.pull(5000);
    out.insert(out.end(), more.begin(), more.end());
    for (std::size_t i = 0; i < low->samples.size(); ++i)
        ASSERT_NEAR(out[i], 0.5f * low->samples[i] + 0.25f * high->samples[i], 1e-6f) << i;
    // Keeps the comparison above from passing on silence.
    EXPECT_GT(maxAbs(out), 0.1f);
    // Both ended within the buffers: silence after them, and no voice left.
    EXPECT_EQ(maxAbs(out, low->samples.size()), 0.0f);
    EXPECT_EQ(sound.voices(), 0);
}

TEST_F(SoundTest, MutingSilencesAndStopsPlaying) {
    FakeAudio audio;
    Sound sound(audio, resources_);
    auto tone = sound.load("tone2");
    ASSERT_TRUE(tone);
    sound.play("tone2");
    audio.pull(100);
    sound.setMuted(true);
    EXPECT_TRUE(sound.muted());
    // What plays fades out over a few milliseconds, then nothing is heard.
    std::vector<float> out = audio.pull(Sound::kFadeFrames + 200);
    // The first pull used up 100 frames, so output frame k carries tone frame 100 + k. Its level
    // may be at most 1 - k / kFadeFrames: full at the start, half midway. An upper bound is
    // enough, so the fade may fall faster than that.
    for (int k = 0; k < Sound::kFadeFrames; ++k) {
        float left = 1 - static_cast<float>(k) / Sound::kFadeFrames;
        ASSERT_LE(std::abs(out[2 * k]), left * std::abs(tone->samples[2 * (100 + k)]) + 1e-6f);
    }
    EXPECT_EQ(maxAbs(out, 2 * Sound::kFadeFrames), 0.0f);
    sound.play("tone2");
    EXPECT_EQ(sound.voices(), 0);
    EXPECT_EQ(maxAbs(audio.pull(500)), 0.0f);

    sound.setMuted(false);
    sound.play("tone2");
    EXPECT_GT(maxAbs(audio.pull(500)), 0.1f);
}

TEST_F(SoundTest, VolumeGlidesToItsNewLevel) {
    FakeAudio audio;
    Sound sound(audio, resources_);
    auto tone = sound.load("tone1");
    ASSERT_TRUE(tone);
    sound.play("tone1");
    sound.setVolume(0.5f);
    // Setting the same level again must neither restart the glide nor change its slope.
    sound.setVolume(0.5f);
    EXPECT_EQ(sound.volume(), 0.5f);
    std::vector<float> first = audio.pull(256), second = audio.pull(256);
    for (int k = 0; k < 256; ++k) {
        // The gain moves from 1 to 0.5 in equal steps over 256 frames: about 0.998 at k = 0, 0.75
        // at k = 127 and exactly 0.5 at k = 255. The second buffer then stays at 0.5.
        float glide = 1 - 0.5f * static_cast<float>(k + 1) / 256;
        ASSERT_NEAR(first[2 * k], glide * tone->samples[2 * k], 1e-6f);
        ASSERT_NEAR(second[2 * k], 0.5f * tone->samples[2 * (256 + k)], 1e-6f);
    }
    // Volumes above 1 are clamped.
    sound.setVolume(7);
    EXPECT_EQ(sound.volume(), 1.0f);
}

TEST_F(SoundTest, OldestVoicesGiveWayPastTheLimits) {
    FakeAudio audio;
    Sound sound(audio, resources_);
    // Six of one sound: four play on.
    for (int i = 0; i < 6; ++i) sound.play("tone0", 0.1f);
    // A voice that gives way fades out first and still counts until then, so the fade has to be
    // played before counting.
    audio.pull(Sound::kFadeFrames);
    EXPECT_EQ(sound.voices(), Sound::kMaxVoicesOfOneSound);
    // Four of each of five sounds: sixteen in all.
    sound.stopAll();
    audio.pull(Sound::kFadeFrames);
    EXPECT_EQ(sound.voices(), 0);
    // Twenty starts, but only four of each sound, so the limit per sound is not exceeded and just
    // the overall limit can drop any.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) sound.play("tone" + std::to_string(i), 0.1f);
    audio.pull(Sound::kFadeFrames);
    EXPECT_EQ(sound.voices(), Sound::kMaxVoices);
}

TEST_F(SoundTest, LoudSumsAreClippedSoftly) {
    FakeAudio audio;
    Sound sound(audio, resources_);
    // Holds the plain, unclipped sum of all voices. Each tone must have at least 4410 frames,
    // because the loop below reads that many from it.
    std::vector<float> sum(2 * 4410, 0.0f);
    for (int i = 0; i < 5; ++i) {
        auto tone = sound.load("tone" + std::to_string(i));
        // Two of each tone make ten voices, which stays under both limits, so none gives way and
        // the sum matches what is mixed.
        for (int j = 0; j < 2; ++j) {
            sound.play("tone" + std::to_string(i));
            for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += tone->samples[k];
        }
    }
    std::vector<float> out = audio.pull(4410);
    EXPECT_GT(maxAbs(sum), 1.2f);
    EXPECT_LE(maxAbs(out), 1.0f);
    // Bent, not cut: a louder sum always comes out louder, and quiet ones pass unchanged.
    std::vector<std::size_t> order(sum.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    // Sorts sample positions by their unclipped sum. Walking them in that order turns "louder in,
    // louder out" into a comparison of neighbours.
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return sum[a] < sum[b]; });
    for (std::size_t k = 1; k < order.size(); ++k) {
        float s = sum[order[k]];
        ASSERT_GE(out[order[k]], out[order[k - 1]]) << s;
        // A strict rise is asked only where the inputs differ by more than 1e-4 and stay below
        // 1.1. Closer or louder sums may round to the same float.
        if (s > sum[order[k - 1]] + 1e-4f && std::abs(s) < 1.1f) {
            ASSERT_GT(out[order[k]], out[order[k - 1]]) << s;
        }
        if (std::abs(s) < 0.5f) {
            // Exact equality works only because the test adds the tones in the order they were
            // started. Float addition in another order could differ in the last bit.
            ASSERT_EQ(out[order[k]], s);
        }
    }
}

TEST_F(SoundTest, RunsSilentWithoutADevice) {
    FakeAudio audio(false);
    Sound sound(audio, resources_);
    EXPECT_TRUE(sound.silent());
    sound.play("tone0");
    sound.setVolume(0.3f);
    sound.stopAll();
    EXPECT_EQ(sound.voices(), 0);
    auto warnings = std::count_if(watch_.lines().begin(), watch_.lines().end(),
                                  [](const std::string& l) { return l.starts_with("warning:"); });
    // The missing device is reported once, not again by each call made on the silent player.
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(watch_.contains("runs silent"));
}

TEST_F(SoundTest, UnknownSoundIsOneError) {
    watch_.expectError("Unknown sound 'nosuch'");
    FakeAudio audio;
    Sound sound(audio, resources_);
    sound.play("nosuch");
    sound.play("nosuch");
    EXPECT_EQ(sound.load("nosuch"), nullptr);
    EXPECT_EQ(sound.voices(), 0);
    auto errors = std::count_if(watch_.lines().begin(), watch_.lines().end(),
                                [](const std::string& l) { return l.starts_with("error:"); });
    // Two plays and a load ask for the same missing name, yet only the first may log it.
    EXPECT_EQ(errors, 1);
    // A name that leads out of the content folder finds nothing either.
    watch_.expectError("Unknown sound '../sounds/tone0'");
    // Read as a plain path, this name leads back to the tone0.xml that the fixture wrote. A null
    // result therefore means that the name was refused, not that the file was missing.
    EXPECT_EQ(sound.load("../sounds/tone0"), nullptr);
}

TEST_F(SoundTest, BrokenDefinitionIsAnErrorWithFileAndLine) {
    // The bad pitch stands on the third line of its text. In the other definition the closing tag
    // that does not match its open layer is also on the third line.
    write("broken", "<sound>\n  <layer>\n    <pitch from=\"A4\" to=\"Z9\"/>\n  </layer>\n</sound>");
    write("unclosed", "<sound>\n  <layer>\n</sound>\n");
    watch_.expectError("sounds/broken.xml:3: ");
    watch_.expectError("sounds/unclosed.xml:3: ");
    FakeAudio audio;
    Sound sound(audio, resources_);
    sound.play("broken");
    sound.play("unclosed");
    EXPECT_EQ(sound.voices(), 0);
    EXPECT_TRUE(
        watch_.contains("error: Sound 'broken' cannot be made: sounds/broken.xml:3: "
                        "<pitch> to=\"Z9\" is not a pitch"));
    EXPECT_TRUE(watch_.contains("sounds/unclosed.xml:3"));
    // Two failed definitions must not keep a good one from loading.
    EXPECT_EQ(sound.load("tone0") != nullptr, true);
}

}  // namespace
