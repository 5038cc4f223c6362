// The kit's logout question on its own: "아니오" changes nothing; "예" forgets the automatic login
// (in the settings file at once), shows the notice where the texts ask for it, and on its close
// marks the member logged out and opens the start screen alone, without automatic login and
// without a command line.
#include "screens/common/kit/KitTest.h"

#include "screens/common/Logout.h"
#include "shell/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Logout : public CKitTest
{
protected:
    Logout()
    {
        RegisterStandIns();
        CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo", u"True", 1);
        CSettingsStore::GetInstance()->SetLoggedIn(1);
    }
    static CString Value(LPCWSTR name) { return CSettingsStore::GetInstance()->GetValue(name); }
    // A value as the settings file holds it (a store read afresh).
    static CString StoredValue(LPCWSTR name)
    {
        CSettingsStore::DeleteInstance();
        return Value(name);
    }
    void ExpectStartScreenAlone()
    {
        ASSERT_EQ(m_made.size(), 1U);
        EXPECT_EQ(m_made[0].factory, "start");
        EXPECT_EQ(m_made[0].number, 0);
        EXPECT_EQ(m_made[0].text, u"");
        ASSERT_EQ(Manager().GetShownCount(), 1);
        EXPECT_EQ(Manager().GetHistoryCount(), 0);
        auto* start = dynamic_cast<CLoggedPage*>(TopPage());
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->GetName(), "start");
        EXPECT_EQ(Value(u"IsOrivo_Login"), CString(u"False"));
    }
};

TEST_F(Logout, AnsweredNoChangesNothing)
{
    CLoggedPage* below = OpenBelow();
    AskLogout(kMenuLogout);
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(IsLogoutQuestionOpen());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), CString(u"로그아웃 하시겠습니까?"));
    EXPECT_EQ(Box()->GetTitle(), CString(u"로그아웃"));
    AnswerBox(u"아니오");
    EXPECT_FALSE(IsLogoutQuestionOpen());
    EXPECT_EQ(TopPage(), below);
    EXPECT_TRUE(m_made.empty());
    EXPECT_EQ(Value(u"AutoLoginOrivo"), CString(u"True"));
    EXPECT_EQ(Value(u"IsOrivo_Login"), CString(u"True"));
}

TEST_F(Logout, YesForgetsTheAutomaticLoginBeforeTheNoticeAndStartsOverWhenItCloses)
{
    OpenBelow();
    AskLogout(kMenuLogout);
    m_driver.PumpUntilIdle();
    AnswerBox(u"예");
    EXPECT_FALSE(IsLogoutQuestionOpen());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), CString(u"로그아웃이 되었습니다."));
    EXPECT_EQ(Value(u"IsOrivo_Login"), CString(u"True"));
    EXPECT_EQ(StoredValue(u"AutoLoginOrivo"), CString(u"False"));
    EXPECT_TRUE(m_made.empty());
    AnswerBox(u"확인");
    ExpectStartScreenAlone();
}

TEST_F(Logout, TextsWithoutTheNoticeStartOverAtOnce)
{
    OpenBelow();
    AskLogout(kAutoLoginOffLogout);
    m_driver.PumpUntilIdle();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), CString(kAutoLoginOffQuestion));
    EXPECT_EQ(Box()->GetTitle(), CString(u"알림"));
    AnswerBox(u"예");
    ExpectStartScreenAlone();
    EXPECT_EQ(StoredValue(u"AutoLoginOrivo"), CString(u"False"));
}

} // namespace
