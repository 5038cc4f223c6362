// The frequent-address screens reached from the text and line input screens' address option: the
// stored mail domains listed, one picked into the field (the line input screen hands the picker
// its text only up to the first "@"), domains added, deleted one by one and all at once, and kept
// in the contact-type database across a restart of the stores.
#include "screens/writing/WritingToolTest.h"

#include "screens/writing/forms/AddressDeleteScreen.h"
#include "screens/writing/forms/AddressPickerScreen.h"
#include "screens/writing/forms/InputResult.h"
#include "screens/writing/forms/LineInputScreen.h"
#include "screens/writing/forms/TextInputScreen.h"
#include "shell/ContactManager.h"
#include "ui/MessageBox.h"
#include "ui/TabBar.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Screen coordinates of the title bar's two buttons. The left one leaves or cancels the screen on
// top, the right one confirms it, on the input screens and the delete screen alike.
constexpr POINT kLeftButton{50, 35};
constexpr POINT kRightButton{425, 35};
constexpr POINT kAddressButton{240, 260};
constexpr POINT kDialogOk{240, 420 + 36};
// Top of the first list row; TapRow counts the rows down from here.
constexpr int kRowTop = 72;

// The domains a fresh database lists, in order. The tests compare whole vectors and pick rows by
// index, so the order matters: row 1 is hanmail.net, row 3 gmail.com.
const std::vector<std::string> kDefaultDomains = {"naver.com", "hanmail.net", "nate.com",
                                                  "gmail.com", "yahoo.co.kr", "paran.com"};

// The contact-type database lives in the program folder of the test's own device.
class AddressScreens : public CWritingToolTest
{
protected:
    void SetUp() override
    {
        CWritingToolTest::SetUp();
        // Without this the receiver page would not keep the input result that ResultText reads
        // after a screen returns.
        m_receiver->Keep<CInputResult>();
    }
    void TearDown() override
    {
        // The stores are closed before the base class tears down, while the device whose program
        // folder holds their database is still there.
        CContactManager::GetInstance()->CloseStores();
        CWritingToolTest::TearDown();
    }

    using CScreenTest::Tap;
    // Declaring this overload hides the base class's Tap, so the using line above brings that
    // back; the tests tap both points and controls.
    void Tap(POINT point) { TapAt(point.x, point.y); }
    // Taps 35 pixels below the row's top edge. The default x is the middle of the row; the delete
    // test passes 443 to hit the check box at its right.
    void TapRow(int index, int x = 240) { TapAt(x, kRowTop + index * CAddressRow::kHeight + 35); }
    // Works on the picker and the delete screen, as both are address lists. A failed assertion
    // leaves just this helper, and the calling test goes on.
    void TapTab(int index)
    {
        auto* list = dynamic_cast<CAddressListScreen*>(Manager().GetTopScreen());
        ASSERT_NE(list, nullptr);
        const RECT bar = list->GetTabBar()->m_rect;
        const RECT tab = list->GetTabBar()->GetTab(index)->m_rect;
        // The tab's rectangle is relative to the bar, so the bar's corner is added to the tab's
        // middle to get a point on the screen.
        TapAt(bar.left + (tab.left + tab.right) / 2, bar.top + (tab.top + tab.bottom) / 2);
    }
    CTextInputScreen* OpenTextInput()
    {
        auto* screen = new CTextInputScreen(
            {.handBack = EHandBack::ToOpener, .title = u"내용 입력", .language = EInputLanguage::English});
        screen->SetAddressOption(1);
        Manager().OpenScreen(screen, nullptr);
        Pump();
        return screen;
    }
    CLineInputScreen* OpenLineInput(LPCWSTR initialText)
    {
        auto* screen = new CLineInputScreen(
            {.handBack = EHandBack::ToOpener, .title = u"메일 주소", .initialText = initialText});
        screen->SetAddressOption(1);
        Manager().OpenScreen(screen, nullptr);
        Pump();
        return screen;
    }
    // The text the last return handed back, "(none)" when it handed back no input result.
    CString ResultText() const
    {
        const CInputResult* result = HandedBack<CInputResult>();
        return result != nullptr ? result->m_text : CString(u"(none)");
    }
    CAddressPickerScreen* Picker() { return dynamic_cast<CAddressPickerScreen*>(Manager().GetTopScreen()); }
    // Reads the rows of whichever address list is on top. With another kind of screen there the
    // result is empty too, so a test expecting no rows must first check that the picker is
    // showing.
    std::vector<std::string> Shown()
    {
        auto* list = dynamic_cast<CAddressListScreen*>(Manager().GetTopScreen());
        std::vector<std::string> domains;
        for (int i = 0; list != nullptr && i < list->GetRowCount(); ++i) {
            domains.push_back(ToUtf8(list->GetRow(i)->GetDomain().Str()));
        }
        return domains;
    }
    // Reads the domains from the contact manager instead of the rows, so a list that changed on
    // screen without being stored is noticed.
    std::vector<std::string> Stored()
    {
        CSimpleArray<CString> domains;
        EXPECT_TRUE(CContactManager::GetInstance()->GetEmailDomains(domains));
        std::vector<std::string> out;
        for (int i = 0; i < domains.GetSize(); ++i) {
            out.push_back(ToUtf8(domains[i].Str()));
        }
        return out;
    }
    // Needs the picker on top: its first tab opens a text input for the new domain, and the right
    // button confirms it. On the delete screen the same tab ticks every row instead.
    void AddDomain(const std::u16string& domain)
    {
        TapTab(0);
        ASSERT_NE(dynamic_cast<CTextInputScreen*>(Manager().GetTopScreen()), nullptr);
        Type(domain);
        Tap(kRightButton);
    }
};

