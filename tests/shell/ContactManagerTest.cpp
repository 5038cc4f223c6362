// Saving friends into the phone's contacts: the property lists the phone's store records for
// each kind of contact data, the phone-kind row the contact-type database keeps, updates, and
// the SIM phonebook with its limits.
#include "shell/ContactManager.h"

#include "platform/DeviceContacts.h"
#include "platform/Time.h"
#include "support/PhoneDatabase.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CContactProperty;

// A numeric property. Each property list expected in these tests contains it with the value 0.
constexpr CEPROPID kSimFlag = 0x01020013;

// A property as a test writes it: the id and its text or number.
struct CExpectedProperty
{
    CEPROPID id;
    std::u16string text;
    // Defaults to 0, so a text property can be written with just its id and text.
    DWORD number = 0;
};

// The fields left at zero make this midnight at the start of the day. The conversion ignores the
// day of the week, so that need not be set.
FILETIME FileTimeOf(WORD year, WORD month, WORD day)
{
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    FILETIME out{};
    SystemTimeToFileTime(&time, &out);
    return out;
}

std::vector<CExpectedProperty> Simplify(const std::vector<CContactProperty>& properties)
{
    std::vector<CExpectedProperty> out;
    for (const CContactProperty& property : properties) {
        // For a date only the high half of the time is kept. One step of it is 2^32 x 100 ns,
        // about seven minutes, so dates are compared to that precision and different days still
        // differ.
        const DWORD number =
            TYPEFROMPROPID(property.id) == CEVT_FILETIME ? property.time.dwHighDateTime : property.number;
        out.push_back(CExpectedProperty{property.id, property.text, number});
    }
    return out;
}

void ExpectProperties(const std::vector<CExpectedProperty>& expected,
                      const std::vector<CContactProperty>& found)
{
    const std::vector<CExpectedProperty> simple = Simplify(found);
    // The loop indexes both lists, so different sizes must stop here. The assertion leaves only
    // this function, and the calling test goes on. Order matters too, because properties are
    // compared position by position.
    ASSERT_EQ(simple.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(simple[i].id, expected[i].id) << "property " << i;
        EXPECT_EQ(ToUtf8(simple[i].text), ToUtf8(expected[i].text)) << "property " << i;
        EXPECT_EQ(simple[i].number, expected[i].number) << "property " << i;
    }
}

// Works for 0 to 9 only, as it adds the value to the character 0.
CString Digit(int i)
{
    return CString(std::u16string(1, static_cast<char16_t>(u'0' + i)).c_str());
}

CContactData NamedFriend(const char16_t* name)
{
    CContactData data;
    data.m_name = name;
    // This id comes back in the OV_TID column that KindsOf reads.
    data.m_memberId = u"friend01";
    return data;
}

class ContactManager : public testing::Test
{
protected:
    void SetUp() override
    {
        // The device's contacts are shared by all tests in the process, so they are cleared both
        // before and after each one.
        platform::ClearDeviceContacts();
        ASSERT_TRUE(m_manager.OpenStores());
    }
    void TearDown() override
    {
        m_manager.CloseStores();
        platform::ClearDeviceContacts();
    }

    // Returns the contact's row as five phone kinds, the solar birthday flag and the member id,
    // with "none" where no row exists. The manager's stores are closed for the raw read and opened
    // again, so the test can go on using the manager.
    std::vector<std::string> KindsOf(int objectId)
    {
        m_manager.CloseStores();
        CRawDatabase raw(CTemporaryProgramFolder::PhonePath("ovpims"));
        const std::string where = " from TELEPHONETYPE where OVOID = " + std::to_string(objectId) + ";";
        std::vector<std::string> row;
        for (const char* column : {"PHONE_KIND1", "PHONE_KIND2", "PHONE_KIND3", "PHONE_KIND4", "PHONE_KIND5",
                                   "BIRTHDAYSOLAR", "OV_TID"}) {
            const std::vector<std::string> value = raw.Column(std::string("select ") + column + where);
            row.push_back(value.empty() ? "none" : value[0]);
        }
        m_manager.OpenStores();
        return row;
    }

    CTemporaryProgramFolder m_folder;
    CContactManager m_manager;
};

struct CAddCase
{
    const char* what;
    CContactData data;
    std::vector<CExpectedProperty> expected;
};

