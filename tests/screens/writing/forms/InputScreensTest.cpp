// The text and line input screens opened over a page, typed into through the device's input
// method, confirmed and cancelled: what they hand back, how the text input screen's field grows
// and scrolls, and how both react to the input panel.
#include "screens/writing/WritingToolTest.h"

#include "screens/writing/forms/InputResult.h"
#include "screens/writing/forms/LineInputScreen.h"
#include "screens/writing/forms/TextInputScreen.h"

#include "shell/ImageResourceStore.h"
#include "ui/ImageCheckBox.h"
#include "ui/MainWindow.h"
#include "ui/MultiLineTextModel.h"
#include "ui/ScrollView.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace {

constexpr POINT kCancelButton{50, 35};
constexpr POINT kDoneButton{425, 35};

class InputScreens : public CWritingToolTest
{
protected:
    void SetUp() override
    {
        CWritingToolTest::SetUp();
        m_receiver->Keep<CInputResult>();
    }

    using CScreenTest::Tap;
    void Tap(POINT point) { TapAt(point.x, point.y); }
    void Compose(const std::u16string& text)
    {
        m_driver.ComposeText(text);
        Pump();
    }
    void Press(UINT key)
    {
        m_driver.PressKey(key);
        Pump();
    }
    // The code and text the last return handed back, none when it handed back no result.
    std::optional<std::pair<int, CString>> Result() const
    {
        const CInputResult* result = HandedBack<CInputResult>();
        return result != nullptr ? std::optional(std::make_pair(result->m_code, result->m_text))
                                 : std::nullopt;
    }
    // The secret flag of the last result, -1 when there is none.
    int Secret() const
    {
        const CInputResult* result = HandedBack<CInputResult>();
        return result != nullptr ? result->m_secret : -1;
    }
};

TEST_F(InputScreens, TextInputTakesKoreanCompositionAndHandsBackTheConfirmedText)
{
    auto* screen = new CTextInputScreen({.handBack = EHandBack::ToOpener,
                                         .title = u"방명록쓰기",
                                         .language = EInputLanguage::Korean,
                                         .secret = ESecretOption::Shown});
    Open(screen);
    CInputEditField& field = screen->GetInputField();
    // The panel is up in the Korean mode, and the view is the short one above it.
    EXPECT_TRUE(m_driver.GetShellState().inputPanelShown);
    EXPECT_EQ(m_driver.GetShellState().inputMethodData, std::vector<BYTE>{4});
    EXPECT_EQ(m_driver.GetShellState().conversion, (1u << 16) | 1u);
    EXPECT_EQ(Edges(screen->GetScrollView()->m_rect), Edges(RECT{23, 101, 449, 229}));
    EXPECT_EQ(Edges(screen->GetSecretCheckBox()->m_rect), Edges(RECT{134, 240, 175, 281}));

    const std::u16string shown[] = {u"ㅎ", u"호", u"홈"};
    for (const std::u16string& syllable : shown) {
        Compose(syllable);
        EXPECT_EQ(field.GetText(), CString(syllable));
        EXPECT_EQ(field.GetModel()->GetCompositionLength(), 1);
    }
    Type(u"홈");
    Compose(u"ㄸ");
    EXPECT_EQ(field.GetText(), CString(u"홈ㄸ"));
    Compose(u"뜨");
    EXPECT_EQ(field.GetText(), CString(u"홈뜨"));
    Compose(u"뜰");
    EXPECT_EQ(field.GetText(), CString(u"홈뜰"));
    EXPECT_EQ(field.GetModel()->GetCaretIndex(), 1);
    EXPECT_EQ(field.GetModel()->GetCompositionText(), CString(u"뜰"));
    Screenshot("text-input-composing");
    Type(u"뜰");
    EXPECT_EQ(field.GetText(), CString(u"홈뜰"));
    EXPECT_EQ(field.GetModel()->GetCompositionLength(), 0);
    EXPECT_EQ(field.GetModel()->GetCaretIndex(), 2);

    // Without the panel the view and the option row move down.
    m_driver.ShowInputPanel(false);
    Pump();
    EXPECT_EQ(Edges(screen->GetScrollView()->m_rect), Edges(RECT{23, 101, 449, 613}));
    EXPECT_EQ(Edges(screen->GetSecretCheckBox()->m_rect), Edges(RECT{134, 624, 175, 665}));
    m_driver.ShowInputPanel(true);
    Pump();
    EXPECT_EQ(Edges(screen->GetSecretCheckBox()->m_rect), Edges(RECT{134, 240, 175, 281}));

    Tap(POINT{150, 260}); // the secret caption checks the box
    EXPECT_TRUE(screen->GetSecretCheckBox()->IsChecked());
    Tap(kDoneButton);
    EXPECT_EQ(Manager().GetTopScreen(), m_receiver);
    ASSERT_TRUE(Result().has_value());
    EXPECT_EQ(Result()->first, INPUT_RESULT_CONFIRMED);
    EXPECT_EQ(Result()->second, CString(u"홈뜰"));
    EXPECT_EQ(Secret(), 1);
    EXPECT_FALSE(m_driver.GetShellState().inputPanelShown);
}

