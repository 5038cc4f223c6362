#include "screens/common/Logout.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"

namespace {

constexpr const char16_t* kLoggedOutText = u"로그아웃이 되었습니다.";
constexpr const char16_t* kLoggedOutTitle = u"로그아웃";

// The question on show; one is open at a time (it is modal).
const SLogoutTexts* g_asked = nullptr;

void ForgetAutomaticLogin()
{
    CSettingsStore::GetInstance()->SetValue(kSettingAutoLogin, u"False", 1);
}

void StartOver()
{
    CSettingsStore::GetInstance()->SetLoggedIn(0);
    GetScreenManager()->OpenScreenClearHistory(NewScreen(SStartOpening{}), nullptr);
}

void OnQuestionAnswered(EBoxAnswer answer)
{
    const SLogoutTexts* asked = g_asked;
    g_asked = nullptr;
    if (answer != EBoxAnswer::Yes || asked == nullptr) {
        return;
    }
    ForgetAutomaticLogin();
    if (asked->noticeAfter) {
        ShowBox({kLoggedOutText, kLoggedOutTitle}, EBoxButtons::Ok, [](EBoxAnswer) { StartOver(); });
    } else {
        StartOver();
    }
}

} // namespace

void AskLogout(const SLogoutTexts& texts)
{
    g_asked = &texts;
    // The program's question: the answer logs out whatever became of the screen that asked.
    ShowBox({texts.question, texts.title}, EBoxButtons::YesNo, &OnQuestionAnswered);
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
