// The diary list rows: a diary's content split at its picture markers, the pictures loaded one
// after another from the local service's picture host (a missing one shown as the "no picture"
// image), and the entries of the diary list answer laid out as rows under the list's header,
// with what a tap on a picture, a count or the select box tells the screen.
#include "rows/RowsFixture.h"

#include "service/api/DiaryListRequest.h"
#include "service/api/RequestManager.h"
#include "shell/DiaryPhotoRow.h"
#include "shell/SettingsStore.h"
#include "tools/devservice/Routes.h"
#include "ui/DiaryListPanel.h"
#include "ui/DiaryTextRow.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"

#include "platform/Clock.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

void CountLoaded(void* user)
{
    ++*static_cast<int*>(user);
}

struct CSplitCase
{
    const char16_t* content;
    std::vector<int> kinds;
    std::vector<std::u16string> texts;
    std::vector<std::u16string> urls;
};

class DiaryRows : public CRowsFixture
{
protected:
    void SetUp() override
    {
        CRowsFixture::SetUp();
        CSettingsStore::GetInstance()->SetValue(u"AuthorityKeyOrivo", m_minji);
    }
    // The picture's address; a drawn picture is drawn ahead, so that its download is answered
    // before the row's client gives up waiting even on a busy machine.
    static CString PictureUrl(const char* name)
    {
        devservice::DrawPictureAhead(name);
        return CString(u"http://pictures.orivo.test:8080/") +
               CString(std::u16string(name, name + strlen(name)).c_str());
    }
    // Loads the content's pictures and waits until all are in: the row calls back once per
    // picture, or once when there is none.
    CDiaryPhotoRow* Load(const CString& content)
    {
        auto* row = m_page->m_controls.Add(new CDiaryPhotoRow);
        row->SetContent(content);
        const int before = m_loaded;
        row->LoadImages(&CountLoaded, &m_loaded);
        EXPECT_TRUE(WaitFor([&] { return row->IsDone(); }));
        EXPECT_EQ(m_loaded - before, std::max(row->m_urlCount, 1));
        return row;
    }
    CDiaryTextRow* MakeRow(CDiaryPhotoRow* content, int index)
    {
        auto* row = m_page->m_controls.Add(new CDiaryTextRow);
        row->m_content = content;
        row->m_index = index;
        return row;
    }

    int m_loaded = 0;
};

// The loading runs on the request manager's worker and comes back through a timer.
class DiaryPicturesThreads : public DiaryRows
{};

TEST_F(DiaryRows, ContentSplitsIntoTextAndPictureParts)
{
    const CSplitCase cases[] = {
        {u"abc{{{U1}}}def{{{U2}}}", {1, 0, 1, 0}, {u"abc", u"def"}, {u"U1", u"U2"}},
        {u"{{{U1}}}", {0}, {}, {u"U1"}},
        {u"그냥 글만 있는 일기", {1}, {u"그냥 글만 있는 일기"}, {}},
        {u"앞{{{U1}}}뒤", {1, 0, 1}, {u"앞", u"뒤"}, {u"U1"}},
        {u"{{{U1}}}{{{U2}}}끝", {0, 0, 1}, {u"끝"}, {u"U1", u"U2"}},
        // A marker left open stays text, once.
        {u"abc{{{U1", {1}, {u"abc{{{U1"}, {}},
        {u"a{{{U1}}}b{{{U2", {1, 0, 1}, {u"a", u"b{{{U2"}, {u"U1"}},
        {u"}}}abc", {1}, {u"}}}abc"}, {}},
    };
    for (const CSplitCase& c : cases) {
        CDiaryPhotoRow row;
        row.SetContent(c.content);
        row.SplitContent();
        std::vector<int> kinds;
        for (int i = 0; i < row.m_partKinds.GetSize(); ++i) {
            kinds.push_back(row.m_partKinds[i]);
        }
        std::vector<std::u16string> texts;
        for (int i = 0; i < row.m_texts.GetSize(); ++i) {
            texts.emplace_back(static_cast<LPCWSTR>(row.m_texts[i]));
        }
        std::vector<std::u16string> urls;
        for (int i = 0; i < row.m_urls.GetSize(); ++i) {
            urls.emplace_back(static_cast<LPCWSTR>(row.m_urls[i]));
        }
        EXPECT_EQ(kinds, c.kinds) << &c - cases;
        EXPECT_EQ(texts, c.texts) << &c - cases;
        EXPECT_EQ(urls, c.urls) << &c - cases;
        EXPECT_EQ(row.m_partCount, static_cast<int>(c.kinds.size()));
        EXPECT_EQ(row.m_urlCount, static_cast<int>(c.urls.size()));
    }
}

TEST_F(DiaryRows, ContentWithoutPicturesCallsBackAtOnce)
{
    auto* row = m_page->m_controls.Add(new CDiaryPhotoRow);
    row->SetContent(u"오늘은 맑음");
    row->LoadImages(&CountLoaded, &m_loaded);
    EXPECT_EQ(m_loaded, 1);
    EXPECT_TRUE(row->IsDone());
    EXPECT_FALSE(CRequestManager::GetInstance()->IsBusy());
}

