// The diary list against the local service: 김민지's diary of three pages with pictures, her
// folders, 정지우's diary seen by a friend, 한소라's empty diary, 박서연's closed one; the single
// entry; the pages as tables of date headers and rows; the folder round trip, paging, a comment
// from the list, a picture tapped; the failure rows of its calls.
#include "DiaryListFixture.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ResultArg.h"
#include "shell/NavKinds.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowText.h"

#include "service/api/RequestManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// The image a content row shows for a picture that did not come.
constexpr int kNoPictureImage = 15;

class DiaryListScreen : public CDiaryListFixture
{};

// 김민지's own diary: the entries of the first page under their date headers as the service
// lists them, every picture fetched before the page shows, the folder field, the write button,
// a navigator of three pages.
TEST_F(DiaryListScreen, TheOwnDiaryGroupsItsEntriesByDate)
{
    CDiaryListScreen* list = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(list, nullptr);
    const Lines calls = Calls();
    EXPECT_EQ(GetControlText(&TitleBar()->m_title), u"다이어리");
    EXPECT_NE(TitleBar()->m_rightButton.m_normalImage, nullptr);
    EXPECT_EQ(GroupLines(), ServiceLines(kMinji, u"minji", 1));
    EXPECT_FALSE(GroupLines().empty());
    EXPECT_NE(FindByText(u"전체보기", Panel()), nullptr);
    EXPECT_NE(FindByText(u"폴더선택", Panel()), nullptr);
    ASSERT_NE(Navigator(), nullptr);
    EXPECT_EQ(Navigator()->GetPageCount(), 3);
    EXPECT_EQ(Navigator()->GetCurrentPage(), 0);
    EXPECT_NE(dynamic_cast<CTabBar*>(FindById(CDiaryListScreen::ID_TAB_BAR)), nullptr);
    // The folders, the page, then the pictures one after another, all before the page showed.
    ASSERT_GE(calls.size(), 3U);
    EXPECT_EQ(calls[0], "GET /hmyd.svc/minji/mydiary/folder/list");
    EXPECT_EQ(calls[1], "GET /hmyd.svc/minji/mydiary?page=1");
    for (std::size_t i = 2; i < calls.size(); ++i) {
        EXPECT_NE(calls[i].find("/diary/minji/"), std::string::npos) << calls[i];
    }
    Shoot("diary-list-own");

    // The second page replaces the list; back on it replaces it with the first page.
    TapInPanel(FindByText(u"2", Navigator()));
    list = Settled();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetPage(), 2);
    EXPECT_EQ(GroupLines(), ServiceLines(kMinji, u"minji", 2));
    EXPECT_EQ(Navigator()->GetCurrentPage(), 1);
    Tap(&TitleBar()->m_leftButton);
    list = Settled();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetPage(), 1);
    // Back on the first page leaves as the home page's list does, past the pages it replaced:
    // the home page is told whose diary it was.
    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_NE(m_opener->GetLast(), nullptr);
    EXPECT_EQ(m_opener->GetLast()->argumentClass, &typeid(CResultArg<SHomeOpening>));
}

// Another member's diary: the owner's name in the title, no write button; the folder chosen in
// the folder screen shows that folder's first page in the same list.
TEST_F(DiaryListScreen, TheFolderChosenNarrowsTheList)
{
    CDiaryListScreen* list = Open(kJunho, u"minji", u"김민지");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(GetControlText(&TitleBar()->m_title), u"김민지님 다이어리");
    EXPECT_EQ(TitleBar()->m_rightButton.m_normalImage, nullptr);
    TapInPanel(FindById(CDiaryListScreen::ID_FOLDER_FIELD, Panel()));
    ASSERT_TRUE(WaitForScreen(u"CDiaryFolderScreen"));
    ASSERT_TRUE(WaitForRequests());
    Tap(FindWithin(TopPage(), [](CControl* control) { return GetControlText(control) == u"여행"; }));
    CDiaryListScreen* chosen = Settled();
    ASSERT_EQ(chosen, list); // the same list
    EXPECT_EQ(list->GetFolderNo().Str(), u"2");
    EXPECT_EQ(GroupLines(), ServiceLines(kJunho, u"minji", 1, u"2"));
    EXPECT_NE(FindByText(u"여행", Panel()), nullptr);
    ASSERT_NE(Navigator(), nullptr);
    EXPECT_EQ(Navigator()->GetCurrentPage(), 0);
    const Lines calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "GET /hmyd.svc/minji/mydiary/folder/2?page=1"),
              calls.end());
    Shoot("diary-list-folder");
}

