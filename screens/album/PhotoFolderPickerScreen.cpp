/*
 * Asks the service for the album folders or the blog menus and shows them as a list to pick from.
 * m_mode, set from the opening, decides which request is sent, which entries the list gets and
 * which method takes a tap. Nothing is built on opening: OnShownAgain submits the request, and a
 * 200 answer leads to OnFolders, which builds the page from the request's data. Coming back from a
 * photo list takes the same path and rebuilds the page.
 */
#include "screens/album/PhotoFolderPickerScreen.h"

#include "screens/album/LaunchAnswerRows.h"
#include "screens/common/AnswerHandling.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/AlbumFolderEntry.h"
#include "screens/writing/forms/BlogMenuEntry.h"
#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"

namespace {

constexpr const char16_t* kChooseFolderText = u"사진 보기 할 폴더를 선택해 주세요.";
constexpr const char16_t* kNoPhotosText = u"등록된 사진이 없습니다.";
constexpr const char16_t* kDelayedText =
    u"일시적으로 서비스 연결이 지연되고 있습니다. 잠시 후 다시 시도해 주십시오.";
constexpr int kPromptImage = 260;
constexpr RECT kPromptRect{0, 72, 480, 147};
// The list starts 4 pixels above the prompt's bottom edge at 147, so the two have to be changed
// together.
constexpr int kListTop = 143;

// Closing the notice of a failed call goes back one screen, from whichever screen is on top then
// (this one, or the one below when its opening was cancelled).
void GoBackOnClose(EBoxAnswer /*answer*/)
{
    GetScreenManager()->GoBack(0, nullptr);
}

// The folders or the menus: the service's own refusals in its words (else the delayed text), any
// other failure the generic text; the opening ends first. The error answer is not looked into
// for a block.
constexpr SAnswerRow kFolderAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    MakeLaunchFailureRow(ANSWER_204 | ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503,
                         EBoxText::DescriptionFirst, kDelayedText, &GoBackOnClose),
    MakeLaunchFailureRow(ANSWER_FAILED, EBoxText::RowText, kServiceUnavailableSpacedText, &GoBackOnClose),
};

} // namespace

CPhotoFolderPickerScreen::CPhotoFolderPickerScreen(SPhotoFolderPickerOpening opening)
    : CTypedScreen(opening), m_mode(opening.source), m_ownerId(opening.ownerId)
{}

CPhotoFolderPickerScreen::~CPhotoFolderPickerScreen()
{
    CPhotoFolderPickerScreen::Release();
}

// m_folderList is a member and not in m_controls, so it is released on its own. The requests and
// the owner's id are left alone, since BuildPage calls this and then reads the answered request.
void CPhotoFolderPickerScreen::Release()
{
    CScreen::Release();
    m_folderList.Release();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
}

void CPhotoFolderPickerScreen::OnOpening(const SPhotoFolderPickerOpening& /*opening*/)
{
    OnShownAgain();
}

void CPhotoFolderPickerScreen::OnShownAgain()
{
    // Opened, or on top again after a photo list: the folders are asked for anew.
    if (m_mode == ELaunchPhotoSource::Blog) {
        m_menuRequest.SetOwnerId(m_ownerId.GetString());
        m_calls.Submit(m_menuRequest, kFolderAnswers, &CPhotoFolderPickerScreen::OnFolders);
    } else {
        m_folderRequest.SetOwnerId(m_ownerId.GetString());
        m_calls.Submit(m_folderRequest, kFolderAnswers, &CPhotoFolderPickerScreen::OnFolders);
    }
}

// The page is built before the pending transition is completed, so the change ends on a screen
// that already has its list.
void CPhotoFolderPickerScreen::OnFolders()
{
    BuildPage();
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CPhotoFolderPickerScreen::BuildPage()
{
    // Clears the page of an earlier answer, so that a repeated build does not add the controls a
    // second time.
    Release();
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, m_mode == ELaunchPhotoSource::Blog ? u"오리보 블로그" : u"홈뜰 사진첩",
                      &kBackButtonImages, nullptr);
    m_titleBar->SetButtonActions([this] { EndLaunch(); });
    AddChild(m_titleBar);
    AddPictureLabel(m_controls, this, 0, kPromptRect, kPromptImage, kScreenGrey);
    AddTextLabel(m_controls, this, kPromptId, kPromptRect, kChooseFolderText,
                 GetTableFont(&CFontTable::GetFont24), kPromptText, kCentredLine);

    m_folderList.SetMode(FOLDERLIST_MODE_PICKER);
    // The entry kind, the request and the handler have to agree, because each handler reads the
    // tapped entry as its own type. The list is given the address of data inside the request,
    // which is a member of this screen.
    if (m_mode == ELaunchPhotoSource::Blog) {
        m_folderList.SetEntries(FOLDERLIST_BLOG_MENU, &m_menuRequest.GetMenus(), m_ownerId);
        m_folderList.m_folderChosen.Bind(*this, &CPhotoFolderPickerScreen::OpenBlogMenu);
    } else {
        m_folderList.SetEntries(FOLDERLIST_ALBUM, &m_folderRequest.GetFolders(), m_ownerId);
        m_folderList.m_folderChosen.Bind(*this, &CPhotoFolderPickerScreen::OpenAlbumFolder);
    }
    m_folderList.Create(kFolderListId, 0, kListTop, GetWidth(), GetHeight() - kListTop);
    AddChild(&m_folderList);
}

void CPhotoFolderPickerScreen::EndLaunch()
{
    CScreenManager* screens = GetScreenManager();
    // A result of 0 means that no registered screen was reached; the plain step back then keeps
    // the button from doing nothing.
    if (screens->GoBackToRegistered(kPhotoSelectionReceiverId, nullptr) == 0) {
        screens->GoBack(0, nullptr);
    }
}

void CPhotoFolderPickerScreen::OpenAlbumFolder(const CFolderEntry& entry)
{
    const auto* folder = ReadFolderChoice<CAlbumFolderEntry>(entry);
    if (folder == nullptr) {
        return;
    }
    if (folder->m_photoCount == 0) {
        ShowErrorNotice(kNoPhotosText);
        return;
    }
    // The owner handed on is the id from the kSettingMyId setting and not m_ownerId, with which
    // the folders were asked for.
    GetScreenManager()->OpenScreen(NewScreen(SPhotoListOpening{.source = ELaunchPhotoSource::Album,
                                                               .ownerId = ReadSettingValue(kSettingMyId),
                                                               .folderNo = folder->m_boardNo,
                                                               .name = folder->m_name}),
                                   nullptr);
}

// Unlike an album folder, a menu is opened without a look at a photo count. The menu's number is
// passed as text, 12 as "12", and the opening is given no owner.
void CPhotoFolderPickerScreen::OpenBlogMenu(const CFolderEntry& entry)
{
    const auto* menu = ReadFolderChoice<CBlogMenuEntry>(entry);
    if (menu == nullptr) {
        return;
    }
    CString menuNo;
    menuNo.Format(u"%d", menu->m_number);
    GetScreenManager()->OpenScreen(
        NewScreen(
            SPhotoListOpening{.source = ELaunchPhotoSource::Blog, .menuNo = menuNo, .name = menu->m_name}),
        nullptr);
}
