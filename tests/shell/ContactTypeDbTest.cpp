/*
 * Runs the contact type database against a real SQLite file in a temporary program folder. The
 * tests act through CContactTypeDb and read the outcome back through it or through a separate raw
 * connection, which sees what was committed to the file and not what the object under test
 * believes. Helpers play the contacts program that shares the file, by writing rows, changing the
 * stored version or holding a lock. Row counts then tell whether Open() kept the file or rebuilt
 * it, since a rebuild loses the peer's rows.
 */
#include "shell/ContactTypeDb.h"

#include "support/PhoneDatabase.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Compared element by element with a query ordered by name, so a new table has to go in at its
// byte-order place: ORIVOCONTACT comes before ORIVO_LAST_UPDATE because 'C' sorts before '_'. The
// query filters on nothing but the type, so an unexpected extra table fails the comparison too.
const std::vector<std::string> kAllTables = {
    "DB_VERSION",
    "EMAIL_DOMAIN",
    "FAVORITE",
    "ORIVOCONTACT",
    "ORIVO_LAST_UPDATE",
    "PILOCONTACT",
    "PILOCONTACT_CATEGORY",
    "PILOCONTACT_CATEGORYTABLE",
    "PILO_LAST_UPDATE",
    "TELEPHONETYPE",
    "UPLOAD_RESTORE_MAPPING",
};

class ContactTypeDb : public testing::Test
{
protected:
    static std::string Path() { return CTemporaryProgramFolder::PhonePath("ovpims"); }

    std::vector<std::string> Tables()
    {
        CRawDatabase raw(Path());
        return raw.Column("select name from sqlite_master where type = 'table' order by name;");
    }

    // Copies the result into a std::vector so that whole lists can be compared with ==. The order
    // is the one SelectEmailDomains() returns, and tests depend on it. A failed select is reported
    // here, but the helper goes on and returns what was found.
    std::vector<CString> Domains(CContactTypeDb& db)
    {
        CSimpleArray<CString> found;
        EXPECT_TRUE(db.SelectEmailDomains(found));
        std::vector<CString> out;
        for (int i = 0; i < found.GetSize(); ++i) {
            out.push_back(found[i]);
        }
        return out;
    }

    // A file as the contacts program leaves it: the schema of the given version with one row
    // of its own in PILOCONTACT.
    void WritePeerFile(int version)
    {
        // Called again within one test, this opens the file left by the round before. A failed
        // ASSERT in here leaves only this helper, and the calling test carries on.
        CContactTypeDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_EQ(SQLITE_OK,
                  db.ExecFormat(u"insert into PILOCONTACT (PILOON_LUID, NAME) values (5, 'peer');"));
        // Only the stored number changes; the tables stay as Open() left them. The number has its
        // effect at the next Open(), which is why it is written last.
        ASSERT_EQ(SQLITE_OK, db.ExecFormat(u"update DB_VERSION set DBVERSION = %d;", version));
        db.Close();
    }

    long long PeerRows()
    {
        CRawDatabase raw(Path());
        return raw.Number("select count(*) from PILOCONTACT where NAME = 'peer';");
    }

    // GoogleTest builds a new fixture object for each test, so rows written by one test are not
    // there for the next.
    CTemporaryProgramFolder m_folder;
};

