// The SDL sound device: it opens SDL's dummy driver, and a driver that does not exist leaves
// the game silent without an error.

#include "engine/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/resources.h"
#include "engine/sound.h"
#include "support/log_watch.h"

namespace {

// Sets the audio driver for one test and puts the old one back after it.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_) {
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> old_;
};

void fillNothing(void*, float* samples, int frames) {
    for (int i = 0; i < 2 * frames; ++i) samples[i] = 0;
}

TEST(SdlAudio, StartsAndStopsOnTheDummyDriver) {
    testing_support::LogWatch watch;
    AudioDriver driver("dummy");
    engine::sdl::SdlAudio audio;
    ASSERT_TRUE(audio.start(44100, &fillNothing, nullptr));
    audio.lock();
    audio.unlock();
    audio.stop();
    audio.stop();
    // It opens again after a stop, and the destructor closes it.
    EXPECT_TRUE(audio.start(48000, &fillNothing, nullptr));
}

TEST(SdlAudio, WithoutADeviceTheGameRunsSilent) {
    testing_support::LogWatch watch;
    AudioDriver driver("no-such-driver");
    engine::sdl::SdlAudio audio;
    engine::Resources content(VANTOR_TEST_CONTENT_DIR);
    engine::Sound sound(audio, content);
    EXPECT_TRUE(sound.silent());
    audio.lock();  // harmless without a device
    audio.unlock();
    sound.play("click");
    EXPECT_EQ(sound.voices(), 0);
    EXPECT_TRUE(watch.contains("warning: No sound device"));
}

}  // namespace