// An entry with comments opens its comment page with what the list knows of it; one without
// opens the comment input, and the comment written opens the comment page.
TEST_F(DiaryListScreen, AnEntryOpensItsCommentsOrTheCommentInput)
{
    CDiaryListScreen* list = Open(kMinji, u"jiwoo", u"정지우");
    ASSERT_NE(list, nullptr);
    int withComments = -1;
    int without = -1;
    for (int i = 0;; ++i) {
        CDiaryTextRow* row = RowOf(i);
        if (row == nullptr) {
            break;
        }
        (row->m_commentCount > 0 ? withComments : without) = i;
    }
    ASSERT_GE(withComments, 0);
    ASSERT_GE(without, 0);
    TapInPanel(RowOf(withComments)->m_created.FindById(CDiaryTextRow::kCountId));
    ASSERT_TRUE(WaitForScreen(u"CDiaryItemScreen"));
    auto* item = dynamic_cast<CDiaryItemScreen*>(TopPage());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->GetDate().IsEmpty());
    Manager().GoBack(0, nullptr);
    list = Settled();
    ASSERT_NE(list, nullptr);

    const std::string seq = ToUtf8(RowOf(without)->m_entryNumber);
    TapInPanel(RowOf(without)->m_created.FindById(CDiaryTextRow::kCountId));
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    EXPECT_NE(FindByText(u"다이어리 댓글 작성"), nullptr);
    Type(u"첫 댓글이에요");
    const std::size_t before = Calls().size();
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForScreen(u"CDiaryItemScreen"));
    ASSERT_TRUE(WaitForRequests());
    const Lines calls = Calls();
    ASSERT_GT(calls.size(), before);
    EXPECT_EQ(calls[before], "POST /hmyd.svc/jiwoo/mydiary/folder/1/item/" + seq + "/reply");
    EXPECT_TRUE(Manager().IsIdle());
}

// A comment the service took nothing of (204), on the list and on a single entry: the input goes
// and the page shows again as it was, built from the entries at hand (nothing fetched again; the
// single entry not taken for content the program cannot show), nothing pending.
TEST_F(DiaryListScreen, ACommentAnsweredWithNothingShowsThePageAgainAsItWas)
{
    CDiaryListScreen* list = Open(kMinji, u"jiwoo", u"정지우");
    ASSERT_NE(list, nullptr);
    int without = -1;
    for (int i = 0; RowOf(i) != nullptr; ++i) {
        without = RowOf(i)->m_commentCount == 0 ? i : without;
    }
    ASSERT_GE(without, 0);
    const CString folder = [&] {
        CString number;
        number.Format(u"%d", RowOf(without)->m_folderNumber);
        return number;
    }();
    const CString item = RowOf(without)->m_entryNumber;
    const SDiaryListOpening openings[] = {
        m_opening,
        {.kind = EDiaryListKind::Launched,
         .ownerId = u"jiwoo",
         .ownerName = u"정지우",
         .folderNo = folder,
         .itemNo = item},
    };
    for (const SDiaryListOpening& opening : openings) {
        SCOPED_TRACE(opening.kind == EDiaryListKind::Launched ? "single entry" : "list");
        ASSERT_TRUE(OpenAndSettle(new CDiaryListScreen(opening), nullptr));
        ASSERT_TRUE(WaitForPictures());
        list = List();
        ASSERT_NE(list, nullptr);
        const Lines shown = GroupLines();
        CDiaryTextRow* row = nullptr;
        for (int i = 0; RowOf(i) != nullptr; ++i) {
            row = RowOf(i)->m_entryNumber == item ? RowOf(i) : row;
        }
        ASSERT_NE(row, nullptr);
        TapInPanel(row->m_created.FindById(CDiaryTextRow::kCountId));
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(u"빈 대답");
        AddFault("kind=nocontent&count=1&path=hmyd.svc/jiwoo/mydiary/folder/" + ToUtf8(folder) + "/item/");
        const std::size_t before = Calls().size();
        TapAt(kDoneX, kDoneY);
        ASSERT_EQ(Settled(), list);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(GroupLines(), shown);
        EXPECT_EQ(FindById(CDiaryListScreen::ID_EMPTY_TEXT), nullptr);
        EXPECT_TRUE(Manager().IsIdle());
        Lines calls = Calls();
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
        std::erase_if(calls,
                      [](const std::string& call) { return call.find("/hmyd.svc/") == std::string::npos; });
        EXPECT_EQ(calls, (Lines{"POST /hmyd.svc/jiwoo/mydiary/folder/" + ToUtf8(folder) + "/item/" +
                                ToUtf8(item) + "/reply"}));
    }
    Shoot("diary-list-single-entry-comment-nothing");
}

