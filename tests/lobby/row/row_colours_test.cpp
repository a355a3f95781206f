// The status colours of the restyled editions stand out from the grounds their rows are drawn
// on: the phone lobby's row, the tablet lobby's strip and the match screen's games strip.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/config.h"
#include "lobby/game_item_look.h"
#include "support/contrast.h"

namespace {

using lobby::GameItemColors;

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
                EXPECT_GE(testing_support::contrastRatio(colour, ground), 4.5)
                    << e.name << " " << name;
    }
}

}  // namespace
