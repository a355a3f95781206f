#pragma once
// The sound device through SDL's audio: the default output, float stereo, at the rate that
// start() asks for (SDL converts when the device wants another). Without a device start()
// returns false and the game runs silent. The fill callback runs on SDL's audio thread from
// start() until stop() (or destruction) returns.

#include <cstdint>

#include "engine/backend.h"

namespace engine::sdl {

class SdlAudio final : public AudioOut {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool start(int sampleRate, Fill fill, void* user) override;
    void stop() override;
    void lock() override;
    void unlock() override;

private:
    static void callback(void* self, std::uint8_t* stream, int bytes);
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
    Fill fill_ = nullptr;
    void* user_ = nullptr;
};

}  // namespace engine::sdl
