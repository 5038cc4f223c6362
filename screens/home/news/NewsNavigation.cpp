#include "screens/home/news/NewsNavigation.h"
#include "screens/common/SettingValue.h"
#include "screens/home/ieum/IeumListScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/LaunchModes.h"
#include "screens/home/login/UpdateScreen.h"
#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/IeumUpdatesScreen.h"
#include "screens/home/news/NewCommentsScreen.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/Application.h"
#include "shell/BlogHomeArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/ProgramLaunch.h"
#include "shell/RequestHandover.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/ImageSource.h"
#include "ui/MessageBoxes.h"
#include "ui/NewsMenuBar.h"
#include "ui/TabBar.h"

#include "service/api/ApiRequest.h"

namespace {

constexpr int kOwnHomeKind = 12;
constexpr int kOwnBlogKind = 54;
constexpr int kTabCount = 4;
constexpr const char16_t* kUploadToolPath = u"\\My Storage\\Program Files\\Quenta\\SnapTool.exe";
constexpr const char16_t* kUploadToolQuestion =
    u"Snap 업로드를 사용하시면 사진을 한번에 여러장을 올리거나 손으로 직접 다이어리 작성등이 가능합니다.";
constexpr int kAnswerYes = 1;

void OpenAsOnlyScreen(CPage* screen)
{
    GetScreenManager()->OpenScreenClearHistory(screen, nullptr);
}

void OnUploadToolAnswer(int result, void* /*user*/)
{
    if (result != kAnswerYes) {
        return;
    }
    const CString member = ReadSettingValue(u"TidOrivoMe");
    GetScreenManager()->OpenScreen(new CUpdateScreen(LAUNCH_UPLOAD_TOOL, member, nullptr), nullptr);
}

void AddTab(CTabBar& bar, int normal, int pressed)
{
    bar.AddTab(GetSourceImage(normal, kUndecodedColor), GetSourceImage(pressed, kUndecodedColor), nullptr,
               nullptr);
}

} // namespace

int ReadServiceCode(const CString& text)
{
    // A code is short; more digits than an int holds are no code either.
    constexpr int kMaxDigits = 9;
    if (text.IsEmpty() || text.GetLength() > kMaxDigits) {
        return 0;
    }
    int value = 0;
    for (char16_t character : text.Str()) {
        if (character < u'0' || character > u'9') {
            return 0;
        }
        value = value * 10 + (character - u'0');
    }
    return value;
}

void SubmitNewsRequest(CRequestHandover& handover, CApiRequest& request)
{
    if (!handover.Submit(&request, 1)) {
        ShowSubmitRefused();
    }
}

void OpenGuestbookNewsScreen()
{
    OpenAsOnlyScreen(new CGuestbookNewsScreen);
}

void OpenNewCommentsScreen()
{
    OpenAsOnlyScreen(new CNewCommentsScreen);
}

void OpenIeumUpdatesScreen()
{
    OpenAsOnlyScreen(new CIeumUpdatesScreen);
}

void OpenIeumListScreen()
{
    OpenAsOnlyScreen(new CIeumListScreen);
}

void OpenNewsMenuTarget(int code, int current)
{
    if (code == current) {
        return;
    }
    switch (code) {
    case NEWS_MENU_NOTIFICATION:
        OpenNotificationScreen();
        break;
    case NEWS_MENU_GUESTBOOK:
        OpenGuestbookNewsScreen();
        break;
    case NEWS_MENU_COMMENTS:
        OpenNewCommentsScreen();
        break;
    case NEWS_MENU_UPDATES:
        OpenIeumUpdatesScreen();
        break;
    default:
        break;
    }
}

void AddNewsMenuBar(CNewsMenuBar& bar, CContainer& screen, int id, int current)
{
    bar.SetCurrent(current);
    bar.Place(id);
    screen.AddChild(&bar);
}

void AddNewsTabBar(CTabBar& bar, CContainer& screen, int id, int firstNormal, int firstPressed,
                   bool ownPagesShown)
{
    bar.PlaceAtBottom(id);
    screen.AddChild(&bar);
    bar.SetTabCount(kTabCount);
    AddTab(bar, firstNormal, firstPressed);
    const bool blog = !ReadSettingValue(u"TidBlogMe").IsEmpty();
    const int ownNormal = blog ? 119 : 125;
    const int ownPressed = blog ? 120 : 126;
    AddTab(bar, ownPagesShown ? ownPressed : ownNormal, ownPressed);
    AddTab(bar, 128, 129);
    AddTab(bar, 116, 117);
}

void OpenOwnPages(CHmydHomeArg& home, CBlogHomeArg& blogHome, int number)
{
    const CString blogId = ReadSettingValue(u"TidBlogMe");
    if (!blogId.IsEmpty()) {
        blogHome.Clear();
        blogHome.m_kind = kOwnBlogKind;
        blogHome.m_ownerId = blogId;
        blogHome.m_backValue = number;
        GetScreenManager()->OpenScreen(NewBlogHomeScreen(), &blogHome);
        return;
    }
    home.Clear();
    home.m_kind = kOwnHomeKind;
    home.m_ownerId = ReadSettingValue(u"TidOrivoMe");
    home.m_backValue = number;
    GetScreenManager()->OpenScreen(new CHomeScreen, &home);
}

void OpenUploadTool()
{
    if (FileExists(kUploadToolPath)) {
        ShowMessageBox(&OnUploadToolAnswer, nullptr, kUploadToolQuestion, nullptr, MSGBOX_BUTTONS_YES_NO);
        return;
    }
    ShowMessageBox(nullptr, nullptr, kUploadToolMissingText, nullptr, MSGBOX_BUTTONS_OK);
}

void OpenNewsTab(int tab, CHmydHomeArg& home, CBlogHomeArg& blogHome, int number)
{
    switch (tab) {
    case NEWS_TAB_NEWS:
        OpenNotificationScreen();
        break;
    case NEWS_TAB_OWN_PAGES:
        OpenOwnPages(home, blogHome, number);
        break;
    case NEWS_TAB_FRIENDS:
        OpenIeumListScreen();
        break;
    case NEWS_TAB_UPLOAD_TOOL:
        OpenUploadTool();
        break;
    default:
        break;
    }
}
