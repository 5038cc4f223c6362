// The fixture of the screens' tests: the program's shell in this process on the headless display
// and the manual clock (a device root of its own, the image resource file the build drew, a main
// window whose procedure is the program's), and tools/devservice on a free loopback port with the
// program's hosts routed to it.
//
// What a test does, each step followed by the messages it causes: find a control by id or text
// on the top page, tap it, type into the focused field, wait until the requests under way have
// ended and their answers were handed to the screens; and what it checks: the control tree
// (class, id, rectangle, text, image), the calls the service received, the top page, pixels, and
// screenshots saved under the build folder's "screenshots".
#pragma once

#include "ui/MessageBox.h"
#include "ui/harness/UiTestWindow.h"

#include "ServiceServer.h"

#include "platform/TestDriver.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class CControl;
class CPage;

// One control as a tree dump shows it.
struct SControlRow
{
    std::string className;
    int id = 0;
    RECT rect{}; // in the parent
    std::string text;
    int imageId = 0; // of the control's picture, 0 for none (or one the store does not know)
};

class CScreenTest : public testing::Test
{
protected:
    static constexpr int kStatusBarHeight = 52;

    CScreenTest();
    ~CScreenTest() override;
    void SetUp() override;
    void TearDown() override;

    CScreenManager& Manager() { return m_window.Manager(); }
    CPage* TopPage() { return Manager().GetTopScreen(); }
    // The class of the page on top, for failure messages.
    std::string TopPageName()
    {
        CPage* top = TopPage();
        return top != nullptr ? typeid(*top).name() : "no page";
    }
    // The message box on top, null when none; its text, empty when none.
    CMessageBox* Box() { return dynamic_cast<CMessageBox*>(TopPage()); }
    std::u16string BoxText()
    {
        CMessageBox* box = Box();
        return box != nullptr ? box->GetText().Str() : std::u16string();
    }

    // Runs the action while the program's request manager is held busy with another call, so that
    // the call it makes is refused, and checks the refusal: the generic notice over the same
    // screen, no transition left pending, no call counted by countCalls; then closes the notice
    // (screenshot first) and lets the manager go.
    void ExpectRefusedWhileBusy(const std::function<void()>& action,
                                const std::function<std::size_t()>& countCalls,
                                const std::string& screenshot);

    // A fault of the service's fault plan, as a form ("kind=late&path=login.svc/").
    void AddFault(const std::string& form);
    // The service stops answering: connections are refused from now on.
    void StopService();
    // method + " " + path of every call answered so far.
    std::vector<std::string> ReceivedCalls() const;
    std::vector<devservice::CServiceServer::ReceivedCall> ReceivedCallRecords() const;
    // A request of the service's admin path ("POST", "version", "appid=W61MO10&version=1.2"); its
    // text, or empty when it did not answer 200.
    std::string AskAdmin(const std::string& method, const std::string& path, const std::string& form = {});

    // Controls of the top page (or of the given container), nearest first.
    CControl* FindControl(const std::function<bool(CControl*)>& match, CControl* within = nullptr);
    CControl* FindById(int id, CControl* within = nullptr);
    // A label's text, a button's caption, an edit field's text.
    CControl* FindByText(const std::u16string& text, CControl* within = nullptr);
    static std::u16string GetControlText(CControl* control);
    // The children of the control, each a row.
    std::vector<SControlRow> DumpChildren(CControl* container);

    void TapAt(int x, int y);
    // A tap at the middle of the control's area on the screen.
    void Tap(CControl* control);
    void Type(const std::u16string& text);
    void Pump() { m_driver.PumpUntilIdle(); }
    void AdvanceClock(DWORD milliseconds);
    // Pumps until the request manager is idle, no hand-over waits and nothing is busy; false
    // after the patience.
    bool WaitForRequests();
    // Moves the clock on until every picture cell with an address inside the control the function
    // gives (asked again each time, as a page may rebuild meanwhile; the top page when it gives
    // null) has its picture or gave up, and nothing is busy: the cells hand their pictures over on
    // timers, and the busy count they raise meanwhile holds the pen back. False after the patience.
    bool WaitForPictures(const std::function<CControl*()>& within = [] { return nullptr; });
    // Pumps until the condition holds; false after the patience.
    bool WaitFor(const std::function<bool()>& condition);
    void Screenshot(const std::string& name);
    COLORREF GetPixel(int x, int y) { return m_driver.GetPixel(x, y + kStatusBarHeight); }

    CTemporaryDeviceRoot m_root;
    platform::CTestDriver m_driver;
    CUiTestWindow m_window; // after the driver, which it needs
    std::string m_dataFolder;
    std::unique_ptr<devservice::CServiceServer> m_server;
};
