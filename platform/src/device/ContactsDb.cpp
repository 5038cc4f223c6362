/*
 * Keeps the simulated device's contacts, a log of contact writes, contact pictures and the SIM
 * card with its entries in one SQLite file. Operations that touch the store take g_lock, open
 * their own connection through OpenStore, which also creates missing tables, and close it on
 * return, so no connection is kept between calls. Lists are flattened into text columns by the
 * Join helpers and rebuilt by the Split helpers. Store failures surface as false, 0, an empty
 * result or a default card. The free functions at the end forward to the single CContactsDb.
 */
#include "device/ContactsDb.h"

#include "platform/DeviceRoot.h"
#include "platform/Utf8.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

namespace {

constexpr const char* kStoreName = "contacts.db";
// The store lies among the device's own files, which the phone's default VFS never reaches.
constexpr const char* kHostVfs = "unix";

// Runs at every open, so each statement must tolerate an existing table; a changed column list
// does not alter a table already on disk. The inserts into sim_card and sim_entries name no
// columns and depend on the order here. Autoincrement keeps ids of deleted contacts and writes
// from being used again.
constexpr const char* kSchema =
    "create table if not exists contacts (oid integer primary key autoincrement);"
    "create table if not exists writes (write_no integer primary key "
    "autoincrement, oid integer);"
    "create table if not exists write_props (write_no integer, position integer, "
    "propid integer, text text, number integer, time integer);"
    "create table if not exists pictures (oid integer primary key, bytes blob);"
    "create table if not exists sim_card (id integer primary key, present integer, "
    "size integer, max_number integer, max_name integer, max_additional integer, "
    "max_email integer, max_additionals integer, max_emails integer, groups text, "
    "full integer);"
    "create table if not exists sim_entries (idx integer primary key, number text, "
    "name text, groups text, additional text, emails text);";

// Guards the store and g_refused. It is not recursive, so a method holding it must not call
// another that takes it.
std::mutex g_lock;
// Lives in memory only and is not saved with the store. AddContact and RecordWrite do not consult
// it; callers ask through AreWritesRefused.
bool g_refused = false;

// sqlite3_close refuses to close while statements are unfinalized. Methods therefore declare the
// DbPtr before any StatementPtr, so that destruction in reverse order finalizes the statements
// first.
struct CCloseDb
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DbPtr = std::unique_ptr<sqlite3, CCloseDb>;

struct CFinalize
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, CFinalize>;

DbPtr OpenStore()
{
    sqlite3* raw = nullptr;
    const std::string path = GetDeviceFilePath(kStoreName);
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kHostVfs) !=
        SQLITE_OK) {
        // A failed open can still hand back a handle, which has to be closed; closing null does
        // nothing.
        sqlite3_close(raw);
        return nullptr;
    }
    DbPtr db(raw);
    // Another connection may hold the file locked, so SQLite retries for up to 5000 milliseconds
    // before it reports busy.
    sqlite3_busy_timeout(raw, 5000);
    if (sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return nullptr;
    }
    return db;
}

// Returns null when the SQL does not compile. The statement belongs to the given connection and
// must be released before it.
StatementPtr Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return StatementPtr(statement);
}

void BindText(sqlite3_stmt* statement, int index, const std::u16string& text)
{
    // The converted string is a temporary that dies at the end of this line, so SQLITE_TRANSIENT
    // makes SQLite take its own copy. The length of -1 means the text ends at its first zero byte.
    sqlite3_bind_text(statement, index, utf8::FromWideLossy(text).c_str(), -1, SQLITE_TRANSIENT);
}

std::u16string ColumnText(sqlite3_stmt* statement, int column)
{
    // SQLite owns this text and may free it at the next step, so it is converted into a string of
    // our own at once. A NULL column reads as empty text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? utf8::ToWideLossy(text) : std::u16string();
}

