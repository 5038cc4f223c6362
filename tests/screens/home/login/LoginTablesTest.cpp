// The login path's tables: what each launch mode offers and where it goes, which box and text a
// refused login shows, and when the data-charge notice is needed.
#include "screens/common/LaunchModes.h"
#include "screens/home/login/DataChargePopup.h"
#include "screens/home/login/LoginProgressScreen.h"
#include "shell/SettingsStore.h"
#include "ui/TextButton.h"

#include "platform/CString.h"
#include "service/api/LoginRequest.h"

#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SModeRow
{
    int mode;
    int noticeKind;
    const char16_t* appId;
    const char16_t* version;
    EUpdateStep firstStep;
    EAfterLogin afterLogin;
};

class LaunchModeTable : public testing::TestWithParam<SModeRow>
{};

TEST_P(LaunchModeTable, GivesTheNoticeTheApplicationAndTheContinuation)
{
    const SModeRow& row = GetParam();
    const SLaunchMode mode = GetLaunchMode(row.mode);
    EXPECT_EQ(mode.noticeKind, row.noticeKind);
    EXPECT_EQ(std::u16string(mode.appId != nullptr ? mode.appId : u""), std::u16string(row.appId));
    EXPECT_EQ(std::u16string(mode.version != nullptr ? mode.version : u""), std::u16string(row.version));
    EXPECT_EQ(static_cast<int>(mode.firstStep), static_cast<int>(row.firstStep));
    EXPECT_EQ(static_cast<int>(mode.afterLogin), static_cast<int>(row.afterLogin));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LaunchModeTable,
    testing::Values(
        SModeRow{0, 105, u"W61ST10", u"1.1", EUpdateStep::VersionCheck, EAfterLogin::None},
        SModeRow{2, 105, u"W61MO10", u"1.1", EUpdateStep::Download, EAfterLogin::None},
        SModeRow{4, 105, u"W61PC10", u"1.1.1", EUpdateStep::Download, EAfterLogin::None},
        SModeRow{105, 103, u"W61PC10", u"1.1.1", EUpdateStep::VersionCheck, EAfterLogin::ReplaceWithAlbum},
        SModeRow{106, 101, u"W61PC10", u"1.1.1", EUpdateStep::VersionCheck, EAfterLogin::BackWithImport},
        SModeRow{108, 105, u"W61PC10", u"1.1.1", EUpdateStep::VersionCheck, EAfterLogin::BackToStart},
        SModeRow{110, 104, u"W61ST10", u"1.1", EUpdateStep::VersionCheck, EAfterLogin::BackToStart},
        SModeRow{111, 105, u"W61MO10", u"1.1", EUpdateStep::VersionCheck, EAfterLogin::BackToStart},
        // A notification login shows no notice and continues the launch.
        SModeRow{112, 0, u"W61MO10", u"1.1", EUpdateStep::VersionCheck, EAfterLogin::ContinueLaunch},
        SModeRow{113, 106, u"W61TP10", u"1.1", EUpdateStep::VersionCheck, EAfterLogin::BackToStart},
        // No application: nothing to check, the login goes back like 111.
        SModeRow{7, 105, u"", u"", EUpdateStep::None, EAfterLogin::BackToStart}));

struct SRefusalRow
{
    int status;
    const char16_t* reason;
    const char16_t* description;
    const char16_t* text;
    const char16_t* title;
    bool timed;
};

class LoginRefusalTable : public testing::TestWithParam<SRefusalRow>
{};

TEST_P(LoginRefusalTable, PicksTheBoxTheTextAndTheTitle)
{
    const SRefusalRow& row = GetParam();
    CLoginRequest request;
    request.SetStatus(row.status);
    request.GetReasonRecord().reason = row.reason;
    request.GetErrorInfo().Description = row.description;
    const SAnswerRow* answer = FindAnswerRow(request, CLoginProgressScreen::GetLoginAnswers());
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->step, EAnswerStep::Box);
    EXPECT_EQ(ChooseBoxText(*answer, request), CString(row.text));
    EXPECT_EQ(CString(answer->title != nullptr ? answer->title : kNoticeTitle), CString(row.title));
    EXPECT_EQ(answer->timed, row.timed);
    // Every refusal takes the member back to the form once its box is closed.
    EXPECT_EQ(answer->close, EBoxClose::Reports);
}

TEST(LoginAnswerTable, AnAnswerWithTheKeyAndTheMemberIdLogsIn)
{
    CLoginRequest request;
    request.SetStatus(200);
    request.GetTokens().auth_orivo = u"key";
    request.GetTokens().cmn_orivo = u"minji";
    const SAnswerRow* answer = FindAnswerRow(request, CLoginProgressScreen::GetLoginAnswers());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->step, EAnswerStep::Content);
    // Without the member id nobody is logged in.
    request.GetTokens().cmn_orivo = u"";
    answer = FindAnswerRow(request, CLoginProgressScreen::GetLoginAnswers());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->step, EAnswerStep::Box);
}

