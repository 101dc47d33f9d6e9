/*
 * Tests Colour::fromHsv, whose hue is a fraction of a full turn and whose saturation and value run
 * from 0 to 1. The primaries fall on thirds, and a hue of 1 wraps back to red. Zero saturation
 * gives white, zero value gives black, a NaN hue reads as red, and a saturation above 1 acts as 1.
 */
#include "platform/GraphicsContext.h"

#include <gtest/gtest.h>

#include <limits>

using platform::Colour;

TEST(GraphicsContextColour, HsvPrimariesAndTheRampEnds)
{
    struct Case {
        double h;
        Colour expected;
    };
    const Case cases[] = {
        {0.0, {255, 0, 0}},       {1.0 / 3.0, {0, 255, 0}},
        {2.0 / 3.0, {0, 0, 255}}, {5.0 / 6.0, {255, 0, 255}}, // 300 degrees: bottom of the stress ramp
        {0.5, {0, 255, 255}},     {1.0, {255, 0, 0}}, // a full turn is red again
    };
    for (const auto& c : cases)
        EXPECT_EQ(Colour::fromHsv(c.h, 1, 1), c.expected) << "h = " << c.h;
}

TEST(GraphicsContextColour, SaturationAndValueAndNonFiniteInput)
{
    EXPECT_EQ(Colour::fromHsv(0.3, 0, 1), (Colour{255, 255, 255}));
    EXPECT_EQ(Colour::fromHsv(0.3, 1, 0), (Colour{0, 0, 0}));
    EXPECT_EQ(Colour::fromHsv(std::numeric_limits<double>::quiet_NaN(), 1, 1), (Colour{255, 0, 0}));
    EXPECT_EQ(Colour::fromHsv(0.0, 7, 1), (Colour{255, 0, 0}));
}
