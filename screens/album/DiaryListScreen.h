// CDiaryListScreen: one member's diary ("님 다이어리"; "다이어리" on the member's own page): a page
// of entries under a header line per diary date, each with its time, weather and mood, its text
// and pictures and its comment count; a folder field on top that narrows the list to one folder
// (the diary folder screen), a page navigator below. Three uses: the list, the delete list (a check
// box per entry, the checked ones deleted one call at a time), and the single entry (opened by the
// news, a notification or a comment page's note), whose title-bar button opens its whole folder.
//
// The page is shown as soon as the folders and then the entries are in; the entries' pictures
// follow, one content row after another downloading its own one after another, without the busy
// indicator, each row laid out again in place as a picture comes in. A picture that fails shows
// the "no picture" image; one that hangs holds nothing, and the member moving on drops it. A tapped
// entry opens its comment page, or the comment input when it has none; a tapped picture opens the
// full-screen viewer with a copy of it.
//
// Opened with an SDiaryListOpening; shown again with one (a list above it or the album list going
// back), with the folder chosen on the folder screen, or with the entry the write form wrote, it
// takes that as it takes its opening.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryListResult.h"
#include "screens/common/ContentScreen.h"
#include "screens/common/DeleteRun.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/LiveLink.h"
#include "screens/common/LoopStep.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "service/api/DiaryDeleteRequest.h"
#include "service/api/DiaryFolderListRequest.h"
#include "service/api/DiaryItemRequest.h"
#include "service/api/DiaryListRequest.h"
#include "service/api/DiaryReplyRequest.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <vector>

struct SDiaryFolderChosen;
struct SDiaryWritten;
class CDiaryListPanel;
class CDiaryPhotoRow;
class CInputResult;
class CVerticalPanel;

class CDiaryListScreen : public CTypedScreen<CContentScreen, TDiaryListOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_TAB_BAR = 2,
        ID_SCROLL_VIEW = 3,
        ID_PANEL = 4,
        ID_FOLDER_FIELD = 5,
        ID_GROUP = 6,
        ID_ENTRY = 7,
        ID_NAVIGATOR = 8,
        ID_EMPTY_TEXT = 9,
        ID_WRITE_BUTTON = 1238,
    };
    // The delete run's boxes.
    static constexpr SDeleteBoxes kDeleteBoxes{
        .noneChosen = {u"삭제할 다이어리를 선택해주세요", kNoticeTitle},
        .question = {u"다이어리 삭제시 답글도 같이 삭제됩니다. 정말 삭제하시겠습니까?", u"삭제"},
        .deleted = {u"삭제 되었습니다.", u"삭제"},
    };
    // The tabs: the news over the diary; the member's own main home on top (a home page by id, a
    // blog as a blog); the friend list as the only screen, without an argument; the options menu.
    // The own home's tab shows selected on the member's own diary, the friends' on another's.
    static constexpr SMemberTabBar kDiaryTabs{
        .tabs = {{ETabAction::NewsOnTop},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog},
                 {ETabAction::FriendList},
                 {ETabAction::ScreensOwn}},
    };

    // A diary list of a kind that hands its opener nothing, or of one that does.
    explicit CDiaryListScreen(SDiaryListOpening opening);
    template <EDiaryListKind kKind>
    explicit CDiaryListScreen(SDiaryListFor<kKind> opening)
        : CDiaryListScreen(TDiaryListOpening(std::move(opening)))
    {}
    ~CDiaryListScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    EDiaryListMode GetMode() const { return m_mode; }
    int GetPage() const { return m_page; }
    bool IsSingleEntry() const { return m_singleEntry; }
    EDiaryListKind GetKind() const { return m_kind; }
    int GetSelectedTab() const override;
    const CString& GetFolderName() const { return m_folderName; }
    const CString& GetFolderNo() const { return m_folderNo; }
    // The viewer's copy of the last tapped picture.
    CImage& GetViewerPicture() { return m_viewerPicture; }

protected:
    void OnOpening(const TDiaryListOpening& opening) override;
    // Shown again: back from the full-screen viewer (which closes without a result), a comment page
    // or the service-blocked screen.
    void OnShownAgain() override;

