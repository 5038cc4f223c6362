/*
 * Checks the settings store from both sides: the values it hands out, and the file it leaves in a
 * temporary device folder. A typical test writes a file with WriteText, makes the store, sets
 * values, and compares the result with ReadText, which decrypts the file without going through the
 * store. The file has to be in place before the store is made, because the store reads it at that
 * point. There is one store per process, so Restart stands for the next program start and ends the
 * life of every reference taken before it. CFileReplacements adds the number of saves, which the
 * file's content alone cannot show.
 */
#include "shell/SettingsStore.h"

#include "shell/SettingsCipher.h"

#include "platform/AtlFile.h"
#include "platform/CString.h"
#include "platform/DeviceConfig.h"
#include "platform/DeviceRoot.h"
#include "platform/Error.h"
#include "platform/File.h"
#include "platform/Module.h"

#include "support/FileSizeLimit.h"
#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The store looks for its file in the folder of this module, so MODULE_PATH and SETTINGS_PATH must
// name the same folder. The WCHAR paths are device paths; the char ones name the same places
// relative to the temporary root on the host.
const WCHAR* const MODULE_PATH = u"\\My Storage\\Program Files\\Quenta\\MobileOrivo.exe";
const char* const PROGRAM_FOLDER = "My Storage/Program Files/Quenta";
const WCHAR* const SETTINGS_PATH = u"\\My Storage\\Program Files\\Quenta\\OvConfig";
const char* const HOST_PATH = "My Storage/Program Files/Quenta/OvConfig";
// No file of this name may stay behind after a save, whether the save failed or went through late.
const char* const NEW_HOST_PATH = "My Storage/Program Files/Quenta/OvConfig.new";

// Tests compare the whole text, so the order of these entries and the absence of white space
// between them are part of what is checked.
const std::string DEFAULT_ENTRIES = "<SaveOrivoId>True</SaveOrivoId>"
                                    "<AutoLoginOrivo>False</AutoLoginOrivo>"
                                    "<AutoLoginPilo>False</AutoLoginPilo>"
                                    "<OrivoAutoNetWorkPass>False</OrivoAutoNetWorkPass>"
                                    "<SnapAutoNetWorkPass>False</SnapAutoNetWorkPass>"
                                    "<ContactAutoNetWorkPass>False</ContactAutoNetWorkPass>"
                                    "<ContactIeumLogin>False</ContactIeumLogin>"
                                    "<ContactPiloonLogin>False</ContactPiloonLogin>"
                                    "<BillingPopupClose>False</BillingPopupClose>";

// Escapes nothing: entries must already be in the form the file holds, with &amp; for an ampersand
// and Korean text in ANSI bytes.
std::string Document(const std::string& entries)
{
    return "<OvConfig>" + entries + "</OvConfig>";
}

// Takes the key as two 32-bit parts, so that a test can also encrypt or decrypt under a key other
// than the device's.
std::unique_ptr<CSettingsCipher> MakeCipher(DWORD first, DWORD second)
{
    BYTE key[SETTINGS_KEY_SIZE];
    return std::make_unique<CSettingsCipher>(MakeSettingsKey(key, first, second));
}

// Asks for the configuration at each call instead of keeping a key, so the helpers follow a
// configuration that a test has reloaded.
std::unique_ptr<CSettingsCipher> MakeDeviceCipher()
{
    const platform::CDeviceConfig config = platform::GetDeviceConfig();
    return MakeCipher(config.GetSettingsKeyPart(0), config.GetSettingsKeyPart(1));
}

// m_root is a member, so it exists before SetUp and is destroyed after TearDown: the store is
// deleted while the device folder is still there.
class SettingsStore : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::SetModulePath(MODULE_PATH);
        m_root.MakeHostFolder(PROGRAM_FOLDER);
    }

    // The store, the module path and the device configuration belong to the process, not to the
    // fixture. Without this reset a test would hand its values, its long path or its key on to the
    // next one.
    void TearDown() override
    {
        CSettingsStore::DeleteInstance();
        platform::SetModulePath(MODULE_PATH);
        platform::ReloadDeviceConfig();
    }

    // The first call after DeleteInstance is the program start that reads or makes the file; later
    // calls return the same store with the values it holds in memory.
    static CSettingsStore& Store()
    {
        CSettingsStore* store = CSettingsStore::GetInstance();
        EXPECT_NE(nullptr, store);
        return *store;
    }

    // The program ends and starts again: a new store reads the file.
    static CSettingsStore& Restart()
    {
        // References and pointers from earlier calls are dead after this line; go on with the
        // returned reference.
        CSettingsStore::DeleteInstance();
        return Store();
    }

    // The file's text, read the way the sibling programs read it.
    static std::string ReadText(const WCHAR* path = SETTINGS_PATH)
    {
        std::unique_ptr<char[]> plain;
        DWORD length = 0;
        // EXPECT is used because ASSERT cannot leave a function that returns a value. If
        // decryption gives no text, the result is an empty string and the caller's comparison
        // fails as well.
        EXPECT_EQ(SETTINGS_FILE_DONE, MakeDeviceCipher()->DecryptFromFile(path, plain, length));
        return plain ? std::string(plain.get(), length) : std::string();
    }

    // A file as a sibling program writes it.
    static void WriteText(const std::string& text)
    {
        // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test
        // goes on.
        ASSERT_EQ(SETTINGS_FILE_DONE, MakeDeviceCipher()->EncryptToFile(
                                          text.data(), static_cast<DWORD>(text.size()), SETTINGS_PATH));
    }

    // The raw bytes, length field and encrypted text together. Equal bytes before and after a step
    // show that the step left the content alone.
    std::string HostBytes() const { return m_root.ReadHostFile(HOST_PATH); }

    CTemporaryDeviceRoot m_root;
};