constexpr char16_t kWithSpace[] = u"일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";
constexpr char16_t kWithTab[] = u"일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";
constexpr char16_t kWrong[] = u"없는 이메일 아이디거나, 잘못된 비밀번호입니다. 확인 후 다시 시도해 주십시오.";
constexpr char16_t kBomil[] = u"BOMIL사용자는 로그인 하실수 없습니다.";

INSTANTIATE_TEST_SUITE_P(
    Answers, LoginRefusalTable,
    testing::Values(SRefusalRow{204, u"", u"", kWithSpace, u"알림", false},
                    SRefusalRow{306, u"", u"설명", u"설명", u"알림", false},
                    SRefusalRow{400, u"INVALID_ID_PW", u"", kWithSpace, u"알림", false},
                    SRefusalRow{503, u"", u"점검 중", u"점검 중", u"알림", false},
                    SRefusalRow{401, u"INVALID_ID_PW", u"", kWrong, u"로그인 실패", true},
                    SRefusalRow{401, u"BOMIL", u"", kBomil, u"로그인 실패", true},
                    SRefusalRow{401, u"", u"", kWithTab, u"로그인 실패", true},
                    SRefusalRow{401, u"OTHER", u"", kWithTab, u"로그인 실패", true},
                    // The reason counts with a 401 only.
                    SRefusalRow{403, u"INVALID_ID_PW", u"", kWithTab, u"로그인 실패", true},
                    SRefusalRow{500, u"", u"서버 오류", kWithTab, u"로그인 실패", true},
                    SRefusalRow{-999, u"", u"", kWithTab, u"로그인 실패", true},
                    SRefusalRow{-1000, u"", u"", kWithTab, u"로그인 실패", true},
                    // A 200 without the key or the member id.
                    SRefusalRow{200, u"", u"", kWithTab, u"로그인 실패", true}));

struct SNoticeRow
{
    int kind;
    bool confirmedThisRun;
    const char16_t* passValue; // of the kind's key; null: the key is not set
    bool needed;
};

// The text button of the id among the container's descendants.
CTextButton* FindTextButton(const CContainer& container, int id)
{
    const CControlPointerList& children = container.GetChildren();
    for (POSITION position = children.GetHeadPosition(); position != nullptr;) {
        CControl* child = children.GetNext(position);
        if (auto* button = dynamic_cast<CTextButton*>(child); button != nullptr && button->m_id == id) {
            return button;
        }
        if (const auto* inner = dynamic_cast<const CContainer*>(child)) {
            if (CTextButton* found = FindTextButton(*inner, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

class DataChargeNeed : public testing::TestWithParam<SNoticeRow>
{
protected:
    void SetUp() override { CDataChargePopup::ForgetRunFlags(); }
    void TearDown() override
    {
        CDataChargePopup::ForgetRunFlags();
        CSettingsStore::DeleteInstance();
    }
    CTemporaryDeviceRoot m_root;
};

TEST_P(DataChargeNeed, FollowsTheRunFlagAndTheKey)
{
    const SNoticeRow& row = GetParam();
    m_root.MakeHostFolder("My Storage/Program Files/Quenta");
    if (row.passValue != nullptr && CDataChargePopup::GetPassKey(row.kind) != nullptr) {
        CSettingsStore::GetInstance()->SetValue(CDataChargePopup::GetPassKey(row.kind), row.passValue);
    }
    if (row.confirmedThisRun) {
        // OK on a notice of the kind, without the box.
        CDataChargePopup popup({}, row.kind);
        popup.OnArgs(nullptr);
        CTextButton* ok = FindTextButton(popup, CDataChargePopup::kOkId);
        ASSERT_NE(ok, nullptr);
        ok->OnClick();
    }
    EXPECT_EQ(CDataChargePopup::IsNeeded(row.kind), row.needed);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DataChargeNeed,
    testing::Values(SNoticeRow{105, false, nullptr, true}, SNoticeRow{105, true, nullptr, false},
                    SNoticeRow{105, false, u"True", false}, SNoticeRow{105, false, u"False", true},
                    SNoticeRow{105, false, u"true", true}, SNoticeRow{101, true, nullptr, false},
                    SNoticeRow{103, false, u"True", false},
                    // Kind 106 has neither flag nor key.
                    SNoticeRow{106, true, u"True", true}, SNoticeRow{99, false, nullptr, true}));

TEST(DataChargeKeys, EachKindHasItsKey)
{
    const std::pair<int, const char16_t*> keys[] = {
        {100, u"BillingPiloContactPopupPass"}, {101, u"BillingIeumPopupPass"},
        {102, u"BillingPiloOnPopupPass"},      {103, u"BillingWritePopupPass"},
        {104, u"SnapAutoNetWorkPass"},         {105, u"OrivoAutoNetWorkPass"},
    };
    for (const auto& [kind, key] : keys) {
        EXPECT_EQ(std::u16string(CDataChargePopup::GetPassKey(kind)), std::u16string(key)) << kind;
    }
    EXPECT_EQ(CDataChargePopup::GetPassKey(106), nullptr);
}

} // namespace
