#include "ui/ImagingFactoryHolder.h"

#include "imaging/ImagingFactory.h"

#include "platform/Com.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

HRESULT RefuseToMakeAFactory(REFIID, void** object)
{
    *object = nullptr;
    return E_OUTOFMEMORY;
}

// Runs the work on a new thread that has not initialised COM, then tells how the thread's COM
// was left: S_OK when it could start the apartment model (nothing was left initialised),
// RPC_E_CHANGED_MODE when the multithreaded model was still on.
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

TEST(ImagingFactoryHolder, EachHolderMakesItsOwnFactoryAndGivesCOMBack)
{
    IImagingFactory* first = nullptr;
    IImagingFactory* second = nullptr;
    const HRESULT left = RunOnFreshThread([&] {
        CImagingFactoryHolder one;
        CImagingFactoryHolder two;
        first = one.GetFactory();
        second = two.GetFactory();
        EXPECT_NE(nullptr, first);
        EXPECT_NE(nullptr, second);
    });
    EXPECT_NE(first, second);
    EXPECT_EQ(S_OK, left);
}

TEST(ImagingFactoryHolder, AFactoryThatCannotBeMadeGivesTheCOMUseBack)
{
    platform::RegisterComClass(CLSID_ImagingFactory, RefuseToMakeAFactory);
    IImagingFactory* factory = nullptr;
    const HRESULT left = RunOnFreshThread([&] {
        CImagingFactoryHolder holder;
        factory = holder.GetFactory();
    });
    platform::RegisterComClass(CLSID_ImagingFactory, platform::CreateImagingFactory);
    EXPECT_EQ(nullptr, factory);
    EXPECT_EQ(S_OK, left);
}

TEST(ImagingFactoryHolder, COMThatCannotStartIsNotGivenBack)
{
    IImagingFactory* factory = nullptr;
    HRESULT stillApartment = S_OK;
    std::thread([&] {
        ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        {
            CImagingFactoryHolder holder;
            factory = holder.GetFactory();
        }
        stillApartment = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        CoUninitialize();
    }).join();
    EXPECT_EQ(nullptr, factory);
    EXPECT_EQ(RPC_E_CHANGED_MODE, stillApartment) << "the thread's own initialisation must stay";
}

} // namespace
