// The blog owner's profile and the blog contact form over an opener page, minji logged in, the
// phone's contacts store empty and the contacts application installed.
#pragma once

#include "BlogFixture.h"
#include "screens/blog/BlogContactFormScreen.h"
#include "screens/blog/BlogProfileScreen.h"
#include "screens/home/friends/ContactFixture.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include <span>
#include <string>
#include <vector>

class CBlogProfileFixture : public CContactFixture
{
public:
    // The profile of the blog, or null when the opening did not show it.
    CBlogProfileScreen* OpenProfile(const char16_t* blogId, const char16_t* ownerId, const char16_t* name)
    {
        auto* screen = new CBlogProfileScreen({.blogId = blogId, .ownerName = name, .ownerHomeId = ownerId});
        EXPECT_TRUE(OpenAndSettle(screen, nullptr));
        return TopPage() == screen ? screen : nullptr;
    }
    // The contact form of the blog, or null when the opening did not show it.
    CBlogContactFormScreen* OpenForm(const char16_t* blogId, const char16_t* ownerId)
    {
        auto* screen = new CBlogContactFormScreen({.ownerHomeId = ownerId, .blogId = blogId});
        EXPECT_TRUE(OpenAndSettle(screen, nullptr));
        return TopPage() == screen ? screen : nullptr;
    }

    CControl* Panel(CPage* screen) { return ContactPanel(screen); }
    CControl* Row(CPage* screen, int buttonId) { return ContactRow(screen, buttonId); }
    CTabBar* Tabs(CPage* screen) { return dynamic_cast<CTabBar*>(FindById(CONTACT_TAB_BAR, screen)); }
    CTitleBar* Bar(CPage* screen) { return dynamic_cast<CTitleBar*>(FindById(CONTACT_TITLE_BAR, screen)); }

    // The calls of the web service, without the logins and the pictures.
    std::vector<std::string> ServiceCalls() const { return ServiceCallsOf(ReceivedCallRecords()); }

    std::vector<SFailureRow> WithPath(std::span<const SFailureRow> rows, const std::string& path)
    {
        return PlaceFaults(rows, path, m_faults);
    }

    std::vector<std::string> m_faults;
};
