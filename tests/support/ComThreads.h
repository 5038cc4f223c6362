// Watching how code leaves COM on a thread: the work runs on a new thread, which then tries to
// start the apartment model.
#pragma once

#include "platform/Com.h"

#include <thread>

namespace comthreads {

// S_OK when the work left the thread without COM, RPC_E_CHANGED_MODE when it left the
// multithreaded model on.
template <class Work>
HRESULT RunOnFreshThread(Work work)
{
    HRESULT left = E_FAIL;
    std::thread([&] {
        work();
        left = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (SUCCEEDED(left)) {
            CoUninitialize();
        }
    }).join();
    return left;
}

// Runs the work on a new thread that started the apartment model first; true when the thread's
// own initialisation is still on afterwards (the multithreaded model is refused).
template <class Work>
bool KeepsTheThreadsApartment(Work work)
{
    HRESULT multithreaded = S_OK;
    std::thread([&] {
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
            return;
        }
        work();
        multithreaded = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        CoUninitialize();
    }).join();
    return multithreaded == RPC_E_CHANGED_MODE;
}

// A class factory that refuses, to stand in for an imaging factory that cannot be made.
inline HRESULT RefuseToMakeAnObject(REFIID, void** object)
{
    *object = nullptr;
    return E_OUTOFMEMORY;
}

} // namespace comthreads
