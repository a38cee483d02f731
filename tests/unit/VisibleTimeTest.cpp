#include <gtest/gtest.h>

#include "platform/web/VisibleTime.h"

namespace {

// The web edition's clock stands still while the page is hidden and goes on from where it stood.
TEST(VisibleTimeTest, HiddenSpellsAreLeftOut)
{
    VisibleTimeStruct Time;
    EXPECT_DOUBLE_EQ(VisibleMilliseconds(Time, 1000.0), 1000.0);
    PageHidden(Time, 1000.0);
    EXPECT_DOUBLE_EQ(VisibleMilliseconds(Time, 1000.5), 1000.0);
    EXPECT_DOUBLE_EQ(VisibleMilliseconds(Time, 6000.0), 1000.0);
    // Told twice, the page was still hidden from the first time.
    PageHidden(Time, 3000.0);
    PageShown(Time, 6000.0);
    EXPECT_DOUBLE_EQ(VisibleMilliseconds(Time, 6004.0), 1004.0);
    PageShown(Time, 7000.0);
    PageHidden(Time, 8000.0);
    PageShown(Time, 8500.0);
    EXPECT_DOUBLE_EQ(VisibleMilliseconds(Time, 9000.0), 3500.0);
}

}  // namespace
