// The friend rows, the friends' update rows and the friend-group tab strip, built from the
// friend list and group list the local service answers: what they show, which buttons a friend's
// settings disable, and what a tap on each part tells the screen.
#include "rows/RowsFixture.h"

#include "tools/devservice/Database.h"

#include "service/api/IeumListRequest.h"
#include "service/api/IeumUpdateDetailRequest.h"
#include "shell/IeumListRow.h"
#include "ui/GroupTabStrip.h"
#include "ui/IeumUpdateRow.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/ScreenHost.h"
#include "ui/TextButton.h"
#include "ui/WebImageCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds friend rows, update rows and group strips, and checks what they show and what each tap
// reports. Most texts come from answers fetched from the local service; the rest are made by hand
// for edge cases. ShowRow and ShowStrip put a control on the page and connect its callbacks
// through NoteTaps, Tap drives the pen, and TakeTaps hands over what was noted since the last
// call. TakeCommands shows whether the page itself was told anything. The strip takes the top 72
// pixels and the friend rows stack below it.
constexpr int kStripHeight = 72;
constexpr int kRowHeight = 112;

class IeumRows : public CRowsFixture
{
protected:
    // Minji's friends and groups as the service lists them.
    CIeumListResult FetchFriends()
    {
        CIeumListRequest request;
        Fetch(request);
        // Returned by value, so the list outlives the request it was read from.
        return request.GetList();
    }
    // A friend row at the position of the screen's list, shown on the screen.
    // The parts of a friend row, as its functions are noted.
    static constexpr int kPicture = 1;
    // These codes need only differ from one another: a noted tap is the row together with one of
    // them.
    static constexpr int kCall = 2;
    static constexpr int kMessage = 3;
    static constexpr int kHome = 4;
    static constexpr int kSave = 5;

    // The index gives both the control's id and its place. Index 4 has id 104 and runs from 72 + 4
    // * 112 = 520 to 632.
    CIeumListRow* ShowRow(int index, const CIeumListItem& item)
    {
        auto* row = new CIeumListRow;
        EXPECT_TRUE(row->Setup(100 + index, item));
        row->m_rect =
            RECT{0, kStripHeight + index * kRowHeight, 480, kStripHeight + (index + 1) * kRowHeight};
        NoteTaps(row, row->m_pictureTapped, kPicture);
        NoteTaps(row, row->m_callTapped, kCall);
        NoteTaps(row, row->m_messageTapped, kMessage);
        NoteTaps(row, row->m_homeTapped, kHome);
        NoteTaps(row, row->m_saveTapped, kSave);
        return m_page->Put(row);
    }
    // Shows the strip with one group selected. The strip puts "전체" in front of the names as index
    // 0, so the list's group i is index i + 1 here. A firstPage of 1 shows the first page and 0
    // the second.
    CGroupTabStrip* ShowStrip(const CIeumListResult& list, int index, int firstPage)
    {
        CSimpleArray<CString> names;
        for (int i = 0; i < list.groups.GetSize(); ++i) {
            names.Add(list.groups[i].group_name);
        }
        auto* strip = new CGroupTabStrip;
        strip->SetGroups(names);
        strip->Select(index, firstPage);
        EXPECT_TRUE(strip->Place(1));
        // No code is given here: what gets noted is the value the strip passes to its callback, a
        // group index or kMoreCode.
        NoteTaps(strip, strip->m_chosen);
        return m_page->Put(strip);
    }
    // Adds groups to minji's list in the service's own store.
    void AddGroups(const std::vector<std::string>& names)
    {
        // Writes straight into the service's database file, so the groups must be added before the
        // friend list is fetched.
        devservice::CDatabase db;
        db.Open(m_dataFolder + "/devservice.db");
        // Numbers run from 10 for each call, so a second call in the same test would use the same
        // numbers again for minji.
        int number = 10;
        for (const std::string& name : names) {
            db.Run("INSERT INTO friend_groups(member, group_no, name, is_default) VALUES('minji', ?, ?, 0)",
                   {number++, name});
        }
    }
    // Reads the tabs in child order. Children that are not text buttons are passed over, and the
    // expected lists hold no entry for the more button even where the strip has one.
    static std::vector<std::u16string> Captions(const CGroupTabStrip& strip)
    {
        std::vector<std::u16string> captions;
        const CControlPointerList& children = strip.GetChildren();
        // GetNext moves the position on, so the loop has no step of its own.
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            if (auto* tab = dynamic_cast<CTextButton*>(children.GetNext(at))) {
                captions.emplace_back(static_cast<LPCWSTR>(tab->m_caption));
            }
        }
        return captions;
    }
};

