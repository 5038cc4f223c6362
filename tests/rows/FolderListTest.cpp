// The folder list from the service's folder answers: the rows of each kind ("전체보기" where the
// answer allows it, skipped lines and menu types, group headers), the scope labels on the
// member's own folders and on another member's, names cut to leave room for the scope, the
// record a tapped row hands over and read as its own kind only, and the lists built from what the
// local service answers for a member's diary, album and blog.
#include "screens/writing/forms/FolderList.h"
#include "screens/writing/forms/AlbumFolderEntry.h"
#include "screens/writing/forms/AlbumFolderItem.h"
#include "screens/writing/forms/BlogFolderEntry.h"
#include "screens/writing/forms/BlogMenuEntry.h"
#include "screens/writing/forms/DiaryFolderEntry.h"

#include "rows/RowsFixture.h"

#include "service/api/AlbumFolderListRequest.h"
#include "service/api/BlogFolderListRequest.h"
#include "service/api/BlogMenuListRequest.h"
#include "service/api/DiaryFolderListRequest.h"
#include "service/xml/AlbumFolderListResult.h"
#include "service/xml/BlogFolderListResult.h"
#include "service/xml/BlogMenuListResult.h"
#include "service/xml/DiaryFolderListResult.h"
#include "shell/SettingsStore.h"
#include "ui/FontTable.h"
#include "ui/MainWindow.h"
#include "ui/TextMeasure.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Puts folder lists on the fixture's page and compares the rows they make with plain values.
// PutList fills a list, shows it from this top down and hooks its choice callback to m_chosen.
// ViewOf flattens the rows into SFolderRowView records, and TapRow drives the pen so that the
// callback runs. Whose folders are on show is settled by two ids: the "TidOrivoMe" setting written
// in SetUp, and the owner id handed to PutList. Tests that change the setting or read a
// handed-over record must do so while the list concerned is in the right state.
constexpr int kListTop = 150;

// A row as the tests compare it: height, icon, name and scope.
struct SFolderRowView
{
    int height;
    // True when the icon label holds image 683. Group headers are recorded as false without a look
    // at their icon.
    bool showAllIcon;
    std::u16string name;
    // Empty both for a scope label without text and for one that is not attached to the row, so
    // the tests cannot tell these two apart.
    std::u16string scope;

    // Lets EXPECT_EQ compare whole vectors of rows. A field added to the record has to be added
    // here and to the printer below, or a difference in it goes unnoticed.
    bool operator==(const SFolderRowView& other) const
    {
        return height == other.height && showAllIcon == other.showAllIcon && name == other.name &&
               scope == other.scope;
    }
};

// GoogleTest picks this up to print rows when a comparison fails. The UTF-16 texts go through
// ToUtf8 because a narrow stream cannot print them as text.
std::ostream& operator<<(std::ostream& out, const SFolderRowView& row)
{
    return out << "{" << row.height << ", " << (row.showAllIcon ? "all" : "folder") << ", "
               << ToUtf8(row.name.c_str()) << ", " << ToUtf8(row.scope.c_str()) << "}";
}

// A diary folder as the service would answer it. The tests below expect open 0 to read "(비공개)", 1
// and 2 "(전체공개)", 3 "(이음공개)", and 7 to give no scope at all.
CDiaryFolderListItem DiaryFolder(const char16_t* number, const char16_t* name, int open)
{
    CDiaryFolderListItem folder;
    folder.folder_no = number;
    folder.folder_nm = name;
    folder.folder_bopen = open;
    return folder;
}

// An album folder, whose open codes differ from the diary's: 0 is "비공개", 1 "전체공개" and 4 "이음공개". A
// group of 1 makes the row a header and a line of 1 leaves the folder out. The photo count goes in
// front of the scope, so 12 photos with open 1 read "(12)-전체공개".
CAlbumFolderListItem AlbumFolder(const char16_t* number, const char16_t* name, int photos, int open,
                                 int group, int line)
{
    CAlbumFolderListItem folder;
    folder.board_no = number;
    folder.board_nm = name;
    folder.board_item_cnt = photos;
    folder.board_bopen = open;
    folder.board_isgroup = group;
    folder.board_isline = line;
    return folder;
}