TEST_F(ContactTypeDb, ANewFileGetsEveryTableVersionOneAndSixDomains)
{
    CContactTypeDb db;
    ASSERT_TRUE(db.Open());
    EXPECT_EQ(kAllTables, Tables());
    const std::vector<CString> expected(std::begin(CContactTypeDb::kDefaultMailDomains),
                                        std::end(CContactTypeDb::kDefaultMailDomains));
    EXPECT_EQ(expected, Domains(db));
    // Creating the schema must not leave a transaction open.
    EXPECT_EQ(0, db.GetTransactionDepth());
    db.Close();

    CRawDatabase raw(Path());
    EXPECT_EQ(std::vector<std::string>{"1"}, raw.Column("select DBVERSION from DB_VERSION;"));
    // Naming only the 'index_' prefix keeps out the indexes SQLite makes by itself for keys, whose
    // names begin with sqlite_autoindex.
    const std::vector<std::string> indexes = {"index_PILOCONTACT_CATEGORY_GID", "index_PILOCONTACT_NAME",
                                              "index_TELEPHONETYPE_PILOT_ID"};
    EXPECT_EQ(indexes,
              raw.Column("select name from sqlite_master where type = 'index' and name like 'index_%' "
                         "order by name;"));
    // The column defaults the contacts program relies on.
    ASSERT_EQ(SQLITE_OK, raw.Exec("insert into TELEPHONETYPE (OVOID) values (1);"));
    // The insert gave only OVOID, so the eight values are all defaults: kinds 1 to 5, a solar
    // birthday and 0 for both ids. A column without a default would be null and turn the whole
    // joined text null.
    EXPECT_EQ(
        std::vector<std::string>{"1|2|3|4|5|1|0|0"},
        raw.Column("select PHONE_KIND1 || '|' || PHONE_KIND2 || '|' || PHONE_KIND3 || '|' || PHONE_KIND4 || "
                   "'|' || PHONE_KIND5 || '|' || BIRTHDAYSOLAR || '|' || PILOT_ID || '|' || OV_TID "
                   "from TELEPHONETYPE;"));
}

// recreated decides both expectations. The older case, version 0, must end with no peer row and
// version 1; the newer case, version 2, must keep its one row and its 2.
struct VersionCase
{
    const char* name;
    int version;
    bool recreated;
};

// A version other than the current one is only rebuilt when it is older; a newer program's
// file is used as it is.
TEST_F(ContactTypeDb, OnlyAnOlderVersionIsRebuiltAtOpen)
{
    const VersionCase cases[] = {
        {"current", 1, false},
        {"older", 0, true},
        {"newer", 2, false},
    };
    for (const VersionCase& item : cases) {
        SCOPED_TRACE(item.name);
        WritePeerFile(item.version);
        CContactTypeDb db;
        EXPECT_TRUE(db.Open());
        db.Close();
        EXPECT_EQ(item.recreated ? 0 : 1, PeerRows());
        CRawDatabase raw(Path());
        EXPECT_EQ(std::vector<std::string>{std::to_string(item.recreated ? 1 : item.version)},
                  raw.Column("select DBVERSION from DB_VERSION;"));
        // A file that was kept still holds its peer row, and the next WritePeerFile() adds
        // another. Clearing the table keeps the expected count of 1 right whatever the order of
        // the cases.
        ASSERT_EQ(SQLITE_OK, raw.Exec("delete from PILOCONTACT;"));
    }
}

TEST_F(ContactTypeDb, AnEmptyOrMissingVersionTableIsRebuilt)
{
    // Two ways of having no version to read: the table without a row, and no table at all.
    for (const char* damage : {"delete from DB_VERSION;", "drop table DB_VERSION;"}) {
        SCOPED_TRACE(damage);
        WritePeerFile(1);
        {
            CRawDatabase raw(Path());
            ASSERT_EQ(SQLITE_OK, raw.Exec(damage));
        }
        CContactTypeDb db;
        EXPECT_TRUE(db.Open());
        db.Close();
        // The lost peer row shows that the whole file was rebuilt, not just the version table put
        // back.
        EXPECT_EQ(0, PeerRows());
        EXPECT_EQ(kAllTables, Tables());
    }
}