TEST_F(InputScreens, TextInputRefusesAnEmptyConfirmationAndCancelsWithTheTextAsTyped)
{
    auto* screen = new CTextInputScreen({.handBack = EHandBack::ToOpener, .title = u"댓글 쓰기"});
    Open(screen);
    Tap(kDoneButton);
    EXPECT_TRUE(Manager().HasOverlay());
    EXPECT_EQ(BoxText(), u"내용을 입력하세요");
    EXPECT_FALSE(Result().has_value());
    Screenshot("text-input-empty-refused");
    Tap(POINT{240, 420 + 36}); // its OK button
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(Manager().GetTopScreen(), screen);

    Type(u" ");
    Tap(kCancelButton);
    ASSERT_TRUE(Result().has_value());
    EXPECT_EQ(Result()->first, INPUT_RESULT_CANCELLED);
    EXPECT_EQ(Result()->second, CString(u" "));
    EXPECT_EQ(Secret(), 0);
}

TEST_F(InputScreens, TextInputFieldGrowsLineByLineScrollsToTheCaretAndFollowsThePanel)
{
    auto* screen = new CTextInputScreen({.handBack = EHandBack::ToOpener,
                                         .title = u"내용 입력",
                                         .language = EInputLanguage::English,
                                         .initialText = u"first"});
    Open(screen);
    CInputEditField& field = screen->GetInputField();
    CScrollView* view = screen->GetScrollView();
    EXPECT_EQ(field.GetText(), CString(u"first"));
    EXPECT_EQ(Edges(view->m_rect), Edges(RECT{23, 101, 449, 293}));
    EXPECT_EQ(field.GetHeight(), 192);

    // Each line below the second makes the field 64 pixels taller; the caret line is kept
    // in view once it reaches the view's bottom.
    const int heights[] = {192, 192, 256, 320};
    for (int line = 1; line < 4; ++line) {
        Press(VK_RETURN);
        Type(u"line");
        EXPECT_EQ(field.GetHeight(), heights[line]) << line;
    }
    Type(u"x"); // the listener hears the caret y of the layout before
    EXPECT_EQ(view->GetScrollY(), field.GetHeight() - view->GetHeight());
    // The caret blinks once a second, drawn on its line as the text scrolls.
    m_driver.AdvanceClock(CInputEditField::kInputBlinkInterval);
    Pump();
    ASSERT_TRUE(field.IsBlinkPhaseOn());
    Screenshot("text-input-multiline");

    // Hiding the panel grows the view and scrolls back to the top; showing it shrinks it again.
    m_driver.ShowInputPanel(false);
    Pump();
    EXPECT_EQ(Edges(view->m_rect), Edges(RECT{23, 101, 449, 677}));
    EXPECT_EQ(view->GetScrollY(), 0);
    Screenshot("text-input-panel-hidden");
    m_driver.ShowInputPanel(true);
    Pump();
    EXPECT_EQ(Edges(view->m_rect), Edges(RECT{23, 101, 449, 293}));

    // Erasing lines shrinks the field, never below three lines' height.
    for (int i = 0; i < 40; ++i) {
        Press(VK_BACK);
    }
    EXPECT_EQ(field.GetText(), CString());
    EXPECT_EQ(field.GetHeight(), 192);
}

