// The home the shell asks for with an argument of its own: the home factory's screen, read from
// the shell's CHmydHomeArg. The screens are stand-ins in the kit's screen registry that record
// what they were made for.
#include "ProbePage.h"

#include "app/LaunchHome.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "shell/HmydHomeArg.h"
#include "shell/NavKinds.h"
#include "shell/SettingsStore.h"

#include "support/Printers.h"
#include "support/ProgramDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_made;

CPage* MakeNews(SNotificationOpening opening)
{
    g_made.push_back("news kind=" + std::to_string(NavKind(opening.kind)));
    return new CProbePage;
}

CPage* MakeHome(SHomeOpening opening)
{
    g_made.push_back("home kind=" + std::to_string(NavKind(opening.kind)) +
                     " owner=" + ToUtf8(opening.ownerId.Str()));
    return new CProbePage;
}

CPage* MakeBlogHome(SBlogHomeOpening /*opening*/)
{
    g_made.push_back("blog");
    return new CProbePage;
}

class LaunchHome : public testing::Test
{
protected:
    void SetUp() override
    {
        g_made.clear();
        m_installedNews = RegisterScreen(&MakeNews);
        m_installedHome = RegisterScreen(&MakeHome);
        m_installedBlogHome = RegisterScreen(&MakeBlogHome);
        m_deepLink.m_kind = NAVKIND_HOME_DEEP_LINK;
        m_deepLink.m_ownerId = u"seoyeon";
    }
    void TearDown() override
    {
        RegisterScreen(m_installedNews);
        RegisterScreen(m_installedHome);
        RegisterScreen(m_installedBlogHome);
    }

    // What the page was made for; the page itself is the caller's until opened.
    static std::string Made(CPage* page)
    {
        EXPECT_NE(page, nullptr);
        delete page;
        return g_made.size() == 1 ? g_made.front() : "made " + std::to_string(g_made.size()) + " pages";
    }

    CProgramDevice m_device;
    CHmydHomeArg m_deepLink;

private:
    TScreenMaker<SNotificationOpening> m_installedNews = nullptr;
    TScreenMaker<SHomeOpening> m_installedHome = nullptr;
    TScreenMaker<SBlogHomeOpening> m_installedBlogHome = nullptr;
};

TEST_F(LaunchHome, WithoutAUserValueTheFactoryMakesTheNewsAlone)
{
    CHmydHomeArg argument;
    argument.m_kind = NAVKIND_BY_ID;
    EXPECT_EQ(Made(CreateHomeScreen(nullptr, &argument)), "news kind=0");
}

TEST_F(LaunchHome, GoingBackPastTheHistoryOpensTheUserValuesHomePage)
{
    EXPECT_EQ(Made(CreateHomeScreen(&m_deepLink, nullptr)), "home kind=92 owner=seoyeon");
}

// The argument the factory is handed takes the user value's place.
TEST_F(LaunchHome, AHomeArgumentGivenTakesTheUserValuesPlace)
{
    CHmydHomeArg argument;
    argument.m_kind = NAVKIND_HOME_DEEP_LINK;
    argument.m_ownerId = u"junho";
    EXPECT_EQ(Made(CreateHomeScreen(&m_deepLink, &argument)), "home kind=92 owner=junho");
}

// An argument of another type names nobody: the page's opening is empty, and it ends at once.
TEST_F(LaunchHome, AnArgumentOfAnotherTypeNamesNobody)
{
    CNavArg argument;
    argument.m_kind = NAVKIND_BY_ID;
    EXPECT_EQ(Made(CreateHomeScreen(&m_deepLink, &argument)), "home kind=0 owner=");
}

TEST_F(LaunchHome, AMemberWhoseMainHomeIsTheBlogGetsTheBlogHome)
{
    CSettingsStore::GetInstance()->SetValue(u"TidBlogMe", u"aminji");
    EXPECT_EQ(Made(CreateHomeScreen(&m_deepLink, nullptr)), "blog");
    g_made.clear();
    // Without a user value the news still come first.
    EXPECT_EQ(Made(CreateHomeScreen(nullptr, nullptr)), "news kind=0");
}

} // namespace
