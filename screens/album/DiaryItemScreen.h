// CDiaryItemScreen: the comment page of one diary entry ("다이어리 댓글"): a note with the entry's
// first lines under its date, then the entry's comments and the replies to them grouped by the day
// of the comments, a page at a time. The member writes a comment (title bar) or a reply (a
// comment's reply button), visits a writer's home page, opens the whole entry from the note (the
// single-entry diary list), and in delete mode deletes the comments and replies they may delete,
// the replies first.
//
// Opened with an SDiaryItemOpening: with the entry's date the opener knows the entry and only the
// comments are fetched; without one the entry is fetched first. Shown again with nothing, it
// fetches its page anew; the whole entry's list goes back to it with an SDiaryItemOpening, taken
// as an opening; the text input it opened comes back with its CInputResult. A page change, a written
// comment and a finished deletion replace the screen by a new one, and so does a deletion run a
// failure ended (in delete mode, the page as the service holds it).
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ContentScreen.h"
#include "screens/common/DeleteRun.h"
#include "screens/common/EntryDayGroups.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/LoopStep.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/RowPart.h"
#include "ui/TitleBar.h"

#include "service/api/DiaryItemRequest.h"
#include "service/api/DiaryReplyDeleteRequest.h"
#include "service/api/DiaryReplyRequest.h"

#include "platform/CString.h"

class CEntryListPanel;
class CInputResult;
class CVerticalPanel;

class CDiaryItemScreen : public CTypedScreen<CContentScreen, SDiaryItemOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_TAB_BAR = 2,
        ID_SCROLL_VIEW = 3,
        ID_PANEL = 4,
        ID_NAVIGATOR = 6,
        ID_NOTE_PANEL = 50,
        ID_NOTE_ROW = 51,
        ID_NOTE_BUTTON = 52,
        ID_FIRST_GROUP = 100, // the day groups: 100, 101 ...
        ID_LAST_GROUP = 199,
    };
    // The text input the screen waits for.
    enum EWriting
    {
        WRITING_NONE = 0,
        WRITING_COMMENT = 1,
        WRITING_REPLY = 2,
    };
    // The delete run's boxes.
    static constexpr SDeleteBoxes kDeleteBoxes{
        .noneChosen = {u"삭제할 댓글을 선택해주세요", kNoticeTitle},
        .question = {u"댓글 삭제시 답글도 같이 삭제됩니다. 정말 삭제하시겠습니까?", u"삭제"},
        .deleted = {u"삭제 되었습니다.", u"삭제"},
    };
    // The tabs: the news as the only screen; the member's own main home on top (by id, a blog as
    // well); the friend list as the only screen, without an argument; the options menu. The own
    // home's tab shows selected on the member's own diary, the friends' on another's.
    static constexpr SMemberTabBar kItemTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::ById},
                 {ETabAction::FriendList},
                 {ETabAction::ScreensOwn}},
    };

    explicit CDiaryItemScreen(SDiaryItemOpening opening);
    ~CDiaryItemScreen() override;

    void Release() override;

    EDiaryItemMode GetMode() const { return m_mode; }
    int GetPage() const { return m_page; }
    EWriting GetWriting() const { return m_writing; }
    // The note's text once the page is built.
    const CString& GetNote() const { return m_note; }
    const CString& GetDate() const { return m_date; }
    int GetSelectedTab() const override;

protected:
    void OnOpening(const SDiaryItemOpening& opening) override;
    void OnShownAgain() override;

private:
    // The calls.
    void RequestEntry();
    void RequestComments();
    void RequestCommentWrite(const CString& text);
    void OnWritten();
    void OnDeleteRefused(EBoxAnswer answer);
    void OnCommentDeleted(EAnswerStep step);
    // A deletion failed: the run ends, and the page shows again, in delete mode, as the service
    // holds it.
    void EndRefusedRun();
    void OnEntryAnswer();
    void OnCommentsAnswer(EAnswerStep step);

    // Opening, the text input and the screens that follow.
    void TakeEntry(const SDiaryItemOpening& opening);
    void Fetch();
    void OnInputResult(const CInputResult& input);
    void OpenInput(EWriting writing, LPCWSTR title);
    void Replace(EDiaryItemMode mode);
    void OpenWriterHome(const CString& writerId);
    void OpenWholeEntry();

    // Commands.
    // The title bar's back (or cancel) and its write (or delete) button.
    void OnTitleLeft();
    void OnTitleRight();
    // A comment row's tap at its place in the list answer (a reply row's only tap is its check box).
    void OnEntryTapped(ERowPart part, int index);
    const CDiaryReplyItem* FindComment(int index);
    void SetMode(EDiaryItemMode mode);

    // Deleting.
    void AskDeleteChecked();
    void DeleteNextChecked();
    void OnDeletionsShown();

    // The content frame.
    const SMemberTabBar& GetTabBar() const override { return kItemTabs; }
    const SLogoutTexts& GetLogoutTexts() const override;
    void AddLeadingMenuEntries(COptionsMenu& menu) override;
    std::span<const SOwnerEntry> GetOwnerEntries() const override;
    int GetPlannedMenuRows() const override;

    // The page.
    void BuildComments();
    void ClearPage();
    void AddTitleBar();
    void AddNote(CVerticalPanel& panel);
    void AddDayGroups(CVerticalPanel& panel);
    bool IsMine(const CString& writerId) const;
    std::vector<CEntryListPanel*> GetGroups() const;

    CDiaryReplyRequest m_commentsRequest;
    CDiaryReplyRequest m_writeRequest;
    CDiaryReplyDeleteRequest m_deleteRequest;
    CDiaryItemRequest m_entryRequest;

    CControlList m_controls;           // owned: every control of the page
    CVerticalPanel* m_panel = nullptr; // not owned: in m_controls

    EDiaryItemMode m_mode = EDiaryItemMode::Normal;
    CString m_date;
    int m_faceCode = 0;
    int m_weatherCode = 0;
    CString m_content; // the entry's, as the opener or the service gave it
    CString m_note;
    CString m_folderNo;
    CString m_itemNo;
    int m_page = 0; // 0-based
    EWriting m_writing = WRITING_NONE;
    CString m_replyTo; // the comment a reply answers
    CDeleteRun m_run{kDeleteBoxes};
    int m_checkedCount = 0; // at the confirmation
    int m_shownCount = 0;   // the comments and replies of the page shown

    CLoopStep m_rebuild;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CDiaryItemScreen> m_calls{*this};
};
