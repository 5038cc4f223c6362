#include "app/LaunchTarget.h"

#include "app/LaunchHome.h"
#include "screens/album/DiaryItemScreen.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/blog/BlogGuestbookOpenings.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoCommentsScreen.h"
#include "screens/album/PhotoItemScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/GuestbookOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/login/LoginScreen.h"
#include "screens/home/login/StartScreen.h"
#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/NewCommentsScreen.h"
#include "screens/home/news/NotificationScreen.h"

#include "shell/Application.h"
#include "shell/BlogHomeArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"
#include "shell/DeepLink.h"
#include "shell/DiaryItemArg.h"
#include "shell/GuestbookArg.h"
#include "shell/LaunchScreen.h"
#include "shell/NavKinds.h"
#include "shell/NotificationLauncher.h"
#include "shell/SettingsStore.h"

#include <new>

namespace {

bool IsQuestionPending()
{
    const CNotificationLauncher* launcher = CNotificationLauncher::FindInstance();
    return launcher != nullptr && launcher->IsQuestionPending();
}

bool TakeNotificationLine(const CString& line)
{
    CNotificationLauncher* launcher = CNotificationLauncher::GetInstance();
    if (launcher == nullptr) {
        return false;
    }
    launcher->SetCommandLine(line);
    return launcher->ParseCommandLine(line) != 0;
}

void ShowNotificationQuestion()
{
    if (CNotificationLauncher* launcher = CNotificationLauncher::FindInstance()) {
        launcher->ShowConfirmation();
    }
}

// The photo comments a notification line names (a CBoardItemArg); none named, an opening without
// the photo, which the screen refuses.
SPhotoCommentsOpening MakeLaunchedCommentsOpening(const CNavArg* argument)
{
    const auto* item = dynamic_cast<const CBoardItemArg*>(argument);
    if (item == nullptr) {
        return {};
    }
    SPhotoCommentsOpening opening{.kind = static_cast<EPhotoCommentsKind>(item->m_kind),
                                  .ownerId = item->m_ownerId,
                                  .ownerName = item->m_ownerName,
                                  .folderNo = item->m_folderNo,
                                  .itemNo = item->m_itemNo,
                                  .folderName = item->m_folderName,
                                  .photoTitle = item->m_photoTitle,
                                  .photoText = item->m_photoText,
                                  .pictureUrl = item->m_photoPath,
                                  .page = item->m_page,
                                  .pageTurned = item->m_pageGiven != 0};
    if (item->m_photoBytes != nullptr && item->m_photoSize > 0) {
        opening.picture.assign(item->m_photoBytes, item->m_photoBytes + item->m_photoSize);
    }
    return opening;
}

// The photo a deep link names (a CBoardItemArg, by id); none named, an opening without a photo,
// which the screen refuses.
SPhotoItemOpening MakeLaunchedPhotoOpening(const CNavArg* argument)
{
    const auto* item = dynamic_cast<const CBoardItemArg*>(argument);
    if (item == nullptr) {
        return {};
    }
    return {.kind = static_cast<EPhotoItemKind>(item->m_kind),
            .ownerId = item->m_ownerId,
            .ownerName = item->m_ownerName,
            .folderNo = item->m_folderNo,
            .itemNo = item->m_itemNo,
            .photoTitle = item->m_photoTitle,
            .folderName = item->m_folderName,
            .page = item->m_page,
            .listFolderNo = item->m_listFolderNo,
            .ieumId = item->m_listText,
            .ieumPage = item->m_listNumber};
}

// The post a deep link or a notification names, or a comment notice's post, whose comments open
// in its place; anything else names no post.
SBlogPostOpening MakeBlogPostOpening(const CNavArg* argument)
{
    if (const auto* post = dynamic_cast<const CBlogPostArg*>(argument)) {
        return {.kind = EBlogPostKind::Post,
                .blogId = post->m_ownerId,
                .postNo = post->m_postNo,
                .ownerName = post->m_ownerName,
                .ownerHomeId = post->m_ownerHomeId};
    }
    const auto* item = dynamic_cast<const CBoardItemArg*>(argument);
    if (item == nullptr || (item->m_kind != NavKind(EBlogPostKind::FromComment) &&
                            item->m_kind != NavKind(EBlogPostKind::FromCommentReply))) {
        return {};
    }
    return {.kind = static_cast<EBlogPostKind>(item->m_kind),
            .blogId = item->m_ownerId,
            .postNo = item->m_itemNo,
            .ownerName = item->m_ownerName,
            .ownerHomeId = item->m_listText};
}

// The blog a deep link names (a CBlogHomeArg); none named, the member's own blog.
SBlogHomeOpening BlogHomeOpeningFor(const CNavArg* argument)
{
    const auto* home = dynamic_cast<const CBlogHomeArg*>(argument);
    return home != nullptr ? BlogHomeOpeningOf(*home) : SBlogHomeOpening{};
}

// The guestbooks take their opening as they are made, from the argument the launch gives (none
// of its type: no guestbook, and the opening ends).
SGuestbookOpening GuestbookOpeningFor(const CNavArg* argument)
{
    const auto* guestbook = dynamic_cast<const CGuestbookArg*>(argument);
    return guestbook != nullptr ? GuestbookOpeningOf(*guestbook) : SGuestbookOpening{};
}

SBlogGuestbookOpening BlogGuestbookOpeningFor(const CNavArg* argument)
{
    const auto* post = dynamic_cast<const CBlogPostArg*>(argument);
    return post != nullptr ? BlogGuestbookOpeningOf(*post) : SBlogGuestbookOpening{};
}

// The diary list and the diary entry a notification line or a deep link names; a launch that names
// none opens neither.
CPage* NewLaunchedDiaryList(const CNavArg* argument)
{
    const auto* list = dynamic_cast<const CBoardListArg*>(argument);
    return list != nullptr ? NewScreen(DiaryListOpeningOf(*list)) : nullptr;
}

CPage* NewLaunchedDiaryItem(const CNavArg* argument)
{
    const auto* entry = dynamic_cast<const CDiaryItemArg*>(argument);
    return entry != nullptr ? NewScreen(DiaryItemOpeningOf(*entry)) : nullptr;
}

// The screens a notification or a deep link leads to (screens/common/ScreenFactory.h).
CPage* MakeTargetScreen(ELaunchScreen screen, const CNavArg* argument)
{
    switch (screen) {
    case ELaunchScreen::None:
    case ELaunchScreen::HomeFactory:
        return nullptr;
    case ELaunchScreen::Login: {
        auto* login = new (std::nothrow) CLoginScreen(static_cast<int>(CNotificationLauncher::kLaunchMode));
        if (login != nullptr) {
            login->SetBackButtonShown(0);
        }
        return login;
    }
    case ELaunchScreen::Home:
        return NewLaunchedHomeScreen(argument);
    case ELaunchScreen::PhotoItem:
        return NewScreen(MakeLaunchedPhotoOpening(argument));
    case ELaunchScreen::PhotoComments:
        return NewScreen(MakeLaunchedCommentsOpening(argument));
    case ELaunchScreen::DiaryList:
        return NewLaunchedDiaryList(argument);
    case ELaunchScreen::DiaryItem:
        return NewLaunchedDiaryItem(argument);
    case ELaunchScreen::BlogHome:
        return NewScreen(BlogHomeOpeningFor(argument));
    case ELaunchScreen::BlogPost:
        return NewScreen(MakeBlogPostOpening(argument));
    case ELaunchScreen::BlogGuestbook:
        return NewScreen(BlogGuestbookOpeningFor(argument));
    case ELaunchScreen::Guestbook:
        return NewScreen(GuestbookOpeningFor(argument));
    case ELaunchScreen::NewComments:
        return new (std::nothrow) CNewCommentsScreen;
    case ELaunchScreen::GuestbookNews:
        return new (std::nothrow) CGuestbookNewsScreen;
    case ELaunchScreen::NotificationNews:
        return new (std::nothrow) CNotificationScreen;
    }
    return nullptr;
}

// The start screen asks the notification launcher about a notification line and routes deep
// links; both open their targets through the launch screens.
void InstallLaunchRoutes()
{
    SNotificationLaunchHooks hooks;
    hooks.isQuestionPending = &IsQuestionPending;
    hooks.takeCommandLine = &TakeNotificationLine;
    hooks.showConfirmation = &ShowNotificationQuestion;
    CStartScreen::SetNotificationLaunchHooks(hooks);
    CStartScreen::SetDeepLinkRouter(&OpenDeepLink);
    InstallLaunchScreens(CLaunchScreens{&MakeTargetScreen, &CreateHomeScreen});
}

} // namespace

