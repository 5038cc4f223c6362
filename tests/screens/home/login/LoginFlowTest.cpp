// The login path on the screens: the form as built, the fields it refuses, the data-charge notice
// before the first login, the version check and the progress screen, the settings a login
// writes, the answers the service refuses with, and the faults of the exchange.
#include "LoginFixture.h"
#include "screens/BusyRequestManager.h"
#include "screens/ResultReceiverPage.h"
#include "screens/common/LaunchModes.h"
#include "ui/ShownTextListener.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/home/login/LoginProgressScreen.h"
#include "screens/home/news/NotificationScreen.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsCipher.h"
#include "ui/ImageCheckBox.h"
#include "ui/SingleLineTextModel.h"

#include "platform/DeviceConfig.h"
#include "platform/File.h"
#include "platform/WholeFile.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <tuple>

namespace {

constexpr const char16_t* kMinjiId = kMinji.login;
constexpr const char16_t* kMinjiPassword = kMinji.password;

class LoginFlow : public CLoginFixture
{};

std::u16string SettingsFilePath()
{
    WCHAR folder[MAX_PATH];
    EXPECT_TRUE(GetProgramFolder(folder, MAX_PATH));
    return std::u16string(folder) + u"\\OvConfig";
}

std::vector<BYTE> ReadSettingsFile()
{
    char* bytes = nullptr;
    const unsigned length = ReadWholeFile(&bytes, SettingsFilePath().c_str());
    const std::unique_ptr<char[]> owner(bytes);
    return std::vector<BYTE>(bytes, bytes + length);
}

// The settings one saved version of the file holds, key to value as written.
std::map<std::string, std::string> ReadSettingsVersion(const std::vector<BYTE>& bytes)
{
    const std::u16string scratch = SettingsFilePath() + u".version";
    HANDLE file = CreateFileW(scratch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    CloseHandle(file);

    const platform::CDeviceConfig config = platform::GetDeviceConfig();
    BYTE key[SETTINGS_KEY_SIZE];
    MakeSettingsKey(key, config.GetSettingsKeyPart(0), config.GetSettingsKeyPart(1));
    std::unique_ptr<char[]> plain;
    DWORD length = 0;
    EXPECT_EQ(CSettingsCipher(key).DecryptFromFile(scratch.c_str(), plain, length), SETTINGS_FILE_DONE);
    DeleteFileW(scratch.c_str());

    std::map<std::string, std::string> values;
    const std::string text(plain.get(), length);
    static const std::regex element("<([A-Za-z_0-9]+)>([^<]*)</\\1>");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), element);
         match != std::sregex_iterator(); ++match) {
        values.emplace((*match)[1], (*match)[2]);
    }
    return values;
}

// The keys whose values differ between two versions, in name order.
std::vector<std::string> ChangedKeys(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after)
{
    std::vector<std::string> changed;
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != value) {
            changed.push_back(key);
        }
    }
    return changed;
}

