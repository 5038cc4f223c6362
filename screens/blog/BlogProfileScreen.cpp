/*
 * Loads three answers about a blog and its owner one after the other and builds the contact page
 * from them together. Each answer but the last only starts a timer, whose tick sends the next
 * request, so the answers stay in their request members until BuildProfile reads them. The opening
 * and every return enter at the same point and run the whole chain again. The owner's ids and
 * name, taken once from the opening, feed the requests, the blog menu and the screens opened from
 * the page.
 */
#include "screens/blog/BlogProfileScreen.h"

#include "screens/blog/BlogContactFormScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/ScreenManager.h"

namespace {

// Every call of the screen, the menu tab's fetch too: a block notice opens the blocked screen over
// the completed opening; any other failure ends the opening with the notice.
constexpr SAnswerRow kProfileAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableText,
     .textChoice = EBoxText::RowText},
};

constexpr int kSaveRowImage = 651;

} // namespace

const SBlogMenuLook CBlogProfileScreen::kMenuLook{.answers = kProfileAnswers};

CBlogProfileScreen::CBlogProfileScreen(SBlogProfileOpening opening)
    : CTypedScreen(std::move(opening), kMenuLook)
{
    // Saving the owner into the contacts may follow.
    CContactManager::GetInstance()->OpenStores();
}

CBlogProfileScreen::~CBlogProfileScreen()
{
    // Both timers are stopped before the controls go, so no tick is left to send a request for a
    // page being taken down.
    StopTimers();
    m_controls.DeleteAll();
}

void CBlogProfileScreen::Release()
{
    CScreen::Release();
    StopTimers();
    m_controls.DeleteAll();
}

void CBlogProfileScreen::OnOpening(const SBlogProfileOpening& opening)
{
    // The owner must be stored first: OnShownAgain reads m_ownerId to decide whether there is
    // anything to load.
    TakeOpeningBlog(opening);
    OnShownAgain();
}

