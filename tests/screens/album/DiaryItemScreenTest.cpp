// A diary entry's comment page against the local service: 정지우's gallery entry, whose comments
// and replies run over two pages and three days. The note, the day groups as tables, paging,
// writing a comment and a reply, deleting, the writer's home page, the whole entry from the note,
// and every failure row of the page's calls.
#include "screens/ContentScreenFixture.h"
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/AlbumListScreen.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryItemScreen.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/album/DiaryNote.h"
#include "screens/album/GuestbookScreen.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ContentFrameChecks.h"
#include "screens/common/KitOpenings.h"
#include "screens/writing/forms/InputFormScreen.h"
#include "shell/NavKinds.h"
#include "ui/EntryListPanel.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/ImageCheckBox.h"
#include "ui/NoteRow.h"
#include "ui/PageNavigator.h"
#include "ui/PopupMenu.h"
#include "ui/ReplyRow.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "service/api/DiaryListRequest.h"
#include "service/api/DiaryReplyRequest.h"

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string ToUtf8(const CString& text)
{
    return platform::utf8::FromWideLossy(text.Str());
}

class DiaryItemScreen : public CContentScreenFixture
{
protected:
    void SetUp() override
    {
        CContentScreenFixture::SetUp();
        LogInAs(kMinji);
        FindGalleryEntry();
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
        m_callBase = ServiceCalls().size();
    }

