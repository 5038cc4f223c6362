// Asking a member to become friends: the entry page refuses missing names, the confirm page shows
// what was entered, the request goes out as its class sends it, the other member finds it, and
// the service's answers end in their notices and lead back.
#include "IeumFixture.h"
#include "screens/home/page/HomeScreen.h"

#include "screens/ResultReceiverPage.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/ieum/IeumRequestSendScreen.h"
#include "ui/EditField.h"
#include "ui/ScrollView.h"
#include "ui/TextModel.h"

#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumListRequest.h"
#include "service/api/IeumSendRequest.h"

namespace {

class IeumRequestSend : public CIeumFixture
{
protected:
    void Open(const SMember& member = kMinji)
    {
        LogInAs(member);
        CSettingsStore::GetInstance()->SetValue(u"UserName", u"김민지");
        ASSERT_TRUE(OpenAndSettle(new CResultReceiverPage, nullptr, EOpen::Alone));
        m_opener = TopPage();
        Manager().OpenScreen(NewScreen(SIeumSendOpening{.targetId = u"sora", .targetName = u"한소라"}),
                             nullptr);
        ASSERT_TRUE(WaitUntilSettled());
        ASSERT_NE(Send(), nullptr);
    }
    CIeumRequestSendScreen* Send() { return dynamic_cast<CIeumRequestSendScreen*>(TopPage()); }
    void Fill(int id, const std::u16string& text)
    {
        Tap(Send()->GetField(id));
        Type(text);
    }
    void TapNext() { TapAt(440, 36); }
    // Fills the entry page and moves on to the confirm page.
    void Confirm(const std::u16string& to, const std::u16string& from, const std::u16string& message)
    {
        Fill(CIeumRequestSendScreen::ID_RELATION_TO, to);
        Fill(CIeumRequestSendScreen::ID_RELATION_FROM, from);
        if (!message.empty()) {
            Fill(CIeumRequestSendScreen::ID_MESSAGE, message);
        }
        CIeumRequestSendScreen* entry = Send();
        TapNext();
        ASSERT_TRUE(WaitFor([&] { return Send() != nullptr && Send() != entry && Manager().IsIdle(); }));
        ASSERT_TRUE(Send()->IsConfirmMode());
    }
    static std::u16string Hint(CEditField* field)
    {
        return field != nullptr ? field->GetModel()->GetPlaceholder().Str() : std::u16string();
    }

