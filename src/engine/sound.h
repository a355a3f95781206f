#pragma once
// The game's sound effects and their mixer.
//
// A sound is synthesised from sounds/NAME.xml in the content folder on its first use and kept for
// the run; an unknown or broken one is an error in the log (once) and plays nothing. play()
// starts a voice; the device's audio thread sums the voices, scaled by the master volume, and
// softly clips the sum. A few voices of one sound may overlap and only so many play at once:
// past either limit the oldest gives way, fading out in a few milliseconds, as stopAll() and
// muting fade every voice.
//
// Sound starts the device in its constructor and stops it in its destructor, so the audio
// thread never outlives it. Without a device the game runs silent: a warning says so once and
// play() does nothing. Every method is for the main thread.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/synth.h"

namespace engine {

class AudioOut;
class Resources;

class Sound {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kMaxVoices = 16;
    static constexpr int kMaxVoicesOfOneSound = 4;
    // Frames over which a stopped voice fades out.
    static constexpr int kFadeFrames = kSampleRate / 200;

    Sound(AudioOut& out, Resources& resources);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Plays a sound at `volume` (0 to 1) of the master volume.
    void play(std::string_view name, float volume = 1);
    // While muted nothing plays; muting fades out what is playing.
    void setMuted(bool muted);
    bool muted() const { return muted_; }
    // The master volume, 0 to 1; a change glides over one buffer rather than click.
    void setVolume(float volume);
    float volume() const { return volume_; }
    // No sound device: nothing is ever heard.
    bool silent() const { return silent_; }
    void stopAll();

    // The rendered sound, made on first use; null when it is unknown or broken.
    std::shared_ptr<const Pcm> load(std::string_view name);
    // Voices still sounding (fading ones included).
    int voices() const;

private:
    struct Voice {
        std::shared_ptr<const Pcm> pcm;
        std::size_t frame = 0;
        float gain = 1;
        int fade = -1;  // frames left of the fade-out; -1 while playing on
    };
    static void fill(void* user, float* samples, int frames);
    void mix(float* samples, int frames);
    // Starts the fade of the oldest playing voice of `pcm` (any, when null) past `limit` of them.
    void makeRoom(const Pcm* pcm, int limit);

    AudioOut& out_;
    Resources& resources_;
    std::map<std::string, std::shared_ptr<const Pcm>, std::less<>> cache_;
    bool silent_ = false;
    bool muted_ = false;
    float volume_ = 1;
    // Shared with the audio thread, under out_.lock().
    std::vector<Voice> voices_;
    float target_ = 1;
    float applied_ = 1;
};

}  // namespace engine
