// Windows shared between copies of a program: a second process finds this one's window, raises
// it and hands it a WM_COPYDATA block; two copies started together end with one running.
#include "TestWindow.h"

#include "platform/Messages.h"
#include "platform/RuntimeFolder.h"
#include "platform/Window.h"

#include "support/Patience.h"
#include "support/Printers.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; CPeer copies its entries into the environment of
// each peer.
extern char** environ;

using windowtest::CMessageLog;
using windowtest::CTestWindow;
using windowtest::CTestWindowOptions;

namespace {

// Owns one run of the peer program, from the spawn in the constructor to the wait that reaps it. A
// positive m_process with an empty m_exitCode means the child has still to be reaped. Ended()
// fills m_exitCode, and from then on the destructor leaves the process id alone, because the
// system may give it to another process.
class CPeer
{
public:
    // A failed spawn does not throw: Started() is then false and Ended() stays false, so pumping
    // for such a peer lasts until patience runs out.
    explicit CPeer(std::vector<std::string> arguments, const std::vector<std::string>& extraEnvironment = {})
    {
        arguments.insert(arguments.begin(), ORIVO_WINDOW_PEER);
        // The pointers refer into the strings, so they are taken after the insert above, which
        // moves the strings.
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        // Filled completely before the loop below takes pointers, since a growing vector moves its
        // strings.
        std::vector<std::string> environment(extraEnvironment);
        for (char** entry = environ; *entry; ++entry) {
            environment.emplace_back(*entry);
        }
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        // The first of two entries of the same name wins, so the extra ones go first.
        if (posix_spawn(&m_process, ORIVO_WINDOW_PEER, nullptr, nullptr, argv.data(), envp.data()) != 0) {
            // posix_spawn leaves the process id unspecified when it fails, so it goes back to the
            // value for "not started".
            m_process = -1;
        }
    }

    ~CPeer()
    {
        // A test that stops at a failed assertion can leave its peer running. The sign check
        // matters: kill with -1 would signal every process the user may signal. The blocking
        // waitpid afterwards leaves no zombie.
        if (m_process > 0 && !m_exitCode) {
            kill(m_process, SIGKILL);
            waitpid(m_process, nullptr, 0);
        }
    }

