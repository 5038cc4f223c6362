/*
 * Keeps phone number kinds and mail domains in an SQLite file, and builds that file's whole
 * schema. CreateTables runs the first script, inserts the default domains through the same method
 * the domain picker uses, then runs the second script, all under one transaction. Contact rows go
 * through WritePhoneTypes, which serves both the insert and the update. The methods report failure
 * as false and leave it to the caller to react.
 */
#include "shell/ContactTypeDb.h"

#include "platform/CodePage.h"
#include "shell/CodePageText.h"
#include "shell/ProgramFolder.h"
#include "shell/SqliteStatement.h"

#include <cctype>

// The count must match the entries: a missing one would be a null pointer, which InsertEmailDomain
// refuses, and CreateTables would then roll everything back. A domain listed twice would do the
// same, since the domain is the table's key.
const WCHAR* const CContactTypeDb::kDefaultMailDomains[kDefaultMailDomainCount] = {
    u"naver.com", u"hanmail.net", u"nate.com", u"gmail.com", u"yahoo.co.kr", u"paran.com",
};

namespace {

// The schema: every table dropped and created again, each index right after its table, the
// version row right after DB_VERSION and the default domains right after EMAIL_DOMAIN (added
// from kDefaultMailDomains).
constexpr char kSchemaBeforeDomains[] =
    "drop table if exists DB_VERSION;"
    "create table DB_VERSION (DBVERSION integer);"
    "insert into DB_VERSION (DBVERSION) values (1);"
    "drop table if exists TELEPHONETYPE;"
    "create table TELEPHONETYPE (OVOID integer primary key, PHONE_KIND1 integer default 1, "
    "PHONE_KIND2 integer default 2, PHONE_KIND3 integer default 3, PHONE_KIND4 integer default 4, "
    "PHONE_KIND5 integer default 5, BIRTHDAYSOLAR integer default 1, PILOT_ID text default 0, "
    "OV_TID text default 0);"
    "create index index_TELEPHONETYPE_PILOT_ID on TELEPHONETYPE (PILOT_ID);"
    "drop table if exists FAVORITE;"
    "create table FAVORITE (OVOID integer primary key, F_SEQUENCE integer default 1);"
    "drop table if exists PILOCONTACT;"
    "create table PILOCONTACT (PILOON_LUID integer primary key, ORIVO_LUID integer default 0, "
    "NAME text default '', MEMBER_ID text default '', PHONE_NUM text default '', BIRTHDAY TEXT default '', "
    "BIRTHDAY_LUNAR integer default 0, ADD_TIME TEXT default '', UPDATE_TIME TEXT default '');"
    "create index index_PILOCONTACT_NAME on PILOCONTACT (NAME);"
    "drop table if exists PILOCONTACT_CATEGORY;"
    "create table PILOCONTACT_CATEGORY (POLOON_LUID integer primary key, GID integer);"
    "create index index_PILOCONTACT_CATEGORY_GID on PILOCONTACT_CATEGORY (GID);"
    "drop table if exists PILOCONTACT_CATEGORYTABLE;"
    "create table PILOCONTACT_CATEGORYTABLE (GID integer primary key, GROUP_NAME text default '', "
    "GROUP_COUNT integer default 0);"
    "drop table if exists ORIVOCONTACT;"
    "create table ORIVOCONTACT (ORIVO_LUID integer primary key, NAME text default '', NICK text default '', "
    "EMAIL1 text default '', ADDRESS1 text default '', ADDRESS2 text default '', HOME_TEL text default '', "
    "OFFICE_TEL text default '', MOBILE_TEL text default '', ADD_TIME TEXT default '', "
    "UPDATETIME TEXT default '');"
    "drop table if exists ORIVO_LAST_UPDATE;"
    "create table ORIVO_LAST_UPDATE (ORIVO_ID text primary key, UPDATE_DATE text default '');"
    "drop table if exists PILO_LAST_UPDATE;"
    "create table PILO_LAST_UPDATE (PILO_ID text primary key, UPDATE_DATE text default '');"
    "drop table if exists EMAIL_DOMAIN;"
    "create table EMAIL_DOMAIN (DOMAIN text primary key);";

constexpr char kSchemaAfterDomains[] =
    "drop table if exists UPLOAD_RESTORE_MAPPING;"
    "create table UPLOAD_RESTORE_MAPPING (UPLOAD_OID integer primary key, RENEWAL_OID integer default 0);";

// Both statements number their parameters alike, so WritePhoneTypes can bind either: ?1 is the
// object id, ?2 to ?6 the kinds, ?7 the birthday flag, ?8 the portal id and ?9 the member id. Keep
// the numbers in step when adding a column.
constexpr char kInsertPhoneTypes[] =
    "insert into TELEPHONETYPE (OVOID, PHONE_KIND1, PHONE_KIND2, PHONE_KIND3, PHONE_KIND4, PHONE_KIND5, "
    "BIRTHDAYSOLAR, PILOT_ID, OV_TID) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9);";
constexpr char kUpdatePhoneTypes[] =
    "update TELEPHONETYPE set PHONE_KIND1 = ?2, PHONE_KIND2 = ?3, PHONE_KIND3 = ?4, PHONE_KIND4 = ?5, "
    "PHONE_KIND5 = ?6, BIRTHDAYSOLAR = ?7, PILOT_ID = ?8, OV_TID = ?9 where OVOID = ?1;";

// Null counts as blank, which ends the loop in RunScript. The cast matters because isspace is
// undefined for negative char values.
bool IsBlank(const char* text)
{
    for (; text != nullptr && *text != 0; ++text) {
        if (std::isspace(static_cast<unsigned char>(*text)) == 0) {
            return false;
        }
    }
    return true;
}

// Row callback for sqlite3_exec; domains is the caller's array passed through as a plain pointer.
// It returns 0 because any other value would abort the query. A NULL value is skipped, as SQLite
// allows NULL in a text primary key.
int SelectDomainRow(void* domains, int columns, char** values, char** names)
{
    if (columns > 0 && values[0] != nullptr) {
        static_cast<CSimpleArray<CString>*>(domains)->Add(CodePageToWide(values[0], -1, CP_UTF8));
    }
    return 0;
}

} // namespace

