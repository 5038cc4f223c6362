// The device's phone stores as the phone's calls reach them: Pocket Outlook items and their
// recorded property lists, the database volume, the SIM's refusals and the motion sensor driver.
#include "platform/CeDatabase.h"
#include "platform/ComPtr.h"
#include "platform/DeviceContacts.h"
#include "platform/File.h"
#include "platform/Handle.h"
#include "platform/PocketOutlook.h"
#include "platform/SimManager.h"
#include "platform/StreamDevice.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The root is a member, so it exists before SetUp runs and goes only after TearDown, and each test
// gets a new one.
class PhoneStores : public testing::Test
{
protected:
    // S_OK rather than S_FALSE shows that COM was not yet initialised on this thread, so the test
    // before has balanced its own call in TearDown.
    void SetUp() override { ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK); }
    void TearDown() override { CoUninitialize(); }

    CTemporaryDeviceRoot m_root;
};

TEST_F(PhoneStores, ItemPropertiesAreRecordedAtSaveUnderTheNewObjectId)
{
    CComPtr<IPOutlookApp2> outlook;
    ASSERT_EQ(CoCreateInstance(CLSID_Application, nullptr, CLSCTX_INPROC_SERVER, IID_IPOutlookApp2,
                               reinterpret_cast<void**>(&outlook)),
              S_OK);
    CComPtr<IUnknown> created;
    // Logon must come before CreateItem: the same call is refused here and succeeds right after
    // the logon.
    EXPECT_EQ(outlook->CreateItem(olContactItem, &created), E_INVALIDARG); // not logged on
    ASSERT_EQ(outlook->Logon(0), S_OK);
    ASSERT_EQ(outlook->CreateItem(olContactItem, &created), S_OK);
    CComPtr<IItem> item;
    ASSERT_EQ(created->QueryInterface(IID_IItem, reinterpret_cast<void**>(&item)), S_OK);

    // A writable array, because lpwstr is a pointer to non-const characters and cannot take a
    // literal.
    WCHAR name[] = u"김";
    CEPROPVAL values[2] = {};
    values[0].propid = 0x0080001F;
    // The low half of a propid gives the value's type and must agree with the union member filled
    // in: 0x001F goes with lpwstr, 0x0013 with ulVal.
    values[0].val.lpwstr = name;
    values[1].propid = 0x01020013;
    values[1].val.ulVal = 1;
    ASSERT_EQ(item->SetProps(0, 2, values), S_OK);
    EXPECT_TRUE(platform::GetContactWrites().empty()); // nothing before the save
    CEPROPVAL unknown{};
    unknown.propid = 0x00010099; // a type the store does not know
    // The refused call must leave the two accepted properties alone; the list recorded at the save
    // still counts 2.
    EXPECT_EQ(item->SetProps(0, 1, &unknown), E_INVALIDARG);
    ASSERT_EQ(item->Save(), S_OK);
    LONG oid = 0;
    ASSERT_EQ(item->get_Oid(&oid), S_OK);
    EXPECT_GT(oid, 0);

    // One Save gives one write, and its properties keep the order in which SetProps received them:
    // the text first, the number second.
    const auto writes = platform::GetContactWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].oid, static_cast<CEOID>(oid));
    ASSERT_EQ(writes[0].properties.size(), 2u);
    EXPECT_EQ(writes[0].properties[0].text, u"김");
    EXPECT_EQ(writes[0].properties[1].number, 1u);

    // The picture stream of the saved item.
    CComPtr<IItem> saved;
    // The item is fetched again by its object id, so the picture goes through the stored contact
    // and not through the object that created it.
    ASSERT_EQ(outlook->GetItemFromOidEx(static_cast<CEOID>(oid), 0, &saved), S_OK);
    CComPtr<IStream> stream;
    ASSERT_EQ(saved->OpenProperty(0x00FF0064, GENERIC_WRITE, &stream), S_OK);
    const BYTE bytes[] = {1, 2, 3};
    ULONG written = 0;
    ASSERT_EQ(stream->Write(bytes, 3, &written), S_OK);
    // The picture is looked up by object id only after the commit; Write alone is not what the
    // test relies on.
    ASSERT_EQ(stream->Commit(STGC_DEFAULT), S_OK);
    EXPECT_EQ(platform::GetContactPicture(static_cast<CEOID>(oid)), (std::vector<BYTE>{1, 2, 3}));
    CComPtr<IItem> missing;
    // Only one item was saved, so the next id belongs to nobody and must be refused.
    EXPECT_EQ(outlook->GetItemFromOidEx(static_cast<CEOID>(oid + 1), 0, &missing), E_INVALIDARG);
    platform::ClearDeviceContacts();
}