    // Whether the peer has ended; keeps the calling thread's windows answering meanwhile.
    bool Ended()
    {
        // A child can be reaped once; asking waitpid again would fail, so the kept code answers
        // from here on.
        if (m_exitCode) {
            return true;
        }
        int status = 0;
        // With WNOHANG the result is 0 while the child still runs, and status is then not filled
        // in.
        if (m_process > 0 && waitpid(m_process, &status, WNOHANG) == m_process) {
            // A peer ended by a signal counts as -1, which no normal exit gives, as those are 0 to
            // 255.
            m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return m_exitCode.has_value();
    }

    // Does not look at the process itself: it stays empty until a call of Ended() has seen the
    // end.
    std::optional<int> ExitCode() const { return m_exitCode; }
    bool Started() const { return m_process > 0; }

private:
    pid_t m_process = -1;
    std::optional<int> m_exitCode;
};

// Pumps the calling thread's messages until every peer has ended or patience runs out.
void PumpUntilEnded(std::vector<CPeer*> peers)
{
    // Pumping comes first in each round because a peer that sends a message is blocked until this
    // thread answers. Running out of patience is not reported here, so callers check ExitCode()
    // afterwards.
    WaitUntil([&peers] {
        windowtest::PumpPending();
        bool all = true;
        for (CPeer* peer : peers) {
            // Ended() stands left of && so that each peer is polled in every round, even after one
            // was found running.
            all = peer->Ended() && all;
        }
        return all;
    });
}

// cbData counts bytes, and trailing nulls are dropped, so it does not matter whether the sender
// counted the terminator. For example, 28 bytes are 14 units; if the last is a null, 13 remain.
std::u16string PayloadText(const COPYDATASTRUCT& copy)
{
    const auto* text = static_cast<const char16_t*>(copy.lpData);
    std::u16string value(text, copy.cbData / sizeof(char16_t));
    while (!value.empty() && value.back() == u'\0') {
        value.pop_back();
    }
    return value;
}

// A file that cannot be opened gives an empty string, which the callers' size checks then catch.
std::string ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CrossProcess, ASecondProcessHandsItsTextToTheRunningWindow)
{
    CMessageLog log;
    // Declared before the window, whose handler writes to them by reference, so they outlive it.
    std::u16string received;
    ULONG_PTR number = 0;
    CTestWindowOptions options;
    options.className = u"PeerHandOver";
    options.title = u"홈뜰";
    CTestWindow window(
        log,
        [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (message == WM_COPYDATA) {
                const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
                // The block belongs to the sender and is valid just while the message is handled,
                // so the text is copied here.
                received = PayloadText(*copy);
                number = copy->dwData;
                // Goes back to the other process as the result of its send.
                return 77;
            }
            return std::nullopt;
        },
        options);
    ASSERT_NE(window.Handle(), nullptr);

    CPeer peer({"send", "PeerHandOver", "홈뜰", "~deep|link 한글"});
    ASSERT_TRUE(peer.Started());
    PumpUntilEnded({&peer});
    ASSERT_TRUE(peer.ExitCode().has_value());
    EXPECT_EQ(*peer.ExitCode(), 0) << "the peer did not get the window's answer";
    EXPECT_EQ(CString(received), CString(u"~deep|link 한글"));
    EXPECT_EQ(number, 4242u);
    for (const auto& entry : log.Entries()) {
        // The sender is another process, yet the handler has to run on the thread that created the
        // window.
        if (entry.message == WM_COPYDATA) {
            EXPECT_EQ(entry.thread, std::this_thread::get_id());
        }
    }
}

TEST(CrossProcess, ASecondProcessRaisesTheWindow)
{
    CMessageLog log;
    CTestWindowOptions options;
    options.className = u"PeerRaise";
    options.title = u"Raise me";
    CTestWindow target(log, {}, options);
    CTestWindow other(log);
    // The window created last is in front, so the raise has something to change.
    ASSERT_EQ(GetForegroundWindow(), other.Handle());

    CPeer peer({"raise", "PeerRaise", "Raise me"});
    PumpUntilEnded({&peer});
    ASSERT_EQ(peer.ExitCode(), std::optional<int>(0));
    windowtest::PumpPending();
    EXPECT_EQ(GetForegroundWindow(), target.Handle());
}

TEST(CrossProcess, FindsTheWindowOfAnotherProcessAndSendsToIt)
{
    const std::string output = platform::GetRuntimeFolder() + "/received-find";
    CPeer peer({"single", "PeerFind", "Other copy", "unused", output});
    ASSERT_TRUE(peer.Started());

    // By class alone: a search by class and title would claim the name and hold up the peer.
    HWND found = nullptr;
    WaitUntil([&] {
        found = FindWindowW(u"PeerFind", nullptr);
        // A peer that ends early also stops the wait, instead of using up all the patience.
        return found != nullptr || peer.Ended();
    });
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(IsWindow(found));
    WCHAR title[32] = {};
    EXPECT_EQ(GetWindowTextW(found, title, 32), 10);
    EXPECT_EQ(CString(title), CString(u"Other copy"));

    const std::u16string text = u"1234567890123456알림|1|2|3|4";
    // The size includes the terminator: 26 characters make (26 + 1) * 2 = 54 bytes, and the file
    // the peer writes must have the same 54.
    COPYDATASTRUCT copy{4242, static_cast<DWORD>((text.size() + 1) * 2), const_cast<char16_t*>(text.c_str())};
    EXPECT_EQ(SendMessageW(found, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), 77);
    PumpUntilEnded({&peer});
    // A "single" copy ends with 20 after it received a text in its own window, and with 10 after
    // it handed its text over.
    EXPECT_EQ(peer.ExitCode(), std::optional<int>(20));
    const std::string bytes = ReadHostFile(output);
    ASSERT_EQ(bytes.size(), copy.cbData);
    EXPECT_EQ(CString(std::u16string(reinterpret_cast<const char16_t*>(bytes.data()), text.size())),
              CString(text));

    // The other copy is gone, and so is its window.
    EXPECT_EQ(SendMessageW(found, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy)), 0);
    EXPECT_FALSE(IsWindow(found));
    EXPECT_EQ(FindWindowW(u"PeerFind", u"Other copy"), nullptr);
}