// The comment form of an entry without comments refused, sent again: the comment is written and
// the entry's comments open.
TEST_F(DiaryListScreen, ARefusedFormSentAgainReachesTheScreen)
{
    ExpectSentAgainAfterRefusal({"diary-list-comment",
                                 [this] {
                                     ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
                                     int without = -1;
                                     for (int i = 0; RowOf(i) != nullptr; ++i) {
                                         without = RowOf(i)->m_commentCount == 0 ? i : without;
                                     }
                                     ASSERT_GE(without, 0);
                                     TapInPanel(RowOf(without)->m_created.FindById(CDiaryTextRow::kCountId));
                                 },
                                 "hmyd.svc/jiwoo/mydiary/folder/",
                                 [this] { return IsScreenOfClass(TopPage(), u"CDiaryItemScreen"); }});
}

// A tapped picture opens the viewer with a copy of its own.
TEST_F(DiaryListScreen, APictureOpensTheViewerWithACopy)
{
    CDiaryListScreen* list = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(list, nullptr);
    CControl* picture = FirstPicture();
    ASSERT_NE(picture, nullptr);
    TapInPanel(picture);
    ASSERT_TRUE(WaitForScreen(u"CPhotoViewerScreen"));
    SIZE size{};
    list->GetViewerPicture().GetSize(&size);
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 0);
}

// A quick flick that starts on an entry's picture and runs past the top of the list brings the
// list to rest at the top without opening the picture; a tap on it afterwards still opens it.
TEST_F(DiaryListScreen, AQuickFlickFromAPictureScrollsTheList)
{
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
    auto* view = dynamic_cast<CScrollView*>(FindById(CDiaryListScreen::ID_SCROLL_VIEW));
    ASSERT_NE(view, nullptr);
    CControl* picture = FirstPicture();
    ASSERT_NE(picture, nullptr);
    int pictureTop = 0; // in the list
    for (CControl* at = picture; at != nullptr && at != view->m_content; at = at->m_parent) {
        pictureTop += at->m_rect.top;
    }
    struct Case
    {
        int step;
        int moves;
    };
    const Case cases[] = {{33, 7}, {33, 9}, {40, 10}, {33, 12}};
    for (const Case& item : cases) {
        const std::string name = std::to_string(item.moves) + " moves of " + std::to_string(item.step);
        // The picture's top 100 pixels below the view's; the flick runs past the list's top.
        view->m_offset = pictureTop > 100 ? pictureTop - 100 : 0;
        ASSERT_LT(view->m_offset, item.step * item.moves - 100) << name;
        view->Invalidate();
        Pump();
        RECT shown{};
        picture->GetScreenRect(&shown);
        FlickAt(view, POINT{(shown.left + shown.right) / 2, shown.top + 50}, item.step, item.moves);
        EXPECT_EQ(view->GetScrollState(), SCROLL_IDLE) << name;
        EXPECT_EQ(view->m_offset, 0) << name;
        EXPECT_NE(List(), nullptr) << name;
    }
    TapInPanel(picture);
    EXPECT_TRUE(WaitForScreen(u"CPhotoViewerScreen"));
}