TEST_F(AddressScreens, PickedDomainIsAppendedToTheTypedTextAndConfirmed)
{
    CTextInputScreen* input = OpenTextInput();
    Type(u"member");
    Screenshot("address-option");
    Tap(kAddressButton);
    ASSERT_NE(Picker(), nullptr);
    EXPECT_EQ(Shown(), kDefaultDomains);
    EXPECT_EQ(Picker()->GetTabBar()->GetTabCount(), 2);
    Screenshot("address-picker");

    TapRow(3);
    // Comparing with the pointer from before shows that the picker returned to the same input
    // screen, with its typed text, and not to a new one.
    ASSERT_EQ(Manager().GetTopScreen(), input);
    EXPECT_EQ(input->GetInputField().GetText(), CString(u"member@gmail.com"));
    Tap(kRightButton);
    EXPECT_EQ(ResultText(), CString(u"member@gmail.com"));
}

TEST_F(AddressScreens, LeavingThePickerKeepsTheTextAndAnEmptyTextGetsTheBareDomain)
{
    CTextInputScreen* input = OpenTextInput();
    Type(u"kim");
    Tap(kAddressButton);
    Tap(kLeftButton);
    ASSERT_EQ(Manager().GetTopScreen(), input);
    EXPECT_EQ(input->GetInputField().GetText(), CString(u"kim"));

    // Cancels the first input screen, so the second one starts over the receiver with no text.
    Tap(kLeftButton);
    CTextInputScreen* empty = OpenTextInput();
    Tap(kAddressButton);
    TapRow(0);
    ASSERT_EQ(Manager().GetTopScreen(), empty);
    // The "@" is put in even when nothing stands before it.
    EXPECT_EQ(empty->GetInputField().GetText(), CString(u"@naver.com"));
}

TEST_F(AddressScreens, LineInputOffersTheAddressButtonAndTakesThePickedAddress)
{
    CLineInputScreen* input = OpenLineInput(u"kim");
    CControl* button = FindById(CInputFormScreen::kAddressButtonId, input);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_parent, input);
    EXPECT_EQ(GetControlText(button), u"상용주소");
    // The button reaches into the field and lies above it, after it in the children.
    const std::vector<SControlRow> children = DumpChildren(input);
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(FormatRow(children[1], 0), "CEditField 2 (23,101,449,401) \"kim\" #0");
    EXPECT_EQ(FormatRow(children[2], 0), "CTextButton 4 (124,230,358,290) \"상용주소\" #220");
    Screenshot("line-input-address-option");

    Tap(button);
    ASSERT_NE(Picker(), nullptr);
    Screenshot("line-input-address-picker");
    TapRow(1);
    ASSERT_EQ(Manager().GetTopScreen(), input);
    EXPECT_EQ(input->GetLineField().GetText(), CString(u"kim@hanmail.net"));
    // Set up again, the screen shows the button once more.
    EXPECT_NE(FindById(CInputFormScreen::kAddressButtonId, input), nullptr);
    Screenshot("line-input-address-picked");
    Tap(kRightButton);
    EXPECT_EQ(ResultText(), CString(u"kim@hanmail.net"));

    // Leaving the picker with its back button changes nothing.
    input = OpenLineInput(u"lee@old.net");
    Tap(FindById(CInputFormScreen::kAddressButtonId, input));
    ASSERT_NE(Picker(), nullptr);
    Tap(kLeftButton);
    ASSERT_EQ(Manager().GetTopScreen(), input);
    EXPECT_EQ(input->GetLineField().GetText(), CString(u"lee@old.net"));
}

