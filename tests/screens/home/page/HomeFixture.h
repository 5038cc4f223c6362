// The home pages against the local service: a home screen opened as the program's openers open it,
// over a page that records what it is handed back, and the page's blocks read back as control-tree
// tables.
#pragma once

#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "Database.h"

#include "screens/common/KitOpenings.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/NavKinds.h"
#include "ui/ScrollView.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class CHomeFixture : public CScreenTest
{
protected:
    // A new home screen opened on top for the owner, and the answer handled.
    void OpenHome(EHomeKind kind, const char16_t* ownerId)
    {
        Manager().OpenScreen(new CHomeScreen({.kind = kind, .ownerId = ownerId}), nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
    // The requests under way, and then the pictures of the page they built.
    bool WaitForRequests() { return CScreenTest::WaitForRequests() && WaitForPictures(); }
    CHomeScreen* Home() { return dynamic_cast<CHomeScreen*>(TopPage()); }
    // The page the home pages are opened over.
    CResultReceiverPage* OpenReceiver()
    {
        auto* receiver = new CResultReceiverPage;
        Manager().OpenScreen(receiver, nullptr);
        Pump();
        return receiver;
    }

    // The scrolled panel of the page.
    CControl* Panel()
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CHomeScreen::kScrollViewId));
        return view != nullptr ? view->m_content : nullptr;
    }
    // Changes the service's data behind its back, as another member or the owner elsewhere would.
    void ChangeServiceData(std::string_view sql, std::initializer_list<devservice::CSqlValue> values)
    {
        devservice::CDatabase db;
        db.Open(m_dataFolder + "/devservice.db");
        db.Run(sql, values);
    }
    // The page's pictures (inside the scroll view's panel) in, nothing busy.
    bool WaitForPictures()
    {
        return CScreenTest::WaitForPictures([this] { return Panel(); });
    }
    // The calls of the web service, without the logins and the pictures.
    std::vector<std::string> ServiceCalls() const
    {
        std::vector<std::string> calls;
        for (const std::string& call : ReceivedCalls()) {
            const bool service =
                call.find(".svc/") != std::string::npos || call.find(".azi/") != std::string::npos;
            if (service && call.find("login.svc/") == std::string::npos) {
                calls.push_back(call);
            }
        }
        return calls;
    }
    // Scrolls the page so that the control (inside the panel) shows at the top when it can, then
    // taps it.
    void TapInPanel(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CHomeScreen::kScrollViewId)), control);
    }
    void ShowPage(const std::string& name)
    {
        WaitForPictures();
        TopPage()->Invalidate();
        Pump();
        Screenshot(name);
    }
};