// A blog folder, with a third set of open codes: 0 is "(비공개)", 1 "(이음공개)", 4 "(전체공개)", and 2 gives
// no scope. The menu type is text, and "1" keeps the folder out of the list.
CBlogFolderRecord BlogFolder(int number, const char16_t* name, int open, const char16_t* type)
{
    CBlogFolderRecord folder;
    folder.smenu_seq = number;
    folder.menu_nm = name;
    folder.open = open;
    folder.menu_type = type;
    return folder;
}

// A blog menu. Entries with requireType 0 become rows, while the 1 and 3 used below are left out.
// The menu with totalView 1 is expected to carry the icon that ViewOf reports as show-all.
CBlogMenuRecord BlogMenu(int number, const char16_t* name, int requireType, int totalView)
{
    CBlogMenuRecord menu;
    menu.lmenu_seq = number;
    menu.menu_nm = name;
    menu.require_type = requireType;
    menu.totalview_yn = totalView;
    return menu;
}

// Appends in the order given and keeps what the array already holds, so the row order in a test
// follows the order written there.
template <typename T>
void AddAll(CSimpleArray<T>& array, std::initializer_list<T> items)
{
    for (const T& item : items) {
        array.Add(item);
    }
}

class FolderListThreads : public CRowsFixture
{
protected:
    void SetUp() override
    {
        CRowsFixture::SetUp();
        // Makes minji the member looking at the lists. The same diary answer shows scopes for
        // owner "minji" and none for "junho", so a test that changes this value must put it back
        // before it checks scopes again.
        CSettingsStore::GetInstance()->SetValue(CString(u"TidOrivoMe"), CString(u"minji"));
    }
    void TearDown() override
    {
        CRowsFixture::TearDown();
        // The store goes after the base teardown, so code that runs there can still read settings.
        CSettingsStore::DeleteInstance();
    }

    // A new list of the answer below the page's top, as the selection screens place it.
    CFolderList* PutList(EFolderListKind kind, const CApiRecord& answer, const CString& ownerId,
                         EFolderListMode mode = FOLDERLIST_MODE_NONE)
    {
        auto* list = new CFolderList;
        // The list is captured so that a test can tell which one reported. The record's address is
        // kept, not a copy, and nothing empties m_chosen between taps, so the tests check its size
        // as well.
        list->m_folderChosen.Set([this, list](const CFolderEntry& entry) {
            m_chosen.push_back(SChosen{list, &entry});
        });
        list->SetMode(mode);
        // SetEntries returns 1 for an answer it accepts and 0 for one it refuses. This is EXPECT
        // and not ASSERT because GoogleTest's ASSERT macros need a function returning void.
        EXPECT_EQ(list->SetEntries(kind, &answer, ownerId), 1);
        // The height is 748 - 150 = 598, so the list ends at 748.
        list->Create(2, 0, kListTop, 480, 748 - kListTop);
        return m_page->Put(list);
    }
    // Copies the texts out of the rows, so the result stays usable after the list has been removed
    // from the page.
    static std::vector<SFolderRowView> ViewOf(CFolderList& list)
    {
        std::vector<SFolderRowView> rows;
        for (int i = 0; i < list.GetRowCount(); ++i) {
            const CFolderRow* row = list.GetRow(i);
            // The cast gives null for rows of other kinds, which then take the ordinary path
            // below.
            auto* album = dynamic_cast<const CAlbumFolderItem*>(row);
            if (album != nullptr && album->IsGroup()) {
                // A header's text is read from its first child label and not from the name label
                // the folder rows use. Its scope is recorded as empty.
                rows.push_back(SFolderRowView{
                    row->GetHeight(), false,
                    dynamic_cast<const CLabel*>(row->GetChildren().GetHead())->m_text.Str(), u""});
                continue;
            }
            // GetScopeLabel returns a label whether or not the row shows it. Only a label whose
            // parent is this row counts, so text left in an unattached one is not taken for a
            // visible scope.
            const bool scoped = row->GetScopeLabel().m_parent == row;
            // The icon is compared by image identity, which relies on GetSourceImage giving the
            // same image for the same number and colour.
            rows.push_back(SFolderRowView{
                row->GetHeight(), row->GetIconLabel().m_image == GetSourceImage(683, kUndecodedColor),
                row->GetNameLabel().m_text.Str(), scoped ? row->GetScopeLabel().m_text.Str() : u""});
        }
        return rows;
    }
    // Taps the middle of a row. The driver's vertical positions lie 52 below those of
    // GetScreenRect, so a row from 150 to 221 is tapped at 185 + 52 = 237. Pumping until idle lets
    // the callback run before the test looks at m_chosen.
    void TapRow(CFolderList& list, int index)
    {
        RECT rect{};
        list.GetRow(index)->GetScreenRect(&rect);
        m_driver.Tap(240, (rect.top + rect.bottom) / 2 + 52);
        m_driver.PumpUntilIdle();
    }
    // A folder a list handed over: which list, and its record (valid while the list lives).
    struct SChosen
    {
        const CFolderList* list;
        const CFolderEntry* entry;
    };
    std::vector<SChosen> m_chosen;