// The contacts program holding the file while this program starts must not cost it its tables.
TEST_F(ContactTypeDb, AFileLockedByThePeerIsLeftIntact)
{
    WritePeerFile(1);
    CRawDatabase peer(Path());
    // An exclusive transaction takes its lock at once instead of waiting for the first write, so
    // Open() meets it from the start.
    ASSERT_EQ(SQLITE_OK, peer.Exec("begin exclusive;"));
    ASSERT_EQ(SQLITE_OK, peer.Exec("insert into PILOCONTACT (PILOON_LUID, NAME) values (6, 'peer');"));

    CContactTypeDb db;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(db.Open());
    // Open() has to wait out the busy timeout before giving up; the 50 ms of slack allow for a
    // wait that ends a little early.
    EXPECT_GE(std::chrono::steady_clock::now() - started,
              std::chrono::milliseconds(CSqliteDb::kBusyTimeoutMilliseconds - 50));
    EXPECT_FALSE(db.IsOpen());

    ASSERT_EQ(SQLITE_OK, peer.Exec("commit;"));
    // Row 5 from WritePeerFile() and row 6 from the transaction just committed. A rebuild would
    // have left neither.
    EXPECT_EQ(2, PeerRows());
    // Once the peer is done the file opens as it is.
    EXPECT_TRUE(db.Open());
    db.Close();
    EXPECT_EQ(2, PeerRows());
}

TEST_F(ContactTypeDb, ReopenedFileKeepsItsRows)
{
    {
        // This object goes out of scope without a call to Close(), so the rows must have reached
        // the file without one.
        CContactTypeDb db;
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.InsertEmailDomain(u"example.kr"));
        CPhoneTypeRow row;
        row.AddKind(2);
        ASSERT_TRUE(db.InsertPhoneTypes(11, row));
    }
    CContactTypeDb db;
    ASSERT_TRUE(db.Open());
    const std::vector<CString> domains = Domains(db);
    // The six default domains plus the added one: reopening neither drops the new row nor inserts
    // the defaults a second time.
    ASSERT_EQ(7u, domains.size());
    EXPECT_EQ(CString(u"example.kr"), domains.back());
    db.Close();
    CRawDatabase raw(Path());
    EXPECT_EQ(1, raw.Number("select count(*) from TELEPHONETYPE where OVOID = 11;"));
}

TEST_F(ContactTypeDb, MailDomainsAreInsertedFoundAndDeletedAsTyped)
{
    CContactTypeDb db;
    ASSERT_TRUE(db.Open());
    // Removes the six defaults, so the lists below hold only what this test inserts.
    ASSERT_TRUE(db.ClearEmailDomains());
    EXPECT_TRUE(Domains(db).empty());

    // The quote and the piece of SQL have to be stored as plain text. Pasted unescaped into a
    // statement, the first would break its syntax and the second would end it early and drop the
    // table.
    const WCHAR* const typed[] = {u"o'brien.example", u"x'); drop table EMAIL_DOMAIN; --", u"메일.한국",
                                  u"plain.example"};
    for (const WCHAR* domain : typed) {
        EXPECT_TRUE(db.InsertEmailDomain(domain)) << ToUtf8(domain);
    }
    // A duplicate and a null are both refused, and the list compared next shows that neither added
    // a row.
    EXPECT_FALSE(db.InsertEmailDomain(u"plain.example"));
    EXPECT_FALSE(db.InsertEmailDomain(nullptr));
    EXPECT_EQ(std::vector<CString>(std::begin(typed), std::end(typed)), Domains(db));

    EXPECT_TRUE(db.DeleteEmailDomain(u"o'brien.example"));
    EXPECT_TRUE(db.DeleteEmailDomain(u"x'); drop table EMAIL_DOMAIN; --"));
    // Deleting what is not there is no failure.
    EXPECT_TRUE(db.DeleteEmailDomain(u"missing.example"));
    EXPECT_EQ((std::vector<CString>{u"메일.한국", u"plain.example"}), Domains(db));

    EXPECT_TRUE(db.ClearEmailDomains());
    EXPECT_TRUE(Domains(db).empty());
}

TEST_F(ContactTypeDb, OperationsOnAClosedDatabaseFail)
{
    // Never opened, so the calls below must report failure through their return value.
    CContactTypeDb db;
    CSimpleArray<CString> domains;
    EXPECT_FALSE(db.InsertEmailDomain(u"a.example"));
    EXPECT_FALSE(db.DeleteEmailDomain(u"a.example"));
    EXPECT_FALSE(db.ClearEmailDomains());
    EXPECT_FALSE(db.SelectEmailDomains(domains));
    EXPECT_FALSE(db.InsertPhoneTypes(1, CPhoneTypeRow()));
    EXPECT_FALSE(db.SavePhoneTypes(1, CPhoneTypeRow()));
}