TEST_F(LoginFlow, TheFormIsBuiltAsTheLoginScreenPlacesItOverTheStartScreen)
{
    SetSetting(u"OrivoId", u"saved@orivo.test");
    Launch();
    CLoginScreen* form = LoginForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Manager().GetHistoryCount(), 1);
    EXPECT_NE(dynamic_cast<CStartScreen*>(Manager().GetHistoryAt(0)), nullptr);
    EXPECT_EQ(form->GetLaunchMode(), 111);

    struct SRow
    {
        const char* className;
        RECT rect;
        int imageId;
    };
    const SRow expected[] = {
        {"CTitleBar", {0, 0, 480, 72}, 0},
        {"CLabel", {0, 72, 480, 840}, 801},
        {"CImageButton", {365, 99, 471, 247}, 813},
        {"CLabel", {47, 103, 360, 165}, 831},
        {"CEditField", {56, 120, 356, 170}, 0},
        {"CLabel", {15, 123, 35, 144}, 812},
        {"CLabel", {47, 172, 361, 234}, 831},
        {"CEditField", {55, 188, 293, 238}, 0},
        {"CLabel", {9, 188, 40, 203}, 833},
        {"CImageButton", {301, 179, 356, 230}, 815},
        {"CImageCheckBox", {46, 253, 89, 296}, 818},
        {"CLabel", {98, 265, 171, 287}, 834},
        {"CImageCheckBox", {195, 253, 238, 296}, 817},
        {"CLabel", {246, 265, 354, 287}, 799},
        {"CImageButton", {167, 340, 315, 373}, 802},
        {"CLabel", {0, 422, 433, 581}, 803},
    };
    const std::vector<SControlRow> rows = DumpChildren(form);
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].className, expected[i].className);
        EXPECT_EQ(Edges(rows[i].rect), Edges(expected[i].rect));
        EXPECT_EQ(rows[i].imageId, expected[i].imageId);
    }
    EXPECT_EQ(rows[0].id, CLoginScreen::kTitleBarId);
    EXPECT_EQ(rows[2].id, CLoginScreen::kLoginButtonId);
    EXPECT_EQ(rows[9].id, CLoginScreen::kKeyConversionId);
    EXPECT_EQ(rows[10].id, CLoginScreen::kSaveIdBoxId);
    // The fields and the automatic-login box have ids of their own, whatever was made before.
    EXPECT_EQ(rows[4].id, CLoginScreen::kIdFieldId);
    EXPECT_EQ(rows[7].id, CLoginScreen::kPasswordFieldId);
    EXPECT_EQ(rows[12].id, CLoginScreen::kAutoLoginBoxId);
    // The saved id is shown; the password field shows its hint only.
    EXPECT_EQ(rows[4].text, "saved@orivo.test");
    EXPECT_EQ(rows[7].text, "");
    EXPECT_EQ(FindByText(u"오리보 로그인") != nullptr, true);
    // Building the form marks the member logged out.
    EXPECT_EQ(Setting(u"IsOrivo_Login"), CString(u"False"));
    EXPECT_EQ(Setting(u"BillingPopupClose"), CString(u"False"));
    Screenshot("login-form");
}

struct SEmptyFieldRow
{
    const char16_t* id;
    const char16_t* password;
    const char16_t* notice;
};

class LoginEmptyFields : public CLoginFixture, public testing::WithParamInterface<SEmptyFieldRow>
{};

TEST_P(LoginEmptyFields, AreRefusedWithTheirNoticeAndNothingIsSent)
{
    const SEmptyFieldRow& row = GetParam();
    SetSetting(u"OrivoId", u"");
    Launch();
    FillForm(row.id, row.password);
    Submit();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), CString(row.notice));
    EXPECT_EQ(Box()->GetTitle(), CString(u"알림"));
    ConfirmBox();
    EXPECT_NE(LoginForm(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_TRUE(ReceivedCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, LoginEmptyFields,
                         testing::Values(SEmptyFieldRow{u"", u"", u"ID를 입력하세요."},
                                         SEmptyFieldRow{u"", u"minji1234", u"ID를 입력하세요."},
                                         SEmptyFieldRow{u"minji@orivo.test", u"",
                                                        u"비밀번호를 입력하세요."}));

TEST_F(LoginFlow, TheFirstLoginPassesTheNoticeTheVersionCheckAndTheProgressScreen)
{
    Launch();
    FillForm(kMinjiId, kMinjiPassword);
    Screenshot("login-typed");
    Submit();
    // The data-charge notice first, over the form.
    auto* notice = dynamic_cast<CDataChargePopup*>(TopPage());
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(FindByText(u"무선 네트워크 접속"), nullptr);
    Screenshot("login-data-charge");
    // A tap outside its three controls reaches nothing below.
    TapAt(240, 100);
    EXPECT_EQ(TopPage(), notice);
    EXPECT_TRUE(ReceivedCalls().empty());
    ConfirmBox();
    // Confirmed in this run, the network notice is passed: the version check runs once more
    // without login data and the main window goes on.
    ASSERT_TRUE(WaitForLaunchContinue());
    EXPECT_EQ(CUiTestWindow::GetLaunchContinues().back(), (std::pair<WPARAM, LPARAM>{0, 0}));
    EXPECT_EQ(ReceivedCalls(),
              (std::vector<std::string>{"POST /update.svc/lastversion", "POST /login.svc/orivo",
                                        "GET /vidiziv.azi/mainid", "POST /update.svc/lastversion"}));
    Screenshot("login-landed");

    EXPECT_FALSE(Setting(u"AuthorityKeyOrivo").IsEmpty());
    EXPECT_EQ(Setting(u"TidOrivoMe"), CString(u"minji"));
    EXPECT_EQ(Setting(u"UserName"), CString(u"김민지"));
    EXPECT_EQ(Setting(u"SnapToolLoginChange"), CString(u"Y"));
    EXPECT_EQ(Setting(u"BGMLoginChange"), CString(u"True"));
    EXPECT_EQ(Setting(u"AutoLoginOrivo"), CString(u"False"));
    EXPECT_EQ(Setting(u"SaveOrivoId"), CString(u"True"));
    EXPECT_EQ(Setting(u"OrivoId"), CString(kMinjiId));
    EXPECT_EQ(Setting(u"IsOrivo_Login"), CString(u"True"));
    // Her main home is the home page, not her blog.
    EXPECT_EQ(Setting(u"TidBlogMe"), CString());
    // Confirmed once in this run: the notice is not offered again; the box was not ticked.
    EXPECT_FALSE(CDataChargePopup::IsNeeded(DATA_CHARGE_THIS_PROGRAM));
    EXPECT_TRUE(Setting(u"OrivoAutoNetWorkPass").IsEmpty() ||
                Setting(u"OrivoAutoNetWorkPass") != CString(u"True"));
    // The password is kept nowhere in the settings.
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"Password"), CString());
}