bool CContactTypeDb::Open()
{
    WCHAR folder[MAX_PATH];
    if (!GetProgramFolder(folder, MAX_PATH)) {
        return false;
    }
    // The base class call is qualified because this Open hides the one that takes a path.
    const CString path = CString(folder) + u"\\ovpims";
    return CSqliteDb::Open(path);
}

int CContactTypeDb::CheckVersion()
{
    return ReadSchemaState(GetConnection(), kSchemaVersion);
}

bool CContactTypeDb::CreateTables()
{
    // Outside a transaction a failing statement would leave the file half dropped.
    const bool outermost = GetTransactionDepth() == 0;
    // A false from Begin ends the work only when no transaction was running before. Inside an
    // outer one the scripts go on and belong to that transaction.
    if (!Begin() && outermost) {
        Rollback();
        return false;
    }
    bool created = RunScript(kSchemaBeforeDomains);
    // Stops at the first domain that fails; created then also keeps the second script from
    // running, and everything is rolled back.
    for (int i = 0; created && i < kDefaultMailDomainCount; ++i) {
        created = InsertEmailDomain(kDefaultMailDomains[i]);
    }
    created = created && RunScript(kSchemaAfterDomains);
    if (!created) {
        Rollback();
        return false;
    }
    return Commit();
}

