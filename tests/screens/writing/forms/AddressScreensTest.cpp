// The frequent-address screens reached from the text input screen's address option: the stored
// mail domains listed, one picked into the field, domains added, deleted one by one and all at
// once, and kept in the contact-type database across a restart of the stores.
#include "screens/writing/forms/AddressDeleteScreen.h"
#include "screens/writing/forms/AddressPickerScreen.h"
#include "screens/writing/forms/TextInputScreen.h"
#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/ImageResourceStore.h"
#include "ui/MessageBox.h"
#include "ui/TabBar.h"
#include "ui/harness/DeviceTest.h"

#include "support/PhoneDatabase.h"
#include "support/Printers.h"
#include "support/ProgramResourceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr POINT kLeftButton{50, 35};
constexpr POINT kRightButton{425, 35};
constexpr POINT kAddressButton{240, 260};
constexpr POINT kDialogOk{240, 420 + 36};
constexpr int kRowTop = 72;

const std::vector<std::string> kDefaultDomains = {"naver.com", "hanmail.net", "nate.com",
                                                  "gmail.com", "yahoo.co.kr", "paran.com"};

class CReceiverPage : public CScreen
{
public:
    void OnArgs(CNavArg* argument) override
    {
        if (const auto* result = dynamic_cast<CInputResult*>(argument)) {
            m_result = std::make_pair(result->m_code, result->m_text);
        }
        GetScreenManager()->CompleteTransition();
    }

    std::optional<std::pair<int, CString>> m_result;
};

class AddressScreens : public CDeviceTest
{
protected:
    void SetUp() override
    {
        // The contact-type database of a device of the test's own. The database library opens
        // phone paths below that device from then on, so the resource file is opened there too.
        m_folder.emplace();
        ASSERT_TRUE(OpenProgramResourceFile(*m_folder, ORIVO_RESOURCE_FILE));
        m_receiver = new CReceiverPage;
        Manager().OpenScreen(m_receiver, nullptr);
        m_driver.PumpUntilIdle();
    }
    void TearDown() override
    {
        m_window.Manager().GoBack(10, nullptr);
        CContactManager::GetInstance()->CloseStores();
        m_folder.reset();
        CImageResourceStore::DeleteInstance();
    }

    void Tap(POINT point) { TapAt(point.x, point.y); }
    void TapRow(int index, int x = 240) { TapAt(x, kRowTop + index * CAddressRow::kHeight + 35); }
    void TapTab(int index)
    {
        auto* list = dynamic_cast<CAddressListScreen*>(Manager().GetTopScreen());
        ASSERT_NE(list, nullptr);
        const RECT bar = list->GetTabBar()->m_rect;
        const RECT tab = list->GetTabBar()->GetTab(index)->m_rect;
        TapAt(bar.left + (tab.left + tab.right) / 2, bar.top + (tab.top + tab.bottom) / 2);
    }
    CTextInputScreen* OpenTextInput()
    {
        auto* screen = new CTextInputScreen(m_receiver, u"내용 입력", 0, 2, nullptr, -1, 0, 1);
        screen->SetAddressOption(1);
        Manager().OpenScreen(screen, nullptr);
        m_driver.PumpUntilIdle();
        return screen;
    }
    CAddressPickerScreen* Picker() { return dynamic_cast<CAddressPickerScreen*>(Manager().GetTopScreen()); }
    std::vector<std::string> Shown()
    {
        auto* list = dynamic_cast<CAddressListScreen*>(Manager().GetTopScreen());
        std::vector<std::string> domains;
        for (int i = 0; list != nullptr && i < list->GetRowCount(); ++i) {
            domains.push_back(ToUtf8(list->GetRow(i)->GetDomain().Str()));
        }
        return domains;
    }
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
    CString DialogText()
    {
        auto* box = dynamic_cast<CMessageBox*>(Manager().GetTopScreen());
        return box != nullptr ? box->GetText() : CString(u"(no dialog)");
    }
    void AddDomain(const std::u16string& domain)
    {
        TapTab(0);
        ASSERT_NE(dynamic_cast<CTextInputScreen*>(Manager().GetTopScreen()), nullptr);
        Type(domain);
        Tap(kRightButton);
    }