TEST_F(InputScreens, TextInputScrollsALongTextByThePen)
{
    auto* screen = new CTextInputScreen({.handBack = EHandBack::ToOpener, .title = u"내용 입력"});
    Open(screen);
    CString text;
    for (int line = 1; line <= 10; ++line) {
        const std::u16string words = std::u16string(1, static_cast<char16_t>(u'0' + line % 10)) + u" 번째 줄";
        if (line > 1) {
            Press(VK_RETURN);
        }
        Type(words);
    }
    text = screen->GetInputField().GetText();
    CInputEditField& field = screen->GetInputField();
    CScrollView* view = screen->GetScrollView();
    ASSERT_EQ(field.GetHeight(), 11 * CTextInputScreen::kLinePitch);
    const int last = field.GetHeight() - view->GetHeight();
    ASSERT_EQ(view->GetScrollY(), last);

    // A slow drag downwards shows the lines above, pixel for pixel with the pen.
    const auto drag = [this](int fromY, int toY) {
        const int step = fromY < toY ? 10 : -10;
        m_driver.PenDown(200, fromY);
        for (int y = fromY + step; y != toY + step; y += step) {
            m_driver.AdvanceClock(100);
            m_driver.PenMove(200, y);
            Pump();
        }
        m_driver.AdvanceClock(100);
        m_driver.PenUp(200, toY);
        Pump();
    };
    // The field takes the first steps of the pen; then the view follows it pixel for pixel and,
    // let go, comes to rest within the text.
    const auto settle = [this, view] {
        for (int i = 0; i < 100 && (view->GetScrollState() != SCROLL_IDLE || view->HasScrollTimer()); ++i) {
            m_driver.AdvanceClock(100);
            Pump();
        }
        EXPECT_EQ(view->GetScrollState(), SCROLL_IDLE);
    };
    drag(120, 280);
    EXPECT_LE(view->GetScrollY(), last - 120);
    settle();
    EXPECT_GE(view->GetScrollY(), 0);
    EXPECT_LE(view->GetScrollY(), last - 120);
    EXPECT_EQ(field.GetText(), text);
    Screenshot("text-input-scrolled-by-pen");

    // Dragged past the top, the view bounces back to the first line.
    for (int i = 0; i < 4; ++i) {
        drag(110, 290);
    }
    settle();
    EXPECT_EQ(view->GetScrollY(), 0);
    Screenshot("text-input-scrolled-to-top");

    // Upwards again, it never rests below the last line.
    for (int i = 0; i < 4; ++i) {
        drag(290, 110);
    }
    settle();
    EXPECT_EQ(view->GetScrollY(), last);
    EXPECT_EQ(field.GetText(), text);
}

