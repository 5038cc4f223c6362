#include "screens/home/page/HomeScreen.h"
#include "screens/common/ScreenFactory.h"
#include "shell/BlogId.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/Logout.h"
#include "screens/common/ProgramEnd.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/common/SnapUploadPrompt.h"
#include "screens/home/news/NewsNavigation.h"
#include "screens/home/page/ContactFriendScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/MessageBoxes.h"
#include "ui/NoticeHelper.h"

#include "service/xml/ApiErrorInfo.h"

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNoContent = 204;
constexpr int kLogoutYes = 1;

constexpr const WCHAR* kCorporateHomeText = u"현재 버젼에서 보밀 뜰는 제공하고 있지 않습니다";
constexpr const WCHAR* kDelayedText =
    u"일시적으로 서비스 연결이 지연되고 있습니다. 잠시 후 다시 시도해 주세요.";
constexpr const WCHAR* kLogoutQuestion = u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.";
constexpr const WCHAR* kLogoutTitle = u"로그아웃";

// The answers whose error document the service means the member to read.
bool IsServiceFailure(int status)
{
    for (int known : {306, 400, 403, 409, 500, 503}) {
        if (status == known) {
            return true;
        }
    }
    return false;
}

// The notice of a board access answer that does not open the picture, or null.
const WCHAR* GetBoardAuthNotice(const CString& auth, const CString& boardType)
{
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
    return nullptr;
}

void ShowNotice(const WCHAR* text)
{
    CNoticeHelper notice;
    notice.ShowNotice(text);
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
    m_titleBar = nullptr;
    m_scrollView = nullptr;
    m_panel = nullptr;
    m_tabBar = nullptr;
}

int CHomeScreen::TakeArgs(const CHmydHomeArg& argument)
{
    switch (argument.m_kind) {
    case HOME_ARG_BY_ID:
    case 13:
    case 16:
    case 35:
    case 37:
    case HOME_ARG_FROM_CONTACT:
        m_ownerId = argument.m_ownerId;
        if (m_ownerId.IsEmpty()) {
            const CString blogHome = ReadSettingValue(u"TidBlogMe");
            m_ownerId = blogHome.IsEmpty() ? ReadSettingValue(u"TidOrivoMe") : blogHome;
        }
        break;
    case 6:
    case 10:
    case HOME_ARG_HAND_BACK:
        m_ownerId = argument.m_ownerId;
        break;
    case HOME_ARG_DEEP_LINK:
        m_ownerId = argument.m_ownerId;
        m_deepLink = 1;
        break;
    default:
        return 0;
    }
    m_argKind = argument.m_kind;
    m_backArg = argument.m_backArg;
    return 1;
}

void CHomeScreen::OnArgs(CNavArg* argument)
{
    const auto* home = dynamic_cast<const CHmydHomeArg*>(argument);
    const bool taken = home != nullptr && TakeArgs(*home) != 0;
    if (argument != nullptr && !taken && m_ownerId.IsEmpty()) {
        // Nobody's page to show: the opening ends instead of waiting for nothing.
        CancelPendingTransition();
        return;
    }
    LoadHome();
}

void CHomeScreen::Submit(CApiRequest& request)
{
    request.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo").GetString());
    if (!m_handover.Submit(&request, 1)) {
        ShowSubmitRefused();
    }
}

void CHomeScreen::LoadHome()
{
    m_homeRequest.SetParam1OrEmpty(m_ownerId.GetString());
    Submit(m_homeRequest);
}

void CHomeScreen::CheckBoardAccess(int index)
{
    m_authRequest.SetOwnerId(m_ownerId.GetString());
    m_authRequest.SetParam2(m_boardType.GetString());
    m_authRequest.SetParam3(m_itemSeq.GetString());
    m_storyIndex = index;
    Submit(m_authRequest);
}

void CHomeScreen::RequestMainId(const CString& memberId)
{
    m_mainIdRequest.SetParam3(memberId.GetString());
    Submit(m_mainIdRequest);
}

