// The reference counting and interface answering of the device's COM objects that offer one
// interface besides IUnknown.
#pragma once

#include "platform/Com.h"

#include <atomic>

namespace platform {

// Counts references safely from any thread and deletes the object with the last Release. A new
// object starts with no reference: its maker takes the first through QueryInterface.
template <class TInterface, const IID* t_iid>
class CComObject : public TInterface
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, *t_iid)) {
            *object = static_cast<TInterface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override
    {
        const ULONG left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }

private:
    std::atomic<ULONG> m_references{0};
};

} // namespace platform
