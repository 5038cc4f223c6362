/*
 * Loads one page of a blog menu's photos and builds the controls that show it. Openings, returns
 * and results from the picker or viewer all end in Show, which asks for the thumbnails or, when a
 * page was just given without a menu, for the menu list first. The answer handlers then rebuild
 * the page from the request members, complete the pending transition and open a post left over
 * from the viewer. The owner, menu and page fields feed both the calls and every screen opened
 * from here, so they must be set before Show runs.
 */
#include "screens/blog/BlogThumbnailScreen.h"

#include "screens/blog/BlogFailureRows.h"
#include "screens/blog/BlogMenuHeader.h"
#include "screens/blog/BlogMenuPickerResult.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPhotoCount.h"
#include "screens/blog/BlogPhotoViewerScreen.h"
#include "screens/blog/BlogPostListScreen.h"
#include "screens/blog/BlogProfileScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"
#include "ui/TabBar.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageGrid.h"

#include <algorithm>

namespace {

// Both calls of the page (the default menu and the thumbnails) and the options menu's fetch: a
// board switched off has its own text; the service's refusals show its description (else the
// generic text), every other failure the generic text with a tab; the screen below stays when the
// opening fails. An empty answer is the empty page.
constexpr SAnswerRow kPageAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableText},
    kBlogMenuOffRow,
    kBlogCallFailedRow,
};
// The options menu's fetch: an empty answer opens no menu and says so as the service's refusals
// do (its description, else the generic text).
constexpr SAnswerRow kMenuFetchAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204 | ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableText},
    kPageAnswers[3],
    kPageAnswers[4],
};

constexpr SLogoutTexts kThumbnailLogout{u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.",
                                        u"로그아웃", false};

// Height kept free at the foot for the tab bar: on a screen 800 high the scroll panel ends at 719.
constexpr int kTabBarSpace = 81;
constexpr COLORREF kEmptyPageColor = 0x898988;

} // namespace

// The look keeps only the address of kThumbnailLogout, so that constant must keep static storage.
const SBlogMenuLook CBlogThumbnailScreen::kMenuLook{
    .ownTest = EBlogOwnTest::ByIdKind,
    .contactEntry = true,
    .answers = kMenuFetchAnswers,
    .logout = &kThumbnailLogout,
    .blogHome = EBlogHomeOpening::OnTop,
    .guide = COptionsMenu::EGuideEntry::Inert,
};

CPage* CreateBlogThumbnailScreen(SBlogThumbnailOpening opening)
{
    return new CBlogThumbnailScreen(std::move(opening));
}

// The own-blog test passed here is BlogIdOnly, while kMenuLook carries ByIdKind; changing one
// doesn't change the other.
CBlogThumbnailScreen::CBlogThumbnailScreen(SBlogThumbnailOpening opening)
    : CTypedScreen(std::move(opening), kMenuLook, EBlogOwnTest::BlogIdOnly)
{}

CBlogThumbnailScreen::~CBlogThumbnailScreen()
{
    // Named with its class because a destructor doesn't dispatch to further overrides. Release may
    // have run before; the zeroed timer id then keeps KillTimer from being called twice.
    CBlogThumbnailScreen::Release();
}

void CBlogThumbnailScreen::Release()
{
    if (m_menuTimer != 0) {
        KillTimer(m_menuTimer);
        m_menuTimer = 0;
    }
    // The base releases while the controls still exist; only then are they deleted, and m_panel,
    // which points into m_controls, is cleared with them.
    CScreen::Release();
    m_controls.DeleteAll();
    m_panel = nullptr;
}

// Opening.

void CBlogThumbnailScreen::OnOpening(const SBlogThumbnailOpening& opening)
{
    TakeOpeningPage(opening);
    Show(true);
}

void CBlogThumbnailScreen::OnShownAgain()
{
    // Menu and page stay as they were, but the thumbnails are fetched again. An empty menu number
    // doesn't start another menu lookup on this path.
    Show(false);
}

