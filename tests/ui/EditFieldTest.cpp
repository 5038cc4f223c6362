// Edit fields on a page, driven through the device as the member drives them: the pen focuses a
// field, the input method types and composes Korean into its hidden window, and the field
// mirrors what the window holds. Limits in characters and bytes are tried at their edge.
#include "support/Printers.h"
#include "ui/harness/DeviceTest.h"

#include "ui/ControlFocus.h"
#include "ui/ControlList.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"
#include "ui/NativeEdit.h"
#include "ui/Screen.h"
#include "ui/ScreenHost.h"
#include "ui/SingleLineTextModel.h"

#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/Sip.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTop = 52;
constexpr int kNameId = 10;
constexpr int kPasswordId = 11;
constexpr int kNoteId = 12;
constexpr int kOtherId = 13;

// A page with a name field, a password field, a multi-line note and a plain widget.
class CFormPage : public CScreen
{
public:
    void OnArgs(CNavArg* /*argument*/) override
    {
        Place(&m_name, kNameId, RECT{20, 100, 460, 140});
        m_name.SetHintText(u"터치하세요");
        m_name.m_notify = 1;
        m_name.m_changed.Set([this] { ++m_nameChanges; });
        Place(&m_password, kPasswordId, RECT{20, 160, 460, 200});
        m_password.SetPasswordMode(true);
        m_note.SetMultiLine(true);
        m_note.SetLineHeight(36);
        Place(&m_note, kNoteId, RECT{20, 210, 460, 290});
        // Above the input panel, which covers the screen from y 416.
        m_other.Create(kOtherId, 20, 300, 200, 50);
        AddChild(&m_other);
        GetScreenHost()->CompleteTransition();
    }
    void OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/) override
    {
        m_commands.push_back(std::to_string(sender->m_id) + " " + std::to_string(code));
    }
    void OnInputPanelShown() override { m_panelEvents.push_back("shown"); }
    void OnInputPanelHidden() override { m_panelEvents.push_back("hidden"); }

    CEditField m_name;
    CEditField m_password;
    CEditField m_note;
    CWidget m_other;
    std::vector<std::string> m_commands;
    int m_nameChanges = 0; // told through the name field's m_changed
    std::vector<std::string> m_panelEvents;

private:
    void Place(CEditField* field, int id, const RECT& rect)
    {
        field->SetFont(CFontTable::GetInstance()->GetFont28());
        field->SetBackColor(RGB(255, 255, 255));
        field->SetBorderColor(RGB(0x96, 0x96, 0x96));
        field->SetTextColor(RGB(0x1A, 0x1B, 0x1C));
        field->m_focusedTextColor = RGB(0x1A, 0x1B, 0x1C);
        field->CreateFromRect(id, &rect);
        AddChild(field);
    }
};

class EditField : public CDeviceTest
{
protected:
    void SetUp() override
    {
        m_page = new CFormPage;
        Manager().OpenScreen(m_page, nullptr);
        m_driver.PumpUntilIdle();
    }

    void Tap(const CControl& control) { TapAt(control.m_rect.left + 10, control.m_rect.top + 10); }

    CFormPage* m_page = nullptr; // owned by the manager
};