    template <typename TRequest>
    TRequest Fetch(const CString& key, const WCHAR* owner, const WCHAR* menu = nullptr)
    {
        TRequest request;
        request.SetAuthToken(key.GetString());
        request.SetOwnerId(owner);
        // Decided at compile time, so SetMenuNo need not exist on request types without this base.
        // The null default for menu suits those types, which ignore it.
        if constexpr (std::is_base_of_v<CBlogMenuRequest, TRequest>) {
            request.SetMenuNo(menu);
        }
        EXPECT_TRUE(Send(request));
        EXPECT_EQ(request.GetStatus(), 200);
        return request;
    }
};

TEST_F(FolderListThreads, DiaryRowsShowTheScopeOnTheMembersOwnDiaryOnly)
{
    CDiaryFolderListResult answer;
    // Asks for the leading "전체보기" row, which on the member's own diary has a scope too.
    answer.total_view = 1;
    answer.folder_cnt = 5; // more than the answer holds
    // The first name has spaces at both ends, which the row must trim. The last open code, 7, has
    // no label, yet its folder still gets a row.
    AddAll(answer.folders, {DiaryFolder(u"1", u"  일상 ", 0), DiaryFolder(u"2", u"여행", 2),
                            DiaryFolder(u"3", u"친구", 3), DiaryFolder(u"4", u"기타", 7)});
    CFolderList* own = PutList(FOLDERLIST_DIARY, answer, CString(u"minji"));
    EXPECT_EQ(ViewOf(*own), (std::vector<SFolderRowView>{
                                {71, true, u"전체보기", u"(전체공개)"},
                                {71, false, u"일상", u"(비공개)"},
                                {71, false, u"여행", u"(전체공개)"},
                                {71, false, u"친구", u"(이음공개)"},
                                {71, false, u"기타", u""},
                            }));
    Screenshot("folder-list-diary-own");
    m_page->RemoveChild(own);

    answer.total_view = 0;
    // The array still holds four folders, so this count alone limits the list to the first. With
    // total_view at 0 no "전체보기" precedes it.
    answer.folder_cnt = 1;
    CFolderList* other = PutList(FOLDERLIST_DIARY, answer, CString(u"junho"));
    EXPECT_EQ(ViewOf(*other), (std::vector<SFolderRowView>{{71, false, u"일상", u""}}));
}

