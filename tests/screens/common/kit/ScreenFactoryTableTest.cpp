// The kit's screen factories go through the table the program installs: before it is installed a
// factory makes nothing and says so, and what the kit opens through it opens nothing.
#include "screens/common/kit/KitTest.h"

#include "screens/common/Logout.h"
#include "screens/common/ScreenFactory.h"

#include "platform/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Calls the factory functions with and without an installed table, and checks the page returned,
// the arguments recorded in m_made and the text written to the debug output. The fixture collects
// that text through a hook for as long as it lives. The last test goes through LogOutAndStartOver
// instead of calling a factory itself.
class ScreenFactoryTable : public CKitTest
{
protected:
    ScreenFactoryTable()
    {
        platform::SetDebugOutputHook([this](std::u16string_view text) { m_debugOutput += text; });
    }
    // The hook captures this fixture and is not tied to its lifetime, so it is taken off before
    // m_debugOutput is destroyed.
    ~ScreenFactoryTable() override { platform::SetDebugOutputHook({}); }

    std::u16string m_debugOutput;
};

TEST_F(ScreenFactoryTable, AFactoryCalledBeforeItIsInstalledMakesNothingAndSaysSo)
{
    EXPECT_EQ(NewHomeScreen({}), nullptr);
    EXPECT_EQ(NewStartScreen(1, CString(u"~line")), nullptr);
    EXPECT_EQ(m_debugOutput, u"NewHomeScreen: no screen factory installed\n"
                             u"NewStartScreen: no screen factory installed\n");
    EXPECT_TRUE(m_made.empty());
}

TEST_F(ScreenFactoryTable, AnInstalledFactoryMakesItsScreenWithTheArgumentsGiven)
{
    SetScreenFactories(StandInFactories());
    CPage* start = NewStartScreen(1, CString(u"~line"));
    ASSERT_NE(start, nullptr);
    // The page was never opened on the manager, so the test deletes it itself.
    delete start;
    CPage* about = NewAboutScreen(CString(u"W61MO10"));
    ASSERT_NE(about, nullptr);
    delete about;
    ASSERT_EQ(m_made.size(), 2U);
    EXPECT_EQ(m_made[0].factory, "start");
    EXPECT_EQ(m_made[0].text, u"~line");
    EXPECT_EQ(m_made[0].number, 1);
    EXPECT_EQ(m_made[1].factory, "about");
    EXPECT_EQ(m_made[1].text, u"W61MO10");
    EXPECT_TRUE(m_debugOutput.empty());

    // An empty table uninstalls the factories again.
    SetScreenFactories({});
    EXPECT_EQ(NewStartScreen(0, CString()), nullptr);
    EXPECT_EQ(m_made.size(), 2U);
}

TEST_F(ScreenFactoryTable, WhatTheKitOpensThroughAnUninstalledFactoryLeavesThePageUsable)
{
    CLoggedPage* below = OpenBelow();
    LogOutAndStartOver();
    m_driver.PumpUntilIdle();
    EXPECT_EQ(TopPage(), below);
    // With no start screen to change to, the page below must not be left with its input blocked or
    // the busy count raised.
    EXPECT_EQ(below->m_inputBlocked, 0);
    EXPECT_EQ(GetBusyCount(), 0);
    EXPECT_EQ(m_debugOutput, u"NewStartScreen: no screen factory installed\n");
}

} // namespace
