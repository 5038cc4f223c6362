// Command lines come from other programs: the words the process is started with, and the blocks
// that another program hands to the running copy (a deep link in UTF-16 or a notification line
// in the ANSI code page). Any bytes may arrive; reading them must stay within the block and give
// what the readers promise.
//
// The input is read three ways: as one handed-over block of exactly its size, as the process's
// words (split at zero bytes), and as the notification line that the check is given. Every line
// is also taken apart as a notification and as a deep link: whatever screen one opens, each id in
// its argument is an id (nothing that could change a request's path), and every name is text.
#include "FuzzRequire.h"
#include "app/HandedCommandLine.h"
#include "app/LaunchTarget.h"
#include "app/ProgramOptions.h"

#include "shell/DeepLink.h"
#include "shell/LaunchText.h"
#include "shell/NotificationLine.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using fuzz::Require;

namespace {

void RequireIds(std::initializer_list<const CString*> ids)
{
    for (const CString* id : ids) {
        Require(IsLaunchId(*id));
    }
}

// The fields a launch fills from the line, by the argument the target was given.
void CheckTarget(const CLaunchTarget& target, const CLaunchArgs& args)
{
    if (target.screen == ELaunchScreen::None) {
        Require(target.argument == nullptr);
        return;
    }
    if (target.argument == &args.home) {
        RequireIds({&args.home.m_ownerId});
    } else if (target.argument == &args.boardItem) {
        RequireIds({&args.boardItem.m_ownerId, &args.boardItem.m_itemNo});
        Require(IsLaunchIdOrEmpty(args.boardItem.m_folderNo));
    } else if (target.argument == &args.boardList) {
        RequireIds({&args.boardList.m_ownerId, &args.boardList.m_folderNo, &args.boardList.m_itemNo});
    } else if (target.argument == &args.diaryItem) {
        RequireIds({&args.diaryItem.m_ownerId, &args.diaryItem.m_folderNo, &args.diaryItem.m_itemNo});
    } else if (target.argument == &args.blogHome) {
        RequireIds({&args.blogHome.m_ownerId});
    } else if (target.argument == &args.blogPost) {
        RequireIds({&args.blogPost.m_ownerId});
        Require(IsLaunchIdOrEmpty(args.blogPost.m_postNo) && IsLaunchName(args.blogPost.m_ownerName));
    } else if (target.argument == &args.guestbook) {
        RequireIds({&args.guestbook.m_ownerId});
        Require(IsLaunchName(args.guestbook.m_ownerName));
    } else {
        Require(target.argument == nullptr);
    }
}

void CheckLaunchLine(const CString& line)
{
    CLaunchArgs args;
    CNotificationLine notification;
    if (notification.Parse(line)) {
        Require(IsLaunchId(notification.GetRecipientId()) && IsLaunchName(notification.GetSenderName()));
        CString question;
        const bool asks = notification.GetQuestion(&question);
        const CLaunchTarget target = notification.Resolve(args, 2026);
        Require(asks == (target.screen != ELaunchScreen::None));
        CheckTarget(target, args);
    }
    CDeepLink link;
    if (link.Parse(line)) {
        CheckTarget(link.Resolve(args), args);
    } else {
        Require(link.GetCode().IsEmpty() && link.GetValues().GetSize() == 0);
    }
}

void CheckHandedBlock(const std::uint8_t* data, std::size_t size)
{
    // A block of its own, so that a read past its end is seen.
    std::unique_ptr<std::uint8_t[]> block(new std::uint8_t[size > 0 ? size : 1]);
    std::memcpy(block.get(), data, size);
    const COPYDATASTRUCT copy{0, static_cast<DWORD>(size), size > 0 ? block.get() : nullptr};
    const CHandedCommandLine handed = ReadHandedCommandLine(&copy);
    const std::u16string& line = handed.line.Str();
    Require(line.find(u'\0') == std::u16string::npos);
    switch (handed.kind) {
    case EHandedLineKind::None:
        Require(size == 0 && line.empty());
        break;
    case EHandedLineKind::DeepLink:
        Require(!line.empty() && line[0] == u'~' && line.size() <= size / sizeof(char16_t));
        CheckLaunchLine(handed.line);
        break;
    case EHandedLineKind::Notification:
        Require(line.size() + kNotificationPrefixLength <= size || line.empty());
        CheckNotificationLine(handed.line);
        CheckLaunchLine(handed.line);
        break;
    }
}

void CheckProgramWords(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> words{"MobileOrivo"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& each : words) {
        argv.push_back(each.c_str());
    }
    CProgramOptions options;
    std::string error;
    const bool read = ParseProgramOptions(static_cast<int>(argv.size()), argv.data(), options, error);
    Require(read == error.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckHandedBlock(data, size);
    CheckProgramWords(data, size);
    std::u16string units(size / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    CheckNotificationLine(CString(units));
    CheckLaunchLine(CString(units));
    return 0;
}