// Lines "a" and "b" become "a\nb". A line must not contain a newline itself, or it comes back as
// two. An empty list and a list of one empty line both give empty text.
std::u16string JoinLines(const std::vector<std::u16string>& lines)
{
    std::u16string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined += (i ? u"\n" : u"") + lines[i];
    }
    return joined;
}

// Returns at most count lines and drops the rest; SIZE_MAX means no limit. Empty text still yields
// one empty line, which is why callers check for empty text before they split.
std::vector<std::u16string> SplitLines(const std::u16string& joined, std::size_t count)
{
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (lines.size() < count) {
        const std::size_t end = joined.find(u'\n', start);
        lines.push_back(
            joined.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
        if (end == std::u16string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

std::u16string JoinNumbers(const std::vector<DWORD>& numbers)
{
    std::u16string joined;
    for (DWORD number : numbers) {
        // A number always adds at least one digit, so joined is empty only before the first one: 3
        // and 7 become "3,7".
        joined += (joined.empty() ? u"" : u",") + utf8::ToWideLossy(std::to_string(number));
    }
    return joined;
}

// Reads what JoinNumbers writes. Empty text gives no numbers, but std::stoul throws on a part
// without digits, so the column must hold nothing but comma-separated numbers.
std::vector<DWORD> SplitNumbers(const std::u16string& joined)
{
    std::vector<DWORD> numbers;
    const std::string text = utf8::FromWideLossy(joined);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        // The last number has no comma, so its end is the text's size; start then moves past the
        // size and the loop finishes.
        end = end == std::string::npos ? text.size() : end;
        numbers.push_back(static_cast<DWORD>(std::stoul(text.substr(start, end - start))));
        start = end + 1;
    }
    return numbers;
}

bool Run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::uint64_t PackTime(const FILETIME& time)
{
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 2 give 4294967298, which UnpackTime splits back into the same halves.
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME UnpackTime(std::uint64_t packed)
{
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(packed & 0xFFFFFFFFu);
    time.dwHighDateTime = static_cast<DWORD>(packed >> 32);
    return time;
}

} // namespace

// The instance is created at the first call and lives until the program ends.
CContactsDb& CContactsDb::Get()
{
    static CContactsDb store;
    return store;
}

CEOID CContactsDb::AddContact()
{
    std::lock_guard guard(g_lock);
    DbPtr db = OpenStore();
    if (!db || !Run(db.get(), "insert into contacts default values;")) {
        // 0 can stand for failure because the generated ids start at 1.
        return 0;
    }
    // SQLite keeps this id per connection, so an insert made through another connection cannot
    // change it.
    return static_cast<CEOID>(sqlite3_last_insert_rowid(db.get()));
}

bool CContactsDb::HasContact(CEOID oid)
{
    std::lock_guard guard(g_lock);
    DbPtr db = OpenStore();
    StatementPtr query = db ? Prepare(db.get(), "select 1 from contacts where oid = ?;") : nullptr;
    if (!query) {
        return false;
    }
    sqlite3_bind_int64(query.get(), 1, oid);
    return sqlite3_step(query.get()) == SQLITE_ROW;
}

// Stores the write and its properties in one transaction. Every early return leaves it
// uncommitted, and closing the connection then rolls it back, so a reader never finds a write with
// only some of its properties.
bool CContactsDb::RecordWrite(const CContactWrite& write)
{
    std::lock_guard guard(g_lock);
    DbPtr db = OpenStore();
    if (!db || !Run(db.get(), "begin;")) {
        return false;
    }
    StatementPtr head = Prepare(db.get(), "insert into writes (oid) values (?);");
    if (!head) {
        return false;
    }
    sqlite3_bind_int64(head.get(), 1, write.oid);
    if (sqlite3_step(head.get()) != SQLITE_DONE) {
        return false;
    }
    const sqlite3_int64 writeNo = sqlite3_last_insert_rowid(db.get());
    StatementPtr row = Prepare(db.get(), "insert into write_props (write_no, position, propid, text, number, "
                                         "time) values (?, ?, ?, ?, ?, ?);");
    if (!row) {
        return false;
    }
    for (std::size_t i = 0; i < write.properties.size(); ++i) {
        const CContactProperty& property = write.properties[i];
        // A statement that has been stepped must be reset before it accepts new values; on the
        // first pass this has no effect.
        sqlite3_reset(row.get());
        sqlite3_bind_int64(row.get(), 1, writeNo);
        // The position preserves the order of the properties, which GetWrites sorts by.
        sqlite3_bind_int64(row.get(), 2, static_cast<sqlite3_int64>(i));
        sqlite3_bind_int64(row.get(), 3, property.id);
        BindText(row.get(), 4, property.text);
        sqlite3_bind_int64(row.get(), 5, property.number);
        sqlite3_bind_int64(row.get(), 6, static_cast<sqlite3_int64>(PackTime(property.time)));
        if (sqlite3_step(row.get()) != SQLITE_DONE) {
            return false;
        }
    }
    return Run(db.get(), "commit;");
}

std::vector<CContactWrite> CContactsDb::GetWrites()
{
    std::lock_guard guard(g_lock);
    std::vector<CContactWrite> writes;
    DbPtr db = OpenStore();
    // The left join keeps a write that has no properties: it arrives as one row with NULL property
    // columns. A write with two properties followed by one with none gives three rows.
    StatementPtr query =
        db ? Prepare(db.get(), "select w.write_no, w.oid, p.propid, p.text, p.number, p.time "
                               "from writes w left join write_props p on p.write_no = "
                               "w.write_no order by w.write_no, p.position;")
           : nullptr;
    sqlite3_int64 current = -1;
    while (query && sqlite3_step(query.get()) == SQLITE_ROW) {
        const sqlite3_int64 writeNo = sqlite3_column_int64(query.get(), 0);
        // Rows of one write are adjacent because of the ordering, so a changed number starts a new
        // entry. The initial -1 matches no stored number.
        if (writeNo != current) {
            current = writeNo;
            writes.push_back(CContactWrite{static_cast<CEOID>(sqlite3_column_int64(query.get(), 1)), {}});
        }
        if (sqlite3_column_type(query.get(), 2) == SQLITE_NULL) {
            continue;
        }
        CContactProperty property;
        property.id = static_cast<CEPROPID>(sqlite3_column_int64(query.get(), 2));
        property.text = ColumnText(query.get(), 3);
        property.number = static_cast<DWORD>(sqlite3_column_int64(query.get(), 4));
        property.time = UnpackTime(static_cast<std::uint64_t>(sqlite3_column_int64(query.get(), 5)));
        writes.back().properties.push_back(property);
    }
    return writes;
}

std::vector<CEOID> CContactsDb::GetContactIds()
{
    std::lock_guard guard(g_lock);
    std::vector<CEOID> ids;
    DbPtr db = OpenStore();
    StatementPtr query = db ? Prepare(db.get(), "select oid from contacts order by oid;") : nullptr;
    while (query && sqlite3_step(query.get()) == SQLITE_ROW) {
        ids.push_back(static_cast<CEOID>(sqlite3_column_int64(query.get(), 0)));
    }
    return ids;
}

// Empty bytes remove the picture, so GetPicture then returns nothing instead of an empty picture.
// Removing one that is not there also succeeds. Whether the contact exists is not checked.
bool CContactsDb::SetPicture(CEOID oid, const std::vector<BYTE>& bytes)
{
    std::lock_guard guard(g_lock);
    DbPtr db = OpenStore();
    StatementPtr statement =
        db ? Prepare(db.get(), bytes.empty() ? "delete from pictures where oid = ?;"
                                             : "insert or replace into pictures (oid, bytes) values (?, ?);")
           : nullptr;
    if (!statement) {
        return false;
    }
    sqlite3_bind_int64(statement.get(), 1, oid);
    // The delete statement has only the oid parameter, so there is no second value to bind.
    if (!bytes.empty()) {
        sqlite3_bind_blob(statement.get(), 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

std::optional<std::vector<BYTE>> CContactsDb::GetPicture(CEOID oid)
{
    std::lock_guard guard(g_lock);
    DbPtr db = OpenStore();
    StatementPtr query = db ? Prepare(db.get(), "select bytes from pictures where oid = ?;") : nullptr;
    if (!query) {
        return std::nullopt;
    }
    sqlite3_bind_int64(query.get(), 1, oid);
    if (sqlite3_step(query.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const BYTE*>(sqlite3_column_blob(query.get(), 0));
    // The blob belongs to the statement and vanishes with it, hence the copy. Its size is asked
    // for after the blob, the order SQLite recommends.
    return std::vector<BYTE>(bytes, bytes + sqlite3_column_bytes(query.get(), 0));
}

void CContactsDb::SetSimCard(const CSimCard& card)
{
    std::lock_guard guard(g_lock);
    DbPtr db = OpenStore();
    // The fixed id 1 makes each call replace the previous card, so the table holds at most one
    // row.
    StatementPtr statement =
        db ? Prepare(db.get(), "insert or replace into sim_card values (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);")
           : nullptr;
    if (!statement) {
        return;
    }
    // The order must follow the columns from present to max_emails in kSchema. These fill
    // parameters 1 to 8; groups and full follow as 9 and 10.
    const DWORD numbers[] = {
        card.present ? 1u : 0u,   card.size,           card.maxNumberLength,      card.maxNameLength,
        card.maxAdditionalLength, card.maxEmailLength, card.maxAdditionalNumbers, card.maxEmails};
    for (int i = 0; i < 8; ++i) {
        sqlite3_bind_int64(statement.get(), i + 1, numbers[i]);
    }
    BindText(statement.get(), 9, JoinLines(card.groups));
    sqlite3_bind_int(statement.get(), 10, card.full ? 1 : 0);
    sqlite3_step(statement.get());
}

CSimCard CContactsDb::GetSimCard()
{
    std::lock_guard guard(g_lock);
    CSimCard card;
    DbPtr db = OpenStore();
    StatementPtr query = db ? Prepare(db.get(), "select present, size, max_number, max_name, max_additional, "
                                                "max_email, max_additionals, max_emails, groups, full from "
                                                "sim_card where id = 1;")
                            : nullptr;
    // Without a stored card, or without a usable store, the caller gets a default CSimCard.
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) {
        return card;
    }
    // Pairs with columns 1 to 7 of the query, so both lists must change together. Column 0,
    // present, is read separately because it becomes a bool.
    DWORD* numbers[] = {
        &card.size,           &card.maxNumberLength,      &card.maxNameLength, &card.maxAdditionalLength,
        &card.maxEmailLength, &card.maxAdditionalNumbers, &card.maxEmails};
    card.present = sqlite3_column_int(query.get(), 0) != 0;
    for (int i = 0; i < 7; ++i) {
        *numbers[i] = static_cast<DWORD>(sqlite3_column_int64(query.get(), i + 1));
    }
    const std::u16string groups = ColumnText(query.get(), 8);
    card.groups = groups.empty() ? std::vector<std::u16string>() : SplitLines(groups, SIZE_MAX);
    card.full = sqlite3_column_int(query.get(), 9) != 0;
    return card;
}

std::vector<CSimEntry> CContactsDb::GetSimEntries()
{
    std::lock_guard guard(g_lock);
    std::vector<CSimEntry> entries;
    DbPtr db = OpenStore();
    StatementPtr query =
        db ? Prepare(db.get(),
                     "select idx, number, name, groups, additional, emails from sim_entries order by "
                     "idx;")
           : nullptr;
    while (query && sqlite3_step(query.get()) == SQLITE_ROW) {
        CSimEntry entry;
        entry.index = static_cast<DWORD>(sqlite3_column_int64(query.get(), 0));
        entry.number = ColumnText(query.get(), 1);
        entry.name = ColumnText(query.get(), 2);
        entry.groups = SplitNumbers(ColumnText(query.get(), 3));
        const std::u16string additional = ColumnText(query.get(), 4);
        const std::u16string emails = ColumnText(query.get(), 5);
        // Empty text means no lines were stored; splitting it would add one empty number. The
        // emails below follow the same rule.
        if (!additional.empty()) {
            entry.additionalNumbers = SplitLines(additional, SIZE_MAX);
        }
        if (!emails.empty()) {
            entry.emails = SplitLines(emails, SIZE_MAX);
        }
        entries.push_back(entry);
    }
    return entries;
}

std::optional<CSimEntry> CContactsDb::GetSimEntry(DWORD index)
{
    // Takes no lock here, because GetSimEntries takes it and a second lock on the same thread
    // would not be allowed. It loads the whole list and searches it by the entry's index, not its
    // place in the list.
    for (const CSimEntry& entry : GetSimEntries()) {
        if (entry.index == index) {
            return entry;
        }
    }
    return std::nullopt;
}

// An entry with the same index is replaced as a whole, so fields left empty by the caller erase
// the stored ones. The parameters follow the column order of sim_entries.
bool CContactsDb::WriteSimEntry(const CSimEntry& entry)
{
    std::lock_guard guard(g_lock);
    DbPtr db = OpenStore();
    StatementPtr statement =
        db ? Prepare(db.get(), "insert or replace into sim_entries values (?, ?, ?, ?, ?, ?);") : nullptr;
    if (!statement) {
        return false;
    }
    sqlite3_bind_int64(statement.get(), 1, entry.index);
    BindText(statement.get(), 2, entry.number);
    BindText(statement.get(), 3, entry.name);
    BindText(statement.get(), 4, JoinNumbers(entry.groups));
    BindText(statement.get(), 5, JoinLines(entry.additionalNumbers));
    BindText(statement.get(), 6, JoinLines(entry.emails));
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

void CContactsDb::Clear()
{
    std::lock_guard guard(g_lock);
    // Refusal is lifted first, so this happens even if the store cannot be opened.
    g_refused = false;
    DbPtr db = OpenStore();
    if (db) {
        // The rows go but the tables stay, and SQLite keeps its autoincrement counters: if the
        // last contact was 5, the next one gets 6, not 1.
        Run(db.get(),
            "delete from contacts; delete from writes; delete from write_props; delete from pictures; "
            "delete from sim_card; delete from sim_entries;");
    }
}

void CContactsDb::RefuseWrites(bool refuse)
{
    std::lock_guard guard(g_lock);
    g_refused = refuse;
}

bool CContactsDb::AreWritesRefused()
{
    std::lock_guard guard(g_lock);
    return g_refused;
}

std::vector<CContactWrite> GetContactWrites()
{
    return CContactsDb::Get().GetWrites();
}

std::vector<CEOID> GetContactIds()
{
    return CContactsDb::Get().GetContactIds();
}

std::optional<std::vector<BYTE>> GetContactPicture(CEOID oid)
{
    return CContactsDb::Get().GetPicture(oid);
}

void RefuseContactWrites(bool refuse)
{
    CContactsDb::Get().RefuseWrites(refuse);
}

void SetSimCard(const CSimCard& card)
{
    CContactsDb::Get().SetSimCard(card);
}

CSimCard GetSimCard()
{
    return CContactsDb::Get().GetSimCard();
}

std::vector<CSimEntry> GetSimEntries()
{
    return CContactsDb::Get().GetSimEntries();
}

void ClearDeviceContacts()
{
    CContactsDb::Get().Clear();
}

} // namespace platform
