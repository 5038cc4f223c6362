// The home pages while the request manager stays busy with another call: each call the pages
// make is refused with the generic notice, no transition is left pending, nothing reaches the
// service, and once the manager is free the same step goes through.
#include "HomeFixture.h"

#include "screens/BusyRequestManager.h"

#include "screens/common/KitOpenings.h"
#include "screens/home/ieum/IeumListScreen.h"
#include "screens/home/page/HomeChoiceScreen.h"
#include "ui/TabBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs a table of steps, each with a way to open its starting screen, an action that calls the
// service and a check of where that action leads. The loop performs each action twice from the
// same screen, first through ExpectRefusedWhileBusy and then with the manager free. Nothing is
// reset between steps, so each one opens over what the step before left.
class HomeRefusedSubmit : public CHomeFixture
{
protected:
    CTabBar* HomeTabs() { return dynamic_cast<CTabBar*>(FindById(CHomeScreen::kTabBarId)); }
    CTabBar* ChoiceTabs() { return dynamic_cast<CTabBar*>(FindById(CHomeChoiceScreen::kTabBarId)); }
    CHomeChoiceScreen* Choice() { return dynamic_cast<CHomeChoiceScreen*>(TopPage()); }
    void OpenChoice()
    {
        Manager().OpenScreen(new CHomeChoiceScreen({.personId = u"junho",
                                                    .personName = u"이준호",
                                                    .boardLabel = u"방명록",
                                                    .mainHome = EMainHome::HomePage}),
                             nullptr);
        Pump();
    }
};

TEST_F(HomeRefusedSubmit, ARefusedCallLeavesTheScreenUsableAndTheSameStepWorksLater)
{
    // The owner is checked as well because the own-home-tab step starts on seoyeon's home page,
    // where Home() is already non-null.
    const auto ownHomeShown = [this] {
        return Home() != nullptr && Home()->GetOwnerId() == CString(u"minji");
    };
    const SRefusedStep steps[] = {
        {"opening", [this] { OpenReceiver(); },
         [this] {
             // The action runs twice, so each run builds a new screen. It only pumps, as OpenHome
             // would also wait for requests.
             Manager().OpenScreen(new CHomeScreen({.kind = EHomeKind::ById, .ownerId = u"junho"}), nullptr);
             Pump();
         },
         [this] { return Home() != nullptr && Home()->GetOwnerId() == CString(u"junho"); }},
        {"photo-story", [this] { OpenHome(EHomeKind::ById, u"junho"); },
         [this] { TapInPanel(FindById(1, FindById(CHomeScreen::kStoryPanelId, Panel()))); },
         [this] { return IsScreenOfClass(TopPage(), u"CPhotoItemScreen"); }},
        {"own-home-tab", [this] { OpenHome(EHomeKind::ById, u"seoyeon"); },
         [this] { Tap(FindById(2, HomeTabs())); }, ownHomeShown},
        {"choice-own-home-tab", [this] { OpenChoice(); }, [this] { Tap(FindById(2, ChoiceTabs())); },
         ownHomeShown},
        {"choice-friend-list-tab", [this] { OpenChoice(); }, [this] { Tap(FindById(3, ChoiceTabs())); },
         [this] { return dynamic_cast<CIeumListScreen*>(TopPage()) != nullptr; }},
    };
    LogInAs(kMinji);
    for (const SRefusedStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.open();
        ASSERT_TRUE(WaitForRequests());
        // Taken once the starting screen has loaded, so its own calls are not counted.
        const std::size_t calls = ServiceCalls().size();
        ExpectRefusedWhileBusy(
            step.act, [this] { return ServiceCalls().size(); }, std::string("home-refused-") + step.name);
        // A fatal assertion inside the helper returns only from the helper, so the test has to
        // stop here itself.
        ASSERT_FALSE(HasFatalFailure());
        // The same step with the manager free goes through.
        step.act();
        ASSERT_TRUE(WaitFor([&] { return Manager().IsIdle() && step.done(); }));
        ASSERT_TRUE(WaitForRequests());
        // The number of calls differs by step: a story photo takes an access check and then the
        // photo, so only growth is checked.
        EXPECT_GT(ServiceCalls().size(), calls);
    }
}

} // namespace
