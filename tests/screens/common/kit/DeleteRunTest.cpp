// The kit's delete run: its three boxes come from the screen's data and answer the functions the
// screen names; what is to delete is taken out replies first, the last chosen first.
#include "screens/common/kit/KitTest.h"

#include "screens/common/DeleteRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr SDeleteBoxes kBoxes{
    .noneChosen = {u"삭제할 글을 선택해주세요", u"알림"},
    .question = {u"정말 삭제하시겠습니까?", u"삭제"},
    .deleted = {u"삭제 되었습니다.", u"삭제"},
};

class DeleteRun : public CKitTest
{
protected:
    // The function a box of the run is shown with: it notes which box answered what.
    TBoxAnswer Note(std::string box)
    {
        return [this, box = std::move(box)](EBoxAnswer answer) {
            m_heard.push_back(box + (answer == EBoxAnswer::Yes  ? " yes"
                                     : answer == EBoxAnswer::No ? " no"
                                                                : " ok"));
        };
    }
    void ExpectBox(const char16_t* text, const char16_t* title)
    {
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetText(), CString(text));
        EXPECT_EQ(Box()->GetTitle(), CString(title));
    }

    CScreenBox m_box;
    std::vector<std::string> m_heard;
};

TEST_F(DeleteRun, ItsBoxesAreTheScreensAndAnswerTheFunctionsNamed)
{
    OpenBelow();
    CDeleteRun run(kBoxes);
    run.Ask(m_box, 0, Note("none chosen"), Note("question"));
    m_driver.PumpUntilIdle();
    ExpectBox(u"삭제할 글을 선택해주세요", u"알림");
    AnswerBox(u"확인");

    run.Ask(m_box, 2, Note("none chosen"), Note("question"));
    m_driver.PumpUntilIdle();
    ExpectBox(u"정말 삭제하시겠습니까?", u"삭제");
    AnswerBox(u"예");

    run.TellDeleted(m_box, Note("deleted"));
    m_driver.PumpUntilIdle();
    ExpectBox(u"삭제 되었습니다.", u"삭제");
    AnswerBox(u"확인");
    EXPECT_EQ(m_heard, (std::vector<std::string>{"none chosen ok", "question yes", "deleted ok"}));

    // A run made without boxes shows none: its screen shows its own.
    CDeleteRun bare;
    bare.Ask(m_box, 2, Note("none chosen"), Note("question"));
    bare.TellDeleted(m_box, Note("deleted"));
    m_driver.PumpUntilIdle();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(m_heard.size(), 3U);
}

TEST_F(DeleteRun, RepliesGoFirstTheLastChosenFirstAndEachOnce)
{
    CDeleteRun run(kBoxes);
    run.GetEntryIds().Add(CString(u"e1"));
    run.GetEntryIds().Add(CString(u"e2"));
    run.AddReplyOnce({u"e1", u"r1"});
    run.AddReplyOnce({u"e2", u"r2"});
    run.AddReplyOnce({u"e1", u"r1"});
    std::vector<std::u16string> taken;
    CIdPair reply;
    while (run.TakeReply(reply)) {
        taken.push_back(reply.replyId.Str());
    }
    CString entry;
    while (run.TakeEntry(entry)) {
        taken.push_back(entry.Str());
    }
    EXPECT_EQ(taken, (std::vector<std::u16string>{u"r2", u"r1", u"e2", u"e1"}));
    EXPECT_TRUE(run.IsEmpty());
}

} // namespace