TEST(CrossProcess, TwoCopiesStartedTogetherEndWithOneRunning)
{
    const std::string first = platform::GetRuntimeFolder() + "/received-first";
    const std::string second = platform::GetRuntimeFolder() + "/received-second";
    // Each copy does other start-up work between looking for a copy and opening its window.
    CPeer one({"single", "PeerSingle", "홈뜰", "from one", first, "300"});
    CPeer two({"single", "PeerSingle", "홈뜰", "from two", second, "300"});
    PumpUntilEnded({&one, &two});
    ASSERT_TRUE(one.ExitCode() && two.ExitCode());

    // One opened its window and received the other's text; the other handed over and ended.
    const bool oneRan = *one.ExitCode() == 20;
    EXPECT_EQ(*(oneRan ? one : two).ExitCode(), 20);
    EXPECT_EQ(*(oneRan ? two : one).ExitCode(), 10);
    const std::string bytes = ReadHostFile(oneRan ? first : second);
    const std::u16string expected = oneRan ? u"from two" : u"from one";
    // The file may hold more than the text, such as a terminator, so this is a lower bound. It
    // also keeps the read below inside the buffer: 8 characters need 16 bytes.
    ASSERT_GE(bytes.size(), expected.size() * 2);
    EXPECT_EQ(CString(std::u16string(reinterpret_cast<const char16_t*>(bytes.data()), expected.size())),
              CString(expected));
}

// Copies that claim a name, publish their window and hand over leave nothing in the runtime
// folder when they end: no socket, no claim file, not the folders themselves.
TEST(CrossProcess, CopiesThatEndLeaveNoRuntimeFolderBehind)
{
    // Short: the sockets' paths must fit a socket address.
    char base[] = "/tmp/orivo-end-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    // Not created here, so what exists there later comes from the copies. Their output files lie
    // beside it and do not count as leftovers.
    const std::string runtime = std::string(base) + "/r";
    const std::vector<std::string> environment{"ORIVO_RUNTIME_DIR=" + runtime};
    CPeer one({"single", "PeerEnded", "홈뜰", "from one", std::string(base) + "/received-one", "100"},
              environment);
    CPeer two({"single", "PeerEnded", "홈뜰", "from two", std::string(base) + "/received-two", "100"},
              environment);
    PumpUntilEnded({&one, &two});
    ASSERT_TRUE(one.ExitCode() && two.ExitCode());
    // 20 + 10, whichever copy won.
    EXPECT_EQ(*one.ExitCode() + *two.ExitCode(), 30);
    std::string left;
    // Iterating over a folder that does not exist would throw. The list serves the failure
    // message.
    if (std::filesystem::exists(runtime)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime)) {
            left += entry.path().string() + "\n";
        }
    }
    EXPECT_FALSE(std::filesystem::exists(runtime)) << left;
    std::filesystem::remove_all(base);
}

TEST(CrossProcess, PlainMessagesArePostedAcross)
{
    CMessageLog log;
    CTestWindowOptions options;
    options.className = u"PeerPost";
    options.title = u"Post here";
    CTestWindow window(log, {}, options);
    CPeer peer({"post", "PeerPost", "Post here", "31"});
    PumpUntilEnded({&peer});
    ASSERT_EQ(peer.ExitCode(), std::optional<int>(0));
    // A post does not wait for the window, so the peer can be gone while its message is still
    // queued.
    windowtest::PumpPending();
    ASSERT_EQ(log.Count(WM_USER + 7), 1u);
    for (const auto& entry : log.Entries()) {
        if (entry.message == WM_USER + 7) {
            EXPECT_EQ(entry.wParam, 31u);
        }
    }
}

TEST(CrossProcess, AProcessOfAnotherDeviceDoesNotSeeTheWindow)
{
    CMessageLog log;
    CTestWindowOptions options;
    options.className = u"PeerOtherDevice";
    options.title = u"홈뜰";
    CTestWindow window(log, {}, options);
    char otherRoot[] = "/tmp/orivo-other-device-XXXXXX";
    ASSERT_NE(mkdtemp(otherRoot), nullptr);
    // Class and title match the window above; the device root is the one difference. Exit code 0
    // would mean that the window had answered, as in the first test.
    CPeer peer({"send", "PeerOtherDevice", "홈뜰", "hello"}, {std::string("ORIVO_DEVICE_ROOT=") + otherRoot});
    PumpUntilEnded({&peer});
    EXPECT_EQ(peer.ExitCode(), std::optional<int>(1));
    EXPECT_EQ(log.Count(WM_COPYDATA), 0u);
    std::filesystem::remove_all(otherRoot);
}

TEST(CrossProcess, NothingIsFoundForANameNobodyPublished)
{
    // A null argument leaves that part out of the search, so these calls cover class alone, title
    // alone and both together.
    EXPECT_EQ(FindWindowW(u"NobodysClass", nullptr), nullptr);
    EXPECT_EQ(FindWindowW(nullptr, u"Nobody's title"), nullptr);
    EXPECT_EQ(FindWindowW(u"NobodysClass", u"Nobody's title"), nullptr);
}

} // namespace
