// The whole program in its SDL2 window on a virtual X server, typed into with the desktop's real
// Korean input method (ibus with its Hangul engine) as a member types: the login id and the
// friend search get exactly what was typed, with no jamo left behind and no syllable twice.
#include "e2e/DesktopRunVariables.h"
#include "e2e/JourneyFixture.h"

#include "support/DesktopInputMethod.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using journey::kTapIdField;
using journey::kTapLogin;
using journey::kTapNoticeOk;
using journey::kTapPasswordField;

constexpr char kTapFriendTab[] = "tap 300 760\n";
constexpr char kTapSearchBar[] = "tap 240 165\n";
constexpr char kTapSearchButton[] = "tap 424 160\n";
constexpr char kTapSearchField[] = "tap 200 160\n";

// One stretch of typing: the script touches the marker when the field has the focus and waits for
// "<marker>-typed", which the test touches once the keys are typed.
struct CTyping
{
    std::string marker;
    std::vector<std::string> keys;
    // Typed as fast as the X server takes them, the window focused just before the first key.
    bool atOnce = false;
};

// The keywords of the friend searches the service received, decoded from their URL encoding.
std::vector<std::string> SearchedKeywords(const std::vector<devservice::CServiceServer::ReceivedCall>& calls)
{
    std::vector<std::string> keywords;
    for (const auto& call : calls) {
        const std::size_t at = call.target.find("keyword=");
        if (at == std::string::npos) {
            continue;
        }
        std::string keyword;
        for (std::size_t i = at + 8; i < call.target.size() && call.target[i] != '&'; ++i) {
            if (call.target[i] == '%' && i + 2 < call.target.size()) {
                keyword.push_back(static_cast<char>(std::stoi(call.target.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                keyword.push_back(call.target[i]);
            }
        }
        keywords.push_back(keyword);
    }
    return keywords;
}

class KoreanTypingJourney : public CJourneyFixture
{
protected:
    void SetUp() override
    {
        if (!CVirtualDisplay::IsInstalled() || !CDesktopInputMethod::IsInstalled()) {
            GTEST_SKIP()
                << "Xvfb, ibus, ibus-hangul or xdotool is not installed (scripts/install-deps installs "
                   "them)";
        }
        CJourneyFixture::SetUp();
        m_display = std::make_unique<CVirtualDisplay>();
        ASSERT_FALSE(m_display->GetName().empty()) << "Xvfb did not start";
        m_variables = std::make_unique<CDesktopRunVariables>(m_display->GetName());
        m_inputMethod = std::make_unique<CDesktopInputMethod>(m_display->GetName());
        ASSERT_TRUE(m_inputMethod->IsReady()) << "the ibus daemon did not start with the Hangul engine";
    }

    void TearDown() override
    {
        m_inputMethod.reset();
        m_variables.reset();
        m_display.reset();
        if (m_server) {
            CJourneyFixture::TearDown();
        }
    }

    // Runs the program in its window with the script, typing each stretch when the script asks.
    void RunTyping(const std::string& name, const std::string& script, const std::vector<CTyping>& typings)
    {
        const std::string scriptPath = m_folder.Path(name + ".script");
        std::ofstream(scriptPath, std::ios::binary) << script;
        CProgramRun run({ORIVO_PROGRAM, "--device-root", m_root, "--script", scriptPath},
                        m_folder.Path(name + ".out"));
        ASSERT_TRUE(run.IsStarted());
        bool focused = false;
        for (const CTyping& typing : typings) {
            ASSERT_TRUE(WaitForFile(Marker(typing.marker), 120s)) << typing.marker << "\n"
                                                                  << run.ReadOutput();
            if (typing.atOnce) {
                ASSERT_TRUE(m_inputMethod->FocusWindowAndType(run.GetProcessId(), typing.keys));
            } else {
                if (!focused) {
                    ASSERT_TRUE(m_inputMethod->FocusWindowOf(run.GetProcessId())) << run.ReadOutput();
                }
                ASSERT_TRUE(m_inputMethod->TypeKeys(typing.keys));
            }
            focused = true;
            TouchFile(Marker(typing.marker + "-typed"));
        }
        const auto exitCode = run.Wait(std::chrono::seconds(180));
        ASSERT_TRUE(exitCode.has_value()) << run.ReadOutput();
        EXPECT_EQ(*exitCode, 0) << run.ReadOutput();
    }

    std::string Marker(const std::string& name) const { return m_folder.Path("typing-" + name); }
    std::string AskForTyping(const std::string& marker) const
    {
        return "settle\ntouch " + Marker(marker) + "\nwait-file " + Marker(marker + "-typed") + "\nsettle\n";
    }

    std::unique_ptr<CVirtualDisplay> m_display;
    std::unique_ptr<CDesktopInputMethod> m_inputMethod;
    std::unique_ptr<CDesktopRunVariables> m_variables;
};

TEST_F(KoreanTypingJourney, TheLoginFormAndTheFriendSearchGetExactlyWhatWasTyped)
{
    const std::vector<CTyping> typings{
        // "서" composed in the login id, then backspaced away.
        {"id-compose", {"shift+space", "t", "j"}},
        {"id-erase", {"BackSpace", "BackSpace"}},
        // "서연", "연" still composed when 검색 is tapped.
        {"search", {"t", "j", "d", "u", "s"}},
        // "이" after the first search's "서연".
        {"search-again", {"d", "l"}},
    };
    // The keys reach the program through the X server and the input method: before it goes on, the
    // script waits for the screen to show them, the syllable being composed in its caret block.
    RunTyping("typing",
              std::string("expect screen CLoginScreen\n") + kTapIdField + AskForTyping("id-compose") +
                  "expect pixel 57 174 F5973C\n" + Shot("korean-00-id-composing") + AskForTyping("id-erase") +
                  "expect pixel 57 174 FFFFFF\n" + "type minji@orivo.test\n" + kTapPasswordField +
                  "type minji1234\n" + Shot("korean-01-login-typed") + kTapLogin +
                  "expect screen CDataChargePopup\ntap 339 545\n" + kTapNoticeOk +
                  "expect screen CNotificationScreen\nsettle\nexpect setting OrivoId minji@orivo.test\n" +
                  kTapFriendTab + "expect screen CIeumListScreen\nsettle\n" + kTapSearchBar +
                  AskForTyping("search") + "expect pixel 81 146 E5A783\n" + Shot("korean-02-search-typed") +
                  kTapSearchButton + "settle\n" + Shot("korean-03-searched") + kTapSearchField +
                  AskForTyping("search-again") + "expect pixel 101 146 E5A783\n" + kTapSearchButton +
                  "settle\n" + Shot("korean-04-searched-again") + "done\n",
              typings);
    // A jamo left behind in the id would have failed the login; a syllable typed twice would have
    // made the second keyword 서연연이.
    EXPECT_EQ(SearchedKeywords(m_server->GetReceivedCalls()), (std::vector<std::string>{"서연", "서연이"}));
}

// The login id's field is tapped and a Korean sentence typed at once: the window gets the focus
// just before the first key and the field comes while the keys are on their way. Every key lands
// in the field in the order typed, the first ones too.
TEST_F(KoreanTypingJourney, TypesInOrderFromTheMomentTheFieldOpens)
{
    const std::vector<CTyping> typings{
        {"at-once",
         {"shift+space", "d",     "k",     "s", "s", "u", "d",     "space", "w", "l", "d", "n",       "d",
          "i",           "comma", "space", "w", "k", "f", "space", "w",     "l", "s", "o", "question"},
         true},
    };
    // tap-text finds the field only once it shows the whole sentence.
    RunTyping("at-once",
              std::string("expect screen CLoginScreen\n") + kTapIdField + "touch " + Marker("at-once") +
                  "\nwait-file " + Marker("at-once-typed") + "\nsettle\ntap-text 안녕 지우야, 잘 지내?\n" +
                  Shot("korean-05-typed-at-once") + "done\n",
              typings);
}

} // namespace