std::vector<CAddCase> AddCases()
{
    std::vector<CAddCase> cases;
    cases.push_back(
        {"name only",
         NamedFriend(u"김철수"),
         {{0x0080001F, u"김철수"}, {0x0084001F, u""}, {0x0082001F, u"김철수"}, {kSimFlag, u"", 0}}});

    CContactData mail = NamedFriend(u"이영희");
    mail.m_emails.Add(CString(u"young@example.com"));
    cases.push_back({"one e-mail",
                     mail,
                     {{0x0080001F, u"이영희"},
                      {0x0084001F, u""},
                      {0x0082001F, u"이영희"},
                      {0x0090001F, u"young@example.com"},
                      {kSimFlag, u"", 0}}});

    CContactData many = NamedFriend(u"박");
    // One number and one e-mail more than there are places: five numbers and three e-mails are
    // stored and the rest is dropped. The number for i = 1 is 010-000-0001 and is stored as
    // 0100000001. The ids of the number places do not simply ascend, as 0x009B comes before
    // 0x009A.
    for (int i = 1; i <= 6; ++i) {
        many.m_phoneNumbers.Add(CPhoneNumberEntry(CString(u"010-000-000") + Digit(i), i));
    }
    for (int i = 1; i <= 4; ++i) {
        many.m_emails.Add(CString(u"m") + Digit(i) + u"@example.com");
    }
    cases.push_back({"six numbers and four e-mails",
                     many,
                     {{0x0080001F, u"박"},
                      {0x0084001F, u""},
                      {0x0082001F, u"박"},
                      {0x0096001F, u"0100000001"},
                      {0x0097001F, u"0100000002"},
                      {0x0099001F, u"0100000003"},
                      {0x009B001F, u"0100000004"},
                      {0x009A001F, u"0100000005"},
                      {0x0090001F, u"m1@example.com"},
                      {0x0091001F, u"m2@example.com"},
                      {0x0092001F, u"m3@example.com"},
                      {kSimFlag, u"", 0}}});

    CContactData birthday = NamedFriend(u"최");
    // The dotted text has no leading zeros and must be read as 17 May 1990. Only the upper half of
    // that date's file time is compared.
    birthday.m_birthday.SetDottedDate(CString(u"1990.5.17"));
    birthday.m_homePage = u"http://home.example/choi";
    cases.push_back({"birthday and home page",
                     birthday,
                     {{0x0080001F, u"최"},
                      {0x0084001F, u""},
                      {0x0082001F, u"최"},
                      {0x00A7001F, u"http://home.example/choi"},
                      {0x00F00040, u"", FileTimeOf(1990, 5, 17).dwHighDateTime},
                      {kSimFlag, u"", 0}}});

    CContactData extras = NamedFriend(u"정");
    // Text 1 is written to two properties, 0x00C1 and 0x10C0, while text 4 goes to 0x008C alone.
    // The two groups become one text joined by a comma and a space, placed after the flag.
    extras.m_extraTexts[1] = u"회사";
    extras.m_extraTexts[4] = u"메모";
    extras.m_text0093 = u"별명";
    extras.m_groups.Add(CString(u"가족"));
    extras.m_groups.Add(CString(u"친구"));
    cases.push_back({"further texts and groups",
                     extras,
                     {{0x0080001F, u"정"},
                      {0x0084001F, u""},
                      {0x0082001F, u"정"},
                      {0x00C1001F, u"회사"},
                      {0x10C0001F, u"회사"},
                      {0x008C001F, u"메모"},
                      {0x0093001F, u"별명"},
                      {kSimFlag, u"", 0},
                      {0x101D001F, u"가족, 친구"}}});
    return cases;
}

TEST_F(ContactManager, AddRecordsExactlyTheContactsPropertyList)
{
    for (const CAddCase& test : AddCases()) {
        SCOPED_TRACE(test.what);
        // Forgets the previous case's write, so that exactly one write is expected in each round.
        platform::ClearDeviceContacts();
        const int objectId = m_manager.AddContact(test.data);
        ASSERT_NE(objectId, 0);
        const std::vector<platform::CContactWrite> writes = platform::GetContactWrites();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].oid, static_cast<CEOID>(objectId));
        ExpectProperties(test.expected, writes[0].properties);
    }
}

