// The friend screens while the request manager stays busy with another call: the list's opening,
// a group tab and a search, the answer to a friend request and the sending of one are refused
// with the generic notice, no transition is left pending, nothing reaches the service, and once
// the manager is free the same step goes through.
#include "IeumFixture.h"
#include "screens/common/ScreenFactory.h"

#include "screens/BusyRequestManager.h"
#include "screens/ResultReceiverPage.h"

#include "screens/home/ieum/IeumListScreen.h"
#include "screens/home/ieum/IeumRequestDetailScreen.h"
#include "screens/home/ieum/IeumRequestSendScreen.h"
#include "ui/EditField.h"

#include "service/api/IeumListRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class IeumRefusedSubmit : public CIeumFixture
{
protected:
    CIeumListScreen* List() { return dynamic_cast<CIeumListScreen*>(TopPage()); }
    CIeumRequestSendScreen* Send() { return dynamic_cast<CIeumRequestSendScreen*>(TopPage()); }

    void OpenList()
    {
        Manager().OpenScreenClearHistory(new CIeumListScreen({}), nullptr);
        ASSERT_TRUE(WaitUntilSettled());
        ASSERT_NE(List(), nullptr);
    }
    // The search bar opened and the text typed; the search button not yet tapped.
    void OpenListWithSearchText()
    {
        OpenList();
        Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
        ASSERT_EQ(List()->GetMode(), CIeumListScreen::MODE_SEARCH);
        Tap(List()->GetSearchField());
        Type(u"이준호");
    }
    void OpenRequestDetail()
    {
        Manager().OpenScreenClearHistory(NewScreen(SIeumRequestOpening{.requesterId = u"sora",
                                                                       .requesterName = u"한소라",
                                                                       .ownName = u"나",
                                                                       .requesterIeumName = u"동창",
                                                                       .ownIeumName = u"동창",
                                                                       .message = u"반가워요!"}),
                                         nullptr);
        ASSERT_TRUE(WaitUntilSettled());
    }
    // The send screen's confirm page, over the page that opened it.
    void OpenSendConfirm()
    {
        CSettingsStore::GetInstance()->SetValue(u"UserName", u"김민지");
        ASSERT_TRUE(OpenAndSettle(new CResultReceiverPage, nullptr, EOpen::Alone));
        Manager().OpenScreen(NewScreen(SIeumSendOpening{.targetId = u"sora", .targetName = u"한소라"}),
                             nullptr);
        ASSERT_TRUE(WaitUntilSettled());
        ASSERT_NE(Send(), nullptr);
        Tap(Send()->GetField(CIeumRequestSendScreen::ID_RELATION_TO));
        Type(u"동창");
        Tap(Send()->GetField(CIeumRequestSendScreen::ID_RELATION_FROM));
        Type(u"친구");
        CIeumRequestSendScreen* entry = Send();
        TapNext();
        ASSERT_TRUE(WaitFor([&] { return Send() != nullptr && Send() != entry && Manager().IsIdle(); }));
        ASSERT_TRUE(Send()->IsConfirmMode());
    }
    void TapNext() { TapAt(440, 36); }
    // The last friend-service call was the list of the group's first page.
    bool LastCallListed(const char16_t* group)
    {
        CIeumListRequest request;
        request.SetGroup(group);
        request.SetPage(1);
        const std::vector<std::string> calls = ReceivedTargets();
        return !calls.empty() && calls.back() == "GET " + BuiltTarget(request);
    }
};

TEST_F(IeumRefusedSubmit, ARefusedCallLeavesTheScreenUsableAndTheSameStepWorksLater)
{
    const SRefusedStep steps[] = {
        {"list-opening", [this] { OpenList(); },
         [this] {
             Manager().OpenScreen(new CIeumListScreen({}), nullptr);
             Pump();
         },
         [this] { return List() != nullptr && List()->GetRowCount() > 0; }},
        {"group-tab", [this] { OpenList(); }, [this] { Tap(FindByText(u"가족")); },
         [this] { return List() != nullptr && LastCallListed(u"2"); }},
        {"search", [this] { OpenListWithSearchText(); },
         [this] { Tap(FindById(CIeumListScreen::ID_SEARCH_BUTTON)); },
         [this] { return List() != nullptr && List()->GetRowCount() == 1; }},
        {"request-accept", [this] { OpenRequestDetail(); },
         [this] { Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT)); },
         [this] { return BoxText().find(u"이음이 되었습니다") != std::u16string::npos; }},
        {"request-send", [this] { OpenSendConfirm(); }, [this] { TapNext(); },
         [this] {
             return BoxText() == u"이음맺기를 수행하였습니다 상대편에서 동의하셔야 이음이 성립됩니다.";
         }},
    };
    LogInAs(kMinji);
    for (const SRefusedStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.open();
        ASSERT_TRUE(WaitUntilSettled());
        const std::size_t calls = ReceivedTargets().size();
        ExpectRefusedWhileBusy(
            step.act, [this] { return ReceivedTargets().size(); }, std::string("ieum-refused-") + step.name);
        ASSERT_FALSE(HasFatalFailure());
        // The same step with the manager free goes through.
        ASSERT_TRUE(WaitUntilSettled());
        step.act();
        ASSERT_TRUE(WaitFor([&] { return Manager().IsIdle() && step.done(); }));
        ASSERT_TRUE(WaitUntilSettled());
        EXPECT_GT(ReceivedTargets().size(), calls);
        if (Box() != nullptr) {
            CloseBox(BoxText().find(u"방문하시겠습니까") != std::u16string::npos ? u"아니오" : u"확인");
            ASSERT_TRUE(WaitUntilSettled());
        }
    }
}

} // namespace
