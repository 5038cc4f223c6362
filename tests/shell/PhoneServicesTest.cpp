// The phone's services as the screens call them: programs started through the shell, calls,
// text messages and e-mail, the camera's picture into a temporary picture file, and the motion
// sensor's readings.
#include "shell/PhoneServices.h"
#include "shell/AccelSensor.h"
#include "shell/Application.h"
#include "shell/ProgramLaunch.h"
#include "shell/TempImageFile.h"
#include "shell/TemporaryJpeg.h"
#include "ui/ImageFileName.h"
#include "ui/MessageBox.h"
#include "ui/Screen.h"
#include "ui/harness/DeviceTest.h"

#include "imaging/JpegCodec.h"
#include "imaging/Picture.h"

#include "platform/Bitmap.h"
#include "platform/Camera.h"
#include "platform/Dc.h"
#include "platform/DeviceConfig.h"
#include "platform/File.h"
#include "platform/Handle.h"
#include "platform/Messages.h"
#include "platform/StreamDevice.h"
#include "platform/WholeFile.h"
#include "platform/Window.h"
#include "support/PhoneDatabase.h"
#include "support/Printers.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::CProgramLaunch;

// A plain screen for the notices to show over.
class CBaseScreen : public CScreen
{
public:
    // Completes the transition at once, so the page is on top when SetUp's pump returns. A page
    // that did not answer would stay pending and hold back later notices.
    void OnArgs(CNavArg*) override { GetScreenManager()->CompleteTransition(); }
};

// Runs each service call against the simulated device and judges it by two things: the launch
// records the driver keeps and the overlay the screen manager shows. The records add up over a
// test, so the tests compare counts or look at the newest record.
class PhoneServices : public CDeviceTest
{
protected:
    // The manager takes over the new page. Pumping here leaves no transition pending, so an
    // overlay seen later comes from the call under test.
    void SetUp() override
    {
        Manager().OpenScreen(new CBaseScreen, nullptr);
        m_driver.PumpUntilIdle();
    }

    // Reads the newest launch record, or nullopt before the first launch. Callers that use the
    // result with -> must first make sure that a launch has happened.
    std::optional<CProgramLaunch> LastLaunch() const
    {
        const std::vector<CProgramLaunch> launches = m_driver.GetLaunches();
        if (launches.empty()) {
            return std::nullopt;
        }
        return launches.back();
    }
    // An overlay counts as the top screen, so the cast finds an open notice. With any other page
    // on top the text is empty.
    CString NoticeText()
    {
        auto* box = dynamic_cast<CMessageBox*>(Manager().GetTopScreen());
        return box != nullptr ? box->GetText() : CString();
    }
    // The path is relative to the device root and uses forward slashes: "My Storage/a.exe" here is
    // "\My Storage\a.exe" to the code under test.
    void PutFile(const std::string& relative, const std::string& content)
    {
        m_folder.GetRoot().WriteHostFile(relative, content);
    }

    // Holds the device root that PutFile and the blocking folders write into.
    CTemporaryProgramFolder m_folder;
};

// Covers three outcomes: an installed program starts, a missing family program brings up a notice,
// and another missing program just returns false.
TEST_F(PhoneServices, LaunchStartsAnInstalledProgramAndNamesAMissingFamilyProgram)
{
    PutFile("My Storage/Program Files/Quenta/PiloContact.exe", "program");
    EXPECT_TRUE(LaunchPiloContact(u"member01"));
    std::optional<CProgramLaunch> launch = LastLaunch();
    ASSERT_TRUE(launch.has_value());
    EXPECT_EQ(ToUtf8(launch->how), "ShellExecuteEx");
    EXPECT_EQ(ToUtf8(launch->program), "\\My Storage\\Program Files\\Quenta\\PiloContact.exe");
    EXPECT_EQ(ToUtf8(launch->parameters), "member01");
    EXPECT_EQ(ToUtf8(launch->verb), "open");
    EXPECT_EQ(launch->show, 1);
    EXPECT_FALSE(Manager().HasOverlay());

    // The family's program that is not installed: the member is told, nothing starts.
    EXPECT_FALSE(LaunchSnapTool(u"member01"));
    m_driver.PumpUntilIdle();
    // Still the one record from the contacts program, so the failed launch left none.
    EXPECT_EQ(m_driver.GetLaunches().size(), 1u);
    ASSERT_TRUE(Manager().HasOverlay());
    EXPECT_EQ(NoticeText(), CString(kProgramMissingNotice));
    Screenshot("program-missing-notice");
    // The notice has to be gone before the next launch, or the HasOverlay check after it would see
    // this one.
    Manager().CloseOverlay();
    m_driver.PumpUntilIdle();

    // Any other missing program fails without a word.
    EXPECT_FALSE(LaunchProgram(u"\\Program Files\\Other\\Other.exe", u""));
    m_driver.PumpUntilIdle();
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(m_driver.GetLaunches().size(), 1u);
}

