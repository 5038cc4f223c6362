// Links inside the device root: followed while they stay below the root, refused when they lead
// out of it, for every file operation; and files that are not regular files (a FIFO) are refused
// at once instead of blocking the open.
#include "platform/DeviceRoot.h"
#include "platform/Error.h"
#include "platform/File.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder outside the device root, beside it: what a link may try to reach.
class COutsideFolder
{
public:
    // The name is the root's path with a suffix, which puts the folder beside the root, where
    // "../" and its name reach it from a link in the root. The root must come without a trailing
    // slash, or the folder would end up inside it.
    explicit COutsideFolder(const std::string& root) : m_path(fs::path(root).string() + "-outside")
    {
        fs::create_directories(m_path + "/box/empty");
        // The unnamed streams close at the end of their statements, so both files are complete
        // before the first snapshot reads them.
        std::ofstream(m_path + "/secret.txt") << "outside";
        std::ofstream(m_path + "/box/inner.txt") << "inner";
    }
    ~COutsideFolder()
    {
        std::error_code error;
        // The form with an error code does not throw for a failed removal, which matters in a
        // destructor.
        fs::remove_all(m_path, error);
    }
    // The destructor removes the folder, so a copy would delete it while the other object still
    // uses it.
    COutsideFolder(const COutsideFolder&) = delete;
    COutsideFolder& operator=(const COutsideFolder&) = delete;

    const std::string& GetPath() const { return m_path; }
    std::string GetName() const { return fs::path(m_path).filename().string(); }

