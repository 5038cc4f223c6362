// The mobile-auth screen after a stored-key start: whether the network notice comes (its key,
// the data-charge notice confirmed in this run, automatic login), what follows it ("예" with and
// without the box, "아니오" ending the program through the whole shutdown), and that it decides
// only once.
#include "LoginFixture.h"

#include "screens/common/LaunchModes.h"
#include "screens/home/login/UpdateScreen.h"
#include "ui/Container.h"
#include "ui/ImageCheckBox.h"

#include "platform/Window.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class CMobileAuthFixture : public CLoginFixture
{
protected:
    void Open()
    {
        Manager().OpenScreen(new CMobileAuthScreen({.launchMode = LAUNCH_START_UP}), nullptr);
        Pump();
    }
    CMobileAuthScreen* Screen()
    {
        for (int i = Manager().GetShownCount() - 1; i >= 0; --i) {
            if (auto* screen = dynamic_cast<CMobileAuthScreen*>(Manager().GetShownAt(i))) {
                return screen;
            }
        }
        return IsMobileAuth(TopPage()) ? static_cast<CMobileAuthScreen*>(TopPage()) : nullptr;
    }
};

// What follows the opening, by the notice's key, the run flag and automatic login.
struct SDecisionRow
{
    const char* name;
    const char16_t* passKey; // "OrivoAutoNetWorkPass"; null: absent
    bool confirmedThisRun;   // the data-charge notice was confirmed in this run
    const char16_t* autoLogin;
    bool notice;       // the network notice is shown
    bool versionCheck; // else WM_LAUNCH_CONTINUE (0, 0) at once, without a call
};

class MobileAuthDecision : public CMobileAuthFixture, public testing::WithParamInterface<SDecisionRow>
{};

TEST_P(MobileAuthDecision, FollowsTheKeyTheRunFlagAndAutomaticLogin)
{
    const SDecisionRow& row = GetParam();
    if (row.passKey != nullptr) {
        SetSetting(u"OrivoAutoNetWorkPass", row.passKey);
    }
    SetSetting(u"AutoLoginOrivo", row.autoLogin);
    if (row.confirmedThisRun) {
        auto* popup = new CDataChargePopup({}, DATA_CHARGE_THIS_PROGRAM);
        Manager().OpenOverlay(popup, nullptr);
        Pump();
        ConfirmBox();
        ASSERT_TRUE(CDataChargePopup::IsConfirmedThisRun(DATA_CHARGE_THIS_PROGRAM));
    }
    Open();
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->IsDecided());
    if (row.notice) {
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetTitle(), CString(u"무선네트워크접속"));
        EXPECT_TRUE(ReceivedCalls().empty());
        EXPECT_TRUE(CUiTestWindow::GetLaunchContinues().empty());
        return;
    }
    ASSERT_TRUE(WaitForLaunchContinue());
    EXPECT_EQ(CUiTestWindow::GetLaunchContinues(), (std::vector<std::pair<WPARAM, LPARAM>>{{0, 0}}));
    EXPECT_EQ(ReceivedCalls(), row.versionCheck ? std::vector<std::string>{"POST /update.svc/lastversion"}
                                                : std::vector<std::string>{});
    // Shown again, it decides nothing more.
    Screen()->OnArgs(nullptr);
    Pump();
    EXPECT_EQ(CUiTestWindow::GetLaunchContinues().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MobileAuthDecision,
    testing::Values(SDecisionRow{"passed_for_good", u"True", false, u"True", false, true},
                    SDecisionRow{"confirmed_this_run", nullptr, true, u"True", false, true},
                    SDecisionRow{"not_passed_auto_login", u"False", false, u"True", true, false},
                    SDecisionRow{"never_asked_auto_login", nullptr, false, u"True", true, false},
                    SDecisionRow{"typed_login", nullptr, false, u"False", false, false}),
    [](const testing::TestParamInfo<SDecisionRow>& row) { return std::string(row.param.name); });

