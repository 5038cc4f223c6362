// What the blog screens' tests share: the web-service calls the local service received, and the
// page drawn again and saved.
#pragma once

#include "screens/ScreenTest.h"

#include "screens/blog/BlogContentScreen.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/blog/BlogOptionsMenu.h"
#include "screens/common/KitOpenings.h"
#include "shell/NavKinds.h"

#include <span>
#include <string>
#include <vector>

// method + " " + target of the calls of the web service among the records, without the logins and
// the pictures.
inline std::vector<std::string>
ServiceCallsOf(const std::vector<devservice::CServiceServer::ReceivedCall>& records)
{
    std::vector<std::string> calls;
    for (const auto& call : records) {
        const bool service =
            call.path.find(".svc/") != std::string::npos || call.path.find(".azi/") != std::string::npos;
        if (service && call.path.find("login.svc/") == std::string::npos) {
            calls.push_back(call.method + " " + call.target);
        }
    }
    return calls;
}

// "(left,top,right,bottom)".
inline std::string TextOf(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

// The rows with the path of the call and count=1 added to their faults, whose texts the list
// keeps (it must outlive the rows).
inline std::vector<SFailureRow> PlaceFaults(std::span<const SFailureRow> rows, const std::string& path,
                                            std::vector<std::string>& faults)
{
    std::vector<SFailureRow> placed;
    faults.reserve(faults.size() + rows.size());
    for (const SFailureRow& row : rows) {
        SFailureRow copy = row;
        if (std::string(row.fault) != kServiceDown && row.fault[0] != 0) {
            faults.push_back(std::string(row.fault) + "&count=1&path=" + path);
            copy.fault = faults.back().c_str();
        }
        placed.push_back(copy);
    }
    return placed;
}

// The blog options menus' checks, for the blog fixtures (whatever screen test they stand on).
template <class Base>
class CBlogMenuChecks : public Base
{
protected:
    // Chooses the options menu's entry (shown or not) whose text ends with the text; false when
    // there is none or its calls did not end.
    bool ChooseEntryEndingWith(COptionsMenu& menu, const std::u16string& ending)
    {
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            const std::u16string text = menu.GetEntryText(i).Str();
            if (text.size() >= ending.size() &&
                text.compare(text.size() - ending.size(), ending.size(), ending) == 0) {
                menu.Choose(i);
                this->Pump();
                return this->WaitForRequests();
            }
        }
        return false;
    }
    // The guide entry of the screen's blog menu does nothing; its blog home entry opens the
    // owner's blog on top of the screen (back returns to it), told the owner's id alone.
    void ExpectGuideInertAndBlogHomeOnTop(CBlogContentScreen* screen, const CString& ownerId, bool guideInert)
    {
        const std::size_t launches = this->m_driver.GetLaunches().size();
        ASSERT_TRUE(ChooseEntryEndingWith(screen->GetOptionsMenu(), u"알리미 설정"));
        EXPECT_EQ(this->m_driver.GetLaunches().size() == launches, guideInert);
        EXPECT_EQ(this->TopPage(), screen);
        const int history = this->Manager().GetHistoryCount();
        ASSERT_TRUE(ChooseEntryEndingWith(screen->GetOptionsMenu(), u"  블로그 홈"));
        ASSERT_TRUE(this->WaitForScreen(u"CBlogHomeScreen"));
        EXPECT_EQ(this->Manager().GetHistoryCount(), history + 1);
        EXPECT_EQ(this->Manager().GetHistoryAt(this->Manager().GetHistoryCount() - 1), screen);
        const auto* home = dynamic_cast<CBlogHomeScreen*>(this->TopPage());
        ASSERT_NE(home, nullptr);
        const SBlogHomeOpening& handed = home->GetOpening();
        EXPECT_EQ(handed.kind, EBlogHomeKind::Blog);
        EXPECT_EQ(handed.ownerId, ownerId);
        EXPECT_TRUE(handed.ownerName.IsEmpty());
    }
};

class CBlogFixture : public CBlogMenuChecks<CScreenTest>
{
protected:
    // The calls of the web service with their queries, without the logins and the pictures.
    std::vector<std::string> ServiceCalls() const { return ServiceCallsOf(ReceivedCallRecords()); }
    // The rows with the path of the call and count=1 added to their faults (kept by the fixture).
    std::vector<SFailureRow> WithPath(std::span<const SFailureRow> rows, const std::string& path)
    {
        return PlaceFaults(rows, path, m_faults);
    }
    // Back from the blocked screen, once the service let the member go.
    void LeaveBlockedScreen(const char* member = "minji")
    {
        ASSERT_FALSE(AskAdmin("POST", "release", std::string("member=") + member).empty());
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
    void Shoot(const std::string& name)
    {
        TopPage()->Invalidate();
        Pump();
        Screenshot(name);
    }

    std::vector<std::string> m_faults;
};