TEST_F(SettingsStore, AMissingFileIsMadeNewWithTheNineDefaultsInOrder)
{
    CSettingsStore& store = Store();
    // Making the store is enough to write the file; no setter has run yet.
    EXPECT_EQ(Document(DEFAULT_ENTRIES), ReadText());
    EXPECT_EQ(CString(u"True"), store.GetValue(u"SaveOrivoId"));
    EXPECT_EQ(CString(u"False"), store.GetValue(u"BillingPopupClose"));
    // A key that is not there reads as an empty string, the same as an entry without a value.
    EXPECT_EQ(CString(), store.GetValue(u"AuthorityKeyOrivo"));
    EXPECT_EQ(CString(), store.GetValue(u"saveorivoid")) << "keys are case-sensitive";
    EXPECT_FALSE(store.IsLoggedIn());

    // Start-up then records that the program runs.
    store.SetAppRunning(u"RunMobileOrivo", 1);
    // The order follows from the steps of SetAppRunning: clearing the run flag adds its entry, the
    // logout adds IsOrivo_Login behind it, and setting the flag to True then changes the first of
    // the two in place.
    EXPECT_EQ(Document(DEFAULT_ENTRIES +
                       "<RunMobileOrivo>True</RunMobileOrivo><IsOrivo_Login>False</IsOrivo_Login>"),
              ReadText());

    // The next start reads the same entries and writes nothing.
    const std::string before = HostBytes();
    CSettingsStore& again = Restart();
    EXPECT_EQ(before, HostBytes());
    EXPECT_EQ(CString(u"True"), again.GetValue(u"SaveOrivoId"));
    EXPECT_EQ(CString(u"True"), again.GetValue(u"RunMobileOrivo"));
}