void CHomeScreen::OnRequestDone(void* screen, CApiRequest* request)
{
    auto* self = static_cast<CHomeScreen*>(screen);
    if (request == &self->m_homeRequest) {
        if (self->CheckAnswer(*request, true)) {
            self->BuildPage();
        }
    } else if (request == &self->m_authRequest) {
        if (self->CheckAnswer(*request, false)) {
            self->OnBoardAuthOk();
        }
    } else if (request == &self->m_mainIdRequest) {
        if (self->CheckAnswer(*request, false)) {
            self->OpenMainIdHome();
        }
    }
}

bool CHomeScreen::CheckAnswer(CApiRequest& request, bool homeCall)
{
    const int status = request.GetStatus();
    if (status == kStatusOk) {
        return true;
    }
    if (status == kStatusNoContent) {
        // Nothing to show: the opening, when this answer was its page, ends here.
        CancelPendingTransition();
        return false;
    }
    const CApiErrorInfo& error = request.GetErrorInfo();
    if (IsBlockAnswer(error)) {
        OpenServiceBlockedScreen(error);
        return false;
    }
    if (!IsServiceFailure(status)) {
        ShowErrorNotice(kDelayedText);
        return false;
    }
    const CString& description = error.Description;
    if (homeCall && description.Left(2) == u"법인") {
        ShowErrorNotice(kCorporateHomeText);
        return false;
    }
    ShowErrorNotice(description.GetString());
    return false;
}

void CHomeScreen::OnBoardAuthOk()
{
    const CBoardAuthResult& answer = m_authRequest.GetAuth();
    m_authCode = answer.auth;
    const CSimpleArray<CHomeStoryItem>& stories = GetHomeData().stories;
    if (m_storyIndex < 0 || m_storyIndex >= stories.GetSize()) {
        return;
    }
    const CHomeStoryItem& story = stories[m_storyIndex];
    if (m_authCode == u"0" && story.photo_story_board_type == u"2") {
        OpenPhotoItem(answer.board_no, story.photo_story_seq);
        return;
    }
    if (const WCHAR* notice = GetBoardAuthNotice(m_authCode, story.photo_story_board_type)) {
        ShowNotice(notice);
    }
}

void CHomeScreen::OpenPhotoItem(const CString& folder, const CString& item)
{
    m_boardItemArg.Clear();
    m_boardItemArg.m_kind = HOME_ARG_BY_ID;
    m_boardItemArg.m_ownerId = m_ownerId;
    m_boardItemArg.m_folderNo = folder;
    m_boardItemArg.m_itemNo = item;
    m_boardItemArg.m_ownerName = m_ownerName;
    GetScreenManager()->OpenScreen(NewPhotoItemScreen(), &m_boardItemArg);
}

void CHomeScreen::OpenMainIdHome()
{
    const CString mainId = m_mainIdRequest.GetMainId().main_id;
    if (IsBlogId(mainId)) {
        m_blogHomeArg.Clear();
        m_blogHomeArg.m_kind = HOME_ARG_BY_ID;
        m_blogHomeArg.m_ownerId = mainId;
        GetScreenManager()->OpenScreen(NewBlogHomeScreen(), &m_blogHomeArg);
        return;
    }
    m_homeArg.Clear();
    m_homeArg.m_kind = HOME_ARG_BY_ID;
    m_homeArg.m_ownerId = mainId;
    GetScreenManager()->OpenScreen(new CHomeScreen, &m_homeArg);
}

ENewsKind CHomeScreen::GetRowKind(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rowKinds.size()) ? m_rowKinds[static_cast<std::size_t>(row)]
                                                                 : NEWS_NONE;
}

void CHomeScreen::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    const int id = sender->m_id;
    if (id >= kFirstRowId && id < kFirstRowId + kReactingRows) {
        OnRowCommand(id - kFirstRowId);
        return;
    }
    switch (id) {
    case kTitleBarId:
        OnTitleCommand(code);
        break;
    case kGuestbookButtonId:
        OpenGuestbook();
        break;
    case kDiaryButtonId:
        OpenDiary();
        break;
    case kAlbumButtonId:
        OpenAlbum();
        break;
    case kContactButtonId:
        OpenContact();
        break;
    case kStoryPanelId:
        OnStoryCommand(code);
        break;
    case kLogoutButtonId:
        AskLogout();
        break;
    case kTabBarId:
        RunMemberTab(static_cast<int>(a), kTabs, *this);
        break;
    default:
        break;
    }
}