    // 정지우's gallery entry as her diary's first page gives it to the member.
    void FindGalleryEntry()
    {
        CDiaryListRequest list;
        list.SetAuthToken(KeyOf(kMinji));
        list.SetOwnerId(u"jiwoo");
        list.SetPage(1);
        ASSERT_TRUE(Exchange(list));
        ASSERT_EQ(list.GetStatus(), 200);
        for (int i = 0; i < list.GetList().entries.GetSize(); ++i) {
            const CDiaryListItem& entry = list.GetList().entries[i];
            if (entry.diary_message2.Find(u"미술관") >= 0) {
                m_entry = entry;
            }
        }
        ASSERT_FALSE(m_entry.diary_seq.IsEmpty());
    }
    // The opening as the diary list gives it (with the entry), or as the news give it (without).
    SDiaryItemOpening Opening(bool withEntry, EDiaryItemMode mode = EDiaryItemMode::Normal)
    {
        m_opening = {.mode = mode, .ownerId = u"jiwoo", .ownerName = u"정지우", .itemNo = m_entry.diary_seq};
        m_opening.folderNo.Format(u"%d", m_entry.diary_folder_no);
        if (withEntry) {
            m_opening.diaryDate = m_entry.diary_date;
            m_opening.faceCode = m_entry.diary_face_cd;
            m_opening.weatherCode = m_entry.diary_weather_cd;
            m_opening.content = m_entry.diary_message2;
        }
        return m_opening;
    }
    CDiaryItemScreen* Open(bool withEntry = true, EDiaryItemMode mode = EDiaryItemMode::Normal)
    {
        EXPECT_TRUE(OpenAndSettle(new CDiaryItemScreen(Opening(withEntry, mode)), nullptr));
        return Item();
    }
    CDiaryItemScreen* Item() { return dynamic_cast<CDiaryItemScreen*>(TopPage()); }
    CDiaryItemScreen* Settled()
    {
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(u"CDiaryItemScreen"));
        return Item();
    }
    std::string EntryPath() const
    {
        return "hmyd.svc/jiwoo/mydiary/folder/" + std::to_string(m_entry.diary_folder_no) + "/item/" +
               ToUtf8(m_entry.diary_seq);
    }

    CContainer* Panel()
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CDiaryItemScreen::ID_SCROLL_VIEW));
        return view != nullptr ? dynamic_cast<CContainer*>(view->m_content) : nullptr;
    }
    // Each day group as "group id: writer text | writer text ..." ("re " before a reply), with
    // "[v]" after a row that has a check box.
    Lines Groups()
    {
        Lines groups;
        const CControlPointerList& children = Panel()->GetChildren();
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            auto* group = dynamic_cast<CEntryListPanel*>(children.GetNext(at));
            if (group == nullptr || group->m_id < CDiaryItemScreen::ID_FIRST_GROUP) {
                continue;
            }
            std::string line = std::to_string(group->m_id) + ":";
            const CControlPointerList& rows = group->GetChildren();
            for (POSITION r = rows.GetHeadPosition(); r != nullptr;) {
                CControl* row = rows.GetNext(r);
                if (auto* comment = dynamic_cast<CGuestbookEntryRow*>(row)) {
                    line += " " + ToUtf8(comment->m_header.m_name) + " " + ToUtf8(comment->m_body.GetText());
                    line += comment->m_deleteBox.m_id != 0 ? " [v]" : "";
                    line += " |";
                } else if (auto* reply = dynamic_cast<CReplyRow*>(row)) {
                    line += " re " + ToUtf8(GetControlText(&reply->m_nameLabel)) + " " +
                            ToUtf8(GetControlText(&reply->m_textLabel));
                    line += reply->m_deleteBox.m_id != 0 ? " [v]" : "";
                    line += " |";
                }
            }
            groups.push_back(line);
        }
        return groups;
    }
    template <typename TRow>
    TRow* RowShowing(const std::string& text)
    {
        for (CControl* control : AllOf<TRow>()) {
            auto* row = static_cast<TRow*>(control);
            if constexpr (std::is_same_v<TRow, CGuestbookEntryRow>) {
                if (ToUtf8(row->m_body.GetText()) == text) {
                    return row;
                }
            } else if (ToUtf8(GetControlText(&row->m_textLabel)) == text) {
                return row;
            }
        }
        return nullptr;
    }
    template <typename TRow>
    std::vector<CControl*> AllOf()
    {
        std::vector<CControl*> rows;
        FindWithin(Panel(), [&rows](CControl* control) {
            if (dynamic_cast<TRow*>(control) != nullptr) {
                rows.push_back(control);
            }
            return false;
        });
        return rows;
    }
    void TapInPanel(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CDiaryItemScreen::ID_SCROLL_VIEW)), control);
    }
    CTitleBar* TitleBar() { return dynamic_cast<CTitleBar*>(FindById(CDiaryItemScreen::ID_TITLE_BAR)); }
    // The diary's calls since the screen's tests began.
    std::vector<std::string> ServiceCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : ReceivedCallRecords()) {
            if (call.path.find("hmyd.svc/") != std::string::npos) {
                calls.push_back(call.method + " " + call.target);
            }
        }
        calls.erase(calls.begin(),
                    calls.begin() + static_cast<std::ptrdiff_t>(std::min(m_callBase, calls.size())));
        return calls;
    }
    std::vector<std::string> CallsSince(std::size_t count) const
    {
        const std::vector<std::string> calls = ServiceCalls();
        return std::vector<std::string>(
            calls.begin() + static_cast<std::ptrdiff_t>(std::min(count, calls.size())), calls.end());
    }
    void TypeAndSend(const std::u16string& text)
    {
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(text);
        TapAt(kDoneX, kDoneY);
    }
    void Shoot(const std::string& name)
    {
        TopPage()->Invalidate();
        Pump();
        Screenshot(name);
    }
    // The delete mode from the options menu.
    void EnterDeleteMode()
    {
        auto* tabs = dynamic_cast<CTabBar*>(FindById(CDiaryItemScreen::ID_TAB_BAR));
        ASSERT_NE(tabs, nullptr);
        Tap(tabs->GetTab(3));
        auto* menu = dynamic_cast<CPopupMenu*>(TopPage());
        ASSERT_NE(menu, nullptr);
        CControl* first = nullptr;
        for (int i = 0; i < menu->m_rows.GetRowCount(); ++i) {
            if (menu->m_rows.GetRow(i)->m_id == kFirstPopupRowId) {
                first = menu->m_rows.GetRow(i);
            }
        }
        ASSERT_NE(first, nullptr);
        Tap(first);
        Pump();
        ASSERT_NE(Item(), nullptr);
        ASSERT_EQ(Item()->GetMode(), EDiaryItemMode::Delete);
    }

    // The fault for the calls under the entry's path and the suffix, once; kept while the test runs.
    const char* Fault(const char* form, const std::string& suffix)
    {
        m_faults.push_back(std::string(form) + "&count=1&path=" + EntryPath() + suffix);
        return m_faults.back().c_str();
    }
    // Each row's failure of the screen's opening (with the entry's data or without): the opener
    // is shown again, or the blocked screen over it, which the member leaves.
    void ExpectOpeningFailures(const std::vector<SFailureRow>& rows, bool withEntry)
    {
        for (const SFailureRow& row : rows) {
            SCOPED_TRACE(row.name);
            ExpectFailure(row, [this, withEntry] {
                Manager().OpenScreen(new CDiaryItemScreen(Opening(withEntry)), nullptr);
            });
            if (row.text == nullptr) {
                ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
                Manager().GoBack(1, nullptr);
                ASSERT_TRUE(WaitForRequests());
            }
            EXPECT_EQ(TopPage(), m_opener);
        }
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    SDiaryItemOpening m_opening;
    std::deque<std::string> m_faults;
    CDiaryListItem m_entry;
    std::size_t m_callBase = 0;
};

