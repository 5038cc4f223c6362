// The SIM Manager: the SIM card's phonebook. The device's SIM (platform/DeviceContacts.h sets it
// up for a test: present or not, its size, its limits, its groups, full or not) keeps its
// entries in the device's contacts store.
#pragma once

#include "platform/Types.h"

using HSIM = void*;
using LPHSIM = HSIM*;

#define SIM_E_NOTFOUND (static_cast<HRESULT>(0x88000345u))
#define SIM_E_NOSIM (static_cast<HRESULT>(0x8800002Bu))
#define SIM_E_PHONEBOOKFULL (static_cast<HRESULT>(0x88000346u))

// The SIM's own phonebook.
#define SIM_PBSTORAGE_SIM 16

#define SIM_NUMPBENTRIES 256
#define MAX_LENGTH_PHONEBOOKENTRYTEXT 516
#define SIM_MAX_GROUPS 11

// What the SIM can hold (SimGetPhonebookCaps), asked for with SIM_PARAM_PBCAPS_ALL.
#define SIM_PARAM_PBCAPS_ALL 0x1FFFF

struct SIMPHONEBOOKCAPS
{
    DWORD cbSize;
    DWORD dwParams;
    DWORD dwTotalEntries;        // the phonebook's size
    DWORD dwMaxAddressLength;    // the longest number, in characters
    DWORD dwMaxTextLength;       // the longest name
    DWORD dwMaxAdditionalLength; // the longest additional number
    DWORD dwMaxEmailLength;      // the longest e-mail address
    DWORD dwMaxAdditionalNumbers;
    DWORD dwMaxEmails;
    DWORD dwGroupCount;
    DWORD dwReserved[9];
};

// An additional number of an entry.
struct SIMPHONEBOOKADDITIONALNUMBER
{
    DWORD cbSize;
    DWORD dwParams;
    WCHAR lpszAddress[SIM_NUMPBENTRIES];
    DWORD dwAddressType;
    DWORD dwNumPlan;
    DWORD dwIndex; // its position, from 1
};

struct SIMPHONEBOOKEMAILADDRESS
{
    DWORD cbSize;
    DWORD dwParams;
    WCHAR lpszAddress[SIM_NUMPBENTRIES];
};

// An entry as the extended write takes it. Texts end with a zero within their fields.
struct SIMPHONEBOOKENTRYEX
{
    DWORD cbSize;
    DWORD dwParams;
    WCHAR lpszAddress[SIM_NUMPBENTRIES];
    DWORD dwAddressType;
    DWORD dwNumPlan;
    WCHAR lpszText[MAX_LENGTH_PHONEBOOKENTRYTEXT];
    DWORD dwGroupCount;
    DWORD rgdwGroupIndex[SIM_MAX_GROUPS];
    DWORD dwAdditionalNumberCount;
    SIMPHONEBOOKADDITIONALNUMBER* lpAdditionalNumbers; // not owned by the SIM
    DWORD dwEmailCount;
    SIMPHONEBOOKEMAILADDRESS* lpEmailAddresses; // not owned by the SIM
};

// An entry as SimReadPhonebookEntry answers it.
struct SIMPHONEBOOKENTRY
{
    DWORD cbSize;
    DWORD dwParams;
    WCHAR lpszAddress[SIM_NUMPBENTRIES];
    DWORD dwAddressType;
    DWORD dwNumPlan;
    WCHAR lpszText[MAX_LENGTH_PHONEBOOKENTRYTEXT];
};

// SIM_E_NOSIM when the device has no SIM.
HRESULT SimInitialize(DWORD flags, void* callback, DWORD notifyParameter, LPHSIM sim);
HRESULT SimDeinitialize(HSIM sim);
HRESULT SimGetPhonebookCaps(HSIM sim, SIMPHONEBOOKCAPS* caps);
HRESULT SimGetPhonebookStatus(HSIM sim, DWORD location, LPDWORD used, LPDWORD total);
// SIM_E_NOTFOUND for a free index; E_INVALIDARG for an index outside 1 to the size.
HRESULT SimReadPhonebookEntry(HSIM sim, DWORD location, DWORD index, SIMPHONEBOOKENTRY* entry);
// Writes the entry at the index (1 to the size); texts longer than the SIM's limits are refused.
HRESULT SimWritePhonebookEntryEx(HSIM sim, DWORD location, DWORD index, const SIMPHONEBOOKENTRYEX* entry);
// The name of the SIM group at index (1 to the group count).
HRESULT SimReadGroupName(HSIM sim, DWORD index, LPWSTR name, DWORD length);
