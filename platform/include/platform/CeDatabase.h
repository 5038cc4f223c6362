// The phone's database volumes: mounting a volume file, a session on it and opening one of its
// databases. The device knows the PIM volume ("pim.vol" in the data folder) and its databases
// "Contacts Database", "CategoryMainDB", "speed.db" and "CategoryAssocDB"; the contacts in it
// are those of Pocket Outlook (PocketOutlook.h).
#pragma once

#include "platform/Types.h"

struct CEGUID
{
    DWORD Data1;
    DWORD Data2;
    DWORD Data3;
    DWORD Data4;
};
using PCEGUID = CEGUID*;

#define CEVOLUMEOPTIONS_VERSION 1
#define CEDB_BUFFERPOOL 0x00000001

struct CEVOLUMEOPTIONS
{
    WORD wVersion;
    DWORD cbBufferPool;
    DWORD dwAutoShrinkPercent;
    DWORD dwFlushInterval;
    DWORD cMaxSize;
    DWORD dwDefaultTimeout;
    DWORD dwFlags;
};

struct CENOTIFYREQUEST
{
    DWORD dwSize;
    HWND hwnd;
    DWORD dwFlags;
    HANDLE hHeap;
    DWORD dwParam;
};

// Open flags of CeMountDBVolEx.
#define CREATE_NEW_VOLUME 1
#define OPEN_EXISTING_VOLUME 3
#define CEDB_VOLUME_SYSTEM 0x80000000

// The database's own number, answered by CeOpenDatabaseInSession.
using CEOID_DB = DWORD;

// Mounts the volume file (a phone path); TRUE with its identifier. A volume mounted already
// answers the same identifier.
BOOL CeMountDBVolEx(PCEGUID guid, LPCWSTR path, CEVOLUMEOPTIONS* options, DWORD flags);
BOOL CeUnmountDBVol(PCEGUID guid);
// A session handle on a mounted volume (closed with CloseHandle); INVALID_HANDLE_VALUE when the
// volume is not mounted.
HANDLE CeCreateSession(PCEGUID guid);
// Opens a database of the session's volume by name; INVALID_HANDLE_VALUE when the volume has no
// database of that name. The database's object id is written to oid.
HANDLE CeOpenDatabaseInSession(HANDLE session, PCEGUID guid, CEOID_DB* oid, LPCWSTR name, void* sortOrder,
                               DWORD flags, CENOTIFYREQUEST* notify);
