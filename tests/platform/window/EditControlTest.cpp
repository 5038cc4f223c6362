/*
 * Runs EDIT controls through short scripts of messages and checks the text and selection they end
 * with. A row of kEditCases gives the style, the starting text, the steps and the expected result,
 * and small helpers build the steps. One test body serves all rows: it creates a control, sends
 * the steps in order and reads the outcome back through the window functions. Each row gets its
 * own control, so rows do not affect one another and new behaviour can be covered by adding a row.
 */
#include "platform/Messages.h"
#include "platform/Window.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EditStep
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct EditCase
{
    const char* name;
    DWORD style;
    std::u16string initial;
    std::vector<EditStep> steps;
    std::u16string text;
    // Equal start and end mean a bare caret with nothing selected.
    DWORD start;
    DWORD end;
};

EditStep Char(char16_t character)
{
    return EditStep{WM_CHAR, static_cast<WPARAM>(character), 0};
}

// Negative values pass through the casts, so -1 keeps its special meaning in either place.
EditStep Select(int start, int end)
{
    return EditStep{EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end)};
}

EditStep Limit(int count)
{
    return EditStep{EM_LIMITTEXT, static_cast<WPARAM>(count), 0};
}

EditStep Key(WPARAM key)
{
    return EditStep{WM_KEYDOWN, key, 0};
}

class EditControl : public testing::TestWithParam<EditCase>
{};

// The buffer has one unit more than the length, for the terminator, and is then cut to the count
// copied: 3 characters need 4 units and end as 3.
std::u16string TextOf(HWND edit)
{
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return text;
}

TEST_P(EditControl, KeepsTextAndSelection)
{
    const EditCase& edit = GetParam();
    const HWND handle = CreateWindowExW(0, u"EDIT", edit.initial.c_str(), edit.style, 0, 0, 100, 20, nullptr,
                                        nullptr, nullptr, nullptr);
    ASSERT_NE(handle, nullptr);
    for (const EditStep& step : edit.steps) {
        SendMessageW(handle, step.message, step.wParam, step.lParam);
    }
    EXPECT_EQ(CString(TextOf(handle)), CString(edit.text));
    // Beyond every position in the cases, so a value the control failed to write shows up.
    DWORD start = 99;
    DWORD end = 99;
    // EM_GETSEL reports twice, through the pointers and packed in its result: a selection from 1
    // to 3 gives 0x00030001.
    const LRESULT packed =
        SendMessageW(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, edit.start);
    EXPECT_EQ(end, edit.end);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(packed)), edit.start);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(packed)), edit.end);
    DestroyWindow(handle);
}

// Select(7, 1) on "abc" is cut to 3 and 1, then ordered to 1..3. With a limit of 2, typing over
// one selected character of "ab" still fits: 2 - 1 + 1 = 2. A line break counts as two characters,
// so "a", return, "b" puts the caret at 4, yet one backspace removes both. In KeysMoveTheCaret,
// End and Left lead to 2, X gives "abXc", and Home with Delete leaves "bXc".
const EditCase kEditCases[] = {
    {"TypingAppends", 0, u"", {Char(u'a'), Char(u'b'), Char(u'한')}, u"ab한", 3, 3},
    {"SetTextPutsTheCaretAtTheStart", 0, u"xyz", {}, u"xyz", 0, 0},
    {"CharacterReplacesTheSelection", 0, u"abcd", {Select(1, 3), Char(u'X')}, u"aXd", 2, 2},
    {"BackspaceDeletesTheSelection", 0, u"abcd", {Select(1, 3), Char(8)}, u"ad", 1, 1},
    {"BackspaceDeletesBeforeTheCaret", 0, u"abc", {Select(2, 2), Char(8)}, u"ac", 1, 1},
    {"BackspaceAtTheStartDoesNothing", 0, u"abc", {Char(8)}, u"abc", 0, 0},
    {"SelectionIsClampedAndOrdered", 0, u"abc", {Select(7, 1)}, u"abc", 1, 3},
    {"ZeroToMinusOneSelectsAll", 0, u"abc", {Select(0, -1)}, u"abc", 0, 3},
    {"MinusOneCollapsesTheSelection", 0, u"abc", {Select(0, 2), Select(-1, 0)}, u"abc", 2, 2},
    {"LimitRefusesACharacterPastIt", 0, u"", {Limit(2), Char(u'a'), Char(u'b'), Char(u'c')}, u"ab", 2, 2},
    {"LimitCountsTheReplacedSelection",
     0,
     u"",
     {Limit(2), Char(u'a'), Char(u'b'), Select(0, 1), Char(u'c')},
     u"cb",
     1,
     1},
    {"ReturnIsIgnoredOnOneLine", 0, u"", {Char(u'a'), Char(13), Char(u'b')}, u"ab", 2, 2},
    {"ReturnBreaksAMultiLineEdit", ES_MULTILINE, u"", {Char(u'a'), Char(13), Char(u'b')}, u"a\r\nb", 4, 4},
    {"BackspaceRemovesALineBreakWhole", ES_MULTILINE, u"", {Char(u'a'), Char(13), Char(8)}, u"a", 1, 1},
    {"ControlCharactersAreIgnored", 0, u"", {Char(1), Char(27), Char(u'z')}, u"z", 1, 1},
    {"KeysMoveTheCaret",
     0,
     u"abc",
     {Key(VK_END), Key(VK_LEFT), Char(u'X'), Key(VK_HOME), Key(VK_DELETE)},
     u"bXc",
     0,
     0},
    {"CutDeletesTheSelection", 0, u"abcd", {Select(0, 2), EditStep{WM_CUT, 0, 0}}, u"cd", 0, 0},
    {"ReadOnlyTakesNoCharacters", ES_READONLY, u"ab", {Char(u'x')}, u"ab", 0, 0},
};

// Uses the row's name as the test's name, so names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EditControl, testing::ValuesIn(kEditCases),
                         [](const testing::TestParamInfo<EditCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

} // namespace