// Every value a login stores is saved on its own, in this order, so that a login cut short leaves
// the key without the logged-in mark rather than the mark without the key; the file is then saved
// once more as a whole.
TEST_F(LoginFlow, TheLoginStoresItsSettingsOneByOneInItsOrder)
{
    // Values that each of the login's writes changes: another member was here before, with
    // neither automatic login nor a saved id.
    SetSetting(u"TidOrivoMe", u"somebody");
    SetSetting(u"UserName", u"누군가");
    SetSetting(u"SnapToolLoginChange", u"N");
    SetSetting(u"BGMLoginChange", u"False");
    SetSetting(u"AutoLoginOrivo", u"False");
    SetSetting(u"SaveOrivoId", u"False");
    SetSetting(u"OrivoId", u"");
    SetSetting(u"OrivoAutoNetWorkPass", u"True");
    Launch(0);
    CLoginScreen* form = LoginForm();
    ASSERT_NE(form, nullptr);
    if (!form->GetSaveIdBox()->IsChecked()) {
        Tap(form->GetSaveIdBox());
    }
    if (!form->GetAutoLoginBox()->IsChecked()) {
        Tap(form->GetAutoLoginBox());
    }
    FillForm(kMinjiId, kMinjiPassword);
    const std::map<std::string, std::string> before = ReadSettingsVersion(ReadSettingsFile());
    ASSERT_EQ(before.at("TidOrivoMe"), "somebody");
    ASSERT_TRUE(m_driver.WatchFileVersions(SettingsFilePath()));

    Submit();
    ASSERT_TRUE(WaitFor([] { return Setting(u"OrivoId") == CString(kMinjiId); }));
    ASSERT_TRUE(WaitForRequests());

    std::vector<std::vector<std::string>> steps;
    std::map<std::string, std::string> previous = before;
    for (const std::vector<BYTE>& version : m_driver.GetFileVersions()) {
        std::map<std::string, std::string> current = ReadSettingsVersion(version);
        steps.push_back(ChangedKeys(previous, current));
        previous = std::move(current);
    }
    using Keys = std::vector<std::string>;
    const std::vector<Keys> expected{
        {"AuthorityKeyOrivo"}, {"SnapToolLoginChange"}, {"BGMLoginChange"}, {"TidOrivoMe"}, {"UserName"},
        {"AutoLoginOrivo"},    {"SaveOrivoId"},         {"IsOrivo_Login"},  {"OrivoId"},    {}};
    // The program saves before the login (the version check) and after it (the main id): the
    // login's own saves begin with the key.
    const auto first = std::find(steps.begin(), steps.end(), expected.front());
    ASSERT_NE(first, steps.end());
    ASSERT_GE(steps.end() - first, static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(std::vector<Keys>(first, first + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_EQ(previous.at("AuthorityKeyOrivo").empty(), false);
    EXPECT_EQ(previous.at("IsOrivo_Login"), "True");
}

TEST_F(LoginFlow, TheSameMemberAgainWithSaveIdOffKeepsTheSavedIdAndMarksNoChange)
{
    SetSetting(u"TidOrivoMe", u"minji");
    SetSetting(u"OrivoId", u"old@orivo.test");
    SetSetting(u"OrivoAutoNetWorkPass", u"True");
    Launch(0);
    CLoginScreen* form = LoginForm();
    ASSERT_NE(form, nullptr);
    Tap(form->GetSaveIdBox());
    EXPECT_FALSE(form->GetSaveIdBox()->IsChecked());
    Tap(form->GetAutoLoginBox());
    // The saved id is in the field: it is replaced by what the member types.
    form->GetIdField()->SetText(u"");
    FillForm(kMinjiId, kMinjiPassword);
    Submit();
    ASSERT_TRUE(WaitForLaunchContinue());
    EXPECT_EQ(Setting(u"SnapToolLoginChange"), CString(u"N"));
    EXPECT_EQ(Setting(u"BGMLoginChange"), CString(u"False"));
    EXPECT_EQ(Setting(u"SaveOrivoId"), CString(u"False"));
    EXPECT_EQ(Setting(u"OrivoId"), CString(u"old@orivo.test"));
    EXPECT_EQ(Setting(u"AutoLoginOrivo"), CString(u"True"));
}

// The notice's Cancel: its button, or Esc as the main window hands it to the screens.
class NoticeCancel : public CLoginFixture, public testing::WithParamInterface<bool>
{
protected:
    void Cancel()
    {
        if (GetParam()) {
            Manager().OnKeyDown(VK_ESCAPE);
            m_driver.PumpUntilIdle();
        } else {
            Tap(FindByText(u"취소"));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(ByButtonOrEsc, NoticeCancel, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Esc" : "Button";
                         });

TEST_P(NoticeCancel, KeepsTheFormAndOffersTheNoticeAgain)
{
    Launch();
    FillForm(kMinjiId, kMinjiPassword);
    Submit();
    ASSERT_NE(dynamic_cast<CDataChargePopup*>(TopPage()), nullptr);
    Cancel();
    ASSERT_NE(LoginForm(), nullptr);
    EXPECT_FALSE(CDataChargePopup::IsConfirmedThisRun(DATA_CHARGE_THIS_PROGRAM));
    EXPECT_TRUE(ReceivedCalls().empty());
    EXPECT_EQ(LoginForm()->GetIdField()->GetText(), CString(kMinjiId));
    Submit();
    EXPECT_NE(dynamic_cast<CDataChargePopup*>(TopPage()), nullptr);
}

// The password field shows a dot for each character typed (the last one as itself while typed),
// and a dot for each once the notice covers the form; a long password shows as many dots as the
// field holds.
TEST_F(LoginFlow, ThePasswordShowsOneDotPerCharacter)
{
    Launch();
    ASSERT_NE(LoginForm(), nullptr);
    TypeInto(LoginForm()->GetIdField(), kMinjiId);
    for (const std::u16string& password : {std::u16string(u"m"), std::u16string(u"minji1234"),
                                           std::u16string(u"averyverylongpassword12345")}) {
        SCOPED_TRACE(std::string(password.begin(), password.end()));
        CLoginScreen* form = LoginForm();
        ASSERT_NE(form, nullptr);
        CEditField* field = form->GetPasswordField();
        field->SetText(u"");
        TypeInto(field, password);
        ASSERT_EQ(field->GetText(), CString(password.c_str()));
        auto* model = dynamic_cast<CSingleLineTextModel*>(field->GetModel());
        ASSERT_NE(model, nullptr);
        const int length = static_cast<int>(password.size());
        const CString typing = model->GetVisibleText();
        ASSERT_GT(typing.GetLength(), 0);
        EXPECT_EQ(typing.Left(typing.GetLength() - 1),
                  CString(CTextModel::kMaskChar, typing.GetLength() - 1));
        EXPECT_EQ(typing.Right(1), CString(password.substr(password.size() - 1).c_str()));
        EXPECT_EQ(model->GetFirstVisible() + typing.GetLength(), length);
        Submit();
        ASSERT_NE(dynamic_cast<CDataChargePopup*>(TopPage()), nullptr);
        const CString shown = model->GetVisibleText();
        EXPECT_EQ(shown, CString(CTextModel::kMaskChar, shown.GetLength()));
        EXPECT_LE(model->GetFirstVisible() + shown.GetLength(), length);
        if (length <= 9) {
            EXPECT_EQ(shown.GetLength(), length);
        }
        Tap(FindByText(u"취소"));
    }
}

TEST_F(LoginFlow, TheTickedBoxEndsTheNoticeForGood)
{
    Launch();
    FillForm(kMinjiId, kMinjiPassword);
    Submit();
    auto* notice = dynamic_cast<CDataChargePopup*>(TopPage());
    ASSERT_NE(notice, nullptr);
    Tap(notice->GetCheckBox());
    ConfirmBox();
    ASSERT_TRUE(WaitForLaunchContinue());
    EXPECT_EQ(Setting(u"OrivoAutoNetWorkPass"), CString(u"True"));
    CDataChargePopup::ForgetRunFlags(); // a later run
    EXPECT_FALSE(CDataChargePopup::IsNeeded(DATA_CHARGE_THIS_PROGRAM));
}

TEST_F(LoginFlow, WithAStoredKeyAndAutomaticLoginTheStartScreenChecksItAndShowsNoForm)
{
    Launch();
    FillForm(kMinjiId, kMinjiPassword);
    Submit();
    ConfirmBox();
    ASSERT_TRUE(WaitForLaunchContinue());
    // The next start: the stored key is checked, no form is shown, and the mobile-auth screen
    // goes on through the version check.
    Manager().OpenScreenClearHistory(new CStartScreen({.autoLogin = 1, .commandLine = CString()}), nullptr);
    ASSERT_TRUE(WaitForLaunchContinue(2));
    const std::vector<std::string> calls = ReceivedCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "GET /vidiziv.azi/mainid");
    EXPECT_EQ(calls.back(), "POST /update.svc/lastversion");
    // Once the mobile-auth screen is done for this start, the news come straight after the check.
    CStartScreen::SetMobileAuthPending(false);
    Manager().OpenScreenClearHistory(new CStartScreen({.autoLogin = 1, .commandLine = CString()}), nullptr);
    CStartScreen::SetMobileAuthPending(false);
    ASSERT_TRUE(WaitForRequests());
    auto* news = dynamic_cast<CNotificationScreen*>(TopPage());
    ASSERT_NE(news, nullptr);
    // As the landing: nothing below it can be used.
    EXPECT_EQ(news->GetOpening(), ENotificationKind::Landing);
}

TEST_F(LoginFlow, AnExpiredKeyLeadsThroughTheNoticeToAFreshForm)
{
    SetSetting(u"AuthorityKeyOrivo", u"expired-key");
    Launch(1);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), CString(u"인증키가 만료되었습니다. 다시 로그인을 해주십시오."));
    ConfirmBox();
    ASSERT_TRUE(WaitForRequests());
    EXPECT_NE(LoginForm(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
}

// The check of a stored key at the start that gets no usable answer: the notice, then a fresh
// start screen with the form; nothing is left waiting. A block opens the service-blocked screen.
class StartCheckFaults : public CLoginFixture, public testing::WithParamInterface<SFailureRow>
{};

TEST_P(StartCheckFaults, EndInTheNoticeAndAFreshForm)
{
    // A key the service knows.
    LogInAs(kMinji);
    ExpectFailure(GetParam(), [this] {
        Manager().OpenScreenClearHistory(new CStartScreen({.autoLogin = 1, .commandLine = CString()}),
                                         nullptr);
    });
    if (GetParam().text != nullptr) {
        CLoginScreen* form = LoginForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Manager().GetHistoryCount(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartCheckFaults,
    testing::Values(SFailureRow{"refused", kServiceDown, kServiceUnavailableText, u"CLoginScreen"},
                    SFailureRow{"status_500", "kind=refuse&path=vidiziv.azi/&status=500",
                                kServiceUnavailableText, u"CLoginScreen"},
                    // A refusal's description is not shown: the check's failed answer has no main id.
                    SFailureRow{"status_503", "kind=refuse&path=vidiziv.azi/&status=503&description=점검 중",
                                kServiceUnavailableText, u"CLoginScreen"},
                    SFailureRow{"no_content", "kind=nocontent&path=vidiziv.azi/", kServiceUnavailableText,
                                u"CLoginScreen"},
                    SFailureRow{"status_401", "kind=refuse&path=vidiziv.azi/&status=401",
                                u"인증키가 만료되었습니다. 다시 로그인을 해주십시오.", u"CLoginScreen"},
                    // Any other status ends the check as well: nothing is left pending.
                    SFailureRow{"status_404", "kind=refuse&path=vidiziv.azi/&status=404",
                                kServiceUnavailableText, u"CLoginScreen"},
                    SFailureRow{"malformed", "kind=malformed&path=vidiziv.azi/", kServiceUnavailableText,
                                u"CLoginScreen"},
                    SFailureRow{"cut", "kind=cut&path=vidiziv.azi/", kServiceUnavailableText,
                                u"CLoginScreen"},
                    SFailureRow{"slow", "kind=late&path=vidiziv.azi/&delay=600000", kServiceUnavailableText,
                                u"CLoginScreen", true},
                    SFailureRow{"blocked", "kind=block&path=vidiziv.azi/", nullptr}),
    [](const testing::TestParamInfo<SFailureRow>& row) { return std::string(row.param.name); });

// A refused login: what the member sees and that the form is usable again.
struct SRefusalRow
{
    const char* name;
    const char* fault; // empty: none
    const char16_t* id;
    const char16_t* password;
    const char16_t* text;
    const char16_t* title;
    bool stopService;
    DWORD advance; // the device's clock moves on while the call waits
};

class LoginRefusals : public CLoginFixture, public testing::WithParamInterface<SRefusalRow>
{};

TEST_P(LoginRefusals, ShowTheirTextAndLeaveTheFormUsable)
{
    const SRefusalRow& row = GetParam();
    SetSetting(u"OrivoAutoNetWorkPass", u"True");
    Launch();
    if (row.fault[0] != 0) {
        AddFault(row.fault);
    }
    if (row.stopService) {
        StopService();
    }
    FillForm(row.id, row.password);
    Submit();
    if (row.advance != 0) {
        // The call waits for an answer the service holds back, and meets its time limit.
        RunClockOverHeldAnswers(true);
        ASSERT_TRUE(WaitFor([this] { return dynamic_cast<CLoginProgressScreen*>(TopPage()) != nullptr; }));
        // The progress screen animates while the call waits: one frame on each 400 ms.
        auto* progress = dynamic_cast<CLoginProgressScreen*>(TopPage());
        AdvanceClock(CLoginProgressScreen::kAnimationInterval);
        EXPECT_EQ(progress->GetFrameIndex(), 1);
        Screenshot("login-progress");
        AdvanceClock(row.advance);
    }
    // A call that began to wait only after the clock moved (a loaded machine) waits on: the clock
    // runs on until its time is up.
    ASSERT_TRUE(WaitFor([this, &row] {
        if (row.advance != 0 && Box() == nullptr) {
            m_driver.AdvanceClock(500);
        }
        return Box() != nullptr;
    }));
    EXPECT_EQ(Box()->GetText(), CString(row.text));
    EXPECT_EQ(Box()->GetTitle(), CString(row.title));
    Screenshot(std::string("login-refused-") + row.name);
    ConfirmBox();
    ASSERT_TRUE(WaitForRequests());
    CLoginScreen* form = LoginForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    // The typed id and password are there again; nothing of the login was stored.
    EXPECT_EQ(form->GetIdField()->GetText(), CString(row.id));
    EXPECT_EQ(form->GetPasswordField()->GetText(), CString(row.password));
    EXPECT_TRUE(Setting(u"AuthorityKeyOrivo").IsEmpty());
    EXPECT_EQ(Setting(u"IsOrivo_Login"), CString(u"False"));
    // The form answers again: the empty-password check still works.
    form->GetPasswordField()->SetText(u"");
    Submit();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetText(), CString(u"비밀번호를 입력하세요."));
}

constexpr char16_t kGenericWithTab[] =
    u"일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";

INSTANTIATE_TEST_SUITE_P(
    Answers, LoginRefusals,
    testing::Values(
        SRefusalRow{"wrong-password", "", kMinjiId, u"wrong",
                    u"없는 이메일 아이디거나, 잘못된 비밀번호입니다. 확인 후 다시 시도해 주십시오.",
                    u"로그인 실패", false, 0},
        SRefusalRow{"bomil", "", u"bomil@orivo.test", u"bomil1234", u"BOMIL사용자는 로그인 하실수 없습니다.",
                    u"로그인 실패", false, 0},
        SRefusalRow{"service-503", "kind=refuse&path=login.svc/&status=503&description=점검 중입니다",
                    kMinjiId, kMinjiPassword, u"점검 중입니다", u"알림", false, 0},
        SRefusalRow{"no-content", "kind=nocontent&path=login.svc/", kMinjiId, kMinjiPassword,
                    u"일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.", u"알림",
                    false, 0},
        SRefusalRow{"status-500", "kind=refuse&path=login.svc/&status=500", kMinjiId, kMinjiPassword,
                    kGenericWithTab, u"로그인 실패", false, 0},
        SRefusalRow{"malformed", "kind=malformed&path=login.svc/", kMinjiId, kMinjiPassword, kGenericWithTab,
                    u"로그인 실패", false, 0},
        SRefusalRow{"cut", "kind=cut&path=login.svc/", kMinjiId, kMinjiPassword, kGenericWithTab,
                    u"로그인 실패", false, 0},
        // The version check before the login meets the closed port first.
        SRefusalRow{"connection-refused", "", kMinjiId, kMinjiPassword,
                    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.", u"알림", true,
                    0},
        SRefusalRow{"slow", "kind=late&path=login.svc/&delay=600000", kMinjiId, kMinjiPassword,
                    kGenericWithTab, u"로그인 실패", false, 10001}),
    [](const testing::TestParamInfo<SRefusalRow>& row) {
        std::string name = row.param.name;
        for (char& c : name) {
            if (c == '-') {
                c = '_';
            }
        }
        return name;
    });

// A login the request manager refuses (another call still runs) is told as a failed login, whose
// box leads back to the screen the login was started from. The box closes itself after three
// seconds of a clock that runs fast here, so what it said is taken from the texts shown.
class CShownTexts : public IShownTextListener
{
public:
    CShownTexts() { SetShownTextListener(this); }
    ~CShownTexts() override { SetShownTextListener(nullptr); }
    void OnTextShown(const CString& text) override { m_texts.push_back(text); }
    std::vector<CString> m_texts;
};

TEST_F(LoginFlow, ARefusedLoginIsToldAsAFailedOneAndLeadsBack)
{
    auto* opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(opener, nullptr));
    CLoginData login;
    login.Id = kMinjiId;
    login.Password = kMinjiPassword;
    auto* progress = new CLoginProgressScreen({.launchMode = LAUNCH_START_UP, .login = login});
    CShownTexts shown;
    CBusyRequestManager busy;
    ASSERT_TRUE(busy.Hold());
    // The screen sends the login once it is shown; the clock runs on until its wait for the busy
    // manager has given up and the failed login's box is gone.
    Manager().OpenScreen(progress, nullptr);
    bool back = false;
    CBusyRequestManager::RunWhileClockRuns([&] {
        back = WaitFor([this, opener, &shown] {
            return !shown.m_texts.empty() && Box() == nullptr && Manager().IsIdle() && TopPage() == opener;
        });
    });
    ASSERT_TRUE(back) << TopPageName();
    ASSERT_TRUE(busy.Release());
    EXPECT_EQ(shown.m_texts, std::vector<CString>{CString(kServiceUnavailableTabbedText)});
    EXPECT_TRUE(Setting(u"AuthorityKeyOrivo").IsEmpty());
}

} // namespace