// The first page: the note under the entry's date, the comments of each day in their group with
// the replies that follow them, a navigator of two pages, the bars.
TEST_F(DiaryItemScreen, ThePageGroupsTheCommentsByDayWithTheirReplies)
{
    CDiaryItemScreen* item = Open();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(GetControlText(&TitleBar()->m_title), u"다이어리 댓글");
    auto* note = dynamic_cast<CEntryListPanel*>(FindById(CDiaryItemScreen::ID_NOTE_PANEL, Panel()));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(GetControlText(&note->m_captionLabel), m_entry.diary_date.Str());
    // Two display lines of the entry's text and "..".
    const std::string noteText = ToUtf8(item->GetNote());
    EXPECT_EQ(noteText.rfind("친구들과 미술관에 다녀왔다.", 0), 0U) << noteText;
    EXPECT_EQ(noteText.substr(noteText.size() - 2), "..");
    EXPECT_EQ(std::count(noteText.begin(), noteText.end(), '\n'), 1) << noteText;
    const Lines expected{
        "100: 김민지 나도 그 전시 보고 싶었어! 어땠어? | re 정지우 생각보다 훨씬 좋았어. 꼭 가봐! | 박서연 "
        "사진도 "
        "올려줘~ |",
        "101: 이준호 다음 주에 같이 가자. | re 정지우 좋아, 토요일 어때? | re 이준호 토요일 좋아! | 최현우 "
        "그림 그리는 "
        "모습이 상상된다 ㅎㅎ |",
        "102: 한소라 지우야 나도 끼워줘! | re 정지우 물론이지~ | re 김민지 그럼 넷이 가는 거다! |",
    };
    EXPECT_EQ(Groups(), expected);
    auto* navigator = dynamic_cast<CPageNavigator*>(FindById(CDiaryItemScreen::ID_NAVIGATOR));
    if (navigator == nullptr) {
        navigator = dynamic_cast<CPageNavigator*>(FindById(CDiaryItemScreen::ID_NAVIGATOR, Panel()));
    }
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->GetPageCount(), 2);
    EXPECT_EQ(navigator->GetCurrentPage(), 0);
    EXPECT_NE(dynamic_cast<CTabBar*>(FindById(CDiaryItemScreen::ID_TAB_BAR)), nullptr);
    EXPECT_EQ(ServiceCalls(), Lines{"GET /" + EntryPath() + "/reply?page=1"});
    Shoot("diary-item-page1");

    // The second page replaces the screen; its note stays the same.
    const std::size_t before = ServiceCalls().size();
    TapInPanel(FindByText(u"2", navigator));
    item = Settled();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetPage(), 1);
    EXPECT_EQ(ToUtf8(item->GetNote()), noteText);
    EXPECT_EQ(CallsSince(before), Lines{"GET /" + EntryPath() + "/reply?page=2"});
    const Lines second{
        "100: 박서연 전시 끝나기 전에 가야 해. | 김민지 도슨트 시간 맞춰서 가자. | re 정지우 오후 2시 "
        "도슨트가 "
        "좋대. | 최현우 나도 시간 되면 갈게. |",
    };
    EXPECT_EQ(Groups(), second);
    Shoot("diary-item-page2");
}

// Opened by the news (no entry data) the entry is fetched first and its date heads the note.
TEST_F(DiaryItemScreen, WithoutTheEntryTheEntryIsFetchedFirst)
{
    CDiaryItemScreen* item = Open(false);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ServiceCalls(), (Lines{"GET /" + EntryPath(), "GET /" + EntryPath() + "/reply?page=1"}));
    EXPECT_EQ(item->GetDate().Str(), m_entry.diary_date.Str());
    EXPECT_EQ(ToUtf8(item->GetNote()).rfind("친구들과 미술관에 다녀왔다.", 0), 0U);
    EXPECT_EQ(Groups().size(), 3U);
}

// The note: one line, two lines of a long text, pictures only (dated from eight or ten
// characters), text around pictures.
TEST_F(DiaryItemScreen, TheNoteTakesTwoLinesOrTheDate)
{
    struct SNote
    {
        const char16_t* content;
        const char16_t* date;
        const char16_t* note;
    };
    const SNote notes[] = {
        {u"짧은 하루", u"2024-05-01", u"짧은 하루.."},
        {u"  앞뒤 빈칸  ", u"2024-05-01", u"앞뒤 빈칸.."},
        {u"{{{http://pics.test/a.jpg}}}", u"2024-05-01", u"2024년 05월 01일 다이어리"},
        {u"{{{http://pics.test/a.jpg}}}{{{http://pics.test/b.png}}}", u"20240502",
         u"2024년 05월 02일 다이어리"},
        {u"", u"2024-12-31", u"2024년 12월 31일 다이어리"},
        {u"위{{{http://pics.test/a.jpg}}}아래", u"2024-05-01", u"위\n아래.."},
        // Every text after the first starts a line, even after the empty one before a picture.
        {u"{{{http://pics.test/a.jpg}}}사진 뒤의 글", u"2024-05-01", u"\n사진 뒤의 글.."},
        {u"{{{http://pics.test/a.jpg}}}{{{http://pics.test/b.png}}}  뒤 ", u"2024-05-01", u"\n뒤.."},
        {u"앞 {{{http://pics.test/a.jpg}}}  {{{http://pics.test/b.png}}} 뒤", u"2024-05-01", u"앞\n뒤.."},
        {u"하나\r\n둘\r\n셋", u"2024-05-01", u"하나\n둘.."},
    };
    for (const SNote& note : notes) {
        SCOPED_TRACE(ToUtf8(note.content));
        EXPECT_EQ(MakeDiaryNote(note.content, note.date).Str(), note.note);
    }
    // A long text: two display lines, each shorter than the whole, and "..".
    const CString longText =
        u"가나다라마바사아자차카타파하 가나다라마바사아자차카타파하 가나다라마바사아자차카타파하 "
        u"가나다라마바사아자차카타파하 가나다라마바사아자차카타파하";
    const std::u16string made = MakeDiaryNote(longText, u"2024-05-01").Str();
    const std::size_t lineBreak = made.find(u'\n');
    ASSERT_NE(lineBreak, std::u16string::npos);
    EXPECT_EQ(made.find(u'\n', lineBreak + 1), std::u16string::npos);
    EXPECT_EQ(made.substr(made.size() - 2), u"..");
    EXPECT_LT(made.size(), longText.GetLength());
    EXPECT_EQ(longText.Str().rfind(made.substr(0, lineBreak), 0), 0U);
}