int GetAutoLoginFlag()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    return settings && settings->GetValue(u"AutoLoginOrivo") == u"False" ? 0 : 1;
}

LaunchScreenFactory g_launchScreenFactory = nullptr;

void SetLaunchScreenFactory(LaunchScreenFactory factory)
{
    g_launchScreenFactory = factory;
}

CPage* CreateLaunchScreen(int autoLogin, const CString& commandLine)
{
    if (g_launchScreenFactory != nullptr) {
        return g_launchScreenFactory(autoLogin, commandLine);
    }
    InstallLaunchRoutes();
    return new (std::nothrow) CStartScreen(autoLogin, commandLine);
}

bool CheckNotificationLine(const CString& line)
{
    CNotificationLauncher* launcher = CNotificationLauncher::GetInstance();
    return launcher != nullptr && launcher->ParseCommandLine(line) != 0;
}

void ForgetDeferredLaunch()
{
    if (CNotificationLauncher* launcher = CNotificationLauncher::FindInstance()) {
        if (!launcher->GetCommandLine().IsEmpty()) {
            CApplication::GetInstance()->GetScreenManager().SetTransitionDoneCallback(nullptr, nullptr);
            launcher->SetCommandLine(CString());
        }
    }
}

void DeferLaunch(const CString& commandLine)
{
    CNotificationLauncher* launcher = CNotificationLauncher::GetInstance();
    if (launcher == nullptr) {
        return;
    }
    launcher->SetCommandLine(commandLine);
    CApplication::GetInstance()->GetScreenManager().SetTransitionDoneCallback(
        &CNotificationLauncher::OnTransitionDone, launcher);
}
