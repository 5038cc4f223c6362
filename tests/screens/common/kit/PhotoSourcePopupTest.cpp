// The photo source popup: each choice reaches the function it was shown with as its own answer,
// once, and its cancel button none; a popup answered after its screen was deleted calls nothing.
#include "screens/common/kit/KitTest.h"

#include "screens/common/PhotoSourcePopup.h"
#include "screens/common/ScreenBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PhotoSourcePopup : public CKitTest
{
protected:
    TPhotoSourceAnswer Note()
    {
        return [this](EPhotoSource source) { m_answers.push_back(source); };
    }
    // Shows the popup for the screen's box piece and checks what it offers.
    void ShowPopup(CScreenBox& screenBox)
    {
        ShowPhotoSourcePopup(screenBox, Note());
        m_driver.PumpUntilIdle();
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetTitle(), CString(u"사진선택"));
    }

    std::vector<EPhotoSource> m_answers;
};

TEST_F(PhotoSourcePopup, EachChoiceGivesItsAnswerOnce)
{
    struct SCase
    {
        const char16_t* pressed;
        std::vector<EPhotoSource> answers; // the cancel button chooses nothing
    };
    const SCase cases[] = {
        {u"폰앨범", {EPhotoSource::PhoneAlbum}},
        {u"사진찍기", {EPhotoSource::Camera}},
        {u"취소", {}},
    };
    OpenBelow();
    CScreenBox screenBox;
    for (const SCase& row : cases) {
        SCOPED_TRACE(std::string(row.pressed, row.pressed + std::char_traits<char16_t>::length(row.pressed)));
        m_answers.clear();
        ShowPopup(screenBox);
        AnswerBox(row.pressed);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(m_answers, row.answers);
    }
}

TEST_F(PhotoSourcePopup, APopupAnsweredAfterItsScreenWentCallsNothing)
{
    OpenBelow();
    auto screenBox = std::make_unique<CScreenBox>();
    ShowPopup(*screenBox);
    screenBox.reset();
    AnswerBox(u"폰앨범");
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(m_answers.empty());
}

} // namespace
