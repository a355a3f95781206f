/*
 * Opens SDL's default output and has its audio thread call the given fill function for samples.
 * stop() serves as restart, clean-up after a failed start and destruction, so it copes with a
 * partly started state. It closes the device before clearing the fields that the callback reads.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine::sdl {

SdlAudio::~SdlAudio() {
    stop();
}

bool SdlAudio::start(int sampleRate, Fill fill, void* user) {
    stop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("Audio is not available: {}", SDL_GetError());
        return false;
    }
    subsystem_ = true;
    fill_ = fill;
    user_ = user;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 12 ms: a tap is heard with the touch
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        logInfo("No audio device could be opened: {}", SDL_GetError());
        stop();
        return false;
    }
    // SDL opens devices paused; the callback starts with this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::stop() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for the callback to return
        device_ = 0;
    }
    // SDL counts initialisations, so only one that succeeded here is given back.
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    fill_ = nullptr;
    user_ = nullptr;
}

void SdlAudio::lock() {
    // Keeps the callback from running until unlock().
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudio::unlock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudio::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    // A frame is two floats, so 4096 bytes make 512 frames.
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    if (audio->fill_ != nullptr) {
        audio->fill_(audio->user_, samples, frames);
    } else {
        SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
    }
}

}  // namespace engine::sdl