TEST_F(DiaryPicturesThreads, AreLoadedInTurnLimitedInWidthAndAMissingOneIsReplaced)
{
    const CString content = CString(u"큰 사진") + u"{{{" + PictureUrl("sea_800x600.jpg") + u"}}}" +
                            u"작은 사진" + u"{{{" + PictureUrl("upload/nothing.jpg") + u"}}}" + u"{{{" +
                            PictureUrl("cat_300x200.jpg") + u"}}}";
    CDiaryPhotoRow* photos = Load(content);
    ASSERT_EQ(photos->m_pictures.GetSize(), 3);
    EXPECT_EQ(photos->m_pictures[1], nullptr) << "the missing picture";

    CDiaryTextRow* row = MakeRow(photos, 0);
    row->m_compact = 1;
    ASSERT_TRUE(row->Create(CDiaryTextRow::kRowId, 15, 0, 450, 0));
    m_page->AddChild(row);
    Screenshot("diary-pictures");

    const auto* big = dynamic_cast<CImageButton*>(photos->FindChild(3));
    const auto* missing = dynamic_cast<CImageButton*>(photos->FindChild(4));
    const auto* small = dynamic_cast<CImageButton*>(photos->FindChild(5));
    ASSERT_TRUE(big != nullptr && missing != nullptr && small != nullptr);
    EXPECT_EQ(big->m_rect.left, 25);
    EXPECT_EQ(big->GetWidth(), 400);
    EXPECT_EQ(big->GetHeight(), 300);
    EXPECT_EQ(small->m_rect.left, 75);
    EXPECT_EQ(small->GetWidth(), 300);
    EXPECT_EQ(missing->m_normalImage, GetSourceImage(15, 0xF3F3F3));
    EXPECT_EQ(photos->m_rect.top, 0) << "a compact row starts with its content";
    EXPECT_EQ(photos->GetHeight(), small->m_rect.bottom + 10 + 10);

    // A tap on the big picture hands the picture to the row's function, and the entry's row under
    // it hears nothing.
    std::vector<CImage*> tappedPictures;
    photos->m_pictureTapped.Set([&tappedPictures](CImage& picture) { tappedPictures.push_back(&picture); });
    NoteTaps(row, row->m_tapped);
    TapRow(row, 200, big->m_rect.top + 100);
    EXPECT_EQ(tappedPictures, std::vector<CImage*>{photos->m_pictures[0]});
    EXPECT_TRUE(TakeTaps().empty());
    EXPECT_TRUE(TakeCommands().empty());
}

TEST_F(DiaryRows, EntriesOfTheDiaryListShowAsRowsUnderTheHeader)
{
    CDiaryListRequest request;
    request.SetOwnerId(u"minji");
    Fetch(request);
    const CDiaryListResult& list = request.GetList();
    ASSERT_GE(list.entries.GetSize(), 2);

    auto* panel = new CDiaryListPanel;
    panel->m_caption = u"2024년 3월";
    panel->m_editMode = 1;
    ASSERT_TRUE(panel->CreateAutoId(15, 0, 450, 0));
    m_page->Put(panel);
    NoteTaps(panel, panel->m_entryTapped);
    std::vector<CDiaryTextRow*> rows;
    const int moods[] = {15, 29, 3};
    const int weathers[] = {2, 9, 5};
    const int counts[] = {0, 3, 120};
    for (int i = 0; i < 2; ++i) {
        const CDiaryListItem& entry = list.entries[i];
        CDiaryTextRow* row = MakeRow(Load(entry.diary_message2), i);
        row->m_timeText = entry.diary_write_dt.Right(5);
        row->m_moodCode = moods[i];
        row->m_weatherCode = weathers[i];
        row->m_commentCount = counts[i];
        row->m_bottomLine = i == 1 ? 1 : 0;
        ASSERT_TRUE(row->Create(CDiaryTextRow::kRowId, 0, 0, 450, 0));
        panel->AppendItem(row);
        rows.push_back(row);
    }
    Screenshot("diary-list-rows");

    // Mood 15 shows the icon of mood 1; mood 29 has none and no "지금은".
    EXPECT_EQ(rows[0]->m_moodIcon, GetSourceImage(729, 0xE7E7E7));
    EXPECT_EQ(rows[1]->m_moodIcon, nullptr);
    EXPECT_EQ(rows[0]->m_weatherIcon, GetSourceImage(755, 0xE7E7E7));
    EXPECT_EQ(rows[1]->m_weatherIcon, GetSourceImage(754, 0xE7E7E7));
    EXPECT_EQ(rows[0]->m_content->m_rect.top, 41);
    EXPECT_EQ(rows[1]->GetHeight(), rows[1]->m_content->m_rect.bottom + 44 + 11);

    EXPECT_FALSE(panel->IsChecked());
    TapRow(panel, 420, 25); // the select box
    EXPECT_TRUE(panel->IsChecked());
    const RECT badge = [&] {
        RECT area{};
        rows[1]->m_created.FindById(CDiaryTextRow::kCountId)->GetAbsoluteRect(&area);
        return area;
    }();
    Tap(badge.left + 10, badge.top + 10);
    EXPECT_EQ(TakeTaps(), std::vector<STapNoted>{Noted(panel, 1)}) << "the second entry's comment count";
    EXPECT_TRUE(TakeCommands().empty()) << "the select box only marks the entries";
}