    // Every entry below the folder with its content ("<folder>" for folders).
    std::map<std::string, std::string> Snapshot() const
    {
        // Names are taken relative to the folder and sorted by the map, so two snapshots compare
        // equal whatever order the host lists the entries in. Content is read as well, so an
        // overwritten file shows up and not just a new or missing one.
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(m_path)) {
            const std::string name = fs::relative(entry.path(), m_path).string();
            if (entry.is_directory()) {
                entries[name] = "<folder>";
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                entries[name] =
                    std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        return entries;
    }

private:
    std::string m_path;
};

struct LinkKind
{
    const char* name;
    bool absolute;
    bool toFolder; // to the outside folder, else to its file secret.txt
};

// All four combinations of the two flags. The test for the access-denied error takes entry 0 and
// needs a folder link there, so the order matters.
const LinkKind kLinkKinds[] = {
    {"absolute link to a folder", true, true},
    {"relative link to a folder", false, true},
    {"absolute link to a file", true, false},
    {"relative link to a file", false, false},
};

// An operation on the phone path of the link (a file link, or a folder link followed by the
// name of an entry in it); true when it succeeded.
struct LinkOperation
{
    const char* name;
    // Operations that need an entry below the link, such as create or remove folder, run for
    // folder links alone. The others run for both kinds.
    bool forFolderLinks;
    bool forFileLinks;
    std::function<bool(const std::u16string& link)> run;
};

// The handle is closed at once, so an open that succeeds cannot hold the file, which is opened
// without sharing, against the next operation.
bool OpenAndClose(const std::u16string& path, DWORD access, DWORD disposition)
{
    HANDLE file = CreateFileW(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

bool Overwrite(const std::u16string& path)
{
    // OPEN_EXISTING leaves the old content in place. If the write got through, secret.txt would
    // change from "outside" to "insidee", since six bytes replace the first six of seven, and the
    // snapshot would differ.
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const BOOL wrote = WriteFile(file, "inside", 6, &written, nullptr);
    CloseHandle(file);
    return wrote != FALSE;
}

bool FindAny(const std::u16string& pattern)
{
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(pattern.c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(find);
    return true;
}

const LinkOperation kOperations[] = {
    {"create", true, false,
     [](const std::u16string& link) { return OpenAndClose(link + u"\\new.txt", GENERIC_WRITE, CREATE_NEW); }},
    {"open for read", true, true,
     [](const std::u16string& link) {
         // One function serves both kinds of link: the path with the file name fits a folder link
         // and the bare link fits a file link. Success of either counts, so the operation is
         // refused when both fail.
         return OpenAndClose(link + u"\\secret.txt", GENERIC_READ, OPEN_EXISTING) ||
                OpenAndClose(link, GENERIC_READ, OPEN_EXISTING);
     }},
    {"overwrite", true, true,
     [](const std::u16string& link) {
         // Both dispositions empty an existing file, so an open that got out would show in the
         // snapshot even though nothing is written.
         return OpenAndClose(link + u"\\secret.txt", GENERIC_WRITE, CREATE_ALWAYS) ||
                OpenAndClose(link, GENERIC_WRITE, TRUNCATE_EXISTING);
     }},
    {"write into", true, true,
     [](const std::u16string& link) { return Overwrite(link + u"\\secret.txt") || Overwrite(link); }},
    {"delete", true, false,
     [](const std::u16string& link) { return DeleteFileW((link + u"\\secret.txt").c_str()); }},
    {"move from", true, false,
     [](const std::u16string& link) { return MoveFileW((link + u"\\secret.txt").c_str(), u"\\moved.txt"); }},
    {"move to", true, false,
     [](const std::u16string& link) { return MoveFileW(u"\\mine.txt", (link + u"\\mine.txt").c_str()); }},
    {"copy to", true, false,
     [](const std::u16string& link) {
         // FALSE allows an existing target to be replaced. With TRUE the copy would fail because
         // secret.txt exists, and the refusal would say nothing about the link.
         return CopyFileW(u"\\mine.txt", (link + u"\\secret.txt").c_str(), FALSE);
     }},
    {"copy from", true, true,
     [](const std::u16string& link) {
         return CopyFileW((link + u"\\secret.txt").c_str(), u"\\copied.txt", FALSE) ||
                CopyFileW(link.c_str(), u"\\copied.txt", FALSE);
     }},
    {"make folder", true, false,
     [](const std::u16string& link) { return CreateDirectoryW((link + u"\\made").c_str(), nullptr); }},
    {"remove folder", true, false,
     [](const std::u16string& link) { return RemoveDirectoryW((link + u"\\box\\empty").c_str()); }},
    {"find", true, true,
     [](const std::u16string& link) { return FindAny(link + u"\\*") || FindAny(link + u"*"); }},
    {"get attributes", true, true,
     [](const std::u16string& link) {
         return GetFileAttributesW((link + u"\\secret.txt").c_str()) != INVALID_FILE_ATTRIBUTES ||
                GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
     }},
    {"set attributes", true, true,
     [](const std::u16string& link) {
         // The snapshot holds names and content but no attributes, so for this operation the
         // answer of the call is what the test rests on.
         return SetFileAttributesW((link + u"\\secret.txt").c_str(), FILE_ATTRIBUTE_READONLY) ||
                SetFileAttributesW(link.c_str(), FILE_ATTRIBUTE_READONLY);
     }},
};

class DeviceLinks : public testing::Test
{
protected:
    // "move to" and "copy to" take this file as their source. It has to exist, or they would fail
    // for want of a source and not because of the link.
    void SetUp() override { m_device.WriteHostFile("mine.txt", "mine"); }

    // Makes the link "\link" of the kind and answers its phone path.
    std::u16string MakeLink(const LinkKind& kind) const
    {
        // A relative target is resolved from the folder that holds the link. The link lies
        // directly in the root, so one "../" leads to the folder beside it.
        const std::string target = kind.absolute ? m_outside.GetPath() : "../" + m_outside.GetName();
        const std::string link = m_device.HostPath("link");
        std::error_code error;
        // The link of the previous kind has to go first, because create_symlink fails if the name
        // is taken. The first time there is nothing to remove, and the error is ignored.
        fs::remove(link, error);
        fs::create_symlink(kind.toFolder ? target : target + "/secret.txt", link);
        return u"\\link";
    }

    CTemporaryDeviceRoot m_device;
    // Declared after m_device because its initializer asks for the root. Members are destroyed in
    // reverse order, so this folder goes before the root does.
    COutsideFolder m_outside{m_device.GetRoot()};
};

TEST_F(DeviceLinks, NoFileOperationReachesOutOfTheRootThroughALink)
{
    const auto before = m_outside.Snapshot();
    for (const LinkKind& kind : kLinkKinds) {
        const std::u16string link = MakeLink(kind);
        for (const LinkOperation& operation : kOperations) {
            // The link's kind decides which of the two flags counts.
            if (!(kind.toFolder ? operation.forFolderLinks : operation.forFileLinks)) {
                continue;
            }
            SCOPED_TRACE(std::string(kind.name) + ": " + operation.name);
            EXPECT_FALSE(operation.run(link));
            EXPECT_EQ(before, m_outside.Snapshot());
            // A refused move must leave no half of itself behind: the source is still there with
            // its content, and the target has not appeared in the root.
            EXPECT_EQ("mine", m_device.ReadHostFile("mine.txt"));
            EXPECT_FALSE(m_device.HostFileExists("moved.txt"));
        }
    }
}

TEST_F(DeviceLinks, AFolderLinkLeadingOutIsRefusedAsAccessDenied)
{
    // The target folder and its secret.txt both exist, so the error below reports a refusal and
    // not a missing file.
    MakeLink(kLinkKinds[0]);
    EXPECT_EQ(INVALID_HANDLE_VALUE, CreateFileW(u"\\link\\secret.txt", GENERIC_READ, 0, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
    EXPECT_FALSE(DeleteFileW(u"\\link\\secret.txt"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
}

TEST_F(DeviceLinks, LinksThatStayBelowTheRootAreFollowed)
{
    m_device.WriteHostFile("real/inside.txt", "inside");
    // The relative targets are read from the root, where the links lie, and so stay inside it.
    fs::create_symlink("real", m_device.HostPath("folder-link"));
    fs::create_symlink("real/inside.txt", m_device.HostPath("file-link"));
    fs::create_symlink(m_device.HostPath("real"), m_device.HostPath("absolute-folder-link"));

    EXPECT_TRUE(OpenAndClose(u"\\folder-link\\inside.txt", GENERIC_READ, OPEN_EXISTING));
    EXPECT_TRUE(OpenAndClose(u"\\file-link", GENERIC_READ, OPEN_EXISTING));
    // Made through the link, the file has to appear in the real folder, which the next line checks
    // from the host's side.
    EXPECT_TRUE(OpenAndClose(u"\\folder-link\\made.txt", GENERIC_WRITE, CREATE_NEW));
    EXPECT_TRUE(m_device.HostFileExists("real/made.txt"));
    EXPECT_TRUE(CreateDirectoryW(u"\\folder-link\\sub", nullptr));
    EXPECT_TRUE(m_device.HostFileExists("real/sub"));
    EXPECT_TRUE(MoveFileW(u"\\folder-link\\made.txt", u"\\folder-link\\sub\\made.txt"));
    EXPECT_TRUE(FindAny(u"\\folder-link\\*"));
    // The moved file is deleted first, since a folder must be empty before it can be removed.
    EXPECT_TRUE(DeleteFileW(u"\\folder-link\\sub\\made.txt"));
    EXPECT_TRUE(RemoveDirectoryW(u"\\folder-link\\sub"));
    EXPECT_FALSE(m_device.HostFileExists("real/sub"));
    // An absolute link names a host path, which means nothing on the phone: it is refused even
    // when it leads below the root.
    EXPECT_FALSE(OpenAndClose(u"\\absolute-folder-link\\inside.txt", GENERIC_READ, OPEN_EXISTING));
}

TEST_F(DeviceLinks, AFifoIsRefusedWithoutBlocking)
{
    // Nothing has the other end open. A plain open for reading would wait for a writer, and one
    // for writing would wait for a reader.
    ASSERT_EQ(0, ::mkfifo(m_device.HostPath("fifo").c_str(), 0666));
    for (const DWORD access : {static_cast<DWORD>(GENERIC_READ), static_cast<DWORD>(GENERIC_WRITE),
                               static_cast<DWORD>(GENERIC_READ | GENERIC_WRITE)}) {
        SCOPED_TRACE(access);
        // The open runs on its own thread, so that a blocked one becomes a failed check after the
        // time limit and does not hang the whole run.
        auto opened = std::async(std::launch::async,
                                 [access] { return OpenAndClose(u"\\fifo", access, OPEN_EXISTING); });
        if (opened.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // Lets the blocked open go before failing.
            const int peer = ::open(m_device.HostPath("fifo").c_str(), O_RDWR | O_NONBLOCK);
            ADD_FAILURE() << "the open of a FIFO blocked";
            // The peer is an open end for both reading and writing, which releases the waiting
            // open. It must not be closed until that open has returned.
            opened.wait();
            ::close(peer);
            continue;
        }
        EXPECT_FALSE(opened.get());
    }
}

} // namespace
