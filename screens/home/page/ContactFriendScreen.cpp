/*
 * Runs two service calls one after the other and builds the contact page from both answers.
 * Opening and coming back meet in OnShownAgain, which starts the chain LoadProfile, OnProfile,
 * OnTimer, LoadHome, OnHome, BuildPage. m_ownerId drives both calls, while the profile and the
 * three board flags are copied in OnHome for the page and the menu to use later. The page's
 * buttons come back through the host methods, the menu tab through OnOwnTab, and both lead to
 * other screens.
 */
#include "screens/home/page/ContactFriendScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/ieum/IeumRequestSendScreen.h"
#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/ScreenManager.h"
#include "ui/TabBar.h"

namespace {

// Both calls: any answer but the page's ends the opening with the status in the message.
constexpr SAnswerRow kContactAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableStatusFirstText,
     .textChoice = EBoxText::RowTextWithStatus},
};

// The menu's logout asks whether to give the automatic login up, and starts over at once.
constexpr SLogoutTexts kContactLogout{
    u"자동 로그인을 해제하시겠습니까? 자동 로그인을 해제하시면, VI-VUZI 에서 "
    u"제공되는 다른 APP도 자동 로그인이 해제됩니다.",
    kNoticeTitle, false};
constexpr int kMenuRowsOwnPage = 8;
constexpr int kMenuRowsOtherPage = 9;
constexpr int kMenuBottomGap = 16;

// The guestbook opened to write at once carries this year; the guestbook does not read it.
constexpr int kGuestbookWriteYear = 2009;

// The save row's button is of its own colour.
constexpr int kSaveRowImage = 758;

} // namespace

CContactFriendScreen::CContactFriendScreen(SContactFriendOpening opening) : CTypedScreen(std::move(opening))
{
    // Saving the owner into the contacts may follow.
    CContactManager::GetInstance()->OpenStores();
}

CContactFriendScreen::~CContactFriendScreen()
{
    // The timer runs only between the two answers; a screen that goes away in that gap must not
    // leave it behind.
    if (m_homeTimer != 0) {
        KillTimer(m_homeTimer);
    }
    m_controls.DeleteAll();
}

void CContactFriendScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    // The tab bar was one of the controls just deleted, so the pointer would dangle.
    m_tabBar = nullptr;
}

void CContactFriendScreen::OnOpening(const SContactFriendOpening& opening)
{
    // The owner has to be taken first, because OnShownAgain reads m_ownerId to decide whether
    // there is anything to load.
    TakeOwner(opening);
    OnShownAgain();
}

