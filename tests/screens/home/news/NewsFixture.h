// The news screens over a logged-in member: the login path of the program stores the member's
// key, id and main home, then a test opens a news screen as the program does (the only screen)
// and waits until its answers have built it.
#pragma once

#include "../login/LoginFixture.h"
#include "platform/Utf8.h"

#include "screens/common/PlaceholderScreen.h"
#include "ui/RowList.h"
#include "ui/ScrollView.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <typeinfo>

// A fault of a news screen's opening and what the member is shown.
struct SNewsFailure
{
    const char* name;
    const char* fault;
    const char16_t* text; // null: the service-blocked screen
};

class CNewsFixture : public CLoginFixture
{
protected:
    // Logs in through the login form; the stored-key check then opens its next screen.
    void LogInAs(const std::u16string& id, const std::u16string& password)
    {
        SetSetting(u"OrivoAutoNetWorkPass", u"True");
        Launch();
        FillForm(id, password);
        Submit();
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(
            WaitFor([] { return !CSettingsStore::GetInstance()->GetValue(u"AuthorityKeyOrivo").IsEmpty(); }));
        ASSERT_TRUE(WaitForRequests());
    }
    void LogInMinji() { LogInAs(u"minji@orivo.test", u"minji1234"); }
    void LogInJunho() { LogInAs(u"junho@orivo.test", u"junho1234"); }

    // Opens the screen as the only screen and waits for its answers.
    template <class TScreen>
    TScreen* OpenNews()
    {
        Manager().OpenScreenClearHistory(new TScreen, nullptr);
        EXPECT_TRUE(WaitForRequests() && WaitForPictures());
        return dynamic_cast<TScreen*>(TopPage());
    }
    template <class TScreen>
    bool WaitForScreen()
    {
        return WaitFor(
                   [this] { return Manager().IsIdle() && dynamic_cast<TScreen*>(TopPage()) != nullptr; }) &&
               WaitForPictures();
    }
    bool WaitForPlaceholder(const char16_t* className) { return CScreenTest::WaitForScreen(className); }
    // Opens the screen over minji's landing while the row's fault stands: the row's text in a box,
    // and once it is confirmed the landing is back on top; no text: the service-blocked screen.
    template <class TScreen>
    void ExpectOpeningFailure(const SNewsFailure& row)
    {
        LogInMinji();
        CPage* before = TopPage();
        AddFault(row.fault);
        Manager().OpenScreenClearHistory(new TScreen, nullptr);
        ASSERT_TRUE(WaitForRequests());
        if (row.text == nullptr) {
            EXPECT_TRUE(WaitForPlaceholder(u"CServiceBlockedScreen"));
            return;
        }
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), row.text);
        ConfirmBox();
        ASSERT_TRUE(WaitForRequests());
        EXPECT_EQ(TopPage(), before);
    }
    // Back to the screen below the top one.
    void GoBack()
    {
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
    // A control of the top page by id, also inside scroll views' contents and row lists.
    CControl* FindOnPage(int id)
    {
        return FindWithin(TopPage(), [id](CControl* control) { return control->m_id == id; });
    }
    CControl* FindTextOnPage(const std::u16string& text)
    {
        return FindWithin(TopPage(), [&text](CControl* control) { return GetControlText(control) == text; });
    }

protected:
    // Scrolls the scroll view that holds the control so that the control is at the view's top
    // (or the view at its last position).
    void ScrollIntoView(CControl* control)
    {
        int top = 0;
        for (CControl* at = control; at != nullptr && at->m_parent != nullptr; at = at->m_parent) {
            top += at->m_rect.top;
            if (auto* view = dynamic_cast<CScrollView*>(at->m_parent)) {
                view->m_offset = std::min(top, std::max(0, view->GetLastPosition()));
                view->Invalidate();
                Pump();
                return;
            }
        }
    }
    // The texts of the container's children, first to last, joined with "|".
    static std::u16string TextsIn(CControl* control)
    {
        std::u16string texts;
        auto* container = dynamic_cast<CContainer*>(control);
        if (container == nullptr) {
            return texts;
        }
        const CControlPointerList& children = container->GetChildren();
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            const std::u16string text = GetControlText(children.GetNext(at));
            if (!text.empty()) {
                texts += texts.empty() ? text : u"|" + text;
            }
        }
        return texts;
    }
    // The device file of a phone path ("\Windows\minjivisit").
    std::string DeviceFile(const char* phonePath) { return m_root.HostPath(phonePath); }
};
