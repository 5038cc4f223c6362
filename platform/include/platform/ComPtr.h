// ATL's smart interface pointer: CComPtr holds one reference and releases it when it ends.
#pragma once

#include "platform/Com.h"

template <typename T>
class CComPtr
{
public:
    CComPtr() = default;
    // Takes a reference of its own.
    CComPtr(T* pointer) : p(pointer)
    {
        if (p != nullptr) {
            p->AddRef();
        }
    }
    CComPtr(const CComPtr& other) : CComPtr(other.p) {}
    CComPtr& operator=(const CComPtr& other)
    {
        CComPtr copy(other);
        Swap(copy);
        return *this;
    }
    ~CComPtr() { Release(); }

    operator T*() const { return p; }
    T* operator->() const { return p; }
    // The address to receive a new interface; the pointer must be empty.
    T** operator&() { return &p; }
    bool operator!() const { return p == nullptr; }

    void Release()
    {
        T* held = p;
        if (held != nullptr) {
            p = nullptr;
            held->Release();
        }
    }
    // Takes over a reference the caller holds.
    void Attach(T* pointer)
    {
        Release();
        p = pointer;
    }
    // Hands the reference to the caller.
    T* Detach()
    {
        T* held = p;
        p = nullptr;
        return held;
    }
    template <typename Q>
    HRESULT QueryInterface(REFIID iid, Q** out) const
    {
        if (p == nullptr) {
            return E_POINTER;
        }
        return p->QueryInterface(iid, reinterpret_cast<void**>(out));
    }

    T* p = nullptr; // one reference held
private:
    void Swap(CComPtr& other)
    {
        T* held = p;
        p = other.p;
        other.p = held;
    }
};
