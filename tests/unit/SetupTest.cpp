// What the program tells its page of its settings: each once at the start, then what a key
// changed, the key's own setting even at its limit, and the setup's address when it changed; a
// key during a camera pan once the pan is over, when the trail has its own values back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Setup.h"
#include "state/State.h"
#include "support/Fakes.h"
#include "ui/Keyboard.h"
#include "ui/Settings.h"

namespace {

using Notices = std::vector<std::string>;

// Presses Key as the program's keyboard callback does, and answers what it told.
Notices Press(unsigned char Key)
{
    FakeNotices.clear();
    Keyboard(Key, 0, 0);
    TellSetupChanges(Key);
    return FakeNotices;
}

TEST(SetupTest, EverySettingOnceAtTheStartThenWhatEachKeyChanged)
{
    ResetAll();
    RememberStartValues();
    FakeNotices.clear();
    TellEverySetting();
    const std::size_t Settings = Settings::Tuning().size() + Settings::Switches().size();
    ASSERT_EQ(FakeNotices.size(), Settings + 2);  // and the speed, and the setup
    EXPECT_EQ(FakeNotices.front(), "setting frames-per-second 60");
    EXPECT_EQ(FakeNotices[Settings], "setting speed 1");
    EXPECT_EQ(FakeNotices.back(), "setup ");

    EXPECT_EQ(Press('K'), (Notices{"setting stiffness 251", "setup stiffness=251"}));
    EXPECT_EQ(Press('m'), (Notices{"setting mass 0.9", "setup stiffness=251&mass=0.9"}));
    EXPECT_EQ(Press('t'),
              (Notices{"setting textures 0", "setup stiffness=251&mass=0.9&textures=0"}));
    EXPECT_EQ(Press('x'), Notices{});

    // At its limit the key changes nothing, and is still heard; the setup stays as it was.
    BlurTimeFrames = BlurHopperCount - 1;
    TellSetupChanges();
    EXPECT_EQ(Press('U'), Notices{"setting blur-time-frames 39"});
}

TEST(SetupTest, AKeyDuringAPanIsToldOnceThePanIsOver)
{
    ResetAll();
    RememberStartValues();
    TellEverySetting();
    Panning = 1;
    EXPECT_EQ(Press('B'), Notices{});
    FakeNotices.clear();
    TellDeferredSetup();
    EXPECT_EQ(FakeNotices, Notices{});
    Panning = 0;
    TellDeferredSetup();
    EXPECT_EQ(FakeNotices, (Notices{"setting damping 10.1", "setup damping=10.1"}));
    FakeNotices.clear();
    TellDeferredSetup();
    EXPECT_EQ(FakeNotices, Notices{});
}

}  // namespace