// Reads one row as "kinds solar PILOT_ID OV_TID" over its own connection while the test's database
// is still open, so an uncommitted write would not show. An id without a row gives an empty
// string.
std::string PhoneTypes(int objectId)
{
    CRawDatabase raw(CTemporaryProgramFolder::PhonePath("ovpims"));
    const std::vector<std::string> rows = raw.Column(
        "select PHONE_KIND1 || ',' || PHONE_KIND2 || ',' || PHONE_KIND3 || ',' || PHONE_KIND4 || ',' || "
        "PHONE_KIND5 || ' ' || BIRTHDAYSOLAR || ' ' || PILOT_ID || ' ' || OV_TID from TELEPHONETYPE where "
        "OVOID = " +
        std::to_string(objectId) + ";");
    return rows.empty() ? std::string() : rows[0];
}

// Takes the member id before the portal id, the reverse of what PhoneTypes() prints: the portal id
// is stored in PILOT_ID and the member id in OV_TID.
CPhoneTypeRow MakeRow(std::vector<int> kinds, int solar, const WCHAR* memberId, const WCHAR* portalId)
{
    CPhoneTypeRow row;
    for (int kind : kinds) {
        row.AddKind(kind);
    }
    row.SetBirthdaySolar(solar);
    row.SetMemberId(memberId);
    row.SetPortalId(portalId);
    return row;
}

TEST_F(ContactTypeDb, PhoneTypesAreInsertedThenUpdated)
{
    CContactTypeDb db;
    ASSERT_TRUE(db.Open());
    // Two numbers, of kinds 3 and 1: the rest are 0.
    ASSERT_TRUE(db.InsertPhoneTypes(21, MakeRow({3, 1}, 0, u"member21", u"portal'21")));
    EXPECT_EQ("3,1,0,0,0 0 portal'21 member21", PhoneTypes(21));
    // The object id is the key.
    EXPECT_FALSE(db.InsertPhoneTypes(21, MakeRow({1}, 1, u"m", u"p")));

    // Saving an id without a row inserts it; saving again updates that row.
    ASSERT_TRUE(db.SavePhoneTypes(22, MakeRow({2, 4, 6, 8, 9, 7}, 1, u"친구", u"portal22")));
    // Six kinds were given for five columns, so the last one, 7, is dropped.
    EXPECT_EQ("2,4,6,8,9 1 portal22 친구", PhoneTypes(22));
    ASSERT_TRUE(db.SavePhoneTypes(22, MakeRow({5}, 0, u"member22", u"portal22b")));
    // The update writes all five kinds: the single 5 replaces the 2, and the four old values after
    // it go back to 0.
    EXPECT_EQ("5,0,0,0,0 0 portal22b member22", PhoneTypes(22));
    // Row 21 is unchanged by the refused second insert and by the update of row 22.
    EXPECT_EQ("3,1,0,0,0 0 portal'21 member21", PhoneTypes(21));
    db.Close();
    CRawDatabase raw(Path());
    EXPECT_EQ(2, raw.Number("select count(*) from TELEPHONETYPE;"));
}

TEST(PhoneTypeRow, ResetLeavesASolarRowWithoutKindsOrIds)
{
    // Solar is set to 0 here because Reset() brings it back to 1; starting from 1 would prove
    // nothing.
    CPhoneTypeRow row = MakeRow({4, 2}, 0, u"m", u"p");
    // Kinds are indexed from 0, so index 1 is the second one added. An index past the end or below
    // 0 gives 0 instead of failing.
    EXPECT_EQ(2, row.GetKind(1));
    EXPECT_EQ(0, row.GetKind(2));
    EXPECT_EQ(0, row.GetKind(-1));
    row.Reset();
    EXPECT_EQ(0, row.GetKinds().GetSize());
    EXPECT_EQ(1, row.GetBirthdaySolar());
    EXPECT_TRUE(row.GetMemberId().IsEmpty());
    EXPECT_TRUE(row.GetPortalId().IsEmpty());
}

} // namespace