TEST_F(EditField, FocusShowsThePanelAndLeavingHidesItWithTheWorkAreaItLeaves)
{
    EXPECT_EQ(m_page->m_name.GetNativeEdit().GetWindow(), nullptr);
    Tap(m_page->m_name);
    HWND native = m_page->m_name.GetNativeEdit().GetWindow();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(::GetFocus(), native);
    EXPECT_TRUE(m_driver.GetShellState().inputPanelShown);
    SIPINFO info{};
    info.cbSize = sizeof(SIPINFO);
    ASSERT_TRUE(SipGetInfo(&info));
    EXPECT_LT(info.rcVisibleDesktop.bottom, 800);
    EXPECT_EQ(m_page->m_panelEvents, std::vector<std::string>{"shown"});
    EXPECT_NE(m_page->m_name.GetBlinkTimer(), 0u);

    Tap(m_page->m_other);
    EXPECT_FALSE(::IsWindow(native));
    EXPECT_EQ(m_page->m_name.GetNativeEdit().GetWindow(), nullptr);
    EXPECT_FALSE(m_driver.GetShellState().inputPanelShown);
    EXPECT_EQ(m_driver.GetShellState().fullScreenFlags,
              static_cast<DWORD>(SHFS_SHOWTASKBAR | SHFS_HIDESIPBUTTON | SHFS_SHOWSTARTICON));
    ASSERT_TRUE(SipGetInfo(&info));
    EXPECT_EQ(info.rcVisibleDesktop.bottom, 800);
    EXPECT_EQ(m_page->m_panelEvents, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_EQ(m_page->m_name.GetBlinkTimer(), 0u);
}

// The panel a field opened does not outlive the field's hold on the keyboard: a screen opened over
// the field's screen, or the field taken out of its screen while it has the focus, closes it.
TEST_F(EditField, TheScreenLeavingOrTheFieldGoingClosesThePanel)
{
    Tap(m_page->m_name);
    ASSERT_TRUE(m_driver.GetShellState().inputPanelShown);
    Manager().OpenScreen(new CFormPage, nullptr);
    m_driver.PumpUntilIdle();
    EXPECT_FALSE(m_driver.GetShellState().inputPanelShown);
    EXPECT_EQ(GetFocusControl(), nullptr);
    EXPECT_EQ(m_page->m_name.GetNativeEdit().GetWindow(), nullptr);

    auto* top = dynamic_cast<CFormPage*>(Manager().GetTopScreen());
    ASSERT_NE(top, nullptr);
    auto field = std::make_unique<CEditField>();
    field->Create(20, 20, 360, 440, 40);
    top->AddChild(field.get());
    SetFocusControl(field.get());
    ASSERT_TRUE(m_driver.GetShellState().inputPanelShown);
    top->RemoveChild(field.get());
    field.reset();
    m_driver.PumpUntilIdle();
    EXPECT_FALSE(m_driver.GetShellState().inputPanelShown);
    EXPECT_EQ(GetFocusControl(), nullptr);
}

// A syllable still being composed when the focus leaves stays in the field as typed text.
TEST_F(EditField, AComposedSyllableStaysAsTextWhenTheFocusLeaves)
{
    Tap(m_page->m_name);
    Type(u"서");
    Compose(u"연");
    ASSERT_EQ(m_page->m_name.GetModel()->GetCompositionLength(), 1);
    Tap(m_page->m_password);
    EXPECT_EQ(m_page->m_name.GetText(), CString(u"서연"));
    EXPECT_EQ(m_page->m_name.GetModel()->GetCompositionLength(), 0);
    Type(u"지");
    EXPECT_EQ(m_page->m_password.GetText(), CString(u"지"));
    EXPECT_EQ(m_page->m_name.GetText(), CString(u"서연"));
}

// Pixels inside the field (its frame left out) that are not its white background.
int CountInkInside(platform::CTestDriver& driver, const CControl& field)
{
    const RECT inside{field.m_rect.left + 2, field.m_rect.top + 2 + kTop, field.m_rect.right - 2,
                      field.m_rect.bottom - 2 + kTop};
    int ink = 0;
    for (COLORREF color : driver.ReadScreen(inside)) {
        ink += color != RGB(255, 255, 255) ? 1 : 0;
    }
    return ink;
}

TEST_F(EditField, TheHintShowsOnlyUnfocusedAndAMultiLineTextOnlyFocused)
{
    m_page->m_note.SetText(u"방명록");
    m_driver.PumpUntilIdle();
    EXPECT_GT(CountInkInside(m_driver, m_page->m_name), 0); // "터치하세요"
    EXPECT_EQ(CountInkInside(m_driver, m_page->m_note), 0);

    Tap(m_page->m_name); // the caret is in its hidden half until the first tick
    EXPECT_EQ(CountInkInside(m_driver, m_page->m_name), 0);
    Tap(m_page->m_note);
    EXPECT_GT(CountInkInside(m_driver, m_page->m_note), 0);
}

TEST_F(EditField, APressCancelledByAMoveShowsThePanelWithoutTakingTheFocus)
{
    // Moved further than a press allows, then lifted on the field.
    m_driver.PenDown(30, 110 + kTop);
    m_driver.PenMove(100, 110 + kTop);
    m_driver.PenUp(100, 110 + kTop);
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(m_driver.GetShellState().inputPanelShown);
    EXPECT_EQ(m_page->m_name.GetNativeEdit().GetWindow(), nullptr);
}

TEST_F(EditField, KoreanCompositionIsShownInTheCaretUntilCommittedAndCanBeErased)
{
    Tap(m_page->m_name);
    const std::u16string steps[][2] = {{u"ㅎ", u"ㅎ"},   {u"호", u"호"},   {u"홈", u"홈"},
                                       {u"ㄸ", u"홈ㄸ"}, {u"뜨", u"홈뜨"}, {u"뜰", u"홈뜰"}};
    for (const auto& step : steps) {
        if (step[0] == u"ㄸ") {
            Type(u"홈");
        }
        m_page->m_nameChanges = 0;
        Compose(step[0]);
        EXPECT_EQ(m_page->m_name.GetText(), CString(step[1]));
        EXPECT_EQ(m_page->m_name.GetModel()->GetCompositionLength(), 1) << CString(step[1]).GetLength();
        EXPECT_GT(m_page->m_nameChanges, 0);
    }
    EXPECT_TRUE(m_page->m_commands.empty()) << "a change goes to the field's function alone";
    // The caret does not blink while a syllable is composed: it is drawn at every tick.
    const bool phase = m_page->m_name.IsBlinkPhaseOn();
    m_driver.AdvanceClock(CEditField::kBlinkInterval);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_page->m_name.IsBlinkPhaseOn(), phase);
    Screenshot("edit-field-composing");

    Type(u"뜰");
    EXPECT_EQ(m_page->m_name.GetText(), CString(u"홈뜰"));
    EXPECT_EQ(m_page->m_name.GetModel()->GetCompositionLength(), 0);
    Press(VK_BACK);
    Press(VK_BACK);
    EXPECT_EQ(m_page->m_name.GetText(), CString());
    Tap(m_page->m_other);
    Screenshot("edit-field-hint");
}