// Runs the script one statement at a time, since sqlite3_prepare compiles just the first and
// points next at the remainder. Compiling them all ahead would not work: an insert or an index can
// only be prepared once its table exists.
bool CContactTypeDb::RunScript(const char* script)
{
    const char* rest = script;
    while (!IsBlank(rest)) {
        sqlite3_stmt* statement = nullptr;
        const char* next = nullptr;
        if (sqlite3_prepare(GetConnection(), rest, -1, &statement, &next) != SQLITE_OK) {
            Finalize(statement);
            return false;
        }
        if (statement == nullptr) {
            // Only a comment or a lone ";" was left.
            return true;
        }
        const int stepped = sqlite3_step(statement);
        // Finalized before the result is examined, so that the failure path releases the statement
        // as well.
        Finalize(statement);
        // Only statements without result rows fit here; a select that finds a row would return
        // SQLITE_ROW and end the script as a failure.
        if (stepped != SQLITE_DONE) {
            return false;
        }
        rest = next;
    }
    return true;
}

bool CContactTypeDb::InsertEmailDomain(const WCHAR* domain)
{
    if (domain == nullptr) {
        return false;
    }
    CSqliteStatement statement(GetConnection(), "insert into EMAIL_DOMAIN (DOMAIN) values (?);");
    return statement.BindText(1, domain, CP_UTF8) && statement.Step() == SQLITE_DONE;
}

// Also true when the domain was not in the table, since a delete that matches no row still ends
// with SQLITE_DONE.
bool CContactTypeDb::DeleteEmailDomain(const WCHAR* domain)
{
    if (domain == nullptr) {
        return false;
    }
    CSqliteStatement statement(GetConnection(), "delete from EMAIL_DOMAIN where DOMAIN = ?;");
    return statement.BindText(1, domain, CP_UTF8) && statement.Step() == SQLITE_DONE;
}

// Leaves the table itself in place and empty; the default domains come back only through
// CreateTables.
bool CContactTypeDb::ClearEmailDomains()
{
    CSqliteStatement statement(GetConnection(), "delete from EMAIL_DOMAIN;");
    return statement.Step() == SQLITE_DONE;
}

bool CContactTypeDb::SelectEmailDomains(CSimpleArray<CString>& domains)
{
    if (GetConnection() == nullptr) {
        return false;
    }
    char* error = nullptr;
    const int result =
        sqlite3_exec(GetConnection(), "select * from EMAIL_DOMAIN;", SelectDomainRow, &domains, &error);
    // SQLite allocates the message, so it is freed here even though it is not used; freeing null
    // does nothing. Rows added before an error stay in the array.
    sqlite3_free(error);
    return result == SQLITE_OK;
}

// Fails when the object id already has a row, because OVOID is the primary key; SavePhoneTypes
// handles that case.
bool CContactTypeDb::InsertPhoneTypes(int objectId, const CPhoneTypeRow& row)
{
    return WritePhoneTypes(kInsertPhoneTypes, objectId, row);
}

bool CContactTypeDb::SavePhoneTypes(int objectId, const CPhoneTypeRow& row)
{
    CSqliteStatement count(GetConnection(), "select count(*) from TELEPHONETYPE where OVOID = ?;");
    // count(*) gives one row even when nothing matches, so anything but a row is an error, not an
    // absent contact.
    if (!count.BindInt(1, objectId) || count.Step() != SQLITE_ROW) {
        return false;
    }
    // The count has to come first: an update that matches no row still succeeds in SQLite, and the
    // kinds would be lost without notice.
    return WritePhoneTypes(count.GetColumnInt(0) > 0 ? kUpdatePhoneTypes : kInsertPhoneTypes, objectId, row);
}

bool CContactTypeDb::WritePhoneTypes(const char* text, int objectId, const CPhoneTypeRow& row)
{
    CSqliteStatement statement(GetConnection(), text);
    bool bound = statement.BindInt(1, objectId);
    // Kinds 0 to 4 go to parameters 2 to 6. After a failed bind the rest are skipped and the
    // statement is not run.
    for (int i = 0; i < kKindsPerRow; ++i) {
        bound = bound && statement.BindInt(2 + i, row.GetKind(i));
    }
    bound = bound && statement.BindInt(7, row.GetBirthdaySolar()) &&
            statement.BindText(8, row.GetPortalId(), CP_UTF8) &&
            statement.BindText(9, row.GetMemberId(), CP_UTF8);
    return bound && statement.Step() == SQLITE_DONE;
}