TEST_F(FolderListThreads, AlbumRowsSkipLinesShowGroupsAndCountThePhotos)
{
    CAlbumFolderListResult answer;
    // The album's flag is text and not a number. The loop at the end of the test shows that "0",
    // "true" and an empty text do not count as set.
    answer.tot_view = u"1";
    AddAll(answer.folders,
           {AlbumFolder(u"9", u"가족", 0, 1, 1, 0), AlbumFolder(u"1", u"제주 여행", 12, 1, 0, 0),
            AlbumFolder(u"2", u"줄", 0, 1, 0, 1), AlbumFolder(u"3", u"비밀", 3, 0, 0, 0),
            AlbumFolder(u"4", u"친구들", 0, 4, 0, 0)});
    // The count covers the whole array, the skipped line included: five records give four rows,
    // and "전체보기" makes five.
    answer.board_cnt = answer.folders.GetSize();
    CFolderList* own = PutList(FOLDERLIST_ALBUM, answer, CString(u"minji"), FOLDERLIST_MODE_PICKER);
    // Headers are 39 high instead of 71 and have three spaces before the name. Unlike the diary's,
    // the album's "전체보기" has no scope.
    EXPECT_EQ(ViewOf(*own), (std::vector<SFolderRowView>{
                                {71, true, u"전체보기", u""},
                                {39, false, u"   가족", u""},
                                {71, false, u"제주 여행", u"(12)-전체공개"},
                                {71, false, u"비밀", u"(3)-비공개"},
                                {71, false, u"친구들", u"(0)-이음공개"},
                            }));
    Screenshot("folder-list-album-own");

    // The group header takes no tap; a folder row hands over its record, to the list's owner alone.
    TapRow(*own, 1);
    EXPECT_TRUE(m_chosen.empty());
    // Row 2 is "제주 여행": "전체보기" and the header take 0 and 1.
    TapRow(*own, 2);
    EXPECT_TRUE(m_page->m_commands.empty());
    ASSERT_EQ(m_chosen.size(), 1u);
    const SChosen& chosen = m_chosen.back();
    EXPECT_EQ(chosen.list, own);
    const auto* entry = ReadFolderChoice<CAlbumFolderEntry>(*chosen.entry);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_boardNo, CString(u"1"));
    EXPECT_EQ(entry->m_photoCount, 12);
    // The owner id in the record is the one passed to PutList; the folders in the answer were
    // given none.
    EXPECT_EQ(entry->m_ownerId, CString(u"minji"));
    // Read as another kind, the record is refused rather than misread.
    EXPECT_EQ(ReadFolderChoice<CDiaryFolderEntry>(*chosen.entry), nullptr);
    EXPECT_EQ(ReadFolderChoice<CBlogFolderEntry>(*chosen.entry), nullptr);
    m_page->RemoveChild(own);

    for (const char16_t* showAll : {u"0", u"true", u""}) {
        answer.tot_view = showAll;
        CFolderList* other = PutList(FOLDERLIST_ALBUM, answer, CString(u"junho"));
        EXPECT_EQ(other->GetRowCount(), 4) << ToUtf8(showAll);
        // Without "전체보기" the rows move up by one, so row 1 is "제주 여행". On another member's album
        // the photo count disappears together with the scope.
        EXPECT_EQ(ViewOf(*other)[1].scope, u"");
        m_page->RemoveChild(other);
    }
}

