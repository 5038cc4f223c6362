// A friend request opened from the notifications: accepted, rejected after the question, or a
// change of names accepted through the change call; each visible on the next read of both
// members' lists. Failed calls leave the member on the screen; a blocked member goes to the
// service-blocked screen; the tabs lead to the news, the own home page and the friend list.
#include "IeumFixture.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/page/HomeScreen.h"
#include "ui/TitleBar.h"

#include "screens/common/KitOpenings.h"
#include "screens/home/ieum/IeumRequestDetailScreen.h"
#include "screens/home/news/NotificationScreen.h"
#include "ui/Label.h"

#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumListRequest.h"
#include "service/api/IeumRejectRequest.h"

namespace {

class IeumRequestDetail : public CIeumFixture
{
protected:
    void Open(const SMember& member, const char16_t* requester, const char16_t* requesterName, int flag)
    {
        LogInAs(member);
        Manager().OpenScreenClearHistory(NewScreen(SIeumRequestOpening{.requesterId = requester,
                                                                       .requesterName = requesterName,
                                                                       .ownName = u"나",
                                                                       .requesterIeumName = u"동창",
                                                                       .ownIeumName = u"동창",
                                                                       .flag = flag,
                                                                       .message = u"반가워요!"}),
                                         nullptr);
        ASSERT_TRUE(WaitUntilSettled());
        ASSERT_NE(Detail(), nullptr);
    }
    CIeumRequestDetailScreen* Detail() { return dynamic_cast<CIeumRequestDetailScreen*>(TopPage()); }

    // The member ids on the first page of a member's friend list, read with the member's own key.
    static std::vector<std::u16string> FriendsOf(const SMember& member)
    {
        CIeumListRequest list;
        list.SetAuthToken(KeyOf(member).GetString());
        list.SetGroup(u"0");
        list.SetPage(1);
        std::vector<std::u16string> ids;
        if (Exchange(list) && list.GetStatus() == 200) {
            for (int i = 0; i < list.GetList().friends.GetSize(); ++i) {
                ids.push_back(list.GetList().friends[i].onedegree_id.Str());
            }
        }
        return ids;
    }
    static bool Has(const std::vector<std::u16string>& ids, const char16_t* id)
    {
        return std::find(ids.begin(), ids.end(), std::u16string(id)) != ids.end();
    }
    template <class TRequest>
    static std::string Target(const char* method, const char16_t* requester, int change)
    {
        TRequest request;
        request.SetOtherMemberId(requester);
        request.SetChange(change);
        return std::string(method) + " " + BuiltTarget(request);
    }
};

TEST_F(IeumRequestDetail, ShowsTheRequest)
{
    Open(kMinji, u"sora", u"한소라", 0);
    EXPECT_EQ(GetControlText(FindById(CIeumRequestDetailScreen::ID_MESSAGE)), u"반가워요!");
    EXPECT_EQ(GetControlText(FindById(CIeumRequestDetailScreen::ID_REQUESTER_LINE)), u"한소라(동창)");
    EXPECT_EQ(GetControlText(FindById(CIeumRequestDetailScreen::ID_OWN_LINE)), u"나(동창)");
    EXPECT_EQ(GetControlText(FindById(3)), u"한소라");
    EXPECT_NE(FindByText(u"이음을 맺으시겠습니까?"), nullptr);
    Screenshot("ieum-request-detail");
}

TEST_F(IeumRequestDetail, AcceptedRequestJoinsBothListsAndNoGoesBack)
{
    Open(kMinji, u"sora", u"한소라", 0);
    ASSERT_FALSE(Has(FriendsOf(kMinji), u"sora"));
    Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT));
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(ReceivedTargets().back(), Target<CIeumAcceptRequest>("POST", u"sora", 0));
    EXPECT_EQ(BoxText(), u"축하합니다. 한소라님과 이음이 되었습니다. 홈뜰에 방문하시겠습니까?");
    Screenshot("ieum-request-accepted");
    EXPECT_TRUE(Has(FriendsOf(kMinji), u"sora"));
    EXPECT_TRUE(Has(FriendsOf(kSora), u"minji"));
    CloseBox(u"예");
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_NE(dynamic_cast<CHomeScreen*>(TopPage()), nullptr);
}