TEST_F(ContactManager, HyphenatedNumberIsStoredAsDigitsAndItsKindRecorded)
{
    CContactData data = NamedFriend(u"한");
    // Blanks and hyphens are both removed on the way to the phone, which makes " 010-1234-5678 "
    // into 01012345678. The caller's entry must keep its original text.
    data.m_phoneNumbers.Add(CPhoneNumberEntry(CString(u" 010-1234-5678 "), 1));
    const int objectId = m_manager.AddContact(data);
    ASSERT_NE(objectId, 0);
    const std::vector<platform::CContactWrite> writes = platform::GetContactWrites();
    ASSERT_EQ(writes.size(), 1u);
    ExpectProperties({{0x0080001F, u"한"},
                      {0x0084001F, u""},
                      {0x0082001F, u"한"},
                      {0x0096001F, u"01012345678"},
                      {kSimFlag, u"", 0}},
                     writes[0].properties);
    // The first number has kind 1 and the four unused places hold 0. The solar flag is 1 although
    // no birthday was set.
    EXPECT_EQ(KindsOf(objectId), (std::vector<std::string>{"1", "0", "0", "0", "0", "1", "friend01"}));
    // The caller's data is left as it was.
    EXPECT_EQ(data.m_phoneNumbers[0].m_number, CString(u" 010-1234-5678 "));
}

TEST_F(ContactManager, AddFailsWhenThePhoneRefusesAndRecordsNoKinds)
{
    platform::RefuseContactWrites(true);
    // An object id of 0 stands for failure, so a successful add must return something else.
    EXPECT_EQ(m_manager.AddContact(NamedFriend(u"김")), 0);
    EXPECT_TRUE(platform::GetContactWrites().empty());
    EXPECT_TRUE(platform::GetContactIds().empty());
}

TEST_F(ContactManager, UpdateWritesEveryPropertyEmptyWhereTheDataHasNoneAndClearsThePicture)
{
    CContactData data = NamedFriend(u"김철수");
    // The kinds are 3 and then 1, out of numeric order, so the row read at the end shows that they
    // follow the order of the numbers.
    data.m_phoneNumbers.Add(CPhoneNumberEntry(CString(u"010-1111-2222"), 3));
    data.m_phoneNumbers.Add(CPhoneNumberEntry(CString(u"02-333-4444"), 1));
    data.m_emails.Add(CString(u"kim@example.com"));
    const int objectId = m_manager.AddContact(data);
    ASSERT_NE(objectId, 0);

    auto update = std::make_unique<CContactData>(data);
    // The object id selects the contact to rewrite. UpdateContact takes ownership of the data, so
    // the pointer is empty after the call.
    update->m_objectId = objectId;
    update->m_homePage.Empty();
    EXPECT_TRUE(m_manager.UpdateContact(std::move(update)));

    const std::vector<platform::CContactWrite> writes = platform::GetContactWrites();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].oid, static_cast<CEOID>(objectId));
    // An add leaves out what the data lacks, but an update must overwrite what may be stored
    // already, so it writes 20 properties, with empty texts where needed. Unlike the add, it
    // writes the numbers with their hyphens. Write 0 was the add, so the update is write 1.
    ExpectProperties({{0x0080001F, u"김철수"},
                      {0x0084001F, u""},
                      {0x0082001F, u"김철수"},
                      {0x0096001F, u"010-1111-2222"},
                      {0x0097001F, u"02-333-4444"},
                      {0x0099001F, u""},
                      {0x009B001F, u""},
                      {0x009A001F, u""},
                      {0x0090001F, u"kim@example.com"},
                      {0x0091001F, u""},
                      {0x0092001F, u""},
                      {0x00A7001F, u""},
                      {0x101F001F, u""},
                      {0x00C1001F, u""},
                      {0x10C0001F, u""},
                      {0x008A001F, u""},
                      {0x008B001F, u""},
                      {0x008C001F, u""},
                      {0x101D001F, u""},
                      {kSimFlag, u"", 0}},
                     writes[1].properties);
    EXPECT_FALSE(platform::GetContactPicture(static_cast<CEOID>(objectId)).has_value());
    EXPECT_EQ(KindsOf(objectId), (std::vector<std::string>{"3", "1", "0", "0", "0", "1", "friend01"}));
}

