/*
 * Draws what the program was started with and, on opening, decides whether the command line goes
 * to the notification launcher. OnArgs settles the screen transition once on each path, by
 * completing or cancelling it. The launcher's question follows only after the transition is
 * complete.
 */
#include "app/FirstScreen.h"

#include "shell/Application.h"
#include "shell/DeepLink.h"
#include "shell/LaunchScreen.h"
#include "shell/NotificationLauncher.h"
#include "ui/FontTable.h"

#include "platform/GdiText.h"

namespace {

constexpr COLORREF kTextColor = RGB(0x1A, 0x1B, 0x1C);
constexpr COLORREF kMetaColor = RGB(0x6D, 0x70, 0x71);
constexpr int kMargin = 15;

} // namespace

CFirstScreen::CFirstScreen(int autoLogin, const CString& commandLine)
    : m_autoLogin(autoLogin), m_commandLine(commandLine)
{}

CFirstScreen::~CFirstScreen()
{
    m_controls.DeleteAll();
}

void CFirstScreen::OnArgs(CNavArg* /*argument*/)
{
    CScreenManager& screens = CApplication::GetInstance()->GetScreenManager();
    CNotificationLauncher* launcher = CNotificationLauncher::GetInstance();
    // A notification line goes to the launcher, unless it is still busy with an earlier one.
    if (m_commandLine.IsEmpty() || CDeepLink::IsDeepLink(m_commandLine) || launcher == nullptr ||
        launcher->IsQuestionPending()) {
        // With nothing to ask about, the screen just opens, and Paint shows the line as it is.
        screens.CompleteTransition();
        return;
    }
    // Parsing comes before the transition is completed, because a refused line must still be able
    // to cancel it.
    if (!launcher->ParseCommandLine(m_commandLine)) {
        screens.CancelTransition();
        return;
    }
    screens.CompleteTransition();
    // The home factory is set before the question is shown, and left alone when the launch screens
    // have none.
    if (const HomeFactory factory = GetLaunchScreens().homeFactory) {
        screens.SetHomeFactory(factory, nullptr);
    }
    launcher->ShowConfirmation();
}

void CFirstScreen::Release()
{
    CScreen::Release();
    // The destructor deletes the controls as well, so they go whether or not Release was called.
    m_controls.DeleteAll();
}

void CFirstScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CScreen::Paint(dc, clip, x, y);
    CFontTable* fonts = CFontTable::GetInstance();
    // The font selected before is kept and put back at the end, so the device context does not
    // leave here with one of the table's fonts.
    const HGDIOBJ oldFont = SelectObject(*dc, fonts->GetFont32());
    SetBkMode(*dc, TRANSPARENT);
    SetTextColor(*dc, kTextColor);
    // Each row is placed from the one above. At x = y = 0 and a width of 480 the rows are [15, 15,
    // 465, 55], [15, 65, 465, 95] and [15, 100, 465, 295].
    RECT line{x + kMargin, y + kMargin, x + GetWidth() - kMargin, y + kMargin + 40};
    DrawTextW(*dc, u"홈뜰", -1, &line, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    SelectObject(*dc, fonts->GetFont24());
    SetTextColor(*dc, kMetaColor);
    line = RECT{line.left, line.bottom + 10, line.right, line.bottom + 40};
    DrawTextW(*dc, m_autoLogin ? u"자동 로그인: 켜짐" : u"자동 로그인: 꺼짐", -1, &line,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    line = RECT{line.left, line.bottom + 5, line.right, line.bottom + 200};
    const CString shown = m_commandLine.IsEmpty() ? CString(u"명령줄 없음") : u"명령줄: " + m_commandLine;
    DrawTextW(*dc, shown, -1, &line, DT_LEFT | DT_WORDBREAK);
    SelectObject(*dc, oldFont);
}