// A comment and a reply in Korean: the calls, and the screen replaced on the same page showing
// them.
TEST_F(DiaryItemScreen, WritingACommentAndAReplyReplacesThePage)
{
    ASSERT_NE(Open(), nullptr);
    std::size_t before = ServiceCalls().size();
    CGuestbookEntryRow* first = RowShowing<CGuestbookEntryRow>("사진도 올려줘~");
    ASSERT_NE(first, nullptr);
    TapInPanel(&first->m_replyButton);
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    EXPECT_EQ(Item(), nullptr);
    EXPECT_NE(FindByText(u"댓글의댓글 쓰기"), nullptr);
    TypeAndSend(u"곧 올릴게요!");
    CDiaryItemScreen* item = Settled();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetWriting(), CDiaryItemScreen::WRITING_NONE);
    EXPECT_EQ(CallsSince(before),
              (Lines{"POST /" + EntryPath() + "/reply", "GET /" + EntryPath() + "/reply?page=1"}));
    // The reply follows its comment, in its comment's day.
    EXPECT_NE(Groups()[0].find("박서연 사진도 올려줘~ | re 김민지 곧 올릴게요! |"), std::string::npos)
        << Groups()[0];
    Shoot("diary-item-reply-written");

    before = ServiceCalls().size();
    Tap(&TitleBar()->m_rightButton);
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    EXPECT_NE(FindByText(u"댓글 쓰기"), nullptr);
    TypeAndSend(u"나도 그림 보여줘");
    item = Settled();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetPage(), 0);
    EXPECT_EQ(CallsSince(before),
              (Lines{"POST /" + EntryPath() + "/reply", "GET /" + EntryPath() + "/reply?page=1"}));
    // The new comment is the last row: on the second page now.
    CDiaryReplyRequest page;
    page.SetAuthToken(KeyOf(kMinji));
    page.SetOwnerId(u"jiwoo");
    page.SetFolderNo(m_opening.folderNo);
    page.SetItemNo(m_entry.diary_seq);
    page.SetListFlag(1);
    page.SetPage(2);
    ASSERT_TRUE(Exchange(page));
    const CDiaryReplyListResult& list = page.GetList();
    ASSERT_GT(list.comments.GetSize(), 0);
    const CDiaryReplyItem& written = list.comments[list.comments.GetSize() - 1];
    EXPECT_EQ(ToUtf8(written.diary_reply_message), "나도 그림 보여줘");
    EXPECT_EQ(written.diary_parent_reply_seq.Str(), written.diary_reply_seq.Str()); // a comment, not a reply
}

// Leaving the input writes nothing and shows the page again.
TEST_F(DiaryItemScreen, LeavingTheInputWritesNothing)
{
    ASSERT_NE(Open(), nullptr);
    const std::size_t before = ServiceCalls().size();
    Tap(&TitleBar()->m_rightButton);
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Tap(FindById(CTitleBar::kLeftButtonId, FindById(CInputFormScreen::kTitleBarId)));
    CDiaryItemScreen* item = Settled();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetWriting(), CDiaryItemScreen::WRITING_NONE);
    EXPECT_EQ(CallsSince(before), Lines{"GET /" + EntryPath() + "/reply?page=1"});
    EXPECT_EQ(Groups().size(), 3U);
}

// On another member's diary only the member's own comments and replies, and the replies under a
// comment of theirs, carry check boxes; checking a comment checks its replies; the replies go
// first, the last chosen first; the page comes back out of delete mode.
TEST_F(DiaryItemScreen, DeletingTheMembersOwnCommentsRepliesFirst)
{
    ASSERT_NE(Open(), nullptr);
    EnterDeleteMode();
    EXPECT_EQ(GetControlText(&TitleBar()->m_title), u"댓글 삭제");
    EXPECT_EQ(dynamic_cast<CTabBar*>(FindById(CDiaryItemScreen::ID_TAB_BAR)), nullptr);
    const Lines expected{
        "100: 김민지 나도 그 전시 보고 싶었어! 어땠어? [v] | re 정지우 생각보다 훨씬 좋았어. 꼭 가봐! [v] | "
        "박서연 "
        "사진도 올려줘~ |",
        "101: 이준호 다음 주에 같이 가자. | re 정지우 좋아, 토요일 어때? | re 이준호 토요일 좋아! | 최현우 "
        "그림 그리는 "
        "모습이 상상된다 ㅎㅎ |",
        "102: 한소라 지우야 나도 끼워줘! | re 정지우 물론이지~ | re 김민지 그럼 넷이 가는 거다! [v] |",
    };
    EXPECT_EQ(Groups(), expected);
    Shoot("diary-item-delete-mode");

    // Nothing checked: the notice, delete mode stays.
    Tap(&TitleBar()->m_rightButton);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), u"삭제할 댓글을 선택해주세요");
    Tap(FindByText(u"확인"));
    Pump();
    ASSERT_NE(Item(), nullptr);
    EXPECT_EQ(Item()->GetMode(), EDiaryItemMode::Delete);

    CGuestbookEntryRow* comment = RowShowing<CGuestbookEntryRow>("나도 그 전시 보고 싶었어! 어땠어?");
    CReplyRow* reply = RowShowing<CReplyRow>("생각보다 훨씬 좋았어. 꼭 가봐!");
    CReplyRow* own = RowShowing<CReplyRow>("그럼 넷이 가는 거다!");
    ASSERT_TRUE(comment != nullptr && reply != nullptr && own != nullptr);
    TapInPanel(&comment->m_deleteBox);
    EXPECT_TRUE(comment->IsChecked());
    EXPECT_TRUE(reply->IsChecked()); // taken along
    TapInPanel(&own->m_deleteBox);
    const std::string ownSeq = ToUtf8(own->GetReplyId());
    const std::string replySeq = ToUtf8(reply->GetReplyId());
    const std::string commentSeq = ToUtf8(comment->GetEntryId());

    // No keeps everything.
    Tap(&TitleBar()->m_rightButton);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), u"댓글 삭제시 답글도 같이 삭제됩니다. 정말 삭제하시겠습니까?");
    const std::size_t before = ServiceCalls().size();
    Tap(FindByText(u"아니오"));
    Pump();
    EXPECT_TRUE(CallsSince(before).empty());

    Tap(&TitleBar()->m_rightButton);
    ASSERT_NE(Box(), nullptr);
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    ASSERT_EQ(BoxText(), u"삭제 되었습니다.");
    const std::string path = "DELETE /" + EntryPath() + "/reply/";
    EXPECT_EQ(CallsSince(before), (Lines{path + ownSeq, path + replySeq, path + commentSeq}));
    Tap(FindByText(u"확인"));
    CDiaryItemScreen* item = Settled();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetMode(), EDiaryItemMode::Normal);
    EXPECT_EQ(Groups()[0].rfind("100: 박서연 사진도 올려줘~ |", 0), 0U) << Groups()[0];
    EXPECT_EQ(Groups()[2].find("그럼 넷이"), std::string::npos);
}

