// The slideshow over a page that takes what it hands back, against the local service on the
// manual clock: the album's photo numbers in the show's order, and the show run step by step.
#pragma once

#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/SlideshowScreen.h"
#include "screens/common/ScreenFactory.h"
#include "service/api/AlbumListRequest.h"
#include "service/api/RequestManager.h"
#include "shell/NavKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class SlideshowTest : public CScreenTest
{
protected:
    // The photo numbers of the member's album (one folder, or all for "0"), newest first, read
    // page by page with the member's own key.
    static std::vector<std::u16string> AlbumOf(const SMember& member, const char16_t* ownerId,
                                               const char16_t* folder = u"0")
    {
        std::vector<std::u16string> numbers;
        for (int page = 1; page < 20; ++page) {
            CAlbumListRequest list;
            list.SetAuthToken(KeyOf(member).GetString());
            list.SetOwnerId(ownerId);
            list.SetFolderNo(std::u16string(folder) == u"0" ? u"" : folder);
            CString pageText;
            pageText.Format(u"%d", page);
            list.SetPage(pageText.GetString());
            if (!Exchange(list) || list.GetStatus() != 200) {
                break;
            }
            for (int i = 0; i < list.GetList().photos.GetSize(); ++i) {
                numbers.push_back(list.GetList().photos[i].pph_no.Str());
            }
            if (page >= list.GetList().tot_page) {
                break;
            }
        }
        return numbers;
    }

    // Opens the show of the owner's album at the photo, over the receiving page; true once the
    // first picture is shown.
    bool OpenShow(const SMember& member, const char16_t* ownerId, const std::u16string& photoNo,
                  const char16_t* folder = u"0", CAccelSensor* sensor = nullptr)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SSlideshowResult>();
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
        Manager().OpenScreen(new CSlideshowScreen(sensor, {.key = {.ownerId = ownerId,
                                                                   .ownerName = u"김민지",
                                                                   .folderNo = folder,
                                                                   .itemNo = CString(photoNo.c_str())}}),
                             nullptr);
        const bool shown = RunShow([this] { return Show() != nullptr && Show()->GetPicturesShown() > 0; });
        if (!shown) {
            std::string calls;
            for (const std::string& call : ReceivedCalls()) {
                calls += call + "\n";
            }
            ADD_FAILURE() << "not shown; on top: " << TopPageName()
                          << ", busy: " << CRequestManager::GetInstance()->IsBusy()
                          << ", idle: " << Manager().IsIdle()
                          << ", step: " << (Show() != nullptr ? Show()->GetPendingStep() : 0) << "\n"
                          << calls;
        }
        return shown;
    }

    CSlideshowScreen* Show() { return dynamic_cast<CSlideshowScreen*>(TopPage()); }

    // Moves the clock on in steps of 100 ms, the calls answered between, until the condition holds
    // with nothing under way and no transition pending.
    bool RunShow(const std::function<bool()>& condition)
    {
        return WaitFor([&] {
            if (CRequestManager::GetInstance()->IsBusy()) {
                return false;
            }
            Pump();
            if (condition() && Manager().IsIdle() && !CRequestManager::GetInstance()->IsBusy()) {
                return true;
            }
            AdvanceClock(100);
            return false;
        });
    }
    // Runs the show until the next picture is shown.
    bool RunToNextPicture()
    {
        const int shown = Show() != nullptr ? Show()->GetPicturesShown() : 0;
        return RunShow([this, shown] { return Show() != nullptr && Show()->GetPicturesShown() > shown; });
    }
    // The calls to the service after the first `before` ones, with their queries; the logins of
    // the test's own client left out.
    std::vector<std::string> CallsSince(std::size_t before) const
    {
        std::vector<std::string> calls;
        const auto all = ReceivedCallRecords();
        for (std::size_t i = before; i < all.size(); ++i) {
            if (all[i].path.rfind("/login.svc/", 0) == 0) {
                continue;
            }
            calls.push_back(all[i].method + " " + all[i].target);
        }
        return calls;
    }
    void TapBottomButton(int id)
    {
        CControl* bar = ById(CSlideshowScreen::kBottomBarId);
        ASSERT_NE(bar, nullptr);
        CControl* button = ById(id, bar);
        ASSERT_NE(button, nullptr);
        Tap(button);
    }

    // The control with the id anywhere on the top page (or within the control), inside the scroll
    // view too.
    CControl* ById(int id, CControl* within = nullptr)
    {
        return FindWithin(within != nullptr ? within : TopPage(),
                          [id](CControl* control) { return control->m_id == id; });
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};