TEST_F(InputScreens, TextInputFriendNameLayoutPutsAOneLineFieldInItsFrame)
{
    auto* screen = new CTextInputScreen(
        {.handBack = EHandBack::ToOpener, .title = u"이음 이름", .language = EInputLanguage::Korean});
    screen->SetVariant(CTextInputScreen::kFriendNameVariant);
    Open(screen);
    CInputEditField& field = screen->GetInputField();
    EXPECT_EQ(screen->GetScrollView(), nullptr);
    EXPECT_EQ(field.m_parent, screen);
    EXPECT_FALSE(field.IsMultiLine());
    EXPECT_EQ(field.m_id, CInputFormScreen::kEditFieldId);
    EXPECT_EQ(Edges(field.m_rect), Edges(RECT{55, 93, 458, 123}));
    EXPECT_EQ(field.GetText(), CString(u"이음 이름"));
    const CLabel& band = screen->GetFriendBand();
    const CLabel& frame = screen->GetFriendFrame();
    EXPECT_EQ(band.m_parent, screen);
    EXPECT_EQ(band.m_id, CTextInputScreen::kFriendBandId);
    EXPECT_EQ(Edges(band.m_rect), Edges(RECT{0, 72, 480, 144}));
    EXPECT_EQ(band.m_image, CImageResourceStore::GetInstance()->GetImage(290, 0xF3F3F3));
    EXPECT_EQ(frame.m_id, CTextInputScreen::kFriendFrameId);
    EXPECT_EQ(Edges(frame.m_rect), Edges(RECT{15, 83, 495, 157}));
    EXPECT_EQ(frame.m_image, CImageResourceStore::GetInstance()->GetImage(291, 0xF3F3F3));
    // The band is drawn on the page under the title bar, left of the frame.
    EXPECT_NE(m_driver.GetPixel(5, 52 + 100), RGB(0xFF, 0xFF, 0xFF));

    // The member types over the name and confirms it; the panel does not move the field.
    for (int i = 0; i < 5; ++i) {
        Press(VK_BACK);
    }
    Type(u"김민수");
    EXPECT_EQ(field.GetText(), CString(u"김민수"));
    m_driver.ShowInputPanel(false);
    Pump();
    EXPECT_EQ(Edges(field.m_rect), Edges(RECT{55, 93, 458, 123}));
    Screenshot("text-input-friend-name");
    Tap(kDoneButton);
    ASSERT_TRUE(Result().has_value());
    EXPECT_EQ(Result()->first, INPUT_RESULT_CONFIRMED);
    EXPECT_EQ(Result()->second, CString(u"김민수"));
}

TEST_F(InputScreens, TitleBarDoesNothingWithoutACaller)
{
    auto* screen = new CTextInputScreen({.handBack = EHandBack::Nothing, .title = u"제목 입력"});
    Open(screen);
    Type(u"a");
    Tap(kDoneButton);
    Tap(kCancelButton);
    EXPECT_EQ(Manager().GetTopScreen(), screen);
    EXPECT_FALSE(Manager().HasOverlay());
}

TEST_F(InputScreens, LineInputKeepsItsSizeStopsAtItsLimitAndHandsBackTheTitle)
{
    auto* screen =
        new CLineInputScreen({.handBack = EHandBack::ToOpener, .title = u"제목입력", .initialText = u"old"});
    screen->SetMaxLength(50);
    Open(screen);
    CEditField& field = screen->GetLineField();
    EXPECT_TRUE(m_driver.GetShellState().inputPanelShown);
    EXPECT_EQ(field.GetText(), CString(u"old"));
    Type(std::u16string(60, u'a'));
    EXPECT_EQ(field.GetText().GetLength(), 50);
    EXPECT_EQ(Edges(field.m_rect), Edges(RECT{23, 101, 449, 401}));
    Screenshot("line-input");

    Tap(kDoneButton);
    ASSERT_TRUE(Result().has_value());
    EXPECT_EQ(Result()->first, INPUT_RESULT_CONFIRMED);
    EXPECT_EQ(Result()->second, CString(u"old") + CString(std::u16string(47, u'a')));
    EXPECT_FALSE(m_driver.GetShellState().inputPanelShown);
}

TEST_F(InputScreens, LineInputCancelledAfterARefusalHandsBackCode100)
{
    auto* screen = new CLineInputScreen({.handBack = EHandBack::ToOpener, .title = u"제목입력"});
    Open(screen);
    Tap(kDoneButton);
    ASSERT_TRUE(Manager().HasOverlay());
    EXPECT_EQ(BoxText(), u"내용을 입력하세요");
    Tap(POINT{240, 420 + 36});
    EXPECT_EQ(Manager().GetTopScreen(), screen);
    EXPECT_EQ(screen->GetChildCount(), 2); // the title bar and the field, once
    Type(u"사진");
    Tap(kCancelButton);
    ASSERT_TRUE(Result().has_value());
    EXPECT_EQ(Result()->first, INPUT_RESULT_CANCELLED);
    EXPECT_EQ(Result()->second, CString(u"사진"));
}

} // namespace