// The note opens the whole entry (the single-entry diary list); a writer's name the writer's home.
TEST_F(DiaryItemScreen, TheNoteAndAWritersNameOpenTheirScreens)
{
    ASSERT_NE(Open(), nullptr);
    const std::size_t before = ServiceCalls().size();
    TapInPanel(FindById(CDiaryItemScreen::ID_NOTE_BUTTON, Panel()));
    ASSERT_TRUE(WaitForScreen(u"CDiaryListScreen"));
    const auto* list = dynamic_cast<CDiaryListScreen*>(TopPage());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetKind(), EDiaryListKind::EntryNote);
    EXPECT_EQ(list->GetOwnerId().Str(), u"jiwoo");
    EXPECT_EQ(list->GetFolderNo().Str(), m_opening.folderNo.Str());
    // The single entry it shows is the one it was opened with.
    EXPECT_TRUE(list->IsSingleEntry());
    const std::vector<std::string> calls = CallsSince(before);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "GET /" + EntryPath()), calls.end())
        << ::testing::PrintToString(calls);
    Manager().GoBack(0, nullptr);
    ASSERT_NE(Settled(), nullptr);

    CGuestbookEntryRow* comment = RowShowing<CGuestbookEntryRow>("사진도 올려줘~");
    ASSERT_NE(comment, nullptr);
    TapInPanel(FindById(CGuestbookEntryRow::kHeaderButtonId, comment));
    ASSERT_TRUE(WaitForScreen(u"CHomeScreen"));
}

// The whole entry left with its back button hands the entry back to the same comment page, which
// asks for the entry anew and then for its comments, and shows the same day groups.
TEST_F(DiaryItemScreen, TheWholeEntryLeftHandsTheEntryBackToBeFetchedAnew)
{
    CDiaryItemScreen* item = Open();
    ASSERT_NE(item, nullptr);
    const Lines groups = Groups();
    TapInPanel(FindById(CDiaryItemScreen::ID_NOTE_BUTTON, Panel()));
    ASSERT_TRUE(WaitForScreen(u"CDiaryListScreen"));
    ASSERT_TRUE(WaitForPictures());
    auto* title = dynamic_cast<CTitleBar*>(FindById(CDiaryListScreen::ID_TITLE_BAR));
    ASSERT_NE(title, nullptr);
    const std::size_t before = ServiceCalls().size();
    Tap(&title->m_leftButton);
    ASSERT_EQ(Settled(), item);
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
    EXPECT_EQ(CallsSince(before), (Lines{"GET /" + EntryPath(), "GET /" + EntryPath() + "/reply?page=1"}));
    EXPECT_EQ(Groups(), groups);
    EXPECT_FALSE(item->GetDate().IsEmpty());
    EXPECT_EQ(item->GetWriting(), CDiaryItemScreen::WRITING_NONE);
}

// Every failure row of the page's calls: the text, nothing pending, the screen usable.
const char16_t* const kNoPeriod = u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오";

TEST_F(DiaryItemScreen, TheEntrysFailuresEndTheOpening)
{
    ExpectOpeningFailures(
        {
            {"entry-204", Fault("kind=nocontent", ""), u"삭제된 컨텐츠 입니다"},
            {"entry-500-described", Fault("kind=refuse&status=500&description=점검 중입니다", ""),
             u"점검 중입니다"},
            {"entry-410-bare", Fault("kind=bare&status=410", ""), kServiceUnavailableText},
            {"entry-404", Fault("kind=bare&status=404", ""), kServiceDelayedText},
            {"entry-malformed", Fault("kind=malformed", ""), kServiceDelayedText},
            {"entry-cut", Fault("kind=cut", ""), kServiceDelayedText},
            {"entry-blocked", Fault("kind=block", ""), nullptr},
        },
        false);
}