// 최현우's mountain diary: a PNG and a GIF picture show at their sizes (a wide one fitted to the
// row); a picture the host does not have and one whose bytes are no picture show the "no picture"
// image, and the entry's next picture and the next entries still come.
TEST_F(DiaryListScreen, PicturesOfEveryKindShowAndABrokenOneShowsThePlaceholder)
{
    ASSERT_NE(Open(kMinji, u"hyunwoo", u"최현우"), nullptr);
    CImage* const placeholder = GetSourceImage(kNoPictureImage, kScreenGrey);
    ASSERT_NE(placeholder, nullptr);
    // Each entry's pictures in order: their sizes, or "none" for the placeholder.
    const auto pictures = [&](int index) {
        std::vector<std::string> parts;
        CDiaryTextRow* row = RowOf(index);
        auto* content = row != nullptr ? dynamic_cast<CDiaryPhotoRow*>(row->m_content) : nullptr;
        if (content == nullptr) {
            return parts;
        }
        const CControlPointerList& children = content->GetChildren();
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            auto* picture = dynamic_cast<CImageButton*>(children.GetNext(at));
            if (picture == nullptr) {
                continue;
            }
            const SIZE size = GetImageSize(picture->m_normalImage);
            const RECT& area = picture->m_rect;
            EXPECT_EQ(area.right - area.left, size.cx);
            EXPECT_EQ(area.bottom - area.top, size.cy);
            parts.push_back(picture->m_normalImage == placeholder
                                ? std::string("none")
                                : std::to_string(size.cx) + "x" + std::to_string(size.cy));
        }
        return parts;
    };
    using Parts = std::vector<std::string>;
    EXPECT_EQ(pictures(0), (Parts{"none", "400x300"})); // bytes that are no picture, then a JPEG
    EXPECT_EQ(pictures(1), (Parts{"none", "400x300"})); // a picture the host lacks (404), then a JPEG
    EXPECT_EQ(pictures(2), (Parts{"320x240"}));         // GIF
    EXPECT_EQ(pictures(3), (Parts{"400x300"}));         // PNG, 480 wide, fitted to the row
    EXPECT_EQ(pictures(4), (Parts{"400x300"}));         // the older entry's JPEG
    EXPECT_EQ(GroupLines(), ServiceLines(kMinji, u"hyunwoo", 1));
    EXPECT_TRUE(Manager().IsIdle());
    Shoot("diary-list-picture-kinds");
}

class DiaryListHangingPicture : public DiaryListScreen
{
protected:
    // Opens 김민지's own diary as 김민지, the fault on her diary's pictures.
    void OpenWithPictureFault(const std::string& fault)
    {
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
        AddFault(fault);
        Manager().OpenScreen(
            NewDiaryList({.kind = EDiaryListKind::ById, .ownerId = u"minji", .ownerName = u"김민지"}),
            nullptr);
    }
    // The page shown and the pen free while a picture's download runs.
    bool ShowsPageWhileAPictureLoads(int page)
    {
        return WaitFor([&] {
            return Manager().IsIdle() && List() != nullptr && List()->GetPage() == page &&
                   Navigator() != nullptr && CRequestManager::GetInstance()->IsBusy();
        });
    }
    bool AnsweredAPicture() const
    {
        const auto records = ReceivedCallRecords();
        return std::any_of(records.begin(), records.end(),
                           [](const auto& call) { return call.path.rfind("/diary/minji/", 0) == 0; });
    }
    // The first entry's content with a picture in it.
    CDiaryPhotoRow* FirstContentWithPictures()
    {
        for (int i = 0; RowOf(i) != nullptr; ++i) {
            auto* content = dynamic_cast<CDiaryPhotoRow*>(RowOf(i)->m_content);
            if (content != nullptr && content->m_urlCount > 0) {
                return content;
            }
        }
        return nullptr;
    }
    // Where each group and each row stands in the list, and the navigator last.
    std::vector<int> Tops()
    {
        std::vector<int> tops;
        for (CDiaryListPanel* group : Groups()) {
            tops.push_back(group->m_rect.top);
            for (POSITION at = group->m_items.GetHeadPosition(); at != nullptr;) {
                tops.push_back(group->m_rect.top + group->m_items.GetNext(at)->m_rect.top);
            }
        }
        tops.push_back(Navigator()->m_parent == Panel() ? Navigator()->m_rect.top : -1);
        return tops;
    }
};