TEST_F(IeumRows, FriendsOfTheListAnswerShowTheirNamesAndReportEveryPartWithTheirRecord)
{
    const CIeumListResult list = FetchFriends();
    ASSERT_EQ(list.friends.GetSize(), 4);
    ShowStrip(list, 0, 1);
    std::vector<CIeumListRow*> rows;
    for (int i = 0; i < list.friends.GetSize(); ++i) {
        rows.push_back(ShowRow(i, list.friends[i]));
    }
    // A friend shown under the names the screen chose, one with a long name and one without any.
    CIeumListItem renamed = list.friends[0];
    // Too long for the line on purpose. The label must still hold the full text, as the check
    // below compares it with the record.
    renamed.onedegree_nm = u"아주아주긴이름을가진친구의이름이한줄을넘어갑니다";
    renamed.onedegree_nicknm.Empty();
    rows.push_back(ShowRow(4, renamed));
    CIeumListRow* overridden = new CIeumListRow;
    // The overrides are set before Setup, which fills the labels. ShowRow calls Setup at once, so
    // this row is built by hand, with the id and place of index 5 and no taps noted.
    overridden->m_nameOverride = u"Kim Minji";
    overridden->m_secondLineOverride = u"검색한 친구";
    overridden->Setup(105, list.friends[1]);
    overridden->m_rect = RECT{0, kStripHeight + 5 * kRowHeight, 480, kStripHeight + 6 * kRowHeight};
    m_page->Put(overridden);
    // Every picture in, and the busy indication of their fetching over: the pen reaches no row
    // while the program is busy.
    std::vector<CIeumListRow*> fetching = rows;
    fetching.push_back(overridden);
    EXPECT_TRUE(WaitForPictures([&] {
        for (CIeumListRow* shown : fetching) {
            // A friend without a picture address never gets an image, so waiting for one would not
            // end.
            if (!shown->m_item.onedegree_door_img.IsEmpty() && !shown->m_picture.GetCell(0)->HasImage()) {
                return false;
            }
        }
        return !GetScreenHost()->IsBusy();
    }));
    Screenshot("ieum-list-rows");

    // The overridden row is not in this list, since its labels differ from its record by design.
    for (CIeumListRow* row : rows) {
        EXPECT_EQ(row->m_nameLabel.m_text, row->m_item.onedegree_nm);
        EXPECT_EQ(row->m_secondLabel.m_text, row->m_item.onedegree_nicknm);
    }
    EXPECT_EQ(overridden->m_nameLabel.m_text, CString(u"Kim Minji"));
    EXPECT_EQ(overridden->m_secondLabel.m_text, CString(u"검색한 친구"));

    // A friend whose number is open: every part calls its function; the row itself opens nothing.
    const int open = list.friends[0].onedegree_hcellphone == u"비공개" ? 1 : 0;
    // The row is 0, or 1 when the first friend hides the number. The next check stops the test if
    // that one hides it too.
    CIeumListRow* row = rows[open];
    ASSERT_NE(row->m_item.onedegree_hcellphone, CString(u"비공개"));
    const int top = row->m_rect.top;
    // Places are relative to the row's top left corner. The last one, (300, 30), lies on the row
    // outside its parts and must note nothing.
    struct
    {
        int x;
        int y;
        std::vector<STapNoted> noted;
    } const taps[] = {{60, 50, {{row, kPicture}}}, {176, 76, {{row, kHome}}}, {258, 76, {{row, kMessage}}},
                      {340, 76, {{row, kCall}}},   {422, 76, {{row, kSave}}}, {300, 30, {}}};
    for (const auto& tap : taps) {
        Tap(tap.x, top + tap.y);
        // TakeTaps empties the notes, so each comparison sees just the tap before it.
        EXPECT_EQ(TakeTaps(), tap.noted) << tap.x;
    }
    EXPECT_TRUE(TakeCommands().empty());
}