// What each input screen hands the picker: the line input screen its text up to the first "@"
// (the whole text without one), the text input screen its whole text; the picked domain follows.
TEST_F(AddressScreens, ThePickerGetsTheLineInputsTextUpToTheFirstAtAndTheTextInputsWholeText)
{
    const struct
    {
        const char* name;
        bool lineInput;
        const char16_t* typed;
        const char16_t* picked; // the first domain, naver.com, picked
    } cases[] = {
        {"line, an address", true, u"kim@old.com", u"kim@naver.com"},
        {"line, two signs", true, u"a@b@c", u"a@naver.com"},
        {"line, no sign", true, u"member", u"member@naver.com"},
        {"line, a sign first", true, u"@old.com", u"@naver.com"},
        {"line, empty", true, u"", u"@naver.com"},
        {"text, an address", false, u"kim@old.com", u"kim@old.com@naver.com"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        CInputFormScreen* input = nullptr;
        if (row.lineInput) {
            input = OpenLineInput(nullptr);
        } else {
            input = OpenTextInput();
        }
        Type(row.typed);
        // Found by id under the current input, so the same step serves both kinds of screen.
        Tap(FindById(CInputFormScreen::kAddressButtonId, input));
        ASSERT_NE(Picker(), nullptr);
        TapRow(0);
        ASSERT_EQ(Manager().GetTopScreen(), input);
        Tap(kRightButton);
        // Each case must end back on the receiver, or the next one would open over a leftover
        // screen and the result read below could be an earlier one.
        ASSERT_EQ(Manager().GetTopScreen(), m_receiver);
        EXPECT_EQ(ResultText(), CString(row.picked));
    }
}

TEST_F(AddressScreens, AddedDomainIsListedAndARepeatIsRefused)
{
    OpenTextInput();
    Tap(kAddressButton);
    AddDomain(u"orivo.test");
    ASSERT_NE(Picker(), nullptr);
    std::vector<std::string> expected = kDefaultDomains;
    // A new domain goes to the end of the list.
    expected.push_back("orivo.test");
    EXPECT_EQ(Shown(), expected);

    AddDomain(u"orivo.test");
    ASSERT_TRUE(Manager().HasOverlay());
    EXPECT_EQ(BoxText(), u"저장 살패");
    Screenshot("address-add-refused");
    // The refusal box closes by itself once the clock has moved on three seconds; no button is
    // tapped.
    m_driver.AdvanceClock(3000);
    Pump();
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(Shown(), expected);

    // Cancelling the add screen adds nothing.
    TapTab(0);
    Type(u"never.test");
    Tap(kLeftButton);
    EXPECT_EQ(Shown(), expected);
}

TEST_F(AddressScreens, TickedDomainsAreDeletedAndTheRestKept)
{
    OpenTextInput();
    Tap(kAddressButton);
    TapTab(1);
    auto* remover = dynamic_cast<CAddressDeleteScreen*>(Manager().GetTopScreen());
    ASSERT_NE(remover, nullptr);
    EXPECT_EQ(Shown(), kDefaultDomains);

    Tap(kRightButton); // nothing ticked
    EXPECT_EQ(BoxText(), u"선택된 목록이 없습니다.");
    Tap(kDialogOk);
    ASSERT_EQ(Manager().GetTopScreen(), remover);

    // Ticks hanmail.net and yahoo.co.kr through their check boxes; row 2 between them must stay
    // unticked.
    TapRow(1, 443);
    TapRow(4, 443);
    EXPECT_TRUE(remover->GetRow(1)->GetCheckBox().IsChecked());
    EXPECT_FALSE(remover->GetRow(2)->GetCheckBox().IsChecked());
    Screenshot("address-delete-ticked");
    Tap(kRightButton);
    EXPECT_EQ(BoxText(), u"삭제 되었습니다.");
    Tap(kDialogOk);
    // Closing the message also leaves the delete screen and brings the picker back.
    ASSERT_NE(Picker(), nullptr);
    const std::vector<std::string> left = {"naver.com", "nate.com", "gmail.com", "paran.com"};
    EXPECT_EQ(Shown(), left);
    EXPECT_EQ(Stored(), left);
}

TEST_F(AddressScreens, SelectAllClearsEveryDomainAndThePickerOffersOnlyAdding)
{
    OpenTextInput();
    Tap(kAddressButton);
    TapTab(1);
    auto* remover = dynamic_cast<CAddressDeleteScreen*>(Manager().GetTopScreen());
    ASSERT_NE(remover, nullptr);
    // On the delete screen the first tab ticks every row, and a second tap clears them again.
    TapTab(0);
    for (int i = 0; i < remover->GetRowCount(); ++i) {
        EXPECT_TRUE(remover->GetRow(i)->GetCheckBox().IsChecked()) << i;
    }
    TapTab(0);
    EXPECT_FALSE(remover->GetRow(0)->GetCheckBox().IsChecked());
    // A third tap ticks the rows once more, since the right button deletes nothing while none is
    // ticked.
    TapTab(0);
    Tap(kRightButton);
    Tap(kDialogOk);
    // Has to come before the check for no rows, because Shown is also empty when no address list
    // is on top.
    ASSERT_NE(Picker(), nullptr);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Stored().empty());
    // With nothing left to delete, the delete tab is gone and the add tab remains.
    EXPECT_EQ(Picker()->GetTabBar()->GetTabCount(), 1);
    Screenshot("address-picker-empty");
}

TEST_F(AddressScreens, DomainsAreKeptAcrossARestart)
{
    OpenTextInput();
    Tap(kAddressButton);
    AddDomain(u"kept.example");
    Tap(kLeftButton);
    // Closing and reopening the stores stands in for a restart, so the domains read afterwards
    // come from the database.
    CContactManager::GetInstance()->CloseStores();

    CContactManager::GetInstance()->OpenStores();
    std::vector<std::string> expected = kDefaultDomains;
    expected.push_back("kept.example");
    // The exact match also shows that reopening does not add the default domains a second time.
    EXPECT_EQ(Stored(), expected);
}

} // namespace