// Follows the contacts program from launch to end through its window. The window title, which is
// also its class name, is how a running copy is found.
TEST_F(PhoneServices, RunningContactsProgramHasItsWindowAndTakesCopiedData)
{
    PutFile("My Storage/Program Files/Quenta/PiloContact.exe", "program");
    // No window beforehand, so the one found after the launch belongs to the launched program.
    EXPECT_EQ(FindWindowW(u"필로 콘택트", u"필로 콘택트"), nullptr);
    // Must come before the launch: the held program keeps its window until EndLaunchedPrograms.
    m_driver.HoldLaunchedPrograms(true);
    ASSERT_TRUE(LaunchPiloContact(u"member01"));
    HWND contacts = FindWindowW(u"필로 콘택트", u"필로 콘택트");
    ASSERT_NE(contacts, nullptr);
    // Zeroed, so it carries no data and the record's parameters are expected to be empty.
    COPYDATASTRUCT empty{};
    // SendMessageW returns only after the receiver has handled the message, so the record can be
    // read without pumping.
    EXPECT_EQ(SendMessageW(contacts, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty)), TRUE);
    ASSERT_TRUE(LastLaunch().has_value());
    // The driver records the message as a launch too, so it is now the newest record in place of
    // the ShellExecuteEx one.
    EXPECT_EQ(ToUtf8(LastLaunch()->how), "WM_COPYDATA");
    EXPECT_EQ(ToUtf8(LastLaunch()->program), "필로 콘택트");
    EXPECT_EQ(ToUtf8(LastLaunch()->parameters), "");
    m_driver.EndLaunchedPrograms();
    EXPECT_EQ(FindWindowW(u"필로 콘택트", u"필로 콘택트"), nullptr);
}

// One call and the record it should leave. When how is empty, program and parameters are not
// looked at.
struct CCallCase
{
    const char16_t* number;
    // Decides what an empty or null number does: 1 opens the dial pad, 0 makes the call fail.
    int dialler;
    bool result;
    const char* how; // "" when nothing is started
    const char* program;
    const char* parameters;
};

TEST_F(PhoneServices, PhoneCallsDialTheNumberOrOpenTheDialPad)
{
    // In the second row the quote, semicolon, comma and p are dropped, which turns
    // 010"-1234;5678,p into 010-12345678. The "abc" row has nothing left after that and fails even
    // with dialler 1, while a number that was empty or null from the start opens the dial pad.
    const CCallCase cases[] = {
        {u"010-1234-5678", 0, true, "tapiRequestMakeCall", "dialler", "010-1234-5678"},
        // Only the characters of a phone number reach the dialler; nothing of them, no call.
        {u"010\"-1234;5678,p", 0, true, "tapiRequestMakeCall", "dialler", "010-12345678"},
        {u"+82 (10) 1234#*", 0, true, "tapiRequestMakeCall", "dialler", "+82 (10) 1234#*"},
        {u"\"abc\"", 1, false, "", "", ""},
        {u"", 1, true, "ShellExecuteEx", "\\Windows\\vtkey.exe", ""},
        {nullptr, 1, true, "ShellExecuteEx", "\\Windows\\vtkey.exe", ""},
        {u"", 0, false, "", "", ""},
    };
    for (const CCallCase& test : cases) {
        // Adds the row's index to any failure message.
        SCOPED_TRACE(&test - cases);
        // Taken anew for each row, because earlier rows have already left records.
        const std::size_t before = m_driver.GetLaunches().size();
        EXPECT_EQ(MakePhoneCall(test.number, test.dialler), test.result);
        if (test.how[0] == 0) {
            EXPECT_EQ(m_driver.GetLaunches().size(), before);
            continue;
        }
        // An assertion that stops the test, since the lines below read through LastLaunch().
        ASSERT_EQ(m_driver.GetLaunches().size(), before + 1);
        EXPECT_EQ(ToUtf8(LastLaunch()->how), test.how);
        EXPECT_EQ(ToUtf8(LastLaunch()->program), test.program);
        EXPECT_EQ(ToUtf8(LastLaunch()->parameters), test.parameters);
    }
}