TEST_F(DiaryRows, TheSelectBoxOutsideEditModeIsNeverChecked)
{
    CDiaryListPanel panel;
    panel.m_caption = u"일기";
    ASSERT_TRUE(panel.CreateAutoId(15, 0, 450, 0));
    EXPECT_EQ(panel.m_selectBox, nullptr);
    EXPECT_FALSE(panel.IsChecked());
    panel.Release();
}

TEST_F(DiaryPicturesThreads, OfARowDeletedWhileOneLoadsAreLeftAlone)
{
    std::string text;
    ASSERT_EQ(Admin(u"POST", u"__admin/fault", u"kind=late&path=slow_&delay=3000", text), 200) << text;
    int loaded = 0;
    auto row = std::make_unique<CDiaryPhotoRow>();
    row->SetContent(CString(u"{{{") + PictureUrl("slow_100x100.jpg") + u"}}}");
    row->LoadImages(&CountLoaded, &loaded);
    EXPECT_TRUE(CRequestManager::GetInstance()->IsBusy());
    row.reset();
    EXPECT_TRUE(WaitFor([] { return !CRequestManager::GetInstance()->IsBusy(); }));
    m_driver.AdvanceClock(500);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(loaded, 0);
}

int IgnoreAnswer(void* /*user*/, CApiRequest* /*request*/)
{
    return 0;
}

int CountAnswer(void* user, CApiRequest* /*request*/)
{
    ++*static_cast<std::atomic<int>*>(user);
    return 0;
}

// A row whose download another owner of the program's manager cancelled (a screen dropping the
// call under way), deleted while the manager runs the next owner's call: that call goes on and
// is answered.
TEST_F(DiaryPicturesThreads, OfARowDeletedLeaveAnotherOwnersCallAlone)
{
    std::string text;
    ASSERT_EQ(Admin(u"POST", u"__admin/fault", u"kind=late&path=slow_&delay=1500", text), 200) << text;
    CRequestManager* manager = CRequestManager::GetInstance();
    auto row = std::make_unique<CDiaryPhotoRow>();
    row->SetContent(CString(u"{{{") + PictureUrl("slow_64x64.jpg") + u"}}}");
    row->LoadImages(&CountLoaded, &m_loaded);
    ASSERT_TRUE(manager->IsBusy());
    ASSERT_TRUE(manager->Cancel());

    std::atomic<int> answered{0};
    CDownloadRequest other;
    other.SetUrl(PictureUrl("slow_80x60.jpg"));
    ASSERT_TRUE(manager->SetCallback(&answered, &CountAnswer));
    ASSERT_TRUE(manager->Submit(&other, 0));
    row.reset();
    EXPECT_TRUE(WaitUntil([&] { return answered == 1; }));
    EXPECT_EQ(other.GetStatus(), 200);
    EXPECT_EQ(m_loaded, 0);
}

TEST_F(DiaryPicturesThreads, OfARowWhoseDownloadIsRefusedAreShownMissing)
{
    std::string text;
    ASSERT_EQ(Admin(u"POST", u"__admin/fault", u"kind=late&path=slow_&delay=30000", text), 200) << text;
    // Another call holds the program's request manager past the five seconds a submit waits.
    CRequestManager* manager = CRequestManager::GetInstance();
    CDownloadRequest other;
    other.SetUrl(PictureUrl("slow_50x50.jpg"));
    ASSERT_TRUE(manager->SetCallback(nullptr, &IgnoreAnswer));
    const std::size_t listeners = platform::GetClockListenerCount();
    ASSERT_TRUE(manager->Submit(&other, 0));
    // The other call waits for its answer on the clock before the row's wait for the manager
    // starts; the clock moves only once both wait, so it ends the row's wait alone.
    ASSERT_TRUE(WaitUntil([&] { return platform::GetClockListenerCount() > listeners; }));

    auto* row = m_page->m_controls.Add(new CDiaryPhotoRow);
    row->SetContent(CString(u"앞{{{") + PictureUrl("sea_120x80.jpg") + u"}}}뒤");
    std::thread loader([&] { row->LoadImages(&CountLoaded, &m_loaded); });
    ASSERT_TRUE(WaitUntil([&] { return platform::GetClockListenerCount() > listeners + 1; }));
    m_driver.AdvanceClock(CRequestManager::kBusyWaitMilliseconds);
    loader.join();

    EXPECT_TRUE(WaitFor([&] { return m_loaded == 1; }));
    ASSERT_EQ(row->m_pictures.GetSize(), 1);
    EXPECT_EQ(row->m_pictures[0], nullptr);
    manager->Cancel();
}

} // namespace
