// The kit's screen registry, keyed by the opening's type: an opening nobody registered makes nothing
// and says so, and what the kit opens through it opens nothing; a registered maker makes its screen
// from the opening given, and another opening type never reaches it.
#include "screens/common/kit/KitTest.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/Logout.h"
#include "screens/common/ScreenFactory.h"

#include "platform/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScreenRegistry : public CKitTest
{
protected:
    ScreenRegistry()
    {
        platform::SetDebugOutputHook([this](std::u16string_view text) { m_debugOutput += text; });
    }
    ~ScreenRegistry() override { platform::SetDebugOutputHook({}); }

    std::u16string m_debugOutput;
};

TEST_F(ScreenRegistry, AnOpeningNobodyRegisteredMakesNothingAndSaysSo)
{
    EXPECT_EQ(NewScreen(SHomeOpening{}), nullptr);
    EXPECT_EQ(NewScreen(SStartOpening{.autoLogin = 1, .commandLine = u"~line"}), nullptr);
    EXPECT_EQ(m_debugOutput, u"SHomeOpening: no screen factory installed\n"
                             u"SStartOpening: no screen factory installed\n");
    EXPECT_TRUE(m_made.empty());
}

TEST_F(ScreenRegistry, ARegisteredMakerMakesItsScreenFromTheOpeningGivenAndNoOther)
{
    RegisterStandIns();
    CPage* start = NewScreen(SStartOpening{.autoLogin = 1, .commandLine = u"~line"});
    ASSERT_NE(start, nullptr);
    delete start;
    CPage* about = NewScreen(SAboutOpening{.appId = u"W61MO10"});
    ASSERT_NE(about, nullptr);
    delete about;
    ASSERT_EQ(m_made.size(), 2U);
    EXPECT_EQ(m_made[0].factory, "start");
    EXPECT_EQ(m_made[0].text, u"~line");
    EXPECT_EQ(m_made[0].number, 1);
    EXPECT_EQ(m_made[1].factory, "about");
    EXPECT_EQ(m_made[1].text, u"W61MO10");
    EXPECT_TRUE(m_debugOutput.empty());

    // An opening of another type, even of the same shape, is not the start screen's.
    EXPECT_EQ(NewScreen(SUpdateOpening{.launchMode = 1, .text = u"~line"}), nullptr);
    // A maker registered again replaces the one before, which it hands back.
    const TScreenMaker<SStartOpening> before = RegisterScreen<SStartOpening>(nullptr);
    EXPECT_NE(before, nullptr);
    EXPECT_EQ(NewScreen(SStartOpening{}), nullptr);
    EXPECT_EQ(RegisterScreen(before), nullptr);
    delete NewScreen(SStartOpening{.commandLine = u"again"});
    ASSERT_EQ(m_made.size(), 3U);
    EXPECT_EQ(m_made[2].text, u"again");

    // An emptied registry makes no screen again.
    ClearScreenRegistry();
    EXPECT_EQ(NewScreen(SStartOpening{}), nullptr);
    EXPECT_EQ(m_made.size(), 3U);
}

TEST_F(ScreenRegistry, WhatTheKitOpensThroughAnUninstalledFactoryLeavesThePageUsable)
{
    CLoggedPage* below = OpenBelow();
    LogOutAndStartOver();
    m_driver.PumpUntilIdle();
    EXPECT_EQ(TopPage(), below);
    EXPECT_EQ(below->m_inputBlocked, 0);
    EXPECT_EQ(GetBusyCount(), 0);
    EXPECT_EQ(m_debugOutput, u"SStartOpening: no screen factory installed\n");
}

} // namespace