TEST_F(EditField, APasswordIsMaskedWhileTheRealTextIsKept)
{
    Tap(m_page->m_password);
    Type(u"pw12");
    auto* model = dynamic_cast<CSingleLineTextModel*>(m_page->m_password.GetModel());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetVisibleText(), CString(u"●●●2"));
    EXPECT_EQ(m_page->m_password.GetText(), CString(u"pw12"));
    Screenshot("edit-field-password");
}

// The member taps a button after typing a password and a box comes over the form: the password's
// last character is hidden with the others.
TEST_F(EditField, APasswordLeftForAButtonShowsNoCharacterBehindTheBoxThatFollows)
{
    Tap(m_page->m_password);
    Type(u"pw12");
    Tap(m_page->m_other);
    auto* box = new CMessageBox;
    box->SetText(u"ID를 입력하세요.");
    Manager().OpenOverlay(box, nullptr);
    m_driver.PumpUntilIdle();
    ASSERT_EQ(Manager().GetTopScreen(), box);
    auto* model = dynamic_cast<CSingleLineTextModel*>(m_page->m_password.GetModel());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetVisibleText(), CString(u"●●●●"));
    EXPECT_EQ(m_page->m_password.GetText(), CString(u"pw12"));
    Screenshot("edit-field-password-behind-a-box");
    Manager().CloseOverlay();
    m_driver.PumpUntilIdle();
}

// Tab in a one-line field moves the focus to the next field shown on the screen (after the last,
// the first): the field left hides a password's last character, and the next keys go to the
// field reached. A multi-line field takes Tab as a character.
struct CTabCase
{
    const char* name;
    int from;
    bool noteShown;
    int to;
    std::u16string noteAfter;
};