TEST_F(DiaryItemScreen, TheCommentPagesFailuresEndTheOpening)
{
    const std::string path = "&count=1&path=" + EntryPath() + "/reply";
    ExpectOpeningFailures(
        {
            {"comments-403-described", Fault("kind=refuse&status=403&description=볼 수 없습니다", "/reply"),
             u"볼 수 없습니다"},
            {"comments-503-bare", Fault("kind=bare&status=503", "/reply"), kNoPeriod},
            {"comments-410-bare", Fault("kind=bare&status=410", "/reply"), kServiceDelayedText},
            {"comments-malformed", Fault("kind=malformed", "/reply"), kServiceDelayedText},
            {"comments-cut", Fault("kind=cut", "/reply"), kServiceDelayedText},
            {"comments-blocked", Fault("kind=block", "/reply"), nullptr},
        },
        true);
    // No comments at all: the screen goes back by itself.
    AddFault("kind=nocontent" + path);
    Manager().OpenScreen(new CDiaryItemScreen(Opening(true)), nullptr);
    ASSERT_TRUE(WaitForRequests());
    Pump();
    EXPECT_EQ(TopPage(), m_opener);
    EXPECT_TRUE(Manager().IsIdle());
}

// A refused comment keeps the input with its text; a 204 too, with nothing pending.
TEST_F(DiaryItemScreen, ARefusedCommentKeepsTheInput)
{
    ASSERT_NE(Open(), nullptr);
    const std::string path = "&count=1&path=" + EntryPath() + "/reply";
    const SFailureRow rows[] = {
        {"write-409-described", Fault("kind=refuse&status=409&description=같은 댓글입니다", "/reply"),
         u"같은 댓글입니다"},
        {"write-500-bare", Fault("kind=bare&status=500", "/reply"), kNoPeriod},
        {"write-401", Fault("kind=bare&status=401", "/reply"), kServiceDelayedText},
        {"write-malformed", Fault("kind=malformed", "/reply"), kServiceDelayedText},
        {"write-cut", Fault("kind=cut", "/reply"), kServiceDelayedText},
    };
    for (const SFailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        Tap(&TitleBar()->m_rightButton);
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(u"다시 보낼 댓글");
        CPage* input = TopPage();
        ExpectFailure(row, [this] { TapAt(kDoneX, kDoneY); });
        EXPECT_EQ(TopPage(), input);
        Tap(FindById(CTitleBar::kLeftButtonId, FindById(CInputFormScreen::kTitleBarId)));
        ASSERT_NE(Settled(), nullptr);
    }
    // 204: nothing is shown, the return ends and the input stays.
    AddFault("kind=nocontent" + path);
    Tap(&TitleBar()->m_rightButton);
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(u"빈 대답");
    CPage* input = TopPage();
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForRequests());
    Pump();
    EXPECT_EQ(TopPage(), input);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
}

// The comment form refused, sent again: the comment is written, and the entry shows again.
TEST_F(DiaryItemScreen, ARefusedFormSentAgainReachesTheScreen)
{
    ExpectSentAgainAfterRefusal({"diary-item-comment",
                                 [this] {
                                     ASSERT_NE(Open(), nullptr);
                                     Tap(&TitleBar()->m_rightButton);
                                 },
                                 EntryPath() + "/reply", [this] { return Item() != nullptr; }});
}

// A delete run the service stops part way: the member's own reply deleted, then the reply under
// their comment refused (or answered with nothing). Nothing more is sent, nothing is told as
// deleted, and once the box (if any) is closed the page shows again in delete mode as the service
// holds it: the deleted reply gone, the refused one and its comment still there, nothing ticked.
struct SStoppedRun
{
    const char* name;
    const char* fault;
    const char16_t* text; // the box, or null for none
};

class DiaryItemStoppedRun : public DiaryItemScreen, public testing::WithParamInterface<SStoppedRun>
{};