    CPage* m_opener = nullptr;
};

TEST_F(IeumRequestSend, EntryPageNeedsBothNames)
{
    Open();
    EXPECT_FALSE(Send()->IsConfirmMode());
    auto* area = dynamic_cast<CScrollView*>(FindById(CIeumRequestSendScreen::ID_LIST_AREA));
    ASSERT_NE(area, nullptr);
    EXPECT_NE(FindByText(u"상대방이 동의하시면 이음이 맺어집니다.", area->m_content), nullptr);
    EXPECT_NE(FindByText(u"님을", area->m_content), nullptr);
    Screenshot("ieum-send-entry");
    Fill(CIeumRequestSendScreen::ID_RELATION_TO, u"동창");
    TapNext();
    EXPECT_EQ(BoxText(), u"이음명을 입력해주세요.");
    CloseBox();
    EXPECT_FALSE(Send()->IsConfirmMode());
    EXPECT_TRUE(ReceivedTargets().empty());
}

TEST_F(IeumRequestSend, ConfirmedRequestReachesTheOtherMember)
{
    Open();
    Confirm(u"동창", u"친구", u"]]><relation_to>x</relation_to>");
    EXPECT_EQ(Hint(Send()->GetField(CIeumRequestSendScreen::ID_RELATION_TO)), u"동창");
    EXPECT_EQ(Hint(Send()->GetField(CIeumRequestSendScreen::ID_RELATION_FROM)), u"친구");
    EXPECT_EQ(GetControlText(FindById(CIeumRequestSendScreen::ID_TARGET_NAME)), u"한소라");
    Screenshot("ieum-send-confirm");
    TapNext();
    ASSERT_TRUE(WaitUntilSettled());
    CIeumSendRequest sent;
    sent.SetOtherMemberId(u"sora");
    EXPECT_EQ(ReceivedTargets().back(), "POST " + BuiltTarget(sent));
    EXPECT_EQ(BoxText(), u"이음맺기를 수행하였습니다 상대편에서 동의하셔야 이음이 성립됩니다.");
    Screenshot("ieum-send-done");
    CloseBox();
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(TopPage(), m_opener);

    // The other member accepts it: both lists show the names entered, the message's "]]>" did
    // not add an element.
    CIeumAcceptRequest accept;
    accept.SetAuthToken(KeyOf(kSora).GetString());
    accept.SetOtherMemberId(u"minji");
    ASSERT_TRUE(Exchange(accept));
    EXPECT_EQ(accept.GetStatus(), 200);
    CIeumListRequest list;
    list.SetAuthToken(KeyOf(kMinji).GetString());
    list.SetGroup(u"0");
    list.SetPage(1);
    list.SetKeyword(u"소라");
    ASSERT_TRUE(Exchange(list));
    ASSERT_EQ(list.GetList().friends.GetSize(), 1);
    EXPECT_EQ(list.GetList().friends[0].onedegree_nicknm, CString(u"동창"));
}

TEST_F(IeumRequestSend, EmptyMessageShowsItsHintAndGoesOutEmpty)
{
    Open();
    Confirm(u"동창", u"친구", u"");
    EXPECT_EQ(Hint(Send()->GetField(CIeumRequestSendScreen::ID_MESSAGE)), u"내용없음");
    // Back from the confirm page: a fresh entry page.
    CIeumRequestSendScreen* confirm = Send();
    TapAt(40, 36);
    ASSERT_TRUE(WaitFor([&] { return Send() != nullptr && Send() != confirm && Manager().IsIdle(); }));
    EXPECT_FALSE(Send()->IsConfirmMode());
    EXPECT_EQ(Hint(Send()->GetField(CIeumRequestSendScreen::ID_MESSAGE)), u"메세지를 입력하세요");
}

// Every notice of the answer goes back to the screen that opened the entry page when it is closed:
// the service's description for its own refusals, the generic text for any other failure; the
// call carries no answer, so a 200 of any body is the request sent.
const SFailureRow kSendFailures[] = {
    {"ieum-send-403", "kind=refuse&path=vidiziv.azi/ieum&status=403&description=신청할 수 없습니다&count=1",
     u"신청할 수 없습니다", u"CResultReceiverPage"},
    {"ieum-send-409", "kind=refuse&path=vidiziv.azi/ieum&status=409&description=이미 신청하였습니다&count=1",
     u"이미 신청하였습니다", u"CResultReceiverPage"},
    {"ieum-send-502", "kind=refuse&path=vidiziv.azi/ieum&status=502&description=x&count=1",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.", u"CResultReceiverPage"},
    {"ieum-send-401-described", "kind=refuse&path=vidiziv.azi/ieum&status=401&description=만료&count=1",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.", u"CResultReceiverPage"},
    {"ieum-send-cut", "kind=cut&path=vidiziv.azi/ieum&count=1",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.", u"CResultReceiverPage"},
    {"ieum-send-malformed", "kind=malformed&path=vidiziv.azi/ieum&count=1",
     u"이음맺기를 수행하였습니다 상대편에서 동의하셔야 이음이 성립됩니다.", u"CResultReceiverPage"},
};

TEST_F(IeumRequestSend, EveryAnswerEndsInItsNoticeAndLeadsBack)
{
    for (const SFailureRow& row : kSendFailures) {
        Open();
        Confirm(u"동창", u"친구", u"안녕");
        ExpectFailure(row, [this] { TapNext(); });
        EXPECT_EQ(TopPage(), m_opener) << row.name;
    }
}

// What the table gives for answers the local service never sends: a refusal of the service's own
// without a description is an empty notice; any other failure shows the generic text, whatever the
// service said. Each notice goes back when closed.
TEST(IeumRequestSendAnswers, ARefusalWithoutDescriptionIsAnEmptyNotice)
{
    struct SCase
    {
        int status;
        const char16_t* description;
        const char16_t* text;
    } const cases[] = {
        {409, u"", u""},
        {306, u"", u""},
        {503, u"", u""},
        {400, u"잘못된 신청", u"잘못된 신청"},
        {401, u"만료", kServiceUnavailableText},
        {-1000, u"", kServiceUnavailableText},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.status);
        CIeumSendRequest request;
        request.SetStatus(item.status);
        request.GetErrorInfo().Description = item.description;
        const SAnswerRow* row = FindAnswerRow(request, CIeumRequestSendScreen::kSendAnswers);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->step, EAnswerStep::Box);
        EXPECT_EQ(row->close, EBoxClose::GoesBack);
        EXPECT_EQ(ChooseBoxText(*row, request), CString(item.text));
    }
}

// A 204 changes nothing: no notice, the confirm page stays.
TEST_F(IeumRequestSend, NoContentChangesNothing)
{
    Open();
    Confirm(u"동창", u"친구", u"안녕");
    AddFault("kind=nocontent&path=vidiziv.azi/ieum&count=1");
    TapNext();
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(BoxText(), u"");
    Screenshot("ieum-send-fault-204");
    ASSERT_NE(Send(), nullptr);
    EXPECT_TRUE(Send()->IsConfirmMode());
}

// A blocked member is sent to the service-blocked screen, where the block can be lifted.
TEST_F(IeumRequestSend, ABlockedMemberGoesToTheBlockedScreen)
{
    Open();
    Confirm(u"동창", u"친구", u"안녕");
    ExpectFailure({"ieum-send-blocked", "kind=block&path=vidiziv.azi/ieum", nullptr}, [this] { TapNext(); });
}

// The tabs: the news, the member's own home page and the friend list, each as the only screen; the
// menu's tab does nothing.
TEST_F(IeumRequestSend, TheTabsOpenTheNewsTheOwnHomePageAndTheListAlone)
{
    ExpectRequestTabs(CIeumRequestSendScreen::ID_TAB_BAR, 109, EHomeKind::FromContact,
                      [this](const SMember& member) { Open(member); });
}

} // namespace
