/*
 * Keeps a process-wide table from class ids to factory functions and creates objects through it. A
 * per-thread record counts nested initialisations and remembers their model, while the shared
 * state counts the threads using the multithreaded model. Creation checks both, finds the factory
 * under the shared lock and then calls it. Task memory comes straight from the C heap.
 */
#include "platform/Com.h"

#include "device/PoomApplication.h"
#include "imaging/ImagingFactory.h"
#include "platform/PocketOutlook.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct CComClass
{
    CLSID clsid;
    platform::ComClassFactory factory;
};

struct CComState
{
    std::mutex lock;
    std::vector<CComClass> classes;
    // Threads that have initialised the multithreaded model and not yet uninitialised it.
    int multithreadedUsers = 0;
};

// The table starts with the device's own classes.
CComState* MakeComState()
{
    auto* state = new CComState;
    state->classes.push_back(CComClass{CLSID_ImagingFactory, platform::CreateImagingFactory});
    state->classes.push_back(CComClass{CLSID_Application, platform::CreatePoomApplication});
    return state;
}

// Built on first use and never destroyed, so calls made during process exit still find the table
// and its lock.
CComState& GetComState()
{
    static CComState* state = MakeComState();
    return *state;
}

// The calling thread's initialisations: how many, and with which model.
struct CThreadCom
{
    int count = 0;
    DWORD model = COINIT_MULTITHREADED;
};

thread_local CThreadCom t_com;

} // namespace

HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit)
{
    // COINIT_MULTITHREADED is zero, so a clear apartment bit means the multithreaded model; other
    // option bits are ignored.
    const DWORD model = coInit & COINIT_APARTMENTTHREADED;
    if (t_com.count > 0) {
        if (model != t_com.model) {
            // The count is left alone, so a refused call must not be paired with CoUninitialize.
            return RPC_E_CHANGED_MODE;
        }
        ++t_com.count;
        return S_FALSE;
    }
    t_com.count = 1;
    t_com.model = model;
    if (model == COINIT_MULTITHREADED) {
        CComState& state = GetComState();
        std::lock_guard guard(state.lock);
        ++state.multithreadedUsers;
    }
    return S_OK;
}

void CoUninitialize()
{
    if (t_com.count == 0) {
        return;
    }
    if (--t_com.count == 0 && t_com.model == COINIT_MULTITHREADED) {
        CComState& state = GetComState();
        std::lock_guard guard(state.lock);
        --state.multithreadedUsers;
    }
}

HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD classContext, REFIID iid, LPVOID* object)
{
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (outer != nullptr) {
        return CLASS_E_NOAGGREGATION;
    }
    platform::ComClassFactory factory = nullptr;
    {
        CComState& state = GetComState();
        std::lock_guard guard(state.lock);
        // A thread that has not initialised may still create objects while another thread holds
        // the multithreaded model.
        if (t_com.count == 0 && state.multithreadedUsers == 0) {
            return CO_E_NOTINITIALIZED;
        }
        for (const CComClass& known : state.classes) {
            if (known.clsid == clsid) {
                factory = known.factory;
            }
        }
    }
    if (factory == nullptr) {
        return REGDB_E_CLASSNOTREG;
    }
    // Runs after the lock is released: the mutex is not recursive, and a factory may need to
    // create or register classes itself.
    const HRESULT result = factory(iid, object);
    if (FAILED(result)) {
        *object = nullptr;
    }
    return result;
}

LPVOID CoTaskMemAlloc(SIZE_T size)
{
    // malloc(0) may return null, which a caller would take for a failure.
    return std::malloc(size != 0 ? size : 1);
}

void CoTaskMemFree(LPVOID memory)
{
    std::free(memory);
}

namespace platform {

void RegisterComClass(REFCLSID clsid, ComClassFactory factory)
{
    CComState& state = GetComState();
    std::lock_guard guard(state.lock);
    for (CComClass& known : state.classes) {
        if (known.clsid == clsid) {
            // Replacing in place keeps a class id from getting a second entry.
            known.factory = factory;
            return;
        }
    }
    state.classes.push_back(CComClass{clsid, factory});
}

} // namespace platform
