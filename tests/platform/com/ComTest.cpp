/*
 * Exercises the COM layer: initialisation, creation of objects through registered factories, GUID
 * comparison and task memory. The fixture registers a factory for a small counting object before
 * each test; CoCreateInstance then reaches that factory, and the object deletes itself when its
 * last reference is released. Two global counters, one of live objects and one of factory calls,
 * let the tests see leaks and repeated calls. Tests that initialise COM must uninitialise it as
 * many times as it succeeded, because other tests expect to start without it.
 */
#include "platform/Com.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// {8C2E61A0-1D4B-4F7A-B3E5-6A0C9D2F4E11}
constexpr CLSID kCounterClass = {
    0x8C2E61A0, 0x1D4B, 0x4F7A, {0xB3, 0xE5, 0x6A, 0x0C, 0x9D, 0x2F, 0x4E, 0x11}};
// {8C2E61A0-1D4B-4F7A-B3E5-6A0C9D2F4E12}
constexpr IID IID_ICounter = {0x8C2E61A0, 0x1D4B, 0x4F7A, {0xB3, 0xE5, 0x6A, 0x0C, 0x9D, 0x2F, 0x4E, 0x12}};
// {00000000-0000-0000-0000-00000000BEEF}
constexpr CLSID kUnknownClass = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0xBE, 0xEF}};

struct ICounter : IUnknown
{
    virtual int Next() = 0;
};

// Raised by the constructor and lowered by the destructor, so zero after a test step means that no
// counter object leaked.
std::atomic<int> g_liveCounters{0};
std::atomic<int> g_factoryCalls{0};

