/*
 * Checks that a shared COM initialisation made on one thread serves the whole process until its
 * last user leaves. The fixture registers a small probe class, and TryCreate asks COM for one and
 * hands back the result, which tells whether the calling thread can create objects. Both tests
 * start and end with COM uninitialised, so every shared initialisation needs its matching release
 * or the next test fails at its start.
 */
#include "ui/SharedCom.h"

#include "platform/Com.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// {5A1F0C3E-7B2D-4E11-9C40-3D8E2A6B7F01}
constexpr CLSID kProbeClass = {0x5A1F0C3E, 0x7B2D, 0x4E11, {0x9C, 0x40, 0x3D, 0x8E, 0x2A, 0x6B, 0x7F, 0x01}};

class CProbe : public IUnknown
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!IsEqualIID(iid, IID_IUnknown)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = static_cast<IUnknown*>(this);
        return S_OK;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override
    {
        // The new count is kept in a local because the member is gone once the object deletes
        // itself.
        const ULONG left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }

private:
    std::atomic<ULONG> m_references{0};
};

HRESULT CreateProbe(REFIID iid, void** object)
{
    auto* probe = new CProbe;
    // A new probe counts zero, so this reference keeps it alive through the query. On success the
    // count goes 1, 2, 1 and the caller owns what is left; for an unsupported interface it goes 1,
    // 0 and the probe is deleted.
    probe->AddRef();
    const HRESULT result = probe->QueryInterface(iid, object);
    probe->Release();
    return result;
}

// Whether the calling thread may create objects now.
HRESULT TryCreate()
{
    IUnknown* object = nullptr;
    const HRESULT result = CoCreateInstance(kProbeClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                            reinterpret_cast<void**>(&object));
    if (object != nullptr) {
        object->Release();
    }
    return result;
}

class SharedComThreads : public testing::Test
{
protected:
    void SetUp() override { platform::RegisterComClass(kProbeClass, CreateProbe); }
};

TEST_F(SharedComThreads, TheFirstUserInitialisesForEveryThread)
{
    ASSERT_EQ(CO_E_NOTINITIALIZED, TryCreate());
    EXPECT_EQ(S_OK, CoInitializeShared());
    EXPECT_EQ(S_OK, TryCreate());

    HRESULT sharedResult = E_FAIL;
    HRESULT ownResult = E_FAIL;
    HRESULT createResult = E_FAIL;
    std::thread other([&] {
        sharedResult = CoInitializeShared();
        createResult = TryCreate();
        // The shared call did not initialise this thread: its own first initialisation is new.
        ownResult = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        CoUninitialize();
        CoUninitializeShared();
    });
    other.join();
    EXPECT_EQ(S_OK, sharedResult);
    EXPECT_EQ(S_OK, createResult);
    EXPECT_EQ(S_OK, ownResult);

    // The first user is still there.
    EXPECT_EQ(S_OK, TryCreate());
    CoUninitializeShared();
    EXPECT_EQ(CO_E_NOTINITIALIZED, TryCreate());
}

TEST_F(SharedComThreads, TheCountSurvivesUsersOnManyThreads)
{
    // The main thread stays a user while 8 threads join and leave 2000 times each, so a correct
    // count never reaches zero during the run.
    ASSERT_EQ(S_OK, CoInitializeShared());
    std::vector<std::thread> users;
    std::atomic<int> failures{0};
    for (int i = 0; i < 8; ++i) {
        users.emplace_back([&failures] {
            for (int j = 0; j < 2000; ++j) {
                if (CoInitializeShared() != S_OK || TryCreate() != S_OK) {
                    ++failures;
                }
                CoUninitializeShared();
            }
        });
    }
    for (std::thread& user : users) {
        user.join();
    }
    EXPECT_EQ(0, failures.load());

    // Exactly one user is left: another thread joins without initialising its own thread.
    HRESULT ownResult = E_FAIL;
    std::thread probe([&ownResult] {
        CoInitializeShared();
        ownResult = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        CoUninitialize();
        CoUninitializeShared();
    });
    probe.join();
    // CoInitializeEx answers S_OK only to a thread's first initialisation. Had the count dropped
    // to zero, the shared call would have initialised the probe thread itself and the answer would
    // differ.
    EXPECT_EQ(S_OK, ownResult);
    EXPECT_EQ(S_OK, TryCreate());
    CoUninitializeShared();
    EXPECT_EQ(CO_E_NOTINITIALIZED, TryCreate());
}

} // namespace
