// The phone's contacts through Pocket Outlook: the application object (CoCreateInstance of
// CLSID_Application), its contacts folder, contact items and their properties.
//
// A property is a CEPROPVAL: its id carries the value's type in the low word. The device keeps
// every contact and records every property list written to it exactly as written (ids, order,
// values), where tests read it (platform/DeviceContacts.h). Object ids count up from 1 and are
// never reused.
#pragma once

#include "platform/Com.h"
#include "platform/Types.h"

using CEOID = DWORD;
using CEPROPID = DWORD;

// Value types (the low word of a property id).
#define CEVT_I2 2
#define CEVT_I4 3
#define CEVT_UI2 18
#define CEVT_UI4 19
#define CEVT_LPWSTR 31
#define CEVT_FILETIME 64
#define CEVT_BLOB 65
#define CEVT_STREAM 100
#define TYPEFROMPROPID(id) ((id)&0xFFFF)

struct CEBLOB
{
    DWORD dwCount;
    LPBYTE lpb;
};

union CEVALUNION
{
    short iVal;
    USHORT uiVal;
    LONG lVal;
    ULONG ulVal;
    FILETIME filetime;
    LPWSTR lpwstr;
    CEBLOB blob;
};

struct CEPROPVAL
{
    CEPROPID propid;
    WORD wLenData;
    WORD wFlags;
    CEVALUNION val;
};

// Folders of GetDefaultFolder and item kinds of CreateItem.
#define olFolderContacts 10
#define olContactItem 2

// IStream's commit flags.
#define STGC_DEFAULT 0

// {05058F23-20BE-11D2-8F18-0000F87A4335}
inline constexpr CLSID CLSID_Application = {
    0x05058F23, 0x20BE, 0x11D2, {0x8F, 0x18, 0x00, 0x00, 0xF8, 0x7A, 0x43, 0x35}};
// {AF7D0DC7-3D35-424B-AA60-27A38B8B629E}
inline constexpr IID IID_IPOutlookApp2 = {
    0xAF7D0DC7, 0x3D35, 0x424B, {0xAA, 0x60, 0x27, 0xA3, 0x8B, 0x8B, 0x62, 0x9E}};
// {FB8998D0-38F0-4D12-AC56-4EC8FCE9F3D5}
inline constexpr IID IID_IItem = {
    0xFB8998D0, 0x38F0, 0x4D12, {0xAC, 0x56, 0x4E, 0xC8, 0xFC, 0xE9, 0xF3, 0xD5}};
// The device's own identifiers of the contact and folder interfaces.
inline constexpr IID IID_IContact = {
    0x6B6A2E01, 0x0C4D, 0x4E4F, {0x9A, 0x11, 0x50, 0x48, 0x4F, 0x4E, 0x45, 0x01}};
inline constexpr IID IID_IFolder = {
    0x6B6A2E01, 0x0C4D, 0x4E4F, {0x9A, 0x11, 0x50, 0x48, 0x4F, 0x4E, 0x45, 0x02}};
inline constexpr IID IID_IStream = {
    0x0000000C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct IStream : IUnknown
{
    virtual HRESULT Write(const void* data, ULONG count, ULONG* written) = 0;
    virtual HRESULT SetSize(ULONGLONG size) = 0;
    // The bytes written become the property's value.
    virtual HRESULT Commit(DWORD flags) = 0;
};

// A contact as an item: its properties by id.
struct IItem : IUnknown
{
    // Replaces the listed properties (a text of "" empties one); recorded as one property list.
    virtual HRESULT SetProps(ULONG flags, WORD count, CEPROPVAL* values) = 0;
    // Stores the item; a new item gets its object id here.
    virtual HRESULT Save() = 0;
    // A stream property (CEVT_STREAM), opened with GENERIC_WRITE.
    virtual HRESULT OpenProperty(CEPROPID propId, DWORD access, IStream** stream) = 0;
    // 0 until the item has been saved.
    virtual HRESULT get_Oid(LONG* oid) = 0;
};

// The same item through its contact interface.
struct IContact : IUnknown
{
    virtual HRESULT Save() = 0;
    virtual HRESULT get_Oid(LONG* oid) = 0;
};

// A folder of the store; the program only keeps the contacts folder open.
struct IFolder : IUnknown
{
    virtual HRESULT get_DefaultItemType(int* kind) = 0;
};

struct IPOutlookApp2 : IUnknown
{
    virtual HRESULT Logon(LONG window) = 0;
    virtual HRESULT Logoff() = 0;
    virtual HRESULT GetDefaultFolder(int folder, IFolder** result) = 0;
    // olContactItem: a new contact item (IContact) not yet saved.
    virtual HRESULT CreateItem(int kind, IUnknown** item) = 0;
    // The saved item of the object id (IContact); E_INVALIDARG when there is none.
    virtual HRESULT GetItemFromOid(LONG oid, IUnknown** item) = 0;
    // The saved item of the object id as an IItem.
    virtual HRESULT GetItemFromOidEx(CEOID oid, DWORD flags, IItem** item) = 0;
};
