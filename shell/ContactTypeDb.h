// CContactTypeDb: the database "ovpims" in the program folder, shared with the family's contacts
// application. This program writes two of its tables: TELEPHONETYPE (the kinds of the phone
// numbers and the birthday calendar of each friend it saved into the phone) and EMAIL_DOMAIN
// (the mail domains the e-mail domain picker offers). The contacts application keeps its own
// tables in the same file; the schema script creates them all.
//
// Used on the UI thread. Every value reaches SQL as a bound parameter.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"
#include "shell/ContactStore.h"
#include "shell/PhoneTypeRow.h"
#include "shell/SqliteDb.h"

class CContactTypeDb : public CContactStore, public CSqliteDb
{
public:
    static constexpr int kSchemaVersion = 1;
    // The phone kinds one row records.
    static constexpr int kKindsPerRow = 5;
    static constexpr int kDefaultMailDomainCount = 6;
    // The domains a new database starts with.
    static const WCHAR* const kDefaultMailDomains[kDefaultMailDomainCount];

    CContactTypeDb() = default;
    ~CContactTypeDb() override = default;

    // Opens the program folder's "ovpims", creating its schema when the file has none.
    bool Open();
    bool Close() override { return CSqliteDb::Close(); }

    // Drops and creates every table in one transaction, with version 1 and the default mail
    // domains. Run only for a file without a schema or with an older one.
    bool CreateTables() override;
    int CheckVersion() override;

    // A domain already present fails (it is the key).
    bool InsertEmailDomain(const WCHAR* domain);
    bool DeleteEmailDomain(const WCHAR* domain);
    bool ClearEmailDomains();
    // Appends every domain in the order the database returns them.
    bool SelectEmailDomains(CSimpleArray<CString>& domains);

    // A new row for the object id: the first five kinds (0 for numbers the contact lacks), the
    // birthday flag, the portal id and the member id.
    bool InsertPhoneTypes(int objectId, const CPhoneTypeRow& row);
    // Updates the object id's row, or inserts it when there is none.
    bool SavePhoneTypes(int objectId, const CPhoneTypeRow& row);

private:
    bool RunScript(const char* script);
    bool WritePhoneTypes(const char* statement, int objectId, const CPhoneTypeRow& row);
};