TEST_F(EditField, TabMovesTheKeysToTheNextFieldShown)
{
    const std::vector<CTabCase> cases{
        {"name to password", kNameId, true, kPasswordId, u""},
        {"password to the note", kPasswordId, true, kNoteId, u"x"},
        {"password to the first, past the hidden note", kPasswordId, false, kNameId, u""},
        {"the note keeps it", kNoteId, true, kNoteId, u"ab\tx"},
    };
    for (const CTabCase& tabCase : cases) {
        SCOPED_TRACE(tabCase.name);
        std::vector<CEditField*> fields{&m_page->m_name, &m_page->m_password, &m_page->m_note};
        Tap(m_page->m_other);
        for (CEditField* field : fields) {
            field->SetText(u"");
        }
        m_page->m_note.m_visible = tabCase.noteShown ? 1 : 0;
        CEditField* from = dynamic_cast<CEditField*>(m_page->FindChild(tabCase.from));
        CEditField* to = dynamic_cast<CEditField*>(m_page->FindChild(tabCase.to));
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        Tap(*from);
        Type(u"ab");
        Press(VK_TAB);
        EXPECT_EQ(GetFocusControl(), to);
        ASSERT_NE(to->GetNativeEdit().GetWindow(), nullptr);
        EXPECT_EQ(::GetFocus(), to->GetNativeEdit().GetWindow());
        Type(u"x");
        if (from != to) {
            EXPECT_EQ(from->GetText(), CString(u"ab"));
            EXPECT_EQ(to->GetText(), CString(u"x"));
            EXPECT_EQ(from->GetNativeEdit().GetWindow(), nullptr);
        }
        EXPECT_EQ(m_page->m_note.GetText(), CString(tabCase.noteAfter.c_str()));
        if (from == &m_page->m_password) {
            auto* password = dynamic_cast<CSingleLineTextModel*>(from->GetModel());
            ASSERT_NE(password, nullptr);
            EXPECT_EQ(password->GetVisibleText(), CString(u"●●"));
        }
    }
}

// A box over the page takes the keys as it takes the pen: what is typed while it is shown goes
// to the box (Esc answers it), not into the field under it; a syllable being composed stays as
// typed. Once the box is closed the keys go to the field again.
TEST_F(EditField, ABoxOverTheFieldTakesTheKeysUntilItCloses)
{
    CEditField& name = m_page->m_name;
    Tap(name);
    Type(u"서");
    Compose(u"연");
    auto* box = new CMessageBox;
    box->SetText(u"내용을 입력하세요");
    box->SetButtons(MSGBOX_BUTTONS_OK);
    int answer = 0;
    box->SetCallback([](int result, void* user) { *static_cast<int*>(user) = result; }, &answer);
    Manager().OpenOverlay(box, nullptr);
    m_driver.PumpUntilIdle();
    ASSERT_EQ(Manager().GetTopScreen(), box);
    EXPECT_EQ(name.GetText(), CString(u"서연"));
    EXPECT_EQ(name.GetModel()->GetCompositionLength(), 0);

    Type(u"지");
    Compose(u"우");
    Press(VK_BACK);
    EXPECT_EQ(name.GetText(), CString(u"서연"));
    Press(VK_ESCAPE);
    EXPECT_EQ(answer, -1);
    ASSERT_EQ(Manager().GetTopScreen(), m_page);

    Type(u"님");
    EXPECT_EQ(name.GetText(), CString(u"서연님"));
    EXPECT_EQ(::GetFocus(), name.GetNativeEdit().GetWindow());
}

TEST_F(EditField, AMultiLineFieldWrapsAndBreaksLines)
{
    Tap(m_page->m_note);
    Type(u"방명록");
    Press(VK_RETURN);
    Type(u"guestbook");
    EXPECT_EQ(m_page->m_note.GetText(), CString(u"방명록\r\nguestbook"));
    EXPECT_TRUE(m_page->m_note.GetModel()->IsMultiLine());
    Screenshot("edit-field-multiline");
}

struct CByteLimitCase
{
    const char* name;
    int limit;
    std::u16string before;
    std::u16string typed;
    std::u16string after;
};

TEST_F(EditField, TheByteLimitIsNeverPassedNorCutInsideACharacter)
{
    const CByteLimitCase cases[] = {
        {"ninth ASCII byte takes one more", 10, u"aaaaaaaaa", u"b", u"aaaaaaaaab"},
        {"a full ASCII text takes no more", 10, u"aaaaaaaaaa", u"b", u"aaaaaaaaaa"},
        {"five syllables fill ten bytes", 10, u"가나다라마", u"바", u"가나다라마"},
        {"a syllable never takes the last byte", 5, u"aaaa", u"가", u"aaaa"},
        {"a syllable fits the last two bytes", 3, u"a", u"가", u"a가"},
    };
    for (const CByteLimitCase& row : cases) {
        m_page->m_name.SetText(u"");
        m_page->m_name.SetMaxBytes(row.limit);
        Tap(m_page->m_name);
        Type(row.before);
        Type(row.typed);
        EXPECT_EQ(m_page->m_name.GetText(), CString(row.after)) << row.name;
        EXPECT_EQ(m_page->m_name.GetModel()->GetCaretIndex(), static_cast<int>(row.after.size())) << row.name;
        Tap(m_page->m_other);
    }
}

