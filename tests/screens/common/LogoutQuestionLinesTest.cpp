// The lines of the logout questions in their box: they break where the label drawing each line
// would break it (at spaces, after a hyphen, between Korean syllables), so a Latin word such as
// "VI-VUZI" is never cut inside; only a word wider than the box's line is.
#include "screens/ScreenTest.h"

#include "screens/common/Logout.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first line label of a box (the next ones follow it by id).
constexpr int kFirstLineId = 6;

class LogoutQuestionLines : public CScreenTest
{
protected:
    // The lines the box shows, from its line labels.
    std::vector<std::u16string> ShownLines()
    {
        std::vector<std::u16string> lines;
        CMessageBox* box = Box();
        if (box == nullptr) {
            return lines;
        }
        for (int id = kFirstLineId;; ++id) {
            const auto* line = dynamic_cast<const CLabel*>(box->FindControl(id));
            if (line == nullptr) {
                return lines;
            }
            lines.emplace_back(line->m_text.Str());
        }
    }
};

TEST_F(LogoutQuestionLines, TheAutomaticLoginQuestionKeepsItsLatinWordsWhole)
{
    AskLogout(kAutoLoginOffLogout);
    m_driver.PumpUntilIdle();
    ASSERT_NE(Box(), nullptr);
    const std::vector<std::u16string> lines = ShownLines();
    EXPECT_EQ(lines, (std::vector<std::u16string>{
                         u"자동 로그인을 해제하시겠습니까?", u"자동 로그인을 해제하시면, VI-",
                         u"VUZI 에서 제공되는 다른 APP도", u"자동 로그인이 해제됩니다."}));
    Screenshot("logout-auto-login-question");
}

// The box's text broken into its lines in the box's width and font: Korean, spaces, a Latin word
// with a hyphen, a word wider than the line.
TEST_F(LogoutQuestionLines, TheBoxBreaksLinesWhereItsLabelsWould)
{
    struct SLinesCase
    {
        const char* name;
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    const SLinesCase cases[] = {
        {"the logout question",
         kAutoLoginOffQuestion,
         {u"자동 로그인을 해제하시겠습니까?", u"자동 로그인을 해제하시면, VI-",
          u"VUZI 에서 제공되는 다른 APP도", u"자동 로그인이 해제됩니다."}},
        {"a word wider than the line",
         u"주소 " + std::u16string(60, u'w') + u" 입니다",
         {u"주소", std::u16string(17, u'w'), std::u16string(17, u'w'), std::u16string(17, u'w'),
          std::u16string(9, u'w') + u" 입니다"}},
        {"Korean without spaces",
         u"가나다라마바사아자차카타파하가나다라마바사아자차카타파하",
         {u"가나다라마바사아자차카타파하가", u"나다라마바사아자차카타파하"}},
    };
    for (const SLinesCase& item : cases) {
        SCOPED_TRACE(item.name);
        CSimpleArray<CString> lines;
        CMessageBox::SplitTextLines(item.text.c_str(), CFontTable::GetInstance()->GetFont24(),
                                    CMessageBox::kLineWidth, &lines);
        std::vector<std::u16string> shown;
        for (int i = 0; i < lines.GetSize(); ++i) {
            shown.emplace_back(lines[i].Str());
        }
        EXPECT_EQ(shown, item.lines);
    }
}

} // namespace