// The picture host slow with the first picture: the page shows with nothing busy and the pen free
// before it comes; when it comes it shows in its row, which grows in place, and what stands under
// it moves down by as much; the groups stay the ones shown.
TEST_F(DiaryListHangingPicture, ThePageShowsBeforeItAndItsRowShowsItWhenItComes)
{
    OpenWithPictureFault("kind=late&path=diary/minji/&count=1&delay=2000");
    ASSERT_TRUE(ShowsPageWhileAPictureLoads(1)) << TopPageName();
    EXPECT_FALSE(AnsweredAPicture());
    EXPECT_EQ(GetBusyCount(), 0);
    EXPECT_EQ(TopPage()->m_inputBlocked, 0);
    EXPECT_EQ(GroupLines(), ServiceLines(kMinji, u"minji", 1));
    CDiaryPhotoRow* content = FirstContentWithPictures();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->m_pictures.GetSize(), 0);
    EXPECT_EQ(content->FindChild(CDiaryPhotoRow::kFirstPictureId), nullptr);
    const std::vector<CDiaryListPanel*> groups = Groups();
    const std::vector<int> before = Tops();
    const int rowTop = content->m_parent->m_parent->m_rect.top + content->m_parent->m_rect.top;
    const int panelHeight = Panel()->GetHeight();
    const int contentHeight = content->GetHeight();

    ASSERT_TRUE(WaitForPictures());
    EXPECT_TRUE(AnsweredAPicture());
    EXPECT_EQ(Groups(), groups);
    ASSERT_GE(content->m_pictures.GetSize(), 1);
    ASSERT_NE(content->m_pictures[0], nullptr);
    auto* picture = dynamic_cast<CImageButton*>(content->FindChild(CDiaryPhotoRow::kFirstPictureId));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->m_normalImage, content->m_pictures[0]);
    EXPECT_GT(picture->GetHeight(), 0);
    const int grown = content->GetHeight() - contentHeight;
    EXPECT_GE(grown, picture->GetHeight());
    EXPECT_EQ(Panel()->GetHeight(), panelHeight + grown);
    // The grown row and what stands above it stay; everything under it moved by its growth.
    const std::vector<int> after = Tops();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i + 1 < after.size(); ++i) {
        EXPECT_EQ(after[i] - before[i], before[i] > rowTop ? grown : 0) << i;
    }
    if (before.back() >= 0) {
        EXPECT_EQ(after.back(), before.back() + grown);
    }
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(Box(), nullptr);
}

// A picture the host never answers: the page shows and takes the member's taps; the next page and
// the way back open at once, each dropping the picture on its way, none answered.
TEST_F(DiaryListHangingPicture, ThePageTakesTapsWhileAPictureHangs)
{
    OpenWithPictureFault("kind=late&path=diary/minji/&delay=60000");
    ASSERT_TRUE(ShowsPageWhileAPictureLoads(1)) << TopPageName();
    EXPECT_EQ(GetBusyCount(), 0);
    EXPECT_EQ(GroupLines(), ServiceLines(kMinji, u"minji", 1));
    TapInPanel(FindByText(u"2", Navigator()));
    ASSERT_TRUE(ShowsPageWhileAPictureLoads(2)) << TopPageName();
    EXPECT_EQ(GroupLines(), ServiceLines(kMinji, u"minji", 2));
    EXPECT_EQ(Box(), nullptr);
    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(ShowsPageWhileAPictureLoads(1)) << TopPageName();
    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    EXPECT_FALSE(AnsweredAPicture());
    EXPECT_EQ(Box(), nullptr);
}

// A single entry (a notification): no folder header, no navigator; its button opens the folder.
TEST_F(DiaryListScreen, TheSingleEntryOpensItsFolder)
{
    const CDiaryListItem entry = PrepareFirstEntryAlone();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(OpenAndSettle(NewDiaryList(m_opening), nullptr));
    ASSERT_TRUE(WaitForPictures());
    CDiaryListScreen* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsSingleEntry());
    EXPECT_EQ(FindByText(u"폴더선택", Panel()), nullptr);
    EXPECT_EQ(Navigator(), nullptr);
    ASSERT_EQ(Groups().size(), 1U);
    EXPECT_EQ(ToUtf8(RowOf(0)->m_entryNumber), ToUtf8(entry.diary_seq));
    Shoot("diary-list-single");
    Tap(&TitleBar()->m_rightButton);
    CDiaryListScreen* folder = Settled();
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(folder, list);
    EXPECT_FALSE(folder->IsSingleEntry());
    EXPECT_EQ(folder->GetFolderNo().Str(), m_opening.folderNo.Str());
}

// An entry without a date before the first dated one stands under no date header and is not
// shown; the entries after it are, each under its date.
TEST_F(DiaryListScreen, AFirstEntryWithoutADateIsNotShown)
{
    LogInAs(kMinji);
    Lines expected = ServiceLines(kMinji, u"minji", 1);
    ASSERT_FALSE(expected.empty());
    // The first entry's row taken out of its header's line, and the line when it was the only one.
    std::string& first = expected.front();
    const std::size_t rows = first.find(':') + 1;
    const std::size_t second = first.find(' ', rows + 1);
    if (second == std::string::npos) {
        expected.erase(expected.begin());
    } else {
        first = first.substr(0, rows) + first.substr(second);
    }
    // The folders' call passes; the page's first diary_date comes empty.
    AddFault("kind=replace&element=diary_date&skip=1&count=1&path=hmyd.svc/minji/mydiary");
    ASSERT_NE(Open(kMinji, u"minji", u"김민지"), nullptr);
    EXPECT_EQ(RowOf(0), nullptr);
    EXPECT_NE(RowOf(1), nullptr);
    EXPECT_EQ(GroupLines(), expected);
    Shoot("diary-list-undated-first");
}