void CContactFriendScreen::OnShownAgain()
{
    if (m_ownerId.IsEmpty()) {
        // Nobody to contact: the opening ends and the screen below stays usable.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    LoadProfile();
}

void CContactFriendScreen::TakeOwner(const SContactFriendOpening& owner)
{
    // With another kind m_ownerId stays empty in a new screen, and OnShownAgain then cancels the
    // opening.
    if (owner.kind == EContactFriendKind::ById || owner.kind == EContactFriendKind::FromGuestbook) {
        m_ownerId = owner.ownerId;
        m_homeData = owner.homeData;
    }
}

void CContactFriendScreen::LoadProfile()
{
    m_profileRequest.SetMemberId(m_ownerId);
    m_calls.Submit(m_profileRequest, kContactAnswers, &CContactFriendScreen::OnProfile);
}

void CContactFriendScreen::LoadHome()
{
    m_homeRequest.SetOwnerId(m_ownerId.GetString());
    m_calls.Submit(m_homeRequest, kContactAnswers, &CContactFriendScreen::OnHome);
}

void CContactFriendScreen::OnTimer(UINT id)
{
    // m_homeTimer is 0 while no timer runs, so an id of 0 would match it without the first test.
    if (id == 0 || id != m_homeTimer) {
        return;
    }
    // Stopped and cleared before the call goes out, so one profile answer leads to one home-page
    // call and the destructor has nothing left to kill.
    KillTimer(m_homeTimer);
    m_homeTimer = 0;
    LoadHome();
}

void CContactFriendScreen::OnProfile()
{
    // Returning here starts no timer, so the home-page call is not made and no page is built.
    if (m_profileRequest.GetProfile().hp_id.IsEmpty()) {
        // An answer that names nobody is no profile.
        ShowErrorNotice(nullptr);
        return;
    }
    // The request manager is still winding the first call up: the second goes from a timer.
    m_homeTimer = SetTimer(kHomeCallTimerBase, kHomeCallDelay);
}

void CContactFriendScreen::OnHome()
{
    // The flags and the profile are copied before BuildPage, which reads them. The transition
    // completes last, when the controls exist.
    m_guestbookOpen = m_homeRequest.GetMain().visit_bopen;
    m_photoOpen = m_homeRequest.GetMain().photo_bopen;
    m_diaryOpen = m_homeRequest.GetMain().diary_bopen;
    m_profile = m_profileRequest.GetProfile();
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

void CContactFriendScreen::BuildPage()
{
    // This assigns the whole of m_page, so the fields that do not come from it are set afterwards;
    // set earlier, they would be lost.
    m_page = ReadContactProfile(m_profile);
    m_page.pictureUrl = m_profile.door_img;
    m_page.guestbookOpen = m_guestbookOpen != 0;
    m_page.saveRowImage = kSaveRowImage;
    // The screen passes itself twice: as the screen the page is built on and as the host whose
    // Open methods the page calls.
    BuildContactPage(*this, m_controls, m_page, *this);
    // Counted from 0 in kTabs, 1 is the own main home and 2 the friend list.
    m_tabBar = AddMemberTabBar(m_controls, *this, kTabBarId, kTabs, m_ownerId,
                               IsMembersMainHome(m_ownerId) ? 1 : 2, this);
}

void CContactFriendScreen::OpenGuestbookWriting()
{
    // The board flag is not tested here, unlike in OpenOwnerGuestbook; the page was given it as
    // m_page.guestbookOpen.
    GetScreenManager()->OpenScreen(NewScreen(SGuestbookOpening{.kind = EGuestbookKind::FromContact,
                                                               .ownerId = m_profile.hp_id,
                                                               .ownerName = m_profile.profile_name,
                                                               .year = kGuestbookWriteYear,
                                                               .page = 0,
                                                               .writeAtOnce = true}),
                                   nullptr);
}

void CContactFriendScreen::OpenContactSave()
{
    GetScreenManager()->OpenScreen(
        NewScreen(SSaveContactOpening{.kind = ESaveContactKind::FromContactScreen, .memberId = m_ownerId}),
        nullptr);
}

void CContactFriendScreen::OpenIeumRequest()
{
    GetScreenManager()->OpenScreen(
        NewScreen(SIeumSendOpening{.targetId = m_ownerId, .targetName = m_profile.profile_name}), nullptr);
}

// The tab number can be ignored because kTabs has a single ScreensOwn entry, the menu.
void CContactFriendScreen::OnOwnTab(int /*tab*/)
{
    ShowMenu();
}

void CContactFriendScreen::ShowMenu()
{
    // On the member's own page the rows say "내" (my) in place of the profile name.
    const bool ownPage = m_ownerId == ReadSettingValue(kSettingMyId);
    const CString name = ownPage ? CString(u"내") : m_profile.profile_name;
    // The menu object is reused for each showing; without clearing, the rows of the last one would
    // still be there.
    m_menu.Clear();
    // The rows are added in the order of EMenuItem: these four take 0 to 3 and the closing entries
    // follow from 4. The callbacks hold a bare this, which works because m_menu is a member of the
    // screen.
    m_menu.Add(u"  " + name + u" 홈뜰 홈", [this] { OpenOwnerHome(); });
    m_menu.Add(u"  " + name + u"  방명록", [this] { OpenOwnerGuestbook(); });
    m_menu.Add(u"  " + name + u"  사진첩", [this] { OpenOwnerAlbum(); });
    m_menu.Add(u"  " + name + u"  다이어리", [this] { OpenOwnerDiary(); });
    m_menu.AddClosingEntries(kContactLogout);
    m_menu.Show(GetHeight(), ownPage ? kMenuRowsOwnPage : kMenuRowsOtherPage, kMenuBottomGap);
}

// The home has no flag of its own, so this row opens in every case.
void CContactFriendScreen::OpenOwnerHome()
{
    GetScreenManager()->OpenScreen(
        NewScreen(SHomeOpening{.kind = EHomeKind::FromContact, .ownerId = m_ownerId}), nullptr);
}

void CContactFriendScreen::OpenOwnerGuestbook()
{
    // For a closed board the tap does nothing and shows no message. The flag dates from the last
    // home-page answer, not from the moment of the tap.
    if (m_guestbookOpen != 0) {
        GetScreenManager()->OpenScreen(NewScreen(SGuestbookOpening{.kind = EGuestbookKind::FromContact,
                                                                   .ownerId = m_ownerId,
                                                                   .ownerName = m_profile.profile_name,
                                                                   .homeData = m_homeData}),
                                       nullptr);
    }
}

void CContactFriendScreen::OpenOwnerAlbum()
{
    // Same rule as the guestbook, with the photo flag; an album opening is given no home data.
    if (m_photoOpen != 0) {
        GetScreenManager()->OpenScreen(NewScreen(SAlbumListOpening{.kind = EAlbumListKind::FromContact,
                                                                   .ownerId = m_ownerId,
                                                                   .ownerName = m_profile.profile_name}),
                                       nullptr);
    }
}

void CContactFriendScreen::OpenOwnerDiary()
{
    if (m_diaryOpen != 0) {
        GetScreenManager()->OpenScreen(NewScreen(SDiaryListOpening{.kind = EDiaryListKind::FromContact,
                                                                   .ownerId = m_ownerId,
                                                                   .ownerName = m_profile.profile_name}),
                                       nullptr);
    }
}

CPage* CreateContactFriendScreen(SContactFriendOpening opening)
{
    // The new screen is returned as a bare pointer, so the caller has to take it over.
    return new CContactFriendScreen(std::move(opening));
}