TEST_P(DiaryItemStoppedRun, ShowsWhatTheServiceHolds)
{
    const SStoppedRun& test = GetParam();
    ASSERT_NE(Open(), nullptr);
    const int history = Manager().GetHistoryCount();
    EnterDeleteMode();
    CGuestbookEntryRow* comment = RowShowing<CGuestbookEntryRow>("나도 그 전시 보고 싶었어! 어땠어?");
    CReplyRow* own = RowShowing<CReplyRow>("그럼 넷이 가는 거다!");
    ASSERT_TRUE(comment != nullptr && own != nullptr);
    TapInPanel(&comment->m_deleteBox); // with its reply
    TapInPanel(&own->m_deleteBox);
    const std::string ownSeq = ToUtf8(own->GetReplyId());
    const std::string replySeq =
        ToUtf8(RowShowing<CReplyRow>("생각보다 훨씬 좋았어. 꼭 가봐!")->GetReplyId());
    AddFault(std::string(test.fault) + "&skip=1&count=1&path=" + EntryPath() + "/reply/");
    const std::size_t before = ServiceCalls().size();
    ConfirmDeletion(&TitleBar()->m_rightButton, test.text);
    ASSERT_FALSE(HasFatalFailure());
    CDiaryItemScreen* item = Settled();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(item->GetMode(), EDiaryItemMode::Delete);
    EXPECT_EQ(Manager().GetHistoryCount(), history);
    const std::string path = "DELETE /" + EntryPath() + "/reply/";
    const Lines calls = CallsSince(before);
    ASSERT_EQ(calls.size(), 3U) << testing::PrintToString(calls);
    EXPECT_EQ(calls[0], path + ownSeq);
    EXPECT_EQ(calls[1], path + replySeq);
    EXPECT_EQ(calls[2].rfind("GET /" + EntryPath() + "/reply?page=1", 0), 0U) << calls[2];
    EXPECT_EQ(RowShowing<CReplyRow>("그럼 넷이 가는 거다!"), nullptr);
    comment = RowShowing<CGuestbookEntryRow>("나도 그 전시 보고 싶었어! 어땠어?");
    CReplyRow* refused = RowShowing<CReplyRow>("생각보다 훨씬 좋았어. 꼭 가봐!");
    ASSERT_TRUE(comment != nullptr && refused != nullptr);
    EXPECT_FALSE(comment->IsChecked());
    EXPECT_FALSE(refused->IsChecked());
    Shoot(std::string("diary-item-stopped-run-") + test.name);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, DiaryItemStoppedRun,
    testing::Values(SStoppedRun{"DescribedRefusal", "kind=refuse&status=500&description=지울 수 없습니다",
                                u"지울 수 없습니다"},
                    SStoppedRun{"BareRefusal", "kind=bare&status=500", kServiceUnavailableText},
                    SStoppedRun{"NotThere", "kind=bare&status=404", kServiceDelayedText},
                    SStoppedRun{"Malformed", "kind=malformed", kServiceDelayedText},
                    SStoppedRun{"NothingAnswered", "kind=nocontent", nullptr}),
    [](const testing::TestParamInfo<SStoppedRun>& info) { return std::string(info.param.name); });

// Each call of the comment page refused by a busy request manager: the generic notice, nothing
// pending, nothing sent, the screen it started from usable; the same step goes through once the
// manager is free.
TEST_F(DiaryItemScreen, ACallRefusedWhileTheManagerIsBusyLeavesTheScreenUsable)
{
    const SRefusedStep steps[] = {
        {"opening", [] {},
         [this] {
             Manager().OpenScreen(new CDiaryItemScreen(Opening(true)), nullptr);
             // The opening runs from the loop: its call is made while the clock runs on.
             Pump();
         },
         [this] { return Item() != nullptr; }},
        {"comment",
         [this] {
             ASSERT_NE(Open(), nullptr);
             Tap(&TitleBar()->m_rightButton);
             ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
             Type(u"바쁠 때 쓴 댓글");
         },
         [this] { TapAt(kDoneX, kDoneY); },
         // The comment page again (the new comment is the last row, on the last page).
         [this] { return Item() != nullptr; }},
        {"delete",
         [this] {
             ASSERT_NE(Open(), nullptr);
             EnterDeleteMode();
             CReplyRow* own = RowShowing<CReplyRow>("그럼 넷이 가는 거다!");
             ASSERT_NE(own, nullptr);
             TapInPanel(&own->m_deleteBox);
         },
         [this] {
             Tap(&TitleBar()->m_rightButton);
             Tap(FindByText(u"예"));
         },
         [this] { return BoxText() == u"삭제 되었습니다."; }},
    };
    ExpectEachRefusedWhileBusy(steps, "diary-item-refused-");
}

// The frame as the comment page gives it.
class DiaryItemFrame : public CContentFrameChecks<DiaryItemScreen>
{
protected:
    // Every entry of the options menu's table, hidden ones included, once the menu is shown.
    static Lines MenuEntries(CDiaryItemScreen& item)
    {
        Lines entries;
        COptionsMenu& menu = item.GetOptionsMenu();
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            entries.push_back(ToUtf8(menu.GetEntryText(i)));
        }
        return entries;
    }
};

// Another member's diary names its owner apart from each board, two spaces between. The guestbook
// opens with the owner's name.
TEST_F(DiaryItemFrame, AnotherMembersMenuNamesTheOwnerBeforeEachBoard)
{
    CDiaryItemScreen* item = Open();
    ASSERT_NE(item, nullptr);
    auto* tabs = FrameTabs(CDiaryItemScreen::ID_TAB_BAR);
    ASSERT_NE(tabs, nullptr);
    Tap(tabs->GetTab(3));
    ASSERT_NE(dynamic_cast<CPopupMenu*>(TopPage()), nullptr);
    EXPECT_EQ(MenuEntries(*item),
              (Lines{"  댓글 삭제", "  정지우  홈뜰 홈", "  정지우  방명록", "  정지우  사진첩", "  연락하기",
                     "  Snap 업로드", "  알리미 설정", "  버젼정보", "  로그아웃"}));
    TapAt(40, 300);
    ChooseFrameEntry(CDiaryItemScreen::ID_TAB_BAR, u"  정지우  방명록");
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
    const auto* guestbook = dynamic_cast<CGuestbookScreen*>(TopPage());
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(guestbook->GetOwnerId(), CString(u"jiwoo"));
    EXPECT_EQ(guestbook->GetOwnerName(), CString(u"정지우"));
    EXPECT_EQ(guestbook->GetKind(), EGuestbookKind::Visit);
}