TEST_F(IeumRequestDetail, RejectAsksFirstThenLeavesBothListsApart)
{
    Open(kSora, u"jiwoo", u"정지우", 0);
    const std::size_t before = ReceivedTargets().size();
    Tap(FindById(CIeumRequestDetailScreen::ID_REJECT));
    EXPECT_EQ(BoxText(), u"이음 신청을 거절하시겠습니까?");
    CloseBox(u"아니오");
    EXPECT_EQ(Detail()->GetPopup(), CIeumRequestDetailScreen::POPUP_NONE);
    EXPECT_EQ(ReceivedTargets().size(), before);

    Tap(FindById(CIeumRequestDetailScreen::ID_REJECT));
    CloseBox(u"예");
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(ReceivedTargets().back(), Target<CIeumRejectRequest>("DELETE", u"jiwoo", 0));
    EXPECT_EQ(BoxText(), u"이음 신청을 거절하였습니다");
    EXPECT_FALSE(Has(FriendsOf(kSora), u"jiwoo"));
    EXPECT_FALSE(Has(FriendsOf(kJiwoo), u"sora"));
    // The request is gone: a second rejection finds nothing.
    CIeumRejectRequest again;
    again.SetAuthToken(KeyOf(kSora).GetString());
    again.SetOtherMemberId(u"jiwoo");
    ASSERT_TRUE(Exchange(again));
    EXPECT_EQ(again.GetStatus(), 404);
}

TEST_F(IeumRequestDetail, ChangeOfNamesGoesThroughTheChangeCall)
{
    Open(kMinji, u"junho", u"이준호", 1);
    Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT));
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(ReceivedTargets().back(), Target<CIeumAcceptRequest>("POST", u"junho", 1));
    EXPECT_EQ(ReceivedTargets().back(), "POST /vidiziv.azi/ieum/change/junho/accept");
    EXPECT_NE(BoxText().find(u"이준호님과 이음이 되었습니다"), std::u16string::npos);
}

// A failed call shows its status in front of the text; the member stays and may try again.
TEST_F(IeumRequestDetail, FailedCallShowsTheStatusAndStaysUsable)
{
    Open(kMinji, u"sora", u"한소라", 0);
    ExpectFailure({"ieum-request-failed", "kind=refuse&path=vidiziv.azi/ieum/req&status=500&count=1",
                   u"500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
                  [this] { Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT)); });
    ASSERT_NE(Detail(), nullptr);
    Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT));
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_NE(BoxText().find(u"이음이 되었습니다"), std::u16string::npos);
}