// Holds the pen down on a row, checks the text colours, lifts it and checks that the usual colours
// are back. Both kinds go through the same steps, so only the expected pressed colours differ.
TEST_F(FolderListThreads, PressedAlbumRowsTurnTheirTextsWhiteAndDiaryRowsKeepTheirs)
{
    CAlbumFolderListResult album;
    album.board_cnt = 1;
    album.folders.Add(AlbumFolder(u"1", u"제주 여행", 12, 1, 0, 0));
    CDiaryFolderListResult diary;
    diary.folder_cnt = 1;
    diary.folders.Add(DiaryFolder(u"1", u"일상", 1));
    struct Case
    {
        const char* name;
        EFolderListKind kind;
        const CApiRecord* answer;
        // A COLORREF has blue in the high byte and red in the low one, so 0xB29973 is red 0x73,
        // green 0x99, blue 0xB2.
        COLORREF pressedName;
        COLORREF pressedScope;
    };
    const Case cases[] = {
        {"album", FOLDERLIST_ALBUM, &album, 0xFFFFFF, 0xFFFFFF},
        {"diary", FOLDERLIST_DIARY, &diary, 0x1C1B1A, 0xB29973},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CFolderList* list = PutList(test.kind, *test.answer, CString(u"minji"));
        // Neither answer sets its show-all flag, so row 0 is the folder itself.
        CFolderRow* row = list->GetRow(0);
        RECT rect{};
        row->GetScreenRect(&rect);
        // The pen goes down 30 below the row's top and stays there, so the pressed state can be
        // read before PenUp.
        m_driver.PenDown(240, rect.top + 30 + 52);
        m_driver.PumpUntilIdle();
        EXPECT_EQ(row->GetNameLabel().m_textColor, test.pressedName);
        EXPECT_EQ(row->GetScopeLabel().m_textColor, test.pressedScope);
        m_driver.PenUp(240, rect.top + 30 + 52);
        m_driver.PumpUntilIdle();
        EXPECT_EQ(row->GetNameLabel().m_textColor, 0x1C1B1Au);
        EXPECT_EQ(row->GetScopeLabel().m_textColor, 0xB29973u);
        m_page->RemoveChild(list);
    }
}

TEST_F(FolderListThreads, BlogFolderRowsLeadWithShowAllAndLeaveOutMenuTypeOne)
{
    CBlogFolderListResult answer;
    // The third folder has menu type "1" and the sixth lies past the count set below.
    AddAll(answer.folders, {BlogFolder(31, u"비공개 폴더", 0, u"0"), BlogFolder(32, u"이음 폴더", 1, u"0"),
                            BlogFolder(33, u"숨은 폴더", 4, u"1"), BlogFolder(34, u"폴더 둘", 2, u"0"),
                            BlogFolder(35, u"공개 폴더", 4, u"0"), BlogFolder(36, u"넘친 폴더", 4, u"0")});
    // The limit counts records, not rows. The left-out third folder uses one of the five places,
    // so four folders remain and "넘친 폴더" does not move up to fill the gap.
    answer.totalcount = 5;
    // The owner id is empty, yet the scopes show: blog folders do not depend on it as diary and
    // album folders do.
    CFolderList* list = PutList(FOLDERLIST_BLOG_FOLDER, answer, CString());
    EXPECT_EQ(ViewOf(*list), (std::vector<SFolderRowView>{
                                 {71, true, u"전체보기", u""},
                                 {71, false, u"비공개 폴더", u"(비공개)"},
                                 {71, false, u"이음 폴더", u"(이음공개)"},
                                 {71, false, u"폴더 둘", u""},
                                 {71, false, u"공개 폴더", u"(전체공개)"},
                             }));
    TapRow(*list, 0);
    ASSERT_EQ(m_chosen.size(), 1u);
    const auto* entry = ReadFolderChoice<CBlogFolderEntry>(*m_chosen.back().entry);
    ASSERT_NE(entry, nullptr);
    // "전체보기" comes from no folder in the answer, so its record has number 0 and the row's own
    // caption as its name.
    EXPECT_EQ(entry->m_number, 0);
    EXPECT_EQ(entry->m_name, CString(u"전체보기"));
}