// The menu stands at x 204, 272 wide: on the member's own diary at height - 529, 448 high, on
// another member's at height - 593, 512 high; its top comes down a row for each entry it does not
// show ("Snap 업로드", and "연락하기" on another member's diary), and the page grows down to hold the
// rows it shows: on another member's diary the logout, last, stands at height - 81 to height - 17
// and is there to tap.
TEST_F(DiaryItemFrame, TheMenuHoldsEveryRowItShows)
{
    using Edges = std::array<LONG, 4>;
    struct SCase
    {
        const char* name;
        const SMember* member;
        Edges menu;    // the rectangle the menu was given, its top come down for the hidden rows
        Edges page;    // the page that holds its rows
        int rows;      // the rows it shows
        int logoutTop; // the logout row, last
    };
    const int height = 748;
    const SCase cases[] = {
        {"own",
         &kJiwoo,
         {204, height - 529 + 64, 476, height - 81},
         {204, height - 465, 476, height - 81},
         6,
         height - 145},
        {"others",
         &kMinji,
         {204, height - 593 + 2 * 64, 476, height - 81},
         {204, height - 465, 476, height - 17},
         7,
         height - 81},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.name);
        LogInAs(*item.member);
        CDiaryItemScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        auto* tabs = FrameTabs(CDiaryItemScreen::ID_TAB_BAR);
        ASSERT_NE(tabs, nullptr);
        Tap(tabs->GetTab(3));
        auto* menu = dynamic_cast<CPopupMenu*>(TopPage());
        ASSERT_NE(menu, nullptr);
        const RECT& given = menu->m_popupRect;
        EXPECT_EQ((Edges{given.left, given.top, given.right, given.bottom}), item.menu);
        const RECT& page = menu->m_rect;
        EXPECT_EQ((Edges{page.left, page.top, page.right, page.bottom}), item.page);
        ASSERT_EQ(menu->m_rows.GetRowCount(), item.rows);
        EXPECT_EQ(menu->m_rows.GetHeight(), menu->GetHeight());
        CControl* logout = menu->m_rows.GetRow(item.rows - 1);
        EXPECT_EQ(GetControlText(logout), u"  로그아웃");
        EXPECT_EQ(page.top + logout->m_rect.top, item.logoutTop);
        Shoot(std::string("diary-item-menu-") + item.name);
        TapAt(300, item.logoutTop + 32);
        ASSERT_NE(Box(), nullptr) << "the logout row takes the tap";
        EXPECT_EQ(BoxText(), kAutoLoginOffWords);
        Tap(FindByText(u"아니오"));
    }
}

// On the member's own diary the guestbook entry reads "내", and the guestbook opens with the
// member's name as the settings keep it.
TEST_F(DiaryItemFrame, TheOwnGuestbookOpensWithTheMembersStoredName)
{
    LogInAs(kJiwoo);
    CSettingsStore::GetInstance()->SetValue(u"UserName", u"지우짱", 1);
    CDiaryItemScreen* item = Open();
    ASSERT_NE(item, nullptr);
    auto* tabs = FrameTabs(CDiaryItemScreen::ID_TAB_BAR);
    ASSERT_NE(tabs, nullptr);
    Tap(tabs->GetTab(3));
    ASSERT_NE(dynamic_cast<CPopupMenu*>(TopPage()), nullptr);
    EXPECT_EQ(MenuEntries(*item), (Lines{"  댓글 삭제", "  내 방명록", "  내 사진첩", "  Snap 업로드",
                                         "  알리미 설정", "  버젼정보", "  로그아웃"}));
    TapAt(40, 300);
    ChooseFrameEntry(CDiaryItemScreen::ID_TAB_BAR, u"  내 방명록");
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
    const auto* guestbook = dynamic_cast<CGuestbookScreen*>(TopPage());
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(guestbook->GetOwnerId(), CString(u"jiwoo"));
    EXPECT_EQ(guestbook->GetOwnerName(), CString(u"지우짱"));
}

// The logout asks whether the automatic login goes, titled "로그아웃", and says it is done.
TEST_F(DiaryItemFrame, TheLogoutAsksAboutTheAutomaticLoginAndSaysItIsDone)
{
    CDiaryItemScreen* item = Open();
    ASSERT_NE(item, nullptr);
    ExpectLogout(item, CDiaryItemScreen::ID_TAB_BAR, {kAutoLoginOffWords, u"로그아웃", true});
}

TEST_F(DiaryItemFrame, TheTabOfThePageIsSelectedAgainOnceTheMenuClosed)
{
    CDiaryItemScreen* item = Open();
    ASSERT_NE(item, nullptr);
    ExpectSelectedTabs(item, CDiaryItemScreen::ID_TAB_BAR, 2);
    LogInAs(kJiwoo);
    item = Open();
    ASSERT_NE(item, nullptr);
    ExpectSelectedTabs(item, CDiaryItemScreen::ID_TAB_BAR, 1);
}

// The news and the friend list alone; the member's own home page or blog by id, over the page.
TEST_F(DiaryItemFrame, TheTabsLeadToTheNewsTheOwnMainHomeAndTheFriends)
{
    ExpectTabWays(
        [this](const STabWay& way) -> CPage* {
            LogInAs(way.blogMember ? kJunho : kMinji);
            return Open();
        },
        CDiaryItemScreen::ID_TAB_BAR, MainHomeTabWays(true, EHomeKind::ById, EBlogHomeKind::ById));
}

} // namespace
