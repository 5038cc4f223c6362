/*
 * Turns an opening into an owner id, loads that owner's home-page answer and opens other screens
 * from it. Both a first opening and a list returning here pass through TakeHome, ShowHome and
 * LoadHome, and a successful answer leads to BuildPage. The commands read the same answer through
 * GetHomeData, so they make sense only once a page has been loaded. A photo story needs a second
 * call first: OnStoryCommand stores its board type and number, CheckBoardAccess sends them, and
 * OnBoardAuthOk opens the picture or shows a notice.
 */
#include "screens/home/page/HomeScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/Logout.h"
#include "screens/common/MainHome.h"
#include "screens/common/ProgramEnd.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/TitleBar.h"

namespace {

// The home page's own call: a corporate home page, which this version does not show, is refused
// with a text of its own; every other refusal shows the service's description.
constexpr SAnswerRow kHomeAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Quiet},
    {.statuses = ANSWER_SERVICE,
     .step = EAnswerStep::Box,
     .text = u"현재 버젼에서 보밀 뜰는 제공하고 있지 않습니다",
     .textChoice = EBoxText::RowText,
     .descriptionPrefix = u"법인"},
    {.statuses = ANSWER_SERVICE, .step = EAnswerStep::Box},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText},
};

// The calls of the page's commands (the board access check, the main id).
constexpr AnswerTable kCommandAnswers = kCommandCallAnswers;

// The logout button's question; Yes starts over at once.
constexpr SLogoutTexts kHomeLogout{u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.",
                                   u"로그아웃", false};

// The notice of a board access answer that does not open the picture, or null.
const WCHAR* GetBoardAuthNotice(const CString& auth, const CString& boardType)
{
    // OnBoardAuthOk has already handled "0" with board type "2", so "0" reaches this point only
    // for boards whose posts are not opened here. Type "4" gets its own wording.
    if (auth == u"0") {
        return boardType == u"4" ? u"갤러리 게시물은 웹 홈뜰에서만 사용할수 있습니다."
                                 : u"사진첩 이외의 게시물은 웹 홈뜰에서만 확인할수 있습니다.";
    }
    if (auth == u"1") {
        return u"삭제된 게시물입니다.";
    }
    if (auth == u"2") {
        return u"현재 사용하지 않는 메뉴입니다";
    }
    if (auth == u"3") {
        return u"권한이 없습니다.";
    }
    // An unlisted code gives null, and the caller then shows nothing.
    return nullptr;
}

} // namespace

CHomeScreen::~CHomeScreen()
{
    m_controls.DeleteAll();
}

void CHomeScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    // These pointers borrow controls that DeleteAll has just deleted, so they are cleared together
    // with the list.
    m_titleBar = nullptr;
    m_scrollView = nullptr;
    m_panel = nullptr;
    m_tabBar = nullptr;
}

CHomeScreen::CHomeScreen(SHomeOpening opening) : CTypedScreen(std::move(opening))
{}

void CHomeScreen::ShowReturned(const SHomeOpening& home)
{
    ShowHome(TakeHome(home) != 0);
}

// The kind decides how an empty owner id is treated: the first group replaces it with the member's
// own id, the others keep it as given. An unlisted kind returns 0 before anything is changed, so
// the previous owner and kind survive.
int CHomeScreen::TakeHome(const SHomeOpening& home)
{
    switch (home.kind) {
    case EHomeKind::ById:
    case EHomeKind::FromContent:
    case EHomeKind::Return:
    case EHomeKind::DiaryList:
    case EHomeKind::OwnWhenEmpty:
    case EHomeKind::FromContact:
        m_ownerId = home.ownerId;
        if (m_ownerId.IsEmpty()) {
            // The blog id is preferred and the member id is used only when no blog id is set. If
            // both settings are empty, the owner stays empty.
            const CString blogHome = ReadSettingValue(kSettingMyBlogId);
            m_ownerId = blogHome.IsEmpty() ? ReadSettingValue(kSettingMyId) : blogHome;
        }
        break;
    case EHomeKind::FromIeumUpdates:
    case EHomeKind::AsGiven:
    case EHomeKind::FromIeumRequest:
        m_ownerId = home.ownerId;
        break;
    case EHomeKind::DeepLink:
        m_ownerId = home.ownerId;
        // No later opening sets this back to 0, so Leave still ends the program after a list has
        // returned here with another kind.
        m_deepLink = 1;
        break;
    default:
        return 0;
    }
    m_kind = home.kind;
    return 1;
}