TEST_F(FolderListThreads, BlogMenuRowsKeepPostMenusAndCutLongNames)
{
    const CString longName(u"아주 아주 긴 메뉴 이름이 한 줄을 다 채우고도 남을 만큼 길게 이어지는 메뉴");
    CBlogMenuListResult answer;
    AddAll(answer.menus, {BlogMenu(3, u"일상", 0, 1), BlogMenu(1, u"프로필", 1, 0),
                          BlogMenu(4, u"사진", 3, 0), BlogMenu(5, longName.GetString(), 0, 0)});
    CFolderList* list = PutList(FOLDERLIST_BLOG_MENU, answer, CString());
    const std::vector<SFolderRowView> rows = ViewOf(*list);
    // Types 1 and 3 drop out, which leaves "전체보기", "일상" and the long name.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (SFolderRowView{71, false, u"전체보기", u""}));
    EXPECT_EQ(rows[1], (SFolderRowView{71, true, u"일상", u""}));
    // A reference into the row's label, so it must be used before the list is removed.
    const CString& shown = list->GetRow(2)->GetNameLabel().m_text;
    EXPECT_EQ(shown.Right(2), CString(u".."));
    // Without the two dots the shown text must be found at position 0, meaning the name was cut at
    // its end and not changed elsewhere.
    EXPECT_TRUE(longName.Find(shown.Left(shown.GetLength() - 2)) == 0);
    // The name may be at most 480 - 81 = 399 wide.
    EXPECT_LE(list->GetRow(2)->GetNameLabel().GetWidth(), 480 - 81);
    m_page->RemoveChild(list);

    // A first menu of another kind gives no "전체보기"; no menus give no rows.
    answer.menus.RemoveAt(0);
    EXPECT_EQ(PutList(FOLDERLIST_BLOG_MENU, answer, CString())->GetRowCount(), 1);
    // The temporary answer lives until the end of the whole expression, so it is still there when
    // the rows are counted.
    EXPECT_EQ(PutList(FOLDERLIST_BLOG_MENU, CBlogMenuListResult(), CString())->GetRowCount(), 0);
}

TEST_F(FolderListThreads, LongNameIsCutAndTheScopeStillFollowsIt)
{
    CDiaryFolderListResult answer;
    answer.folder_cnt = 1;
    // Open 1 gives this folder a scope, so the name has to share the row's width with it.
    answer.folders.Add(
        DiaryFolder(u"1", u"여름 방학 동안 다녀온 여행지와 먹은 음식들을 적는 긴 폴더 이름", 1));
    CFolderList* list = PutList(FOLDERLIST_DIARY, answer, CString(u"minji"));
    const CFolderRow* row = list->GetRow(0);
    EXPECT_EQ(row->GetNameLabel().m_text.Right(2), CString(u".."));
    EXPECT_EQ(row->GetScopeLabel().m_text, CString(u"(전체공개)"));
    // The scope's place follows from the cut name's right edge plus a gap of 6; it is not a fixed
    // column.
    EXPECT_EQ(row->GetScopeLabel().m_rect.left, row->GetNameLabel().m_rect.right + 6);
    // The name is cut to the row less its start, the scope and the margin; the gap comes on top.
    EXPECT_LE(row->GetScopeLabel().m_rect.right, 480 - 48 + 6);
    Screenshot("folder-list-long-name");
    // The separator line on the row's last pixel row.
    RECT rect{};
    list->GetRow(0)->GetScreenRect(&rect);
    // The rectangle's bottom is exclusive, so the last pixel row is bottom - 1. The row above it
    // must already be background, which makes the line one pixel high.
    EXPECT_EQ(m_driver.GetPixel(240, rect.bottom - 1 + 52), 0xC4C4C4u);
    EXPECT_EQ(m_driver.GetPixel(240, rect.bottom - 2 + 52), 0xF3F3F3u);
}

TEST_F(FolderListThreads, AnswersOfAnotherKindOrNoneAreRefused)
{
    // This list is on the stack and never goes to the page, so the test ends it with Release
    // itself.
    CFolderList list;
    CDiaryFolderListResult diary;
    EXPECT_EQ(list.SetEntries(FOLDERLIST_DIARY, nullptr, CString()), 0);
    EXPECT_EQ(list.SetEntries(FOLDERLIST_ALBUM, &diary, CString()), 0);
    // A kind the list does not know (cast: no caller can name one; 7 lies within the enum's range).
    EXPECT_EQ(list.SetEntries(static_cast<EFolderListKind>(7), &diary, CString()), 0);
    // After three refusals Create still works and simply leaves a list without rows.
    list.Create(2, 0, 0, 480, 300);
    EXPECT_EQ(list.GetRowCount(), 0);
    list.Release();
}

