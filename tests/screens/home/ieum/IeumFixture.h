// The friend screens' fixture, on the screens' own (ScreenTest.h): the calls the service received
// with their query, as the request classes build them, waiting until the screens settled, and the
// tabs the friend request screens share.
#pragma once

#include "screens/ScreenTest.h"

#include "screens/common/KitOpenings.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/NavKinds.h"
#include "shell/SettingsStore.h"
#include "ui/MessageBox.h"
#include "ui/ScreenHost.h"

#include "service/api/ApiRequest.h"
#include "service/http/HttpRequest.h"

#include "platform/Utf8.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CIeumFixture : public CScreenTest
{
protected:
    // The path and query of the request as its class builds it.
    static std::string BuiltTarget(CApiRequest& request)
    {
        CHttpRequest message;
        if (!request.Build(&message)) {
            return {};
        }
        return "/" + platform::utf8::FromWideLossy(message.GetPath().Str());
    }

    // method + " " + path and query of every call of the friend and member services received so
    // far (pictures and the login left out).
    std::vector<std::string> ReceivedTargets() const
    {
        std::vector<std::string> calls;
        for (const auto& call : ReceivedCallRecords()) {
            if (call.target.rfind("/vidiziv.azi/", 0) == 0) {
                calls.push_back(call.method + " " + call.target);
            }
        }
        return calls;
    }

    // The requests have ended, the friends' pictures too, and nothing holds the pen back. The
    // rows' picture cells begin their fetching (and its busy indication) on threads of their own
    // once the answer is shown: they are waited for until each has its picture.
    bool WaitUntilSettled()
    {
        return WaitForRequests() &&
               WaitFor([this] { return Manager().IsIdle() && !GetScreenHost()->IsBusy(); }) &&
               WaitForPictures();
    }

    void CloseBox(const std::u16string& button = u"확인") { Tap(FindByText(button)); }

    // The tabs of a friend request screen, for a member whose main home is the blog: the fourth
    // does nothing; the own home page (never the blog, and in the home page's pictures), the
    // friend list and the news each open as the only screen. open shows the screen afresh as the
    // member.
    void ExpectRequestTabs(int barId, int fourthImage, EHomeKind homeKind,
                           const std::function<void(const SMember&)>& open)
    {
        const auto tab = [this, barId](int index) { return FindById(index + 1, FindById(barId)); };
        open(kJunho);
        EXPECT_EQ(DumpChildren(FindById(barId))[1].imageId, 125);
        EXPECT_EQ(DumpChildren(FindById(barId))[3].imageId, fourthImage);
        CPage* shown = TopPage();
        Tap(tab(3));
        ASSERT_TRUE(WaitUntilSettled());
        EXPECT_EQ(TopPage(), shown);
        EXPECT_EQ(Box(), nullptr);

        Tap(tab(1));
        ASSERT_TRUE(WaitForScreen(u"CHomeScreen"));
        auto* home = dynamic_cast<CHomeScreen*>(TopPage());
        EXPECT_EQ(home->GetOwnerId(), CString(u"junho"));
        EXPECT_EQ(home->GetKind(), homeKind);
        EXPECT_EQ(Manager().GetHistoryCount(), 0);

        for (const auto& [index, screen] :
             {std::pair{2, u"CIeumListScreen"}, std::pair{0, u"CNotificationScreen"}}) {
            open(kJunho);
            Tap(tab(index));
            EXPECT_TRUE(WaitForScreen(screen)) << index;
            EXPECT_EQ(Manager().GetHistoryCount(), 0) << index;
        }
    }
};
