/*
 * Connects the shell's launches to the program's screens. CreateLaunchScreen is the way in: it
 * installs the launch routes and builds the start screen, unless a replacement factory has been
 * set. From then on the start screen reaches the launcher through the installed hooks, and
 * MakeTargetScreen builds the screen that a launch names. DeferLaunch and ForgetDeferredLaunch
 * work on the same pair of states, the launcher's stored line and the screen manager's callback,
 * which have to be set and cleared together.
 */
#include "app/LaunchTarget.h"

#include "app/LaunchHome.h"
#include "app/LaunchOpenings.h"

#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/login/StartScreen.h"
#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/NewCommentsScreen.h"

#include "shell/Application.h"
#include "shell/DeepLink.h"
#include "shell/LaunchScreen.h"
#include "shell/NotificationLauncher.h"
#include "shell/SettingsStore.h"

#include <optional>

namespace {

bool IsQuestionPending()
{
    const CNotificationLauncher* launcher = CNotificationLauncher::FindInstance();
    // No launcher counts as no question pending.
    return launcher != nullptr && launcher->IsQuestionPending();
}

bool TakeNotificationLine(const CString& line)
{
    CNotificationLauncher* launcher = CNotificationLauncher::GetInstance();
    if (launcher == nullptr) {
        return false;
    }
    // The line is stored in the launcher before it is parsed. CheckNotificationLine leaves this
    // step out and only asks whether the line parses.
    launcher->SetCommandLine(line);
    return launcher->ParseCommandLine(line) != 0;
}

void ShowNotificationQuestion()
{
    if (CNotificationLauncher* launcher = CNotificationLauncher::FindInstance()) {
        launcher->ShowConfirmation();
    }
}

// The screen for a launch's opening. A launch opens it over no screen of the program, so that
// nothing waits for what it hands back: one whose opening names results is made so.
template <class TOpening>
CPage* NewLaunchedScreen(TOpening opening)
{
    // The choice is made at compile time, so each kind of opening needs to fit only the function
    // that is called for it.
    if constexpr (typed_opening::NamesResults<TOpening>) {
        return NewUnawaitedScreen(std::move(opening));
    } else {
        return NewScreen(std::move(opening));
    }
}
// None when the launch names nothing it opens.
template <class TOpening>
CPage* NewLaunchedScreen(const std::optional<TOpening>& opening)
{
    // An absent opening becomes a null page, which is how the photo and diary launches report that
    // there is nothing to open.
    return opening.has_value() ? NewLaunchedScreen(*opening) : nullptr;
}

// The screens a notification or a deep link leads to (screens/common/ScreenFactory.h).
CPage* MakeTargetScreen(ELaunchScreen screen, const CNavArg* argument)
{
    // There is no default case, so the compiler can warn about an enumerator that is not handled;
    // the return after the switch answers for such a value.
    switch (screen) {
    case ELaunchScreen::None:
    case ELaunchScreen::HomeFactory:
        // The home factory's screen is not built here: CreateHomeScreen is installed next to this
        // function for that.
        return nullptr;
    case ELaunchScreen::Login:
        return NewLaunchedScreen(SLoginOpening{
            .launchMode = static_cast<int>(CNotificationLauncher::kLaunchMode), .backButtonShown = false});
    case ELaunchScreen::Home:
        // This opening is not optional, so an unsuitable argument still gives a screen, built with
        // the empty opening.
        return NewScreen(LaunchedHomeOpening(argument));
    case ELaunchScreen::PhotoItem:
        return NewLaunchedScreen(LaunchedPhotoOpening(argument));
    case ELaunchScreen::PhotoComments:
        return NewLaunchedScreen(LaunchedCommentsOpening(argument));
    case ELaunchScreen::DiaryList:
        return NewLaunchedScreen(LaunchedDiaryListOpening(argument));
    case ELaunchScreen::DiaryItem:
        return NewLaunchedScreen(LaunchedDiaryItemOpening(argument));
    case ELaunchScreen::BlogHome:
        return NewScreen(LaunchedBlogHomeOpening(argument));
    case ELaunchScreen::BlogPost:
        return NewScreen(LaunchedBlogPostOpening(argument));
    case ELaunchScreen::BlogGuestbook:
        return NewScreen(LaunchedBlogGuestbookOpening(argument));
    case ELaunchScreen::Guestbook:
        return NewScreen(LaunchedGuestbookOpening(argument));
    case ELaunchScreen::NewComments:
        return NewScreen(SNewCommentsOpening{});
    case ELaunchScreen::GuestbookNews:
        return NewScreen(SGuestbookNewsOpening{});
    case ELaunchScreen::NotificationNews:
        return NewScreen(SNotificationOpening{});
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
    // The order matters: the target factory comes first and the home factory second.
    InstallLaunchScreens(CLaunchScreens{&MakeTargetScreen, &CreateHomeScreen});
}

} // namespace

int GetAutoLoginFlag()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    // Only the stored text "False" switches automatic login off. A missing store or any other
    // value gives 1.
    return settings && settings->GetValue(kSettingAutoLogin) == u"False" ? 0 : 1;
}

// Null means that CreateLaunchScreen builds the start screen, so setting null again brings that
// back.
LaunchScreenFactory g_launchScreenFactory = nullptr;

void SetLaunchScreenFactory(LaunchScreenFactory factory)
{
    g_launchScreenFactory = factory;
}

CPage* CreateLaunchScreen(int autoLogin, const CString& commandLine)
{
    // A replacement factory returns before the routes are installed, so this call does not set
    // them up for its screen.
    if (g_launchScreenFactory != nullptr) {
        return g_launchScreenFactory(autoLogin, commandLine);
    }
    // The routes go in before the start screen is made, so that its hooks are in place from the
    // beginning.
    InstallLaunchRoutes();
    return NewScreen(SStartOpening{.autoLogin = autoLogin, .commandLine = commandLine});
}

bool CheckNotificationLine(const CString& line)
{
    CNotificationLauncher* launcher = CNotificationLauncher::GetInstance();
    return launcher != nullptr && launcher->ParseCommandLine(line) != 0;
}

void ForgetDeferredLaunch()
{
    if (CNotificationLauncher* launcher = CNotificationLauncher::FindInstance()) {
        // A stored line is the sign of a deferred launch. Without one the transition callback is
        // left alone, as it may belong to something else.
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
    // The line is stored before the callback is registered, so that the launcher already holds it
    // when the transition ends. The launcher is passed along because the callback is a plain
    // function pointer.
    launcher->SetCommandLine(commandLine);
    CApplication::GetInstance()->GetScreenManager().SetTransitionDoneCallback(
        &CNotificationLauncher::OnTransitionDone, launcher);
}
