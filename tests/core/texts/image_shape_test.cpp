// Shaping of downloaded pictures: kept, scaled and cut, masked, sharpened.

#include <gtest/gtest.h>

#include <functional>

#include "core/image_manager_shape.h"
#include "support/log_watch.h"

namespace {

namespace S = core::image_shaping;

struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

engine::Pixels picture(int w, int h, const std::function<Rgba(int x, int y)>& colour) {
    engine::Pixels p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = colour(x, y);
            std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            px[0] = static_cast<std::uint8_t>(c.r);
            px[1] = static_cast<std::uint8_t>(c.g);
            px[2] = static_cast<std::uint8_t>(c.b);
            px[3] = static_cast<std::uint8_t>(c.a);
        }
    return p;
}

Rgba at(const engine::Pixels& p, int x, int y) {
    const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {px[0], px[1], px[2], px[3]};
}

Rgba checker(int x, int y) {
    return (x + y) % 2 ? Rgba{200, 200, 200, 255} : Rgba{40, 40, 40, 255};
}

TEST(ImageShaping, APictureOfTheAskedSizeIsKeptAndAnyOtherDoubledAndSharpened) {
    testing_support::LogWatch watch;
    engine::Pixels source = picture(128, 128, checker);
    engine::Pixels kept = S::shapePicture(source, 128, false);
    EXPECT_EQ(kept.width, 128);
    EXPECT_EQ(kept.rgba, source.rgba);

    engine::Pixels doubled = S::shapePicture(source, 64, false);
    ASSERT_EQ(doubled.width, 128);
    ASSERT_EQ(doubled.height, 128);
    EXPECT_NE(doubled.rgba, source.rgba);  // sharpened: the contrast grows
    EXPECT_EQ(at(doubled, 10, 10), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(at(doubled, 10, 11), (Rgba{255, 255, 255, 255}));

    engine::Pixels flat = S::shapePicture(picture(80, 80,
                                                  [](int, int) {
                                                      return Rgba{9, 99, 199, 255};
                                                  }),
                                          64, false);
    EXPECT_EQ(at(flat, 0, 0), (Rgba{9, 99, 199, 255}));  // no edge, nothing to sharpen
    EXPECT_EQ(at(flat, 127, 64), (Rgba{9, 99, 199, 255}));
}

TEST(ImageShaping, WidePicturesKeepTheirMiddleAndTallOnesTheirTop) {
    testing_support::LogWatch watch;
    // 300 by 200 in three bands: red, green, blue. At size 50 it is scaled to 150 by 100 and the
    // middle 100 columns are kept: a quarter of red, half green, a quarter of blue.
    engine::Pixels wide = picture(300, 200, [](int x, int) {
        return x < 100   ? Rgba{255, 0, 0, 255}
               : x < 200 ? Rgba{0, 255, 0, 255}
                         : Rgba{0, 0, 255, 255};
    });
    engine::Pixels square = S::scaleAndCut(wide, 100);
    ASSERT_EQ(square.width, 100);
    ASSERT_EQ(square.height, 100);
    EXPECT_EQ(at(square, 5, 50), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(square, 50, 50), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(square, 95, 50), (Rgba{0, 0, 255, 255}));

    // 200 by 300, green above and red in the lowest third: scaled to 100 by 150, the top 100
    // rows are kept, all green.
    engine::Pixels tall = picture(200, 300, [](int, int y) {
        return y < 200 ? Rgba{0, 255, 0, 255} : Rgba{255, 0, 0, 255};
    });
    engine::Pixels top = S::scaleAndCut(tall, 100);
    ASSERT_EQ(top.width, 100);
    EXPECT_EQ(at(top, 50, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(top, 50, 99), (Rgba{0, 255, 0, 255}));

    // A long thin strip costs no more than its square.
    engine::Pixels strip = S::shapePicture(picture(4000, 3, checker), 90, false);
    EXPECT_EQ(strip.width, 180);
    EXPECT_EQ(strip.height, 180);
}

TEST(ImageShaping, TheMaskFadesTheEdgeOfTheCircle) {
    testing_support::LogWatch watch;
    engine::Pixels source = picture(100, 100, [](int, int) { return Rgba{10, 20, 30, 255}; });
    for (int size : {100, 50}) {
        engine::Pixels masked = S::shapePicture(source, size, true);
        int t = masked.width;  // 100 either way
        ASSERT_EQ(t, 100);
        for (auto [x, y] : {std::pair{0, 0}, {t - 1, 0}, {0, t - 1}, {t - 1, t - 1}})
            EXPECT_EQ(at(masked, x, y).a, 0) << size;
        EXPECT_EQ(at(masked, 50, 50).a, 255);
        // The centre is (50, 50) counted from the bottom left, so the middle row is row 49 from
        // the top. Up to r - 2 = 48 away a pixel stays opaque, at 49 it is half, at 50 gone.
        EXPECT_EQ(at(masked, 50, 97).a, 255) << size;
        EXPECT_EQ(at(masked, 50, 98).a, 128) << size;
        EXPECT_EQ(at(masked, 2, 49).a, 255);
        EXPECT_EQ(at(masked, 1, 49).a, 128);
        EXPECT_EQ(at(masked, 0, 49).a, 0);
        EXPECT_EQ(at(masked, 1, 49).r, 10);  // the colour stays
    }
}

}  // namespace
