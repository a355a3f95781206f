// Pictures: slicing, fills, gradients, masks, missing sprites and the sprite cache.

#include "engine/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "drawing_rig.h"

namespace drawing_test {
namespace {

using engine::Image;

// The tolerance applies to each colour channel and includes its limit: with 24, an expected 255
// accepts 231. Alpha is not compared.
bool near(Rgba c, int r, int g, int b, int tolerance = 24) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
}

// One pixel to read and the colour expected there. The multiplier divides the border: 10 units at
// 1, 5 units at 2.
struct SliceProbe {
    float multiplier;
    float x, y;  // from the image's bottom left
    int r, g, b;
};

TEST_F(DrawingTest, SlicedCornersKeepTheirSizeWhenStretched) {
    // frame.svg: 40 x 40, borders of 10; red corners, green edges, blue middle.
    const SliceProbe probes[] = {
        {1, 5, 5, 255, 0, 0},    {1, 15, 5, 0, 255, 0},   {1, 155, 95, 255, 0, 0},
        {1, 145, 95, 0, 255, 0}, {1, 155, 85, 0, 255, 0}, {1, 5, 50, 0, 255, 0},
        {1, 80, 50, 0, 0, 255},  {1, 80, 95, 0, 255, 0},  {1, 155, 5, 255, 0, 0},
        {2, 2, 2, 255, 0, 0},    {2, 8, 2, 0, 255, 0},    {2, 2, 8, 0, 255, 0},
        {2, 157, 97, 255, 0, 0}, {2, 80, 50, 0, 0, 255},
    };
    // Stretched to 160 x 100, the corners must stay 10 x 10. Scaled along with the picture they
    // would grow to 40 x 25, and the probe at 15,5 would be red instead of green. With multiplier
    // 2 the corners are 5 x 5, so 2,2 is red and 8,2 already green.
    auto* image = place("frame", {20, 20, 160, 100})->add<Image>();
    image->setSprite("frame");
    image->setType(Image::Type::Sliced);
    for (const auto& p : probes) {
        image->setPixelsPerUnitMultiplier(p.multiplier);
        Rgba c = at(draw(), 20 + p.x, 20 + p.y);
        EXPECT_TRUE(near(c, p.r, p.g, p.b)) << "multiplier " << p.multiplier << " at " << p.x << ","
                                            << p.y << ": " << c.r << " " << c.g << " " << c.b;
    }
}

// The probe runs from 0,0 at the bottom left to 1,1 at the top right. The origin is the edge the
// fill starts from, and clockwise matters only to the radial rows.
struct FillCase {
    Image::FillMethod method;
    Image::FillOrigin origin;
    bool clockwise;
    float amount;
    float fx, fy;  // probe as a fraction of the square
    bool filled;
};

TEST_F(DrawingTest, FillsCoverTheirAmountFromTheirOrigin) {
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    // Radial rows compare the probe's angle around the centre with amount * 360. An eighth from
    // the top is 45 degrees: the probe at 0.6,0.95 lies about 13 degrees past the top and is in,
    // the one at 0.95,0.6 about 77 degrees and is out. Anticlockwise from the left runs downwards:
    // a tenth is 36 degrees, so 0.1,0.4 at 14 degrees is in, while 0.1,0.6 lies above the start
    // and is out.
    const FillCase cases[] = {
        {M::Radial360, O::Top, true, 0.25f, 0.75f, 0.8f, true},
        {M::Radial360, O::Top, true, 0.25f, 0.25f, 0.8f, false},
        {M::Radial360, O::Top, true, 0.25f, 0.75f, 0.2f, false},
        // An eighth reaches exactly the corner: steep angles in, shallow ones out.
        {M::Radial360, O::Top, true, 0.125f, 0.6f, 0.95f, true},
        {M::Radial360, O::Top, true, 0.125f, 0.95f, 0.6f, false},
        {M::Radial360, O::Top, true, 0.5f, 0.75f, 0.2f, true},
        {M::Radial360, O::Top, true, 0.5f, 0.25f, 0.2f, false},
        {M::Radial360, O::Bottom, false, 0.25f, 0.75f, 0.2f, true},
        {M::Radial360, O::Bottom, false, 0.25f, 0.25f, 0.2f, false},
        {M::Radial360, O::Bottom, false, 0.25f, 0.75f, 0.8f, false},
        {M::Radial360, O::Right, true, 0.75f, 0.25f, 0.8f, true},
        {M::Radial360, O::Right, true, 0.75f, 0.75f, 0.8f, false},
        {M::Radial360, O::Left, false, 0.1f, 0.1f, 0.4f, true},
        {M::Radial360, O::Left, false, 0.1f, 0.1f, 0.6f, false},
        {M::Radial360, O::Left, false, 0.1f, 0.3f, 0.1f, false},
        {M::Radial360, O::Top, true, 0.f, 0.75f, 0.8f, false},
        {M::Radial360, O::Top, true, 0.999f, 0.45f, 0.9f, true},
        {M::Radial360, O::Top, true, 1.f, 0.45f, 0.9f, true},
        {M::Horizontal, O::Left, true, 0.3f, 0.25f, 0.5f, true},
        {M::Horizontal, O::Left, true, 0.3f, 0.35f, 0.5f, false},
        {M::Horizontal, O::Right, true, 0.3f, 0.75f, 0.5f, true},
        {M::Horizontal, O::Right, true, 0.3f, 0.65f, 0.5f, false},
        {M::Vertical, O::Bottom, true, 0.6f, 0.5f, 0.55f, true},
        {M::Vertical, O::Bottom, true, 0.6f, 0.5f, 0.65f, false},
        {M::Vertical, O::Top, true, 0.6f, 0.5f, 0.45f, true},
        {M::Vertical, O::Top, true, 0.6f, 0.5f, 0.35f, false},
    };
    auto* image = place("timer", {50, 50, 100, 100})->add<Image>();
    image->setType(Image::Type::Filled);
    // One image goes through all the rows, so each row sets all four fill values and takes nothing
    // over from the row before.
    for (const auto& c : cases) {
        image->setFillMethod(c.method);
        image->setFillOrigin(c.origin);
        image->setFillClockwise(c.clockwise);
        image->setFillAmount(c.amount);
        // Red decides between fill and ground, with the threshold halfway so that blending at an
        // edge does not matter much.
        Rgba p = at(draw(), 50 + 100 * c.fx, 50 + 100 * c.fy);
        EXPECT_EQ(p.r > 128, c.filled) << "origin " << static_cast<int>(c.origin) << " amount "
                                       << c.amount << " at " << c.fx << "," << c.fy;
    }
}

TEST_F(DrawingTest, GradientReachesItsColoursAtTheCorners) {
    const engine::Color from{1, 0, 0, 1}, to{0, 0, 1, 1};
    auto* image = place("bar", {50, 50, 100, 100})->add<Image>();
    image->setColor({1, 1, 0.5f, 1});  // multiplies in: blue halves
    struct Corner {
        float x, y;
    };
    // The square covers 50 to 150, so these points lie just inside it. The gradient is a percent
    // or two short of its end colours there, which the tolerance of 12 allows.
    const Corner bl{51, 51}, br{148, 51}, tl{51, 148}, tr{148, 148};
    image->setGradient(Image::Gradient::Horizontal, from, to);
    auto p = draw();
    for (Corner c : {bl, tl}) EXPECT_TRUE(near(at(p, c.x, c.y), 255, 0, 0, 12));
    for (Corner c : {br, tr}) EXPECT_TRUE(near(at(p, c.x, c.y), 0, 0, 128, 12));
    // Halfway, red is 0.5 * 255 = 128. Blue is 0.5 from the gradient times 0.5 from the image's
    // colour, 64.
    EXPECT_TRUE(near(at(p, 100, 100), 128, 0, 64, 12));
    image->setGradient(Image::Gradient::Vertical, from, to);
    p = draw();
    for (Corner c : {bl, br}) EXPECT_TRUE(near(at(p, c.x, c.y), 255, 0, 0, 12));
    for (Corner c : {tl, tr}) EXPECT_TRUE(near(at(p, c.x, c.y), 0, 0, 128, 12));
}

TEST_F(DrawingTest, CircleMaskClipsTheCornersButNotTheHits) {
    auto* node = place("avatar", {50, 50, 100, 100});
    auto* image = node->add<Image>();
    image->setCircleMask(true);
    auto p = draw();
    // The circle has radius 50 around 100,100. The points at 52 are 48 from the centre and drawn;
    // 53,53 is about 66 away and 146,146 about 65, so both show the ground.
    EXPECT_GT(at(p, 100, 100).r, 200);
    EXPECT_GT(at(p, 100, 52).r, 200);
    EXPECT_GT(at(p, 52, 100).r, 200);
    EXPECT_LT(at(p, 53, 53).r, 20);
    EXPECT_LT(at(p, 146, 146).r, 20);
    // Hits take the whole rectangle (pivot at the bottom left).
    EXPECT_TRUE(image->hit({2, 2}));
    // The point 2,2 above lies outside the circle but still hits. Only leaving the 100 unit
    // rectangle, here by one unit, misses.
    EXPECT_FALSE(image->hit({101, 50}));
}

TEST_F(DrawingTest, SimpleSpriteCanKeepItsAspect) {
    const engine::SpriteInfo* info = sprites.info("wide");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size, (engine::Vec2{30, 15}));  // from the viewBox
    auto* image = place("wide", {50, 50, 100, 100})->add<Image>();
    image->setSprite("wide");
    // Without the aspect kept, the 2:1 picture is stretched over the whole square and reaches down
    // to y 55.
    auto p = draw();
    EXPECT_GT(at(p, 100, 55).r, 200);
    // Now it fits the width: 100 x 50, centred, from y 75 to 125. The point at y 55 falls on the
    // ground, while 52,100 near the left edge is still covered.
    image->setPreserveAspect(true);
    p = draw();
    EXPECT_LT(at(p, 100, 55).r, 20);
    EXPECT_GT(at(p, 100, 100).r, 200);
    EXPECT_GT(at(p, 52, 100).r, 200);
}

