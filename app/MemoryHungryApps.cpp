/*
 * Looks for the main windows of the listed applications, asks one question that names those found,
 * and on agreement closes them one after another. The search fills an array of handles parallel to
 * the table, so the closing loop posts only to windows the question named. When the search finds
 * nothing, no question is asked.
 */
#include "app/MemoryHungryApps.h"

#include "app/SystemMessageBox.h"

#include "platform/CString.h"
#include "platform/Messages.h"
#include "platform/Sync.h"
#include "platform/WideString.h"
#include "platform/Window.h"

const CMemoryHungryApp kMemoryHungryApps[kMemoryHungryAppCount] = {
    {u"AppStoreMainWnd", u"앱스토어"},
    {u"WapBrowserMainWnd", u"무선인터넷"},
    {u"MediaPlayerMainWnd", u"미디어 플레이어"},
    {u"RingtoneManagerWnd", u"벨소리 관리자"},
};

namespace {

constexpr int kQuestionSize = 260;
constexpr int kCloseChecks = 20;
constexpr DWORD kCloseWait = 500;
constexpr const WCHAR* kProgramName = u"홈뜰";
// The class of the device's message-box window.
constexpr const WCHAR* kDialogClass = u"Dialog";

void WaitUntilClosed(const CMemoryHungryApp& app)
{
    // Each application gets its own 20 checks, 500 ms apart, so about 10 seconds; after that the
    // caller goes on even if the window is still there.
    for (int check = 0; check < kCloseChecks; ++check) {
        if (!FindWindowW(app.className, app.displayName)) {
            return;
        }
        Sleep(kCloseWait);
    }
}

} // namespace

int CloseMemoryHungryApps()
{
    HWND found[kMemoryHungryAppCount] = {};
    CString names;
    for (int i = 0; i < kMemoryHungryAppCount; ++i) {
        found[i] = FindWindowW(kMemoryHungryApps[i].className, nullptr);
        if (found[i]) {
            // Two hits give "앱스토어,미디어 플레이어", with no comma in front.
            if (!names.IsEmpty()) {
                names += u",";
            }
            names += kMemoryHungryApps[i].displayName;
        }
    }
    if (names.IsEmpty()) {
        return 1;
    }
    if (FindWindowW(kDialogClass, kProgramName)) {
        return 0;
    }
    WCHAR question[kQuestionSize] = {};
    _snwprintf(question, kQuestionSize, u"메모리가 부족하여 %s을(를) 종료합니다.종료하시겠습니까?",
               names.GetString());
    int result = 0;
    if (ShowSystemMessageBox(kProgramName, question, 0, 1) == 1) {
        for (int i = 0; i < kMemoryHungryAppCount; ++i) {
            if (found[i]) {
                PostMessageW(found[i], WM_CLOSE, 0, 0);
                WaitUntilClosed(kMemoryHungryApps[i]);
            }
        }
        result = 1;
    }
    Sleep(kCloseWait);
    return result;
}