// Lives on the heap only, because Release ends with delete this. The count starts at zero, so
// whoever creates the object has to take the first reference.
class CCounter : public ICounter
{
public:
    CCounter() { ++g_liveCounters; }
    ~CCounter() override { --g_liveCounters; }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_ICounter)) {
            *object = static_cast<ICounter*>(this);
            // The caller receives its own reference along with the pointer and has to release it.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override
    {
        // The new count is kept in a local because the member is gone once the object has deleted
        // itself.
        const ULONG left = --m_references;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    int Next() override { return ++m_value; }

private:
    std::atomic<ULONG> m_references{0};
    int m_value = 0;
};

// Holds a reference of its own while asking for the interface. On success the count goes 0, 1, 2
// and back to 1, which belongs to the caller. When the interface is refused it goes 0, 1, 0, and
// the final Release destroys the object, so a failed creation leaves nothing behind.
HRESULT CreateCounter(REFIID iid, void** object)
{
    ++g_factoryCalls;
    auto* counter = new CCounter;
    counter->AddRef();
    const HRESULT result = counter->QueryInterface(iid, object);
    counter->Release();
    return result;
}

// Fails but still writes a non-null pointer, so a test can tell whether CoCreateInstance clears
// the output itself after a factory's failure.
HRESULT RefuseEverything(REFIID, void** object)
{
    *object = reinterpret_cast<void*>(0x1);
    return E_OUTOFMEMORY;
}

class Com : public testing::Test
{
protected:
    // Registering before each test puts the normal factory back, whatever an earlier test had
    // registered.
    void SetUp() override { platform::RegisterComClass(kCounterClass, CreateCounter); }
};

TEST_F(Com, InitialisationCountsPerThread)
{
    // The first call answers S_OK and the repeated one S_FALSE, yet both count. The refused change
    // of mode does not, so two CoUninitialize calls balance the three attempts. The S_OK for the
    // apartment mode afterwards shows that the count had reached zero.
    EXPECT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    EXPECT_EQ(S_FALSE, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    EXPECT_EQ(RPC_E_CHANGED_MODE, CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    CoUninitialize();
}

TEST_F(Com, CreationNeedsInitialisation)
{
    ICounter* counter = nullptr;
    EXPECT_EQ(CO_E_NOTINITIALIZED, CoCreateInstance(kCounterClass, nullptr, CLSCTX_INPROC_SERVER,
                                                    IID_ICounter, reinterpret_cast<void**>(&counter)));
    EXPECT_EQ(nullptr, counter);
    ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    ASSERT_EQ(S_OK, CoCreateInstance(kCounterClass, nullptr, CLSCTX_INPROC_SERVER, IID_ICounter,
                                     reinterpret_cast<void**>(&counter)));
    EXPECT_EQ(1, counter->Next());
    EXPECT_EQ(2, counter->Next());
    EXPECT_EQ(1, g_liveCounters.load());
    counter->Release();
    EXPECT_EQ(0, g_liveCounters.load());
    CoUninitialize();
}

TEST_F(Com, RefusalsComeWithNoObject)
{
    ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    // A non-null start value makes the later null check meaningful: the failing call itself must
    // have cleared the pointer.
    void* object = reinterpret_cast<void*>(0x5);
    EXPECT_EQ(REGDB_E_CLASSNOTREG,
              CoCreateInstance(kUnknownClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object));
    EXPECT_EQ(nullptr, object);
    const IID unsupported = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    object = reinterpret_cast<void*>(0x5);
    EXPECT_EQ(E_NOINTERFACE, CoCreateInstance(kCounterClass, nullptr, CLSCTX_ALL, unsupported, &object));
    EXPECT_EQ(nullptr, object);
    // The factory had already built an object before the interface was refused, so this checks
    // that it was destroyed again.
    EXPECT_EQ(0, g_liveCounters.load());
    // This address is no real object, so the aggregation request has to be refused before the
    // outer pointer is used.
    auto* outer = reinterpret_cast<IUnknown*>(0x10);
    EXPECT_EQ(CLASS_E_NOAGGREGATION,
              CoCreateInstance(kCounterClass, outer, CLSCTX_ALL, IID_IUnknown, &object));
    EXPECT_EQ(E_POINTER, CoCreateInstance(kCounterClass, nullptr, CLSCTX_ALL, IID_IUnknown, nullptr));

    // Registering a class again replaces its factory.
    platform::RegisterComClass(kCounterClass, RefuseEverything);
    EXPECT_EQ(E_OUTOFMEMORY, CoCreateInstance(kCounterClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object));
    EXPECT_EQ(nullptr, object);
    platform::RegisterComClass(kCounterClass, CreateCounter);
    // Compares with a count taken just before, since the global total also includes the calls of
    // earlier tests.
    const int calls = g_factoryCalls.load();
    EXPECT_EQ(S_OK, CoCreateInstance(kCounterClass, nullptr, CLSCTX_ALL, IID_IUnknown, &object));
    EXPECT_EQ(calls + 1, g_factoryCalls.load());
    static_cast<IUnknown*>(object)->Release();
    CoUninitialize();
}

TEST_F(Com, GuidsCompareByValue)
{
    CLSID copy;
    std::memcpy(&copy, &kCounterClass, sizeof(copy));
    EXPECT_TRUE(IsEqualCLSID(copy, kCounterClass));
    EXPECT_TRUE(copy == kCounterClass);
    // Changes the last byte from 0x11 to 0x10; a single differing bit must make the identifiers
    // unequal.
    copy.Data4[7] ^= 1;
    EXPECT_FALSE(IsEqualGUID(copy, kCounterClass));
    EXPECT_EQ(16u, sizeof(GUID));
}

TEST_F(Com, TaskMemoryIsUsable)
{
    auto* bytes = static_cast<unsigned char*>(CoTaskMemAlloc(64));
    ASSERT_NE(nullptr, bytes);
    std::memset(bytes, 0xAB, 64);
    EXPECT_EQ(0xAB, bytes[63]);
    CoTaskMemFree(bytes);
    // Freeing null is allowed and does nothing.
    CoTaskMemFree(nullptr);
}

class ComThreads : public Com
{};

// The worker threads never initialise COM themselves. Creation fails before this thread has done
// so, works while its initialisation lasts, and fails again afterwards.
TEST_F(ComThreads, ThreadsShareTheInitialisationOfAnyThread)
{
    // The start values are the opposite of the expected results, so a thread that stored nothing
    // would make the test fail.
    std::atomic<HRESULT> before{S_OK};
    std::atomic<HRESULT> during{E_FAIL};
    std::atomic<HRESULT> after{S_OK};
    auto tryCreate = [] {
        IUnknown* object = nullptr;
        const HRESULT result = CoCreateInstance(kCounterClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                                reinterpret_cast<void**>(&object));
        if (object != nullptr) {
            object->Release();
        }
        return result;
    };
    // Each thread is joined at once, which fixes its attempt before, during or after the
    // initialisation.
    std::thread([&] { before = tryCreate(); }).join();
    ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    std::thread([&] { during = tryCreate(); }).join();
    CoUninitialize();
    std::thread([&] { after = tryCreate(); }).join();
    EXPECT_EQ(CO_E_NOTINITIALIZED, before.load());
    EXPECT_EQ(S_OK, during.load());
    EXPECT_EQ(CO_E_NOTINITIALIZED, after.load());
}

} // namespace