TEST_F(IeumRows, AFriendWhoHidesTheNumberCannotBeCalledNorSentAMessage)
{
    const CIeumListResult list = FetchFriends();
    // Stays -1 if no friend hides the number; the ASSERT below then stops the test before it is
    // used as an index. With several such friends the last one is taken.
    int hidden = -1;
    for (int i = 0; i < list.friends.GetSize(); ++i) {
        if (list.friends[i].onedegree_hcellphone == u"비공개") {
            hidden = i;
        }
    }
    ASSERT_GE(hidden, 0) << "the sample data has friends who hide their number";
    CIeumListRow* row = ShowRow(0, list.friends[hidden]);
    // Taps come once the picture is in (the screen takes no pen while pictures load).
    EXPECT_TRUE(WaitForPictures([&] { return row->m_picture.GetCell(0)->HasImage(); }));
    // The disabled buttons take no pen: the tap reaches the row under them, which opens nothing.
    Tap(258, kStripHeight + 76);
    Tap(340, kStripHeight + 76);
    Tap(176, kStripHeight + 76);
    // Three taps, one note: message at 258 and call at 340 stay silent, and home at 176 works.
    EXPECT_EQ(TakeTaps(), (std::vector<STapNoted>{{row, kHome}}));
    EXPECT_TRUE(TakeCommands().empty());
    EXPECT_EQ(row->m_saveButton.m_state, WIDGET_NORMAL);
}

// A hidden number disables message and call. Save is disabled in one case alone: the number is not
// hidden and the concern is empty. "010-1234-5678" with "" disables it, while with "n" it stays
// usable. An empty number does not count as hidden.
TEST_F(IeumRows, ButtonsFollowTheNumberAndTheConcern)
{
    struct
    {
        const char16_t* phone;
        const char16_t* concern;
        int message;
        int call;
        int save;
    } const cases[] = {
        {u"비공개", u"", WIDGET_DISABLED, WIDGET_DISABLED, WIDGET_NORMAL},
        {u"비공개", u"y", WIDGET_DISABLED, WIDGET_DISABLED, WIDGET_NORMAL},
        {u"010-1234-5678", u"", WIDGET_NORMAL, WIDGET_NORMAL, WIDGET_DISABLED},
        {u"010-1234-5678", u"n", WIDGET_NORMAL, WIDGET_NORMAL, WIDGET_NORMAL},
        {u"", u"y", WIDGET_NORMAL, WIDGET_NORMAL, WIDGET_NORMAL},
    };
    for (const auto& c : cases) {
        CIeumListItem item;
        item.onedegree_hcellphone = c.phone;
        item.onedegree_concern = c.concern;
        // The row is never put on the page: Setup alone decides the button states.
        CIeumListRow row;
        ASSERT_TRUE(row.Setup(100, item));
        // The pointer difference gives the index of the failing case.
        EXPECT_EQ(row.m_messageButton.m_state, c.message) << &c - cases;
        EXPECT_EQ(row.m_callButton.m_state, c.call);
        EXPECT_EQ(row.m_saveButton.m_state, c.save);
        EXPECT_EQ(row.m_homeButton.m_state, WIDGET_NORMAL);
        row.Release();
    }
}

