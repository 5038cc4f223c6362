// The fixture of the screen kit's own tests, linked without any screen area: the device driven by
// the test and a main window (ui/harness/DeviceTest.h) on a device root of its own, a page on top
// for the kit's pieces to live on, and stand-in screens in the kit's screen registry that note what
// they were made with. The registry is emptied again after each test.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/ScreenResults.h"
#include "screens/common/TypedScreen.h"
#include "shell/SettingsStore.h"
#include "ui/Container.h"
#include "ui/MessageBox.h"
#include "ui/TextButton.h"
#include "ui/harness/DeviceTest.h"
#include "ui/harness/LoggedPage.h"

#include "platform/CString.h"

#include "support/TemporaryDeviceRoot.h"

#include <functional>
#include <string>
#include <vector>

// A screen a stand-in factory made: which factory, with what.
struct SMadeScreen
{
    std::string factory;
    std::u16string text; // the text argument, if the factory has one
    int number = 0;      // the first number argument, if the factory has one
};

// A typed screen over a logged page, as the program's screens are: its opening and every time it
// is shown again without a result taken log "name.args -" and complete the change; a function that
// takes a result completes it itself (Took), as a screen's function does.
struct SReceiverOpening
{};
class CReceivingPage : public CTypedScreen<CLoggedPage, SReceiverOpening>
{
public:
    CReceivingPage(const char* name, std::vector<std::string>& log)
        : CTypedScreen(SReceiverOpening{}, name, log)
    {}
    using CChildResults::m_results;

protected:
    void OnOpening(const SReceiverOpening& /*opening*/) override { CLoggedPage::OnArgs(nullptr); }
    void OnShownAgain() override { CLoggedPage::OnArgs(nullptr); }
};

class CKitTest : public CDeviceTest
{
protected:
    CKitTest()
    {
        m_made.clear();
        m_log.clear();
    }
    ~CKitTest() override
    {
        ClearScreenRegistry();
        CSettingsStore::DeleteInstance();
    }

    // The stand-ins of the screens the kit itself opens: each makes a logged page named after its
    // screen.
    static void RegisterStandIns()
    {
        RegisterScreen<SStartOpening>(
            [](SStartOpening opening) { return Made("start", opening.commandLine, opening.autoLogin); });
        RegisterScreen<SAboutOpening>([](SAboutOpening opening) { return Made("about", opening.appId, 0); });
        RegisterScreen<SHomeOpening>([](SHomeOpening opening) {
            return Made("home", opening.ownerId, static_cast<int>(opening.kind));
        });
    }

    // Opens a logged page named "below" as the only screen, for the kit's pieces to work over.
    CLoggedPage* OpenBelow()
    {
        auto* page = new CLoggedPage("below", m_log);
        Manager().OpenScreen(page, nullptr);
        m_driver.PumpUntilIdle();
        return page;
    }
    CPage* TopPage() { return Manager().GetTopScreen(); }
    CMessageBox* Box() { return dynamic_cast<CMessageBox*>(TopPage()); }
    // The text buttons within the control, in the order of the tree.
    static std::vector<CTextButton*> TextButtons(CControl* control)
    {
        std::vector<CTextButton*> buttons;
        CollectTextButtons(control, buttons);
        return buttons;
    }
    // The text button showing the text on the page on top, null when none does.
    CTextButton* FindButton(const std::u16string& text)
    {
        for (CTextButton* button : TextButtons(TopPage())) {
            if (button->m_caption.Str() == text) {
                return button;
            }
        }
        return nullptr;
    }
    // Presses the message box's button with the caption, as a tap on it does.
    void AnswerBox(const std::u16string& caption)
    {
        CMessageBox* box = Box();
        ASSERT_NE(box, nullptr);
        CTextButton* button = FindButton(caption);
        ASSERT_NE(button, nullptr) << "no button " << std::string(caption.begin(), caption.end());
        box->OnCommand(button, 0, 0, 0);
        m_driver.PumpUntilIdle();
    }

    CTemporaryDeviceRoot m_root;
    // Static: the pages log into them until the window, which the base class holds, deletes them.
    static inline std::vector<SMadeScreen> m_made;
    static inline std::vector<std::string> m_log;

private:
    static CPage* Made(const char* factory, const CString& text, int number)
    {
        m_made.push_back({factory, text.Str(), number});
        return new CLoggedPage(factory, m_log);
    }
    static void CollectTextButtons(CControl* control, std::vector<CTextButton*>& buttons)
    {
        if (auto* button = dynamic_cast<CTextButton*>(control)) {
            buttons.push_back(button);
        }
        if (auto* container = dynamic_cast<CContainer*>(control)) {
            const CControlPointerList& children = container->GetChildren();
            for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
                CollectTextButtons(children.GetNext(at), buttons);
            }
        }
    }
};