void CHomeScreen::OnTitleCommand(int code)
{
    if (code != 1) {
        return;
    }
    if (m_deepLink != 0) {
        // Opened from outside the program: leaving the page leaves the program, with its whole
        // shutdown.
        EndProgram();
        return;
    }
    GetScreenManager()->GoBack(0, m_argKind == HOME_ARG_HAND_BACK ? m_backArg : nullptr);
}

void CHomeScreen::OpenGuestbook()
{
    m_guestbookArg.Clear();
    m_guestbookArg.m_kind = 4;
    m_guestbookArg.m_ownerId = m_ownerId;
    m_guestbookArg.m_ownerName = GetHomeData().ma_name;
    m_guestbookArg.m_homeData = std::make_shared<CHomeMainResult>(GetHomeData());
    GetScreenManager()->OpenScreen(NewGuestbookScreen(1, 0), &m_guestbookArg);
}

void CHomeScreen::OpenDiary()
{
    m_boardListArg.Clear();
    m_boardListArg.m_kind = HOME_ARG_BY_ID;
    m_boardListArg.m_ownerId = m_ownerId;
    m_boardListArg.m_ownerName = GetHomeData().ma_name;
    GetScreenManager()->OpenScreen(NewDiaryListScreen(0), &m_boardListArg);
}

void CHomeScreen::OpenAlbum()
{
    m_boardItemArg.Clear();
    m_boardItemArg.m_kind = HOME_ARG_BY_ID;
    m_boardItemArg.m_ownerId = m_ownerId;
    m_boardItemArg.m_ownerName = GetHomeData().ma_name;
    GetScreenManager()->OpenScreen(NewAlbumListScreen(), &m_boardItemArg);
}

void CHomeScreen::OpenContact()
{
    m_homeArg.Clear();
    m_homeArg.m_kind = HOME_ARG_BY_ID;
    m_homeArg.m_ownerId = m_ownerId;
    m_homeArg.m_homeData = std::make_shared<CHomeMainResult>(GetHomeData());
    GetScreenManager()->OpenScreen(new CContactFriendScreen, &m_homeArg);
}

void CHomeScreen::OnStoryCommand(int cell)
{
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
    if (kind == NEWS_NONE || row >= news.GetSize()) {
        return;
    }
    const CHomeNewsItem& entry = news[row];
    if (kind == NEWS_PHOTO) {
        OpenPhotoItem(entry.update_news_folder_no, entry.update_news_seq);
        return;
    }
    m_boardListArg.Clear();
    m_boardListArg.m_kind = HOME_ARG_BY_ID;
    m_boardListArg.m_ownerId = m_ownerId;
    m_boardListArg.m_ownerName = GetHomeData().ma_name;
    m_boardListArg.m_itemNo = entry.update_news_seq;
    m_boardListArg.m_folderNo = entry.update_news_folder_no;
    GetScreenManager()->OpenScreen(NewDiaryListScreen(0), &m_boardListArg);
}

void CHomeScreen::AskLogout()
{
    m_logoutAsked = 1;
    ShowMessageBox(&CHomeScreen::OnHomeLogoutAnswer, this, kLogoutQuestion, kLogoutTitle,
                   MSGBOX_BUTTONS_YES_NO);
}

void CHomeScreen::OnHomeLogoutAnswer(int result, void* screen)
{
    auto* self = static_cast<CHomeScreen*>(screen);
    if (self == nullptr || self->m_logoutAsked != 1) {
        return;
    }
    self->m_logoutAsked = 0;
    if (result != kLogoutYes) {
        return;
    }
    LogOutAndStartOver();
}

void CHomeScreen::OnOwnTab(int /*tab*/)
{
    const CString me = ReadSettingValue(u"TidOrivoMe");
    if (m_ownerId != me) {
        RequestMainId(me);
    }
}

CPage* NewHomeScreen()
{
    return new CHomeScreen;
}