    std::optional<CTemporaryProgramFolder> m_folder;
    CReceiverPage* m_receiver = nullptr; // owned by the manager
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
    ASSERT_EQ(Manager().GetTopScreen(), input);
    EXPECT_EQ(input->GetInputField().GetText(), CString(u"member@gmail.com"));
    Tap(kRightButton);
    ASSERT_TRUE(m_receiver->m_result.has_value());
    EXPECT_EQ(m_receiver->m_result->second, CString(u"member@gmail.com"));
}

TEST_F(AddressScreens, LeavingThePickerKeepsTheTextAndAnEmptyTextGetsTheBareDomain)
{
    CTextInputScreen* input = OpenTextInput();
    Type(u"kim");
    Tap(kAddressButton);
    Tap(kLeftButton);
    ASSERT_EQ(Manager().GetTopScreen(), input);
    EXPECT_EQ(input->GetInputField().GetText(), CString(u"kim"));

    Tap(kLeftButton);
    CTextInputScreen* empty = OpenTextInput();
    Tap(kAddressButton);
    TapRow(0);
    ASSERT_EQ(Manager().GetTopScreen(), empty);
    EXPECT_EQ(empty->GetInputField().GetText(), CString(u"@naver.com"));
}

TEST_F(AddressScreens, AddedDomainIsListedAndARepeatIsRefused)
{
    OpenTextInput();
    Tap(kAddressButton);
    AddDomain(u"orivo.test");
    ASSERT_NE(Picker(), nullptr);
    std::vector<std::string> expected = kDefaultDomains;
    expected.push_back("orivo.test");
    EXPECT_EQ(Shown(), expected);

    AddDomain(u"orivo.test");
    ASSERT_TRUE(Manager().HasOverlay());
    EXPECT_EQ(DialogText(), CString(u"저장 살패"));
    Screenshot("address-add-refused");
    m_driver.AdvanceClock(3000);
    m_driver.PumpUntilIdle();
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
    EXPECT_EQ(DialogText(), CString(u"선택된 목록이 없습니다."));
    Tap(kDialogOk);
    ASSERT_EQ(Manager().GetTopScreen(), remover);

    TapRow(1, 443);
    TapRow(4, 443);
    EXPECT_TRUE(remover->GetRow(1)->GetCheckBox().IsChecked());
    EXPECT_FALSE(remover->GetRow(2)->GetCheckBox().IsChecked());
    Screenshot("address-delete-ticked");
    Tap(kRightButton);
    EXPECT_EQ(DialogText(), CString(u"삭제 되었습니다."));
    Tap(kDialogOk);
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
    TapTab(0);
    for (int i = 0; i < remover->GetRowCount(); ++i) {
        EXPECT_TRUE(remover->GetRow(i)->GetCheckBox().IsChecked()) << i;
    }
    TapTab(0);
    EXPECT_FALSE(remover->GetRow(0)->GetCheckBox().IsChecked());
    TapTab(0);
    Tap(kRightButton);
    Tap(kDialogOk);
    ASSERT_NE(Picker(), nullptr);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Picker()->GetTabBar()->GetTabCount(), 1);
    Screenshot("address-picker-empty");
}

TEST_F(AddressScreens, DomainsAreKeptAcrossARestart)
{
    OpenTextInput();
    Tap(kAddressButton);
    AddDomain(u"kept.example");
    Tap(kLeftButton);
    CContactManager::GetInstance()->CloseStores();

    CContactManager::GetInstance()->OpenStores();
    std::vector<std::string> expected = kDefaultDomains;
    expected.push_back("kept.example");
    EXPECT_EQ(Stored(), expected);
}

} // namespace