void CHomeScreen::OnOpening(const SHomeOpening& opening)
{
    ShowHome(TakeHome(opening) != 0);
}

void CHomeScreen::OnShownAgain()
{
    // The page shown before.
    ShowHome(true);
}

void CHomeScreen::ShowHome(bool taken)
{
    // A refused opening cancels only when no owner is held. If an earlier opening left one, that
    // owner's page is loaded again.
    if (!taken && m_ownerId.IsEmpty()) {
        // Nobody's page to show: the opening ends instead of waiting for nothing.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    LoadHome();
}

void CHomeScreen::LoadHome()
{
    m_homeRequest.SetOwnerId(m_ownerId.GetString());
    // BuildPage runs only for an answer that the table sends to the content step, and it is
    // BuildPage that completes the transition.
    m_calls.Submit(m_homeRequest, kHomeAnswers, &CHomeScreen::BuildPage);
}

void CHomeScreen::CheckBoardAccess(int index)
{
    // The board type and item number come from members that OnStoryCommand fills just before. The
    // index is kept because the answer carries the folder but not the story it was asked for.
    m_authRequest.SetOwnerId(m_ownerId.GetString());
    m_authRequest.SetBoardType(m_boardType.GetString());
    m_authRequest.SetItemNo(m_itemSeq.GetString());
    m_storyIndex = index;
    m_calls.Submit(m_authRequest, kCommandAnswers, &CHomeScreen::OnBoardAuthOk);
}

void CHomeScreen::RequestMainId(const CString& memberId)
{
    m_mainIdRequest.SetMemberId(memberId.GetString());
    m_calls.Submit(m_mainIdRequest, kCommandAnswers, &CHomeScreen::OnMainId);
}

void CHomeScreen::OnMainId()
{
    // The id just received may lead to either sort of home, so a kind is handed over for each.
    OpenMainHomeOf(m_mainIdRequest.GetMainId().main_id, EHomeKind::ById, EBlogHomeKind::ById);
}

void CHomeScreen::OnBoardAuthOk()
{
    const CBoardAuthResult& answer = m_authRequest.GetAuth();
    m_authCode = answer.auth;
    const CSimpleArray<CHomeStoryItem>& stories = GetHomeData().stories;
    // The index was chosen before the call went out, while the stories are read now, so it is
    // checked again before use.
    if (m_storyIndex < 0 || m_storyIndex >= stories.GetSize()) {
        return;
    }
    const CHomeStoryItem& story = stories[m_storyIndex];
    // Only code "0" on a type "2" board opens the picture. The folder comes from the access answer
    // and the item number from the story.
    if (m_authCode == u"0" && story.photo_story_board_type == u"2") {
        OpenPhotoItem(answer.board_no, story.photo_story_seq);
        return;
    }
    if (const WCHAR* notice = GetBoardAuthNotice(m_authCode, story.photo_story_board_type)) {
        ShowNotice({notice});
    }
}

void CHomeScreen::OpenPhotoItem(const CString& folder, const CString& item)
{
    // The owner's name is the one AddTitle took from the last answer. On return, the opening
    // handed back goes through ShowReturned, which loads the page anew.
    m_results.OpenForResult(
        SPhotoItemOpening<EPhotoItemKind::ById>{
            .key = {.ownerId = m_ownerId, .ownerName = m_ownerName, .folderNo = folder, .itemNo = item}},
        [this](const SHomeOpening& home) { ShowReturned(home); });
}

ENewsKind CHomeScreen::GetRowKind(int row) const
{
    // The negative test comes first, since a negative row converted to size_t would become a huge
    // index.
    return row >= 0 && row < static_cast<int>(m_rowKinds.size()) ? m_rowKinds[static_cast<std::size_t>(row)]
                                                                 : NEWS_NONE;
}

void CHomeScreen::Leave()
{
    if (m_deepLink != 0) {
        // Opened from outside the program: leaving the page leaves the program, with its whole
        // shutdown.
        EndProgram();
        return;
    }
    GetScreenManager()->GoBack(0, nullptr);
}

void CHomeScreen::OpenGuestbook()
{
    // The guestbook receives its own copy of the answer, so it does not depend on the request
    // object held by this screen.
    GetScreenManager()->OpenScreen(
        NewScreen(SGuestbookOpening{.kind = EGuestbookKind::Visit,
                                    .ownerId = m_ownerId,
                                    .ownerName = GetHomeData().ma_name,
                                    .homeData = std::make_shared<CHomeMainResult>(GetHomeData())}),
        nullptr);
}

void CHomeScreen::OpenDiary()
{
    OpenDiaryList({.kind = EDiaryListKind::ById, .ownerId = m_ownerId, .ownerName = GetHomeData().ma_name});
}

// Serves both the diary button, which names no folder or item, and a recent diary post, which
// names both.
void CHomeScreen::OpenDiaryList(SDiaryListOpening list)
{
    // Left, the diary goes back to the page as it would be opened.
    m_results.OpenForResult(SDiaryListFor<EDiaryListKind::ById>{.list = std::move(list)},
                            [this](const SHomeOpening& home) { ShowReturned(home); });
}

void CHomeScreen::OpenAlbum()
{
    // A new opening each time: the folder of a photo story opened before is not the album's. Left,
    // the album goes back to the page as it would be opened.
    m_results.OpenForResult(
        SAlbumListFor<EAlbumListKind::ById>{
            .list = {.kind = EAlbumListKind::ById, .ownerId = m_ownerId, .ownerName = GetHomeData().ma_name}},
        [this](const SHomeOpening& home) { ShowReturned(home); });
}

void CHomeScreen::OpenContact()
{
    GetScreenManager()->OpenScreen(
        NewScreen(SContactFriendOpening{.kind = EContactFriendKind::ById,
                                        .ownerId = m_ownerId,
                                        .homeData = std::make_shared<CHomeMainResult>(GetHomeData())}),
        nullptr);
}

void CHomeScreen::AskHomeLogout()
{
    AskLogout(kHomeLogout);
}

void CHomeScreen::OnStoryCommand(int cell)
{
    // Cells count from 1 and stories from 0, so cell 1 is story 0, and cell 0 becomes -1 and is
    // refused below.
    const int index = cell - 1;
    const CSimpleArray<CHomeStoryItem>& stories = GetHomeData().stories;
    if (index < 0 || index >= stories.GetSize()) {
        return;
    }
    m_boardType = stories[index].photo_story_board_type;
    m_itemSeq = stories[index].photo_story_seq;
    CheckBoardAccess(index);
}

void CHomeScreen::OnRowCommand(int row)
{
    const CSimpleArray<CHomeNewsItem>& news = GetHomeData().news;
    const ENewsKind kind = GetRowKind(row);
    // GetRowKind gives NEWS_NONE for a negative row too, so news[row] is reached only with a valid
    // index.
    if (kind == NEWS_NONE || row >= news.GetSize()) {
        return;
    }
    const CHomeNewsItem& entry = news[row];
    if (kind == NEWS_PHOTO) {
        OpenPhotoItem(entry.update_news_folder_no, entry.update_news_seq);
        return;
    }
    OpenDiaryList({.kind = EDiaryListKind::ById,
                   .ownerId = m_ownerId,
                   .ownerName = GetHomeData().ma_name,
                   .folderNo = entry.update_news_folder_no,
                   .itemNo = entry.update_news_seq});
}

void CHomeScreen::OnOwnTab(int /*tab*/)
{
    const CString me = ReadSettingValue(kSettingMyId);
    // On the page under the member's own id the tab does nothing. Elsewhere the main id is asked
    // for first, and OnMainId opens the home.
    if (m_ownerId != me) {
        RequestMainId(me);
    }
}

CPage* CreateHomeScreen(SHomeOpening opening)
{
    return new CHomeScreen(std::move(opening));
}
