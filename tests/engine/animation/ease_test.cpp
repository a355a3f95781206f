/*
 * Checks the easing curves at their ends, at known points in between and where they overshoot, and
 * checks that their names can be read from text. The first test walks the enum by number from zero
 * up to InOutBounce, so a curve added after that one would not be covered until the loop's bound
 * is moved. The other two work from tables of cases, where a new value or spelling takes one more
 * entry.
 */
#include "engine/ease.h"

#include <gtest/gtest.h>

#include <string>

#include "support/log_watch.h"

namespace {

using engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    testing_support::LogWatch log;
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto curve = static_cast<Ease>(i);
        SCOPED_TRACE(engine::toString(curve));
        EXPECT_EQ(engine::ease(curve, 0), 0);
        EXPECT_EQ(engine::ease(curve, 1), 1);
        // Input outside 0 to 1 gives the end values, so a caller may pass a time that has run past
        // the end.
        EXPECT_EQ(engine::ease(curve, -0.5f), 0);  // clamped
        EXPECT_EQ(engine::ease(curve, 2), 1);
        // Every in-out curve passes through its middle.
        if (std::string(engine::toString(curve)).starts_with("InOut")) {
            EXPECT_NEAR(engine::ease(curve, 0.5f), 0.5f, 1e-5);
        }
        // The name reads back as the curve.
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(engine::parseEase(engine::toString(curve), parsed));
        EXPECT_EQ(parsed, curve);
    }
}

TEST(Ease, ValuesInBetween) {
    testing_support::LogWatch log;
    struct Case {
        Ease curve;
        float t;
        float expected;
    };
    // Each value follows from the curve's formula. InOutQuint at 0.75 is 1 - 0.5^5 / 2 = 0.984375,
    // and InBounce at 0.5 mirrors OutBounce: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuint, 0.5f, 0.03125f},   {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::OutSine, 1.0f / 3, 0.5f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::toString(c.curve));
        EXPECT_NEAR(engine::ease(c.curve, c.t), c.expected, 1e-5);
    }
    // Back overshoots past the end before settling; elastic swings past it too.
    float most = 0;
    // Samples the curve in steps of 0.01 and keeps the highest value, so the test does not depend
    // on where the peak lies.
    for (float t = 0; t <= 1; t += 0.01f) most = std::max(most, engine::ease(Ease::OutBack, t));
    EXPECT_GT(most, 1.05f);
    EXPECT_LT(engine::ease(Ease::InBack, 0.2f), 0);
    EXPECT_GT(engine::ease(Ease::OutElastic, 0.1f), 1);
}

TEST(Ease, ParsesTheNamesContentUses) {
    testing_support::LogWatch log;
    struct Case {
        const char* name;
        Ease expected;
    };
    // Case, separators, word order and a leading "ease" make no difference, and long forms such as
    // "quintic" and "circular" are known.
    const Case cases[] = {
        {"OutQuad", Ease::OutQuad},       {"out-quad", Ease::OutQuad},
        {"InOutQuint", Ease::InOutQuint}, {"quintic in-out", Ease::InOutQuint},
        {"out_back", Ease::OutBack},      {"Linear", Ease::Linear},
        {"easeInSine", Ease::InSine},     {"bounce out", Ease::OutBounce},
        {"IN-OUT-EXPO", Ease::InOutExpo}, {"circular in", Ease::InCirc},
    };
    for (const auto& c : cases) {
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(engine::parseEase(c.name, parsed)) << c.name;
        EXPECT_EQ(parsed, c.expected) << c.name;
    }
    Ease untouched = Ease::OutCubic;
    // A curve without a direction is refused, and so is a direction without a known curve.
    for (const char* bad : {"", "quad", "outward", "in-out-wobble", "sideways quad"})
        EXPECT_FALSE(engine::parseEase(bad, untouched)) << bad;
    // A failed parse leaves the output as it was, so a caller can put its default there first.
    EXPECT_EQ(untouched, Ease::OutCubic);
}

}  // namespace