// A single entry the service answers with nothing (204) shows the text of content this program
// cannot show, whole, from 348 pixels down: its three lines, a blank one, then the question.
TEST_F(DiaryListScreen, ASingleEntryAnsweredWithNothingShowsTheWholeUnsupportedText)
{
    PrepareFirstEntryAlone();
    ASSERT_FALSE(HasFailure());
    AddFault("kind=nocontent&count=1&path=hmyd.svc/minji/mydiary/folder/" + ToUtf8(m_opening.folderNo) +
             "/item/");
    ASSERT_TRUE(OpenAndSettle(NewDiaryList(m_opening), nullptr));
    ASSERT_NE(List(), nullptr);
    EXPECT_TRUE(Groups().empty());
    CControl* label = FindById(CDiaryListScreen::ID_EMPTY_TEXT);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(GetControlText(label),
              u"게시판 동영상 갤러리 등 APP. 홈뜰에서 제공하고 있지 않은 메뉴를 업데이트 한 경우입니다. 해당 "
              u"개시물은 유선 홈뜰에서 확인 가능합니다.\n\n이음 홈뜰에 안부를 남겨보시면 어떨까요?");
    EXPECT_EQ(label->m_rect.left, 0);
    EXPECT_EQ(label->m_rect.top, 348);
    EXPECT_EQ(label->m_rect.right, 480);
    Shoot("diary-list-unsupported");
    // The text's pixels between two heights of the screen.
    const auto ink = [this](int top, int bottom) {
        int count = 0;
        for (COLORREF color :
             m_driver.ReadScreen(RECT{0, top + kStatusBarHeight, 480, bottom + kStatusBarHeight})) {
            count += color != kScreenGrey ? 1 : 0;
        }
        return count;
    };
    constexpr int kLineHeight = 24;
    const auto line = [](int index) { return 348 + index * kLineHeight; };
    EXPECT_EQ(ink(300, line(0)), 0);
    for (int index : {0, 1, 2, 4}) {
        EXPECT_GT(ink(line(index), line(index + 1)), 0) << "line " << index;
    }
    EXPECT_EQ(ink(line(3), line(4)), 0);
    EXPECT_EQ(ink(line(5), line(8)), 0);
}

// The delete list: a header with a check box per entry; nothing checked says so; the checked
// entry is deleted and the list goes back with the delete list's kind, which reloads the one below.
TEST_F(DiaryListScreen, TheDeleteListDeletesTheCheckedEntries)
{
    CDiaryListScreen* list =
        Open(kMinji, u"minji", u"김민지", EDiaryListKind::DeleteList, EDiaryListMode::Delete);
    ASSERT_NE(list, nullptr);
    const std::vector<CDiaryListPanel*> groups = Groups();
    ASSERT_GE(groups.size(), 2U);
    for (CDiaryListPanel* group : groups) {
        EXPECT_NE(group->m_selectBox, nullptr);
        EXPECT_EQ(group->m_items.GetCount(), 1U);
    }
    Shoot("diary-list-delete");
    Tap(&TitleBar()->m_rightButton);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), u"삭제할 다이어리를 선택해주세요");
    Tap(FindByText(u"확인"));
    Pump();

    const std::string seq = ToUtf8(RowOf(0)->m_entryNumber);
    const int folder = RowOf(0)->m_folderNumber;
    TapInPanel(groups[0]->m_selectBox);
    ASSERT_TRUE(groups[0]->IsChecked());
    const std::size_t before = Calls().size();
    Tap(&TitleBar()->m_rightButton);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), u"다이어리 삭제시 답글도 같이 삭제됩니다. 정말 삭제하시겠습니까?");
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr && BoxText() == u"삭제 되었습니다."; }));
    const Lines calls = Calls();
    ASSERT_GT(calls.size(), before);
    EXPECT_EQ(calls[before],
              "DELETE /hmyd.svc/minji/mydiary/folder/" + std::to_string(folder) + "/item/" + seq);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SDiaryListOpening* back = m_opener->GetKept<SDiaryListOpening>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->kind, EDiaryListKind::DeleteList);
    EXPECT_EQ(back->ownerId, CString(u"minji"));
}

