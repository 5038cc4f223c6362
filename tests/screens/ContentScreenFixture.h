// What the tests of the content screens (the guestbook, the comment screens, the diary and album
// screens) read and do the same way: the service's calls the screens made, the writing form typed
// into and sent, the options menu's rows, a page drawn again and saved.
#pragma once

#include "screens/BusyRequestManager.h"
#include "screens/CallRecords.h"
#include "screens/ScreenTest.h"
#include "ui/PopupMenu.h"
#include "ui/TabBar.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

class CContentScreenFixture : public CScreenTest
{
protected:
    static constexpr int kDoneX = 425; // the writing form's done button
    static constexpr int kDoneY = 35;

    // The writing form: the text typed, then its done button.
    void TypeAndSend(const std::u16string& text)
    {
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(text);
        TapAt(kDoneX, kDoneY);
    }
    // The calls of the web service with their queries, without the logins and the pictures.
    std::vector<std::string> ServiceCalls() const { return callrecords::ServiceCalls(ReceivedCallRecords()); }
    // The calls received since the count.
    std::vector<std::string> CallsSince(std::size_t count) const
    {
        return callrecords::CallsSince(ServiceCalls(), count);
    }
    // The options menu from the fourth tab of the bar with the id, or null.
    CPopupMenu* ShowMenuOfTabs(int tabBarId)
    {
        auto* tabs = dynamic_cast<CTabBar*>(FindById(tabBarId));
        if (tabs == nullptr) {
            return nullptr;
        }
        Tap(tabs->GetTab(3));
        return dynamic_cast<CPopupMenu*>(TopPage());
    }
    // The menu's row of the entry at the index, or null when it has none.
    static CControl* MenuRow(CPopupMenu* menu, int index)
    {
        for (int i = 0; i < menu->m_rows.GetRowCount(); ++i) {
            if (menu->m_rows.GetRow(i)->m_id == kFirstPopupRowId + index) {
                return menu->m_rows.GetRow(i);
            }
        }
        return nullptr;
    }
    // Each step: opened, its call refused while the manager is busy (the generic notice, nothing
    // pending, nothing sent), then made again once the manager is free, which goes through.
    void ExpectEachRefusedWhileBusy(std::span<const SRefusedStep> steps, const std::string& screenshotPrefix)
    {
        for (const SRefusedStep& step : steps) {
            SCOPED_TRACE(step.name);
            step.open();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(WaitForRequests());
            const std::size_t calls = ServiceCalls().size();
            ExpectRefusedWhileBusy(
                step.act, [this] { return ServiceCalls().size(); }, screenshotPrefix + step.name);
            ASSERT_FALSE(HasFatalFailure());
            step.act();
            ASSERT_TRUE(WaitFor([&] {
                AdvanceClock(20);
                return Manager().IsIdle() && step.done();
            }));
            ASSERT_TRUE(WaitForRequests());
            EXPECT_GT(ServiceCalls().size(), calls);
            if (Box() != nullptr) {
                Tap(FindByText(u"확인"));
            }
        }
    }
    // The page drawn again and saved.
    void Shoot(const std::string& name)
    {
        TopPage()->Invalidate();
        Pump();
        Screenshot(name);
    }
};
