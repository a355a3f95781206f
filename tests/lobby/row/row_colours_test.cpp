// The status colours of the restyled editions stand out from the grounds their rows are drawn
// on: the phone lobby's row, the tablet lobby's strip and the match screen's games strip.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/config.h"
#include "lobby/game_item_look.h"

namespace {

using lobby::GameItemColors;

double channel(float c) {
    return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const engine::Color& c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(const engine::Color& a, const engine::Color& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color hex(unsigned rgb) {
    return core::rgba(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb), 255);
}

TEST(GameItemColors, RestyledStatusesReadOnTheirEditionsRows) {
    struct Edition {
        core::ReskinVersion version;
        const char* name;
        engine::Color grounds[3];
    };
    const Edition editions[] = {
        // The felt of the phone rows, the tablet lobby's strip, the games list's ground.
        {core::ReskinVersion::Green,
         "green",
         {hex(0x00563f), hex(0x003734), core::Config::GamesListColor}},
        // The leather row, and the strip's dark leather over the lobby's ground.
        {core::ReskinVersion::Quillmoor,
         "quillmoor",
         {hex(0x2e1b10), hex(0x2b1a10), hex(0x3a2415)}},
    };
    for (const Edition& e : editions) {
        const GameItemColors c = GameItemColors::forEdition(e.version);
        const std::pair<const char*, engine::Color> statuses[] = {
            {"blue", c.blueColor},           {"red", c.redColor},
            {"green", c.greenColor},         {"white", c.whiteColor},
            {"darkGreen", c.darkGreenColor}, {"yellow", c.yellowColor},
        };
        for (const engine::Color& ground : e.grounds)
            for (const auto& [name, colour] : statuses)
                EXPECT_GE(contrast(colour, ground), 4.5) << e.name << " " << name;
    }
}

}  // namespace