class MobileAuthNotice : public CMobileAuthFixture
{
protected:
    void OpenNotice()
    {
        SetSetting(u"AutoLoginOrivo", u"True");
        Open();
        ASSERT_NE(Box(), nullptr);
    }
    CImageCheckBox* CheckBox()
    {
        return dynamic_cast<CImageCheckBox*>(FindById(CMobileAuthScreen::kCheckBoxId));
    }
};

TEST_F(MobileAuthNotice, IsBuiltOfTheHeadingTheChargeTextAndTheBox)
{
    OpenNotice();
    auto* heading = FindById(CMobileAuthScreen::kHeadingContainerId);
    auto* charge = FindById(CMobileAuthScreen::kChargeContainerId);
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(heading->GetHeight(), 120);
    EXPECT_EQ(charge->GetHeight(), 130);
    const std::vector<SControlRow> headingRows = DumpChildren(heading);
    ASSERT_EQ(headingRows.size(), 1u);
    EXPECT_EQ(headingRows[0].id, CMobileAuthScreen::kHeadingId);
    EXPECT_EQ(headingRows[0].text, "무선네트워크에접속합니다.");
    const std::vector<SControlRow> rows = DumpChildren(charge);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Edges(rows[0].rect), std::make_tuple(0, 0, 375, 80));
    EXPECT_EQ(Edges(rows[1].rect), std::make_tuple(30, 0, 405, 80));
    EXPECT_EQ(rows[1].text, "가입하신 요금제에 따라 3G망 접속시\n별도 과금이 될 수 있습니다.");
    EXPECT_EQ(rows[2].id, CMobileAuthScreen::kCheckTextId);
    EXPECT_EQ(rows[2].text, "이창을다시보지않음    ");
    EXPECT_EQ(rows[3].className, "CImageCheckBox");
    EXPECT_EQ(rows[3].id, CMobileAuthScreen::kCheckBoxId);
    EXPECT_EQ(Edges(rows[3].rect), std::make_tuple(300, 85, 341, 126));
    EXPECT_EQ(rows[3].imageId, 655);
    EXPECT_NE(FindByText(u"예"), nullptr);
    EXPECT_NE(FindByText(u"아니오"), nullptr);
    Screenshot("mobile-auth-notice");
}

// "예" after the box was ticked n times: the key keeps the box's state, the version check runs.
class MobileAuthYes : public MobileAuthNotice, public testing::WithParamInterface<int>
{};

TEST_P(MobileAuthYes, KeepsTheBoxsStateAndGoesOnToTheVersionCheck)
{
    const int ticks = GetParam();
    OpenNotice();
    for (int i = 0; i < ticks; ++i) {
        Tap(CheckBox());
    }
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitForLaunchContinue());
    EXPECT_EQ(Setting(u"OrivoAutoNetWorkPass"), CString(ticks % 2 == 1 ? u"True" : u"False"));
    EXPECT_EQ(Setting(u"BillingPopupClose"), CString(u"True"));
    EXPECT_EQ(ReceivedCalls(), std::vector<std::string>{"POST /update.svc/lastversion"});
    EXPECT_TRUE(IsWindow(m_window.Handle()));
}

INSTANTIATE_TEST_SUITE_P(Ticks, MobileAuthYes, testing::Values(0, 1, 2));

TEST_F(MobileAuthNotice, NoEndsTheProgramThroughTheWholeShutdown)
{
    OpenNotice();
    Tap(CheckBox());
    Tap(FindByText(u"아니오"));
    // The main window is destroyed (not merely the loop ended), so the shutdown of WM_DESTROY
    // runs; nothing goes on and nothing is stored.
    EXPECT_FALSE(IsWindow(m_window.Handle()));
    EXPECT_TRUE(CUiTestWindow::GetLaunchContinues().empty());
    EXPECT_TRUE(ReceivedCalls().empty());
    EXPECT_NE(Setting(u"OrivoAutoNetWorkPass"), CString(u"True"));
    EXPECT_NE(Setting(u"BillingPopupClose"), CString(u"True"));
}

} // namespace
