// The home-page answer's board flags and photo story: boards switched off are closed to the owner
// too, and a test can make the answer announce more photo-story pictures than it sends.
#include "DevServiceFixture.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/HomeMainRequest.h"
#include "support/Printers.h"

namespace {

class HomeAnswerThreads : public CTwoMembersFixture
{
protected:
    // The home-page answer of the owner's page as the caller (by key) reads it.
    static CHomeMainResult ReadHome(const CString& key, const WCHAR* owner)
    {
        CHomeMainRequest home;
        home.SetAuthToken(key.GetString());
        home.SetOwnerId(owner);
        EXPECT_TRUE(Send(home));
        EXPECT_EQ(200, home.GetStatus());
        return home.GetMain();
    }
    static int GuestbookStatus(const CString& key, const WCHAR* owner)
    {
        CGuestbookListRequest list;
        list.SetAuthToken(key.GetString());
        list.SetOwnerId(owner);
        list.SetYear(u"2024");
        list.SetWithReply(1);
        list.SetPage(1);
        return StatusOf(list);
    }
    std::string TellStoryCount(const char16_t* form, int expectedStatus)
    {
        std::string text;
        EXPECT_EQ(expectedStatus, Admin(u"POST", u"__admin/story-count", form, text)) << text;
        return text;
    }
};

// Switched-off boards read 0 on every page of the owner's, her own included, and their lists are
// refused to her as to anyone; open boards of others still read 1 for her.
TEST_F(HomeAnswerThreads, BoardsSwitchedOffAreClosedToTheOwnerToo)
{
    const CString dayeon = Login(u"dayeon@orivo.test", u"dayeon1234");
    ASSERT_FALSE(dayeon.IsEmpty());
    for (const CString& viewer : {dayeon, m_minji}) {
        const CHomeMainResult home = ReadHome(viewer, u"dayeon");
        EXPECT_EQ(home.ma_name, CString(u"윤다연"));
        EXPECT_EQ(home.visit_bopen, 0);
        EXPECT_EQ(home.diary_bopen, 0);
        EXPECT_EQ(home.photo_bopen, 0);
        EXPECT_EQ(home.photo_story_cnt, 0);
        EXPECT_EQ(GuestbookStatus(viewer, u"dayeon"), 503);
    }
    const CHomeMainResult minji = ReadHome(dayeon, u"minji");
    EXPECT_EQ(minji.visit_bopen, 1);
    EXPECT_EQ(minji.diary_bopen, 1);
    EXPECT_EQ(minji.photo_bopen, 1);
    EXPECT_EQ(GuestbookStatus(dayeon, u"minji"), 200);
    // The owner of boards that are merely closed still reads them.
    const CString seoyeon = Login(u"seoyeon@orivo.test", u"seoyeon1234");
    EXPECT_EQ(ReadHome(seoyeon, u"seoyeon").diary_bopen, 1);
    EXPECT_EQ(ReadHome(m_minji, u"seoyeon").diary_bopen, 0);
}

// The announced count is the one set, on every viewer's reading, while the pictures sent stay
// the ones the viewer may see; a reset brings the true count back.
TEST_F(HomeAnswerThreads, TheAnnouncedStoryCountIsTheOneSet)
{
    const CHomeMainResult before = ReadHome(m_minji, u"minji");
    ASSERT_EQ(before.photo_story_cnt, before.stories.GetSize());
    ASSERT_EQ(before.stories.GetSize(), 3);

    EXPECT_EQ(TellStoryCount(u"member=minji&count=7", 200), "story-count minji 7\n");
    for (const CString& viewer : {m_minji, m_junho}) {
        const CHomeMainResult home = ReadHome(viewer, u"minji");
        EXPECT_EQ(home.photo_story_cnt, 7);
        ASSERT_EQ(home.stories.GetSize(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(home.stories[i].photo_story_img, before.stories[i].photo_story_img);
        }
    }
    // Another member's page is left alone; a member without pictures can announce some too.
    EXPECT_EQ(ReadHome(m_minji, u"junho").photo_story_cnt, ReadHome(m_minji, u"junho").stories.GetSize());
    TellStoryCount(u"member=hyunwoo&count=2", 200);
    const CHomeMainResult hyunwoo = ReadHome(m_minji, u"hyunwoo");
    EXPECT_EQ(hyunwoo.photo_story_cnt, 2);
    EXPECT_EQ(hyunwoo.stories.GetSize(), 0);

    std::string text;
    ASSERT_EQ(200, Admin(u"POST", u"__admin/reset", nullptr, text));
    const CString key = Login(u"minji@orivo.test", u"minji1234");
    EXPECT_EQ(ReadHome(key, u"minji").photo_story_cnt, 3);
}

TEST_F(HomeAnswerThreads, AStoryCountNeedsAMemberAndANumber)
{
    TellStoryCount(u"member=nobody&count=2", 404);
    TellStoryCount(u"member=minji&count=-1", 400);
    TellStoryCount(u"member=minji&count=many", 400);
    TellStoryCount(u"member=minji", 400);
    const CHomeMainResult home = ReadHome(m_minji, u"minji");
    EXPECT_EQ(home.photo_story_cnt, home.stories.GetSize());
}

} // namespace