TEST_F(IeumRows, TheGroupStripShowsThreeTabsAPageAndReportsTheGroupIndex)
{
    // The sample data has three groups, so these make six, two more than the strip holds.
    AddGroups({"동호회", "아주 긴 이름의 그룹입니다", "여섯번째"});
    const CIeumListResult list = FetchFriends();
    ASSERT_EQ(list.groups.GetSize(), 6);

    CGroupTabStrip* first = ShowStrip(list, 1, 1);
    EXPECT_EQ(first->m_groupCount, 4) << "the strip holds four groups";
    EXPECT_EQ(Captions(*first), (std::vector<std::u16string>{u"전체", u"친구", u"가족"}));
    EXPECT_NE(first->FindChild(CGroupTabStrip::kMoreButtonId), nullptr);
    // Image 789 marks the selected tab; the others have no normal image.
    EXPECT_EQ(first->m_tabs[1].m_normalImage, GetSourceImage(789, 0));
    EXPECT_EQ(first->m_tabs[0].m_normalImage, nullptr);
    Screenshot("ieum-group-strip-first-page");
    // The three taps hit the first tab, the third tab and the more button, and the notes must keep
    // that order.
    Tap(70, 40);
    Tap(330, 40);
    Tap(440, 40);
    EXPECT_EQ(TakeTaps(),
              (std::vector<STapNoted>{{first, 0}, {first, 2}, {first, CGroupTabStrip::kMoreCode}}));
    m_page->RemoveChild(first);

    // The first page shows indexes 0 to 2, so the second starts at 3. Group 4 is therefore the
    // second tab here, and taps report 3 and 4 instead of the tab's place on the page. The fifth
    // and sixth groups do not appear.
    CGroupTabStrip* second = ShowStrip(list, 4, 0);
    EXPECT_EQ(Captions(*second), (std::vector<std::u16string>{u"회사", u"동호회"}));
    EXPECT_EQ(second->m_tabs[1].m_normalImage, GetSourceImage(789, 0));
    Screenshot("ieum-group-strip-second-page");
    Tap(70, 40);
    Tap(200, 40);
    EXPECT_EQ(TakeTaps(), (std::vector<STapNoted>{{second, 3}, {second, 4}}));
}

// "전체" takes one of the three tabs, so two groups fill the page exactly. The third group is what
// brings in the more button, and its own name waits on the second page.
TEST_F(IeumRows, FewGroupsFitOnOnePageWithoutTheMoreButton)
{
    struct
    {
        int groups;
        std::vector<std::u16string> captions;
        bool more;
    } const cases[] = {
        {0, {u"전체"}, false},
        {1, {u"전체", u"a"}, false},
        {2, {u"전체", u"a", u"b"}, false},
        {3, {u"전체", u"a", u"b"}, true},
    };
    for (const auto& c : cases) {
        CSimpleArray<CString> names;
        for (int i = 0; i < c.groups; ++i) {
            // Makes the one-letter names "a", "b" and "c" from the index.
            names.Add(CString(std::u16string(1, u'a' + i).c_str()));
        }
        CGroupTabStrip strip;
        strip.SetGroups(names);
        strip.Select(0, 1);
        ASSERT_TRUE(strip.Place(1));
        EXPECT_EQ(Captions(strip), c.captions) << c.groups;
        EXPECT_EQ(strip.FindChild(CGroupTabStrip::kMoreButtonId) != nullptr, c.more) << c.groups;
        strip.Release();
    }
}

