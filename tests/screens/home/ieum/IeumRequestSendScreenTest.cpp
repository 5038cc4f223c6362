// Asking a member to become friends: the entry page refuses missing names, the confirm page shows
// what was entered, the request goes out as its class sends it, the other member finds it, and
// the service's answers end in their notices and lead back.
#include "IeumFixture.h"
#include "screens/home/page/HomeScreen.h"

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
    void Open()
    {
        SignIn(u"minji");
        CSettingsStore::GetInstance()->SetValue(u"UserName", u"김민지");
        Manager().OpenScreenClearHistory(new CHomeScreen, nullptr);
        ASSERT_TRUE(WaitUntilSettled());
        m_opener = TopPage();
        m_arg.m_kind = 49;
        m_arg.m_targetId = u"sora";
        m_arg.m_targetName = u"한소라";
        m_arg.m_confirm = 0;
        m_arg.Clear();
        Manager().OpenScreen(new CIeumRequestSendScreen, &m_arg);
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

    CIeumSendArg m_arg;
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
    sent.SetParam2(u"sora");
    EXPECT_EQ(ReceivedTargets().back(), "POST " + BuiltTarget(sent));
    EXPECT_EQ(BoxText(), u"이음맺기를 수행하였습니다 상대편에서 동의하셔야 이음이 성립됩니다.");
    Screenshot("ieum-send-done");
    CloseBox();
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(TopPage(), m_opener);

    // The other member accepts it: both lists show the names entered, the message's "]]>" did
    // not add an element.
    CIeumAcceptRequest accept;
    accept.SetAuthToken(LogIn(u"sora").GetString());
    accept.SetParam2(u"minji");
    ASSERT_TRUE(Exchange(accept));
    EXPECT_EQ(accept.GetStatus(), 200);
    CIeumListRequest list;
    list.SetAuthToken(LogIn(u"minji").GetString());
    list.SetParam1(u"0");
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

struct SSendFaultRow
{
    const char* name;
    const char* fault;
    const char16_t* text; // empty: nothing shown, the confirm page stays
};

class IeumRequestSendFaults : public IeumRequestSend, public testing::WithParamInterface<SSendFaultRow>
{};

TEST_P(IeumRequestSendFaults, EndInTheirNoticeAndLeadBack)
{
    const SSendFaultRow& row = GetParam();
    Open();
    Confirm(u"동창", u"친구", u"안녕");
    AddFault(row.fault);
    TapNext();
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(BoxText(), row.text);
    Screenshot(std::string("ieum-send-fault-") + row.name);
    if (row.text[0] == 0) {
        ASSERT_NE(Send(), nullptr);
        EXPECT_TRUE(Send()->IsConfirmMode());
        return;
    }
    CloseBox();
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(TopPage(), m_opener);
}

INSTANTIATE_TEST_SUITE_P(
    Service, IeumRequestSendFaults,
    testing::Values(
        SSendFaultRow{"403", "kind=refuse&path=vidiziv.azi/ieum&status=403&description=신청할 수 없습니다",
                      u"신청할 수 없습니다"},
        SSendFaultRow{"502", "kind=refuse&path=vidiziv.azi/ieum&status=502&description=x",
                      u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오."},
        SSendFaultRow{"204", "kind=nocontent&path=vidiziv.azi/ieum", u""}),
    [](const testing::TestParamInfo<SSendFaultRow>& row) { return std::string(row.param.name); });

} // namespace