private:
    explicit CDiaryListScreen(TDiaryListOpening opening);

    // The loading chain.
    void Reload();
    void RequestFolders();
    void RequestEntries();
    void RequestCommentWrite(const CString& text);
    void OnFolders(EAnswerStep step);
    void OnRows(EAnswerStep step);
    void OnCommentWritten(EAnswerStep step);
    void OnDeleted(EAnswerStep step);
    bool ShowIfEmpty(EAnswerStep step);
    // The page of the entries at hand, their pictures following.
    void ShowRows();
    void OnFoldersDone();
    // A content row per entry, its pictures not asked for yet.
    void MakeRows();
    void LoadNextRow();
    static void OnPhotoRowLoaded(void* link);
    void OnRowLoaded();
    // The pictures still to come are not asked for, the one on its way is cancelled.
    void DropPictures();
    // A tab leaves the list: its pictures go first, as for every other way on.
    void OnContentTab(int tab) override
    {
        DropPictures();
        RunContentTab(tab);
    }
    int GetEntryCount();
    void ShowPage();

    // Opening and what follows.
    // The list's opening, or what it is shown again with (the folder chosen on the folder screen).
    void TakeList(const SDiaryListOpening& list);
    void TakeFolder(const SDiaryFolderChosen& folder);
    void TakeWritten(const SDiaryWritten& written);
    void TakeArgs(const SDiaryListOpening& opening);
    void OnInputResult(const CInputResult& input);
    // The back button, by the opening's type: what each kind hands back is what its opening names.
    void GoBack();
    void GoBackFor(const SDiaryListOpening& opening);
    void GoBackFor(const SDiaryListFor<EDiaryListKind::ById>& opening);
    void GoBackFor(const SDiaryListFor<EDiaryListKind::FromIeumUpdates>& opening);
    void GoBackFor(const SDiaryListFor<EDiaryListKind::EntryNote>& opening);
    void GoBackFor(const SDiaryListFor<EDiaryListKind::DeleteList>& opening);
    // Page 1 of the list in this one's place, of the same opening's type: its way back stays.
    void ReopenFirstPage();
    // The title bar's and the buttons' taps: each leaves the page, so pictures still coming are dropped.
    void OnTitleLeft();
    void OnTitleRight();
    void OnWriteButton();
    void OpenFolderScreen();
    SDiaryListOpening MakeListOpening(EDiaryListKind kind, EDiaryListMode mode) const;
    // Another page of the list in this one's place, of the same opening's type.
    void ReplaceWithPage(int page);
    void OpenDeleteList();
    // The single entry's folder, over it.
    void OpenEntryFolder();
    void OpenEntry(int index);
    // A group's entry tapped: in the list, OpenEntryAt; in the delete list nothing (its box only
    // marks it).
    void OnEntryTapped(int index);
    // A tapped entry: its comments, or the comment input when it has none.
    void OpenEntryAt(int index);
    // A tapped picture: the viewer, with a copy of it.
    void OpenPicture(CImage& picture);
    void ShowWriteMenu();

    // Deleting.
    void AskDeleteChecked();
    void OnDeleteAnswer(EBoxAnswer answer);
    void DeleteNext();
    void OnAllDeleted();
    void OnDeleteRefused(EBoxAnswer answer);
    // A deletion failed: the run ends, and the delete list shows again as the service holds it.
    void EndStoppedRun();

    // The content frame.
    const SMemberTabBar& GetTabBar() const override { return kDiaryTabs; }
    const SLogoutTexts& GetLogoutTexts() const override;
    void AddLeadingMenuEntries(COptionsMenu& menu) override;
    std::span<const SOwnerEntry> GetOwnerEntries() const override;
    int GetPlannedMenuRows() const override;
    SMenuPlacement GetMenuPlacement() const override;
    // The album, which shows this list again as from the album when it is left.
    void OpenOwnerAlbum(SAlbumListOpening album) override;

    // The page (DiaryListScreenPage.cpp).
    void BuildList();
    void ClearPage();
    // The title bar's bottom edge.
    int AddTitleBar();
    void AddFolderHeader(CVerticalPanel& panel);
    void AddEmptyState(CVerticalPanel& panel);
    void AddEntryRows(CVerticalPanel& panel);
    void AddSingleEntry(CVerticalPanel& panel);
    void AddNavigator(CVerticalPanel& panel);
    // The entry's row made again around its content, whose pictures changed, and what lies under
    // it moved by the difference; the rest of the page stays as it is.
    void LayOutRowAgain(CDiaryPhotoRow& content);

    CDiaryListRequest m_listRequest;
    CDiaryFolderListRequest m_folderRequest;
    CDiaryItemRequest m_entryRequest;
    CDiaryReplyRequest m_commentRequest;
    CDiaryDeleteRequest m_deleteRequest;

    CControlList m_controls;   // owned: every control of the page and the content rows
    CTextStyle m_captionStyle; // the empty diary's write button
    CTextStyle m_emptyStyle;
    CVerticalPanel* m_panel = nullptr;      // not owned: in m_controls
    std::vector<CDiaryListPanel*> m_groups; // not owned: in m_controls
    std::vector<CDiaryPhotoRow*> m_rows;    // not owned: in m_controls; one per entry
    CSimpleArray<CString> m_deleteItems;
    CSimpleArray<int> m_deleteFolders;
    CImage m_viewerPicture;

    CString m_folderName = u"전체보기";
    CString m_folderNo; // empty: every folder
    CString m_itemNo;   // the single entry
    bool m_painted = true;
    EDiaryListMode m_mode = EDiaryListMode::List;
    bool m_singleEntry = false;
    bool m_noContent = false;
    EDiaryListKind m_kind = EDiaryListKind::ById;
    int m_page = 1;       // 1-based
    int m_loadedRows = 0; // the rows whose pictures are all in; the next one loads
    int m_selected = -1;
    int m_deleteIndex = 0;

    CDeleteRun m_deleteRun{kDeleteBoxes}; // the boxes; the entries are m_deleteItems
    CLoopStep m_step;
    CLoopStep m_pictureStep; // the next row's pictures asked for
    CLiveLink m_link{this};
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CDiaryListScreen> m_calls{*this};
};