TEST_F(PhoneStores, OnlyThePimVolumeMountsAndOpensItsDatabases)
{
    CEGUID volume{};
    // A path other than the pim volume's must not mount; the same GUID variable then serves for
    // the mount that succeeds.
    EXPECT_FALSE(CeMountDBVolEx(&volume, u"\\other.vol", nullptr, 0x80000003));
    ASSERT_TRUE(CeMountDBVolEx(&volume, u"\\Documents\\pim.vol", nullptr, 0x80000003));
    HANDLE session = CeCreateSession(&volume);
    ASSERT_NE(session, INVALID_HANDLE_VALUE);
    CEOID_DB oid = 0;
    HANDLE contacts =
        CeOpenDatabaseInSession(session, &volume, &oid, u"Contacts Database", nullptr, 1, nullptr);
    ASSERT_NE(contacts, INVALID_HANDLE_VALUE);
    // A name the volume does not hold gives INVALID_HANDLE_VALUE, not null, so callers have to
    // compare with that value.
    EXPECT_EQ(CeOpenDatabaseInSession(session, &volume, &oid, u"Nothing", nullptr, 1, nullptr),
              INVALID_HANDLE_VALUE);
    // Database, session and volume are released in the reverse of the order in which they were
    // opened.
    CloseHandle(contacts);
    CloseHandle(session);
    EXPECT_TRUE(CeUnmountDBVol(&volume));
    // The GUID still has its storage after the unmount, but it no longer names a mounted volume,
    // so no session starts on it.
    EXPECT_EQ(CeCreateSession(&volume), INVALID_HANDLE_VALUE);
}

TEST_F(PhoneStores, SimRefusesTextsBeyondItsLimitsAndOutsideItsIndexes)
{
    HSIM sim = nullptr;
    // Without a card no handle is given out; the same call succeeds once SetSimCard has put one
    // in.
    EXPECT_EQ(SimInitialize(0, nullptr, 0, &sim), SIM_E_NOSIM);
    platform::CSimCard card;
    card.present = true;
    // Two entries, at indexes 1 and 2, with names of at most three characters; the refusals below
    // each step just past one of these limits.
    card.size = 2;
    card.maxNameLength = 3;
    platform::SetSimCard(card);
    ASSERT_EQ(SimInitialize(0, nullptr, 0, &sim), S_OK);

    SIMPHONEBOOKENTRYEX entry{};
    entry.cbSize = sizeof(entry);
    // Eight bytes are four UTF-16 units without a terminator; the zeroed entry supplies it. The
    // name copied next is also four units long, one more than the card takes.
    std::memcpy(entry.lpszAddress, u"0101", 8);
    std::memcpy(entry.lpszText, u"홍길동전", 8);
    EXPECT_EQ(SimWritePhonebookEntryEx(sim, SIM_PBSTORAGE_SIM, 1, &entry), E_INVALIDARG);
    // Cuts the name to three characters, so that the next refusal can only come from index 3 on a
    // card of size 2.
    entry.lpszText[3] = 0;
    EXPECT_EQ(SimWritePhonebookEntryEx(sim, SIM_PBSTORAGE_SIM, 3, &entry), E_INVALIDARG);
    ASSERT_EQ(SimWritePhonebookEntryEx(sim, SIM_PBSTORAGE_SIM, 2, &entry), S_OK);

    SIMPHONEBOOKENTRY read{};
    read.cbSize = sizeof(read);
    // Index 1 is within the card but empty, which is SIM_E_NOTFOUND and not E_INVALIDARG. It also
    // shows that the refused write to this index stored nothing.
    EXPECT_EQ(SimReadPhonebookEntry(sim, SIM_PBSTORAGE_SIM, 1, &read), SIM_E_NOTFOUND);
    ASSERT_EQ(SimReadPhonebookEntry(sim, SIM_PBSTORAGE_SIM, 2, &read), S_OK);
    EXPECT_EQ(std::u16string(read.lpszText), u"홍길동");
    DWORD used = 0;
    DWORD total = 0;
    ASSERT_EQ(SimGetPhonebookStatus(sim, SIM_PBSTORAGE_SIM, &used, &total), S_OK);
    EXPECT_EQ(used, 1u);
    EXPECT_EQ(total, 2u);
    EXPECT_EQ(SimDeinitialize(sim), S_OK);
    // The first call ends the handle, so a second one with the same value is an invalid argument.
    EXPECT_EQ(SimDeinitialize(sim), E_INVALIDARG);
    platform::ClearDeviceContacts();
}

TEST_F(PhoneStores, MotionSensorTakesOnlyItsTwoCodesAndOneOpen)
{
    HANDLE sensor =
        CreateFileW(u"ACC1:", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(sensor, INVALID_HANDLE_VALUE);
    // Device names ignore case, so this asks for the device already open and fails because it
    // takes one open at a time.
    EXPECT_EQ(CreateFileW(u"acc1:", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    DWORD in = 0;
    DWORD out = 0;
    DWORD returned = 0;
    EXPECT_FALSE(DeviceIoControl(sensor, 0x80122EE0, &in, 4, &out, 4, &returned, nullptr));
    // Readings before the start are not kept.
    platform::FeedAccelReading(ACCELREADING{1, 2, 3});
    ASSERT_TRUE(DeviceIoControl(sensor, IOCTL_ACC_START, &in, 4, &out, 4, &returned, nullptr));
    platform::FeedAccelReading(ACCELREADING{4, 5, 6});
    ACCELREADING reading{};
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(sensor, &reading, sizeof(reading), &read, nullptr));
    EXPECT_EQ(read, sizeof(reading));
    // The z of 6 comes from the reading fed after the start; a 3 would mean that the earlier
    // reading had been kept.
    EXPECT_EQ(reading.z, 6);
    CloseHandle(sensor);
    // Closed: the device can be opened again.
    sensor = CreateFileW(u"ACC1:", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(sensor, INVALID_HANDLE_VALUE);
    CloseHandle(sensor);
}

} // namespace