TEST_F(ContactManager, UpdateThatThePhoneRefusesIsReportedAsFailed)
{
    const int objectId = m_manager.AddContact(NamedFriend(u"김"));
    ASSERT_NE(objectId, 0);
    auto refused = std::make_unique<CContactData>(NamedFriend(u"김"));
    refused->m_objectId = objectId;
    platform::RefuseContactWrites(true);
    EXPECT_FALSE(m_manager.UpdateContact(std::move(refused)));
    // Writes are allowed again so that the next failure can only come from the object id, which
    // belongs to no contact.
    platform::RefuseContactWrites(false);

    auto missing = std::make_unique<CContactData>(NamedFriend(u"없음"));
    missing->m_objectId = objectId + 100;
    EXPECT_FALSE(m_manager.UpdateContact(std::move(missing)));
    // Only the add at the start was recorded; neither failed update left a write.
    EXPECT_EQ(platform::GetContactWrites().size(), 1u);
}

// Runs the same manager against a SIM card set up by each test. Data with m_toSim set goes to the
// card's phonebook, not to the phone's contacts.
class SimContacts : public ContactManager
{
protected:
    void PutSim(const platform::CSimCard& card)
    {
        // The card is exchanged while the stores are closed, so that opening them again works with
        // the new card and its limits.
        m_manager.CloseStores();
        platform::SetSimCard(card);
        ASSERT_TRUE(m_manager.OpenStores());
    }
    // Each limit is smaller than what SimFriend supplies, so every text is cut and every list is
    // shortened.
    static platform::CSimCard SmallSim()
    {
        platform::CSimCard card;
        card.present = true;
        card.size = 3;
        card.maxNumberLength = 8;
        card.maxNameLength = 4;
        card.maxAdditionalLength = 6;
        card.maxEmailLength = 10;
        card.maxAdditionalNumbers = 1;
        card.maxEmails = 1;
        card.groups = {u"가족", u"회사"};
        return card;
    }
    // Exceeds SmallSim throughout: five characters of name against 4, thirteen digits against 8,
    // two additional numbers against 1, and two e-mails against 1.
    static CContactData SimFriend()
    {
        CContactData data = NamedFriend(u"홍길동전기");
        data.m_toSim = 1;
        data.m_phoneNumbers.Add(CPhoneNumberEntry(CString(u"0101234567890"), 1));
        data.m_phoneNumbers.Add(CPhoneNumberEntry(CString(u"0212345678"), 2));
        data.m_phoneNumbers.Add(CPhoneNumberEntry(CString(u"0313333333"), 3));
        data.m_emails.Add(CString(u"hong.gildong@example.com"));
        data.m_emails.Add(CString(u"second@example.com"));
        return data;
    }
};

TEST_F(SimContacts, AddCutsTextsToTheSimsLimitsAndTakesTheFirstFreeIndex)
{
    PutSim(SmallSim());
    CContactData data = SimFriend();
    data.m_groups.Add(CString(u"회사"));
    const int first = m_manager.AddContact(data);
    const int second = m_manager.AddContact(SimFriend());
    // On a SIM the returned id is the entry's index, counted from 1, so 0 can still mean failure.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    const std::vector<platform::CSimEntry> entries = platform::GetSimEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(ToUtf8(entries[0].name), "홍길동전");
    EXPECT_EQ(ToUtf8(entries[0].number), "01012345");
    // The group is second in the card's list, and group ids count from 1, which gives 2.
    EXPECT_EQ(entries[0].groups, std::vector<DWORD>{2});
    ASSERT_EQ(entries[0].additionalNumbers.size(), 1u);
    // The second number becomes the additional one, cut from ten digits to 6. The third finds no
    // place, as the card takes one additional number.
    EXPECT_EQ(ToUtf8(entries[0].additionalNumbers[0]), "021234");
    ASSERT_EQ(entries[0].emails.size(), 1u);
    EXPECT_EQ(ToUtf8(entries[0].emails[0]), "hong.gildo");
    // A contact saved to the SIM must not also be written to the phone's contacts.
    EXPECT_TRUE(platform::GetContactWrites().empty());
}