// Three selections that are not on the page shown: group 1 while the second page is up, group 4
// while the first is, and -1, which is no group. None may mark a tab just because its place on the
// page would match.
TEST_F(IeumRows, ASelectedGroupOffThePageShownSelectsNoTab)
{
    CSimpleArray<CString> names;
    for (const char16_t* name : {u"a", u"b", u"c", u"d"}) {
        names.Add(CString(name));
    }
    for (const auto& [index, firstPage] : {std::pair{1, 0}, std::pair{4, 1}, std::pair{-1, 1}}) {
        CGroupTabStrip strip;
        strip.SetGroups(names);
        strip.Select(index, firstPage);
        ASSERT_TRUE(strip.Place(1));
        // Goes through all tab objects of the strip, so a mark left on one that is not shown would
        // fail too.
        for (const CTextButton& tab : strip.m_tabs) {
            EXPECT_EQ(tab.m_normalImage, nullptr) << index << " " << firstPage;
        }
        strip.Release();
    }
}

TEST_F(IeumRows, UpdateRowsShowTheirKindAndReportATapAnywhere)
{
    CIeumUpdateDetailRequest request;
    request.SetMemberId(u"junho");
    Fetch(request);
    const CIeumUpdateDetailResult& news = request.GetNews();
    // At least one news item is needed, since row 0's title is checked against it further down.
    ASSERT_GE(news.news.GetSize(), 1);
    struct
    {
        // An image of -1 stands for no icon picture. Kinds 0 and 7 have none, though their rows
        // still hold the icon label.
        int kind;
        int image;
    } const kinds[] = {{1, 763}, {2, 762}, {3, 760}, {0, -1}, {7, -1}};
    std::vector<CIeumUpdateRow*> rows;
    int y = 0;
    for (const auto& k : kinds) {
        const int i = static_cast<int>(rows.size());
        auto* row = new CIeumUpdateRow;
        row->m_kind = k.kind;
        // The service's items are used while they last. Later rows get a long title and no time,
        // so both forms appear in the screenshot.
        if (i < news.news.GetSize()) {
            row->SetName(news.news[i].bbs_title);
            row->SetTimeText(news.news[i].bbs_write_dt);
        } else {
            row->SetName(u"아주아주 긴 제목의 일기가 새로 올라왔습니다 끝까지 보일까요");
        }
        // Row 4 alone is highlighted.
        row->SetHighlighted(i == 4 ? 1 : 0);
        row->Create(200 + i, 15, y, 450, 70);
        // Rows are 70 high and 71 apart, so row i starts at 71 * i with one free pixel above the
        // next.
        y += 71;
        rows.push_back(m_page->Put(row));
        const auto* icon = dynamic_cast<CLabel*>(row->FindChild(CIeumUpdateRow::kIconId));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->m_image, k.image >= 0 ? GetSourceImage(k.image, 0) : nullptr) << k.kind;
    }
    EXPECT_EQ(dynamic_cast<CLabel*>(rows[0]->FindChild(CIeumUpdateRow::kNameId))->m_text,
              news.news[0].bbs_title);
    Screenshot("ieum-update-rows");
    // A tap anywhere on a row calls its function, and the parent hears nothing.
    std::vector<int> tapped;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // The index is captured by value, as the loop variable has moved on by the time a tap
        // comes.
        rows[i]->m_tapped.Set([&tapped, i] { tapped.push_back(i); });
    }
    // 71 + 40 = 111 lies in row 1, which covers 71 to 141. The next tap at 91 hits the same row
    // elsewhere, and 4 * 71 + 30 = 314 hits row 4.
    Tap(60, 71 + 40);
    Tap(200, 71 + 20);
    Tap(400, 4 * 71 + 30);
    EXPECT_EQ(tapped, (std::vector<int>{1, 1, 4}));
    EXPECT_TRUE(TakeCommands().empty());
    // Without one a tap does nothing.
    rows[1]->m_tapped.Clear();
    Tap(60, 71 + 40);
    // The list is unchanged from before, so the tap on the cleared row added nothing.
    EXPECT_EQ(tapped, (std::vector<int>{1, 1, 4}));
    EXPECT_TRUE(TakeCommands().empty());
}

} // namespace