// Counts the times a complete settings file takes the old one's place in the program folder
// (the rename of the new file onto "OvConfig"): one per save. The kernel queues the events
// before the rename returns, so the count is complete when the call that saved has returned.
// Both halves of a rename are watched: the kernel merges an event into an identical one before
// it, and a move away always comes between two moves onto the name.
class CFileReplacements
{
public:
    // Non-blocking, so that the read in Take fails at once when no event is queued, instead of
    // waiting for the next one.
    explicit CFileReplacements(const std::string& folder) : m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(m_watch, 0);
        // The folder is watched, not the file: a rename puts another file under the name, and a
        // watch on the old file would not follow it.
        EXPECT_GE(inotify_add_watch(m_watch, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    }
    ~CFileReplacements() { close(m_watch); }
    // A copy would close the same descriptor a second time.
    CFileReplacements(const CFileReplacements&) = delete;
    CFileReplacements& operator=(const CFileReplacements&) = delete;

    // The replacements since the last call.
    int Take()
    {
        int count = 0;
        // The bytes are read in place as inotify_event records, hence the alignment. A read
        // returns whole events, as many as fit, so no record is split between two rounds of the
        // loop.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = read(m_watch, buffer, sizeof buffer);
            // An empty queue shows as -1 here, which is the normal way out of the loop.
            if (got <= 0) {
                return count;
            }
            for (ssize_t offset = 0; offset < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                // One save queues two events, the new file moving away from its name and moving
                // onto "OvConfig"; only the second counts. The name is padded with null bytes up
                // to len, so it is compared as a null-terminated string.
                const bool replaced = (event->mask & IN_MOVED_TO) != 0 && event->len > 0 &&
                                      std::string(event->name) == "OvConfig";
                count += replaced ? 1 : 0;
                // len includes the padding. "OvConfig" takes 9 bytes with its null and is padded
                // to 16, so with the 16-byte header the next event starts 32 bytes further on.
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_watch;
};

TEST_F(SettingsStore, CallsSettingSeveralValuesWriteTheFileOnce)
{
    // The watch has to stand before the store is made, or the save of the defaults would be
    // missed.
    CFileReplacements replacements(m_root.HostPath(PROGRAM_FOLDER));
    CSettingsStore& store = Store();
    EXPECT_EQ(1, replacements.Take()) << "the nine defaults";
    EXPECT_EQ(Document(DEFAULT_ENTRIES), ReadText());

    store.SetAppRunning(u"RunMobileOrivo", 1);
    EXPECT_EQ(1, replacements.Take()) << "the run flag cleared, the logout, the run flag set";
    EXPECT_EQ(Document(DEFAULT_ENTRIES +
                       "<RunMobileOrivo>True</RunMobileOrivo><IsOrivo_Login>False</IsOrivo_Login>"),
              ReadText());

    store.SetValue(u"AuthorityKeyOrivo", u"k");
    store.SetLoggedIn(1);
    // Set to True so that the logout below has a second value to change back.
    store.SetValue(u"BillingPopupClose", u"True");
    EXPECT_EQ(3, replacements.Take()) << "every SetValue still writes at once";
    store.SetLoggedIn(0);
    EXPECT_EQ(1, replacements.Take()) << "the logout's two values";
    // The value is copied into a CString, so it outlives the store it came from.
    const CString afterLogout = Restart().GetValue(u"BillingPopupClose");
    EXPECT_EQ(CString(u"False"), afterLogout);
    EXPECT_EQ(CString(u"False"), Store().GetValue(u"IsOrivo_Login"));
    EXPECT_EQ(0, replacements.Take()) << "reading writes nothing";

    // No sibling's run flag is in the file, so this shutdown also logs out. Both changes go into
    // one save.
    Store().SetAppRunning(u"RunMobileOrivo", 0);
    EXPECT_EQ(1, replacements.Take()) << "the shutdown's run flag and logout";
    EXPECT_EQ(CString(u"False"), Restart().GetValue(u"RunMobileOrivo"));
}

// A state of the device before a start, with the number of saves that each way of starting costs
// from there.
struct StartCase
{
    const char* name;
    const char* file;  // the entries of the file before the start; null: there is no file
    bool madeBefore;   // the store was made earlier in the run
    int separateSaves; // the files GetInstance and then SetAppRunning write
    int combinedSaves; // the files GetInstanceAndSetRunning writes
};

// The start's call against the two calls it stands for, from the same device: the same file,
// byte for byte, and the same values; a new file is written once instead of twice.
TEST_F(SettingsStore, TheStartsOneCallWritesWhatGetInstanceAndSetAppRunningWrite)
{
    // On a first start GetInstance saves the defaults and SetAppRunning saves the flags, 2 files
    // against 1 for the single call. With the store made earlier, the defaults were saved before
    // counting began, which leaves 1 for both. The last case already holds the end result, so
    // neither way writes.
    const StartCase cases[] = {
        {"a first start", nullptr, false, 2, 1},
        {"the store made earlier in the run", nullptr, true, 1, 1},
        {"the file of a run that ended",
         "<RunMobileOrivo>False</RunMobileOrivo><IsOrivo_Login>False</IsOrivo_Login>", false, 1, 1},
        {"a login kept for a sibling that runs",
         "<AuthorityKeyOrivo>k</AuthorityKeyOrivo><IsOrivo_Login>True</IsOrivo_Login>"
         "<RunPiloContact>True</RunPiloContact>",
         false, 1, 1},
        {"the file as this start leaves it",
         "<RunMobileOrivo>True</RunMobileOrivo><IsOrivo_Login>False</IsOrivo_Login>", false, 0, 0},
    };
    for (const StartCase& item : cases) {
        std::string files[2];
        CString login[2];
        // Pass 0 starts with two calls, pass 1 with the single one. Each pass rebuilds the same
        // starting state, and the results are kept by pass number for the comparison after the
        // loop.
        for (int combined = 0; combined < 2; ++combined) {
            // Without this the store of the previous pass would stay in memory and this pass's
            // file would not be read.
            CSettingsStore::DeleteInstance();
            // Removing a file that is not there is no error, which covers the very first pass.
            std::filesystem::remove(m_root.HostPath(HOST_PATH));
            if (item.file != nullptr) {
                WriteText(Document(DEFAULT_ENTRIES + item.file));
            }
            if (item.madeBefore) {
                Store();
            }
            // Created after the preparation, so that the writes of WriteText and of an earlier
            // store are not counted.
            CFileReplacements replacements(m_root.HostPath(PROGRAM_FOLDER));
            CSettingsStore* store = nullptr;
            if (combined != 0) {
                store = CSettingsStore::GetInstanceAndSetRunning(u"RunMobileOrivo");
            } else {
                store = &Store();
                store->SetAppRunning(u"RunMobileOrivo", 1);
            }
            ASSERT_NE(nullptr, store) << item.name;
            EXPECT_EQ(combined != 0 ? item.combinedSaves : item.separateSaves, replacements.Take())
                << item.name << (combined != 0 ? ", in one call" : ", in two calls");
            EXPECT_EQ(CString(u"True"), store->GetValue(u"RunMobileOrivo")) << item.name;
            files[combined] = HostBytes();
            // Restart deletes the object that store points to, so the pointer must not be used
            // after this line.
            login[combined] = Restart().GetValue(u"IsOrivo_Login");
        }
        // Two empty results would be equal too, and the comparison below would then prove nothing.
        EXPECT_FALSE(files[0].empty()) << item.name;
        EXPECT_EQ(files[0], files[1]) << item.name;
        EXPECT_EQ(login[0], login[1]) << item.name;
    }
}

TEST_F(SettingsStore, ASetterThatChangesNothingLeavesTheFileAndOneAfterASiblingWroteRewritesIt)
{
    CSettingsStore& store = Store();
    store.SetAppRunning(u"RunMobileOrivo", 1);
    // Counting begins after the start, whose own saves are of no interest here.
    CFileReplacements replacements(m_root.HostPath(PROGRAM_FOLDER));
    const std::string before = HostBytes();

    // What a first start sets once more: the billing notice and the logout of the login form,
    // then the run flag of a second copy of the program.
    store.SetValue(u"BillingPopupClose", u"False");
    // This asks for False while the store holds True; the replace flag 0 keeps True, so there is
    // nothing to save.
    store.SetValue(u"SaveOrivoId", u"False", 0);
    store.SetLoggedIn(0);
    // On the way the run flag is cleared and set again, but it ends as it began. What counts for
    // the save is the state at the end of the call.
    store.SetAppRunning(u"RunMobileOrivo", 1);
    EXPECT_EQ(0, replacements.Take()) << "the file holds these values already";
    EXPECT_EQ(before, HostBytes());

    EXPECT_TRUE(store.Save());
    EXPECT_EQ(1, replacements.Take()) << "Save writes the file all the same";
    store.SetValue(u"BillingPopupClose", u"True");
    EXPECT_EQ(1, replacements.Take()) << "a changed value";

    // A sibling wrote its own values since: the store still writes its map over them.
    WriteText(Document("<SaveOrivoId>False</SaveOrivoId>"));
    // Throws away the events that WriteText itself may have caused.
    replacements.Take();
    // The store already holds True, so the value does not change. The call still writes, because
    // the file is no longer the one the store left.
    store.SetValue(u"BillingPopupClose", u"True");
    EXPECT_EQ(1, replacements.Take());
    // The sibling's False is lost: the whole map of the store replaces the file, including keys
    // this call did not name.
    EXPECT_EQ(CString(u"True"), Restart().GetValue(u"SaveOrivoId"));
}

// A key with its value as the program sees it and as the bytes in the file. Each Hangul syllable
// takes two bytes there, so the three of the user name become six.
struct Setting
{
    const WCHAR* key;
    const WCHAR* value;
    const char* ansiValue;
};

TEST_F(SettingsStore, EveryKeyRoundTripsInTheOrderItWasSet)
{
    const Setting settings[] = {
        {u"AuthorityKeyOrivo", u"a1b2c3d4e5f6==", "a1b2c3d4e5f6=="},
        {u"TidOrivoMe", u"1234567", "1234567"},
        {u"TidBlogMe", u"7654321", "7654321"},
        {u"UserName", u"홍길동", "\xC8\xAB\xB1\xE6\xB5\xBF"},
        {u"AutoLoginOrivo", u"True", "True"},
        {u"IsOrivo_Login", u"True", "True"},
        {u"SaveOrivoId", u"False", "False"},
        {u"OrivoId", u"member01", "member01"},
        {u"BillingPopupClose", u"True", "True"},
        {u"RunMobileOrivo", u"True", "True"},
        {u"RunPiloContact", u"False", "False"},
        {u"RunSnapTool", u"True", "True"},
        {u"OrivoAutoNetWorkPass", u"True", "True"},
        {u"SnapAutoNetWorkPass", u"True", "True"},
        {u"ContactAutoNetWorkPass", u"True", "True"},
        {u"ContactIeumLogin", u"True", "True"},
        {u"ContactPiloonLogin", u"True", "True"},
        {u"AutoLoginPilo", u"False", "False"},
        {u"BillingWritePopupPass", u"True", "True"},
        {u"BillingIeumPopupPass", u"True", "True"},
        {u"BillingPiloOnPopupPass", u"True", "True"},
        {u"BillingPiloContactPopupPass", u"True", "True"},
        {u"SnapToolLoginChange", u"Y", "Y"},
        {u"BGMLoginChange", u"False", "False"},
    };
    // An empty document, not a missing file: a missing one would bring in the nine defaults and
    // mix their order with the order of this table.
    WriteText(Document(""));
    CSettingsStore& store = Store();
    std::string entries;
    for (const Setting& setting : settings) {
        // Each key is new to the store, so the previous value returned is empty.
        EXPECT_EQ(CString(), store.SetValue(setting.key, setting.value))
            << ToUtf8(CString(setting.key).Str());
        const std::string key = ToUtf8(CString(setting.key).Str());
        entries += "<" + key + ">" + setting.ansiValue + "</" + key + ">";
    }
    EXPECT_EQ(Document(entries), ReadText());

    CSettingsStore& again = Restart();
    for (const Setting& setting : settings) {
        EXPECT_EQ(CString(setting.value), again.GetValue(setting.key)) << ToUtf8(CString(setting.key).Str());
    }
    // Follows from the table, which sets both the login flag to True and an authority key.
    EXPECT_TRUE(again.IsLoggedIn());
}

TEST_F(SettingsStore, SetValueReturnsThePreviousValueAndKeepsThePlaceOfAKey)
{
    WriteText(Document("<A>1</A><B>2</B>"));
    CSettingsStore& store = Store();
    EXPECT_EQ(CString(u"1"), store.SetValue(u"A", u"one"));
    // A new key goes to the end; the next call finds it there and changes it in place.
    EXPECT_EQ(CString(), store.SetValue(u"C", u"3"));
    EXPECT_EQ(CString(u"3"), store.SetValue(u"C", u"three"));
    EXPECT_EQ(Document("<A>one</A><B>2</B><C>three</C>"), ReadText());

    // Every call writes the whole map, also when the value does not change.
    WriteText(Document("<Other>x</Other>"));
    // The returned 2 comes from the map in memory, as the file has no B at this moment. The write
    // happens because the file differs from what the store last left, and it drops the entry
    // Other.
    EXPECT_EQ(CString(u"2"), store.SetValue(u"B", u"2"));
    EXPECT_EQ(Document("<A>one</A><B>2</B><C>three</C>"), ReadText());
}

TEST_F(SettingsStore, TheReplaceFlagZeroKeepsAnExistingValueAndAddsANewKey)
{
    WriteText(Document("<A>1</A>"));
    CSettingsStore& store = Store();
    // 0: a key that is there keeps its value, and the file is not touched.
    WriteText(Document("<Untouched>x</Untouched>"));
    // The text written just before serves as a marker: any save by the store would replace it.
    EXPECT_EQ(CString(u"1"), store.SetValue(u"A", u"one", 0));
    EXPECT_EQ(CString(u"1"), store.GetValue(u"A"));
    EXPECT_EQ(Document("<Untouched>x</Untouched>"), ReadText());
    // 0 with a new key, and 1 with any key, set and save.
    EXPECT_EQ(CString(), store.SetValue(u"B", u"2", 0));
    EXPECT_EQ(CString(u"1"), store.SetValue(u"A", u"one", 1));
    EXPECT_EQ(Document("<A>one</A><B>2</B>"), ReadText());
}

// value is what the program sets, written is what reaches the file, and afterRestart is what the
// next start reads. Trimming happens on reading, so written still has the white space.
struct ValueCase
{
    const WCHAR* value;
    const WCHAR* afterRestart;
    const char* written; // the value as the file holds it
};

TEST_F(SettingsStore, ValuesAreTrimmedEscapedAndKeptInTheAnsiPageAcrossARestart)
{
    // Escaping must come back unchanged: the & in a literal "&amp;" becomes "&amp;amp;" in the
    // file and reads as "&amp;" again. The value "</UserName><OrivoId>x" must not close its own
    // entry, which is why OrivoId is checked to be "before" still.
    const ValueCase cases[] = {
        {u"plain", u"plain", "plain"},
        {u"  padded  ", u"padded", "  padded  "},
        {u"\t\r\nline\r\n", u"line", "\t\r\nline\r\n"},
        {u"a b", u"a b", "a b"},
        {u"Kim & Lee <Friends>", u"Kim & Lee <Friends>", "Kim &amp; Lee &lt;Friends&gt;"},
        {u"&amp;&lt;", u"&amp;&lt;", "&amp;amp;&amp;lt;"},
        {u"</UserName><OrivoId>x", u"</UserName><OrivoId>x", "&lt;/UserName&gt;&lt;OrivoId&gt;x"},
        {u"홍길동", u"홍길동", "\xC8\xAB\xB1\xE6\xB5\xBF"},
        {u"한 & 글", u"한 & 글", "\xC7\xD1 &amp; \xB1\xDB"},
    };
    for (const ValueCase& item : cases) {
        WriteText(Document("<OrivoId>before</OrivoId>"));
        // A restart, because the store of the previous case is still in memory with that case's
        // values.
        CSettingsStore& store = Restart();
        store.SetValue(u"UserName", item.value);
        // An entry behind the tested value, to show that reading goes on correctly after it.
        store.SetValue(u"TidOrivoMe", u"42");
        const std::string document = Document(std::string("<OrivoId>before</OrivoId><UserName>") +
                                              item.written + "</UserName><TidOrivoMe>42</TidOrivoMe>");
        EXPECT_EQ(document, ReadText()) << ToUtf8(CString(item.value).Str());

        // The length field counts the bytes of the text.
        const std::string image = HostBytes();
        ASSERT_GE(image.size(), 8u);
        // The lowest byte comes first. For "plain" the text has 21 + 25 + 26 + 27 = 99 bytes, so
        // the file begins with 0x63 and then 0.
        EXPECT_EQ(static_cast<char>(document.size()), image[0]);
        EXPECT_EQ(static_cast<char>(document.size() >> 8), image[1]);

        CSettingsStore& again = Restart();
        EXPECT_EQ(CString(item.afterRestart), again.GetValue(u"UserName"))
            << ToUtf8(CString(item.value).Str());
        EXPECT_EQ(CString(u"before"), again.GetValue(u"OrivoId"));
        EXPECT_EQ(CString(u"42"), again.GetValue(u"TidOrivoMe"));
    }
}

TEST_F(SettingsStore, AnEmptyValueDisappearsAfterARestart)
{
    WriteText(Document("<UserName>name</UserName><OrivoId>id</OrivoId>"));
    EXPECT_EQ(CString(u"name"), Store().SetValue(u"UserName", u""));
    // In the same run the entry stays, with nothing between its tags.
    EXPECT_EQ(Document("<UserName></UserName><OrivoId>id</OrivoId>"), ReadText());

    CSettingsStore& again = Restart();
    EXPECT_EQ(CString(), again.GetValue(u"UserName"));
    // Reading dropped the empty entry, and only a save makes that visible in the file. Save writes
    // even though no value was set.
    EXPECT_TRUE(again.Save());
    EXPECT_EQ(Document("<OrivoId>id</OrivoId>"), ReadText());
}

TEST_F(SettingsStore, AKeyHeldTwiceIsReadAndWrittenAtItsFirstEntryAndKeptTwice)
{
    WriteText(Document("<A>1</A><B>x</B><A>2</A>"));
    CSettingsStore& store = Store();
    EXPECT_EQ(CString(u"1"), store.GetValue(u"A"));
    // Both the previous value and the change concern the first A; the second keeps its 2 and its
    // place.
    EXPECT_EQ(CString(u"1"), store.SetValue(u"A", u"3"));
    EXPECT_EQ(CString(u"3"), store.GetValue(u"A"));
    EXPECT_EQ(Document("<A>3</A><B>x</B><A>2</A>"), ReadText());
}

struct LoginCase
{
    const char* entries;
    bool loggedIn;
};

TEST_F(SettingsStore, LoggedInNeedsTheFlagExactlyTrueAndAKey)
{
    // The flag is compared with its case, so "true" does not count. An authority key without text
    // is the same as none.
    const LoginCase cases[] = {
        {"<IsOrivo_Login>True</IsOrivo_Login><AuthorityKeyOrivo>k</AuthorityKeyOrivo>", true},
        {"<IsOrivo_Login>True</IsOrivo_Login>", false},
        {"<IsOrivo_Login>True</IsOrivo_Login><AuthorityKeyOrivo></AuthorityKeyOrivo>", false},
        {"<IsOrivo_Login>False</IsOrivo_Login><AuthorityKeyOrivo>k</AuthorityKeyOrivo>", false},
        {"<IsOrivo_Login>true</IsOrivo_Login><AuthorityKeyOrivo>k</AuthorityKeyOrivo>", false},
        {"<AuthorityKeyOrivo>k</AuthorityKeyOrivo>", false},
    };
    for (const LoginCase& item : cases) {
        WriteText(Document(item.entries));
        EXPECT_EQ(item.loggedIn, Restart().IsLoggedIn()) << item.entries;
    }
}

TEST_F(SettingsStore, SetLoggedInSetsTheFlagAndTheLogoutAlsoResetsTheBillingNotice)
{
    WriteText(
        Document("<AuthorityKeyOrivo>k</AuthorityKeyOrivo><BillingPopupClose>True</BillingPopupClose>"));
    CSettingsStore& store = Store();
    store.SetLoggedIn(1);
    EXPECT_TRUE(store.IsLoggedIn());
    EXPECT_EQ(CString(u"True"), store.GetValue(u"BillingPopupClose"));
    store.SetLoggedIn(0);
    EXPECT_FALSE(store.IsLoggedIn());
    // The notice is reset where it stood, while the login flag, new to this file, is added at the
    // end. The authority key outlives the logout.
    EXPECT_EQ(Document("<AuthorityKeyOrivo>k</AuthorityKeyOrivo><BillingPopupClose>False</BillingPopupClose>"
                       "<IsOrivo_Login>False</IsOrivo_Login>"),
              ReadText());
}

// loginKept stands for the billing notice too, because a logout sets both to False.
struct RunCase
{
    const char* flags; // the run flags in the file
    int running;
    bool loginKept;
    const WCHAR* ownFlag;
};

TEST_F(SettingsStore, TheLoginEndsWhenNoProgramOfTheFamilyRunsAnyMore)
{
    // Only the flags of siblings decide whether the login stays. The value 1 counts as running
    // just as True does, False and a missing flag do not. The program's own flag is cleared before
    // the check, so a True left in the file cannot keep the login at the next start.
    const RunCase cases[] = {
        // Start-up.
        {"<RunPiloContact>True</RunPiloContact>", 1, true, u"True"},
        {"<RunSnapTool>True</RunSnapTool><RunPiloContact>False</RunPiloContact>", 1, true, u"True"},
        {"<RunPiloContact>1</RunPiloContact>", 1, true, u"True"},
        {"<RunPiloContact>False</RunPiloContact><RunSnapTool>False</RunSnapTool>", 1, false, u"True"},
        {"", 1, false, u"True"},
        // A flag left over from a run that did not end cleanly counts for nothing.
        {"<RunMobileOrivo>True</RunMobileOrivo><RunPiloContact>False</RunPiloContact>", 1, false, u"True"},
        // Shutdown.
        {"<RunMobileOrivo>True</RunMobileOrivo><RunSnapTool>True</RunSnapTool>", 0, true, u"False"},
        {"<RunMobileOrivo>True</RunMobileOrivo><RunSnapTool>False</RunSnapTool>", 0, false, u"False"},
        {"<RunMobileOrivo>True</RunMobileOrivo>", 0, false, u"False"},
    };
    for (const RunCase& item : cases) {
        // Login and notice both start as True, so that a logout shows in each of them.
        WriteText(
            Document(std::string("<AuthorityKeyOrivo>k</AuthorityKeyOrivo><IsOrivo_Login>True</IsOrivo_Login>"
                                 "<BillingPopupClose>True</BillingPopupClose>") +
                     item.flags));
        CSettingsStore& store = Restart();
        store.SetAppRunning(u"RunMobileOrivo", item.running);
        const CString kept = item.loginKept ? u"True" : u"False";
        EXPECT_EQ(item.loginKept, store.IsLoggedIn()) << item.flags << " " << item.running;
        EXPECT_EQ(kept, store.GetValue(u"BillingPopupClose")) << item.flags << " " << item.running;
        EXPECT_EQ(CString(item.ownFlag), store.GetValue(u"RunMobileOrivo")) << item.flags;

        // The file holds the same.
        CSettingsStore& again = Restart();
        EXPECT_EQ(kept, again.GetValue(u"IsOrivo_Login")) << item.flags << " " << item.running;
        EXPECT_EQ(CString(item.ownFlag), again.GetValue(u"RunMobileOrivo")) << item.flags;
        // The key is still there in every case; a logout takes away the flag, not the key.
        EXPECT_EQ(CString(u"k"), again.GetValue(u"AuthorityKeyOrivo"));
    }
}

TEST_F(SettingsStore, AFileHeldByASiblingIsNotOverwrittenWithDefaults)
{
    const std::string login = "<AuthorityKeyOrivo>k</AuthorityKeyOrivo><TidOrivoMe>7</TidOrivoMe>"
                              "<IsOrivo_Login>True</IsOrivo_Login><RunPiloContact>True</RunPiloContact>"
                              "<BillingPopupClose>True</BillingPopupClose>";
    WriteText(Document(login));
    const std::string before = HostBytes();
    // Held by pointer so that the test can close the file halfway through with reset.
    auto sibling = std::make_unique<CAtlFile>();
    // Share mode 0 refuses every other open of the file for as long as this handle is open.
    ASSERT_TRUE(SUCCEEDED(sibling->Create(SETTINGS_PATH, GENERIC_READ, 0, OPEN_EXISTING)));

    // Start-up while the sibling holds the file: nothing is known, nothing is written.
    CSettingsStore& store = Store();
    EXPECT_EQ(CString(), store.GetValue(u"SaveOrivoId"));
    EXPECT_EQ(CString(), store.GetValue(u"AuthorityKeyOrivo"));
    // This and the next value are kept in memory, since no save can succeed yet.
    store.SetAppRunning(u"RunMobileOrivo", 1);
    store.SetValue(u"BillingPopupClose", u"False");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(CString(u"True"), store.GetValue(u"RunMobileOrivo"));
    EXPECT_EQ(CString(), store.GetValue(u"IsOrivo_Login"))
        << "the login is not ended while the file is unread";
    EXPECT_EQ(before, HostBytes());

    // Once the sibling lets go, the next save reads the file and puts this run's values over it.
    sibling.reset();
    EXPECT_TRUE(store.Save());
    // Entries from the file keep their places. BillingPopupClose takes this run's False where it
    // stands, and RunMobileOrivo, new to the file, goes to the end. The login was not ended during
    // the start, so the sibling's True remains.
    EXPECT_EQ(Document("<AuthorityKeyOrivo>k</AuthorityKeyOrivo><TidOrivoMe>7</TidOrivoMe>"
                       "<IsOrivo_Login>True</IsOrivo_Login><RunPiloContact>True</RunPiloContact>"
                       "<BillingPopupClose>False</BillingPopupClose><RunMobileOrivo>True</RunMobileOrivo>"),
              ReadText());
    EXPECT_TRUE(store.IsLoggedIn());
    EXPECT_EQ(CString(u"7"), store.GetValue(u"TidOrivoMe"));
    EXPECT_EQ(CString(u"False"), store.GetValue(u"BillingPopupClose"));
    EXPECT_FALSE(m_root.HostFileExists(NEW_HOST_PATH));
}

TEST_F(SettingsStore, AFileHeldForTheWholeRunIsLeftAsItWas)
{
    WriteText(Document("<AuthorityKeyOrivo>k</AuthorityKeyOrivo><IsOrivo_Login>True</IsOrivo_Login>"));
    const std::string before = HostBytes();
    {
        CAtlFile sibling;
        ASSERT_TRUE(SUCCEEDED(sibling.Create(SETTINGS_PATH, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING)));
        CSettingsStore& store = Store();
        store.SetAppRunning(u"RunMobileOrivo", 1);
        store.SetLoggedIn(0);
        store.SetAppRunning(u"RunMobileOrivo", 0);
        EXPECT_FALSE(store.Save());
        // The store goes while the file is still held, so this run's logout has no later chance to
        // reach the file.
        CSettingsStore::DeleteInstance();
    }
    EXPECT_EQ(before, HostBytes());
    EXPECT_TRUE(Store().IsLoggedIn());
}

TEST_F(SettingsStore, AFileGoneAfterAnUnreadStartTakesOnlyThisRunsValues)
{
    WriteText(Document("<UserName>old</UserName>"));
    {
        CAtlFile sibling;
        ASSERT_TRUE(SUCCEEDED(sibling.Create(SETTINGS_PATH, GENERIC_READ, 0, OPEN_EXISTING)));
        // The start could not read the file, so OrivoId waits in memory for a save that succeeds.
        Store().SetValue(u"OrivoId", u"id");
    }
    ASSERT_TRUE(DeleteFileW(SETTINGS_PATH));
    Store().SetValue(u"TidOrivoMe", u"9");
    // UserName was never read and is gone with the file. The defaults are missing as well: they
    // belong to a start that finds no file, not to a later save.
    EXPECT_EQ(Document("<OrivoId>id</OrivoId><TidOrivoMe>9</TidOrivoMe>"), ReadText());
}

TEST_F(SettingsStore, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    WriteText(Document("<UserName>old</UserName>"));
    const std::string before = HostBytes();
    // A read-only file can still be read, so the start succeeds and only the replacement fails.
    ASSERT_TRUE(SetFileAttributesW(SETTINGS_PATH, FILE_ATTRIBUTE_READONLY));
    CSettingsStore& store = Store();
    // SetValue returns the previous value even when its save fails; the failure shows in the
    // result of Save alone.
    EXPECT_EQ(CString(u"old"), store.SetValue(u"UserName", u"new"));
    EXPECT_EQ(CString(u"new"), store.GetValue(u"UserName"));
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(before, HostBytes());
    EXPECT_FALSE(m_root.HostFileExists(NEW_HOST_PATH));

    ASSERT_TRUE(SetFileAttributesW(SETTINGS_PATH, FILE_ATTRIBUTE_NORMAL));
    // The new value stayed in memory, so a second attempt succeeds without setting it again.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Document("<UserName>new</UserName>"), ReadText());
}

TEST_F(SettingsStore, ASaveCutShortByAFullDiskKeepsTheOldFile)
{
    WriteText(Document("<UserName>old</UserName>"));
    const std::string before = HostBytes();
    CSettingsStore& store = Store();
    // Declared outside the block so that the checks run after the limit has been lifted.
    bool saved = true;
    {
        CFileSizeLimit limit(64);
        ASSERT_TRUE(limit.IsSet());
        // The new text has 21 + 21 + 200 = 242 bytes and cannot fit under the limit of 64.
        store.SetValue(u"UserName", CString(u'x', 200));
        saved = store.Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(before, HostBytes());
    EXPECT_FALSE(m_root.HostFileExists(NEW_HOST_PATH));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(CString(u'x', 200), Restart().GetValue(u"UserName"));
}

// Builds the eight bytes at the start of the file, lowest first. The cast to unsigned makes the
// shift well defined for negative lengths: -5 becomes 0xFB followed by seven bytes 0xFF.
std::string LengthField(std::int64_t length)
{
    std::string field;
    for (int i = 0; i < 8; ++i) {
        field.push_back(static_cast<char>(static_cast<std::uint64_t>(length) >> (8 * i)));
    }
    return field;
}

// The first and the last entry are enough to tell how far reading got; an empty value means that
// the entry was not reached.
struct DamagedCase
{
    const char* name;
    std::string bytes;
    const WCHAR* userName; // what is read of the first entry
    const WCHAR* orivoId;  // what is read of the last entry
};

TEST_F(SettingsStore, ADamagedFileIsReadAsFarAsItGoesAndNotMadeNew)
{
    const std::string document =
        Document("<UserName>name</UserName><TidOrivoMe>1</TidOrivoMe><OrivoId>id</OrivoId>");
    WriteText(document);
    const std::string image = HostBytes();
    // Eight bytes of length, then the text filled up to whole blocks of 8, with a full extra block
    // when it already fits. Here the text has 93 bytes: 8 + 88 + 8 = 104.
    ASSERT_EQ(8 + document.size() / 8 * 8 + 8, image.size());
    // Writes over the same path, so the image under the device's key has to be taken first.
    ASSERT_EQ(SETTINGS_FILE_DONE, MakeCipher(1, 2)->EncryptToFile(
                                      document.data(), static_cast<DWORD>(document.size()), SETTINGS_PATH));
    const std::string otherKey = HostBytes();
    // A wrong length does not stop the reading of the data that is there. The cut image keeps 40
    // bytes of text: 10 for the opening tag, 25 for the whole UserName entry and 5 of the next
    // tag, so OrivoId is lost. Twelve bytes leave only 4 after the length field, less than one
    // block.
    const DamagedCase cases[] = {
        {"negative length", LengthField(-5) + image.substr(8), u"name", u"id"},
        {"huge length", LengthField(0x7FFFFFFFFFFFFFFFll) + image.substr(8), u"name", u"id"},
        {"cut short", image.substr(0, 8 + 40), u"name", u""},
        {"longer than the data",
         LengthField(static_cast<std::int64_t>(document.size()) + 64) + image.substr(8), u"name", u"id"},
        {"no whole block", image.substr(0, 12), u"", u""},
        {"shorter than the length field", image.substr(0, 5), u"", u""},
        {"another key", otherKey, u"", u""},
    };
    for (const DamagedCase& item : cases) {
        // Puts the bytes there as they are, without the cipher, and before the restart that is to
        // read them.
        m_root.WriteHostFile(HOST_PATH, item.bytes);
        CSettingsStore& store = Restart();
        EXPECT_EQ(CString(item.userName), store.GetValue(u"UserName")) << item.name;
        EXPECT_EQ(CString(item.orivoId), store.GetValue(u"OrivoId")) << item.name;
        // Empty rather than True: a file that is there but unreadable does not bring the defaults,
        // not even in memory.
        EXPECT_EQ(CString(), store.GetValue(u"SaveOrivoId")) << item.name;
        EXPECT_EQ(item.bytes, HostBytes()) << item.name << ": not made new";
    }

    // The next write rewrites the file from what was read.
    m_root.WriteHostFile(HOST_PATH, image.substr(0, 8 + 40));
    Restart().SetValue(u"AutoLoginOrivo", u"False");
    // The cut-off TidOrivoMe entry is gone for good, because the file now holds just what the
    // store could read.
    EXPECT_EQ(Document("<UserName>name</UserName><AutoLoginOrivo>False</AutoLoginOrivo>"), ReadText());
}

TEST_F(SettingsStore, AFifoInPlaceOfTheFileIsRefusedWithoutHangingAndLeftAlone)
{
    const std::string fifo = m_root.HostPath(HOST_PATH);
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0666));
    // Opening a FIFO for reading normally waits for a writer, so the start runs on a thread of its
    // own with a time limit.
    auto started = std::async(std::launch::async, [] { return CSettingsStore::GetInstance() != nullptr; });
    if (started.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // Lets the blocked start-up go before failing.
        const int peer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        ADD_FAILURE() << "start-up blocked on the FIFO";
        started.wait();
        ::close(peer);
        return;
    }
    ASSERT_TRUE(started.get());
    CSettingsStore& store = Store();
    EXPECT_EQ(CString(), store.GetValue(u"SaveOrivoId")) << "nothing was read, no defaults were made";
    store.SetValue(u"OrivoId", u"id");
    EXPECT_FALSE(store.Save());
    struct stat status;
    // lstat looks at the entry itself: a save that had renamed a new file onto the name would show
    // a regular file here.
    ASSERT_EQ(0, ::lstat(fifo.c_str(), &status));
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(SettingsStore, TheKeyIsTheOneInTheDeviceConfiguration)
{
    platform::GetDeviceConfig(); // writes the configuration file with the defaults
    {
        std::ofstream config(platform::GetDeviceConfigPath(), std::ios::trunc);
        // The stream is closed at the end of this block, so the line is on disk before the
        // configuration is read again.
        config << "settings_key = 0x01020304 0x05060708\n";
    }
    platform::ReloadDeviceConfig();
    // Makes sure that the new key is in force before the store writes its file under it.
    ASSERT_EQ(0x05060708u, platform::GetDeviceConfig().GetSettingsKeyPart(1));
    Store();

    std::unique_ptr<char[]> plain;
    DWORD length = 0;
    ASSERT_EQ(SETTINGS_FILE_DONE,
              MakeCipher(0x01020304u, 0x05060708u)->DecryptFromFile(SETTINGS_PATH, plain, length));
    EXPECT_EQ(Document(DEFAULT_ENTRIES), std::string(plain.get(), length));

    const platform::CDeviceConfig defaults;
    // If the two keys began alike, decrypting under the default one below would prove nothing.
    ASSERT_NE(0x01020304u, defaults.GetSettingsKeyPart(0));
    MakeCipher(defaults.GetSettingsKeyPart(0), defaults.GetSettingsKeyPart(1))
        ->DecryptFromFile(SETTINGS_PATH, plain, length);
    EXPECT_NE(Document(DEFAULT_ENTRIES), std::string(plain.get(), length)) << "not under the default key";

    // A file a sibling wrote under the device's key is read.
    CSettingsStore::DeleteInstance();
    const std::string text = Document("<OrivoId>sibling</OrivoId>");
    ASSERT_EQ(SETTINGS_FILE_DONE,
              MakeCipher(0x01020304u, 0x05060708u)
                  ->EncryptToFile(text.data(), static_cast<DWORD>(text.size()), SETTINGS_PATH));
    // The store was deleted before the file was written, so this call makes a new one that reads
    // the sibling's file.
    EXPECT_EQ(CString(u"sibling"), Store().GetValue(u"OrivoId"));
}

TEST_F(SettingsStore, TheFileIsInTheProgramFolderAlsoOnALongInstallPath)
{
    // The folder has 26 + 150 = 176 characters and the module path 192, long but still below
    // MAX_PATH, which is 260.
    const std::u16string folder = u"\\My Storage\\Program Files\\" + std::u16string(150, u'q');
    platform::SetModulePath((folder + u"\\MobileOrivo.exe").c_str());
    // SetUp made only the usual program folder, so this one has to be created before the store can
    // save into it.
    m_root.MakeHostFolder("My Storage/Program Files/" + std::string(150, 'q'));
    Store().SetValue(u"OrivoId", u"id");
    EXPECT_EQ(Document(DEFAULT_ENTRIES + "<OrivoId>id</OrivoId>"),
              ReadText((folder + u"\\OvConfig").c_str()));
}

TEST_F(SettingsStore, AProgramPathBeyondMaxPathWritesNoFile)
{
    // The folder alone has 12 + 260 = 272 characters, more than MAX_PATH, so no settings path can
    // be formed from it.
    const std::u16string folder = u"\\My Storage\\" + std::u16string(MAX_PATH, u'q');
    platform::SetModulePath((folder + u"\\MobileOrivo.exe").c_str());
    CSettingsStore& store = Store();
    // The defaults are there in memory even without a file, and values can be set and read for the
    // rest of the run.
    EXPECT_EQ(CString(u"True"), store.GetValue(u"SaveOrivoId"));
    EXPECT_EQ(CString(), store.SetValue(u"OrivoId", u"id"));
    EXPECT_EQ(CString(u"id"), store.GetValue(u"OrivoId"));
    EXPECT_FALSE(store.Save());
    // The whole device root is searched, so a file saved under a shortened path in some other
    // folder would be found too, as would a leftover "OvConfig.new".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root.GetRoot())) {
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find("OvConfig")) << entry.path();
    }
}

} // namespace