// Whatever the service says about a failure, the popup shows the status and the generic text.
const SFailureRow kAcceptFailures[] = {
    {"ieum-accept-404-described",
     "kind=refuse&path=vidiziv.azi/ieum/req&status=404&description=없는 신청입니다&count=1",
     u"404 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
    {"ieum-accept-503", "kind=refuse&path=vidiziv.azi/ieum/req&status=503&description=점검 중입니다&count=1",
     u"503 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
    {"ieum-accept-cut", "kind=cut&path=vidiziv.azi/ieum/req&count=1",
     u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
};
const SFailureRow kRejectFailures[] = {
    {"ieum-reject-500", "kind=refuse&method=DELETE&path=vidiziv.azi/ieum/req&status=500&count=1",
     u"500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
    {"ieum-reject-cut", "kind=cut&method=DELETE&path=vidiziv.azi/ieum/req&count=1",
     u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
};
const SFailureRow kChangeFailures[] = {
    {"ieum-change-accept-500", "kind=refuse&path=vidiziv.azi/ieum/change&status=500&count=1",
     u"500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
    {"ieum-change-accept-cut", "kind=cut&path=vidiziv.azi/ieum/change&count=1",
     u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
};

TEST_F(IeumRequestDetail, EveryFailureShowsItsStatusAndLeavesTheRequestShown)
{
    Open(kMinji, u"sora", u"한소라", 0);
    for (const SFailureRow& row : kAcceptFailures) {
        ExpectFailure(row, [this] { Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT)); });
    }
    for (const SFailureRow& row : kRejectFailures) {
        ExpectFailure(row, [this] {
            Tap(FindById(CIeumRequestDetailScreen::ID_REJECT));
            CloseBox(u"예");
        });
        ASSERT_NE(Detail(), nullptr);
        EXPECT_EQ(Detail()->GetPopup(), CIeumRequestDetailScreen::POPUP_NONE);
    }
    Open(kMinji, u"junho", u"이준호", 3);
    for (const SFailureRow& row : kChangeFailures) {
        ExpectFailure(row, [this] { Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT)); });
    }
    // The service gone: the connection refused, no answer.
    ExpectFailure({"ieum-accept-down", kServiceDown,
                   u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."},
                  [this] { Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT)); });
}

// The calls carry no answer: a 200 is the request done, whatever its body.
TEST_F(IeumRequestDetail, AnyAnswer200IsTheRequestDone)
{
    Open(kMinji, u"sora", u"한소라", 0);
    CIeumRequestDetailScreen* detail = Detail();
    AddFault("kind=malformed&path=vidiziv.azi/ieum/req&count=1");
    Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT));
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(BoxText(), u"축하합니다. 한소라님과 이음이 되었습니다. 홈뜰에 방문하시겠습니까?");
    EXPECT_EQ(detail->GetPopup(), CIeumRequestDetailScreen::POPUP_ACCEPT_DONE);
}

// A blocked member is sent to the service-blocked screen, where the block can be lifted.
TEST_F(IeumRequestDetail, ABlockedMemberGoesToTheBlockedScreen)
{
    Open(kMinji, u"sora", u"한소라", 0);
    ExpectFailure({"ieum-accept-blocked", "kind=block&path=vidiziv.azi/ieum/req", nullptr},
                  [this] { Tap(FindById(CIeumRequestDetailScreen::ID_ACCEPT)); });
    EXPECT_FALSE(Has(FriendsOf(kMinji), u"sora"));
}

// The tabs: the news, the member's own home page (never the blog) and the friend list, each as the
// only screen; the upload tool's tab does nothing.
TEST_F(IeumRequestDetail, TheTabsOpenTheNewsTheOwnHomePageAndTheListAlone)
{
    ExpectRequestTabs(CIeumRequestDetailScreen::ID_TAB_BAR, 116, EHomeKind::ById,
                      [this](const SMember& member) { Open(member, u"sora", u"한소라", 0); });
}

// Coming back from the requester's home shows the same request, and the page is built anew
// without piling up the controls of earlier builds.
TEST_F(IeumRequestDetail, ReturningFromTheHomeShowsTheSameRequestWithoutPilingUp)
{
    Open(kMinji, u"sora", u"한소라", 0);
    const int controls = Detail()->GetControlCount();
    for (int visit = 0; visit < 2; ++visit) {
        Tap(FindById(CIeumRequestDetailScreen::ID_REQUESTER_HOME));
        ASSERT_TRUE(WaitUntilSettled());
        ASSERT_NE(dynamic_cast<CHomeScreen*>(TopPage()), nullptr);
        CIeumRequestDetailScreen* detail = dynamic_cast<CIeumRequestDetailScreen*>(Manager().GetHistoryAt(0));
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(static_cast<int>(detail->GetRequesterHome().kind), 11);
        EXPECT_EQ(detail->GetRequesterHome().ownerId, CString(u"sora"));
        // The home page's back button hands the request back.
        Tap(FindById(CTitleBar::kLeftButtonId, FindById(CHomeScreen::kTitleBarId)));
        ASSERT_TRUE(WaitUntilSettled());
        ASSERT_NE(Detail(), nullptr);
        EXPECT_EQ(GetControlText(FindById(CIeumRequestDetailScreen::ID_REQUESTER_LINE)), u"한소라(동창)");
        EXPECT_EQ(Detail()->GetControlCount(), controls);
    }
}

} // namespace