TEST_F(SimContacts, LimitsLargerThanTheEntrysFieldsAreCutToTheFields)
{
    platform::CSimCard card = SmallSim();
    // The card claims to take 5000 characters, more than the fixed arrays of a phonebook entry can
    // hold. Names of 700 and numbers of 400 characters then have to be cut by the array sizes.
    card.maxNameLength = 5000;
    card.maxNumberLength = 5000;
    PutSim(card);
    CContactData data = SimFriend();
    data.m_name = CString(std::u16string(700, u'가').c_str());
    data.m_phoneNumbers[0].m_number = CString(std::u16string(400, u'1').c_str());
    ASSERT_EQ(m_manager.AddContact(data), 1);
    const std::vector<platform::CSimEntry> entries = platform::GetSimEntries();
    ASSERT_EQ(entries.size(), 1u);
    // One less than the array size, which leaves room for the terminating null.
    EXPECT_EQ(entries[0].name.size(), static_cast<std::size_t>(MAX_LENGTH_PHONEBOOKENTRYTEXT - 1));
    EXPECT_EQ(entries[0].number.size(), static_cast<std::size_t>(SIM_NUMPBENTRIES - 1));
}

TEST_F(SimContacts, FullMissingOrUnusableSimAddsNothing)
{
    platform::CSimCard full = SmallSim();
    full.full = true;
    PutSim(full);
    EXPECT_EQ(m_manager.AddContact(SimFriend()), 0);

    PutSim(SmallSim());
    CContactData unknownGroup = SimFriend();
    // The card has only two groups and this is neither of them. The whole contact is refused, not
    // saved without its group.
    unknownGroup.m_groups.Add(CString(u"동창"));
    EXPECT_EQ(m_manager.AddContact(unknownGroup), 0);
    CContactData noNumber = NamedFriend(u"홍");
    noNumber.m_toSim = 1;
    // A SIM entry needs a number, so a contact with just a name is refused.
    EXPECT_EQ(m_manager.AddContact(noNumber), 0);
    EXPECT_TRUE(platform::GetSimEntries().empty());

    // A default card stands for no SIM in the phone, so the add fails.
    PutSim(platform::CSimCard{});
    EXPECT_EQ(m_manager.AddContact(SimFriend()), 0);
    // Without a SIM an update of a SIM contact has nothing to do and passes.
    auto update = std::make_unique<CContactData>(SimFriend());
    update->m_objectId = 1;
    EXPECT_TRUE(m_manager.UpdateContact(std::move(update)));
}

TEST_F(SimContacts, UpdateRewritesTheEntryAndFailsForDataWithoutANumber)
{
    PutSim(SmallSim());
    ASSERT_EQ(m_manager.AddContact(SimFriend()), 1);
    auto update = std::make_unique<CContactData>(SimFriend());
    // For a SIM contact this is the entry's index, the value returned by the add.
    update->m_objectId = 1;
    update->m_name = u"홍";
    EXPECT_TRUE(m_manager.UpdateContact(std::move(update)));
    // Still one entry, so the update rewrote index 1 in place and added nothing.
    ASSERT_EQ(platform::GetSimEntries().size(), 1u);
    EXPECT_EQ(ToUtf8(platform::GetSimEntries()[0].name), "홍");

    auto empty = std::make_unique<CContactData>(NamedFriend(u"홍"));
    empty->m_toSim = 1;
    empty->m_objectId = 1;
    EXPECT_FALSE(m_manager.UpdateContact(std::move(empty)));
}

TEST_F(ContactManager, EmailDomainsPassThroughToTheContactTypeDatabase)
{
    CSimpleArray<CString> domains;
    // Starts from an empty list, so that domains already in the database do not disturb the counts
    // below.
    ASSERT_TRUE(m_manager.ClearEmailDomains());
    // The apostrophe would end a quoted SQL text if it were passed on unescaped, so adding,
    // finding the duplicate and deleting are all tried with it.
    EXPECT_TRUE(m_manager.AddEmailDomain(u"it's.example"));
    EXPECT_FALSE(m_manager.AddEmailDomain(u"it's.example"));
    EXPECT_TRUE(m_manager.AddEmailDomain(u"mail.example"));
    ASSERT_TRUE(m_manager.GetEmailDomains(domains));
    ASSERT_EQ(domains.GetSize(), 2);
    EXPECT_TRUE(m_manager.DeleteEmailDomain(u"it's.example"));
    // Emptied so that the next count covers only what the second read delivers.
    domains.RemoveAll();
    ASSERT_TRUE(m_manager.GetEmailDomains(domains));
    ASSERT_EQ(domains.GetSize(), 1);
    EXPECT_EQ(domains[0], CString(u"mail.example"));
}

} // namespace