// The lists the selection screens make from the local service's answers, for the member and for
// a friend looking at the member's folders.
TEST_F(FolderListThreads, ListsFromTheLocalServiceAnswers)
{
    auto diary = Fetch<CDiaryFolderListRequest>(m_minji, u"minji");
    CFolderList* list = PutList(FOLDERLIST_DIARY, *diary.GetResult(), CString(u"minji"));
    EXPECT_EQ(ViewOf(*list), (std::vector<SFolderRowView>{
                                 {71, true, u"전체보기", u"(전체공개)"},
                                 {71, false, u"일상", u"(전체공개)"},
                                 {71, false, u"여행", u"(전체공개)"},
                                 {71, false, u"비밀일기", u"(비공개)"},
                             }));
    Screenshot("folder-list-service-diary");
    m_page->RemoveChild(list);

    // Junho's key with minji as owner: the service answers what a friend may see of her diary.
    auto friendsView = Fetch<CDiaryFolderListRequest>(m_junho, u"minji");
    list = PutList(FOLDERLIST_DIARY, *friendsView.GetResult(), CString(u"minji"));
    CSettingsStore::GetInstance()->SetValue(CString(u"TidOrivoMe"), CString(u"junho"));
    m_page->RemoveChild(list);
    // Put up again now that junho is the member looking. Answer and owner are the same as before,
    // so the missing scopes come from the setting alone.
    list = PutList(FOLDERLIST_DIARY, *friendsView.GetResult(), CString(u"minji"));
    for (const SFolderRowView& row : ViewOf(*list)) {
        EXPECT_EQ(row.scope, u"") << row;
        // The private folder is absent from the friend's answer, while minji's own list above
        // shows it.
        EXPECT_NE(row.name, u"비밀일기");
    }
    m_page->RemoveChild(list);
    // Back to minji, as the album check below expects a scope on her own folders.
    CSettingsStore::GetInstance()->SetValue(CString(u"TidOrivoMe"), CString(u"minji"));

    auto album = Fetch<CAlbumFolderListRequest>(m_minji, u"minji");
    list = PutList(FOLDERLIST_ALBUM, *album.GetResult(), CString(u"minji"));
    const std::vector<SFolderRowView> albums = ViewOf(*list);
    ASSERT_EQ(albums.size(), 3u); // "전체보기", then the folders but the line
    EXPECT_EQ(albums[1].name, u"제주 여행");
    EXPECT_EQ(albums[2].name, u"일상");
    // Compares the last five characters, so the photo count in front may be any number.
    EXPECT_EQ(albums[1].scope.substr(albums[1].scope.size() - 5), u"-전체공개");
    Screenshot("folder-list-service-album");
    m_page->RemoveChild(list);

    // The blog requests name the owner "aminji", not the member id "minji".
    auto menus = Fetch<CBlogMenuListRequest>(m_minji, u"aminji");
    list = PutList(FOLDERLIST_BLOG_MENU, *menus.GetResult(), CString());
    EXPECT_EQ(ViewOf(*list), (std::vector<SFolderRowView>{{71, true, u"여행 노트", u""}}));
    m_page->RemoveChild(list);

    // The folders belong to one menu of the blog, so this request needs a menu number too.
    auto folders = Fetch<CBlogFolderListRequest>(m_minji, u"aminji", u"3");
    list = PutList(FOLDERLIST_BLOG_FOLDER, *folders.GetResult(), CString());
    EXPECT_EQ(ViewOf(*list), (std::vector<SFolderRowView>{
                                 {71, true, u"전체보기", u""},
                                 {71, false, u"국내 여행", u"(비공개)"},
                                 {71, false, u"해외 여행", u"(비공개)"},
                             }));
    Screenshot("folder-list-service-blog-folders");
}

} // namespace