void CBlogThumbnailScreen::Show(bool given)
{
    if (m_ownerId.IsEmpty()) {
        // Nothing names a blog: nothing to show.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    // The lookup runs only for a page just given. When it finds no ordinary menu the number stays
    // empty, and OnTimer calls RequestThumbnails directly, so the lookup can't repeat itself
    // endlessly.
    if (given && m_menuNo.IsEmpty()) {
        RequestDefaultMenu();
        return;
    }
    RequestThumbnails();
}

void CBlogThumbnailScreen::TakeOpeningPage(const SBlogThumbnailOpening& opening)
{
    m_ownerId = opening.blogId;
    m_ownerName = opening.ownerName;
    m_ownerHomeId = opening.ownerHomeId;
    m_menuName = opening.menuName;
    m_menuNo = opening.menuNo;
    // Pages count from 1, so an opening with 0 or -3 shows page 1 and one with 4 shows page 4.
    // BuildPage relies on this when it subtracts 1 for the navigator.
    m_page = std::max(opening.page, 1);
}

void CBlogThumbnailScreen::TakeMenuPick(const SBlogMenuPickerResult& pick)
{
    // A picker left without a choice changes nothing here, though the caller still reloads the
    // page with the menu it had.
    if (!pick.menu) {
        return;
    }
    m_menuName = pick.menu->menu_nm;
    m_menuNo.Format(u"%d", pick.menu->lmenu_seq);
}

void CBlogThumbnailScreen::TakeViewerPost(const SBlogPhotoPost& post)
{
    // The viewer's post button: the post opens over the list once its page is shown again.
    if (post.postNo.IsEmpty()) {
        return;
    }
    // A post that names no blog is taken to belong to the blog on show.
    m_postToOpen = {.kind = EBlogPostKind::Post,
                    .blogId = post.blogId.IsEmpty() ? m_ownerId : post.blogId,
                    .postNo = post.postNo,
                    .ownerName = m_ownerName,
                    .ownerHomeId = m_ownerHomeId};
}

// The calls.

void CBlogThumbnailScreen::RequestThumbnails()
{
    m_pageRequest.SetOwnerId(m_ownerId.GetString());
    m_pageRequest.SetMenuNo(m_menuNo.GetString());
    m_pageRequest.SetPageNumber(m_page);
    m_pageRequest.SetPerPage(kPageSize);
    // The answer is read back from m_pageRequest by BuildPage, AddGrid and OpenPhoto, so the
    // request has to live as long as the page built from it.
    m_calls.Submit(m_pageRequest, kPageAnswers, &CBlogThumbnailScreen::OnPage);
}

void CBlogThumbnailScreen::RequestDefaultMenu()
{
    m_menuRequest.SetOwnerId(m_ownerId.GetString());
    // Sharing the page's answer table means that an empty menu list leads to the empty page and no
    // thumbnails are asked for.
    m_calls.Submit(m_menuRequest, kPageAnswers, &CBlogThumbnailScreen::OnMenu);
}

// True means the answer has been dealt with and the handler must return without reading any
// content.
bool CBlogThumbnailScreen::ShowIfEmpty(EAnswerStep step)
{
    if (step != EAnswerStep::Empty) {
        return false;
    }
    BuildEmptyPage();
    GetScreenManager()->CompleteTransition();
    // A post waiting from the viewer is dropped, otherwise it would open over some later page that
    // does have photos.
    m_postToOpen.reset();
    return true;
}

void CBlogThumbnailScreen::OnMenu(EAnswerStep step)
{
    if (ShowIfEmpty(step)) {
        return;
    }
    TakeDefaultMenu();
    // The thumbnails are asked for from OnTimer, after this handler has returned. The transition
    // stays pending meanwhile, since only OnPage or ShowIfEmpty completes it.
    m_menuTimer = SetTimer(kMenuTimer, kMenuDelay);
}

void CBlogThumbnailScreen::OnPage(EAnswerStep step)
{
    if (ShowIfEmpty(step)) {
        return;
    }
    // The page is built before the transition completes, so its controls are in place when it is
    // shown; the viewer's post comes last because it opens on top of it.
    BuildPage();
    GetScreenManager()->CompleteTransition();
    OpenViewerPost();
}

void CBlogThumbnailScreen::TakeDefaultMenu()
{
    // The first menu that is neither hidden nor the guestbook; without one the thumbnails are
    // asked for without a menu.
    const CSimpleArray<CBlogMenuRecord>& menus = m_menuRequest.GetMenus().menus;
    // With a guestbook first, a hidden menu second and an ordinary one numbered 12 third, the loop
    // skips two and sets m_menuNo to "12".
    for (int i = 0; i < menus.GetSize(); ++i) {
        const int type = menus[i].require_type;
        if (type != CBlogOptionsMenu::kRequireHidden && type != CBlogOptionsMenu::kRequireGuestbook) {
            m_menuName = menus[i].menu_nm;
            m_menuNo.Format(u"%d", menus[i].lmenu_seq);
            return;
        }
    }
}

void CBlogThumbnailScreen::OnTimer(UINT id)
{
    // A tick that arrives after the timer was killed finds m_menuTimer at 0 and is ignored, as are
    // the ids of other timers.
    if (m_menuTimer == 0 || id != m_menuTimer) {
        return;
    }
    // The timer serves once: left running, it would submit the thumbnails call again at each tick.
    KillTimer(m_menuTimer);
    m_menuTimer = 0;
    RequestThumbnails();
}

void CBlogThumbnailScreen::OpenViewerPost()
{
    if (!m_postToOpen) {
        return;
    }
    // The member is emptied before the post opens. Coming back from the post reloads the page and
    // runs this method again, and a post still stored would reopen each time.
    const SBlogPostOpening post = *std::exchange(m_postToOpen, std::nullopt);
    GetScreenManager()->OpenScreen(NewScreen(post), nullptr);
}

// Commands.

void CBlogThumbnailScreen::OnTitleBack()
{
    // Back from page 4 goes straight to page 1, not to page 3; a second press then leaves the
    // list.
    if (m_page > 1) {
        OpenPage(1);
        return;
    }
    HandBack(0, SBlogHomeOpening{.kind = EBlogHomeKind::FromContent, .ownerId = m_ownerId});
}

void CBlogThumbnailScreen::OpenPostWriting()
{
    // The write action is attached to the title bar even when its button isn't shown, so ownership
    // is tested again here.
    if (!IsOwnBlog()) {
        return;
    }
    GetScreenManager()->OpenScreen(
        NewScreen(SBlogPostOpening{.kind = EBlogPostKind::WriteFirst, .blogId = m_ownerId}), nullptr);
}

void CBlogThumbnailScreen::OpenMenuPicker()
{
    // The picker marks the row of the menu shown by its name.
    m_results.OpenForResult(SBlogMenuPickerOpening{.ownerId = m_ownerId,
                                                   .currentMenuName = m_menuName,
                                                   .back = EBlogMenuPickerBack::SecondMenu},
                            [this](const SBlogMenuPickerResult& pick) {
                                // The pick has to be stored first, since Show builds its request
                                // from the menu fields.
                                TakeMenuPick(pick);
                                Show(true);
                            });
}

void CBlogThumbnailScreen::OpenPhoto(int index)
{
    // The index is a position in the last answer's images: with 7 photos, 0 to 6 open the viewer
    // and 7 is refused.
    if (index < 0 || index >= m_pageRequest.GetThumbnails().images.GetSize()) {
        return;
    }
    // The viewer hands back the page it ended on, or the post of its photo.
    m_results.OpenForResult(
        SBlogListPhotoOpening{.blogId = m_ownerId,
                              .ownerName = m_ownerName,
                              .ownerHomeId = m_ownerHomeId,
                              .page = m_page,
                              .perPage = kPageSize,
                              .photoIndex = index,
                              .menuNo = m_menuNo,
                              .menuName = m_menuName},
        [this](const SBlogThumbnailOpening& page) {
            // A page handed back replaces the owner, menu and page fields together, so the list
            // follows the viewer to the page where it ended.
            TakeOpeningPage(page);
            Show(true);
        },
        [this](const SBlogPhotoPost& post) {
            // A post handed back leaves the menu and page alone; it waits in m_postToOpen until
            // the reload started by Show has been answered.
            TakeViewerPost(post);
            Show(true);
        });
}

void CBlogThumbnailScreen::OpenPage(int page)
{
    // The next instance keeps the owner's name too, for its menu and the screens it opens.
    ReplaceWith(SBlogThumbnailOpening{.blogId = m_ownerId,
                                      .ownerName = m_ownerName,
                                      .ownerHomeId = m_ownerHomeId,
                                      .menuNo = m_menuNo,
                                      .menuName = m_menuName,
                                      .page = page});
}

const SMemberTabBar& CBlogThumbnailScreen::GetTabBar() const
{
    return CBlogPostListScreen::kTabs;
}

void CBlogThumbnailScreen::OpenOwnerContact()
{
    OpenBlogProfile(m_ownerId, m_ownerName, m_ownerHomeId);
}

// The page.

void CBlogThumbnailScreen::ClearPage()
{
    // The children are detached before their controls are deleted, so the screen never holds
    // pointers to freed controls.
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_panel = nullptr;
}

void CBlogThumbnailScreen::BuildPage()
{
    ClearPage();
    AddTabBar();
    AddTitleBar();
    // The title bar must already be added, because the scroll panel starts at its bottom edge;
    // without one it starts at 0.
    const int top = FindChild(ID_TITLE_BAR) != nullptr ? FindChild(ID_TITLE_BAR)->m_rect.bottom : 0;
    m_panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL,
                             RECT{0, top, GetWidth(), GetHeight() - kTabBarSpace});
    m_panel->m_spacing = 0;
    AddMenuHeader();
    const CBlogThumbnailResult& list = m_pageRequest.GetThumbnails();
    // An answer with content but no photos still gets the menu header and the navigator, so
    // another menu can be picked. BuildEmptyPage offers neither.
    if (list.images.GetSize() == 0) {
        m_panel->AppendChild(AddTextLabel(m_controls, nullptr, 0, RECT{15, 0, 465, 70},
                                          u"등록된 게시물이 없습니다.", GetTableFont(&CFontTable::GetFont24),
                                          kDarkText, kCentredLine));
    } else {
        AddGrid();
    }
    auto* navigator = m_controls.Add(new CPageNavigator);
    navigator->SetPageCount(ReadPhotoCount(list.totalpages));
    // The navigator counts from 0 and the screen from 1: page 3 is marked as index 2, and choosing
    // index 4 opens page 5.
    navigator->SetCurrentPage(m_page - 1);
    navigator->Create(ID_NAVIGATOR, 0, 15, 480, 92);
    navigator->m_pageChosen.Set([this](CPageChoice choice) { OpenPage(choice.page + 1); });
    m_panel->AppendChild(navigator);
    InvalidateMainWindow();
}

