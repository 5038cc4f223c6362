// Deep links that fail at the program's start: the member logged in once with automatic login,
// the program is started by a link whose screen the service refuses (503), has nothing for (204),
// or that finds no service at all. Whatever the link, after the box (when one is shown) the member
// is on a screen with controls to go on from, and the program ends by its done button.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace journey;

struct SLinkFailure
{
    const char* name;
    const char* link;
    const char* fault;  // the fault plan's form; null for no service at all
    bool box;           // a box is shown first, closed with its OK
    const char* landed; // the class of the screen the member lands on
};

constexpr const char* kNoService = nullptr;

// The links' screens' own calls refused or empty: the member lands on the news (or, where the
// link's box goes back, the home page behind the link); the link's check refused, or no service:
// the login form.
constexpr SLinkFailure kLinkFailures[] = {
    {"home-503", "~~OVLINK01seoyeon", "kind=bare&status=503&path=hmyd.svc/seoyeon/", true,
     "CNotificationScreen"},
    {"home-204", "~~OVLINK01seoyeon", "kind=nocontent&path=hmyd.svc/seoyeon/", false, "CNotificationScreen"},
    {"photo-503", "~~OVLINK02minji;0;1", "kind=bare&status=503&path=hmyd.svc/minji/photo", true,
     "CNotificationScreen"},
    {"photo-204", "~~OVLINK02minji;0;1", "kind=nocontent&path=hmyd.svc/minji/photo", true,
     "CNotificationScreen"},
    {"diary-503", "~~OVLINK03minji;0;1", "kind=bare&status=503&path=hmyd.svc/minji/mydiary", true,
     "CNotificationScreen"},
    {"diary-204", "~~OVLINK03minji;0;1", "kind=nocontent&path=hmyd.svc/minji/mydiary", false,
     "CDiaryListScreen"},
    {"blog-503", "~~OVLINK04aminji", "kind=bare&status=503&path=blog.svc/aminji/", true,
     "CNotificationScreen"},
    {"blog-204", "~~OVLINK04aminji", "kind=nocontent&path=blog.svc/aminji/", true, "CNotificationScreen"},
    {"post-503", "~~OVLINK05aminji;1", "kind=bare&status=503&path=blog.svc/aminji/", true,
     "CNotificationScreen"},
    {"post-204", "~~OVLINK05aminji;1", "kind=nocontent&path=blog.svc/aminji/", false, "CBlogPostScreen"},
    {"check-503", "~~OVLINK01seoyeon", "kind=bare&status=503&path=vidiziv.azi/mainid", true, "CLoginScreen"},
    {"check-204", "~~OVLINK04aminji", "kind=nocontent&path=vidiziv.azi/mainid", true, "CLoginScreen"},
    // Last: the service stops for good.
    {"home-down", "~~OVLINK01seoyeon", kNoService, true, "CLoginScreen"},
    {"photo-down", "~~OVLINK02minji;0;1", kNoService, true, "CLoginScreen"},
    {"diary-down", "~~OVLINK03minji;0;1", kNoService, true, "CLoginScreen"},
    {"blog-down", "~~OVLINK04aminji", kNoService, true, "CLoginScreen"},
    {"post-down", "~~OVLINK05aminji;1", kNoService, true, "CLoginScreen"},
};

class StartLinkFailureJourney : public CJourneyFixture
{
protected:
    void LogInWithAutomaticLogin()
    {
        Run("login", std::string("expect screen CLoginScreen\n") + kTapIdField + "type minji@orivo.test\n" +
                         kTapPasswordField + "type minji1234\n" + kTapAutoLogin + kTapLogin +
                         "expect screen CDataChargePopup\n" + kTickNoticeBox + kTapNoticeOk +
                         "expect screen CNotificationScreen\n" + "done\n");
    }

    void AddFault(const std::string& form)
    {
        devservice::Fault fault;
        std::string error;
        ASSERT_TRUE(devservice::CFaultPlan::ReadFault(form, fault, error)) << error;
        m_server->GetFaults().Add(fault);
    }
};

TEST_F(StartLinkFailureJourney, EveryFailedLinkLandsOnAScreenToGoOnFrom)
{
    LogInWithAutomaticLogin();
    for (const SLinkFailure& row : kLinkFailures) {
        SCOPED_TRACE(row.name);
        if (row.fault == kNoService) {
            m_server->Stop();
        } else {
            m_server->GetFaults().Clear();
            AddFault(row.fault);
        }
        const std::string landed = m_folder.Path(std::string(row.name) + ".json");
        std::string script = "settle\n";
        if (row.box) {
            script += "expect screen CMessageBox\n" + std::string(kTapNoticeOk) + "settle\n";
        }
        script += "expect screen " + std::string(row.landed) + "\nexpect busy 0\ndump " + landed + "\n" +
                  Shot(std::string("start-link-") + row.name) + "done\n";
        Run(row.name, script, row.link);
        // The screen landed on holds controls the pen reaches besides the page itself.
        const std::vector<std::string> controls = ReadDumpControls(landed);
        EXPECT_GT(controls.size(), 3u);
        EXPECT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"False"));
    }
}

} // namespace