TEST_F(EditField, ATextPutIntoTheWindowIsCutToTheByteLimitWithTheCaretAtItsEnd)
{
    struct CPutCase
    {
        std::u16string put;
        std::u16string kept;
    };
    const CPutCase cases[] = {{u"홈뜰이음", u"홈뜰"}, {u"홈뜰", u"홈뜰"}, {u"홈a뜰", u"홈a"}, {u"ab", u"ab"}};
    m_page->m_name.SetMaxBytes(4);
    Tap(m_page->m_name);
    for (const CPutCase& row : cases) {
        m_page->m_name.SetNativeText(row.put.c_str());
        EXPECT_EQ(m_page->m_name.GetText(), CString(row.kept)) << testing::PrintToString(CString(row.put));
        EXPECT_EQ(m_page->m_name.GetNativeEdit().ReadText(), CString(row.kept))
            << testing::PrintToString(CString(row.put));
        EXPECT_EQ(m_page->m_name.GetModel()->GetCaretIndex(), static_cast<int>(row.kept.size()))
            << testing::PrintToString(CString(row.put));
    }
}

TEST_F(EditField, AComposedSyllableIsRefusedAtTheByteLimit)
{
    m_page->m_name.SetMaxBytes(4);
    Tap(m_page->m_name);
    Type(u"홈");
    Compose(u"ㄸ");
    Compose(u"뜨");
    Type(u"뜨");
    Compose(u"ㄹ");
    EXPECT_EQ(m_page->m_name.GetText(), CString(u"홈뜨"));
    EXPECT_EQ(m_page->m_name.GetModel()->GetCompositionLength(), 0);
}

TEST_F(EditField, ALongTextIsMirroredWholeAndTheCharacterLimitHolds)
{
    // Longer than the 1023 characters a fixed buffer would hold.
    Tap(m_page->m_name);
    Type(std::u16string(1030, u'a'));
    EXPECT_EQ(m_page->m_name.GetText().GetLength(), 1030);
    Tap(m_page->m_other);
    m_page->m_name.SetText(u"");

    m_page->m_name.SetMaxChars(5);
    Tap(m_page->m_name);
    Type(u"123456");
    EXPECT_EQ(m_page->m_name.GetText(), CString(u"12345"));
}

TEST_F(EditField, ReactivatedTheWindowIsMadeAnewWithTheTextAndTheStartIconShown)
{
    Tap(m_page->m_name);
    Type(u"홈뜰");
    HWND before = m_page->m_name.GetNativeEdit().GetWindow();
    m_page->m_name.Reactivate(true);
    HWND after = m_page->m_name.GetNativeEdit().GetWindow();
    EXPECT_NE(after, nullptr);
    EXPECT_FALSE(::IsWindow(before));
    EXPECT_EQ(m_page->m_name.GetNativeEdit().ReadText(), CString(u"홈뜰"));
    EXPECT_EQ(m_driver.GetShellState().fullScreenFlags,
              static_cast<DWORD>(SHFS_SHOWTASKBAR | SHFS_SHOWSTARTICON));
    EXPECT_NE(m_page->m_name.GetBlinkTimer(), 0u);
    m_page->m_name.Reactivate(false);
    EXPECT_EQ(m_page->m_name.GetBlinkTimer(), 0u);
}

TEST_F(EditField, TheHiddenWindowIgnoresCutAndCommands)
{
    Tap(m_page->m_name);
    Type(u"홈뜰");
    HWND native = m_page->m_name.GetNativeEdit().GetWindow();
    ::SendMessageW(native, EM_SETSEL, 0, -1);
    ::SendMessageW(native, WM_CUT, 0, 0);
    ::SendMessageW(native, WM_COMMAND, 0, 0);
    EXPECT_EQ(m_page->m_name.GetNativeEdit().ReadText(), CString(u"홈뜰"));
    // A text equal to the hint is still a text: it goes back into the window on the next focus.
    Tap(m_page->m_other);
    m_page->m_name.SetText(u"터치하세요");
    Tap(m_page->m_name);
    EXPECT_EQ(m_page->m_name.GetNativeEdit().ReadText(), CString(u"터치하세요"));
}

} // namespace