// The composer gets its number inside quotes, so a quote within the number must not reach it. In
// the second row the quotes, letters and dot go while spaces and the hyphen stay: 010" -install
// "x.cab becomes "010 - ".
TEST_F(PhoneServices, TextMessagesPassOnlyTheNumbersCharactersToTheComposer)
{
    const struct
    {
        const char16_t* number;
        // With 0 the number is left out and the composer opens with empty parameters, even though
        // a number was given.
        int withNumber;
        // With 1 the composer opens although no usable number is left, as in the row holding only
        // two quotes. With 0 an empty number starts nothing.
        int composer;
        bool result;
        const char* parameters; // null: nothing started
    } cases[] = {
        {u"010-1234-5678", 1, 0, true, "\"1\"\"010-1234-5678\""},
        {u"010\" -install \"x.cab", 1, 0, true, "\"1\"\"010 - \""},
        {u"+82 (10) 1234", 1, 0, true, "\"1\"\"+82 (10) 1234\""},
        {u"010-1234-5678", 0, 1, true, ""},
        {u"\"\"", 1, 1, true, ""},
        {u"", 1, 0, false, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const std::size_t before = m_driver.GetLaunches().size();
        EXPECT_EQ(ComposeTextMessage(test.number, test.withNumber, test.composer), test.result);
        // Null and "" differ here: null expects no launch, "" expects a launch without parameters.
        if (test.parameters == nullptr) {
            EXPECT_EQ(m_driver.GetLaunches().size(), before);
            continue;
        }
        ASSERT_EQ(m_driver.GetLaunches().size(), before + 1);
        EXPECT_EQ(ToUtf8(LastLaunch()->program), "\\Windows\\MMSC.exe");
        EXPECT_EQ(ToUtf8(LastLaunch()->parameters), test.parameters);
    }
}

// An address opens the mail page with the address escaped into its query. Without one, the last
// argument decides between the plain browser (1) and failure (0).
TEST_F(PhoneServices, EmailOpensTheMailPageWithTheWholeAddressOrThePlainBrowser)
{
    EXPECT_TRUE(ComposeEmail(u"a&b c@example.com", 1, 0));
    // Read from the device configuration, so the expected address follows whatever host is set
    // there.
    const std::string mailHost = ToUtf8(platform::GetDeviceConfig().GetMailHost().Str());
    ASSERT_TRUE(LastLaunch().has_value());
    // Escaping keeps the address one value: & becomes %26, the space %20, @ %40 and the dot %2E. A
    // bare & would end the "to" value after "a".
    EXPECT_EQ(ToUtf8(LastLaunch()->program),
              "http://" + mailHost + "/rd/pims/write/?to=a%26b%20c%40example%2Ecom");
    EXPECT_EQ(ToUtf8(LastLaunch()->parameters), "\\Windows\\OperaL.exe");
    EXPECT_EQ(LastLaunch()->show, 5);

    EXPECT_TRUE(ComposeEmail(u"", 1, 1));
    EXPECT_EQ(ToUtf8(LastLaunch()->program), "\\Windows\\opera9.exe");
    EXPECT_EQ(ToUtf8(LastLaunch()->parameters), "\\Windows\\OperaL.exe");
    const std::size_t before = m_driver.GetLaunches().size();
    // A refused call must leave the count as it was.
    EXPECT_FALSE(ComposeEmail(u"", 1, 0));
    EXPECT_EQ(m_driver.GetLaunches().size(), before);
}

// Goes through a cancelled and a successful capture, then copies the picture over a temporary file
// and deletes that file by its name object.
TEST_F(PhoneServices, CameraPictureArrivesInATemporaryPictureFileThatIsRemovedAfter)
{
    // The file the simulated camera hands over; it has to exist before SetCameraPicture names it.
    PutFile("My Storage/Samples/page.jpg", "\xFF\xD8 picture bytes \xFF\xD9");
    WCHAR path[MAX_PATH] = {};
    m_driver.SetCameraPicture(std::nullopt); // the member cancels
    EXPECT_FALSE(CapturePhoto(nullptr, path));
    // A cancelled capture leaves the path empty.
    EXPECT_EQ(path[0], 0);

    m_driver.SetCameraPicture(std::u16string(u"\\My Storage\\Samples\\page.jpg"));
    ASSERT_TRUE(CapturePhoto(nullptr, path));
    const std::string taken = ToUtf8(path);
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // check.
    EXPECT_EQ(taken.rfind("\\My Storage\\DCIM\\100SSCAM\\", 0), 0u) << taken;
    // The file name is 14 characters plus a 4-character extension.
    EXPECT_EQ(taken.size(), std::string("\\My Storage\\DCIM\\100SSCAM\\").size() + 14 + 4) << taken;
    EXPECT_EQ(ToUtf8(LastLaunch()->how), "SHCameraCapture");
    // The record holds just the file name, the last 14 + 4 = 18 characters of the path.
    EXPECT_EQ(ToUtf8(LastLaunch()->parameters), taken.substr(taken.size() - 18));

    CTempImageFile temporary;
    ASSERT_TRUE(temporary.Create(nullptr));
    // Closed before CopyFileW writes to the same path, because a handle still open could refuse
    // the overwrite.
    temporary.CloseFile();
    const CString copy = temporary.GetPath();
    // FALSE allows overwriting. Create has already made the file, so TRUE would fail here.
    ASSERT_TRUE(CopyFileW(path, copy.GetString(), FALSE));
    CImageFileName name(copy);
    EXPECT_EQ(name.GetKind(), kJpegFile);
    // Shows the file is there first; otherwise its absence after Delete would prove nothing.
    EXPECT_NE(GetFileAttributesW(copy.GetString()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(name.Delete());
    EXPECT_EQ(GetFileAttributesW(copy.GetString()), INVALID_FILE_ATTRIBUTES);
}

// The first number is not fixed, so it is read from the first path and the others are reckoned
// from it. If that is ovTemp7.jpg, the blocked png would be 8, the gif then takes 8 and the dotted
// jpg 9.
TEST_F(PhoneServices, TemporaryFilesAreNumberedInAHiddenFolderAndAFailureUsesNoNumber)
{
    CTempImageFile first;
    ASSERT_TRUE(first.Create(nullptr));
    const std::string firstPath = ToUtf8(first.GetPath().Str());
    const std::string prefix = "\\Windows\\Temporary Internet Files\\OvData\\ovTemp";
    ASSERT_EQ(firstPath.rfind(prefix, 0), 0u) << firstPath;
    // stoi stops at the first character that is no digit, here the dot of the extension.
    const int number = std::stoi(firstPath.substr(prefix.size()));
    EXPECT_EQ(firstPath, prefix + std::to_string(number) + ".jpg");
    EXPECT_NE(GetFileAttributesW(CTempImageFile::kFolder) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_NE(GetFileAttributesW(first.GetPath().GetString()) & FILE_ATTRIBUTE_HIDDEN, 0u);

    // A folder in the place of the next file makes its creation fail.
    const std::string blocked = "Windows/Temporary Internet Files/OvData/ovTemp" + std::to_string(number + 1);
    // Only the .png name is blocked, so the .gif that follows can use the same number.
    m_folder.GetRoot().MakeHostFolder(blocked + ".png");
    CTempImageFile failed;
    EXPECT_FALSE(failed.Create(u"png"));
    CTempImageFile second;
    ASSERT_TRUE(second.Create(u"gif"));
    EXPECT_EQ(ToUtf8(second.GetPath().Str()), prefix + std::to_string(number + 1) + ".gif");

    // An extension given with its dot names the same kind of file: one dot before it.
    CTempImageFile dotted;
    ASSERT_TRUE(dotted.Create(u".jpg"));
    EXPECT_EQ(ToUtf8(dotted.GetPath().Str()), prefix + std::to_string(number + 2) + ".jpg");
}

// Draws a bitmap with a red left and a blue right half, saves it, decodes the saved file and then
// uses the bitmap again.
TEST_F(PhoneServices, DrawnPictureIsSavedAsATemporaryJpegAndStaysTheCallers)
{
    CDC memory;
    ASSERT_NE(memory.CreateCompatibleDC(nullptr), nullptr);
    CBitmap bitmap;
    ASSERT_NE(bitmap.CreateCompatibleBitmap(memory.m_hDC, 40, 30), nullptr);
    const HBITMAP previous = memory.SelectBitmap(bitmap);
    memory.FillSolidRect(0, 0, 40, 30, RGB(0xFF, 0, 0));
    memory.FillSolidRect(20, 0, 20, 30, RGB(0, 0, 0xFF));
    // Takes the bitmap out of this DC before saving, since GDI lets a bitmap be selected into only
    // one DC at a time.
    memory.SelectBitmap(previous);

    const CString path = SaveTemporaryJpeg(bitmap);
    const std::string saved = ToUtf8(path.Str());
    const std::string prefix = "\\Windows\\Temporary Internet Files\\OvData\\ovTemp";
    ASSERT_EQ(saved.rfind(prefix, 0), 0u) << saved;
    char* bytes = nullptr;
    const unsigned size = ReadWholeFile(&bytes, path.GetString());
    // The buffer that ReadWholeFile allocates belongs to the caller; this frees it even when an
    // assertion below ends the test.
    std::unique_ptr<char[]> owned(bytes);
    platform::CPicture picture;
    ASSERT_TRUE(platform::DecodeJpeg(reinterpret_cast<const BYTE*>(bytes), size, &picture));
    EXPECT_EQ(picture.GetWidth(), 40);
    EXPECT_EQ(picture.GetHeight(), 30);
    // JPEG is lossy, so colours may be off by 24. Both sample points lie 15 pixels from the colour
    // edge at x = 20, clear of the blur there.
    EXPECT_TRUE(testpictures::IsNear(RGB(0xFF, 0, 0), testpictures::ColorOf(picture.GetPixel(5, 15)), 24));
    EXPECT_TRUE(testpictures::IsNear(RGB(0, 0, 0xFF), testpictures::ColorOf(picture.GetPixel(35, 15)), 24));

    // The bitmap is still there to draw from.
    memory.SelectBitmap(bitmap);
    // Exact this time, because it reads the caller's own bitmap and not the JPEG.
    EXPECT_EQ(memory.GetPixel(35, 15), RGB(0, 0, 0xFF));
    memory.SelectBitmap(previous);

    // No file can be made: nothing to hand on. Without a bitmap no file is begun.
    const int number = std::stoi(saved.substr(prefix.size()));
    // Blocks the name the next save would take, as the number after the saved one.
    m_folder.GetRoot().MakeHostFolder("Windows/Temporary Internet Files/OvData/ovTemp" +
                                      std::to_string(number + 1) + ".jpg");
    // Failure shows as an empty path, so callers must check for that before using it.
    EXPECT_TRUE(SaveTemporaryJpeg(bitmap).IsEmpty());
    EXPECT_TRUE(SaveTemporaryJpeg(nullptr).IsEmpty());
}

// Readings queue up between reads, and one ReadFile takes those waiting, oldest first.
TEST_F(PhoneServices, MotionSensorDeliversReadingsWhileStarted)
{
    CAccelSensor sensor;
    EXPECT_FALSE(sensor.Stop()); // nothing open
    ASSERT_TRUE(sensor.Open());
    m_driver.TurnPhone(0, -1000, 0);
    m_driver.TurnPhone(1000, 0, 0);
    // Room for four readings, so the size read shows how many were waiting and not how many fit.
    ACCELREADING readings[4] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(sensor.GetHandle(), readings, sizeof(readings), &read, nullptr));
    // ReadFile counts bytes, hence two readings' worth.
    ASSERT_EQ(read, 2 * sizeof(ACCELREADING));
    EXPECT_EQ(readings[0].y, -1000);
    EXPECT_EQ(readings[1].x, 1000);

    // Taken by this sensor: a second open elsewhere is refused; reopening this one works.
    CAccelSensor other;
    EXPECT_FALSE(other.Open());
    ASSERT_TRUE(sensor.Open());
    EXPECT_TRUE(sensor.Stop());
    m_driver.TurnPhone(0, 1000, 0);
    // After Stop the handle can still be read: the call succeeds with 0 bytes, and the turn made
    // after Stop is not delivered.
    ASSERT_TRUE(ReadFile(sensor.GetHandle(), readings, sizeof(readings), &read, nullptr));
    EXPECT_EQ(read, 0u);
}

} // namespace