void CBlogThumbnailScreen::BuildEmptyPage()
{
    // This leaves m_panel null, and the empty page makes no new panel, so nothing here may append
    // to it.
    ClearPage();
    AddTitleBar();
    CLabel* label = AddTextLabel(m_controls, this, ID_EMPTY_PAGE, RECT{22, 124, 22 + 437, 124 + 239},
                                 u"작성된 게시물이 없습니다.", GetTableFont(&CFontTable::GetFont24),
                                 kEmptyPageColor, kCentred);
    label->m_transparent = 1;
    AddTabBar();
    InvalidateMainWindow();
}

void CBlogThumbnailScreen::AddTitleBar()
{
    auto* bar = m_controls.Add(new CTitleBar);
    const bool own = IsOwnBlog();
    // On another member's blog the second button has no images and isn't offered.
    bar->Setup(ID_TITLE_BAR, u"사진만 보기", &kBackButtonImages, own ? &kWriteButtonImages : nullptr);
    bar->SetButtonActions([this] { OnTitleBack(); }, [this] { OpenPostWriting(); });
    AddChild(bar);
}

void CBlogThumbnailScreen::AddTabBar()
{
    AddContentTabBar(m_controls, ID_TAB_BAR);
}

void CBlogThumbnailScreen::AddMenuHeader()
{
    const SBlogMenuHeaderIds ids{ID_MENU_HEADER, ID_MENU_BOX, ID_MENU_ARROW, ID_MENU_BUTTON};
    // Dereferences m_panel, so BuildPage has to create the scroll panel before calling this.
    AddBlogMenuHeader(
        m_controls, *m_panel, ids,
        [this](CContainer& box) {
            AddTextLabel(m_controls, &box, 0, RECT{14, 14, 14 + 275, 14 + 27}, m_menuName,
                         GetTableFont(&CFontTable::GetFont24), kBlogMenuNameColor, kLeftLine);
        },
        [this] { OpenMenuPicker(); });
}

void CBlogThumbnailScreen::AddGrid()
{
    const CSimpleArray<CBlogPhotoItem>& photos = m_pageRequest.GetThumbnails().images;
    const int count = photos.GetSize();
    CSimpleArray<CString> urls;
    // The addresses keep the order of the images, which lets the grid's indexInPage serve directly
    // as OpenPhoto's index.
    for (int i = 0; i < count; ++i) {
        urls.Add(photos[i].thumbnail_url);
    }
    // Rounds up so that a partly filled row counts: 15 photos give 17 / 3 = 5 rows, 600 high, and
    // 7 give 9 / 3 = 3 rows, 360 high.
    const int rows = (count + kColumns - 1) / kColumns;
    auto* grid = m_controls.Add(new CWebImageGrid);
    grid->SetThumbnailMode(1);
    grid->Setup(ID_GRID, 0, 0, 480, rows * kRowHeight, count, kColumns, rows, kCellWidth, kCellHeight,
                kCellFrameColor, urls, kCellPlaceholderImage);
    grid->m_cellChosen.Set(
        [this](const CWebImageGrid::CClickPosition& click) { OpenPhoto(click.indexInPage); });
    m_panel->AppendChild(grid);
}
