// COM start-up: identifiers, IUnknown, initialisation and object creation over the device's
// class table, and the task allocator.
//
// Initialisation counts per thread. Once a thread has initialised COM, every thread of the
// process may create objects (they belong to the process's multithreaded apartment); with no
// thread initialised, CoCreateInstance fails with CO_E_NOTINITIALIZED.
#pragma once

#include "platform/Guid.h"
#include "platform/Types.h"

using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using LPUNKNOWN = struct IUnknown*;

#define IsEqualIID(a, b) IsEqualGUID(a, b)
#define IsEqualCLSID(a, b) IsEqualGUID(a, b)

// {00000000-0000-0000-C000-000000000046}
inline constexpr IID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct IUnknown
{
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    // Objects end through Release.
    virtual ~IUnknown() = default;
};

#define COINIT_MULTITHREADED 0x0u
#define COINIT_APARTMENTTHREADED 0x2u

#define CLSCTX_INPROC_SERVER 0x1u
#define CLSCTX_INPROC_HANDLER 0x2u
#define CLSCTX_LOCAL_SERVER 0x4u
#define CLSCTX_ALL 0x17u

#define CO_E_NOTINITIALIZED (static_cast<HRESULT>(0x800401F0u))
#define REGDB_E_CLASSNOTREG (static_cast<HRESULT>(0x80040154u))
#define CLASS_E_NOAGGREGATION (static_cast<HRESULT>(0x80040110u))

// S_OK for the thread's first initialisation, S_FALSE for a repeated one (each needs its
// CoUninitialize), RPC_E_CHANGED_MODE when the thread asks for the other model.
HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit);
void CoUninitialize();
// Creates an object of a class in the device's class table and asks it for an interface.
// Aggregation is not supported (CLASS_E_NOAGGREGATION); an unknown class gives
// REGDB_E_CLASSNOTREG.
HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD classContext, REFIID iid, LPVOID* object);

LPVOID CoTaskMemAlloc(SIZE_T size);
void CoTaskMemFree(LPVOID memory);

namespace platform {

// Makes a new object of a class and answers the interface asked for (S_OK), or fails with the
// object released.
using ComClassFactory = HRESULT (*)(REFIID iid, void** object);

// Adds a class to the table (platform areas fill it: the imaging factory, the contacts store).
// Registering a class again replaces its factory.
void RegisterComClass(REFCLSID clsid, ComClassFactory factory);

} // namespace platform