// The list from the title bar's foot to 53 pixels above the screen's, under the tab bar; the
// folder field's button made from the field's edges as its place and size, so that the strip
// beside and below the field opens the folders too.
TEST_F(DiaryListScreen, TheListAndTheFolderButtonStandWhereTheyAreMade)
{
    ASSERT_NE(Open(kMinji, u"minji", u"김민지"), nullptr);
    const Lines page = DumpTree(TopPage());
    EXPECT_NE(std::find(page.begin(), page.end(), "CScrollView 3 (0,72,480,695) \"\" #0"), page.end());
    const Lines panel = DumpTree(Panel());
    EXPECT_NE(std::find(panel.begin(), panel.end(), "  CImageButton 5 (134,11,598,72) \"\" #0"), panel.end())
        << testing::PrintToString(panel);
    // A tap right of the field, on the strip, opens the folder screen.
    CControl* button = FindById(CDiaryListScreen::ID_FOLDER_FIELD, Panel());
    ASSERT_NE(button, nullptr);
    RECT field{};
    button->GetScreenRect(&field);
    TapAt(470, field.top + 55);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitForScreen(u"CDiaryFolderScreen"));
}

// A deletion answered with nothing stops the run without its notice; the page shows again as it
// was, nothing checked, the entry still there.
TEST_F(DiaryListScreen, ADeletionAnsweredWithNothingShowsThePageAgain)
{
    CDiaryListScreen* list =
        Open(kMinji, u"minji", u"김민지", EDiaryListKind::DeleteList, EDiaryListMode::Delete);
    ASSERT_NE(list, nullptr);
    const Lines before = GroupLines();
    std::vector<CDiaryListPanel*> groups = Groups();
    ASSERT_GE(groups.size(), 2U);
    TapInPanel(groups[0]->m_selectBox);
    ASSERT_TRUE(groups[0]->IsChecked());
    AddFault("kind=nocontent&method=DELETE&path=hmyd.svc/minji/mydiary&count=1");
    Tap(&TitleBar()->m_rightButton);
    ASSERT_NE(Box(), nullptr);
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
    EXPECT_EQ(TopPage(), list);
    EXPECT_EQ(Box(), nullptr);
    groups = Groups();
    ASSERT_FALSE(groups.empty());
    EXPECT_FALSE(groups[0]->IsChecked());
    EXPECT_EQ(GroupLines(), before);
}

// A delete run the service stops part way: the first checked entry deleted, the second refused
// (or answered with nothing). Nothing more is sent, nothing is told as deleted, and once the notice
// (if any) is closed the delete list shows again as the service holds it: the deleted entry gone,
// the refused one still there, nothing checked.
struct SStoppedDiaryRun
{
    const char* name;
    const char* fault;
    const char16_t* text; // the notice, or null for none
};

class DiaryListStoppedRun : public DiaryListScreen, public testing::WithParamInterface<SStoppedDiaryRun>
{};

TEST_P(DiaryListStoppedRun, ShowsWhatTheServiceHolds)
{
    const SStoppedDiaryRun& test = GetParam();
    CDiaryListScreen* list =
        Open(kMinji, u"minji", u"김민지", EDiaryListKind::DeleteList, EDiaryListMode::Delete);
    ASSERT_NE(list, nullptr);
    std::vector<CDiaryListPanel*> groups = Groups();
    ASSERT_GE(groups.size(), 2U);
    const std::string deleted = ToUtf8(RowOf(0)->m_entryNumber);
    const std::string refused = ToUtf8(RowOf(1)->m_entryNumber);
    TapInPanel(groups[0]->m_selectBox);
    TapInPanel(groups[1]->m_selectBox);
    AddFault(std::string(test.fault) + "&method=DELETE&path=hmyd.svc/minji/mydiary&skip=1&count=1");
    const std::size_t before = Calls().size();
    ConfirmDeletion(&TitleBar()->m_rightButton, test.text);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Settled(), list);
    EXPECT_EQ(Box(), nullptr);
    // The diary's calls (the pictures left out): the two deletions, then the list again.
    Lines calls = Calls();
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
    std::erase_if(calls,
                  [](const std::string& call) { return call.find("/hmyd.svc/") == std::string::npos; });
    ASSERT_EQ(calls.size(), 4U) << testing::PrintToString(calls);
    EXPECT_TRUE(calls[0].starts_with("DELETE ") && calls[0].ends_with("/item/" + deleted));
    EXPECT_TRUE(calls[1].starts_with("DELETE ") && calls[1].ends_with("/item/" + refused));
    EXPECT_EQ(calls[2], "GET /hmyd.svc/minji/mydiary/folder/list");
    EXPECT_EQ(calls[3], "GET /hmyd.svc/minji/mydiary?page=1");
    // The service's page, each entry under a header of its own as the delete list shows it.
    Lines expected;
    for (const std::string& line : ServiceLines(kMinji, u"minji", 1)) {
        std::istringstream words(line);
        std::string date;
        std::string entry;
        words >> date;
        while (words >> entry) {
            expected.push_back(date + " " + (entry.ends_with("|") ? entry : entry + "|"));
        }
    }
    EXPECT_EQ(GroupLines(), expected);
    EXPECT_EQ(ToUtf8(RowOf(0)->m_entryNumber), refused);
    for (CDiaryListPanel* group : Groups()) {
        EXPECT_FALSE(group->IsChecked());
    }
    Shoot(std::string("diary-list-stopped-run-") + test.name);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, DiaryListStoppedRun,
    testing::Values(
        SStoppedDiaryRun{"Described503", "kind=refuse&status=503&description=지울 수 없습니다",
                         u"지울 수 없습니다"},
        SStoppedDiaryRun{"Refused500", "kind=refuse&status=500&description=점검 중", kServiceUnavailableText},
        SStoppedDiaryRun{"Forbidden", "kind=refuse&status=403&description=안 돼요",
                         u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 "
                         u"있습니다."},
        SStoppedDiaryRun{"NotThere", "kind=bare&status=404", kServiceUnavailableText},
        SStoppedDiaryRun{"NothingAnswered", "kind=nocontent", nullptr}),
    [](const testing::TestParamInfo<SStoppedDiaryRun>& info) { return std::string(info.param.name); });