TEST_F(DrawingTest, MissingSpriteIsOneErrorAndDrawsNothing) {
    log.expectError("'no-such-sprite'");
    auto* image = place("missing", {50, 50, 100, 100})->add<Image>();
    image->setSprite("no-such-sprite");
    // Drawn twice, since a lookup that fails must be reported once and not on every frame.
    draw();
    auto p = draw();
    EXPECT_LT(at(p, 100, 100).r, 20);
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.find("no-such-sprite") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST_F(DrawingTest, NamesOutsideTheContentFolderFindNothing) {
    log.expectError("not found");
    // The plain name has to be found first, otherwise the null results below would say nothing
    // about the paths.
    ASSERT_NE(sprites.info("frame"), nullptr);
    // A name may not climb out of its folder, even where the path would lead back to an existing
    // picture.
    for (const char* name : {"../sprites/frame", "../../fixtures/sprites/frame", "/sprites/frame",
                             "sprites/../../drawing_rig"}) {
        EXPECT_EQ(sprites.info(name), nullptr) << name;
        EXPECT_EQ(sprites.texture(name, 10, 10), nullptr) << name;
    }
}

TEST_F(DrawingTest, RasterisationsAreReusedAcrossSmallScaleChanges) {
    auto* node = place("frame", {50, 50, 40, 40});
    node->add<Image>()->setSprite("frame");
    draw();
    draw();
    EXPECT_EQ(codec.rasterizations, 1);
    // Each pair is a scale and the total of rasterisations after drawing at it. The 40 unit
    // picture needs a second one at 1.02, which then serves up to 1.08 (43.2 pixels). Scale 2
    // makes the third. Going back to 1.02 and 1 adds none, because the earlier ones are still
    // held.
    const std::pair<float, int> steps[] = {{1.02f, 2}, {1.05f, 2}, {1.08f, 2},
                                           {2.f, 3},   {1.02f, 3}, {1.f, 3}};
    for (auto [scale, expected] : steps) {
        node->rect().setScale({scale, scale});
        draw();
        EXPECT_EQ(codec.rasterizations, expected) << "scale " << scale;
    }
    // A tight bound keeps only the newest rasterisation.
    sprites.setCapacity(1);
    // Size 40 is still there from the last draw. Size 80 is the fourth rasterisation and pushes it
    // out, so asking for 40 again makes the fifth.
    EXPECT_NE(sprites.texture("frame", 40, 40), nullptr);
    EXPECT_NE(sprites.texture("frame", 80, 80), nullptr);
    EXPECT_NE(sprites.texture("frame", 40, 40), nullptr);
    EXPECT_EQ(codec.rasterizations, 5);
}

// The codec writes PNG only to a file, so the bytes take a detour through the temporary folder,
// and the file is removed after reading.
std::string pngBytes(engine::ImageCodec& codec, const engine::Pixels& pixels) {
    auto file = std::filesystem::temp_directory_path() /
                ("drawing-test-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    EXPECT_TRUE(codec.encodePng(pixels, file.string()));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    std::filesystem::remove(file);
    return out.str();
}

TEST_F(DrawingTest, TexturesFromBytesRejectWhatTheyCannotShow) {
    engine::Pixels red{8, 4, {}};
    for (int i = 0; i < 32; ++i) red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
    std::string png = pngBytes(codec, red);
    auto texture = sprites.fromBytes(png);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 4);
    auto* image = place("avatar", {50, 50, 100, 100})->add<Image>();
    image->setTexture(texture);
    EXPECT_TRUE(near(at(draw(), 100, 100), 255, 0, 0, 4));

    std::string huge = png;
    // PNG keeps its width as four bytes, highest first, from offset 16. The 8 in byte 19 stays, so
    // changing byte 18 alone gives the new width.
    huge[18] = 0x13;  // a width of 0x1308 = 4872: over the limit
    // The length is given because the bytes contain a zero, where a plain C string would end.
    std::string jpeg("\xFF\xD8\xFF\xC0\x00\x11\x08\x27\x10\x27\x10\x03", 12);  // 10000 x 10000
    std::string empty;
    std::string noise = "not a picture at all, just some text";
    // The picture above has already been decoded, so the count is taken here and must not move
    // while the four are refused.
    int decodes = codec.decodes;
    for (const std::string* bytes : {&huge, &jpeg, &empty, &noise})
        EXPECT_EQ(sprites.fromBytes(*bytes), nullptr);
    EXPECT_EQ(codec.decodes, decodes) << "absurd pictures are rejected before decoding";
    // The first 40 bytes still hold the complete header with its size of 8 x 4, so the size gives
    // no reason to refuse; the picture data is cut off. It comes after the count check because
    // this one may reach the decoder.
    EXPECT_EQ(sprites.fromBytes(png.substr(0, 40)), nullptr);

    // 8 x 4 pixels of four bytes need 128 bytes, and this has 127.
    engine::Pixels short_{8, 4, std::vector<std::uint8_t>(8 * 4 * 4 - 1)};
    EXPECT_EQ(sprites.fromPixels(short_), nullptr);
    // The 20000 bytes match 5000 x 1 pixels, so only the width can be the reason for refusing.
    EXPECT_EQ(sprites.fromPixels({5000, 1, std::vector<std::uint8_t>(5000 * 4)}), nullptr);
}

TEST_F(DrawingTest, SettingAPictureValueToItselfMarksNothing) {
    auto* image = place("same", {50, 50, 100, 100})->add<Image>();
    image->setSprite("frame");
    image->setFillAmount(0.5f);
    image->setGradient(Image::Gradient::Vertical, {1, 0, 0, 1}, {0, 0, 1, 1});
    world.clearDirty();
    image->setSprite("frame");
    image->setFillAmount(0.5f);
    image->setGradient(Image::Gradient::Vertical, {1, 0, 0, 1}, {0, 0, 1, 1});
    // No type was set before, so this also holds Simple to be the type an image begins with.
    image->setType(Image::Type::Simple);
    EXPECT_FALSE(world.dirty());
    // A real change must still mark the world, or the check above would pass with setters that
    // never mark anything.
    image->setFillAmount(0.25f);
    EXPECT_TRUE(world.dirty());
}

}  // namespace
}  // namespace drawing_test
