// A block from another process reaches the window whole, and a reader that takes it for a
// terminated text stops inside the buffer even when the sender left the terminator out.
#include "TestWindow.h"

#include "platform/Messages.h"
#include "platform/RuntimeFolder.h"
#include "platform/Window.h"

#include "support/Patience.h"
#include "window/RemoteProtocol.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dirent.h>
#include <string>
#include <thread>
#include <unistd.h>

using windowtest::CMessageLog;
using windowtest::CTestWindow;
using windowtest::CTestWindowOptions;

namespace {

// The socket this process published for a window name.
std::string FindOwnSocket(const std::u16string& className, const std::u16string& title)
{
    // The result is the full path of a matching entry in the runtime folder, or an empty string
    // when the folder can't be opened or nothing matches.
    const std::string folder = platform::GetRuntimeFolder();
    // The process id is part of the prefix, so a window of the same class and title in another
    // process is passed over. What follows the last dash is left open.
    const std::string prefix = "w-" + platform::NameKey(className) + "-" + platform::NameKey(title) + "-" +
                               std::to_string(getpid()) + "-";
    std::string found;
    if (DIR* directory = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(directory)) {
            if (std::string(entry->d_name).rfind(prefix, 0) == 0) {
                found = folder + "/" + entry->d_name;
            }
        }
        closedir(directory);
    }
    return found;
}

TEST(RemoteDeliveryThreads, AnUnterminatedTextIsReadInsideItsBlock)
{
    CMessageLog log;
    std::u16string read;
    DWORD size = 0;
    CTestWindowOptions options;
    options.className = u"RemoteDelivery";
    options.title = u"홈뜰";
    CTestWindow window(
        log,
        [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (message == WM_COPYDATA) {
                const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
                // The size is the sender's own count of bytes, so it must stay 6 although the text
                // needs a terminator behind it.
                size = copy->cbData;
                // As the program reads it: a wide string, up to its terminator.
                read = static_cast<const char16_t*>(copy->lpData);
                return 5;
            }
            return std::nullopt;
        },
        options);
    const std::string socketPath = FindOwnSocket(u"RemoteDelivery", u"홈뜰");
    ASSERT_FALSE(socketPath.empty());

    LRESULT answer = 0;
    bool answered = false;
    // The sender needs a thread of its own: it waits for the reply, and the reply can't come until
    // this thread pumps messages and the handler answers.
    std::thread sender([&] {
        const int connection = platform::ConnectToWindowSocket(socketPath, kPatienceMilliseconds);
        platform::CRemoteRequest request;
        request.operation = platform::ERemoteOperation::Send;
        request.message = WM_COPYDATA;
        // Three UTF-16 units with the low byte first, six bytes in all: '~', 'a' and 'b'.
        request.payload = {'~', 0, 'a', 0, 'b', 0}; // no terminator
        platform::CRemoteReply reply;
        answered = connection >= 0 && platform::WriteRemoteRequest(connection, request) &&
                   platform::ReadRemoteReply(connection, &reply);
        answer = reply.result;
        if (connection >= 0) {
            close(connection);
        }
    });
    // Pumping and checking take turns here, since the message is handled by the same thread that
    // waits for it.
    WaitUntil([&log] {
        windowtest::PumpPending();
        return log.Count(WM_COPYDATA) != 0;
    });
    // The join comes before the checks because answered and answer are plain variables written by
    // the sender's thread.
    sender.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, 5);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(read, u"~ab");
}

} // namespace