// Nothing written: the empty diary, with the write button only on the member's own.
TEST_F(DiaryListScreen, AnEmptyDiarySaysSo)
{
    ASSERT_NE(Open(kMinji, u"sora", u"한소라"), nullptr);
    EXPECT_EQ(GetControlText(FindById(CDiaryListScreen::ID_EMPTY_TEXT)), u"작성된 다이어리가 없습니다.");
    EXPECT_EQ(FindById(CDiaryListScreen::ID_WRITE_BUTTON), nullptr);
    EXPECT_EQ(Navigator(), nullptr);
    Shoot("diary-list-empty");
}

// The failures of the list's calls: the opening ends, the text shows, nothing stays pending.
TEST_F(DiaryListScreen, TheFailuresEndTheOpening)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    const char16_t* const menuOff =
        u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";
    const SFailureRow rows[] = {
        {"folders-503-described",
         "kind=refuse&status=503&description=닫힌 다이어리입니다&count=1&path=hmyd.svc/jiwoo/mydiary",
         u"닫힌 다이어리입니다"},
        {"folders-401-bare", "kind=bare&status=401&count=1&path=hmyd.svc/jiwoo/mydiary",
         kServiceUnavailableText},
        {"folders-403", "kind=refuse&status=403&description=안 보여요&count=1&path=hmyd.svc/jiwoo/mydiary",
         menuOff},
        {"folders-500-described",
         "kind=refuse&status=500&description=점검 중&count=1&path=hmyd.svc/jiwoo/mydiary",
         kServiceUnavailableText},
        {"folders-malformed", "kind=malformed&count=1&path=hmyd.svc/jiwoo/mydiary", kServiceUnavailableText},
        {"folders-cut", "kind=cut&count=1&path=hmyd.svc/jiwoo/mydiary", kServiceUnavailableText},
        {"folders-blocked", "kind=block&count=1&path=hmyd.svc/jiwoo/mydiary", nullptr},
    };
    for (const SFailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] {
            Manager().OpenScreen(
                NewDiaryList({.kind = EDiaryListKind::ById, .ownerId = u"jiwoo", .ownerName = u"정지우"}),
                nullptr);
        });
        if (row.text == nullptr) {
            // The opening was cancelled first: the blocked screen stands over the opener.
            ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
            Manager().GoBack(0, nullptr);
            ASSERT_TRUE(WaitForRequests());
        }
        EXPECT_EQ(TopPage(), m_opener);
    }
    // The closed diary of 박서연 says so in the service's words.
    ExpectFailure({"closed", "", u"해당 메뉴가 닫혀 있습니다."}, [this] {
        Manager().OpenScreen(
            NewDiaryList({.kind = EDiaryListKind::ById, .ownerId = u"seoyeon", .ownerName = u"박서연"}),
            nullptr);
    });
    EXPECT_EQ(TopPage(), m_opener);
}

} // namespace