void CBlogProfileScreen::OnShownAgain()
{
    if (m_ownerId.IsEmpty()) {
        // No blog to show: the opening ends and the screen below stays usable.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    RequestMenuList();
}

void CBlogProfileScreen::TakeOpeningBlog(const SBlogProfileOpening& opening)
{
    m_ownerId = opening.blogId;
    m_ownerName = opening.ownerName;
    m_ownerHomeId = opening.ownerHomeId;
    GetBlogMenu().SetOwner(m_ownerId, m_ownerName, m_ownerHomeId);
}

void CBlogProfileScreen::RequestMenuList()
{
    // A return may find a timer of the earlier load still running; its tick would send a later
    // request of the chain beside this new first one.
    StopTimers();
    m_menuRequest.SetOwnerId(m_ownerId.GetString());
    m_calls.Submit(m_menuRequest, kProfileAnswers, &CBlogProfileScreen::OnMenus);
}

void CBlogProfileScreen::RequestBlogProfile()
{
    m_blogProfileRequest.SetOwnerId(m_ownerId.GetString());
    m_calls.Submit(m_blogProfileRequest, kProfileAnswers, &CBlogProfileScreen::OnBlogProfile);
}

// Asks by the owner's member id, where the two requests before it ask by the blog's id.
void CBlogProfileScreen::RequestIeumProfile()
{
    m_ieumProfileRequest.SetMemberId(m_ownerHomeId);
    m_calls.Submit(m_ieumProfileRequest, kProfileAnswers, &CBlogProfileScreen::OnIeumProfile);
}

// The request manager is still winding each call up when its answer comes: the next goes from a
// timer.
void CBlogProfileScreen::OnMenus()
{
    StartTimer(m_profileTimer, kProfileTimerBase);
}

void CBlogProfileScreen::OnBlogProfile()
{
    StartTimer(m_ieumProfileTimer, kIeumProfileTimerBase);
}

// The last of the three answers, so the first point at which BuildProfile has everything it reads.
void CBlogProfileScreen::OnIeumProfile()
{
    BuildProfile();
    GetScreenManager()->CompleteTransition();
}

// The field keeps the id SetTimer returns, which OnTimer compares with, and not the base. A timer
// already running in it is killed first, since its id would otherwise be lost.
void CBlogProfileScreen::StartTimer(UINT& timer, UINT base)
{
    if (timer != 0) {
        KillTimer(timer);
    }
    timer = SetTimer(base, kCallDelay);
}

void CBlogProfileScreen::StopTimers()
{
    for (UINT* timer : {&m_profileTimer, &m_ieumProfileTimer}) {
        if (*timer != 0) {
            KillTimer(*timer);
            *timer = 0;
        }
    }
}

void CBlogProfileScreen::OnTimer(UINT id)
{
    // A stopped timer's field holds 0, so an id of 0 would match it and send a request.
    if (id == 0) {
        return;
    }
    if (id == m_profileTimer) {
        // Killed at its first tick, so that each answer leads to one request. The field is cleared
        // before the request goes out.
        KillTimer(m_profileTimer);
        m_profileTimer = 0;
        RequestBlogProfile();
    } else if (id == m_ieumProfileTimer) {
        KillTimer(m_ieumProfileTimer);
        m_ieumProfileTimer = 0;
        RequestIeumProfile();
    }
}

bool CBlogProfileScreen::HasGuestbookMenu()
{
    const CSimpleArray<CBlogMenuRecord>& menus = m_menuRequest.GetMenus().menus;
    for (int i = 0; i < menus.GetSize(); ++i) {
        if (menus[i].require_type == CBlogOptionsMenu::kRequireGuestbook) {
            return true;
        }
    }
    return false;
}

void CBlogProfileScreen::BuildProfile()
{
    const CIeumProfileResult& profile = m_ieumProfileRequest.GetProfile();
    // This assignment replaces the whole page data, so it has to come before the single fields set
    // below. The picture comes from the blog's profile and the guestbook flag from the menus.
    m_page = ReadContactProfile(profile);
    m_page.pictureUrl = m_blogProfileRequest.GetProfile().image;
    m_page.guestbookOpen = HasGuestbookMenu();
    m_page.saveRowImage = kSaveRowImage;
    GetBlogMenu().SetEntryLabel(profile.profile_name);
    BuildContactPage(*this, m_controls, m_page, *this);
    AddContentTabBar(m_controls, CONTACT_TAB_BAR);
}

int CBlogProfileScreen::GetSelectedTab() const
{
    return IsOwnBlog() ? kHomeTab : kFriendsTab;
}

void CBlogProfileScreen::OpenGuestbookWriting()
{
    // Left from its first page, the guestbook names the blog it showed: this one, shown again as
    // it is.
    m_results.OpenForResult(
        SBlogGuestbookFromBlogOpening{.guestbook = {.kind = EBlogGuestbookKind::FromProfile,
                                                    .ownerId = m_ownerId,
                                                    .ownerName = m_ownerName,
                                                    .ownerHomeId = m_ownerHomeId}},
        LeftWithoutChoice<SBlogHomeOpening>());
}

void CBlogProfileScreen::OpenContactSave()
{
    GetScreenManager()->OpenScreen(
        NewScreen(SBlogContactFormOpening{.ownerHomeId = m_ownerHomeId, .blogId = m_ownerId}), nullptr);
}

void CBlogProfileScreen::OpenIeumRequest()
{
    // The request goes to the owner as a member: the member id, not the blog's.
    GetScreenManager()->OpenScreen(
        NewScreen(SIeumSendOpening{.targetId = m_ownerHomeId, .targetName = m_ownerName}), nullptr);
}

void CBlogProfileScreen::OnOwnTab(int /*tab*/)
{
    // The menu already knows the owner from TakeOpeningBlog.
    GetBlogMenu().Open();
}

CPage* CreateBlogProfileScreen(SBlogProfileOpening opening)
{
    return new CBlogProfileScreen(std::move(opening));
}

// All three are strings, so swapped ids would still compile: ownerId is the blog's id, ownerHomeId
// the owner's member id.
void OpenBlogProfile(const CString& ownerId, const CString& ownerName, const CString& ownerHomeId)
{
    GetScreenManager()->OpenScreen(
        NewScreen(SBlogProfileOpening{.blogId = ownerId, .ownerName = ownerName, .ownerHomeId = ownerHomeId}),
        nullptr);
}
