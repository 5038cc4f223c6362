#include "screens/common/Logout.h"

#include "screens/common/ScreenFactory.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/MessageBoxes.h"

namespace {

constexpr int kYes = 1;
constexpr const char16_t* kLoggedOutText = u"로그아웃이 되었습니다.";
constexpr const char16_t* kLoggedOutTitle = u"로그아웃";

// The question on show; one is open at a time (it is modal).
const SLogoutTexts* g_asked = nullptr;

void ForgetAutomaticLogin()
{
    CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo", u"False", 1);
}

void StartOver()
{
    CSettingsStore::GetInstance()->SetLoggedIn(0);
    GetScreenManager()->OpenScreenClearHistory(NewStartScreen(0, CString()), nullptr);
}

void OnNoticeClosed(int /*result*/, void* /*user*/)
{
    StartOver();
}

void OnQuestionAnswered(int result, void* /*user*/)
{
    const SLogoutTexts* asked = g_asked;
    g_asked = nullptr;
    if (result != kYes || asked == nullptr) {
        return;
    }
    ForgetAutomaticLogin();
    if (asked->noticeAfter) {
        ShowMessageBox(&OnNoticeClosed, nullptr, kLoggedOutText, kLoggedOutTitle, MSGBOX_BUTTONS_OK);
    } else {
        StartOver();
    }
}

} // namespace

void AskLogout(const SLogoutTexts& texts)
{
    g_asked = &texts;
    ShowMessageBox(&OnQuestionAnswered, nullptr, texts.question, texts.title, MSGBOX_BUTTONS_YES_NO);
}

void LogOutAndStartOver()
{
    ForgetAutomaticLogin();
    StartOver();
}

bool IsLogoutQuestionOpen()
{
    return g_asked != nullptr;
}
